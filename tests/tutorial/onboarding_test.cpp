// The onboarding steps over the lobby as the game builds it (its scene, the village, the map,
// the heroes' screens and the tutorial's own template), from the new player of
// tests/tutorial/fixtures/onboarding_player.sql: the first stall opened and the next battle
// chosen through taps on the touch areas, and what a lobby visit does at every saved step.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "battle/flow/BattleScene.h"
#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelDB.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Input.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "stalls/StallsProfileListeners.h"
#include "stalls/StallsRegistration.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StallUnlockPopup.h"
#include "stalls/UI_StorePopup.h"
#include "tests/heroes/lobby_heroes_support.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRegistration.h"

namespace qm::test {

namespace {
using Flow = Enums::TutorialFlow;
using SS = Enums::ScreenState;
constexpr const char* kFixture = "../../tutorial/fixtures/onboarding_player.sql";
}  // namespace

class Onboarding : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        RegisterStalls();
        StallsProfileListeners::Install();
        RegisterTutorial();
        StoreManager::Reset();
        UI_StorePopup::Reset();
        UI_Store::Reset();
        UI_StallUnlockPopup::Reset();
        TutorialManager::Reset();
    }
    void TearDown() override {
        TutorialManager::Reset();
        StoreManager::Reset();
        UI_Store::Reset();
        UI_StallUnlockPopup::Reset();
        LobbyHeroesTest::TearDown();
    }

    // The player's clock runs with the frame loop from a fixed day.
    void Enter(const std::function<void()>& edit = {}) {
        OrsinaSDK_TimeTool::SetDeviceClock([] {
            const auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
            return std::chrono::system_clock::time_point(start) +
                   std::chrono::milliseconds(static_cast<std::int64_t>(Time::NowPrecise() * 1000.0));
        });
        LevelDB::Init();
        editProfile_ = edit;
        EnterLobbyEdited();
    }

    // The fixture is loaded, changed as the case asks (and saved), then the lobby is entered.
    void EnterLobbyEdited() {
        if (!editProfile_) {
            EnterLobby(kFixture);
            return;
        }
        // A first entry loads the player; the edit is saved and the lobby entered again.
        EnterLobby(kFixture);
        TutorialManager::Reset();
        editProfile_();
        UserProfile::Save();
        SceneManager::LoadScene(LobbyScene::kBuildIndex);
        Frames(3);
    }

    static StoreData* Blob() { return UserProfile::GetStoreData(Enums::EnemyType::Blob); }
    static Tutorial* Overlay() { return Tutorial::Instance().Get(); }
    static GameObject* Clicker() {
        Tutorial* t = Overlay();
        return t ? t->Clicker.Get() : nullptr;
    }

    // Frames until the condition holds (false when it did not within the time).
    static bool WaitFor(const std::function<bool()>& done, float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // A tap at the middle of the screen (it closes a fairy line).
    static void TapAnywhere() {
        const Vec2 p{static_cast<float>(Application::ScreenWidth()) / 2,
                     static_cast<float>(Application::ScreenHeight()) / 2};
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp(p);
        Frames(2);
    }
    // Waits for the line to wait for its tap, then taps it away.
    static bool CloseLine() {
        if (!WaitFor([] { return Overlay() && Overlay()->WaitsForLineTap(); })) return false;
        TapAnywhere();
        return true;
    }
    // Waits for the touch area and the fairy's line to be typed, gives the step a moment to
    // settle there, and taps it.
    static bool TapClicker() {
        Seconds(0.5f);
        if (!WaitFor([] { return Clicker() && Clicker()->ActiveInHierarchy() && !Overlay()->animatingFairy; }))
            return false;
        Seconds(1);
        if (!Clicker()) return false;
        Tap(*Clicker());
        return true;
    }

    std::function<void()> editProfile_;
};

// The whole open-stall step as a player plays it: the stall opened by the tap on its touch
// area, the three lines, the play button, the Forest island, any press on the level node, and
// Play in the level details of the third Forest level: the battle is asked for once and the
// overlay's end writes the collect step.
TEST_F(Onboarding, OpenStallStepOpensTheStallAndLeadsToTheThirdForestLevel) {
    Enter();
    ASSERT_EQ(TutorialManager::TutorialFlow(), Flow::OpenStall_02);
    ASSERT_TRUE(Overlay()) << "the lobby's manager loads the open-stall step";
    ASSERT_TRUE(Blob() && Blob()->IsReadyToOpen());
    EXPECT_FALSE(UserProfile::IsFirstOpenStoreOver());

    ASSERT_TRUE(TapClicker());
    EXPECT_TRUE(UserProfile::IsFirstOpenStoreOver());
    EXPECT_TRUE(Blob()->IsOpen()) << "the tutorial taps the stall for the player: its first sale";
    for (int line = 0; line < 3; ++line) ASSERT_TRUE(CloseLine()) << "line " << line;

    ASSERT_TRUE(TapClicker());  // the play button
    ASSERT_TRUE(WaitFor([] { return StateManager::ScreenState() == SS::Zone; }));
    ASSERT_TRUE(TapClicker());  // the map's main button on the Forest island
    ASSERT_TRUE(WaitFor([] { return StateManager::ScreenState() == SS::Levels; }));
    Seconds(1.5f);
    // Any press anywhere opens the next level's details.
    TapAnywhere();
    ASSERT_TRUE(WaitFor([] { return StateManager::ScreenState() == SS::LevelDetails; }));
    EXPECT_EQ(GameSession::CurrentStage, Enums::StageType::Forest);
    EXPECT_EQ(GameSession::CurrentLevelIndex, 2);
    ASSERT_EQ(TutorialManager::TutorialFlow(), Flow::OpenStall_02) << "written only when the overlay goes";

    ASSERT_TRUE(TapClicker());  // Play
    Frames(2);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::Collect_03);
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::Collect_03);
    UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->LoadLevelRequests(), 1);
}

// A tap that misses the touch areas does nothing: the stall stays closed and the step waits.
TEST_F(Onboarding, APressOutsideTheStallDoesNotOpenIt) {
    Enter();
    ASSERT_TRUE(WaitFor([] { return Clicker() && Clicker()->ActiveInHierarchy(); }));
    Seconds(1);
    Input::QueuePointerMove({20, 20});
    Input::QueuePointerDown({20, 20});
    Frames(1);
    Input::QueuePointerUp({20, 20});
    Seconds(1);
    EXPECT_FALSE(UserProfile::IsFirstOpenStoreOver());
    EXPECT_FALSE(Blob()->IsOpen());
    EXPECT_TRUE(Overlay());
}

// What a lobby visit does at each saved step (quitting half-way resumes here).
struct ResumeCase {
    const char* name;
    std::function<void()> edit;
    bool overlay;       // the lobby runs a step
    Flow flowAfter;     // the flow a few seconds into the visit
    int forestRecords;  // Forest levels won (unchanged by the visit)
};

class OnboardingResume : public Onboarding, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(OnboardingResume, LobbyVisitResumesTheSavedStep) {
    const ResumeCase& c = GetParam();
    Enter(c.edit);
    Seconds(3);
    EXPECT_EQ(static_cast<bool>(Overlay()), c.overlay);
    EXPECT_EQ(TutorialManager::TutorialFlow(), c.flowAfter);
    EXPECT_EQ(static_cast<int>(UserProfile::GetLevelProgress(Enums::StageType::Forest, true).size()), c.forestRecords);
}

INSTANTIATE_TEST_SUITE_P(
    SavedSteps, OnboardingResume,
    ::testing::Values(
        // The stall was opened before the quit: the step goes straight to the play button.
        ResumeCase{"StallAlreadyOpen",
                   [] {
                       StoreData* b = UserProfile::GetStoreData(Enums::EnemyType::Blob);
                       b->SetStartingTime(Quillmoor_LoadTime::Now());
                   },
                   true, Flow::OpenStall_02, 2},
        // The collect step with two Forest levels: the sale is made ready, the hand shown, the
        // flow moves to the tokens step and the overlay goes.
        ResumeCase{"Collect",
                   [] {
                       StoreData* b = UserProfile::GetStoreData(Enums::EnemyType::Blob);
                       b->SetStartingTime(Quillmoor_LoadTime::Now());
                       UserProfile::SetTutorialFlow(Flow::Collect_03);
                   },
                   false, Flow::Tokens_04, 2},
        // The tokens step runs only over the results popup.
        ResumeCase{"Tokens", [] { UserProfile::SetTutorialFlow(Flow::Tokens_04); }, false, Flow::Tokens_04, 2},
        // Hero 0 not ready to level up: nothing until a later visit finds it ready.
        ResumeCase{"UpgradeNotReady", [] { UserProfile::SetTutorialFlow(Flow::Upgrade_05); }, false, Flow::Upgrade_05,
                   2}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

// The collect step on a stall that is still selling: its sale start moves to four hours before
// the server time, so it shows as ready to collect; a stall already ready keeps its record.
TEST_F(Onboarding, CollectStepFinishesARunningSaleOnlyWhenItIsNotReady) {
    Enter([] {
        StoreData* b = UserProfile::GetStoreData(Enums::EnemyType::Blob);
        b->SetStartingTime(Quillmoor_LoadTime::Now());
        UserProfile::SetTutorialFlow(Flow::Collect_03);
    });
    Seconds(1);
    StoreData* b = Blob();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->IsReadyToCollect());
    const double rewound = static_cast<double>(Quillmoor_LoadTime::Now().MillisecondsSince(b->StartingTime())) / 3.6e6;
    EXPECT_NEAR(rewound, 4.0, 0.01);
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::Tokens_04);

    // The next visit at the collect step finds the stall ready: its record is not touched.
    const LocalDateTime start = b->StartingTime();
    TutorialManager::SetTutorialFlow(Flow::Collect_03);
    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Seconds(2);
    ASSERT_TRUE(Blob());
    EXPECT_EQ(Blob()->StartingTime(), start);
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::Tokens_04);
}


// The collect step's frames: its first frame only hides the overlay; on the next it finds the
// stall still selling and lets a frame pass; only then is the sale made to finish.
TEST_F(Onboarding, CollectStepLetsAFramePassBeforeFinishingTheSale) {
    Enter([] {
        StoreData* b = UserProfile::GetStoreData(Enums::EnemyType::Blob);
        b->SetStartingTime(Quillmoor_LoadTime::Now());
        UserProfile::SetTutorialFlow(Flow::Finished);
        UserProfile::SetTutorialMomentState(static_cast<Enums::TutorialMoment>(0x3FFF));
    });
    ASSERT_FALSE(Overlay()) << "nothing to run for a finished player with every moment done";
    TutorialManager::LoadTutorial();
    Frames(1);
    Tutorial* t = Overlay();
    ASSERT_TRUE(t);
    ASSERT_TRUE(Blob() && !Blob()->IsReadyToCollect());
    const LocalDateTime start = Blob()->StartingTime();
    t->StartCoroutine(Tutorial::_Tut_03_Collect(t->GetHandle<Tutorial>()));
    Frames(1);
    EXPECT_EQ(Blob()->StartingTime(), start) << "the frame that finds the stall selling waits";
    Frames(1);
    EXPECT_NE(Blob()->StartingTime(), start);
    EXPECT_TRUE(Blob()->IsReadyToCollect());
}

// The upgrade step once hero 0 can level up: the flow is Finished before the first line, the
// heroes button, hero 0's card and the level-up button are tapped on their touch areas, the
// tutorial presses the level-up for the player, and the overlay goes.
TEST_F(Onboarding, UpgradeStepLevelsHeroZeroUpThroughTheHeroScreens) {
    Enter([] {
        std::shared_ptr<HeroData> hero = HeroDB::GetData(0);
        ASSERT_TRUE(hero);
        UserProfile::SetTokens(0, hero->TokenCost());
        UserProfile::SetGold(100000);
        UserProfile::SetTutorialFlow(Flow::Upgrade_05);
    });
    std::shared_ptr<HeroData> hero = HeroDB::GetData(0);
    ASSERT_TRUE(hero && hero->IsReadyToLevelUp());
    const int level = hero->Level;
    ASSERT_TRUE(Overlay()) << "hero 0 is ready: the lobby runs the upgrade step";
    Frames(2);
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::Finished) << "written before the first line";

    ASSERT_TRUE(CloseLine());
    ASSERT_TRUE(TapClicker());  // the heroes button
    ASSERT_TRUE(WaitFor([] { return StateManager::ScreenState() == SS::Heroes; }));
    ASSERT_TRUE(TapClicker());  // hero 0's card
    ASSERT_TRUE(WaitFor([] { return StateManager::ScreenState() == SS::HeroDetails; }));
    ASSERT_TRUE(CloseLine());
    ASSERT_TRUE(CloseLine());
    ASSERT_TRUE(TapClicker());  // the level-up button
    ASSERT_TRUE(WaitFor([] { return !Overlay(); }));
    EXPECT_EQ(HeroDB::GetData(0)->Level, level + 1);
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::Finished);
}

// A stored flow text that does not read (a damaged or foreign copy): the load logs it and keeps
// the default, the intro; the lobby then plays the intro as it does for that step (the first
// stall is open, so the first battle is loaded with the first-battle step) and nothing else of
// the player is lost.
TEST_F(Onboarding, AStoredFlowThatDoesNotReadIsLoggedAndPlaysTheIntro) {
    BattleScene::Register();
    Enter();
    ASSERT_EQ(UserProfile::TutorialFlow(), Flow::OpenStall_02) << "the fixture's own step";
    // Both stored copies carry the damaged text, so neither can stand in for the other.
    auto damage = [](std::string text) {
        const std::string stored = "\"tutorialFlow\":\"OpenStall_02\"";
        const std::size_t at = text.find(stored);
        if (at != std::string::npos) text.replace(at, stored.size(), "\"tutorialFlow\":\"OpenStall_2\\u0007\"");
        return text;
    };
    OrsinaSDK_StorageMgr& storage = OrsinaSDK_StorageMgr::GetInstance();
    const std::string own = damage(storage.GetString(UserProfile::UserSelfKey, "", false));
    const std::string copy = damage(Preferences::GetString(UserProfile::UserKey));
    ASSERT_NE(own.find("OpenStall_2\\u0007"), std::string::npos);
    ASSERT_NE(copy.find("OpenStall_2\\u0007"), std::string::npos);
    storage.SetString(UserProfile::UserSelfKey, own, false);
    Preferences::SetString(UserProfile::UserKey, copy);
    ASSERT_TRUE(Preferences::Save());

    std::vector<std::string> lines;
    Log::SetSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    TutorialManager::Reset();
    UserProfile::Init();
    Log::SetSink({});
    int logged = 0;
    for (const std::string& line : lines) logged += line.find("tutorialFlow") != std::string::npos ? 1 : 0;
    EXPECT_GE(logged, 1) << "the unreadable step is logged";
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::Intro_00);
    EXPECT_EQ(UserProfile::Gold(), 348);
    EXPECT_EQ(static_cast<int>(UserProfile::GetLevelProgress(Enums::StageType::Forest, true).size()), 2);

    SceneManager::LoadScene(LobbyScene::kBuildIndex);
    Seconds(2);
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::Battle_01);
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::Battle_01);
    EXPECT_NE(Preferences::GetString("userprofile").find("\"tutorialFlow\":\"Battle_01\""), std::string::npos)
        << "the step played is saved";
    ASSERT_TRUE(Blob());
    EXPECT_EQ(Blob()->Stars(), 1) << "the first stall keeps its star";
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2) << "the first battle is loaded";
}

}  // namespace qm::test
