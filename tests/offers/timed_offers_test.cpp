// The offers that run on the game clock: the key store's periods, the timed gifts' lifecycle
// keys, the stage packs, the timed gift pack and the new-day ticker.
#include "data/Quillmoor_ActionLimitDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/state/Quillmoor_OnLineCalu.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "shop/Quillmoor_VideoTime.h"
#include "tests/offers/offers_test_support.h"

namespace qm::test {
namespace {

using K = Quillmoor_KeyStorePayDB;

class TimedOffersTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        Quillmoor_StagePayDB::ResetForTests();
        Quillmoor_GiftTimePayDB::ResetForTests();
        Quillmoor_OnLineCalu::ResetForTests();
    }
    // Marks every pack of the light store bought and says which periods came back.
    static std::string ResetsAfter(const LocalDateTime& refresh, int year, int month, int day, int h, int m, int s) {
        UserProfile::setOtherLocalStorage(K::kRefreshTime, refresh.ToString());
        for (int id : {1, 7, 13}) K::SetSimpleStateKeyStore(id, 1, false);
        ClockTo(year, month, day, h, m, s);
        K::DealNewDay();
        std::string out;
        for (int id : {1, 7, 13}) out += K::GetSimpleStateKeyStore(id, false) == 0 ? "r" : "-";
        return out;
    }
};

TEST_F(TimedOffersTest, KeyStorePeriodsResetAcrossDayWeekAndMonthEnds) {
    ClockTo(2026, 4, 29, 10);
    K::Init();
    K::InitDark();
    ASSERT_EQ(K::GetSimpleStateKeyStore(1, false), 0);
    // 2026-04-29 is a Wednesday; its week ends on Sunday 05-03 at 23:59:59, its month at 05-01 00:00.
    const LocalDateTime r = LocalDateTime::FromFields(2026, 4, 29, 10);
    EXPECT_EQ(K::WeekLast(r).ToString(), LocalDateTime::FromFields(2026, 5, 3, 23, 59, 59).ToString());
    EXPECT_EQ(K::WeekLast(LocalDateTime::FromFields(2026, 5, 3, 8)).ToString(),
              LocalDateTime::FromFields(2026, 5, 3, 23, 59, 59).ToString())
        << "a Sunday is its own week end";
    EXPECT_EQ(K::MonthLast(LocalDateTime::FromFields(2026, 12, 31, 23)).ToString(),
              LocalDateTime::FromFields(2027, 1, 1).ToString());
    struct Case {
        int y, mo, d, h, mi, s;
        const char* resets;  // day, week, month
    };
    const Case cases[] = {
        {2026, 4, 29, 23, 59, 59, "---"},  // the day's last second: not later than its end
        {2026, 4, 30, 0, 0, 0, "r--"},
        {2026, 5, 1, 0, 0, 0, "r-r"},      // a month end inside the week
        {2026, 5, 3, 23, 59, 58, "r-r"},
        {2026, 5, 3, 23, 59, 59, "rrr"},   // at the week's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mo) + "-" + std::to_string(c.d) + " " + std::to_string(c.h));
        EXPECT_EQ(ResetsAfter(r, c.y, c.mo, c.d, c.h, c.mi, c.s), c.resets);
    }
    // The clock resyncs backwards: nothing has ended.
    EXPECT_EQ(ResetsAfter(r, 2026, 4, 28, 9, 0, 0), "---");
    // The dark side has its own objects and is reset only while the player is on it.
    K::SetSimpleStateKeyStore(18, 1, true);
    EXPECT_EQ(K::KeyOf(18, true), "DarkKeyStoreData3");
    EXPECT_EQ(K::GetSimpleStateKeyStore(18, true), 1);
    EXPECT_EQ(K::GetSimpleStateKeyStore(19, true), -1) << "a pack the dark table lacks";
    // ReflashData renews the refresh time, so the lapse resets once.
    K::ReflashData();
    K::SetSimpleStateKeyStore(1, 1, false);
    K::DealNewDay();
    EXPECT_EQ(K::GetSimpleStateKeyStore(1, false), 1);
}

TEST_F(TimedOffersTest, KeyStorePacksAreMarkedReadAndResetOnTheSideOfThePlayerOrOfTheDeliveredOrder) {
    ClockTo(2026, 4, 29, 10);
    K::Init();
    K::InitDark();
    StateManager::SetDarkMode(true);
    // The key-store popup marks its pack without naming the side: the player's side counts.
    K::SetSimpleStateKeyStore(1, 1, false);
    EXPECT_EQ(K::GetSimpleStateKeyStore(1, true), 1) << "the dark day pack";
    EXPECT_EQ(K::GetSimpleStateKeyStore(1, false), 0) << "the light one is untouched";
    EXPECT_EQ(K::GetSimpleStateKeyStore(1), 1);
    // A light order delivered while the player is on the dark side marks and reads the light pack.
    GeneralManager::isPayOutReward = true;
    K::SetSimpleStateKeyStore(2, 1, false);
    EXPECT_EQ(K::GetSimpleStateKeyStore(2, false), 1);
    EXPECT_EQ(K::GetSimpleStateKeyStore(2, true), 0);
    EXPECT_EQ(K::GetSimpleStateKeyStore(2), 1) << "read on the order's side";
    using Pro = Enums::MatchDBItemPro;
    const OfferTable::Keys keys{Pro::id, Pro::num, Pro::isDark};
    EXPECT_EQ(K::GetSimpleKeyStoreItemInfromatinoByName(1, 1, keys),
              (std::vector<int>{Enums::ToInt(Enums::ItemType::Gold), 1000, 0}))
        << "the light pack's gold, not the dark pack's dark gold";
    EXPECT_EQ(K::GetKeyStoreItemIDByIndex(1, 0), Enums::ToInt(Enums::ItemType::Key));
    GeneralManager::isPayOutReward = false;
    EXPECT_EQ(K::GetSimpleStateKeyStore(2), 0) << "the player's side again";
    EXPECT_EQ(K::GetKeyStoreItemIDByIndex(1, 0), Enums::ToInt(Enums::ItemType::DarkKey));
    // The day's end resets the side the player is on.
    ClockTo(2026, 4, 30, 9);
    K::DealNewDay();
    EXPECT_EQ(K::GetSimpleStateKeyStore(1, true), 0);
    EXPECT_EQ(K::GetSimpleStateKeyStore(2, false), 1);
    StateManager::SetDarkMode(false);
    GeneralManager::payoutRewardIsDark = false;
}

TEST_F(TimedOffersTest, TimedGiftKeysFillAndComeBackTwoDatesAfterTheirStart) {
    Store("GoldGradePopData", "-1");
    Store("EvoGradeGetTimeData", "not a time");
    Quillmoor_GoldGradePayDB::Init();
    Quillmoor_EvoGradePayDB::Init();
    Quillmoor_SpriterRainPayDB::Init();
    EXPECT_EQ(Stored("GoldGradePayData"), R"({"1":"0","2":"0","3":"0","4":"0"})");
    EXPECT_EQ(Stored("GoldGradePopData"), "1");
    EXPECT_EQ(Stored("GoldGradeShowData"), "0");
    EXPECT_EQ(Stored("EvoGradePayIndex"), "-1");
    EXPECT_EQ(Stored("EvoGradeGetTimeData"), "0");
    EXPECT_EQ(Stored("EvoGradeGetTimeData_unread"), "not a time") << "kept aside";
    EXPECT_EQ(Stored("SpriterRainPayData"), "-1");
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetNowGoldGradeID(), 1);

    Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(1, 1);
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetNowGoldGradeID(), 2);
    Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(9, 1);
    EXPECT_EQ(Stored("GoldGradePayData"), R"({"1":"1","2":"0","3":"0","4":"0"})") << "no entry, nothing written";
    for (int id : {2, 3, 4}) Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(id, 1);
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetNowGoldGradeID(), -1);
    EXPECT_EQ(Quillmoor_GoldGradePayDB::GetStateAllGoldGrade(), 1);

    // Started at 23:00 on the 10th: the pop comes back at 00:00 on the 12th.
    ClockTo(2026, 6, 10, 23);
    Quillmoor_EvoGradePayDB::State().SetStartNow();
    Quillmoor_EvoGradePayDB::SetEvoGradePopState(0);
    Quillmoor_EvoGradePayDB::SetEvoGradeIndex(4);
    ClockTo(2026, 6, 11, 23, 59, 59);
    Quillmoor_EvoGradePayDB::DealNewDay();
    EXPECT_EQ(Quillmoor_EvoGradePayDB::GetEvoGradePopState(), 0);
    EXPECT_EQ(Quillmoor_EvoGradePayDB::GetEvoGradeIndex(), 4);
    ClockTo(2026, 6, 12, 0, 0, 0);
    Quillmoor_EvoGradePayDB::DealNewDay();
    EXPECT_EQ(Quillmoor_EvoGradePayDB::GetEvoGradePopState(), 1);
    EXPECT_EQ(Quillmoor_EvoGradePayDB::GetEvoGradeIndex(), -1);
}

TEST_F(TimedOffersTest, TimedGiftsEndAndMayPopAgainAtTheirOwnTimesFromTheirStart) {
    Quillmoor_GoldGradePayDB::Init();
    Quillmoor_EvoGradePayDB::Init();
    Quillmoor_SpriterRainPayDB::Init();
    using Gold = Quillmoor_GoldGradePayDB;
    using Evo = Quillmoor_EvoGradePayDB;
    using Spirit = Quillmoor_SpriterRainPayDB;
    // No start stored: the getters store now as the start first.
    ClockTo(2026, 6, 10, 23, 30);
    EXPECT_EQ(Gold::GetGoldGradeDisappearTimeData().ToString(), LocalDateTime::FromFields(2026, 6, 11, 23, 30).ToString());
    EXPECT_EQ(Stored("GoldGradeGetTimeData"), LocalDateTime::FromFields(2026, 6, 10, 23, 30).ToString());
    Evo::SetEvoGradeReflashTimeData();
    Spirit::SetSpriterRainIndex(1);  // a pack of 24 hours
    Spirit::SetSpriterRainReflashTimeData();
    ClockTo(2026, 6, 11, 23, 0);
    // Gold and evolution: a day, then 00:00 of the second date; spirit: its pack's hours, then
    // a day to the second.
    struct Case {
        const char* gift;
        LocalDateTime end, repop;
        std::int64_t endLeft, repopLeft;  // from 23:00 on the 11th
        LocalDateTime wantRepop;
        std::int64_t wantRepopLeft;
    };
    const std::int64_t minute = 60000;
    const LocalDateTime wantEnd = LocalDateTime::FromFields(2026, 6, 11, 23, 30);
    const Case cases[] = {
        {"gold", Gold::GetGoldGradeDisappearTimeData(), Gold::GetGoldGradeReflashTimeData(), Gold::GetDayLastTime(),
         Gold::GetDayPopLastTime(), LocalDateTime::FromFields(2026, 6, 12), 60 * minute},
        {"evolution", Evo::GetEvoGradeDisappearTimeData(), Evo::GetEvoGradeReflashTimeData(), Evo::GetDayLastTime(),
         Evo::GetDayPopLastTime(), LocalDateTime::FromFields(2026, 6, 12), 60 * minute},
        {"spirit", Spirit::GetSpriterRainDisappearTimeData(), Spirit::GetSpriterRainReflashTimeData(),
         Spirit::GetDayLastTime(), Spirit::GetDayPopLastTime(), wantEnd, 30 * minute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        EXPECT_EQ(c.end.ToString(), wantEnd.ToString());
        EXPECT_EQ(c.endLeft, 30 * minute);
        EXPECT_EQ(c.repop.ToString(), c.wantRepop.ToString());
        EXPECT_EQ(c.repopLeft, c.wantRepopLeft);
    }
    // A spirit pack of 48 hours runs two days; a pack the table lacks runs none.
    Spirit::SetSpriterRainIndex(3);
    EXPECT_EQ(Spirit::GetSpriterRainTimeStand(), 48);
    EXPECT_EQ(Spirit::GetSpriterRainDisappearTimeData().ToString(), LocalDateTime::FromFields(2026, 6, 12, 23, 30).ToString());
    Spirit::SetSpriterRainIndex(99);
    EXPECT_EQ(Spirit::GetSpriterRainTimeStand(), 0);
    EXPECT_EQ(Spirit::GetDayLastTime(), -(23 * 60 + 30) * minute);
    Spirit::SetSpriterRainFrontIndex(3);
    EXPECT_EQ(Stored("SpriterRainPayData"), "3");
    EXPECT_EQ(Spirit::GetSpriterRainFrontIndex(), 3);

    // The evolution pack of a hero: the first row of its tile colour and stars.
    EXPECT_EQ(Evo::GetIDByStarAndColor(2, 3), 13) << "Blue, 3 stars";
    EXPECT_EQ(Evo::GetIDByStarAndColor(0, 1), 1);
    EXPECT_EQ(Evo::GetIDByStarAndColor(2, 6), 0) << "no row";
}

TEST_F(TimedOffersTest, StagePacksSellPushAndKeepTheirDailyDot) {
    Quillmoor_StagePayDB::Init();
    EXPECT_EQ(Stored("StagePayNotifiction"), "0");
    EXPECT_EQ(Stored(Quillmoor_StagePayDB::kShowState).find("\"1\":\"0\""), 1u);
    const std::vector<int> onSale = Quillmoor_StagePayDB::GetReadStagePayList();
    ASSERT_FALSE(onSale.empty());
    EXPECT_EQ(Quillmoor_StagePayDB::GetStatePointStagesPay(), 0);
    EXPECT_FALSE(Quillmoor_StagePayDB::GetAbleToDelete(-1));
    EXPECT_FALSE(Quillmoor_StagePayDB::GetAbleToDelete(99));
    for (int id : Quillmoor_StagePayDB::Table().Ids()) Quillmoor_StagePayDB::SetSimpleStateStagePay(id, 1);
    EXPECT_EQ(Quillmoor_StagePayDB::GetStatePointStagesPay(), 1) << "every pack bought";
    EXPECT_TRUE(Quillmoor_StagePayDB::JudgeStrongShow(Enums::StageType{}, 0).empty()) << "a bought pack is never pushed";

    Quillmoor_StagePayDB::SetNotification(1);
    Quillmoor_StagePayDB::DealNewDay();
    EXPECT_EQ(Quillmoor_StagePayDB::GetNotification(), 0);
}

TEST_F(TimedOffersTest, TheTimedGiftPackExpiresItsStayTimeAfterItIsFirstOnOffer) {
    Quillmoor_ActionLimitDB::GetInstance().Init();
    Quillmoor_GiftTimePayDB::Init();
    EXPECT_EQ(Stored(Quillmoor_GiftTimePayDB::kShowTime), R"({"1":"0"})");
    // Without a first show time the expiry is counted from now.
    Store(Quillmoor_GiftTimePayDB::kShowTime, R"({"1":"0"})");
    ClockTo(2026, 3, 5, 12);
    EXPECT_EQ(Quillmoor_GiftTimePayDB::GetShowTimeData(1).ToString(), LocalDateTime::FromFields(2026, 3, 7, 12).ToString());
    Quillmoor_GiftTimePayDB::SetSimpleStateGiftTimePay(1, 1);
    EXPECT_FALSE(Quillmoor_GiftTimePayDB::GetStatePointGiftTimesPay(1)) << "bought";
    Store(Quillmoor_GiftTimePayDB::kShowTime, "not json");
    EXPECT_EQ(Quillmoor_GiftTimePayDB::GetSimpleShowTimeGiftTimePay(1), "") << "a stored text that is no object";
}

TEST_F(TimedOffersTest, TheTickerResetsOnceOnANewServerDateAndNeverWhenSwitchedOff) {
    ClockTo(2026, 7, 1, 22);
    Quillmoor_StagePayDB::Init();
    Quillmoor_OnLineCalu::InitInfo();
    Quillmoor_OnLineCalu* ticker = Quillmoor_OnLineCalu::Instance().Get();
    ASSERT_TRUE(ticker);
    EXPECT_FALSE(ticker->CDTimePay()) << "a new profile stores the day and resets nothing";
    EXPECT_FALSE(UserProfile::NowTime().empty());
    Quillmoor_StagePayDB::SetNotification(1);
    UserProfile::SetCanGetFreeCardDay(false);

    ClockTo(2026, 7, 1, 23, 59, 59);
    EXPECT_FALSE(ticker->CDTimePay());
    // Three days away: one reset, and the day it ran is stored with it.
    ClockTo(2026, 7, 4, 0, 0, 1);
    EXPECT_TRUE(ticker->CDTimePay());
    EXPECT_EQ(Quillmoor_StagePayDB::GetNotification(), 0);
    EXPECT_TRUE(UserProfile::CanGetFreeCardDay());
    EXPECT_EQ(LocalDateTime::Parse(UserProfile::NowTime())->Date().ToString(),
              LocalDateTime::FromFields(2026, 7, 4).ToString());
    Quillmoor_StagePayDB::SetNotification(1);
    EXPECT_FALSE(ticker->CDTimePay());
    EXPECT_EQ(Quillmoor_StagePayDB::GetNotification(), 1) << "once a day";

    UserProfile::SetNowTime("0");
    ClockTo(2026, 7, 9, 12);
    EXPECT_FALSE(ticker->CDTimePay());
    EXPECT_EQ(Quillmoor_StagePayDB::GetNotification(), 1);

    UserProfile::SetNowTime("garbage");
    EXPECT_TRUE(ticker->CDTimePay()) << "an unreadable day is a new one";
    EXPECT_EQ(Errors("does not read"), 1);
}

}  // namespace
}  // namespace qm::test
