/*
 * Checks three UI helpers, partly through frames and queued pointer input and partly by calling
 * their handlers directly: a tooltip with the odds of a chest, an optimiser that hides list items
 * far off screen, and a detector that locks a drag to one axis. The Tooltip fixture wires the
 * widget by hand, so two of its tests run without the store, while the third loads it and switches
 * between the dark and light odds. ScrollItems builds bare items and counts frames, because the
 * optimiser works in the frame loop. Screen state, dark mode and chest page are shared statics,
 * set before the step that depends on them.
 */
#include <string>
#include <vector>

#include "tests/reporting/report_views.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"
#include "shell/util/UI_ScrollDetector.h"
#include "shell/util/UI_ScrollOptimizer.h"
#include "shell/popups/UI_ToolTipWidget.h"
#include "shop/UI_NewStore.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

// The info icon of a chest page with its hidden text and background.
class Tooltip : public GamePopupTest {
protected:
    void SetUp() override {
        GamePopupTest::SetUp();
        GameObject* o = GameObject::Create("Tip", camera).Get();
        o->transform().SetLocalPosition({0, -500, 0});
        tip = o->AddComponent<UI_ToolTipWidget>();
        icon = PopupLayout::AddSpriteChild(*o, "Icon", "Info_icon_blue", {-250, 0, 0}, 72, 72, 3);
        label = PopupLayout::AddLabel(*o, "Text", "", 26, {100, 0, 0}, 340, 5, Color::White());
        // The background hangs under the label, so switching the label's object off hides both,
        // while the icon stays in view to be tapped.
        bg = PopupLayout::AddSpriteChild(label->gameObject(), "BG", "Tooltip_bg_dark", {0, 0, 0}, 380, 50, 4);
        tip->ToolTipIcon = icon->GetHandle<Sprite>();
        tip->TipLabel = label->GetHandle<Label>();
        tip->BG = bg->GetHandle<Sprite>();
        label->gameObject().SetActive(false);
    }
    UI_ToolTipWidget* tip = nullptr;
    Sprite* icon = nullptr;
    Label* label = nullptr;
    Sprite* bg = nullptr;
};

TEST_F(Tooltip, TheTextListsTheRaritiesRarestLastColouredAndLeavesOutZeroChances) {
    struct Case {
        UI_ToolTipWidget::Odds odds;
        std::string text;
        int height;
    };
    // Odds run from the rarest at index 0 to Common at index 3, and the text lists them backwards.
    // A zero chance leaves its line empty but keeps the line break, so {7, 0, 0, 93} has two blank
    // lines in the middle. The height follows the last line that has text: 142 for the fourth, 125
    // for the third, 107 for the second. Blank lines after it add nothing.
    const std::vector<Case> cases = {
        {{1, 4, 15, 80}, "[42A1B7]Common: 80%[-]\n[B55CF2]Rare: 15%[-]\n[F59D3F]Epic: 4%[-]\n[F96464]Legendary: 1%[-]", 142},
        {{0, 11, 35, 54}, "[42A1B7]Common: 54%[-]\n[B55CF2]Rare: 35%[-]\n[F59D3F]Epic: 11%[-]\n", 125},
        {{0, 0, 30, 70}, "[42A1B7]Common: 70%[-]\n[B55CF2]Rare: 30%[-]\n\n", 107},
        {{7, 0, 0, 93}, "[42A1B7]Common: 93%[-]\n\n\n[F96464]Legendary: 7%[-]", 142},
    };
    for (const Case& c : cases) {
        tip->InitText(c.odds);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(bg->Height(), c.height) << c.text;
    }
    // One entry comes without a line break, even for a zero chance, so the breaks in the cases
    // above are added by InitText.
    EXPECT_EQ(UI_ToolTipWidget::GetTextByOdd({1, 4, 15, 80}, 2), "[B55CF2]Rare: 15%[-]");
    EXPECT_EQ(UI_ToolTipWidget::GetTextByOdd({1, 0, 15, 80}, 1), "");
}

TEST_F(Tooltip, ATapOpensItAndThePressAfterTheFirst08SecondsClosesIt) {
    tip->SetupToolTip("Chances of this chest");
    EXPECT_EQ(label->Text(), "Chances of this chest");
    Tap(icon->gameObject());
    EXPECT_TRUE(tip->state);
    EXPECT_TRUE(label->gameObject().ActiveSelf());
    EXPECT_EQ(label->Text(), "Chances of this chest") << "without the store its text stays";
    EXPECT_TRUE(ReportViews::ChestInfoOpenings().empty());

    // A tap within the first 0.8 s is no close, nor does a tap on the icon open it again.
    Frames(Seconds(0.3f));
    // This press lands about 0.3 s after opening, too early to close. The wait after it goes past
    // 0.8 s, so the checks show that the early press was dropped, not merely delayed.
    Tap(icon->gameObject());
    Frames(Seconds(0.6f));
    EXPECT_TRUE(tip->state);
    EXPECT_FLOAT_EQ(label->Alpha(), 1);

    // Drops the sounds of the earlier taps, so each count of 1 below belongs to the closing press
    // alone.
    AudioDevice::ClearEvents();
    Input::QueuePointerDown({360, 1200});  // anywhere
    Input::QueuePointerUp({360, 1200});
    // The fade must have begun after 0.2 s and be over after 0.7 s; only then is the label's
    // object expected to be off.
    Frames(Seconds(0.2f));
    EXPECT_LT(label->Alpha(), 1) << "fading out";
    EXPECT_EQ(Plays(AudioConfig::ClickSmall), 1);
    EXPECT_EQ(Plays(AudioConfig::SlideSlow), 1);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(tip->state);
    EXPECT_FALSE(label->gameObject().ActiveSelf());
}

TEST_F(Tooltip, InTheStoreItShowsTheOddsOfTheChestOnShowAndReportsThePage) {
    ASSERT_NE(PopupHelper::LoadPopup(Enums::Popups::NewStore, nullptr), nullptr);
    ASSERT_TRUE(UI_NewStore::instance());
    StateManager::SetDarkMode(true);
    // The page picks the row: GemSuperChest reads row 2, GemChest row 1, GoldenChest and None row
    // 0. Row 1 has no Legendary chance, so its text ends at Epic and its background is 125 high
    // instead of 142.
    Tuning::ChestTierRarityOdds = {{1, 2, 3, 94}, {0, 10, 20, 70}, {5, 0, 25, 70}};
    struct Case {
        UI_ChestPopup::ChestsPages page;
        int reported;
        int height;
    };
    for (Case c : {Case{UI_ChestPopup::ChestsPages::GemSuperChest, 2, 142}, Case{UI_ChestPopup::ChestsPages::GemChest, 1, 125},
                   Case{UI_ChestPopup::ChestsPages::GoldenChest, 0, 142}, Case{UI_ChestPopup::ChestsPages::None, 0, 142}}) {
        SCOPED_TRACE(c.reported);
        Quillmoor_DataUpLoading::Reset();
        UI_ChestPopup::ChestsPage = c.page;
        // Marks the tooltip as closed, so that the next click counts as an opening, with its own
        // report and text, for each page.
        tip->state = false;
        tip->OnTTClick();
        EXPECT_EQ(ReportViews::ChestInfoOpenings(), std::vector<int>{c.reported});
        EXPECT_EQ(bg->Height(), c.height);
        // No frame runs between the cases, so whatever the click started is stopped here before it
        // can act on the next one.
        tip->StopAllCoroutines();
    }
    // The loop ended on None, so the label still holds row 0, {1, 2, 3, 94}.
    EXPECT_EQ(label->Text(), "[42A1B7]Common: 94%[-]\n[B55CF2]Rare: 3%[-]\n[F59D3F]Epic: 2%[-]\n[F96464]Legendary: 1%[-]");

    // The light book reads the chest table of the player's stage.
    StateManager::SetDarkMode(false);
    UI_ChestPopup::ChestsPage = UI_ChestPopup::ChestsPages::GemChest;
    tip->state = false;
    tip->OnTTClick();
    const auto light = Tuning::GetChestTierRarityOdds();
    ASSERT_GT(light.size(), 1u);
    // Keeps the text the click produced before InitText overwrites the label with row 1 of the
    // light table; the two must agree.
    std::string expected = label->Text();
    tip->InitText(light[1]);
    EXPECT_EQ(expected, label->Text());
}

class ScrollItems : public GamePopupTest {
protected:
    // A list item at world x (outside any UI root, so local and world match).
    UI_ScrollOptimizer* Item(float x, bool withContent, Enums::ScreenState screen = Enums::ScreenState::MainLobby) {
        GameObject* o = GameObject::Create("Item").Get();
        o->transform().SetLocalPosition({x, 0, 0});
        if (withContent) GameObject::Create("Content", o);
        auto* opt = o->AddComponent<UI_ScrollOptimizer>();
        // Set before the first frame runs, as the optimiser compares it with the current screen
        // state and takes a content object only for lobby items.
        opt->myScreen = screen;
        return opt;
    }
    static Widget* Fader(UI_ScrollOptimizer* o) { return o->OptFader.Get(); }
};

TEST_F(ScrollItems, FarOutsideTheScreenAnItemIsHiddenOnItsOwnScreenOnly) {
    Application::SetScreenSize(1080, 1920);
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    UI_ScrollOptimizer* near = Item(1.0f, true);
    UI_ScrollOptimizer* far = Item(1.2f, true);
    UI_ScrollOptimizer* farPlain = Item(-1.2f, false);
    UI_ScrollOptimizer* otherScreen = Item(1.2f, true, Enums::ScreenState::Shop);
    Frames(1);
    // 1920 / 1080 is 1.778, and 0.05625 is a tenth of the inverse, 1080 / 1920.
    EXPECT_NEAR(far->resodiff, 1.778f, 1e-3);
    EXPECT_NEAR(far->gapdiff, 0.05625f, 1e-5);
    EXPECT_EQ(Fader(far)->Width(), 1080);
    EXPECT_EQ(far->_storeWidget.Get(), far->gameObject().Child(0));
    EXPECT_TRUE(otherScreen->_storeWidget.IsNull()) << "only lobby items hide their content";
    Frames(Seconds(0.4f));
    EXPECT_TRUE(far->_storeWidget->ActiveSelf()) << "nothing in the first 0.5 s";
    Frames(Seconds(0.2f));
    EXPECT_TRUE(near->_storeWidget->ActiveSelf());
    EXPECT_FLOAT_EQ(Fader(near)->Alpha(), 1);
    EXPECT_FALSE(far->_storeWidget->ActiveSelf());
    EXPECT_FLOAT_EQ(Fader(far)->Alpha(), 0);
    EXPECT_FLOAT_EQ(Fader(farPlain)->Alpha(), 0) << "an item without content only fades";
    EXPECT_FLOAT_EQ(Fader(otherScreen)->Alpha(), 1) << "not its screen";

    // Scrolled back into view it shows again; on another screen state nothing changes.
    far->transform().SetLocalPosition({0.2f, 0, 0});
    // Two frames, because the optimiser looks only on every second one and a single frame could
    // miss it.
    Frames(2);
    EXPECT_TRUE(far->_storeWidget->ActiveSelf());
    EXPECT_FLOAT_EQ(Fader(far)->Alpha(), 1);
    StateManager::SetScreenState(Enums::ScreenState::Shop);
    far->transform().SetLocalPosition({2, 0, 0});
    Frames(4);
    EXPECT_TRUE(far->_storeWidget->ActiveSelf());
    EXPECT_FLOAT_EQ(Fader(otherScreen)->Alpha(), 0) << "the shop's own item hides on the shop";
}

TEST_F(ScrollItems, ItLooksEverySecondFrame) {
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    UI_ScrollOptimizer* item = Item(0, false);
    Frames(Seconds(0.6f));
    int changes = 0;
    for (int i = 0; i < 6; ++i) {
        item->transform().SetLocalPosition({i % 2 ? 0.0f : 5.0f, 0, 0});
        // A marker value: a look sets alpha to 0 at x = 5 or to 1 at x = 0, so a value still at
        // 0.5 means no look in that frame. Six frames give three looks, whichever frame of the
        // pair comes first.
        Fader(item)->SetAlpha(0.5f);
        Frames(1);
        changes += Fader(item)->Alpha() != 0.5f ? 1 : 0;
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(ScrollItems, ADragLocksTheNestedScrollViewsToItsFirstDirection) {
    auto* horizontal = GameObject::Create("Pages")->AddComponent<ScrollView>();
    auto* vertical = GameObject::Create("List")->AddComponent<ScrollView>();
    auto* detector = GameObject::Create("Cell")->AddComponent<UI_ScrollDetector>();
    detector->Horizontal = horizontal->GetHandle<ScrollView>();
    detector->Vertical = vertical->GetHandle<ScrollView>();
    struct Case {
        Vec2 first, then;
        bool horizontalOn, verticalOn;
    };
    // The larger part of the first drag decides: {2, 9} keeps the vertical view, {9, 2} the
    // horizontal one, and the tie {4, 4} goes to the horizontal. The second drag points the other
    // way and must not change the choice.
    for (Case c : {Case{{2, 9}, {9, 1}, false, true}, Case{{9, 2}, {1, 9}, true, false}, Case{{4, 4}, {0, 9}, true, false}}) {
        detector->OnPress(true);
        detector->OnDrag(c.first);
        detector->OnDrag(c.then);
        EXPECT_EQ(horizontal->Enabled(), c.horizontalOn);
        EXPECT_EQ(vertical->Enabled(), c.verticalOn);
        EXPECT_TRUE(detector->check);
        // Release turns both views on again and clears the lock; the next case reuses the same
        // detector and depends on that.
        detector->OnPress(false);
        EXPECT_TRUE(horizontal->Enabled());
        EXPECT_TRUE(vertical->Enabled());
        EXPECT_FALSE(detector->check);
    }
}

}  // namespace
}  // namespace qm::test
