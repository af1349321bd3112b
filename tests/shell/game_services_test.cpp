/*
 * Tests the manager for game-service achievements with the platform set to Android. Static calls
 * keep the completed achievements in the profile, while the component handles ids, loading state
 * and sign-in state and removes itself when it is a duplicate or belongs to another platform.
 * Asking for the achievements or the leaderboards ends in the HUD's error banner.
 */
#include <string>

#include "framework/storage/FrameworkSettings.h"
#include "platform/core/Application.h"
#include "shell/boot/GameServicesManager.h"
#include "tests/shell/hud_test_support.h"

namespace qm::test {
namespace {

using A = Enums::Achievement;

class GameServicesTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameServicesManager::Reset();
        // The platform is set before a test makes its manager, since a manager for another
        // platform removes itself within a frame.
        Application::SetPlatform(RuntimePlatform::Android);
    }
    void TearDown() override {
        // The manager's state, the settings and the platform outlive a test, so they are put back
        // before the base fixture closes.
        GameServicesManager::Reset();
        FrameworkSettings::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        HudTest::TearDown();
    }
    static GameServicesManager* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<GameServicesManager>();
    }
};

TEST_F(GameServicesTest, AchievementsAreBitsOfTheProfilesRecord) {
    EXPECT_FALSE(GameServicesManager::IsAchievementCompleted(A::BlobKing));
    GameServicesManager::SaveAchievementCompletion(A::BlobKing);
    GameServicesManager::SaveAchievementCompletion(A::BoomingMarket);
    EXPECT_TRUE(GameServicesManager::IsAchievementCompleted(A::BlobKing));
    EXPECT_TRUE(GameServicesManager::IsAchievementCompleted(A::BoomingMarket));
    EXPECT_FALSE(GameServicesManager::IsAchievementCompleted(A::SnakeLord));
    // Bits 0 and 26 are set: 2^26 is 67108864, so the record reads 67108865.
    EXPECT_EQ(static_cast<int>(UserProfile::AchievementRecord()), 1 + 67108864);
    // Reports complete nothing.
    GameServicesManager* services = Make("GameServices");
    services->CompleteAchievement(A::Stars20);
    services->CheckForStoreUpgradesAchievemensts();
    services->BeatBossAchievement(Enums::EnemyType::None);
    EXPECT_EQ(static_cast<int>(UserProfile::AchievementRecord()), 1 + 67108864);
    EXPECT_FALSE(services->IsSignedIn());
}

TEST_F(GameServicesTest, OneManagerForItsPlatformWithConfiguredIds) {
    ASSERT_TRUE(FrameworkSettings::LoadText(R"({"achievements": {"BlobKing": "CgkI4aBcDeFgHiJkLm"}})"));
    GameServicesManager* first = Make("GameServices");
    ASSERT_EQ(GameServicesManager::Instance().Get(), first);
    // The list has its full length although the settings name a single id.
    EXPECT_EQ(first->achievementList().size(), 27u);
    EXPECT_EQ(first->GetAchievementID(A::BlobKing), "CgkI4aBcDeFgHiJkLm");
    EXPECT_EQ(first->GetAchievementID(A::SnakeLord), "");

    // Held by handle because the duplicate takes its whole object with it, after which the handle
    // tests false.
    Handle<GameObject> second = GameObject::Create("Another");
    second->AddComponent<GameServicesManager>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameServicesManager::Instance().Get(), first);

    // The first frame marks the platform as loading; a reported failure ends it.
    EXPECT_TRUE(GameServicesManager::AndroidLoading());
    EXPECT_TRUE(first->authenticationFired);
    first->loadSnapshotFailedEvent("no snapshot");
    EXPECT_FALSE(GameServicesManager::AndroidLoading());
}

TEST_F(GameServicesTest, AManagerForAnotherPlatformRemovesItself) {
    Application::SetPlatform(RuntimePlatform::Desktop);
    Handle<GameObject> o = GameObject::Create("GameServices");
    o->AddComponent<GameServicesManager>();
    Frames(1);
    EXPECT_FALSE(o);
    EXPECT_FALSE(GameServicesManager::Instance());
}

TEST_F(GameServicesTest, OpeningAchievementsOrLeaderboardsShowsTheErrorBanner) {
    GameServicesManager* services = Make("GameServices");
    services->OpenAchievements();  // no bar: nothing to show
    // Made after the first call, so that call runs without a bar.
    UI_HUD* hud = MakeHud();
    services->OpenLeaderboards();
    EXPECT_EQ(hud->messagerLabel->Text(), "Not available right now.");
    EXPECT_EQ(hud->messagerBg->GetColor(), hud->msgOffColor);
    EXPECT_TRUE(hud->_msgMover->ActiveSelf());
}

}  // namespace
}  // namespace qm::test
