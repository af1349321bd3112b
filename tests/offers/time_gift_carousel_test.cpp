// The time-limited gift carousel as the game opens it: its start page (handed over by the
// lobby's pop, else the gift ending first), paging by the arrows with its dots, the pages'
// reward items and countdowns, a purchase granted once, a gift that runs out closing the
// carousel, a carousel with no gift going back to the lobby, and its pictures.
#include <filesystem>

#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/popups/frame/OfferPager.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "offers/popups/timegift/UI_EvoGradePayItem.h"
#include "offers/popups/timegift/UI_GoldGradePayPopup.h"
#include "offers/popups/timegift/UI_GoldGradePayItem.h"
#include "offers/popups/timegift/UI_SpriterRainPayItem.h"
#include "offers/popups/timegift/UI_TimeGiftPayPopup.h"
#include "data/ColorList.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using IT = Enums::ItemType;
using Page = Quillmoor_TimeGiftItem;
using Gold = Quillmoor_GoldGradePayDB;
using Evo = Quillmoor_EvoGradePayDB;
using Spirit = Quillmoor_SpriterRainPayDB;
const std::string kPopup = "UI Root/Camera/PopupNest/TimeGiftPayPopup";
const std::string kPages = kPopup + "/Fader/ScrollView/Pages";

std::string PagePath(const std::string& gift) { return kPages + "/" + gift + "/ContentFader"; }

std::string Text(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->Text() : "<missing " + path + ">";
}

TEST(TimeGiftPage, PlacesOneToFourItemsAndCountsDownWithoutNegativeTime) {
    const std::vector<std::vector<float>> rows = {{0}, {-40, 40}, {-70, 0, 70}, {-105, -35, 35, 105}};
    for (int n = 1; n <= 4; ++n)
        for (int i = 0; i < n; ++i) {
            float x = 1234;
            ASSERT_TRUE(Page::ItemX(i, n, x)) << n;
            EXPECT_EQ(x, rows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)]) << n << " " << i;
        }
    float x = 0;
    EXPECT_FALSE(Page::ItemX(0, 5, x)) << "five rows are not placed";
    EXPECT_FALSE(Page::ItemX(0, 0, x));

    LanguageManager::Reset();
    const std::string day = LanguageManager::Get("day");
    const std::pair<double, std::string> texts[] = {
        {86400 + 2 * 3600 + 3 * 60 + 4, "1" + day + " 02:03:04"},
        {23 * 3600 + 59 * 60 + 5.7, "0" + day + " 23:59:05"},
        {0.4, "0" + day + " 00:00:00"},
        {-90, "0" + day + " 00:00:00"},
    };
    for (const auto& [seconds, text] : texts) EXPECT_EQ(Page::CountdownText(seconds), text) << seconds;

    // The time left of a one-day gift: counted from its start, never below 0 once it is over,
    // never above the whole day for a start stored in the future (a clock set back).
    const LocalDateTime start = LocalDateTime::FromFields(2026, 5, 1, 10);
    const std::pair<LocalDateTime, double> left[] = {
        {start.AddSeconds(3600), 23 * 3600.0},
        {start.AddSeconds(86400 + 5), 0},
        {start.AddSeconds(-5 * 3600), 86400},
    };
    for (const auto& [now, seconds] : left) EXPECT_DOUBLE_EQ(Page::TimeLeftOfRun(start, now, 86400), seconds);

    // The dots, 20 apart around the middle.
    const std::vector<std::vector<float>> dots = {{0}, {-10, 10}, {-20, 0, 20}, {-30, -10, 10, 30}};
    for (int n = 1; n <= 4; ++n)
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(OfferPager::DotX(i, n, 20), dots[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)]);
}

TEST(TimeGiftItems, DrawEachGiftsRewardKindsInTheirSlots) {
    using Item = TimeGiftRewardItem;
    GameObject* root = GameObject::Create("Items").Get();
    auto* gold = root->AddComponent<UI_GoldGradePayItem>();
    auto* evo = root->AddComponent<UI_EvoGradePayItem>();
    auto* spirit = root->AddComponent<UI_SpriterRainPayItem>();
    const int rain = Enums::ToInt(Enums::LevelDrop::spriter_00_rain);
    struct Case {
        const Item* item;
        IT kind;
        int isDark, bindID;
        Item::Slot slot;
        std::string sprite;
        float scale;
    };
    const Case cases[] = {
        {gold, IT::Gold, 0, -1, Item::Slot::Icon, "CoinIconUI3_1.5x", 1.1f},
        {gold, IT::Gold, 1, -1, Item::Slot::Icon, "CoinIconUI3_1.5x_dark", 1.1f},
        {gold, IT::Gems, 0, -1, Item::Slot::None, "", 1},
        {evo, IT::Gold, 0, -1, Item::Slot::Other, "CoinIconUI3_1.5x", 1.1f},
        {evo, IT::Evo, 0, 7, Item::Slot::Other, "Evo_Blue_01", 1.4f},
        {evo, IT::Gems, 0, -1, Item::Slot::None, "", 1},
        {spirit, IT::SpriterRain, 0, rain, Item::Slot::Random, "spriter_00_rain", 0.7f},
        {spirit, IT::Gems, 0, -1, Item::Slot::Icon, "icon_gems", 1.1f},
        {spirit, IT::Gold, 1, -1, Item::Slot::Icon, "CoinIconUI3_1.5x_dark", 1.1f},
        {spirit, IT::Evo, 0, 3, Item::Slot::None, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.kind) + " " + std::to_string(c.isDark));
        const Item::Look look = c.item->Draw(Enums::ToInt(c.kind), c.isDark, c.bindID);
        EXPECT_EQ(look.slot, c.slot);
        EXPECT_EQ(look.sprite, c.sprite);
        EXPECT_FLOAT_EQ(look.scale, c.scale);
    }
    // An evolution material's amount takes its tile colour's font and idle colours (7: blue).
    const Item::Look blue = evo->Draw(Enums::ToInt(IT::Evo), 0, 7);
    EXPECT_TRUE(blue.coloured);
    EXPECT_EQ(blue.first, ColorList::GetFontColor(Enums::TileType::Blue, 1));
    EXPECT_EQ(blue.second, ColorList::GetIdleColor(Enums::TileType::Blue, 1));
    EXPECT_EQ(spirit->Draw(Enums::ToInt(IT::Gems), 0, -1).first, spirit->itemColors[1]);
    EXPECT_FALSE(spirit->Draw(Enums::ToInt(IT::Gems), 0, -1).colourSecond) << "only the first amount label";
    DestroyImmediate(root);
}

class TimeGiftCarouselTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        At(0);
        Gold::Init();
        Evo::Init();
        Spirit::GetInstance().Init();
        Find("Manager")->AddComponent<GeneralManager>();
        Frames(1);
    }
    static GeneralManager& Manager() { return *GeneralManager::Instance().Get(); }
    void TearDown() override {
        Gold::ResetForTests();
        Evo::ResetForTests();
        Spirit::ResetForTests();
        OfferPopupTest::TearDown();
    }
    // The device clock `seconds` after 2026-05-01 10:00.
    static void At(double seconds) {
        const auto base = test::ClockAt(2026, 5, 1, 10, 0, 0);
        OrsinaSDK_TimeTool::SetDeviceClock([base, seconds] {
            return base + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        });
        now = seconds;
    }
    // A gift started `ago` seconds before now (negative: a start stored in the future).
    static void Run(const TimedGiftState& state, double ago) {
        state.SetShow(1);
        state.SetPop(0);
        const double keep = now;
        At(keep - ago);
        state.SetStartNow();
        At(keep);
    }
    static void RunGold(double ago) { Run(Gold::State(), ago); }
    static void RunEvo(int pack, double ago) {
        Run(Evo::State(), ago);
        Evo::SetEvoGradeIndex(pack);
    }
    static void RunSpirit(int pack, double ago) {
        Run(Spirit::State(), ago);
        Spirit::SetSpriterRainIndex(pack);
    }
    void Open() {
        StateManager::GoTo(S::TimeGiftPay);
        Frames(Seconds(1.2f));
    }
    static OfferPager& Pager() { return *UI_TimeGiftPayPopup::Instance()->pager.Get(); }
    static int Current() { return Pager().nowGiftIndex; }
    static inline double now = 0;
};

TEST_F(TimeGiftCarouselTest, OpensOnTheHandedOverGiftThenOnTheOneEndingFirst) {
    struct Case {
        const char* what;
        S handedOver;
        bool withClock;
        int start;
    };
    // Gold ends in 3 h, spirit (pack 1, 24 h) in 1 h, evolution in 20 h.
    const Case cases[] = {
        {"the lobby's pop of the evolution gift", S::EvoGradePay, false, 1},
        {"the gift ending first, by the lobby clock", S::None, true, 2},
        {"the gift ending first, without a lobby clock", S::None, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunGold(21 * 3600);
        RunEvo(1, 4 * 3600);
        RunSpirit(1, 23 * 3600);
        Quillmoor_TimeGiftPayIcon* clock = nullptr;
        if (c.withClock) {
            clock = Quillmoor_TimeGiftPayIcon::Build(*Find("UI Root"));
            clock->AddCountDownTime("GoldGradePay", 3 * 3600);
            clock->AddCountDownTime("SpriterRainPay", 3600);
            clock->AddCountDownTime("EvoGradePay", 20 * 3600);
        }
        Manager().timeGiftScreen = c.handedOver;
        Open();
        ASSERT_TRUE(UI_TimeGiftPayPopup::Instance());
        EXPECT_EQ(UI_TimeGiftPayPopup::Instance()->canBuyCount, 3);
        EXPECT_EQ(Current(), c.start);
        EXPECT_EQ(Manager().timeGiftScreen, S::None) << "the hand-over is used once";
        EXPECT_EQ(Shown(kPopup + "/Fader/Controls/LeftArrow"), c.start > 0);
        EXPECT_EQ(Shown(kPopup + "/Fader/Controls/RightArrow"), c.start < 2);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Pager()._bottomItems[static_cast<std::size_t>(i)]->GetColor().a, i == c.start ? 1.0f : 0.5f) << i;
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_TimeGiftPayPopup::Instance());
        if (clock) DestroyImmediate(&clock->gameObject());
    }
}

TEST_F(TimeGiftCarouselTest, TheArrowsPageOneAtATimeAndWaitForTheOpeningIntro) {
    RunGold(3600);
    RunEvo(1, 7200);
    RunSpirit(1, 1800);
    Manager().timeGiftScreen = S::GoldGradePay;
    StateManager::GoTo(S::TimeGiftPay);
    Frames(1);
    ASSERT_TRUE(UI_TimeGiftPayPopup::Instance());
    EXPECT_TRUE(Pager().allClicked) << "the arrows wait for the opening intro";
    Pager().SwitchTopIndex(Pager().rightArrowButton.Get());
    EXPECT_EQ(Current(), 0);
    Frames(Seconds(1));
    EXPECT_EQ(Shown(kPopup + "/Fader/Controls/LeftArrow"), false);

    TapOn(kPopup + "/Fader/Controls/RightArrow");
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(Shown(kPopup + "/Fader/Controls/LeftArrow"));
    EXPECT_TRUE(Shown(kPopup + "/Fader/Controls/RightArrow"));
    EXPECT_EQ(Pager()._bottomItems[1]->GetColor(), Color::White());
    EXPECT_FLOAT_EQ(Pager()._bottomItems[0]->GetColor().a, 0.5f);
    // Two taps in one frame move one page.
    Frames(1);
    Pager().SwitchTopIndex(Pager().rightArrowButton.Get());
    Pager().SwitchTopIndex(Pager().rightArrowButton.Get());
    EXPECT_EQ(Current(), 2);
    Frames(Seconds(1));
    EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/RightArrow"));
    TapOn(kPopup + "/Fader/Controls/LeftArrow");
    TapOn(kPopup + "/Fader/Controls/LeftArrow");
    EXPECT_EQ(Current(), 0);
    EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/LeftArrow"));
}

// A centring report that names no page leaves no page selected, so that the next page reached
// plays the slide sound as a change; the current page and its dot stay.
TEST_F(TimeGiftCarouselTest, AReportOfNoPageDeselectsWithoutChangingThePage) {
    RunGold(3600);
    RunEvo(1, 7200);
    Manager().timeGiftScreen = S::EvoGradePay;
    Open();
    ASSERT_TRUE(UI_TimeGiftPayPopup::Instance());
    ASSERT_EQ(Current(), 1);
    ASSERT_EQ(Pager().selection, 1);
    Pager().UpdateCenteredPage(Find(kPopup + "/Fader"));
    EXPECT_EQ(Pager().selection, -1);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Pager()._bottomItems[1]->GetColor(), Color::White());
}

TEST_F(TimeGiftCarouselTest, EachPageShowsItsPacksRewardsPriceAndTimeLeft) {
    Gold::SetSimpleStateGoldGrade(1, 1);
    Gold::SetSimpleStateGoldGrade(2, 1);
    RunGold(3600);
    RunSpirit(3, 3600);
    OnPhone();
    Open();
    ASSERT_EQ(UI_TimeGiftPayPopup::Instance()->canBuyCount, 2) << "the evolution gift does not run";
    EXPECT_EQ(UI_GoldGradePayPopup::Instance()->nowGiftID, 3) << "the lowest pack not bought";
    EXPECT_EQ(Text(PagePath("GoldGradePay") + "/BuyButton/Face/Caption"),
              OfferPopupFrame::PriceText(Purchaser::kProductIDGoldGrade()[2]));
    EXPECT_EQ(Text(PagePath("GoldGradePay") + "/TimeLabel"), "0" + LanguageManager::Get("day") + " 23:00:00");
    EXPECT_EQ(Text(PagePath("SpriterRainPay") + "/TimeLabel"), "1" + LanguageManager::Get("day") + " 23:00:00")
        << "spirit pack 3 runs 48 hours";
    // The gold pack's two rows: the coin row drawn, the gems row (a kind the gold item does not
    // draw) left as the template is.
    GameObject* coin = Find(PagePath("GoldGradePay") + "/ItemParent/Item0");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().LocalPosition().x, -40);
    EXPECT_EQ(coin->FindChild("Num")->GetComponent<Label>()->Text(), "x180000");
    EXPECT_EQ(coin->FindChild("Icon")->GetComponent<Sprite>()->SpriteName(), "CoinIconUI3_1.5x");
    EXPECT_EQ(Find(PagePath("GoldGradePay") + "/ItemParent/Item1")->FindChild("Num")->GetComponent<Label>()->Text(), "");
    EXPECT_FALSE(Find(kPages + "/EvoGradePay")) << "a page that takes no part is gone";

    // Every pack bought: the gold page is not shown although its show state is 1.
    StateManager::GoTo(S::MainLobby);
    Frames(Seconds(0.5f));
    for (int id : Gold::Table().Ids()) Gold::SetSimpleStateGoldGrade(id, 1);
    Open();
    EXPECT_EQ(UI_TimeGiftPayPopup::Instance()->canBuyCount, 1);
    EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/TrayNodes")) << "one page: no dots";
    EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/LeftArrow"));
    EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/RightArrow"));
}

TEST_F(TimeGiftCarouselTest, APaidPackIsGrantedOnceAndTheGiftStops) {
    Gold::SetSimpleStateGoldGrade(1, 1);
    Gold::SetSimpleStateGoldGrade(2, 1);
    RunGold(3600);
    OnPhone();
    Open();
    const int gold = UserProfile::Gold();
    TapOn(PagePath("GoldGradePay") + "/BuyButton");
    EXPECT_EQ(Gold::GetSimpleStateGoldGrade(3), 0) << "nothing before the answer";
    const std::string product = Purchaser::kProductIDGoldGrade()[2];
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-G3"));
    Frames(3);
    EXPECT_EQ(Gold::GetSimpleStateGoldGrade(3), 1);
    EXPECT_EQ(Gold::GetGoldGradeShowState(), 0) << "the gift stops showing";
    EXPECT_EQ(Gold::GetGoldGradePopState(), 1) << "and may pop again";
    EXPECT_EQ(UserProfile::Gold(), gold + 180000);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(product));
    EXPECT_EQ(acks, 1);
    EXPECT_TRUE(UI_RewardPopup::Instance);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_TimeGiftPayPopup::Instance()) << "the carousel closes under the reward popup";

    // The order answered again and re-issued: nothing more.
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-G3"));
    JavaSide::Reply(JavaSide::Pay(2, PayId(product), "ORD-G3"));
    Frames(3);
    EXPECT_EQ(UserProfile::Gold(), gold + 180000);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(product));
    CloseReward();

    // The next run of the gold gift sells pack 4.
    RunGold(60);
    Open();
    EXPECT_EQ(UI_GoldGradePayPopup::Instance()->nowGiftID, 4);
}

TEST_F(TimeGiftCarouselTest, WithPaymentsOffASecondTapGrantsNothingMore) {
    RunEvo(1, 3600);
    Open();
    const int gold = UserProfile::Gold();
    TapOn(PagePath("EvoGradePay") + "/BuyButton");
    TapOn(PagePath("EvoGradePay") + "/BuyButton");
    Frames(3);
    EXPECT_EQ(Evo::GetEvoGradeShowState(), 0);
    EXPECT_EQ(Evo::GetEvoGradeIndex(), -1);
    EXPECT_EQ(UserProfile::Gold(), gold + 5000) << "evolution pack 1's gold row, once";
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Purchaser::kProductIDEvoGrade()[0]));
}

TEST_F(TimeGiftCarouselTest, AGiftThatRunsOutClosesTheCarouselAndIsNotSold) {
    // Gold with 0.4 s left ends at its first refresh (no whole second left); the evolution
    // gift with as much left ends only at 0 s.
    RunGold(86399);
    RunEvo(1, 86399);
    At(now + 0.6);
    StateManager::GoTo(S::TimeGiftPay);
    Frames(2);
    EXPECT_EQ(Gold::GetGoldGradeShowState(), 0) << "the gold gift ended";
    EXPECT_EQ(Evo::GetEvoGradeShowState(), 1) << "the evolution gift still runs";
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_TimeGiftPayPopup::Instance()) << "the whole carousel closed";
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);

    // A clock that jumps past the end between two refreshes: Buy sells nothing, the gift ends.
    RunEvo(2, 3600);
    Open();
    ASSERT_TRUE(UI_TimeGiftPayPopup::Instance());
    At(now + 86400);
    const int gold = UserProfile::Gold();
    TapOn(PagePath("EvoGradePay") + "/BuyButton");
    Frames(Seconds(0.5f));
    EXPECT_EQ(UserProfile::Gold(), gold);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 0);
    EXPECT_EQ(Evo::GetEvoGradeShowState(), 0);
    EXPECT_FALSE(UI_TimeGiftPayPopup::Instance());

    // A start stored in the future (the clock set back) shows at most the whole day.
    RunSpirit(1, -5 * 3600);
    Open();
    EXPECT_EQ(Text(PagePath("SpriterRainPay") + "/TimeLabel"), "1" + LanguageManager::Get("day") + " 00:00:00");
}

TEST_F(TimeGiftCarouselTest, WithNoGiftToShowItGoesBackToTheLobby) {
    // The pop started the evolution gift, but its pack cannot be sold (no pack stored).
    RunEvo(-1, 60);
    Manager().timeGiftScreen = S::EvoGradePay;
    StateManager::GoTo(S::TimeGiftPay);
    Frames(Seconds(0.5f));
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_FALSE(UI_TimeGiftPayPopup::Instance());
    EXPECT_EQ(Manager().timeGiftScreen, S::None);
}

TEST_F(TimeGiftCarouselTest, EscapeClosesItBackToTheLobby) {
    RunGold(60);
    Open();
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_TimeGiftPayPopup::Instance());
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
}

// Pictures at 720 x 1280 over a lobby-coloured screen, light and dark, in English and
// Simplified Chinese: the three pages, opened on the gold one.
TEST_F(TimeGiftCarouselTest, ScreenshotsInBothModesAndLanguages) {
    OnPhone();
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        RunGold(3 * 3600);
        RunEvo(3, 3600);
        RunSpirit(1, 600);
        GameObject* backdrop = LobbyBackdrop(dark);
        Manager().timeGiftScreen = S::EvoGradePay;
        Open();
        const std::string shot = ShotPath("quillmoor_timegift_" + tag + ".png");
        ASSERT_TRUE(Screenshot::Save(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 1000u);
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
        Destroy(backdrop);
        Frames(1);
    });
}

}  // namespace
}  // namespace qm::test
