#include "sdk/OrsinaSDKBase.h"

#include "framework/storage/GameConfig.h"

namespace qm {

std::string OrsinaSDKBase::GetPlatformString() const { return "base"; }
std::string OrsinaSDKBase::platform() const { return "1"; }
std::string OrsinaSDKBase::GetUMID() const { return GameConfig::EditorUMID(); }
int OrsinaSDKBase::GetGameVersion() const { return GameConfig::EditorGameVersion(); }
void OrsinaSDKBase::CustomEventDot(const std::string&) {}

}  // namespace qm
