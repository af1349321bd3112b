// The back key: its routing table over the dialogs and the screen states, the cool-down,
// the tutorial lock and the quit question of the lobby.
#include <gtest/gtest.h>

#include <functional>

#include "battle/board/GameManager.h"
#include "battle/popups/UI_PausePopup.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/growth/UI_EvoPopup.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_XpPopup.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "shell/state/AndroidBackButton.h"
#include "shop/UI_ChestPopup.h"
#include "stalls/UI_StorePopup.h"
#include "shell/popups/PopupTemplates.h"
#include "tutorial/Tutorial.h"
#include "boot_test_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

// Runs the real key handler in a booted scene. The helpers are public because the table's lambdas,
// which are not members, call them on the fixture.
class BackKeyTest : public BootTest {
public:
    void SetUp() override {
        BootTest::SetUp();
        back = GameObject::Create("GeneralManager")->AddComponent<AndroidBackButton>();
    }
    void TearDown() override {
        // The handler goes away with the scene, so the pointer is dropped first. The popups'
        // statics and the gameplay state outlive a scene's objects; they are reset here so that
        // one table row or test can't steer the next.
        back = nullptr;
        UI_PausePopup::Reset();
        UI_EvolutionPopup::Reset();
        UI_EvoPopup::Reset();
        UI_CharacterInfo::Reset();
        UI_ChestPopup::Reset();
        GameManager::SetGameplayState(Enums::GameplayState::Reset);
        BootTest::TearDown();
    }
    // One press of Escape: down in the next frame, up in the one after.
    void Press() {
        Input::QueueKeyTap(KeyCode::Escape);
        Frames(2);
    }
    // Puts the bare component on a new object, without the popup's usual layout. The scene owns
    // it, so the pointer is good only until TearDown.
    template <class T>
    T* Open(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    // A shown confirmation dialog.
    UI_ConfirmationPopup* Dialog() { return Open<UI_ConfirmationPopup>("ConfirmationPopup"); }

    AndroidBackButton* back = nullptr;
    // Set by the table rows that open these popups, so that their check can read the popup's click
    // flag after the press.
    UI_EvolutionPopup* evolution = nullptr;
    UI_EvoPopup* evo = nullptr;
};

// One row of the routing table. If done is set it decides the result and no recorded call may
// appear; otherwise call must be the only recorded call, or there must be none when it is null.
struct Route {
    const char* name;
    SS state;
    std::function<void(BackKeyTest&)> open;
    const char* call;  // nullptr: the press does nothing
    // Whether the handler's cool-down must be running right after the press.
    bool coolDown;
    // For screens that are built: what the press did (instead of a stand-in's record).
    std::function<bool(BackKeyTest&)> done = {};
    bool xpCloses = false;  // the XP popup takes the press and closes
};

TEST_F(BackKeyTest, EachScreenStateRoutesThePressAsTheTableSays) {
    // The rows also fix the order of precedence: a shown dialog, then the XP popup or the
    // evolution result, then the screen's own route. Rows that test this open the lower-ranking
    // popup as well, so a wrong order shows up as a changed state, click flag or cool-down.
    const Route routes[] = {
        {"lobby asks before quitting", SS::MainLobby, [](BackKeyTest& t) { t.Dialog()->gameObject().SetActive(false); },
         "UI_ConfirmationPopup.LaunchAndroidQuitsies", false},
        {"zone goes back to the lobby", SS::Zone, [](BackKeyTest& t) { t.Open<UI_ZonePopup>("Zone"); }, nullptr,
         true, [](BackKeyTest&) { return StateManager::ScreenState() == SS::MainLobby; }},
        {"level details opened from the map go back to its chapters", SS::LevelDetails,
         [](BackKeyTest& t) {
             t.Open<UI_ZonePopup>("Zone");
             // With the zone as origin the press must lead to Levels, not straight back to Zone.
             UI_MainScreen::SetStateOrigin(SS::Zone);
         },
         nullptr, true, [](BackKeyTest&) { return StateManager::ScreenState() == SS::Levels; }},
        {"level list returns to the zone", SS::Levels, [](BackKeyTest& t) { t.Open<UI_ZonePopup>("Zone"); }, nullptr,
         true, [](BackKeyTest&) { return StateManager::ScreenState() == SS::Zone; }},
        {"zone without its popup", SS::Zone, [](BackKeyTest&) {}, nullptr, false},
        {"hero details close back to where they were opened from", SS::HeroDetails,
         [](BackKeyTest& t) {
             t.Open<UI_CharacterInfo>("HeroInfo");
             UI_CharacterInfo::StateOrigin = SS::Team;
         },
         nullptr, true, [](BackKeyTest&) { return StateManager::ScreenState() == SS::Team; }},
        {"evolution popup first", SS::HeroDetails,
         [](BackKeyTest& t) {
             t.Open<UI_CharacterInfo>("HeroInfo");
             // The hero info is open too and would leave the screen with a cool-down, as in the
             // row before. The state staying on HeroDetails without one shows that the evolution
             // popup took the press alone.
             t.evolution = t.Open<UI_EvolutionPopup>("Evolution");
         },
         nullptr, false,
         [](BackKeyTest& t) { return t.evolution->backClicked && StateManager::ScreenState() == SS::HeroDetails; }},
        {"battle busy without a pause popup", SS::Gameplay,
         [](BackKeyTest&) { GameManager::SetGameplayState(Enums::GameplayState::Animating); }, nullptr, false},
        {"stall popup on its info face closes to the lobby", SS::Stall, [](BackKeyTest& t) { t.Open<UI_StorePopup>("Stall"); },
         nullptr, false, [](BackKeyTest&) { return StateManager::ScreenState() == SS::MainLobby; }},
        {"shop leaves through the chests page to the lobby", SS::Shop, [](BackKeyTest& t) { t.Open<UI_ChestPopup>("Chests"); },
         nullptr, false, [](BackKeyTest&) { return StateManager::ScreenState() == SS::MainLobby; }},
        {"chests leaves through the chests page to the lobby", SS::Chests, [](BackKeyTest& t) { t.Open<UI_ChestPopup>("Chests"); },
         nullptr, false, [](BackKeyTest&) { return StateManager::ScreenState() == SS::MainLobby; }},
        {"heroes", SS::Heroes, [](BackKeyTest& t) { t.Open<UI_HeroesPopup>("Heroes"); }, nullptr, false,
         [](BackKeyTest&) { return StateManager::ScreenState() == SS::MainLobby; }},
        {"results do nothing", SS::Results, [](BackKeyTest& t) { t.Open<UI_ZonePopup>("Zone"); }, nullptr, false},
        {"the XP popup comes before the screen", SS::Zone,
         [](BackKeyTest& t) {
             t.Open<UI_ZonePopup>("Zone");
             // This row has no done check. That the zone's route did not run shows in the
             // cool-down, which that route would have started.
             t.Open<UI_XpPopup>("Xp");
         },
         nullptr, false, {}, true},
        {"the evolution result comes before the screen", SS::Heroes,
         [](BackKeyTest& t) {
             t.Open<UI_HeroesPopup>("Heroes");
             UI_EvoPopup::SelectedEvo = Enums::Evos::Evo_Red_00;
             t.evo = t.Open<UI_EvoPopup>("EvoResult");
         },
         nullptr, false, [](BackKeyTest& t) { return t.evo->clicked && StateManager::ScreenState() == SS::Heroes; }},
        {"a shown dialog takes the press on any screen", SS::Zone,
         [](BackKeyTest& t) {
             t.Open<UI_ZonePopup>("Zone");
             t.Open<UI_XpPopup>("Xp");
             // The XP popup is open as well, and xpCloses keeps its default of false, so the row
             // fails if that popup reacts before the dialog.
             t.Dialog();
         },
         "UI_ConfirmationPopup.OnAndroidBack", false},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        // Every row gets a fresh scene. The first TearDown undoes the set-up made by the test
        // framework, and the framework's own TearDown closes the last row, so the calls stay
        // paired.
        TearDown();
        SetUp();
        StateManager::SetScreenState(r.state);
        r.open(*this);
        // Gives the new components a frame to start before the key arrives.
        Frames(1);
        Press();
        // Only rows that opened the XP popup get here; for them the flag must match even when it
        // is expected to stay false.
        if (UI_XpPopup* xp = UI_XpPopup::Instance().Get()) {
            EXPECT_EQ(xp->clicked, r.xpCloses);
        }
        if (r.done) {
            EXPECT_TRUE(r.done(*this));
            // The message is built only when the check fails, and then the list has at least one
            // entry, so front() is never called on an empty list.
            EXPECT_TRUE(StandInCalls::Calls().empty()) << StandInCalls::Calls().front();
        } else if (r.call) {
            // Compares the whole list, so a second or repeated call fails the row too.
            EXPECT_EQ(StandInCalls::Calls(), std::vector<std::string>{r.call});
        } else {
            EXPECT_TRUE(StandInCalls::Calls().empty()) << StandInCalls::Calls().front();
        }
        EXPECT_EQ(back->cooldown, r.coolDown);
    }
}

TEST_F(BackKeyTest, TheCoolDownHoldsForAThirdOfASecondAfterTheZonesBack) {
    StateManager::SetScreenState(SS::Zone);
    Open<UI_ZonePopup>("Zone");
    Press();
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    // Puts the state back by hand, so that an ignored press can be told from one that went to the
    // lobby again.
    StateManager::SetScreenState(SS::Zone);
    Frames(10);  // the second press comes 0.2 s after the first
    Press();
    EXPECT_EQ(StateManager::ScreenState(), SS::Zone);
    // Two frames of the second press and these 8 make 22 since the first, about 0.37 s. The
    // ignored press must not restart the cool-down: it would then last until about 0.55 s and this
    // third press would fail.
    Frames(8);  // 0.35 s after the first press the cool-down is over
    Press();
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
}

TEST_F(BackKeyTest, TheLobbyAsksAtOnceAgainAndTheAnswerQuitsOrStays) {
    StateManager::SetScreenState(SS::MainLobby);
    UI_ConfirmationPopup* dialog = Dialog();
    // The dialog has to exist but be hidden: the lobby's route shows it, whereas a dialog already
    // on screen would take the press itself.
    dialog->gameObject().SetActive(false);
    Frames(1);
    Press();
    EXPECT_TRUE(dialog->IsOn());
    EXPECT_EQ(dialog->CurrentKind(), UI_ConfirmationPopup::Kind::AndroidQuit);
    // No cool-down on the lobby: the next press once the question has opened (0.1 s) goes to
    // it, well within the 0.35 s cool-down of the other screens.
    Frames(7);
    // Nine frames after the first press, about 0.15 s: the question is open, and a cool-down of
    // 0.35 s would still have blocked the key.
    Press();
    EXPECT_FALSE(dialog->IsOn());
    Press();
    EXPECT_TRUE(dialog->IsOn());
    // Three presses but two launches, the first and the third; the second was the dialog's answer
    // to stay. Nothing quits until the question is confirmed.
    EXPECT_EQ(Calls("UI_ConfirmationPopup.LaunchAndroidQuitsies"), 2);
    EXPECT_FALSE(Application::QuitRequested());
    dialog->AndroidQuitConfirmed();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(BackKeyTest, NothingHappensDuringATutorialStepOrWithoutTheLobbysDialog) {
    StateManager::SetScreenState(SS::MainLobby);
    Press();  // no dialog in this scene: nothing to ask with
    EXPECT_TRUE(StandInCalls::Calls().empty());
    // The dialog is left showing, so without the tutorial step this press would be recorded as
    // OnAndroidBack. The empty list shows that the tutorial lock comes even before the dialog.
    Dialog();
    Open<Tutorial>("TutorialStep");
    Frames(1);
    Press();
    EXPECT_TRUE(StandInCalls::Calls().empty());
}

TEST_F(BackKeyTest, QuittingMovesThePhonesActivityToTheBackground) {
    // Android goes first because the desktop branch sets the quit request, which would spoil the
    // check that the phone only moves to the background. The test also ends on the desktop
    // platform.
    Application::SetPlatform(RuntimePlatform::Android);
    AndroidBackButton::QuitApp();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(JavaBridge::CountCalls("com.quillmoor.GamePlayer", "moveTaskToBack"), 1);
    Application::SetPlatform(RuntimePlatform::Desktop);
    AndroidBackButton::QuitApp();
    EXPECT_TRUE(Application::QuitRequested());
}

// In a battle the key pauses a Ready board and, once the board is busy, resumes the open
// pause popup.
TEST_F(BackKeyTest, InBattleTheKeyPausesAReadyBoardAndResumesThePausePopup) {
    // The pause popup is created by the key's route, not by the test, so its template and the nest
    // object it is placed under must be there before the press.
    PopupTemplates::EnsureRegistered();
    GameObject::Create(PopupHelper::kPopupNestName);
    StateManager::SetScreenState(SS::Gameplay);
    GameManager::SetGameplayState(Enums::GameplayState::Ready);
    Frames(1);
    Press();
    Frames(1);
    // Stops the test here if no popup was opened; the closing checks at the end would otherwise
    // pass without having tested anything.
    ASSERT_TRUE(UI_PausePopup::Instance);
    EXPECT_TRUE(UI_PausePopup::IsOn);
    // The same busy state in which the table expects no reaction; the open pause popup is what
    // makes the press count here.
    GameManager::SetGameplayState(Enums::GameplayState::Animating);
    Press();
    // Half a second for the popup to close and be destroyed, after which the handle reads as
    // empty.
    Frames(30);
    EXPECT_FALSE(UI_PausePopup::Instance);
    EXPECT_FALSE(UI_PausePopup::IsOn);
}

}  // namespace
}  // namespace qm::test
