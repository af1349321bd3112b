// The first-pay reward and the ShootUp gifts, the redeem-code rows, the new-user and daily
// packs, and the shipped offer tables' invariants.
#include <set>

#include "data/HeroDB.h"
#include "offers/catalogue/tables/OfferRewardRows.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/tables/Quillmoor_FreeCDKeyGiftDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "tests/offers/offers_test_support.h"

namespace qm::test {
namespace {

using Pro = Enums::MatchDBItemPro;
using G = Enums::MatchDBGiftType;

// The stored FirstPayData value walks from 0 (nothing paid) over 1 (claimable) to 2 (claimed), and
// each step needs the one before it. CheckData makes the move from 0 to 1 and Claim the move from
// 1 to 2.
TEST_F(OffersTest, TheFirstPayRewardOpensWithTheFirstPaymentAndShootUpNeverTouchesIt) {
    Quillmoor_FirstPayDB::Init();
    Quillmoor_UpUpDB::Init();
    EXPECT_EQ(Stored("FirstPayData"), "0");
    // CheckData runs once before any payment to show that the paid total opens the reward, not the
    // call itself. Claim is then tried in state 0 and must be refused.
    Quillmoor_FirstPayDB::CheckData();
    EXPECT_EQ(Stored("FirstPayData"), "0") << "nothing paid yet";
    EXPECT_FALSE(Quillmoor_FirstPayDB::Claim());

    // A paid total of 6 moves the state from 0 to 1 at the next CheckData. Claim then stores 2 and
    // raises the profile's first-pay flag.
    UserProfile::SetTotalPay(6);
    Quillmoor_FirstPayDB::CheckData();
    EXPECT_EQ(Stored("FirstPayData"), "1");
    EXPECT_TRUE(Quillmoor_FirstPayDB::Claim());
    EXPECT_EQ(Stored("FirstPayData"), "2");
    EXPECT_TRUE(UserProfile::isGetFirstPay());
    EXPECT_FALSE(Quillmoor_FirstPayDB::Claim()) << "claimed once";

    // Gift 2 is left out so that the checks after the loop have an untouched gift to compare with.
    // Buy's second argument is true for gift 1 and false for gift 3, so both ways of buying run
    // against the claimed first-pay state.
    for (int gift : {1, 3}) {
        Quillmoor_UpUpDB::Buy(gift, gift == 1);
        EXPECT_EQ(Stored("FirstPayData"), "2") << "a ShootUp purchase does not reopen or close the first-pay reward";
        EXPECT_EQ(Quillmoor_UpUpDB::getFirstPayLocal(gift), 1);
        EXPECT_EQ(Stored(Quillmoor_UpUpDB::kLastGift), std::to_string(gift));
    }
    EXPECT_EQ(Quillmoor_UpUpDB::getFirstPayLocal(2), 0);
    EXPECT_EQ(Stored("ShootUpData2"), "0") << "an empty gift key is written as 0";
    EXPECT_TRUE(UserProfile::IsShootUpPayGuideOver()) << "bought in the popup";
    // Setting 1 after 2 is dropped. If the setter stepped back, a claimed reward could be claimed
    // again.
    Quillmoor_FirstPayDB::setFirstPayLocal(1);
    EXPECT_EQ(Stored("FirstPayData"), "2");
}

TEST_F(OffersTest, RedeemRowsComeFromTheCatalogueAndRefuseUnknownItemsAndBadAmounts) {
    Quillmoor_ItemForGame::GetInstance().Init();
    // The gold id is looked up rather than written as a number, so a renumbered catalogue does not
    // break the test. With an id of 0 the one good row would be refused too, so the test stops
    // there.
    const int gold = Quillmoor_ItemForGame::GetInstance().GetItemIDByBindID(Enums::ItemType::Gold, -1);
    ASSERT_NE(gold, 0);
    auto& gift = Quillmoor_FreeCDKeyGiftDB::GetInstance();
    // Five rows go in and one is kept: 987654 is not in the catalogue, 0 and -3 are not positive
    // amounts, and the last row names no item. Each refused row logs one error, which makes the
    // four counted at the end.
    gift.Init({{{"itemID", gold}, {"num", 500}}, {{"itemID", 987654}, {"num", 5}}, {{"itemID", gold}, {"num", 0}},
               {{"itemID", gold}, {"num", -3}}, {{"num", 3}}});
    ASSERT_EQ(gift.GetFreeCDKeyGiftItemCountByIndex(0), 1);
    // The values come back in the order of the keys asked for, here id, num and isDark.
    EXPECT_EQ(gift.GetSimpleFreeCDKeyGiftItemInfromatinoByName(0, 0, {Pro::id, Pro::num, Pro::isDark}),
              (std::vector<int>{1, 500, 0}));
    // Index 1 lies past the single kept row. The answer still holds one 0 for each key, so a
    // caller can read it by position.
    EXPECT_EQ(gift.GetSimpleFreeCDKeyGiftItemInfromatinoByName(0, 1, {Pro::id, Pro::num}), (std::vector<int>{0, 0}));
    EXPECT_EQ(Errors("REDEEM ITEM REFUSED"), 4);
}

TEST_F(OffersTest, NewUserAndDailyPacksKeepTheirCodesAndFlags) {
    Quillmoor_NewUserRewardDB::Init();
    ASSERT_EQ(Quillmoor_NewUserRewardDB::GetNewUserReWardCountByID(), 3) << "the table loads, so orders find their rows";
    EXPECT_EQ(Stored(Quillmoor_NewUserRewardDB::kState), R"({"1":"0","2":"0","3":"0"})");
    EXPECT_EQ(Stored(Quillmoor_NewUserRewardDB::kCD), "1");
    struct Case {
        const char* stored;
        int now, all;
    };
    // The first number is the lowest id still in state 0, or -1 if none is. The second is 1 when a
    // pack is in state 1, 2 when all are in state 2, and 0 otherwise. In the third case id 1 is at
    // 2 and id 2 at 1, which gives -1 and 1.
    const Case cases[] = {{R"({"1":"2","2":"0","3":"0"})", 2, 0}, {R"({"1":"2","2":"2","3":"2"})", -1, 2},
                          {R"({"1":"2","2":"1"})", -1, 1}, {R"({"1":"0","2":"2"})", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The state goes straight into storage with no new Init, so both getters must work from
        // the text stored at that moment.
        Store(Quillmoor_NewUserRewardDB::kState, c.stored);
        EXPECT_EQ(Quillmoor_NewUserRewardDB::GetNowGiftID(), c.now);
        EXPECT_EQ(Quillmoor_NewUserRewardDB::GetStateAllNewUserReward(), c.all);
    }
    // The loop leaves its last case stored, so all three packs are put back to 0. The clock is set
    // before Buy because the purchase time is compared as text below.
    Store(Quillmoor_NewUserRewardDB::kState, R"({"1":"0","2":"0","3":"0"})");
    ClockTo(2025, 5, 1, 10);
    Quillmoor_NewUserRewardDB::Buy(1);
    EXPECT_EQ(Stored(Quillmoor_NewUserRewardDB::kState), R"({"1":"2","2":"0","3":"0"})");
    EXPECT_FALSE(Quillmoor_NewUserRewardDB::GetNewUserRewardCDData());
    EXPECT_EQ(Stored(Quillmoor_NewUserRewardDB::kCDTime), "2025-05-01 10:00:00");
    // The pack was bought at 10:00. At 23:00 the flag is still down, and the next date raises it:
    // the calendar day decides, not 24 hours gone by.
    Quillmoor_NewUserRewardDB::SaveNewUserCDData(Date(2025, 5, 1, 23));
    EXPECT_FALSE(Quillmoor_NewUserRewardDB::GetNewUserRewardCDData()) << "the same day";
    Quillmoor_NewUserRewardDB::SaveNewUserCDData(Date(2025, 5, 2));
    EXPECT_TRUE(Quillmoor_NewUserRewardDB::GetNewUserRewardCDData());

    // The raw key has to be read before the getter, because the getter itself writes to it.
    EXPECT_EQ(Stored(Quillmoor_DailyTimePayDB::kState), "");
    EXPECT_EQ(Quillmoor_DailyTimePayDB::GetDailyTimePayLocal(), 0);
    EXPECT_EQ(Stored(Quillmoor_DailyTimePayDB::kState), "0") << "the first read stores 0";
    Quillmoor_DailyTimePayDB::Init();
    EXPECT_EQ(Quillmoor_DailyTimePayDB::GetDailyTimeItemCountByIndex(1), 3);
    Quillmoor_DailyTimePayDB::Buy();
    EXPECT_EQ(PaidOfferStates::DailyTimePay(), 2) << "the feature limits see the purchase";
    // On a new day the daily pack also loses its bought state, which goes from 2 back to 0.
    Quillmoor_DailyTimePayDB::SaveDailyTimeCDData(Date(2025, 5, 2));
    EXPECT_EQ(Quillmoor_DailyTimePayDB::GetDailyTimePayLocal(), 0);
    EXPECT_TRUE(Quillmoor_DailyTimePayDB::GetDailyTimeRewardCDData());
}

TEST_F(OffersTest, TheShippedOfferTablesKeepTheirInvariants) {
    Quillmoor_ItemForGame::GetInstance().Init();
    HeroDB::Init();
    using PC = Quillmoor_PayConfig;
    auto ids = [](const OfferTable& t) { return t.Ids(); };
    // Ids must run from 1 to n in order and without a gap, because loops that count from 1 to the
    // table's size, like those below, reach each row only then.
    auto oneToN = [](int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) v.push_back(i);
        return v;
    };
    Quillmoor_FirstPayDB::Init();
    Quillmoor_UpUpDB::Init();
    Quillmoor_NewUserRewardDB::Init();
    Quillmoor_DailyTimePayDB::Init();
    Quillmoor_MonthCardPayDB::Init();
    Quillmoor_WeekCardPayDB::Init();
    Quillmoor_TotalPayDB::Init();
    EXPECT_EQ(ids(Quillmoor_FirstPayDB::Table()), oneToN(1));
    EXPECT_EQ(ids(Quillmoor_UpUpDB::Table()), oneToN(5));
    EXPECT_EQ(ids(Quillmoor_NewUserRewardDB::Table()), oneToN(3)) << "newuser00 to newuser02";
    EXPECT_EQ(ids(Quillmoor_DailyTimePayDB::Table()), oneToN(1));
    EXPECT_EQ(ids(Quillmoor_MonthCardPayDB::State().Table()), oneToN(1));
    EXPECT_EQ(ids(Quillmoor_WeekCardPayDB::State().Table()), oneToN(1));
    const int milestones = Quillmoor_TotalPayDB::GetTotalPayReWardCountByID();
    EXPECT_EQ(ids(Quillmoor_TotalPayDB::Table()), oneToN(milestones));
    // Both price columns must rise strictly, since two milestones with the same price would open
    // together. The loop starts at 2 so that each row has one before it.
    for (int i = 2; i <= milestones; ++i) {
        EXPECT_GT(Quillmoor_TotalPayDB::Table().Float(i, "money"), Quillmoor_TotalPayDB::Table().Float(i - 1, "money"));
        EXPECT_GT(Quillmoor_TotalPayDB::Table().Float(i, "money_us"), Quillmoor_TotalPayDB::Table().Float(i - 1, "money_us"));
    }
    const int hero = Quillmoor_UpUpDB::ShootUpHero();
    ASSERT_TRUE(HeroDB::GetData(hero)) << "the ShootUp hero is a hero";
    EXPECT_EQ(HeroDB::GetData(hero)->TileType, Enums::TileType::Yellow);

    // Every reward row names a kind the reward popup grants.
    for (G type : {G::FirstPay, G::ShootUp, G::NewUser, G::DailyTimePay, G::MonthCardPay, G::WeekCardPay, G::TotalPay})
        for (int id = 1; id <= 6; ++id)
            for (const auto& row : OfferRewardRows::Rows(type, id, 0, 0)) {
                // Ids up to 6 are asked of each kind, though a table such as ShootUp holds only
                // five. An id past the end must therefore not come back as a row with amount 0.
                EXPECT_GT(row.num, 0);
                EXPECT_TRUE(row.id != static_cast<int>(Enums::ItemType::None) && row.id <= 22) << row.id;
            }

    // The pass: chapters 1 … 6, each tier's pay action id a pass product of the price list.
    Quillmoor_PassPayDB::Init();
    for (int c = 1; c <= 6; ++c) {
        SCOPED_TRACE(c);
        ASSERT_GT(Quillmoor_PassPayDB::GetPassPayLevelItemReWardCountByID(c), 0);
        // Chapters count from 1 and product names from 0, so chapter 3 must lead to passpay02 and
        // secpasspay02.
        EXPECT_EQ(PC::GetPayGameNameByPayID(Quillmoor_PassPayDB::GetPayIDByStage(c, "money")), "passpay0" + std::to_string(c - 1));
        EXPECT_EQ(PC::GetPayGameNameByPayID(Quillmoor_PassPayDB::GetPayIDByStage(c, "secmoney")),
                  "secpasspay0" + std::to_string(c - 1));
        // Each level needs a reward in all three tiers, and front() needs a list that is not
        // empty.
        for (int k = 1; k <= Quillmoor_PassPayDB::GetPassPayLevelItemReWardCountByID(c); ++k)
            for (int tier = 0; tier < 3; ++tier)
                EXPECT_GT(OfferRewardRows::Rows(G::PassPay, k, tier, c).front().num, 0);
    }
    EXPECT_EQ(Quillmoor_PassPayDB::GetPassPayLevelItemReWardCountByID(7), 0);

    // The funds: both tiers of each fund are growth-fund products; one row per fund and level.
    GrowthFundDB::Init();
    for (int f = 0; f < 3; ++f) {
        const auto rows = GrowthFundDB::GetListByType(f);
        ASSERT_FALSE(rows.empty());
        std::set<int> levels;
        for (const auto& r : rows) {
            // insert returns false in second for a level already in the set, so two rows for one
            // level of a fund fail here.
            EXPECT_TRUE(levels.insert(r.level).second);
            // The price pair is repeated on each row but asked for once per fund, so all rows of a
            // fund must carry the same pair.
            EXPECT_EQ(std::make_pair(r.cheapPrice, r.expensivePrice), GrowthFundDB::GetPriceByType(f));
            EXPECT_EQ(PC::GetPayBundleTypeByPayID(r.cheapPrice), 17);
            EXPECT_EQ(PC::GetPayBundleTypeByPayID(r.expensivePrice), 17);
            for (int tier = 0; tier < 3; ++tier)
                EXPECT_NE(Quillmoor_ItemForGame::GetInstance().GetGameItemEnumByItem(tier == 0 ? r.freeID : r.cheapId, Pro::id), 0);
        }
    }
}

}  // namespace
}  // namespace qm::test
