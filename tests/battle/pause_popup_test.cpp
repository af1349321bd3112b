/*
 * Checks when the battle's pause may open, what it holds still, what it shows and what its buttons
 * do. The fixture opens a board with a fuse and a nest for popups; a test then requests the pause,
 * steps frames by hand and reads the popup through its static instance. A request is weighed
 * against the fuse, the gameplay state and the forced-pause flag, so these are set before it.
 * Entrances, fades and closing take frames, hence the runs of frames between clicks and checks.
 * Much of this state is static and outlives a popup, so several tests put it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/board/Timer.h"
#include "battle_test_support.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "platform/render/UIRuntime.h"
#include "shell/popups/PopupLayout.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/state/StateManager.h"
#include "shell/popups/PopupTemplates.h"
#include "tests/battle/battle_registration_support.h"
#include "shell/boot/QuillmoorIntro.h"
#include "framework/core/StandInCalls.h"

namespace qm::test {
namespace {

// A timed sequence of the battle that waits out the pause, as the turn director's do.
class PausedSequence : public Behaviour {
public:
    // Counts the passes that got through the pause wait. It stays 0 for a sequence started while
    // the game is already paused, because the wait comes before the first increment.
    int steps = 0;
    Routine Run() {
        for (;;) {
            co_await UI_PausePopup::WhilePaused();
            ++steps;
            // Gives up the frame after each step. Without it the endless loop would never return
            // to the engine while no pause holds it.
            co_await Wait::NextFrame();
        }
    }
};

// The board with a fuse, the popup nest and the popup templates.
class PausePopupTest : public BoardTest {
protected:
    // The board has to be open before its popup nest can be assigned, and the nest is assigned
    // before a test can request the pause.
    void SetUp() override {
        BoardTest::SetUp();
        // The logo's leave-the-battle flag an earlier test's quit raised must not read as this one's.
        QuillmoorIntro::Reset();
        HintsOff();
        RegisterBattleScreens();
        PopupTemplates::EnsureRegistered();
        OpenBoard();
        nest = GameObject::Create("PopupNest", root).Get();
        board->PopupNest = nest->GetHandle();
        fuse = BoardArt::BuildFuse(*root, {0, 500, 0});
        Frames(1);
    }

    // Null while no popup is open, and also when the instance is of another type, since the cast
    // is a checked one. Tests use that null as the sign of a refused or finished pause.
    UI_PausePopup* Popup() const { return dynamic_cast<UI_PausePopup*>(UI_PausePopup::Instance.Get()); }
    // Opens the popup through the pause request and plays its entrance.
    UI_PausePopup* Pause() {
        UI_PausePopup::PauseGame();
        // Enough frames for the entrance to finish. A refused request leaves no popup, so the
        // result is null and callers assert on it before using it.
        Frames(30);
        return Popup();
    }
    // An empty handle gives a marker text, so a label that was never wired fails the comparison
    // with a readable message instead of being dereferenced.
    static std::string Text(const Handle<Label>& l) { return l ? l->Text() : std::string("<none>"); }

    GameObject* nest = nullptr;
    Timer* fuse = nullptr;
};

// Walks a table of board situations through one request each. A burning fuse, the tutorial and an
// animating board each refuse a plain request; the forced flag overrides the first two.
TEST_F(PausePopupTest, ThePauseRequestIsGrantedOnlyOnAnIdleBoardUnlessForced) {
    struct Case {
        const char* name;
        bool fuseBurning;
        GS state;
        bool forced;
        bool granted;
    };
    const Case cases[] = {
        {"idle Ready board", false, GS::Ready, false, true},
        {"fuse burning", true, GS::Ready, false, false},
        {"fuse burning after the application came back", true, GS::Ready, true, true},
        {"tutorial", false, GS::Tutorial, false, false},
        {"tutorial after the application came back", false, GS::Tutorial, true, true},
        {"board animating", false, GS::Animating, false, false},
    };
    for (const Case& c : cases) {
        // The fuse is set burning by its flag alone, without starting a match, so each row varies
        // just the conditions it names.
        fuse->ticking = c.fuseBurning;
        GameManager::SetGameplayState(c.state);
        BattleStatsProfile::ForcePause = c.forced;
        UI_PausePopup::PauseGame();
        Frames(2);
        EXPECT_EQ(Popup() != nullptr, c.granted) << c.name;
        EXPECT_EQ(UI_PausePopup::IsOn, c.granted) << c.name;
        // A granted popup is closed before the next row, otherwise that row would find the old
        // instance and read it as its own result.
        if (UI_PausePopup* p = Popup()) {
            p->ResumeClicked();
            Frames(30);
        }
        EXPECT_FALSE(UI_PausePopup::IsOn) << c.name;
        // For a forced row such as the burning fuse, the flag went in as true and must come out
        // false; left raised, it would also grant the next plain request.
        EXPECT_FALSE(BattleStatsProfile::ForcePause) << c.name << ": closing ends the forced pause";
    }
    fuse->ticking = false;
    GameManager::SetGameplayState(GS::Ready);
}

TEST_F(PausePopupTest, TheApplicationComingBackForcesThePauseWhileTheFuseBurns) {
    Events::Instance()->BATTLE_PLAYER_MATCH();  // the fuse lights
    Frames(10);
    ASSERT_TRUE(fuse->ticking);
    UI_PausePopup::PauseGame();
    Frames(2);
    EXPECT_EQ(Popup(), nullptr) << "refused while the fuse burns";

    // Going to the background and returning raises the forced flag. The request itself is still
    // made below, and this time the burning fuse does not refuse it.
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    Frames(1);
    ASSERT_TRUE(BattleStatsProfile::ForcePause);
    UI_PausePopup* popup = Pause();
    ASSERT_NE(popup, nullptr);

    // Everything of the battle holds: the fuse's fill and a sequence waiting out the pause.
    auto* sequence = root->AddComponent<PausedSequence>();
    sequence->StartCoroutine(sequence->Run());
    // Sampled after the entrance has played, so the comparison covers frames in which the pause
    // was already in force.
    const float fill = fuse->TimerFill;
    Frames(120);
    EXPECT_FLOAT_EQ(fuse->TimerFill, fill);
    EXPECT_EQ(sequence->steps, 0);

    popup->ResumeClicked();
    popup->ResumeClicked();  // a second press does nothing
    Frames(30);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(UI_PausePopup::IsOn);
    EXPECT_FALSE(BattleStatsProfile::ForcePause);
    EXPECT_GT(sequence->steps, 0) << "the sequence goes on where it stopped";
    EXPECT_LT(fuse->TimerFill, fill) << "the fuse burns on";
}

// Runs the back key through the real input queue and the back button's component. The same key
// opens or closes depending on whether a popup is up, and the board's state matters for opening
// but not for closing.
TEST_F(PausePopupTest, TheBackKeyOpensThePauseOnAnIdleBoardAndTheNextOneClosesIt) {
    GameObject::Create("BackButton")->AddComponent<AndroidBackButton>();
    StateManager::SetScreenState(Enums::ScreenState::Gameplay);
    auto back = [this] {
        Input::QueueKeyTap(KeyCode::Escape);
        Frames(30);  // past the key's two frames and the back button's cool-down
    };
    GameManager::SetGameplayState(GS::Ready);
    back();
    ASSERT_NE(Popup(), nullptr) << "an idle board pauses";
    EXPECT_TRUE(UI_PausePopup::IsOn);
    back();
    EXPECT_EQ(Popup(), nullptr) << "the second back key resumes, the board still Ready";
    EXPECT_FALSE(UI_PausePopup::IsOn);

    // While the board moves no pause is granted, but an open popup still closes.
    GameManager::SetGameplayState(GS::Animating);
    back();
    EXPECT_EQ(Popup(), nullptr);
    GameManager::SetGameplayState(GS::Ready);
    ASSERT_NE(Pause(), nullptr);
    // The state changes after the popup is open: set earlier, it would have refused the request
    // and left nothing to close.
    GameManager::SetGameplayState(GS::Animating);
    back();
    EXPECT_EQ(Popup(), nullptr);
    GameManager::SetGameplayState(GS::Ready);
    UI_PausePopup::ResumeGame();  // none open: nothing happens
}

// The limits are 12 turns for two stars and 8 for three. A limit is crossed out once the completed
// turns reach it, while the label shows the turn being played, one higher. With 8 turns done the
// label reads "Turn 9", the three-star limit is crossed and the two-star limit is not.
TEST_F(PausePopupTest, TheTurnShowsAgainstTheStarLimitsCrossingOutThosePassed) {
    LevelManager::LevelNewData = std::make_shared<LevelData>();
    LevelManager::LevelNewData->StarRequirements = {12, 8};
    const Color red{0.5f, 0, 0, 0.5f};
    struct Case {
        int turns;
        bool twoCrossed, threeCrossed;
    };
    for (const Case c : {Case{7, false, false}, Case{8, false, true}, Case{12, true, true}}) {
        BattleStatsProfile::SetTurns(c.turns);
        UI_PausePopup* p = Pause();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Text(p->CurrentTurnLabel), "Turn " + std::to_string(c.turns + 1));
        EXPECT_EQ(Text(p->TwoStarLabel), "12 Turns");
        EXPECT_EQ(Text(p->ThreeStarLabel), "8 Turns");
        EXPECT_EQ(p->TwoStarNope->ActiveSelf(), c.twoCrossed) << c.turns;
        EXPECT_EQ(p->ThreeStarNope->ActiveSelf(), c.threeCrossed) << c.turns;
        // Compared in both directions: a limit that is still open must not have the red colour,
        // just as a passed one must have it.
        EXPECT_EQ(p->ThreeStarLabel->GetColor() == red, c.threeCrossed) << c.turns;
        EXPECT_EQ(p->TwoStarLabel->GetColor() == red, c.twoCrossed) << c.turns;
        EXPECT_TRUE(p->TopAnchor->ActiveSelf());
        p->ResumeClicked();
        Frames(30);
    }
}

TEST_F(PausePopupTest, QuittingAsksFirstAndACampaignQuitRecordsTheLoss) {
    // Values the quit has to overwrite, so that the checks at the end cannot pass on leftovers.
    // They must also survive a cancelled quit.
    UserProfile::SetLevelStarLast(3);
    UserProfile::SetLevelIDLast(40);
    // The call record may already hold such reports, so the test compares with this count instead
    // of expecting an absolute number.
    const int reports = StandInCalls::Count("Platform.DotGameFail light_Forest 1");
    UI_PausePopup* p = Pause();
    ASSERT_NE(p, nullptr);
    p->ConfirmClicked();  // the confirmation is not shown: nothing
    EXPECT_FALSE(QuillmoorIntro::Intro);

    p->QuitClicked();
    Frames(20);
    EXPECT_FALSE(QuillmoorIntro::Intro) << "quitting only asks";
    // The two faders trade places: the question is fully visible and the main panel fully
    // transparent. Cancelling reverses this on the same popup object.
    EXPECT_FLOAT_EQ(p->ConfirmationFader->Alpha(), 1);
    EXPECT_FLOAT_EQ(p->Fader->Alpha(), 0);
    p->ResumeClicked();  // behind the confirmation: nothing
    p->CancelClicked();
    Frames(20);
    EXPECT_FLOAT_EQ(p->Fader->Alpha(), 1);
    EXPECT_EQ(Popup(), p) << "cancelled: still paused";
    EXPECT_EQ(UserProfile::LevelStarLast(), 3);

    // One empty handle is enough to make the list non-empty, which gives the check for its
    // clearing something to prove.
    LevelManager::DeadEnemies.push_back(Handle<Enemy>());
    root->AddComponent<LevelManager>();
    p->QuitClicked();
    Frames(20);
    p->ConfirmClicked();
    // No frames run after the confirming click, so the profile, the report and the scene request
    // must all be settled within the click itself.
    EXPECT_EQ(UserProfile::LevelStarLast(), -1);
    EXPECT_EQ(UserProfile::LevelIDLast(), UserProfile::GetCurrentLevelIndex(false, Enums::LevelMode::Easy));
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameFail light_Forest 1"), reports + 1);
    EXPECT_TRUE(LevelManager::DeadEnemies.empty());
    EXPECT_TRUE(StateManager::Firstsy());
    EXPECT_TRUE(QuillmoorIntro::Intro);
    EXPECT_EQ(QuillmoorIntro::SceneToLoad, 1);
    p->ConfirmClicked();  // once only
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameFail light_Forest 1"), reports + 1);
}

// The arena counterpart of the campaign quit: the same clicks, but the stored star and level must
// keep the values set here and no failure may be reported.
TEST_F(PausePopupTest, AnArenaQuitHidesTheTurnsReportsNothingAndKeepsTheLastLevel) {
    StateManager::SetIsArenaBattle(true);
    UserProfile::SetLevelStarLast(2);
    UserProfile::SetLevelIDLast(7);
    // Marks the end of the call record, so the scan below looks at nothing but calls made from the
    // pause onwards.
    const std::size_t calls = StandInCalls::Calls().size();
    UI_PausePopup* p = Pause();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->TopAnchor->ActiveSelf());
    p->QuitClicked();
    Frames(20);
    p->ConfirmClicked();
    EXPECT_EQ(UserProfile::LevelStarLast(), 2);
    EXPECT_EQ(UserProfile::LevelIDLast(), 7);
    for (std::size_t i = calls; i < StandInCalls::Calls().size(); ++i)
        EXPECT_EQ(StandInCalls::Calls()[i].find("DotGameFail"), std::string::npos);
    StateManager::SetIsArenaBattle(false);
}

// Pictures of the popup and of its confirmation, drawn headless (QM_SHOT_DIR, else the
// temporary folder).
// The dimmer darkens the paused battle without hiding it: a bright backdrop outside the window
// keeps a share of its light once the entrance has played.
TEST_F(PausePopupTest, TheDimmerDarkensTheBattleBehindWithoutBlackingItOut) {
    GameObject* behind = GameObject::Create("Behind", root).Get();
    PopupLayout::AddPanel(*behind, -50);
    Sprite* backdrop = PopupLayout::AddSpriteChild(*behind, "Backdrop", "Popup_frame_white", {0, 0, 0}, 2000, 3000, 0,
                                                   Color::White());
    PopupLayout::HideArtName(*backdrop);
    HeadlessRenderer r(720, 1280);
    ASSERT_TRUE(r.Ok());
    // Draws the current interface and adds up the red, green and blue bytes of one pixel near the
    // picture's edge, leaving out the lowest byte. The sum runs from 0 for black to 765 for white.
    auto brightness = [&] {
        RenderList list;
        UIRuntime::BuildRenderList(list);
        r.Draw(list);
        const std::uint32_t p = r.PixelAt(20, 1250);
        return static_cast<int>((p >> 24) & 0xFF) + static_cast<int>((p >> 16) & 0xFF) + static_cast<int>((p >> 8) & 0xFF);
    };
    Frames(1);
    const int before = brightness();
    // Proves that the bright backdrop really covers the sampled pixel. On a dark pixel the
    // comparisons below would say nothing about the dimmer.
    ASSERT_GT(before, 600);
    ASSERT_NE(Pause(), nullptr);
    const int paused = brightness();
    // With a pure white start of 765, the paused sum has to lie between 154 and 381.
    EXPECT_LT(paused, before / 2) << "the battle is dimmed";
    EXPECT_GT(paused, before / 5) << "the battle still shows through the dimmer";
}

TEST_F(PausePopupTest, ScreenshotsOfThePopupAndItsConfirmation) {
    const char* dir = std::getenv("QM_SHOT_DIR");
    const auto folder = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    LevelManager::LevelNewData = std::make_shared<LevelData>();
    LevelManager::LevelNewData->StarRequirements = {12, 8};
    // Nine turns lie between the two limits, so one picture shows both looks: the three-star limit
    // crossed out and the two-star limit still open.
    BattleStatsProfile::SetTurns(9);
    UI_PausePopup* p = Pause();
    ASSERT_NE(p, nullptr);
    const std::string paused = (folder / "quillmoor_pause.png").string();
    ASSERT_TRUE(Screenshot::Save(paused));
    p->QuitClicked();
    Frames(30);
    const std::string confirm = (folder / "quillmoor_pause_confirm.png").string();
    ASSERT_TRUE(Screenshot::Save(confirm));
    // A coarse check that a picture was written and is not an almost empty file; what it shows is
    // left to the eye.
    EXPECT_GT(std::filesystem::file_size(paused), 1000u);
    EXPECT_GT(std::filesystem::file_size(confirm), 1000u);
}

}  // namespace
}  // namespace qm::test
