#include "sdk/OrsinaSDKManager.h"

#include "platform/core/Log.h"

namespace qm {

void OrsinaSDKManager::SetSdk(std::shared_ptr<OrsinaSDKBase> platformObject) {
    sdk_ = std::move(platformObject);
    platformString_ = sdk_ ? sdk_->GetPlatformString() : std::string();
    platform_ = sdk_ ? sdk_->platform() : std::string();
}

void OrsinaSDKManager::CustomEventDot(const std::string& key) {
    if (sdk_) sdk_->CustomEventDot(key);
}

void OrsinaSDKManager::gameMain() {
    ShowSDKLog("   主页打点啊");
    CustomEventDot("MainScene");
}

void OrsinaSDKManager::ShowSDKLog(std::string_view text) { Log::Info("[OrsinaSDK] " + std::string(text)); }

}  // namespace qm
