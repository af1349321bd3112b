// The loading screens and the logo: the bar's progress and texts at their times, the home
// scene of a new and of a returning player, the logo's intro and outro, the scene clean-up.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdio>

#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "data/EnemyDB.h"
#include "data/HeroData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/RestaurantLogoNest.h"
#include "profile/StoreData.h"
#include "boot_test_support.h"

namespace qm::test {
namespace {

class LoadingTest : public BootTest {
protected:
    // A loading screen from its template under a UI root of the active scene.
    LoadingPanel* Panel() {
        LoadingPanel::RegisterTemplate();
        GameObject* root = UIRoot::Create("UI Root").Get();
        GameObject* o = Templates::Instantiate(LoadingPanel::kTemplatePath, root).Get();
        return o ? o->GetComponent<LoadingPanel>() : nullptr;
    }
    static std::string Tip(LoadingPanel& p) { return p._tipText->Text(); }
    static float Progress() { return DataManager::Instance().LoadingProgress; }
    // Boots the boot scene at 640 x 1136 and runs to the home scene's request.
    void BootToHome() {
        Application::SetScreenSize(640, 1136);
        SceneManager::LoadSceneNow(0);
        Frames(61);
    }
};

TEST_F(LoadingTest, TheBootsBarStartsEmptyAndFakesItsProgressUpToOverEightTenths) {
    SceneManager::Register(0, "Boot", [](Scene&) {});
    SceneManager::LoadSceneNow(0);
    DataManager::Instance().LoadingProgress = 0.5f;
    LoadingPanel* panel = Panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Tip(*panel), "Starting up...");
    EXPECT_EQ(panel->_progressText->Text(), "0.00%");
    EXPECT_FLOAT_EQ(panel->_loadingBar->FillAmount(), 0.0f);
    // Each step adds 0.05 to 0.15 and waits as long; the first value above 0.8 is the last.
    float last = Progress();
    EXPECT_GE(last, 0.05f);
    EXPECT_LE(last, 0.15f);
    int steps = 1;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        if (Progress() != last) {
            EXPECT_GE(Progress() - last, 0.05f - 1e-5f);
            EXPECT_LE(Progress() - last, 0.15f + 1e-5f);
            EXPECT_LE(last, 0.8f);
            last = Progress();
            ++steps;
        }
    }
    EXPECT_GT(last, 0.8f);
    EXPECT_LE(last, 0.95f);
    EXPECT_GE(steps, 6);
    // The boot's panel stays: it has no hide sequence.
    EXPECT_EQ(Tip(*panel), "Starting up...");
    EXPECT_TRUE(LoadingPanel::Current());
}

TEST_F(LoadingTest, ThePercentageShowsThePreviousFramesFillWithTwoDecimals) {
    SceneManager::Register(0, "Boot", [](Scene&) {});
    SceneManager::LoadSceneNow(0);
    LoadingPanel* panel = Panel();
    ASSERT_TRUE(panel);
    panel->_loadingBar->SetFillAmount(0.8f);
    DataManager::Instance().LoadingProgress = 0.85f;
    panel->UpdateProgress();
    EXPECT_EQ(panel->_progressText->Text(), "80.00%");
    EXPECT_FLOAT_EQ(panel->_loadingBar->FillAmount(), 0.85f);
    panel->UpdateProgress();
    EXPECT_EQ(panel->_progressText->Text(), "85.00%");
    panel->_loadingBar->SetFillAmount(0.12345f);
    panel->UpdateProgress();
    EXPECT_EQ(panel->_progressText->Text(), "12.35%");
}

TEST_F(LoadingTest, TheLobbysPanelGoesOnFromTheBootsProgressAndFadesAtItsTimes) {
    SceneManager::Register(1, "Lobby", [](Scene&) {});
    SceneManager::LoadSceneNow(1);
    DataManager::Instance().LoadingProgress = 0.85f;
    LoadingPanel* panel = Panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Tip(*panel), "Signing in...");
    EXPECT_FLOAT_EQ(panel->_loadingBar->FillAmount(), 0.85f);
    Handle<GameObject> object = panel->gameObject().GetHandle();
    // Frames of 0.01 s; the first frame (its Start) begins the hide sequence.
    auto step = [](int n) { Engine::RunFrames(n, 0.01); };
    step(1);
    step(11);  // 0.11 s after the first frame
    EXPECT_FLOAT_EQ(Progress(), 0.85f);
    EXPECT_EQ(Tip(*panel), "Signing in...");
    step(2);  // 0.13 s
    EXPECT_FLOAT_EQ(Progress(), 0.9f);
    EXPECT_EQ(Tip(*panel), "Loading settings...");
    step(18);  // 0.31 s
    EXPECT_FLOAT_EQ(Progress(), 0.9f);
    step(2);  // 0.33 s
    EXPECT_FLOAT_EQ(Progress(), 0.95f);
    step(27);  // 0.60 s
    EXPECT_TRUE(object);
    step(4);  // 0.64 s: the 0.5 s fade that began at 0.12 s has ended
    EXPECT_FALSE(object);
}

// The boot's fake progress stops at its first value above 0.8, which may lie above 0.9: the
// lobby's panel goes on from there and never shows less.
TEST_F(LoadingTest, TheLobbysPanelNeverMovesTheBarBack) {
    SceneManager::Register(1, "Lobby", [](Scene&) {});
    for (const float boot : {0.9389f, 0.9612f}) {
        SceneManager::LoadSceneNow(1);
        DataManager::Instance().LoadingProgress = boot;
        LoadingPanel* panel = Panel();
        ASSERT_TRUE(panel);
        float shown = boot;
        for (int frame = 0; frame < 70; ++frame) {
            Engine::RunFrames(1, 0.01);
            ASSERT_GE(Progress(), shown) << "boot progress " << boot << ", frame " << frame;
            shown = Progress();
        }
        EXPECT_FLOAT_EQ(Progress(), std::max(boot, 0.95f));
    }
}

TEST_F(LoadingTest, HiddenNoticesMoveTheArchiveNoticeUp) {
    struct Case {
        bool health, publish;
        float shift;
    };
    const Case cases[] = {{false, false, 70}, {false, true, 40}, {true, false, 30}, {true, true, 0}};
    LoadingPanel::RegisterTemplate();
    const float base = Templates::Build(LoadingPanel::kTemplatePath)
                           ->GetComponent<LoadingPanel>()
                           ->_archivesTipText->gameObject()
                           .transform()
                           .LocalPosition()
                           .y;
    for (const Case& c : cases) {
        OrsinaSDK_ConfigData::SetIsShowHealth(c.health);
        OrsinaSDK_ConfigData::SetIsShowPublish(c.publish);
        LoadingPanel* panel = Panel();
        ASSERT_TRUE(panel);
        EXPECT_FLOAT_EQ(panel->_archivesTipText->gameObject().transform().LocalPosition().y, base + c.shift);
        EXPECT_EQ(panel->_helthTip->ActiveSelf(), c.health);
        EXPECT_EQ(panel->_publishTip->ActiveSelf(), c.publish);
    }
}

TEST_F(LoadingTest, ANewPlayerGoesStraightIntoTheFirstBattleWithTheTeamHandedOver) {
    BootToHome();
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    auto hero = HeroDB::GetData(0);
    ASSERT_TRUE(hero);
    // The stats were handed over before the battle's set-up gave the leader its own boost.
    EXPECT_EQ(BattleStatsProfile::TeamHealth, 3 * hero->Health());
    EXPECT_EQ(BattleStatsProfile::TeamRecovery, 3 * hero->Recovery());
    // The leader boost is the battle's own: the battle's heroes carry it, the shared hero
    // records that the lobby and the team screens read stay as they were.
    EXPECT_FALSE(hero->IsBoosted());
    ASSERT_FALSE(LevelManager::Heroes.empty());
    const Hero* leader = LevelManager::Heroes.front().Get();
    ASSERT_TRUE(leader && leader->Data);
    EXPECT_NE(leader->Data.get(), hero.get());
    EXPECT_TRUE(leader->Data->IsBoosted()) << "hero 0 leads the first battle and boosts itself";
    EXPECT_GT(BattleStatsProfile::TeamHealth, 0);
    EXPECT_EQ(TutorialManager::TutorialFlow(), Enums::TutorialFlow::Battle_01);
    EXPECT_EQ(UserProfile::TutorialFlow(), Enums::TutorialFlow::Battle_01);
    ASSERT_FALSE(UserProfile::Stores().empty());
    EXPECT_EQ(UserProfile::Stores().front().Stars(), 1);
    EXPECT_FALSE(DataManager::Instance().IsBootLoading);
    // The next lobby load is the logo's: back from the battle goes through the intro, and
    // the lobby shows the outro, not the loading screen. The first battle counts as won here
    // (a lost one sends the player straight back into it).
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::OpenStall_02);
    ASSERT_TRUE(LevelManager::Instance());
    // Back from the won battle (a first battle left unfinished is played again at once).
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::OpenStall_02);
    LevelManager::Instance()->LoadLobbyScene();
    EXPECT_TRUE(QuillmoorIntro::Intro);
    EXPECT_LE(FramesUntilScene(1, 200), 90);
    EXPECT_FALSE(QuillmoorIntro::Intro);
    Frames(1);
    EXPECT_TRUE(GameObject::Find("QuillmoorLogo(Clone)"));
    EXPECT_FALSE(GameObject::Find("LoadingPanel(Clone)"));
    EXPECT_TRUE(QuillmoorIntro::AnimatingLogo);
    Frames(60);
    EXPECT_FALSE(QuillmoorIntro::AnimatingLogo);
    EXPECT_FALSE(GameObject::Find("QuillmoorLogo(Clone)"));
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
}

TEST_F(LoadingTest, AReturningPlayersLobbyActivatesAfterNineTenthsAndATenthOfASecond) {
    // A profile past its first battle.
    UserProfile::Init();
    UserProfile::SetXP(40);
    UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
    OrsinaSDK_StorageMgr::ResetInstance();
    UserProfile::Reset();
    Application::SetScreenSize(640, 1136);
    SceneManager::LoadSceneNow(0);
    Frames(61);
    ASSERT_EQ(Calls("Quillmoor_VideoTime.InitData"), 1);
    EXPECT_TRUE(DataManager::Instance().IsBootLoading);
    Handle<LoadingPanel> boot = LoadingPanel::Current();
    ASSERT_TRUE(boot);
    EXPECT_EQ(Tip(*boot), "Loading the village...");
    // Three frames to 0.9, then 0.1 s before activation is allowed.
    Frames(3);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    Frames(5);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_EQ(Tip(*boot), "Loading the village...");
    EXPECT_LE(FramesUntilScene(1, 10), 3);
    EXPECT_FALSE(boot);  // the boot scene's panel went with its scene
    // The lobby shows the second loading screen once.
    EXPECT_FALSE(DataManager::Instance().IsBootLoading);
    EXPECT_TRUE(GameObject::Find("LoadingPanel(Clone)"));
    EXPECT_FALSE(GameObject::Find("QuillmoorLogo(Clone)"));
    EXPECT_EQ(UserProfile::TutorialFlow(), Enums::TutorialFlow::Finished);
}

// An outro logo with n plain pieces under a UI root.
QuillmoorIntro* Outro(int n) {
    GameObject* root = UIRoot::Create("UI Root").Get();
    GameObject* logo = GameObject::Create("Logo", root).Get();
    logo->AddComponent<Widget>();
    std::vector<Handle<Sprite>> pieces;
    for (int i = 0; i < n; ++i)
        pieces.push_back(GameObject::Create("Piece" + std::to_string(i), logo)->AddComponent<Sprite>()->GetHandle<Sprite>());
    // The pieces are wired before the logo wakes, as a template does.
    auto built = std::make_shared<GameObject>("Outro");
    auto* intro = built->AddComponent<QuillmoorIntro>();
    intro->allAssets = pieces;
    return GameObject::Attach(built, logo)->GetComponent<QuillmoorIntro>();
}

TEST_F(LoadingTest, TheOutroStartsPiecesInPairsAndLetsTheLobbyGoOnAtItsLastPiece) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        ResetShell();
        ResetBootState();
        QuillmoorIntro* logo = Outro(n);
        ASSERT_TRUE(logo);
        Handle<GameObject> object = logo->gameObject().GetHandle();
        EXPECT_TRUE(QuillmoorIntro::AnimatingLogo);
        // Frame of each piece's start (its fade begins) and of AnimatingLogo's fall.
        std::vector<int> started(static_cast<std::size_t>(n), -1);
        int fell = -1, destroyed = -1;
        for (int f = 1; f <= 90; ++f) {
            Frames(1);
            for (int i = 0; i < n; ++i)
                if (started[static_cast<std::size_t>(i)] < 0 && logo->allAssets[static_cast<std::size_t>(i)] &&
                    Tweens::IsTweening(&logo->allAssets[static_cast<std::size_t>(i)]->gameObject()))
                    started[static_cast<std::size_t>(i)] = f;
            if (fell < 0 && !QuillmoorIntro::AnimatingLogo) fell = f;
            if (destroyed < 0 && !object) destroyed = f;
        }
        ASSERT_GT(started[0], 0);
        // Piece 0 after 0.1 s + 0.4 s; pieces 1 and 2 together one frame later.
        EXPECT_NEAR(started[0], 30, 1);
        if (n >= 2) {
            EXPECT_EQ(started[1], started[0] + 1);
        }
        if (n >= 3) {
            EXPECT_EQ(started[2], started[1]);
        }
        const int last = started.back();
        EXPECT_EQ(fell, (n - 1) % 2 == 1 ? last : last + 1);
        // Destroyed when the last piece's 0.2 s scale ends.
        EXPECT_NEAR(destroyed, last + 12, 1);
    }
}

TEST_F(LoadingTest, TheIntroWaitsForThePrivacyStepBeforeItLoadsItsScene) {
    QuillmoorIntro::RegisterTemplate();
    SceneManager::Register(1, "Lobby", [](Scene&) {});
    SceneManager::Register(5, "Here", [](Scene&) { UIRoot::Create("UI Root"); });
    SceneManager::LoadSceneNow(5);
    QuillmoorIntro::PlaceIntro(GameObject::Find("UI Root"), 1);
    Frames(300);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 5);
    EXPECT_FALSE(QuillmoorIntro::Intro);  // cleared after the pieces' animation
    GeneralManager::overSDK = true;
    Frames(47);  // 0.8 s are not over yet
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 5);
    EXPECT_LE(FramesUntilScene(1, 20), 8);
}

TEST_F(LoadingTest, ASceneUnloadEmptiesTheLazyTablesAndReleasesAssets) {
    GameObject::Create("Memory")->AddComponent<TestMemory>();
    GameObject::Create("Memory2")->AddComponent<TestMemory>();
    SceneManager::Register(1, "Lobby", [](Scene&) {});
    ASSERT_FALSE(EnemyDB::GetAllEnemies().empty());
    ASSERT_TRUE(EnemyDB::IsLoaded());
    const int unloads = Application::UnloadRequests();
    SceneManager::LoadSceneNow(1);
    EXPECT_EQ(TestMemory::CleanUps(), 1);  // one subscription however many components
    EXPECT_FALSE(EnemyDB::IsLoaded());
    EXPECT_EQ(Application::UnloadRequests(), unloads + 1);
}

}  // namespace
}  // namespace qm::test
