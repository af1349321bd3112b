#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "shell/boot/GeneralManager.h"
#include "tests/tutorial/tutorial_test_support.h"

namespace qm::test {
namespace {

using Flow = Enums::TutorialFlow;
using Moment = Enums::TutorialMoment;
using Enemy = Enums::EnemyType;

// A routine that only marks that it ran and holds the overlay until its scene ends.
int g_ran = 0;
Routine MarkRun(Handle<Tutorial>) {
    ++g_ran;
    for (;;) co_await Wait::NextFrame();
}

// Every moment holds its overlay with MarkRun, whatever the game's own routines are.
void HoldEveryMoment() {
    for (int bit = 0; bit < 14; ++bit) Tutorial::SetMomentRoutine(static_cast<Moment>(1 << bit), &MarkRun);
}

void ReadyHero(int index) {
    auto hero = HeroDB::GetData(index);
    ASSERT_TRUE(hero);
    UserProfile::SetTokens(index, 100000);
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
}

// The first-frame decision of the scene's manager by the saved step, in the lobby and in
// the campaign battle.
TEST_F(TutorialTest, SetupRunsTheSavedStepWhereItBelongs) {
    struct Case {
        const char* what;
        Flow saved;
        int scene;
        std::function<void()> arrange;
        bool overlay;     // an overlay lives after the first frame
        int sceneAfter;   // the scene that is active after that frame
        Flow flowAfter;
    };
    const std::vector<Case> cases = {
        {"intro with the first stall locked", Flow::Intro_00, kLobby, [] {}, true, kLobby, Flow::Intro_00},
        {"intro with the first stall unlocked goes to battle", Flow::Intro_00, kLobby,
         [] { UserProfile::UnlockFirstStore(); }, false, kBattle, Flow::Battle_01},
        {"intro in battle becomes the first battle", Flow::Intro_00, kBattle, [] {}, true, kBattle, Flow::Battle_01},
        {"first battle in battle", Flow::Battle_01, kBattle, [] {}, true, kBattle, Flow::Battle_01},
        {"first battle in the lobby loads the battle", Flow::Battle_01, kLobby, [] {}, false, kBattle,
         Flow::Battle_01},
        {"open stall in the lobby", Flow::OpenStall_02, kLobby, [] {}, true, kLobby, Flow::OpenStall_02},
        {"open stall in battle waits", Flow::OpenStall_02, kBattle, [] {}, false, kBattle, Flow::OpenStall_02},
        {"collect in the lobby", Flow::Collect_03, kLobby, [] {}, true, kLobby, Flow::Collect_03},
        {"tokens never start in the lobby", Flow::Tokens_04, kLobby, [] {}, false, kLobby, Flow::Tokens_04},
        {"upgrade with hero 0 not ready", Flow::Upgrade_05, kLobby, [] {}, false, kLobby, Flow::Upgrade_05},
        {"upgrade with hero 0 ready", Flow::Upgrade_05, kLobby, [] { ReadyHero(0); }, true, kLobby,
         Flow::Upgrade_05},
        {"upgrade in battle waits", Flow::Upgrade_05, kBattle, [] { ReadyHero(0); }, false, kBattle,
         Flow::Upgrade_05},
    };
    for (const Case& c : cases) {
        SetUp();
        Switches(false, false);
        UserProfile::SetTutorialFlow(c.saved);
        c.arrange();
        Enter(c.scene);
        EXPECT_EQ(static_cast<bool>(Tutorial::Instance()), c.overlay) << c.what;
        EXPECT_EQ(SceneManager::ActiveSceneIndex(), c.sceneAfter) << c.what;
        EXPECT_EQ(TutorialManager::TutorialFlow(), c.flowAfter) << c.what;
        EXPECT_EQ(UserProfile::TutorialFlow(), c.flowAfter) << c.what;
        EXPECT_TRUE(TutorialManager::IsTutorialAvailable()) << c.what;
        TearDown();
    }
}

// Flow Finished in the lobby: the first rule that applies picks the moment.
TEST_F(TutorialTest, FinishedPicksTheFirstMomentThatApplies) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Moment pending;  // the moment asked for (None: no overlay)
    };
    auto done = [](Moment m) { TutorialManager::CompleteTutorialMoment(m); };
    const std::vector<Case> cases = {
        {"a lost battle's quick loot", [] { TutorialManager::SetTutorialMoment(Moment::Quickloot); }, Moment::Quickloot},
        {"hero 3's stall locked: nothing, even with keys for the golden chest",
         [] { UserProfile::SetKeys(5); }, Moment::None},
        {"hero 3's stall open and hero 3 far from unlocking",
         [] { Stall(Enemy::Mushroom, 1); }, Moment::UnlockPrimm},
        {"hero 3's stall open but hero 3 ready to unlock",
         [] {
             Stall(Enemy::Mushroom, 1);
             UserProfile::SetFigurines(3, 100000);
             HeroDB::UpdateStats(UserProfile::GetHeroProgress());
         },
         Moment::None},
        {"exactly the golden chest's keys", [done] { done(Moment::UnlockPrimm); UserProfile::SetKeys(3); },
         Moment::FirstTreasureChest},
        {"a golden chest opened before", [done] {
             done(Moment::UnlockPrimm);
             UserProfile::SetKeys(3);
             UserProfile::SetChestCounter(1);
         }, Moment::None},
        {"one key short, spirits open", [done] {
             done(Moment::UnlockPrimm);
             UserProfile::SetKeys(2);
             Switches(false, true);
         }, Moment::UnLockSpriter},
        {"the chest lesson done, Normal unlocked", [done] {
             done(Moment::UnlockPrimm);
             done(Moment::FirstTreasureChest);
             UserProfile::SetKeys(3);
             Switches(true, false);
             Tuning::LightModeMaxLevel = 0;
         }, Moment::UnLockNormal},
        {"the bee stall open and hero 4 locked resumes the magic chest", [done] {
             done(Moment::UnlockPrimm);
             Stall(Enemy::Bee, 1);
         }, Moment::MagicChest},
        {"the magic chest done", [done] {
             done(Moment::UnlockPrimm);
             done(Moment::MagicChest);
             Stall(Enemy::Bee, 1);
         }, Moment::None},
    };
    for (const Case& c : cases) {
        SetUp();
        HoldEveryMoment();
        Switches(false, false);
        UserProfile::SetTutorialFlow(Flow::Finished);
        c.arrange();
        Enter(kLobby);
        // The overlay that started the moment cleared it; LastTutorialMoment names it.
        const Moment ran = Tutorial::Instance() ? TutorialManager::LastTutorialMoment() : Moment::None;
        EXPECT_EQ(ran, c.pending) << c.what;
        EXPECT_EQ(static_cast<bool>(Tutorial::Instance()), c.pending != Moment::None) << c.what;
        if (c.pending == Moment::UnLockSpriter) {
            EXPECT_EQ(GeneralManager::tutorialMoment, Moment::UnLockSpriter);
        }
        TearDown();
    }
}

// Nothing is chosen in battle; the overlay that starts a moment clears the pending one and
// LastTutorialMoment names the running one.
TEST_F(TutorialTest, AStartedMomentIsNoLongerPending) {
    Switches(false, false);
    UserProfile::SetTutorialFlow(Flow::Finished);
    TutorialManager::CompleteTutorialMoment(Moment::UnlockPrimm);
    UserProfile::SetKeys(3);
    Enter(kBattle);
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_EQ(TutorialManager::TutorialMoment(), Moment::None);

    Tutorial::SetMomentRoutine(Moment::FirstTreasureChest, MarkRun);
    g_ran = 0;
    Enter(kLobby);
    Tutorial::SetMomentRoutine(Moment::FirstTreasureChest, nullptr);
    EXPECT_EQ(g_ran, 1);
    EXPECT_EQ(TutorialManager::TutorialMoment(), Moment::None);
    EXPECT_EQ(TutorialManager::LastTutorialMoment(), Moment::FirstTreasureChest);
    EXPECT_TRUE(TutorialManager::IsTutorialOn());
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::FirstTreasureChest));
}

// The overlay's own choice: a step made in the wrong scene sends the player where it runs; a
// pending moment runs wherever the flow stands.
TEST_F(TutorialTest, TheOverlayRunsAPendingMomentBeforeTheFlowsStep) {
    Switches(false, false);
    UserProfile::SetTutorialFlow(Flow::Upgrade_05);
    Enter(kBattle);
    UserProfile::SetTutorialFlow(Flow::OpenStall_02);
    TutorialManager::SetTutorialFlow(Flow::OpenStall_02);
    TutorialManager::LoadTutorial();
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), kLobby);

    SetUp();
    Switches(false, false);
    UserProfile::SetTutorialFlow(Flow::Tokens_04);
    Enter(kLobby);
    ASSERT_FALSE(Tutorial::Instance());
    TutorialManager::SetTutorialFlow(Flow::Battle_01);
    Tutorial::SetMomentRoutine(Moment::Amulets, MarkRun);
    g_ran = 0;
    TutorialManager::SetTutorialMoment(Moment::Amulets);
    TutorialManager::LoadTutorial();
    Frames(2);
    Tutorial::SetMomentRoutine(Moment::Amulets, nullptr);
    EXPECT_EQ(g_ran, 1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), kLobby);
    EXPECT_EQ(TutorialManager::TutorialMoment(), Moment::None);
}

// The writes of the shared state.
TEST_F(TutorialTest, FlowAndMomentWrites) {
    TutorialManager::SetTutorialFlow(Flow::Collect_03);
    TutorialManager::SetTutorialFlow(Flow::Collect_03);
    EXPECT_EQ(TutorialManager::LastTutorialFlow(), Flow::Collect_03);
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::Collect_03);

    EXPECT_FALSE(TutorialManager::IsTutorialOn());
    TutorialManager::SetTutorialMoment(Moment::Amulets);
    TutorialManager::SetTutorialMoment(Moment::Quickloot);
    TutorialManager::SetTutorialMoment(Moment::Quickloot);
    EXPECT_EQ(TutorialManager::LastTutorialMoment(), Moment::Amulets);
    // A lost battle's request holds the screens closed although no overlay exists yet.
    EXPECT_TRUE(TutorialManager::IsTutorialOn());
    EXPECT_FALSE(Tutorial::Instance());

    TutorialManager::CompleteTutorialMoment(Moment::HeroSkill);
    TutorialManager::CompleteTutorialMoment(Moment::Amulets);
    EXPECT_TRUE(TutorialManager::IsTutorialized(Moment::HeroSkill));
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::Quickloot));
    // Done means any asked bit is set: no bit is never done, and a set with one done bit is.
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::None));
    EXPECT_TRUE(TutorialManager::IsTutorialized(Moment::Quickloot | Moment::Amulets));
    EXPECT_EQ(Enums::ToString(UserProfile::TutorialMomentState()), "HeroSkill, Amulets");
}

// An experienced player: the manager removes itself on the first frame. Requests that do not
// ask for availability still show their moment through the scene's nest and never reach the
// removed manager; a scene without a nest drops the request with a log line.
TEST_F(TutorialTest, AnExperiencedPlayersManagerRemovesItselfAndLateRequestsStaySafe) {
    struct Case {
        const char* what;
        int xpLevel;
        bool normalSwitch;
        bool normalDone;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"level 10, Normal done", 10, true, true, true},
        {"level 10, Normal switched off", 10, false, false, true},
        {"level 10, Normal still to learn", 10, true, false, false},
        {"level 9, Normal done", 9, true, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        HoldEveryMoment();
        Switches(c.normalSwitch, false);
        UserProfile::SetTutorialFlow(Flow::Finished);
        UserProfile::SetXPLevel(c.xpLevel);
        TutorialManager::CompleteTutorialMoment(Moment::UnlockPrimm);
        if (c.normalDone) TutorialManager::CompleteTutorialMoment(Moment::UnLockNormal);
        Enter(kLobby);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(TutorialManager::Instance()), !c.removed) << c.what;
        EXPECT_EQ(TutorialManager::IsTutorialAvailable(), !c.removed) << c.what;
        if (c.removed) {
            TutorialManager::SetTutorialMoment(Moment::DarkModeIntro);
            TutorialManager::LoadTutorial();
            Frames(1);
            ASSERT_TRUE(Tutorial::Instance()) << c.what;
            EXPECT_EQ(Tutorial::Instance()->gameObject().Parent()->Name(), TutorialManager::kNestName) << c.what;
        }
        TearDown();
    }

    // No scene hosts the tutorial: the request is dropped, the moment's bit untouched.
    std::vector<std::string> warnings;
    Log::SetSink([&warnings](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    TutorialManager::SetTutorialMoment(Moment::Amulets);
    TutorialManager::LoadTutorial();
    Log::SetSink(nullptr);
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::Amulets));
    EXPECT_FALSE(TutorialManager::IsTutorialOn());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no tutorial nest"), std::string::npos) << warnings[0];
}

// One overlay at a time: a second load runs nothing and the moment it was for stays pending.
TEST_F(TutorialTest, ASecondLoadWhileAnOverlayLivesRunsNothing) {
    Switches(false, false);
    UserProfile::SetTutorialFlow(Flow::OpenStall_02);
    Tutorial::SetFlowRoutine(Flow::OpenStall_02, MarkRun);
    Tutorial::SetMomentRoutine(Moment::Amulets, MarkRun);
    g_ran = 0;
    Enter(kLobby);
    ASSERT_TRUE(Tutorial::Instance());
    EXPECT_EQ(g_ran, 1);
    const Handle<Tutorial> first = Tutorial::Instance();
    TutorialManager::SetTutorialMoment(Moment::Amulets);
    TutorialManager::LoadTutorial();
    Frames(2);
    Tutorial::SetFlowRoutine(Flow::OpenStall_02, nullptr);
    Tutorial::SetMomentRoutine(Moment::Amulets, nullptr);
    EXPECT_EQ(g_ran, 1);
    EXPECT_EQ(Tutorial::Instance().Get(), first.Get());
    EXPECT_EQ(TutorialManager::TutorialMoment(), Moment::Amulets);
    std::vector<Tutorial*> overlays;
    GameObject::Find("UI Root/Camera/TutorialNest")->GetComponentsInChildren<Tutorial>(overlays, true);
    EXPECT_EQ(overlays.size(), 1u);

    // A step that defers its flow write makes it when its overlay goes.
    first->_tutSaver = Flow::Collect_03;
    Destroy(&first->gameObject());
    Frames(1);
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::Collect_03);
    EXPECT_EQ(TutorialManager::LastTutorialFlow(), Flow::OpenStall_02);
}

// A moment the game has no routine for would hold every screen closed under an overlay that
// never ends: it is logged and dropped, its bit left clear so that it is asked for again.
TEST_F(TutorialTest, AMomentWithoutARoutineIsDroppedAndAskedForAgain) {
    Switches(false, false);
    UserProfile::SetTutorialFlow(Flow::Finished);
    TutorialManager::CompleteTutorialMoment(Moment::UnlockPrimm);
    Enter(kLobby);
    Tutorial::SetMomentRoutine(Moment::Quickloot, nullptr);
    std::vector<std::string> warnings;
    Log::SetSink([&warnings](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    ASSERT_TRUE(TutorialManager::RequestMoment(Moment::Quickloot));
    Frames(2);
    Log::SetSink(nullptr);
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_FALSE(TutorialManager::IsTutorialOn());
    EXPECT_FALSE(TutorialManager::IsTutorialized(Moment::Quickloot));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "TUTORIAL TYPE NOT FOUND");
}

}  // namespace
}  // namespace qm::test
