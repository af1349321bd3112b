// The battle pass on a 2-chapter table, the growth funds on a 3-row fund and the spend
// milestones: unlock and claim rules, older stored shapes, and states that only move forward.
#include "shell/boot/GeneralManager.h"
#include "tests/offers/offers_test_support.h"

namespace qm::test {
namespace {

using Pass = Quillmoor_PassPayDB;
using S = Enums::StageType;

// Data starts on the fourth line: the column names come first, then two filler lines that give no
// row.
constexpr const char* kPassHeader =
    "id,chapter,money,secmoney,level,freeId,freeNum,payId,payNum,secpayId,secpayNum\n-\n-\n";
// Chapter 1: levels 3, 5, 8 (rows listed out of order); chapter 2: levels 1, 2.
const std::string kPass = std::string(kPassHeader) +
                          "2,1,71,81,5,2001,20,3001,30,8001,1\n"
                          "1,1,71,81,3,2001,10,3001,15,8001,1\n"
                          "3,1,71,81,8,2001,40,3001,60,8001,2\n"
                          "4,2,72,82,1,2001,50,3001,70,8001,3\n"
                          "5,2,72,82,2,2001,60,3001,80,8001,4\n";

// Stores n default records for a stage of the Light mode. The number of records is what opens pass
// levels, so their content is left alone.
void Records(S stage, int n) { UserProfile::SetLevelProgress(Enums::ModeType::Light, stage, std::vector<UserProfile::LevelProgress>(n)); }

// Prints each level as three digits for the free, first paid and second paid tier, where 0 is
// locked, 1 claimable and 2 claimed. "110 000" reads as level 1 open in the free and first paid
// tiers and level 2 still locked.
std::string Tiers(int chapter, int levels) {
    std::string out;
    for (int k = 1; k <= levels; ++k) {
        for (int t = 0; t < 3; ++t) out += std::to_string(Pass::GetPassPayStageLevelItemRewardState(chapter, k, t));
        out += k < levels ? " " : "";
    }
    return out;
}

TEST_F(OffersTest, AFreshPassStateNumbersLevelsPerChapter) {
    Pass::InitFromText(kPass);
    // Numbering starts again in each chapter: table rows 4 and 5 are stored as levels 1 and 2 of
    // chapter 2, so the same first entry serves both chapters.
    const char* row0 = R"({"id":"1","free":"0","pay":"0","secpay":"0"})";
    EXPECT_EQ(Stored(Pass::kReward),
              std::string(R"({"1":[)") + row0 + R"(,{"id":"2","free":"0","pay":"0","secpay":"0"},{"id":"3","free":"0","pay":"0","secpay":"0"}],"2":[)" +
                  row0 + R"(,{"id":"2","free":"0","pay":"0","secpay":"0"}]})");
    EXPECT_EQ(Stored(Pass::kMarker), "fixed");
    EXPECT_EQ(Stored(Pass::kStage), R"({"1":"0","2":"0"})");
    EXPECT_EQ(Stored(Pass::kSecStage), R"({"1":"0","2":"0"})");
    // The row for 5 records stands first in the text, yet level 1 is the one that needs 3. Level
    // numbers follow the sorted record counts, not the order of the rows.
    EXPECT_EQ(Pass::GetPassPayLevelItemLevelNum(1, 1), 3) << "levels sorted by records";
    EXPECT_EQ(Pass::GetPayIDByStage(2, "secmoney"), 82);
    EXPECT_EQ(Pass::GetPayIDByStage(2, "other"), 0);

    // Without this reset the second table would meet the state stored by the first one instead of
    // building its own.
    ResetProfileWorld();
    Pass::InitFromText(std::string(kPassHeader) + "0,1,1,1,1,0,0,0,0,0,0\n1,1,1,1,2,0,0,0,0,0,0\n2,1,1,1,3,0,0,0,0,0,0\n");
    EXPECT_EQ(Stored(Pass::kReward).substr(0, 30), R"({"1":[{"id":"3","free":"0","pa)") << "0-based ids";
}

// Init brings each stored shape to one list per chapter, with ids renumbered by position (5 and 7
// both become 1) and a missing secpay added as 0. Claim states already in the save are kept, and
// levels the save lacks are not added here: one stored entry stays one entry.
TEST_F(OffersTest, OlderPassShapesAreMigrated) {
    struct Case {
        const char* name;
        const char* stored;
        const char* marker;
        const char* chapter1;  // chapter 1 as stored afterwards
    };
    // In the older shape a chapter's list is a string that itself holds JSON, in the current one a
    // real array. The third case shows that the marker alone is not believed: a save marked as
    // fixed is still converted when its content is of the older shape.
    const Case cases[] = {
        {"the older shape", R"({"1":"[{\"id\":\"5\",\"free\":\"2\",\"pay\":\"1\"}]"})", "",
         R"([{"id":"1","free":"2","pay":"1","secpay":"0"}])"},
        {"the current shape repaired", R"({"1":[{"id":"7","free":"1","pay":"0"}]})", "fixed",
         R"([{"id":"1","free":"1","pay":"0","secpay":"0"}])"},
        {"marked but of the older shape", R"({"1":"[{\"id\":\"5\",\"free\":\"2\"}]"})", "fixed",
         R"([{"id":"1","free":"2","secpay":"0"}])"},
        {"no object at all: kept aside, started afresh", "[1]", "fixed",
         R"([{"id":"1","free":"0","pay":"0","secpay":"0"},{"id":"2","free":"0","pay":"0","secpay":"0"},{"id":"3","free":"0","pay":"0","secpay":"0"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProfileWorld();
        Store(Pass::kReward, c.stored);
        Store(Pass::kMarker, c.marker);
        Pass::InitFromText(kPass);
        // Text that does not parse becomes an empty value, so a bad save ends at the assert below
        // with the case's name.
        const Json stored = JsonUtil::Parse(Stored(Pass::kReward)).value_or(Json());
        ASSERT_TRUE(stored.contains("1"));
        EXPECT_EQ(JsonUtil::Dump(stored["1"]), c.chapter1);
        EXPECT_TRUE(stored.contains("2")) << "a table chapter the save lacks is added";
        EXPECT_EQ(Stored(Pass::kMarker), "fixed");
    }
    // This reads the storage left by the last case, as each case resets the world only at its
    // start. A case added after that one would wipe the key.
    EXPECT_EQ(Stored(std::string(Pass::kReward) + "_unread"), "[1]");
}

TEST_F(OffersTest, PassLevelsOpenByRecordsAndTierPurchasesAndOnlyMoveForward) {
    Pass::InitFromText(kPass);
    // Chapter 1 needs 3, 5 and 8 records, so five records open its first two levels, in the free
    // tier only.
    Records(S::Forest, 5);
    Pass::CheckData();
    EXPECT_EQ(Tiers(1, 3), "100 100 000");
    EXPECT_EQ(Tiers(2, 2), "000 000") << "chapter 2's stage is locked: the walk stops there";
    // The purchase opens the levels already reached at once, without another CheckData. Level 3
    // stays at 0 because owning a tier does not replace the missing records.
    Pass::BuyTier(1, 1);
    EXPECT_EQ(Tiers(1, 3), "110 110 000");
    EXPECT_EQ(Pass::GetStageStatePassPayRewardState(1), 1);

    // Claim-all stores 2 for each claimable reward and leaves the claimed level numbers in
    // GeneralManager, one list per tier.
    Pass::GetAllRewards(1);
    EXPECT_EQ(GeneralManager::NowStorePassPayFreeGiftIndex, (std::vector<int>{1, 2}));
    EXPECT_EQ(GeneralManager::NowStorePassPayPayGiftIndex, (std::vector<int>{1, 2}));
    EXPECT_TRUE(GeneralManager::NowStorePassPaySecPayGiftIndex.empty());
    EXPECT_EQ(Tiers(1, 3), "220 220 000");
    EXPECT_EQ(Pass::GetStageStatePassPayRewardState(1), 0) << "free claimed, second tier not bought";
    // The answer is the first level whose record count is not reached, here the one that needs 8.
    EXPECT_EQ(Pass::GetUtilLockLevelID(1), 3);

    // Three attempts to move a state back: the purchase repeated, the bought flag set to 0, and a
    // claimed reward set to 1. If one got through, a repeated order could hand out rewards twice.
    Pass::BuyTier(1, 1);  // bought again (a repeated order)
    Pass::SetSimpleStatePassPayStage(1, 0);
    EXPECT_EQ(Tiers(1, 3), "220 220 000") << "claimed rewards stay claimed";
    EXPECT_EQ(Pass::GetSimpleStatePassPayStage(1), 1) << "a bought tier stays bought";
    Pass::SetPassPayStageLevelItemReWardState(1, 1, 0, 1);
    EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, 1, 0), 2);

    // The lists must be emptied on each call, or the second one would still offer levels 1 and 2.
    Pass::GetAllRewards(1);
    EXPECT_TRUE(GeneralManager::NowStorePassPayFreeGiftIndex.empty()) << "nothing claimable: the lists are emptied";
    EXPECT_EQ(Tiers(1, 3), "220 220 000");

    const OfferTable::Keys keys{Enums::MatchDBItemPro::num};
    // Chapter 1, level 2, first paid tier is the row for 5 records, whose payNum is 30. Level 9
    // does not exist and gives 0.
    EXPECT_EQ(Pass::GetSimplePassPayItemInfromatinoByName(1, 2, 1, 0, keys), std::vector<int>{30});
    EXPECT_EQ(Pass::GetSimplePassPayItemInfromatinoByName(1, 9, 1, 0, keys), std::vector<int>{0});
}

TEST_F(OffersTest, PassRowsAppendedOnReadKeepTheirNumbers) {
    Store(Pass::kMarker, "fixed");
    // The save holds one of chapter 1's three levels and none of chapter 2's two, so the others
    // have to be added while the state is in use.
    Store(Pass::kReward, R"({"1":[{"id":"1","free":"2","pay":"0","secpay":"0"}],"2":[]})");
    Pass::InitFromText(kPass);
    Records(S::Forest, 8);
    Records(S::Beach, 1);
    // Level 3 is read while level 2 is missing as well. Both must be appended in order, or the new
    // entry would sit at the wrong position with the wrong id.
    EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, 3, 0), 0);
    Pass::CheckData();
    const Json stored = JsonUtil::Parse(Stored(Pass::kReward)).value_or(Json());
    ASSERT_EQ(stored["1"].size(), 3u);
    EXPECT_EQ(stored["1"][1]["id"], "2");
    EXPECT_EQ(stored["1"][2]["id"], "3");
    // Eight records open all of chapter 1 and the claimed level 1 keeps its 2. One Beach record
    // opens the first level of chapter 2 only.
    EXPECT_EQ(Tiers(1, 3), "200 100 100");
    EXPECT_EQ(Tiers(2, 2), "100 000");
    EXPECT_EQ(Pass::GetStateAllPassPayRewardState(), 1);
}

// Fund 1 with rows at XP levels 1, 5 and 10; tiers bought by pay action ids 91 (cheap) and 92.
constexpr const char* kFund =
    "id,level,type,cheapPrice,expensivePrice,freeID,freeNum,cheapId,cheapNum,expensiveId,expensiveNum\n-\n-\n"
    "1,1,1,91,92,2001,100,2001,300,2001,600\n"
    "2,5,1,91,92,2001,200,2001,600,2001,1200\n"
    "3,10,1,91,92,2001,300,2001,900,2001,1800\n"
    "4,x,1,91,92,2001,300,2001,900,2001,1800\n";

// Prints the three tiers of each given level like Tiers does, but looks a level up by its XP
// level, such as 10, and not by its position.
std::string Fund(int fund, std::initializer_list<int> levels) {
    std::string out;
    for (int level : levels) {
        for (int t = 0; t < 3; ++t) out += std::to_string(GrowthFundDB::GetGrowthFundRewardState(fund, level, t));
        out += " ";
    }
    return out.substr(0, out.size() - 1);
}

TEST_F(OffersTest, GrowthFundLevelsOpenByXpLevelAndTierPurchases) {
    // The XP level is set first because InitFromText already opens the free rewards of the levels
    // reached.
    UserProfile::SetXPLevel(5);
    GrowthFundDB::InitFromText(kFund);
    // The fourth row has x for a level; it is logged and left out, and the other three still load.
    EXPECT_EQ(Errors("GROWTH FUND ROW SKIPPED"), 1);
    EXPECT_EQ(Fund(1, {1, 5, 10}), "100 100 000");
    EXPECT_FALSE(GrowthFundDB::GetIsGetAll());

    // A purchase arrives as a pay action id only, and the fund and tier are found by the price
    // columns: 91 is the cheap tier of fund 1.
    GrowthFundDB::BuyByActionId(91);
    EXPECT_TRUE(GrowthFundDB::GetBuyGrowthFundState(1, 1));
    EXPECT_EQ(Fund(1, {1, 5, 10}), "110 110 000");
    GrowthFundDB::GetAllRewards(1);
    // The lists hold row numbers 1 and 2, not the XP levels 1 and 5.
    EXPECT_EQ(GeneralManager::GrowthFundFreeGiftIndex, (std::vector<int>{1, 2}));
    EXPECT_EQ(GeneralManager::GrowthFundCheapGiftIndex, (std::vector<int>{1, 2}));
    EXPECT_EQ(Fund(1, {1, 5, 10}), "220 220 000");

    GrowthFundDB::BuyByActionId(91);  // the same tier again
    EXPECT_EQ(Fund(1, {1, 5, 10}), "220 220 000") << "claimed rewards stay claimed";
    // No fund has the price id 999, so nothing is bought.
    GrowthFundDB::BuyByActionId(999);
    EXPECT_EQ(Fund(1, {1, 5, 10}), "220 220 000");

    UserProfile::SetXPLevel(10);
    GrowthFundDB::CheckData();
    EXPECT_EQ(Fund(1, {1, 5, 10}), "220 220 110");
    // The second purchase opens the third tier on all three reached levels and leaves the claimed
    // 2s of the other tiers alone.
    GrowthFundDB::BuyByActionId(92);
    EXPECT_EQ(Fund(1, {1, 5, 10}), "221 221 111");
    // The first argument here is the row number, so 3 means the row for XP level 10. Tier 2 reads
    // its expensiveNum, 1800.
    EXPECT_EQ(GrowthFundDB::GetGrowthFundInfoByName(3, 2, {Enums::MatchDBItemPro::num}), std::vector<int>{1800});
    EXPECT_EQ(GrowthFundDB::GetPriceByType(1), (std::pair<int, int>{91, 92}));
}

TEST_F(OffersTest, TheFundsCloseOnlyWhenEveryRewardOfEveryFundIsClaimed) {
    UserProfile::SetXPLevel(10);
    GrowthFundDB::InitFromText(kFund);
    GrowthFundDB::GetAllRewards(1);
    EXPECT_FALSE(GrowthFundDB::GetIsGetAll()) << "free rewards alone leave the funds open";
    // Each purchase opens three more rewards, so the next claim-all takes six, and with the three
    // free ones all nine are claimed.
    GrowthFundDB::BuyByActionId(91);
    GrowthFundDB::BuyByActionId(92);
    GrowthFundDB::GetAllRewards(1);
    EXPECT_TRUE(GrowthFundDB::GetIsGetAll());
    GrowthFundDB::Init();  // the state read back
    EXPECT_TRUE(GrowthFundDB::GetIsGetAll());
}

TEST_F(OffersTest, AStoredFundStateIsReadBackAndGainsNewTableLevels) {
    // The stored fund owns the cheap tier and has claimed two rewards of level 1, but knows
    // nothing of levels 5 and 10.
    Store(GrowthFundDB::kState, R"({"BuyStateDatas":{"1":{"1":1,"2":0}},"RewardStateDatas":{"1":{"1":[2,2,0]}},"IsGetAll":false})");
    UserProfile::SetXPLevel(5);
    GrowthFundDB::InitFromText(kFund);
    EXPECT_EQ(Fund(1, {1, 5, 10}), "220 000 000");
    // CheckData fills in the levels the save lacks. At XP level 5 the second row opens in both the
    // free and the bought cheap tier, while level 10 stays locked.
    GrowthFundDB::CheckData();
    EXPECT_EQ(Fund(1, {1, 5, 10}), "220 110 000");

    // Text that cannot be parsed is kept under a second key and the state starts afresh. The
    // purchase is gone with it, so only the free digits are 1.
    Store(GrowthFundDB::kState, "{broken");
    GrowthFundDB::InitFromText(kFund);
    EXPECT_EQ(Stored(std::string(GrowthFundDB::kState) + "_unread"), "{broken");
    EXPECT_EQ(Fund(1, {1, 5, 10}), "100 100 000");
}

TEST_F(OffersTest, SpendMilestonesOpenByTheTotalPaidInWholeCents) {
    Quillmoor_TotalPayDB::Table().LoadText(R"([
        {"id": 1, "money": 6, "money_us": 0.99, "reward": [{"id": 2, "num": 60}]},
        {"id": 2, "money": 30, "money_us": 2.97, "reward": []},
        {"id": 3, "money": 98, "money_us": 14.99, "reward": []}])", "fixture");
    // The save knows milestone 1 only. Init adds the other two as 0 and leaves the claimed one as
    // it is.
    Store(Quillmoor_TotalPayDB::kState, R"({"1":"2"})");
    Quillmoor_TotalPayDB::Init();
    EXPECT_EQ(Stored(Quillmoor_TotalPayDB::kState), R"({"1":"2","2":"0","3":"0"})");

    // A total equal to the price is enough: 30 opens milestone 2, while milestone 3 waits for 98.
    UserProfile::SetTotalPay(30);
    Quillmoor_TotalPayDB::CheckData();
    EXPECT_EQ(Stored(Quillmoor_TotalPayDB::kState), R"({"1":"2","2":"1","3":"0"})");
    EXPECT_EQ(Quillmoor_TotalPayDB::GetStateAllTotalPayReward(), 1);
    Quillmoor_TotalPayDB::SetTotalPayReWard(2, 2);
    EXPECT_EQ(Quillmoor_TotalPayDB::GetStateAllTotalPayReward(), 0);
    Quillmoor_TotalPayDB::SetTotalPayReWard(2, 1);
    EXPECT_EQ(Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(2), 2) << "a claim is not taken back";

    // Three purchases of 0.99 reach 2.97 exactly, whatever the float sum says.
    ResetProfileWorld();
    // From here the money_us column counts. Against the money column a total of 2.97 would not
    // reach even the first milestone at 6. The fixture table stays loaded through the reset, but
    // the stored states have to be built again by Init.
    OrsinaSDK_ConfigData::SetIsUSPayPrice(true);
    Quillmoor_TotalPayDB::Init();
    float total = 0;
    // The sum of three floats may fall just under 2.97. Compared in cents it is 297 against 297,
    // which opens milestone 2, while 1499 is still far off.
    for (int i = 0; i < 3; ++i) total += 0.99f;
    UserProfile::SetTotalPay(total);
    Quillmoor_TotalPayDB::CheckData();
    EXPECT_EQ(Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(2), 1);
    EXPECT_EQ(Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(3), 0);
    EXPECT_EQ(Quillmoor_TotalPayDB::GetSimpleTotalPayItemInfromatinoByName(1, 0, {Enums::MatchDBItemPro::num}),
              std::vector<int>{60});
}

}  // namespace
}  // namespace qm::test
