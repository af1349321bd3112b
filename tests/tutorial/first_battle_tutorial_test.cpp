// The first battle's tutorial in the real battle scene (scene 2 as the game builds it, with its
// tutorial manager), over the shipped tables, played through the frame loop and the input path.
#include <functional>
#include <string>
#include <utility>

#include "battle/board/Timer.h"
#include "battle/flow/BattleScene.h"
#include "data/HeroDB.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/hud/UI_SoundMusicButtons.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "tests/battle/battle_test_support.h"
#include "tests/platform/drawn_frame.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRegistration.h"

namespace qm::test {
namespace {

using Flow = Enums::TutorialFlow;

class FirstBattleTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattleOverShippedTables();
        TutorialManager::Reset();
        LanguageManager::Reset();
        LanguageManager::SetLanguage(LanguageManager::Locations::English);
        UserProfile::SetXPLevel(1);
        UserProfile::SetEnergy(30);
        // No move hint: its timer would move tiles while the test presses them.
        OrsinaSDK_StorageMgr::GetInstance().SetBool(UI_SoundMusicButtons::kSuggestionKey, false, false);
        RegisterTutorial();
        BattleScene::Register();
        TutorialManager::SetTutorialFlow(Flow::Battle_01);
        Application::SetScreenSize(720, 1280);
        SceneManager::LoadScene(BattleScene::kBuildIndex);
    }
    void TearDown() override {
        TutorialManager::Reset();
        LanguageManager::Reset();
        ResetBattle();
    }
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static Tutorial* Overlay() { return Tutorial::Instance().Get(); }
    static bool WaitsForLine() { return Overlay() && Overlay()->WaitsForLineTap(); }
    static bool WaitsForSwipe() { return Overlay() && Overlay()->WaitsForSwipe(); }

    // Centre of a board cell's touch square in screen pixels (origin bottom-left).
    static Vec2 Centre(int index) {
        const ScreenRect& a = Grid::Cells[static_cast<std::size_t>(index)]->ClickArea;
        return {a.x + a.width / 2, a.y + a.height / 2};
    }
    static void Tap() {
        const Vec2 p{360, 640};
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp(p);
        Frames(1);
    }
    // A drag from a cell's centre by (dx, dy) pixels over six frames.
    static void Drag(int index, float dx, float dy) {
        const Vec2 from = Centre(index);
        Input::QueuePointerMove(from);
        Input::QueuePointerDown(from);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            Input::QueuePointerMove({from.x + dx * static_cast<float>(i) / 6, from.y + dy * static_cast<float>(i) / 6});
            Frames(1);
        }
        Input::QueuePointerUp({from.x + dx, from.y + dy});
        Frames(1);
    }
    static std::string Board() {
        std::string s;
        for (const Tile* t : Grid::AllTiles()) s += t ? std::to_string(Enums::ToInt(t->TileType)) : ".";
        return s;
    }
};

TEST_F(FirstBattleTutorialTest, ANewPlayerIsLedThroughTheTwoSwapsAndTheWinMovesTheFlowOn) {
    ASSERT_TRUE(RunUntil(WaitsForLine)) << "the fairy's first line";
    EXPECT_EQ(GameManager::GameplayState(), Enums::GameplayState::Tutorial);
    EXPECT_TRUE(UserProfile::IsDiagonals());
    std::string fixed;
    for (TT t : Tutorial::TutorialBoard()) fixed += std::to_string(Enums::ToInt(t));
    EXPECT_EQ(Board(), fixed);
    EXPECT_EQ(Overlay()->fairyLabel->Text(), LanguageManager::Get("tutorial_01_line2"));
    Tap();

    // The first swap: tile 9 with its right neighbour. Drags elsewhere, the wrong way, or
    // short of the threshold change nothing; the board takes none of them.
    ASSERT_TRUE(RunUntil(WaitsForSwipe));
    EXPECT_EQ(Overlay()->swipeTile, 9);
    EXPECT_EQ(Overlay()->swipePartner, 10);
    Drag(0, 90, 0);
    Drag(9, -90, 0);
    Drag(9, 0, 90);
    Drag(9, 40, 0);
    Frames(30);
    EXPECT_TRUE(WaitsForSwipe());
    EXPECT_EQ(Board(), fixed);
    Drag(9, 90, 0);
    EXPECT_FALSE(WaitsForSwipe());

    // The fuse is lit and held while the fairy talks: after 30 s of a 30 s fuse it still burns
    // at its floor of 0.1 (less at most the one frame's burn since the floor was applied).
    ASSERT_TRUE(RunUntil(WaitsForLine));
    EXPECT_EQ(Tuning::TimerLength, 30.0f);
    EXPECT_TRUE(Tutorial::SafeTimer);
    Frames(60 * 30);
    ASSERT_TRUE(Timer::Instance());
    EXPECT_NEAR(Timer::Instance()->TimerFill, 0.1f, 1.0f / 60 / 30 + 1e-5f);
    EXPECT_TRUE(Timer::Instance()->ticking);
    EXPECT_TRUE(WaitsForLine());
    Tap();
    ASSERT_TRUE(RunUntil(WaitsForLine));
    EXPECT_EQ(Overlay()->fairyLabel->Text(), LanguageManager::Get("tutorial_01_line5"));
    Tap();

    // The second swap: tile 32 down to the left, made from its partner's side (up and right).
    ASSERT_TRUE(RunUntil(WaitsForSwipe));
    EXPECT_EQ(Overlay()->swipeTile, 32);
    EXPECT_EQ(Overlay()->swipePartner, 24);
    Drag(32, -90, 0);
    Frames(10);
    EXPECT_TRUE(WaitsForSwipe());
    Drag(24, 60, 60);
    EXPECT_FALSE(WaitsForSwipe());
    EXPECT_FALSE(Tutorial::SafeTimer);
    EXPECT_EQ(Tuning::TimerLength, 5.0f) << "the first Forest level";
    EXPECT_EQ(Tuning::TimerIncremental, 3.0f);

    ASSERT_TRUE(RunUntil(WaitsForLine));
    EXPECT_EQ(Overlay()->fairyLabel->Text(), LanguageManager::Get("tutorial_01_line7"));
    EXPECT_EQ(GameManager::GameplayState(), Enums::GameplayState::Tutorial);
    Tap();
    ASSERT_TRUE(RunUntil([] { return GameManager::GameplayState() != Enums::GameplayState::Tutorial; }));
    // The board is the player's from now on; the overlay stays, idle, for the whole battle.
    EXPECT_TRUE(Tutorial::Instance());
    EXPECT_TRUE(TutorialManager::IsTutorialOn());
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::Battle_01);

    // The win: the flow moves on and the fuse values saved at the start come back.
    Tuning::TimerIncremental = 0.9f;
    Events::Instance()->BATTLE_COMPLETE_LEVEL();
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::OpenStall_02);
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::OpenStall_02);
    EXPECT_EQ(Tuning::TimerLength, Tuning::TimerLengthDefaultInFront);
    EXPECT_EQ(Overlay()->_timerLength, Tuning::TimerLengthDefaultInFront);
}

// While the fairy talks the battle lies under one shade: the dimmer reaches both side edges
// of the screen, and the shade at the screen's foot darkens gradually, without a hard edge
// across the board, on the 16:9 and the 20:9 screen alike.
TEST_F(FirstBattleTutorialTest, TheFairysDimmerShadesTheWholeScreenWithoutBands) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TearDown();
        SetUp();
        Application::SetScreenSize(width, height);
        SceneManager::LoadScene(BattleScene::kBuildIndex);
        ASSERT_TRUE(RunUntil(WaitsForLine)) << "the fairy's first line";
        Frames(30);  // the dimmer has faded in
        // The battle is hidden behind a plain white card, so that the shade alone sets the
        // light of every pixel.
        GameObject* camera = GameObject::Find("UI Root/Camera");
        ASSERT_NE(camera, nullptr);
        for (GameObject* o = camera; o->Parent(); o = o->Parent())
            for (const auto& sibling : o->Parent()->Children())
                if (sibling.get() != o) sibling->SetActive(false);
        for (const auto& child : camera->Children())
            if (child->Name() != "TutorialNest") child->SetActive(false);
        GameObject* card = GameObject::Create("WhiteCard", camera).Get();
        auto* white = card->AddComponent<Sprite>();
        white->SetAtlas(PopupLayout::kAtlas);
        white->SetSpriteName("Popup_frame_white");
        white->SetDimensions(4000, 6000);
        white->SetDepth(-1000);
        PopupLayout::HideArtName(*white);
        Widget* fader = Overlay()->fader.Get();
        ASSERT_NE(fader, nullptr);
        const float before = fader->Alpha();
        const DrawnFrame dimmed = DrawnFrame::Draw();
        fader->SetAlpha(0);
        const DrawnFrame clear = DrawnFrame::Draw();
        fader->SetAlpha(before);
        ASSERT_GT(dimmed.width, 0);
        // The share of light a box keeps under the shade.
        const int box = width / 60;
        auto kept = [&](int x, int y) {
            const long long light = clear.Light(x, y, x + box, y + box);
            return light > 0 ? static_cast<double>(dimmed.Light(x, y, x + box, y + box)) / static_cast<double>(light) : 1.0;
        };
        const int w = dimmed.width, h = dimmed.height;
        for (const int y : {h / 5, h * 2 / 5}) {
            const double middle = kept(w / 4, y);
            EXPECT_LT(middle, 0.8) << "the screen is dimmed at row " << y;
            EXPECT_NEAR(kept(0, y), middle, 0.05) << "the left edge at row " << y;
            EXPECT_NEAR(kept(w - box, y), middle, 0.05) << "the right edge at row " << y;
        }
        // Down the right edge (clear of the fairy and her bubble) the shade changes by little
        // from one box to the next.
        for (int y = h / 2; y + 2 * box < h; y += box)
            EXPECT_NEAR(kept(w - box, y + box), kept(w - box, y), 0.06) << "a hard edge at row " << y + box;
    }
}

TEST_F(FirstBattleTutorialTest, TheSkipLevelWinMovesTheFlowOnOnce) {
    ASSERT_TRUE(RunUntil(WaitsForLine));
    TutorialManager::SetTutorialFlow(Flow::Battle_01);
    Tuning::TimerLength = 30;
    Events::Instance()->BATTLE_COMPLETE_LEVEL_PASS(3);
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::OpenStall_02);
    EXPECT_EQ(Tuning::TimerLength, Tuning::TimerLengthDefaultInFront);
    // The handler went with the first win: a second notice writes nothing.
    TutorialManager::SetTutorialFlow(Flow::Collect_03);
    Events::Instance()->BATTLE_COMPLETE_LEVEL_PASS(3);
    EXPECT_EQ(TutorialManager::TutorialFlow(), Flow::Collect_03);
}

}  // namespace
}  // namespace qm::test
