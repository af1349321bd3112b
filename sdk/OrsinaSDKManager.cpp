#include "sdk/OrsinaSDKManager.h"

#include "platform/core/Log.h"

namespace qm {

void OrsinaSDKManager::SetSdk(std::shared_ptr<OrsinaSDKBase> platformObject) {
    sdk_ = std::move(platformObject);
    platformString_ = sdk_ ? sdk_->GetPlatformString() : std::string();
    platform_ = sdk_ ? sdk_->platform() : std::string();
}

void OrsinaSDKManager::ShowSDKLog(std::string_view text) { Log::Info("[OrsinaSDK] " + std::string(text)); }

}  // namespace qm
