/*
 * Keeps a single achievement manager for the run and passes the profile's upgrade notices to its
 * checks. The handle to the manager and the loading flag sit in one static state, so they can be
 * asked for when no object exists. Awake claims that slot or destroys the object, and OnDestroy
 * gives it back. The achievement record itself lives in the profile and is reached through static
 * methods.
 */
#include "shell/boot/GameServicesManager.h"

#include "framework/storage/FrameworkSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "profile/ProfileNotices.h"
#include "profile/UserProfile.h"
#include "shell/text/LanguageManager.h"
#include "shell/hud/UI_HUD.h"
#include "profile/StoreData.h"

namespace qm {

namespace {

struct ServicesState {
    Handle<GameServicesManager> instance;
    bool androidLoading = false;
};

ServicesState& S() {
    static ServicesState s;
    return s;
}

// The profile's hero and stall upgrades reach the achievement checks; subscribed once, for
// the run.
void ListenToProfile() {
    // A static local is initialised once, so calling this again adds no second subscription. The
    // manager is looked up at each notice, which lets a later manager take over.
    static Subscription heroLevels = ProfileNotices::HeroLevelsBought().Subscribe([](int start, int level) {
        if (GameServicesManager* services = GameServicesManager::Instance().Get())
            services->CheckForHeroLevelAchievements(start, level);
    });
    static Subscription stallStars = ProfileNotices::StallUpgraded().Subscribe([](int stars) {
        if (GameServicesManager* services = GameServicesManager::Instance().Get())
            services->CheckForStoreStarAchievements(stars);
    });
}

}  // namespace

Handle<GameServicesManager> GameServicesManager::Instance() { return S().instance; }
bool GameServicesManager::AndroidLoading() { return S().androidLoading; }
void GameServicesManager::SetAndroidLoading(bool value) { S().androidLoading = value; }
void GameServicesManager::Reset() { S() = ServicesState{}; }

void GameServicesManager::Awake() {
    // Checked before anything is claimed, so a rejected object leaves the slot, the subscriptions
    // and the id list untouched.
    if (Application::Platform() != platform || S().instance) {
        Destroy(&gameObject());
        return;
    }
    S().instance = GetHandle<GameServicesManager>();
    ListenToProfile();
    SceneManager::DontDestroyOnLoad(&gameObject());
    for (Enums::Achievement a : Enums::Values<Enums::Achievement>()) {
        if (a == Enums::Achievement::None) continue;
        // The enum member's name is the configuration key, so renaming a member also changes the
        // key its id is read from.
        achievementList_[a] = FrameworkSettings::GetString(kIdSection, Enums::ToString(a));
    }
}

void GameServicesManager::OnDestroy() {
    // A rejected duplicate is destroyed too; without this test it would empty the slot of the
    // manager still in use.
    if (S().instance.Get() == this) S().instance.Reset();
}

void GameServicesManager::Update() {
    // Limits the step to the first frame; otherwise the flag would go up again on the frame after
    // a failure event had lowered it.
    if (authenticationFired) return;
    authenticationFired = true;
    S().androidLoading = true;
}

bool GameServicesManager::IsAchievementCompleted(Enums::Achievement a) {
    return (UserProfile::AchievementRecord() & a) != Enums::Achievement::None;
}

void GameServicesManager::SaveAchievementCompletion(Enums::Achievement a) {
    // Combined with the old record so that earlier bits stay: a record of 5 with bit 2 added
    // becomes 7, and adding a bit twice changes nothing.
    UserProfile::SetAchievementRecord(a | UserProfile::AchievementRecord());
}

std::string GameServicesManager::GetAchievementID(Enums::Achievement a) const {
    // Looked up with find, so asking for an unknown achievement adds no entry and yields an empty
    // string.
    auto it = achievementList_.find(a);
    return it == achievementList_.end() ? std::string() : it->second;
}

void GameServicesManager::CompleteAchievement(Enums::Achievement a) { (void)IsAchievementCompleted(a); }

void GameServicesManager::ShowError() const {
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowTopMessage(LanguageManager::Get("error_message"), true);
}

void GameServicesManager::OpenAchievements() { ShowError(); }
void GameServicesManager::OpenLeaderboards() { ShowError(); }
void GameServicesManager::ReportHighScore(int) {}
void GameServicesManager::BeatBossAchievement(Enums::EnemyType) {}
void GameServicesManager::CheckForStarAchievements() {}
void GameServicesManager::CheckForTeamAchievements() {}
void GameServicesManager::CheckForHeroLevelAchievements(int, int) {}
void GameServicesManager::CheckForStoreStarAchievements(int) {}
void GameServicesManager::SubscribeToEvents() {}

void GameServicesManager::CheckForStoreUpgradesAchievemensts() {
    int upgrades = 0;
    for (const StoreData& store : UserProfile::Stores())
        if (store.Stars() > 0) upgrades += store.Stars() - 1;
    // Stalls with 3, 1 and 0 stars count as 2, 0 and 0. The test above keeps a stall without stars
    // from lowering the sum. A sum of 50 meets both conditions.
    if (upgrades >= 20) CompleteAchievement(Enums::Achievement::MarketImprovements);
    if (upgrades >= 50) CompleteAchievement(Enums::Achievement::BoomingMarket);
}

void GameServicesManager::authenticationSucceededEvent(const std::string&) {}
void GameServicesManager::authenticationFailedEvent(const std::string&) { S().androidLoading = false; }
void GameServicesManager::loadSnapshotFailedEvent(const std::string&) { S().androidLoading = false; }

}  // namespace qm
