#include "sdk/OrsinaSDK_CommonInit.h"

#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileBase.h"
#include "sdk/OrsinaSDKManager.h"
#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
bool g_started = false;
}  // namespace

void OrsinaSDK_CommonInit::SetGetOnLineGameDataCallBack(ArchiveCallback callBack) {
    OrsinaSDKManager::GetInstance()->getOnLineGameDataCallBack = std::move(callBack);
}

void OrsinaSDK_CommonInit::SetSDKInitCallBack(InitCallback callBack) {
    OrsinaSDKManager::GetInstance()->sdkInitCallBack = std::move(callBack);
}

void OrsinaSDK_CommonInit::Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                                bool) {
    OrsinaSDK_GlobalValue::SetGameName(gameName);
    StandInCalls::Record("OrsinaSDK_CommonInit.Init");
    if (g_started) return;
    g_started = true;
    // The archive calls the game's adapter after a downloaded archive has been applied.
    OrsinaSDKManager::GetInstance()->SetOnFileBase(std::move(onFileBase));
    // The desktop answers at once. Each action is taken off the manager before it runs, so a
    // callback that registers a new one keeps it.
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    if (auto privacy = sdk->yinsiCloseCB) privacy();
    sdk = OrsinaSDKManager::GetInstance();
    if (auto archive = std::move(sdk->getOnLineGameDataCallBack)) {
        sdk->getOnLineGameDataCallBack = nullptr;
        archive(OrsinaSDKGetArchivesStatue::FAIL, "no archive on this platform");
    }
    sdk = OrsinaSDKManager::GetInstance();
    if (auto done = std::move(sdk->sdkInitCallBack)) {
        sdk->sdkInitCallBack = nullptr;
        done(true);
    }
}

bool OrsinaSDK_CommonInit::HasStarted() { return g_started; }

void OrsinaSDK_CommonInit::Reset() { g_started = false; }

}  // namespace qm
