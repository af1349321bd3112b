// The timed gift's popup, which nothing in the game opens, as it works when its screen state
// is entered: the time left from the gift's first showing on the game clock (relabelled once
// a second, never below 0 nor above the whole run), the gift ending on the popup, a purchase
// granted once, a bought gift not sold again, cells without information, and the pictures.
#include <chrono>

#include "framework/time/OrsinaSDK_TimeTool.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/popups/gifttime/UI_GiftTimePayPopup.h"
#include "tests/offers/single_pack_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using DB = Quillmoor_GiftTimePayDB;

class TimedGiftPopupTest : public SinglePackPopupTest {
protected:
    void SetUp() override {
        SinglePackPopupTest::SetUp();
        popup = "UI Root/Camera/PopupNest/GiftTimePayPopup";
        At(0);
        DB::Init();
        ASSERT_EQ(DB::GetGiftTimePayStayTimeByID(1), 48) << "the shipped gift runs 48 hours";
        Find("Manager")->AddComponent<GeneralManager>();
        Frames(1);
    }
    void TearDown() override {
        DB::ResetForTests();
        SinglePackPopupTest::TearDown();
    }
    // The game clock `seconds` after 2026-05-01 10:00.
    static void At(double seconds) {
        const auto base = test::ClockAt(2026, 5, 1, 10, 0, 0);
        OrsinaSDK_TimeTool::SetDeviceClock([base, seconds] {
            return base + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        });
    }
    // Gift 1 first shown `ago` seconds before now (negative: a showing stored in the future).
    static void ShownAgo(double ago) {
        At(-ago);
        DB::SetShowTimeData(1);
        At(0);
    }
    static std::string Reads(int days, const char* clock) {
        return std::to_string(days) + LanguageManager::Get("day") + " " + clock;
    }
    static std::string Product() { return Purchaser::kProductIDGiftTimePayGiftStandard()[0]; }
};

TEST_F(TimedGiftPopupTest, TheTimeLeftCountsFromTheFirstShowingAndNeverLeavesTheRun) {
    const double hour = 3600;
    struct Case {
        const char* what;
        double ago;  // < 1e9: first shown that long ago; else nothing stored
        std::string first, second;  // on the first frame, and a second later
    };
    const Case cases[] = {
        {"first showing now", 1e9, Reads(2, "00:00:00"), Reads(1, "23:59:59")},
        {"one day, one hour, one minute and one second left", 48 * hour - (86400 + 3661), Reads(1, "01:01:01"),
         Reads(1, "01:01:00")},
        {"a showing stored in the future is held to the whole run", -10 * 24 * hour, Reads(2, "00:00:00"),
         Reads(2, "00:00:00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DB::SetSimpleShowTimeGiftTimePay(1, "0");
        if (c.ago < 1e9) ShownAgo(c.ago);
        StateManager::GoTo(S::GiftTimePay);
        Frames(2);
        EXPECT_EQ(Text("TimeLine/Time"), c.first);
        EXPECT_EQ(DB::GetSimpleShowStateGiftTimePay(1), 1);
        Frames(Seconds(0.5f));
        EXPECT_EQ(Text("TimeLine/Time"), c.first) << "relabelled once a second";
        if (c.ago > -1) At(1.0);  // the game clock moves with the frames
        Frames(Seconds(0.55f));
        EXPECT_EQ(Text("TimeLine/Time"), c.second);
        EXPECT_EQ(DB::GetSimpleStayStateGiftTimePay(1), 0);
        At(0);
        ToLobby();
    }
}

TEST_F(TimedGiftPopupTest, AGiftThatRunsOutEndsAndTheLobbyReturnsWithNothingSold) {
    struct Case {
        const char* what;
        double ago;
        double jump;  // the clock moved this far after the opening (a resync, a pause)
    };
    for (const Case& c : {Case{"over before the opening", 48 * 3600.0, 0}, Case{"a resync past its end", 0, 49 * 3600.0}}) {
        SCOPED_TRACE(c.what);
        // A fresh gift: its stored states only move forward, so they are cleared and refilled.
        UserProfile::setOtherLocalStorage(DB::kStayState, "");
        UserProfile::setOtherLocalStorage(DB::kShowTime, "");
        DB::Init();
        ShownAgo(c.ago);
        StateManager::GoTo(S::GiftTimePay);
        Frames(2);
        if (c.jump > 0) {
            ASSERT_EQ(StateManager::ScreenState(), S::GiftTimePay);
            At(c.jump);
            Frames(Seconds(1.1f));
        }
        EXPECT_EQ(DB::GetSimpleStayStateGiftTimePay(1), 1);
        EXPECT_EQ(DB::GetSimpleShowStateGiftTimePay(1), 1);
        EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_GiftTimePayPopup::Instance());
        EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 0);
        At(0);
    }
    // Entered again once over: nothing to sell, straight back.
    StateManager::GoTo(S::GiftTimePay);
    Frames(2);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
}

TEST_F(TimedGiftPopupTest, APurchaseIsGrantedOnceAndMarksTheGiftBoughtAndOver) {
    Enter(S::GiftTimePay);
    EXPECT_EQ(Text("Window/Header/Title"), LanguageManager::Get("GiftTimePayGift1"));
    EXPECT_EQ(Text("PriceHolder/BuyButton/Face/Caption"), OfferPopupFrame::PriceText(Product()));
    const int gems = UserProfile::Gems();
    TapOn(In("Tiles/Cell1"));
    EXPECT_FALSE(Shown("UI Root/Camera/PopupNest/ItemForGameInfoPopup")) << "a cell is not tappable";
    TapOn(In("PriceHolder/BuyButton"));
    TapOn(In("PriceHolder/BuyButton"));  // with payments off the grant came inside the first tap
    Frames(3);
    EXPECT_EQ(DB::GetSimpleStateGiftTimePay(1), 1);
    EXPECT_EQ(DB::GetSimpleStayStateGiftTimePay(1), 1);
    EXPECT_EQ(UserProfile::Gems(), gems + 300) << "the gift's gems, once";
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Product()));
    Frames(Seconds(0.3f));
    EXPECT_FALSE(UI_GiftTimePayPopup::Instance()) << "it closes under the reward popup";
    CloseReward();
    StateManager::GoTo(S::GiftTimePay);
    Frames(2);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby) << "a bought gift is not offered again";
    EXPECT_EQ(UserProfile::Gems(), gems + 300);
}

TEST_F(TimedGiftPopupTest, APaidGiftIsGrantedOnceAlsoWhenTheOrderIsReplayed) {
    OnPhone();
    Enter(S::GiftTimePay);
    const int gems = UserProfile::Gems();
    TapOn(In("PriceHolder/BuyButton"));
    JavaSide::Reply(JavaSide::Pay(1, PayId(Product()), "ORD-T1"));
    Frames(3);
    EXPECT_EQ(DB::GetSimpleStateGiftTimePay(1), 1);
    EXPECT_EQ(UserProfile::Gems(), gems + 300);
    JavaSide::Reply(JavaSide::Pay(1, PayId(Product()), "ORD-T1"));
    JavaSide::Reply(JavaSide::Pay(2, PayId(Product()), "ORD-T1"));
    Frames(3);
    EXPECT_EQ(UserProfile::Gems(), gems + 300);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(Product()));
}

TEST_F(TimedGiftPopupTest, ScreenshotsInBothModesAndLanguages) {
    OnPhone();
    Shots("quillmoor_timedgift", [this] {
        Enter(S::GiftTimePay);
        ASSERT_TRUE(UI_GiftTimePayPopup::Instance());
    });
}

}  // namespace
}  // namespace qm::test
