/*
 * Checks the counters of the HUD bar in two settings. One group builds single counters by hand,
 * sets their values, steps the engine in fixed time slices and compares positions, widths and
 * texts with numbers worked out in advance. The other taps the counters of a complete HUD and
 * reads the effect from shared state: screen state, shop page, recorded popup openings and
 * launches of the energy dialog. Much of that state is static and outlives a test, so the fixtures
 * reset it, and a test that changes it midway has to put it back before its next check.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/reporting/report_views.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "platform/render/UIRuntime.h"
#include "platform/ui/Input.h"
#include "platform/ui/Widget.h"
#include "results/UI_ResultsPopup.h"
#include "results/UI_RewardPopup.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "tests/app/app_test_support.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {
namespace {

using HUDtypes = UI_HUD::HUDtypes;

// Counters built by hand with labels of a fixed width, so that every layout number follows
// from the formulas alone.
class HudCounterTest : public GameShellTest {
protected:
    void SetUp() override {
        GameShellTest::SetUp();
        ResetHud();
        row_ = GameObject::Create("Row").Get();
    }
    void TearDown() override {
        ResetHud();
        GameShellTest::TearDown();
    }
    // lx, label width, icon x and width, box x and width.
    UI_HUD_widget* Counter(const char* name, HUDtypes type, bool lefty, int lx, int labelWidth, int iconX, int iconWidth,
                           int bx, int bgWidth) {
        // Parts are placed and sized before the set-up frame runs, because the gaps are derived
        // from these positions and widths. Left counters here pass a positive label x, right ones
        // a negative x.
        GameObject* o = GameObject::Create(name, row_).Get();
        auto* fader = o->AddComponent<Widget>();
        auto add = [o](const char* child, int x) {
            GameObject* c = GameObject::Create(child, o).Get();
            c->transform().SetLocalPosition({static_cast<float>(x), 0, 0});
            return c;
        };
        auto* bg = add("Box", bx)->AddComponent<Sprite>();
        bg->SetWidth(bgWidth);
        auto* icon = add("Icon", iconX)->AddComponent<Sprite>();
        icon->SetWidth(iconWidth);
        auto* label = add("Value", lx)->AddComponent<Label>();
        // Clamping keeps the label at the given width whatever its text, so 100 enters the sums
        // for "7" as well as for "25".
        label->SetOverflow(Label::Overflow::ClampContent);
        label->SetDimensions(labelWidth, 40);
        label->SetText("0");
        auto* c = o->AddComponent<UI_HUD_widget>();
        c->fader = fader->GetHandle<Widget>();
        c->bg = bg->GetHandle<Sprite>();
        c->icon = icon->GetHandle<Sprite>();
        c->labels = {label->GetHandle<Label>()};
        c->type = type;
        c->lefty = lefty;
        return c;
    }
    // The link runs both ways, but isAnchor is set on one side alone: the anchor is the counter
    // that places the other.
    static void Link(UI_HUD_widget* anchor, UI_HUD_widget* next) {
        anchor->isAnchor = true;
        anchor->neighbor = next->GetHandle<UI_HUD_widget>();
        next->neighbor = anchor->GetHandle<UI_HUD_widget>();
    }
    static Vec3 At(const UI_HUD_widget* c) { return c->transform().LocalPosition(); }
    static Label* Value(const UI_HUD_widget* c) { return c->labels.front().Get(); }
    // Adding 0.5 before the cast rounds to the nearest frame count. Without it, a quotient for 0.6
    // / 0.05 just below 12 would be cut to 11 frames and an animation could be read too early.
    static void Seconds(double s) { Engine::RunFrames(static_cast<int>(s / 0.05 + 0.5), 0.05); }

    GameObject* row_ = nullptr;
};

TEST_F(HudCounterTest, ValuesShowWithThousandsSeparators) {
    // The last value is written as a subtraction because 2147483648 does not fit an int. It also
    // has no positive int counterpart, so a formatter that simply negated its argument would
    // overflow there.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {25000, "25,000"}, {1234567, "1,234,567"},
        {-1234, "-1,234"}, {2147483647, "2,147,483,647"}, {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UI_HUD_widget::FormatValue(value), text) << value;
}

TEST_F(HudCounterTest, LayoutNumbersOfALeftAndARightCounter) {
    UI_HUD_widget* energy = Counter("Energy", HUDtypes::Energy, true, 40, 100, 4, 52, 0, 160);
    UI_HUD_widget* xp = Counter("XP", HUDtypes::XP, true, 64, 100, 28, 52, 20, 160);
    UI_HUD_widget* gems = Counter("Gems", HUDtypes::Gems, false, -14, 100, -140, 52, 0, 150);
    UI_HUD_widget* coins = Counter("Coins", HUDtypes::Coins, false, -14, 100, -140, 52, 0, 150);
    Link(gems, coins);
    // The gaps, sides and first positions read below exist only after this frame. A length of 0
    // runs the set-up without moving time on.
    Engine::Frame(0);  // set-up

    EXPECT_EQ(At(energy), (Vec3{12, -24, 0}));
    EXPECT_EQ(At(xp), (Vec3{82, -24, 0}));
    EXPECT_EQ(At(gems), (Vec3{-12, -24, 0}));
    EXPECT_EQ(energy->textGap, 40);
    EXPECT_EQ(energy->bgExtra, 20);   // 160 + 0 - 40 - 100
    EXPECT_EQ(xp->bgExtra, 16);       // 160 + 20 - 64 - 100
    EXPECT_EQ(gems->textGap, 14);
    EXPECT_EQ(gems->iconGap, 26);     // 140 - 100 - 14
    EXPECT_EQ(gems->bgExtra, 36);     // 150 - 14 - 100
    EXPECT_EQ(energy->sider, 1);
    EXPECT_EQ(gems->sider, -1);

    // HeadPos and the fader widths are checked before another frame runs, so SetValue has to
    // compute them within the call.
    energy->SetValue(25);
    gems->SetValue(7);
    EXPECT_EQ(energy->HeadPos, 184);  // 12 + (100 + 40 + 20 - 0) + 0 + 12
    EXPECT_EQ(energy->_headPosSaved, 184);
    // Extra box width, label width, text gap and 10 more: 20 + 100 + 40 + 10.
    EXPECT_EQ(energy->fader->Width(), 170);
    EXPECT_EQ(gems->HeadPos, -216);   // -14 - 100 - 26 - 52 - 12 - 12
    EXPECT_EQ(gems->fader->Width(), 160);  // 36 + 100 + 14 + 10
    // The icon, the box and the neighbour are read after 12 frames, unlike the values above.
    Seconds(0.6);
    EXPECT_EQ(gems->icon->transform().LocalPosition().x, -140);  // -(100 + 14 + 26)
    // The box leaves out the 10 that the fader adds: 36 + 100 + 14.
    EXPECT_EQ(gems->bg->Width(), 150);
    // The anchor lays out the counter after it, on the row's doubled y (the screen is 1280 high).
    EXPECT_EQ(At(coins), (Vec3{-216, -48, 0}));

    // A hidden anchor leaves its neighbour on the anchor's own place.
    gems->SetActive(false);
    Seconds(0.6);
    // x is now the -12 at which the hidden anchor stands instead of its HeadPos of -216; the
    // doubled y stays.
    EXPECT_EQ(At(coins), (Vec3{-12, -48, 0}));

    // In energy mode the energy counter is centred on the screen.
    UI_HUD::SetCurrentType(HUDtypes::Energy);
    // The mode was changed from outside, so the test asks for the new layout itself. It does the
    // same after the change of height below.
    energy->UpdateNeighbourhoodness();
    Seconds(0.6);
    EXPECT_EQ(At(energy), (Vec3{280, -48, 0}));  // 360 - 184 / 2 + 12

    // With a height of 1000 the row uses the plain y of -24, where 1280 gave twice that.
    ScreenX::_height = 1000;
    UI_HUD::SetCurrentType(HUDtypes::Full);
    coins->UpdateNeighbourhoodness();
    Seconds(0.6);
    EXPECT_EQ(At(coins).y, -24);
}

TEST_F(HudCounterTest, AValueChangeCountsUpToTheValueWithTheCapSuffix) {
    UI_HUD_widget* energy = Counter("Energy", HUDtypes::Energy, true, 40, 100, 4, 52, 0, 160);
    UI_HUD_widget* xp = Counter("XP", HUDtypes::XP, true, 64, 100, 28, 52, 20, 160);
    UI_HUD_widget* coins = Counter("Coins", HUDtypes::Coins, false, -14, 100, -140, 52, 0, 150);
    Engine::Frame(0);
    UserProfile::SetXP(40);
    energy->SetValue(25);
    xp->SetValue(40);
    coins->SetValue(1234567);
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        Engine::Frame(0.05);
        // The commas have to go before the conversion, since std::stoi stops at the first
        // character that is not a digit and would read "1,234,567" as 1.
        std::string digits;
        for (char ch : Value(coins)->Text())
            if (ch != ',') digits += ch;
        seen.push_back(std::stoi(digits));
    }
    // The count may pause but not fall. The third sample, after 0.15 s, must lie strictly between
    // 0 and the target, which rules out a jump straight to the end.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GT(seen[2], 0);
    EXPECT_LT(seen[2], 1234567);
    // Text() gives back the colour tag along with the characters, so the tag in front of the cap
    // belongs to the expected string.
    EXPECT_EQ(Value(energy)->Text(), "25[CACACAFF]/30");
    EXPECT_EQ(Value(xp)->Text(), "40[CACACAFF]/75");
    EXPECT_EQ(Value(coins)->Text(), "1,234,567");
    EXPECT_EQ(coins->currentValue, 1234567);

    // The same value again only measures and lays out: no punch, no flash.
    Tweens::Reset();
    // The tweens were cleared just before, so one found after this call could not be a remnant of
    // the count-up.
    coins->SetValue(1234567);
    Engine::Frame(0.05);
    Engine::Frame(0.05);
    EXPECT_FALSE(Tweens::IsTweening(&Value(coins)->gameObject()));
    EXPECT_EQ(Value(coins)->Text(), "1,234,567");
    // A change to 0 always animates.
    coins->currentValue = 0;
    // currentValue was set to 0 by hand, so this passes the value already held. At 1234567 that
    // left the label still; 0 is the exception.
    coins->SetValue(0);
    Engine::Frame(0.05);
    EXPECT_TRUE(Tweens::IsTweening(&Value(coins)->gameObject()));
}

TEST_F(HudCounterTest, CoinCountersSwitchBetweenGoldAndDarkGold) {
    UserProfile::SetGold(5000);
    UserProfile::SetDarkGold(70);
    UI_HUD_widget* coins = Counter("Coins", HUDtypes::Coins, false, -14, 100, -140, 52, 0, 150);
    Engine::Frame(0);
    // No amount is passed: the counter takes the 70, and later the 5,000, from the profile
    // according to the type it is given.
    coins->UpdateDarkCoins(HUDtypes::DarkCoins);
    Seconds(0.2);
    EXPECT_EQ(coins->type, HUDtypes::DarkCoins);
    EXPECT_EQ(Value(coins)->Text(), "70");
    EXPECT_EQ(coins->icon->SpriteName(), "CoinIconUI3_1.5x_dark");
    EXPECT_EQ(Value(coins)->GetColor(), ColorList::DarkGoldFontColor());
    coins->UpdateDarkCoins(HUDtypes::Coins);
    Seconds(0.2);
    EXPECT_EQ(Value(coins)->Text(), "5,000");
    EXPECT_EQ(coins->icon->SpriteName(), "CoinIconUI3_1.5x");
    EXPECT_EQ(Value(coins)->GetColor(), ColorList::GoldFontColor2());

    coins->UpdateBackground(true);
    EXPECT_EQ(coins->bg->SpriteName(), "HeroBoxSquareDark");
    coins->UpdateBackground(false);
    EXPECT_EQ(coins->bg->SpriteName(), "HeroBoxSquare");
    // The addition touches the text alone: 5000 + 25 is shown while currentValue keeps the real
    // amount.
    coins->ShowFakeValue(25);
    EXPECT_EQ(Value(coins)->Text(), "5,025");
    EXPECT_EQ(coins->currentValue, 5000);
}

// Works on a whole HUD, so a tap goes through the same counters and popups together.
class HudTapTest : public GameHudTest {
protected:
    // Market is a page that no tap in these tests opens, so a changed ShopPage proves that a tap
    // acted and an unchanged one that it did not.
    void SetUp() override {
        GameHudTest::SetUp();
        hud_ = MakeHud();
        StateManager::SetScreenState(Enums::ScreenState::MainLobby);
        UI_ShopPopup::ShopPage = UI_ShopPopup::ShopPages::Market;
    }
    // The popup and tutorial state set by the tests is dropped before the base fixture takes down
    // the rest.
    void TearDown() override {
        TutorialManager::Reset();
        UI_RewardPopup::Reset();
        UI_ResultsPopup::Reset();
        UI_EvolutionPopup::Reset();
        UI_ArenaPopup::Reset();
        GameHudTest::TearDown();
    }
    static std::vector<std::string> Openings() { return ReportViews::PopupOpenings(); }
    UI_HUD* hud_ = nullptr;
};

TEST_F(HudTapTest, ATapOnACounterReachesItThroughTheTouchPath) {
    UIRuntime::Ensure();
    UI_HUD_widget* gems = hud_->gemsHUD.Get();
    Run(1);  // the bar's first values are laid out
    UIRoot* ui = UIRoot::Of(&gems->gameObject());
    ASSERT_NE(ui, nullptr);
    // The centre is half the diagonal from corner 0 to corner 2, in world space. The UI root then
    // turns it into the pixel that the input queue expects.
    const Vec3 centre = gems->fader->WorldCorners()[0] + (gems->fader->WorldCorners()[2] - gems->fader->WorldCorners()[0]) * 0.5f;
    const Vec2 pixel = ui->WorldToScreen(centre);
    // Press and release share one pixel, so they make a tap and not a drag. Both are merely queued
    // here; the frames below deliver them, with no time passing.
    Input::QueuePointerDown(pixel);
    Input::QueuePointerUp(pixel);
    Engine::Frame(0);
    Engine::Frame(0);
    Engine::Frame(0);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::Shop);
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyGems);
}

TEST_F(HudTapTest, EachCounterOpensItsPage) {
    hud_->primaryCoinsHUD->OnClick();
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyCoins);
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::Shop);
    ASSERT_EQ(Openings(), std::vector<std::string>{"ShopPopupOpen"});

    // In the shop a tap asks the open shop to scroll to the page.
    std::vector<UI_ShopPopup::ShopPages> focused;
    // The callback writes to focused by reference. The vector is declared before the subscription
    // and is therefore destroyed after it.
    Subscription s = Events::Instance()->UI_On_FocusOnShop.Subscribe([&](UI_ShopPopup::ShopPages p) { focused.push_back(p); });
    hud_->gemsHUD->OnClick();
    EXPECT_EQ(focused, std::vector<UI_ShopPopup::ShopPages>{UI_ShopPopup::ShopPages::BuyGems});
    // The count stays at the one opening from the coins tap, so the shop was scrolled and not
    // opened again.
    EXPECT_EQ(Openings().size(), 1u);

    // Leaving the shop first puts the energy tap back on its lobby path, which launches a dialog
    // instead of a shop page.
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    hud_->energyHUD->OnClick();
    EXPECT_EQ(UI_ConfirmationPopup::OutOfEnergyLaunches(), 1);
    EXPECT_EQ(Openings().back(), "EnergyPopupOpen");
    ASSERT_TRUE(UI_ConfirmationPopup::PendingEnergyCallback());
    // Clearing the tweens ties the pulse checked below to the callback alone.
    Tweens::Reset();
    UI_ConfirmationPopup::PendingEnergyCallback()();  // a grant pulses the counter
    EXPECT_TRUE(Tweens::IsTweening(&hud_->energyHUD->icon->gameObject()));

    // The XP popup opens once: the second tap waits until the popup lets taps through again.
    hud_->xpHUD->OnClick();
    hud_->xpHUD->OnClick();
    // Openings() returns a new vector on each call, so begin and end must come from one stored
    // copy.
    const auto openings = Openings();
    EXPECT_EQ(std::count(openings.begin(), openings.end(), "XpPopupOpen"), 1);
    EXPECT_FALSE(UI_HUD_widget::Available());
}

TEST_F(HudTapTest, TapsInTheWayOfADialogTutorialOrTeamScreenDoNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    GameObject* holder = GameObject::Create("Holder").Get();
    // The Instance handles are typed as Component, so one plain widget can make any of the three
    // popups count as present.
    auto* marker = holder->AddComponent<Widget>();
    const std::vector<Case> cases = {
        {"confirmation dialog open", [] { GameObject::Create("Dialog")->AddComponent<UI_ConfirmationPopup>(); }},
        {"tutorial running", [] { TutorialManager::SetTutorialMoment(Enums::TutorialMoment::Quickloot); }},
        {"team screen", [] { StateManager::SetScreenState(Enums::ScreenState::Team); }},
        {"arena team page",
         [] {
             // Both values are needed: the arena screen on its own still takes taps, as the end of
             // this test shows.
             StateManager::SetScreenState(Enums::ScreenState::Arena);
             UI_ArenaPopup::state = UI_ArenaPopup::ArenaState::Team;
         }},
        {"reward popup", [marker] { UI_RewardPopup::Instance = marker->GetHandle<Component>(); }},
        {"results popup", [marker] { UI_ResultsPopup::Instance = marker->GetHandle<Component>(); }},
        {"evolution popup", [marker] { UI_EvolutionPopup::Instance = marker->GetHandle<Component>(); }},
        {"taps held back", [] { UI_HUD_widget::SetAvailable(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Read after arrange, because some cases change the screen themselves. For the team case
        // the expected state is Team, not MainLobby.
        const Enums::ScreenState before = StateManager::ScreenState();
        for (const auto* counter : {&hud_->gemsHUD, &hud_->energyHUD, &hud_->xpHUD}) (*counter)->OnClick();
        EXPECT_TRUE(Openings().empty());
        EXPECT_EQ(StateManager::ScreenState(), before);
        EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::Market);
        EXPECT_EQ(UI_ConfirmationPopup::OutOfEnergyLaunches(), 0);
        // Back to a state in which taps act.
        if (UI_ConfirmationPopup* d = UI_ConfirmationPopup::Instance().Get()) DestroyImmediate(&d->gameObject());
        // Everything is undone whichever case ran, so the next case is blocked by its own
        // arrangement alone. A new case that touches other state needs its own line here.
        TutorialManager::SetTutorialMoment(Enums::TutorialMoment::None);
        StateManager::SetScreenState(Enums::ScreenState::MainLobby);
        UI_ArenaPopup::state = UI_ArenaPopup::ArenaState::Disabled;
        UI_RewardPopup::Reset();
        UI_ResultsPopup::Reset();
        UI_EvolutionPopup::Reset();
        UI_HUD_widget::SetAvailable(true);
    }
    // The arena outside its team page takes taps.
    StateManager::SetScreenState(Enums::ScreenState::Arena);
    // This doubles as a counter-check: taps work again after the loop, so the silence above came
    // from the arranged blocks.
    UI_ArenaPopup::state = UI_ArenaPopup::ArenaState::Lobby;
    hud_->gemsHUD->OnClick();
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyGems);
}

}  // namespace
}  // namespace qm::test
