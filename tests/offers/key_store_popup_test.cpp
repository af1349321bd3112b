// The key store as the game opens it: the card's reward drawing and badges, the tab rules
// (hidden packs, the guard), the period countdown across midnight, a paid pack bought through
// the phone's Java side and granted once however often its answer comes, a late answer that
// grants the pack it was bought for, and a free pack opened by a video or the month card.
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/popups/keystore/UI_KeyStorePayItem.h"
#include "offers/popups/keystore/UI_KeyStorePayPopup.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/SpiritDB.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/util/ScreenX.h"
#include "shop/Quillmoor_VideoTime.h"
#include <filesystem>

#include "platform/render/Screenshot.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using IT = Enums::ItemType;
using Item = UI_KeyStorePayItem;
using K = Quillmoor_KeyStorePayDB;
const std::string kPopup = "UI Root/Camera/PopupNest/KeyStorePayPopup";
const std::string kGrid = kPopup + "/Fader/ScrollView/Grid";

// Gives a marker with the full path when the object or its label is missing, so that a failed
// check tells which path was wrong.
std::string Text(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->Text() : "<missing " + path + ">";
}

// The number is the card's cell on the open tab, counted from 1, and not a pack id: on the week
// tab cell 1 holds pack 7, and a hidden pack shifts the later ones forward.
std::string Card(int cell) { return kGrid + "/Card" + std::to_string(cell); }

// Each test starts at a fixed moment with both pack tables loaded, opens the store through the
// state manager, taps its controls by path and plays the Java side's answers itself. Results are
// then read from the pack states, the user profile and what the cards show.
class KeyStorePopupTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        // The clock is fixed before the tables are initialised, so whatever they read from it does
        // not depend on the day the test runs.
        ClockAt(2026, 4, 29, 10);
        K::Init();
        K::InitDark();
    }
    // Puts the device clock at a moment where it stands still: running frames does not move it, so
    // a test that needs time to pass for the countdown must call this again. The values are
    // captured by copy because the clock function outlives this call.
    static void ClockAt(int y, int mo, int d, int h, int mi = 0, int s = 0) {
        // The namespace is needed here: a plain ClockAt would find this member function instead of
        // the helper that builds the time.
        OrsinaSDK_TimeTool::SetDeviceClock([=] { return test::ClockAt(y, mo, d, h, mi, s); });
    }
    // A failed assertion here ends only this helper and not the calling test, as is usual for
    // fatal checks in a subroutine.
    void Open() {
        StateManager::GoTo(S::KeyStorePay);
        // The cards' intros end 0.1 s apart by position.
        Frames(Seconds(1.5f));
        ASSERT_TRUE(UI_KeyStorePayPopup::Instance());
    }
    // A rewarded video answered by the Java side.
    void WithVideos() {
        // Needs an object named Manager in the scene. The tests that use this call OnPhone first.
        GameObject::Find("Manager")->AddComponent<GeneralManager>();
        Frames(1);
    }
    // Goes from the pack to its pay text id and from there to the product's pay id, the form in
    // which a payment answer names what was bought.
    static int PayIdOf(int pack) { return PayId(K::GetPayNameTextId(pack)); }
    static int Gold() { return UserProfile::Gold(); }
};

// DrawReward is static and returns its choice as data, so the rules for icon, picture and caption
// are checked without opening a popup.
TEST(KeyStoreCard, DrawsEachRewardKindInItsSlot) {
    LanguageManager::Reset();
    struct Case {
        IT kind;
        int isDark, bindID;
        Item::Icon icon;
        std::string sprite, caption;
    };
    // The dark flag changes the picture for some kinds only: the gem key gets a name ending in
    // _dark, while materials keep the common random ingredient. XP and RMB have no drawing in a
    // card, so they give no icon and empty texts.
    const Case cases[] = {
        {IT::Token, 0, -1, Item::Icon::Random, "token_random", LanguageManager::Get("randomToken")},
        {IT::Gold, 0, -1, Item::Icon::Plain, "CoinIconUI3_1.5x", LanguageManager::Get("chest_gold")},
        {IT::DarkGold, 1, -1, Item::Icon::Plain, "CoinIconUI3_1.5x_dark", LanguageManager::Get("chest_gold_dark")},
        {IT::Spice, 0, -1, Item::Icon::Random, "ingredient_random", LanguageManager::Get("Spices")},
        {IT::Material, 1, -1, Item::Icon::Random, "ingredient_random", LanguageManager::Get("Materials")},
        {IT::Figurine, 0, -1, Item::Icon::Random, "fig_random", LanguageManager::Get("randomFig")},
        {IT::Key, 0, 0, Item::Icon::Plain, "key_00_bold", LanguageManager::Get("Key")},
        {IT::DarkKey, 1, 0, Item::Icon::Plain, "key_00_bold_dark", LanguageManager::Get("DarkKey")},
        {IT::GemKey, 1, 0, Item::Icon::Random, "key_01_bold_dark", LanguageManager::Get("GemKey")},
        {IT::SuperGemKey, 0, 0, Item::Icon::Random, "key_02_bold", LanguageManager::Get("SuperGemKey")},
        {IT::Evo, 0, 7, Item::Icon::Other, "Evo_Blue_01", "EVO"},
        {IT::SpriterRain, 0, Enums::ToInt(Enums::LevelDrop::spriter_00_rain), Item::Icon::SpiritRain, "spriter_00_rain",
         LanguageManager::Get("SpriterRain")},
        {IT::XP, 0, 0, Item::Icon::None, "", ""},
        {IT::RMB, 0, 0, Item::Icon::None, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.kind));
        const Item::Drawn d = Item::DrawReward(Enums::ToInt(c.kind), c.isDark, c.bindID);
        EXPECT_EQ(d.icon, c.icon);
        EXPECT_EQ(d.sprite, c.sprite);
        EXPECT_EQ(d.caption, c.caption);
    }
    // Each pair of hex digits becomes one channel divided by 255: 08 is 8, 8E is 142 and FF is
    // 255, with alpha set to 1.
    EXPECT_EQ(Item::ParseHtmlString("#088EFF"), (Color{8 / 255.0f, 142 / 255.0f, 1, 1}));
    EXPECT_EQ(Item::ParseHtmlString("088EFF"), Color::White()) << "no hash sign";
    // One bad digit turns the whole colour white; the good pairs around it are not kept.
    EXPECT_EQ(Item::ParseHtmlString("#08XEFF"), Color::White());
}

TEST(KeyStoreCountdown, WritesDaysThenTwoDigitClockAndNeverNegativeTime) {
    LanguageManager::Reset();
    const std::string day = LanguageManager::Get("day");
    // The input is in milliseconds and is cut down to whole seconds: the third case has 999 ms on
    // top of 6 days 23:59:59 and still does not reach day 7. Days are written without padding, the
    // clock parts with two digits.
    const std::pair<std::int64_t, std::string> cases[] = {
        {(5 * 3600 + 3 * 60 + 9) * 1000LL, "0" + day + " 05:03:09"},
        {1000, "0" + day + " 00:00:01"},
        {(86400 * 6 + 23 * 3600 + 59 * 60 + 59) * 1000LL + 999, "6" + day + " 23:59:59"},
        {0, "0" + day + " 00:00:00"},
        {-5000, "0" + day + " 00:00:00"},  // a clock that went back past the period's end
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(UI_KeyStorePayPopup::CountdownText(ms), text) << ms;
}

// The Back button's anchor rests a quarter of the screen left of and below the middle, and
// slides in from 75 units further down.
TEST_F(KeyStorePopupTest, TheBackAnchorRestsAQuarterOfTheScreenFromTheMiddle) {
    struct Case {
        int w, h;
    };
    // At 720 x 1280 the anchor rests at (-180, -320) and starts from y = -395. The other two sizes
    // show that the quarter scales with the screen while the 75 units stay fixed.
    const Case cases[] = {{720, 1280}, {640, 1136}, {1080, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // The size has to be in place before Open, because the anchor's positions are checked
        // against it right after the popup opens.
        ScreenX::_width = c.w;
        ScreenX::_height = c.h;
        Open();
        UI_KeyStorePayPopup* p = UI_KeyStorePayPopup::Instance().Get();
        EXPECT_FLOAT_EQ(p->_buttonPos.x, -0.25f * static_cast<float>(c.w));
        EXPECT_FLOAT_EQ(p->_buttonPos.y, -0.25f * static_cast<float>(c.h));
        EXPECT_FLOAT_EQ(p->_buttonPosOut.y, p->_buttonPos.y - 75);
        // The store is left and given time to close, so that the next size is measured on a newly
        // opened popup.
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
    }
    // The screen size is shared static state; left as it is, it would carry over into later tests.
    ScreenX::Reset();
}

TEST_F(KeyStorePopupTest, TheDayTabShowsPricesBadgesAndTheFreePackFirst) {
    OnPhone();
    Open();
    EXPECT_TRUE(Shown(kPopup + "/Fader/DayBtn/DayCheck"));
    EXPECT_FALSE(Shown(kPopup + "/Fader/WeekBtn/WeekCheck"));
    // The pin stands for a free pack that can still be taken, and goes away once the pack is
    // granted, as the video test below shows.
    EXPECT_TRUE(Shown(kPopup + "/Fader/DayBtn/DayNotificationPin")) << "pack 1 is still to take";
    EXPECT_TRUE(Shown(kPopup + "/Fader/bottomTick/TokenCountLabelName_1"));
    EXPECT_FALSE(Shown(kPopup + "/Fader/bottomTick/TokenCountLabelName_2"));
    // The shipped day packs: 1 free, 2 to 6 paid; discounts 150, 120, 200, 250, 300, 400.
    struct Cell {
        int badge;  // 0: none
        bool corner, video;
        std::string badgeText;
    };
    // Packs 4 and 5 share badge 3 although their discounts differ, and the corner sign tells them
    // apart. Only the free pack has the video button in place of the price button.
    const Cell cells[] = {{1, false, true, "150%"}, {1, false, false, "120%"}, {2, false, false, "200%"},
                          {3, true, false, "250%"}, {3, false, false, "300%"}, {4, false, false, "400%"}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i + 1));
        const Cell& c = cells[i];
        const std::string card = Card(i + 1);
        // All four badges are looked at, so a second one left showing under the right one fails
        // the test.
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(Shown(card + "/Badge" + std::to_string(b)), b == c.badge) << b;
        // Every cell in this table has a badge, so this path never asks for a Badge0.
        EXPECT_EQ(Text(card + "/Badge" + std::to_string(c.badge) + "/Value"), c.badgeText);
        EXPECT_EQ(Shown(card + "/RightSign"), c.corner);
        EXPECT_EQ(Shown(card + "/VideoButton"), c.video);
        EXPECT_EQ(Shown(card + "/BuyButton"), !c.video);
        EXPECT_FALSE(Shown(card + "/SaleOut"));
        EXPECT_EQ(Text(card + "/Head1"), LanguageManager::Get("KeyStorePayGift" + std::to_string(i + 1)));
    }
    EXPECT_EQ(Text(Card(2) + "/BuyButton/Face/Caption"), "¥6");
    EXPECT_EQ(Text(Card(1) + "/Reward1/Amount"), "x1");
    EXPECT_EQ(Text(Card(1) + "/Reward2/Amount"), "x1000");
    EXPECT_FALSE(Shown(Card(7))) << "six day packs";
    // Every slot's icons are sized to their pictures, then scaled by kind: random 1.4, evo 1.6,
    // plain 1.4, spirit rain 1.
    const UI_KeyStorePayItem* item = Find(Card(1))->GetComponent<UI_KeyStorePayItem>();
    ASSERT_NE(item, nullptr);
    // The check covers all icons of a slot, including the ones hidden for its current reward,
    // since the scale belongs to the icon and not to the reward. Both axes are compared so that a
    // stretched picture fails.
    for (const UI_KeyStorePayItem::Slot& slot : item->slots) {
        const std::pair<const Handle<Sprite>*, float> scales[] = {
            {&slot.randomIcon, 1.4f}, {&slot.otherIcon, 1.6f}, {&slot.icon, 1.4f}, {&slot.spiritRainIcon, 1.0f}};
        for (const auto& [icon, scale] : scales) {
            ASSERT_TRUE(icon->Get());
            EXPECT_FLOAT_EQ((*icon)->gameObject().transform().LocalScale().x, scale) << (*icon)->gameObject().Name();
            EXPECT_FLOAT_EQ((*icon)->gameObject().transform().LocalScale().y, scale) << (*icon)->gameObject().Name();
        }
    }
}

TEST_F(KeyStorePopupTest, ExpensiveAndSpiritPacksAreHiddenAndLeaveNoHole) {
    // Pack 2 of each tab costs 328 (above 300); pack 3 of the day gives spirit rain.
    auto row = [](int id, int type, const std::string& product, int kind) {
        return "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) + ",\"text\":1,\"discount\":80," +
               "\"payGameName\":\"" + product + "\",\"reward\":[{\"id\":" + std::to_string(kind) +
               ",\"num\":1,\"isDark\":0,\"bindID\":" +
               std::to_string(kind == Enums::ToInt(IT::SpriterRain) ? Enums::ToInt(Enums::LevelDrop::spriter_00_rain) : -1) +
               "},{\"id\":1,\"num\":5,\"isDark\":0,\"bindID\":-1}]}";
    };
    const int key = Enums::ToInt(IT::Key), rain = Enums::ToInt(IT::SpriterRain);
    // Day packs are 1 to 4, week packs 5 and 6, month packs 7 and 8. With 2 and 3 hidden, the day
    // tab has to show packs 1 and 4 in cells 1 and 2.
    const std::string table = "[" + row(1, 1, "keystorepay00", key) + "," + row(2, 1, "gems04", key) + "," +
                              row(3, 1, "keystorepay18", rain) + "," + row(4, 1, "keystorepay02", key) + "," +
                              row(5, 2, "keystorepay04", key) + "," + row(6, 2, "gems04", key) + "," +
                              row(7, 3, "keystorepay08", key) + "," + row(8, 3, "gems04", key) + "]";
    // Replaces the light table only, after SetUp has loaded the shipped one and before the store
    // opens and fills its cards.
    ASSERT_TRUE(K::Table(false).LoadText(table, "test key store"));
    // Just under the limit of 98; the exact value is tried further down, so both sides of the
    // border are covered.
    UserProfile::SetTotalPay(97.5f);
    // The shipped feature limits: a new player has not reached the spirits.
    Quillmoor_ActionLimitDB::GetInstance().Init();
    // Despite its name, this gives false while the spirits are not yet open to the player, and
    // that is the state in which the spirit pack is hidden.
    ASSERT_FALSE(SpiritDB::GetIsLockSpirite());
    OnPhone();
    Open();
    EXPECT_TRUE(Shown(Card(1)));
    EXPECT_FALSE(Shown(Card(1) + "/Badge1")) << "discount 80 at place 1: no badge";
    EXPECT_TRUE(Shown(Card(2)));
    EXPECT_TRUE(Shown(Card(2) + "/Badge3")) << "pack 4 moved into the second cell keeps its place's badge";
    EXPECT_FALSE(Shown(Card(3)));

    TapOn(kPopup + "/Fader/WeekBtn/WeekUnCheck");
    EXPECT_TRUE(Shown(Card(1)));
    EXPECT_FALSE(Shown(Card(2))) << "a week pack above 300 is hidden below 98 paid";
    TapOn(kPopup + "/Fader/MonthBtn/MonthUnCheck");
    EXPECT_TRUE(Shown(kPopup + "/Fader/WeekBtn/WeekCheck")) << "a second tab tap within 0.2 s is ignored";
    // Waits out the 0.2 s guard between tab taps; the same tap then gets through.
    Frames(Seconds(0.3f));
    TapOn(kPopup + "/Fader/MonthBtn/MonthUnCheck");
    // Pack 8 uses the same product as the hidden week pack 6, and the total paid is still 97.5, so
    // only the tab makes the difference.
    EXPECT_TRUE(Shown(Card(2))) << "month packs are never hidden by price";

    // Exactly 98 is already enough. The cards are checked after a fresh tap on the day tab, which
    // fills them under the new total.
    UserProfile::SetTotalPay(98);
    Frames(Seconds(0.3f));
    TapOn(kPopup + "/Fader/DayBtn/DayUnCheck");
    // Packs 1, 2 and 4 now take cells 1 to 3, so a fourth card would have to be the spirit pack.
    EXPECT_TRUE(Shown(Card(3))) << "from 98 paid the day pack of 328 shows";
    EXPECT_FALSE(Shown(Card(4))) << "the spirit pack stays hidden";
    // The feature limits are shared by all tests, so the ones loaded here are dropped again.
    Quillmoor_ActionLimitDB::ResetForTests();
}

// Follows one purchase from the tap through the answer to the sold-out card, then repeats the
// answer. The grant hangs on the Java side's answer and not on the tap.
TEST_F(KeyStorePopupTest, APaidPackIsGrantedOnceAndItsCardSoldOut) {
    OnPhone();
    Open();
    const int gold = Gold();
    TapOn(Card(2) + "/BuyButton");
    EXPECT_TRUE(Shown(kPopup + "/Mask")) << "touches are blocked while the payment runs";
    EXPECT_EQ(K::GetSimpleStateKeyStore(2), 0) << "nothing before the answer";
    // The first argument is the result: 1 for paid, 2 for an order issued again and 0 for a failed
    // payment.
    JavaSide::Reply(JavaSide::Pay(1, PayIdOf(2), "ORD-K2"));
    Frames(3);
    EXPECT_EQ(K::GetSimpleStateKeyStore(2), 1);
    EXPECT_EQ(Gold(), gold + 2000) << "pack 2's gold row";
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 6);
    // The order is confirmed back once; this is read before the repeated answers below.
    EXPECT_EQ(acks, 1);
    EXPECT_TRUE(UI_RewardPopup::Instance) << "the reward popup over the key store";
    EXPECT_TRUE(Shown(Card(2) + "/SaleOut"));
    EXPECT_FALSE(Shown(Card(2) + "/BuyButton"));
    EXPECT_FALSE(Shown(kPopup + "/Mask"));

    // The same order answered again and re-issued: nothing more.
    JavaSide::Reply(JavaSide::Pay(1, PayIdOf(2), "ORD-K2"));
    JavaSide::Reply(JavaSide::Pay(2, PayIdOf(2), "ORD-K2"));
    Frames(3);
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 6);

    CloseReward();
    EXPECT_TRUE(UI_KeyStorePayPopup::Instance()) << "closing the reward returns to the key store";
    EXPECT_EQ(StateManager::ScreenState(), S::KeyStorePay);
}

TEST_F(KeyStorePopupTest, ADarkPackGrantsTheDarkTablesRowsAndTheStoreReopensOnTheDayTab) {
    OnPhone();
    // Dark mode is set before the store opens, so the cards are filled from the dark table.
    StateManager::SetDarkMode(true);
    Open();
    EXPECT_FALSE(Shown(kPopup + "/Fader/DayBtn/DayNotificationPin")) << "no day pin in dark mode";
    TapOn(kPopup + "/Fader/WeekBtn/WeekUnCheck");
    // Gives the week tab's cards time to finish their entrance before one is tapped.
    Frames(Seconds(1.2f));
    const int darkGold = UserProfile::DarkGold();
    TapOn(Card(1) + "/BuyButton");
    JavaSide::Reply(JavaSide::Pay(1, PayIdOf(7), "ORD-D7"));
    Frames(3);
    // The state is kept for each pack id and mode separately, so pack 7 can be sold out in dark
    // mode and still be on sale in light mode.
    EXPECT_EQ(K::GetSimpleStateKeyStore(7, true), 1) << "dark pack 7, the week's first";
    EXPECT_EQ(K::GetSimpleStateKeyStore(7, false), 0) << "the light pack of that id is untouched";
    EXPECT_EQ(UserProfile::DarkGold(), darkGold + 3500) << "the dark table's dark gold row";
    CloseReward();
    // The store is closed from the week tab, so finding the day tab after reopening shows that the
    // last tab is not remembered.
    TapOn(kPopup + "/ButtonAnchor/BackButton");
    Frames(Seconds(0.5f));
    Open();
    EXPECT_TRUE(Shown(kPopup + "/Fader/DayBtn/DayCheck")) << "the store always opens on the day tab";
}

TEST_F(KeyStorePopupTest, WithPaymentsOffAPriceTapGrantsAtOnceAndStillCountsThePrice) {
    Open();  // off the phone the pay switch reads off
    EXPECT_EQ(Text(Card(2) + "/BuyButton/Face/Caption"), "¥6") << "the price label ignores the pay switch";
    const int gold = Gold();
    TapOn(Card(2) + "/BuyButton");
    // This tap comes before any frames are run for the first, so it must be dropped: pack 3 stays
    // unsold and the gold and the total rise by pack 2's amounts alone.
    TapOn(Card(3) + "/BuyButton");  // a second tap while the first is in hand
    Frames(3);
    EXPECT_EQ(K::GetSimpleStateKeyStore(2), 1);
    EXPECT_EQ(K::GetSimpleStateKeyStore(3), 0);
    EXPECT_EQ(Gold(), gold + 2000);
    // No money changes hands, yet the price of 6 goes into the total paid, the value that also
    // decides which expensive packs are shown.
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 6);
}

TEST_F(KeyStorePopupTest, ALateAnswerGrantsThePackItWasBoughtFor) {
    OnPhone();
    WithVideos();
    Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(false);
    Open();
    const int gold = Gold();
    TapOn(Card(2) + "/BuyButton");
    // No answer: the safety timeout frees the popup; the player tries the free pack, closes the
    // video, and only then does the payment's answer come.
    Frames(Seconds(7));
    EXPECT_FALSE(Shown(kPopup + "/Mask"));
    // Makes the free pack the last one tapped. A store that remembered only its latest tap would
    // give pack 1 for the answer that follows.
    TapOn(Card(1) + "/VideoButton");
    // Flag 0 means the video was closed early, so this answer grants nothing; flag 1 stands for a
    // video watched to the end.
    JavaSide::Reply(R"({"code":2200,"flag":0})");
    Frames(Seconds(1.5f));
    // The answer names pack 2's product by its pay id, and the grant has to follow that id.
    JavaSide::Reply(JavaSide::Pay(1, PayIdOf(2), "ORD-LATE"));
    Frames(3);
    EXPECT_EQ(K::GetSimpleStateKeyStore(2), 1) << "the pack of the answer";
    EXPECT_EQ(K::GetSimpleStateKeyStore(1), 0) << "not the pack tapped last";
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 6);
}

TEST_F(KeyStorePopupTest, AFailedPaymentGrantsNothingAndFreesThePopup) {
    OnPhone();
    Open();
    TapOn(Card(2) + "/BuyButton");
    JavaSide::Reply(JavaSide::Pay(0, PayIdOf(2)));
    Frames(Seconds(0.5f));
    EXPECT_EQ(K::GetSimpleStateKeyStore(2), 0);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 0);
    EXPECT_FALSE(UI_RewardPopup::Instance);
    EXPECT_FALSE(Shown(kPopup + "/Mask"));
    // Leaving through the Back button shows that the popup takes input again after the failure,
    // beyond the mask being hidden.
    TapOn(kPopup + "/ButtonAnchor/BackButton");
    Frames(Seconds(0.5f));
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_FALSE(UI_KeyStorePayPopup::Instance());
}

TEST_F(KeyStorePopupTest, AFreePackOpensByAVideoOrAtOnceForAMonthCardHolder) {
    OnPhone();
    WithVideos();
    Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(false);
    Open();
    const int gold = Gold();
    TapOn(Card(1) + "/VideoButton");
    // The flag is up from the tap until the Java side has answered, and it tells the two ways of
    // opening a free pack apart: the month-card case below expects it to stay down.
    EXPECT_TRUE(GeneralManager::WaitForAds);
    JavaSide::Reply(R"({"code":2200,"flag":1})");
    // The reward is not there in the same frame as the answer, so the checks wait 1.5 s.
    Frames(Seconds(1.5f));
    EXPECT_EQ(K::GetSimpleStateKeyStore(1), 1);
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 0) << "a free pack adds nothing to the total paid";
    EXPECT_TRUE(Shown(Card(1) + "/SaleOut"));
    EXPECT_FALSE(Shown(kPopup + "/Fader/DayBtn/DayNotificationPin"));
    // The reward popup lies over the store and has to go before the week tab can be tapped.
    CloseReward();

    // The week's free pack for a month-card holder: no video.
    Quillmoor_MonthCardPayDB::setMonthCardPayState(true);
    Frames(Seconds(0.3f));
    TapOn(kPopup + "/Fader/WeekBtn/WeekUnCheck");
    Frames(Seconds(1));
    TapOn(Card(1) + "/VideoButton");
    EXPECT_FALSE(GeneralManager::WaitForAds);
    Frames(Seconds(1.2f));
    EXPECT_EQ(K::GetSimpleStateKeyStore(7), 1);
    // 1000 from the day's free pack and 7000 from the week's, so neither was granted twice.
    EXPECT_EQ(Gold(), gold + 1000 + 7000);
}

TEST_F(KeyStorePopupTest, AClosedVideoGrantsNothing) {
    OnPhone();
    WithVideos();
    Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(false);
    Open();
    TapOn(Card(1) + "/VideoButton");
    JavaSide::Reply(R"({"code":2200,"flag":0})");
    Frames(Seconds(1.5f));
    EXPECT_EQ(K::GetSimpleStateKeyStore(1), 0);
    EXPECT_FALSE(UI_RewardPopup::Instance);
    // The pack stays on offer, so the player can try the video again.
    EXPECT_TRUE(Shown(Card(1) + "/VideoButton"));
}

TEST_F(KeyStorePopupTest, TheDayCountdownRollsOverAtMidnightWithoutNegativeTime) {
    OnPhone();
    ClockAt(2026, 4, 29, 23, 59, 57);
    // Pack 1 is marked as taken and the refresh time is then recorded on the 29th, so that the
    // change of date has something to reset.
    K::SetSimpleStateKeyStore(1, 1, false);
    K::SetKeyStoreReflashTimeData();
    Open();
    ClockAt(2026, 4, 29, 23, 59, 58);
    // The countdown is renewed about once a second, so a little over a second of frames lets it
    // read the new clock.
    Frames(Seconds(1.1f));
    // The day's period ends at 23:59:59 and not at midnight: from 23:59:58 one second is left. The
    // later check agrees, as 00:00:01 leaves 23:59:58.
    EXPECT_EQ(Text(kPopup + "/Fader/TimeLabel"), "0" + LanguageManager::Get("day") + " 00:00:01");
    EXPECT_EQ(K::GetSimpleStateKeyStore(1), 1) << "the day is not over yet";
    // The clock jumps over the end of the period and over midnight itself, so the reset has to
    // work from the end having passed and not from meeting an exact second.
    ClockAt(2026, 4, 30, 0, 0, 1);
    Frames(Seconds(1.1f));
    EXPECT_EQ(K::GetSimpleStateKeyStore(1), 0) << "the new day's packs";
    EXPECT_TRUE(Shown(Card(1) + "/VideoButton"));
    EXPECT_EQ(Text(kPopup + "/Fader/TimeLabel"), "0" + LanguageManager::Get("day") + " 23:59:58");
    // The packs and the countdown are renewed inside the open popup; the store does not close for
    // the new day.
    EXPECT_TRUE(UI_KeyStorePayPopup::Instance());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Pictures of the key store at 720 x 1280 over a lobby-coloured screen, light and dark, in
// English and Simplified Chinese: the day tab with one pack sold out, and the week tab.
TEST_F(KeyStorePopupTest, ScreenshotsInBothModesAndLanguages) {
    OnPhone();
    // Pack 2 is marked as sold in both modes, because each mode keeps its own states and the
    // pictures are taken in both.
    K::SetSimpleStateKeyStore(2, 1, false);
    K::SetSimpleStateKeyStore(2, 1, true);
    // The tag keeps the pictures of each mode and language under their own file names.
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        GameObject* backdrop = LobbyBackdrop(dark);
        Open();
        const std::string day = ShotPath("quillmoor_keystore_day_" + tag + ".png");
        ASSERT_TRUE(Screenshot::Save(day));
        EXPECT_GT(std::filesystem::file_size(day), 1000u);
        TapOn(kPopup + "/Fader/WeekBtn/WeekUnCheck");
        // Without this wait the week picture would catch the cards in the middle of their
        // entrance.
        Frames(Seconds(1.2f));
        ASSERT_TRUE(Screenshot::Save(ShotPath("quillmoor_keystore_week_" + tag + ".png")));
        // The store must be gone before the next pass, so that it opens anew in that pass's mode
        // and language.
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_KeyStorePayPopup::Instance());
        Destroy(backdrop);
        Frames(1);
    });
}

}  // namespace
}  // namespace qm::test
