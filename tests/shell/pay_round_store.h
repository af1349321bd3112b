#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/GameObject.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/boot/GeneralManager.h"

// What a round of the pay kill tests does before its orders, and what the check after the
// last round does to read the outcome: the store every round shares, opened afresh.
namespace qm::test {

// Opens dir/prefs.db as a new process of the game would and loads the profile; says whether
// the store held no profile yet (the first round).
inline bool OpenRoundStore(const std::filesystem::path& dir) {
    Preferences::Open((dir / "prefs.db").string());
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_OnFileMgr::ResetForTests();
    const bool fresh = !Preferences::HasKey(UserProfile::UserKey);
    UserProfile::Load();
    return fresh;
}

// Re-issued orders go through the game's own delivery: the publisher's pay-out hook calls a
// live global manager, and the offers' grant road is there.
inline void DeliverThroughGeneralManager() {
    auto* manager = GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    Handle<GeneralManager> me = manager->GetHandle<GeneralManager>();
    OrsinaSDKManager::GetInstance()->payOutAwarding = [me](int id, const std::string& order, std::function<void()> done) {
        if (GeneralManager* m = me.Get()) m->OnPayOutAwarding(id, order, std::move(done));
    };
    GeneralManager::OfferGrantPathPresent = [] { return true; };
}

}  // namespace qm::test
