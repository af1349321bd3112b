// The offers' shared storage rules: per-id state rebuilds, reward rows of a JSON table, bad
// stored state and bad table rows, and a paid order's change made once.
#include "offers/catalogue/state/OfferOrders.h"
#include "offers/catalogue/state/OfferState.h"
#include "offers/catalogue/tables/OfferTable.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"

#include "tests/offers/offers_test_support.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

using Pro = Enums::MatchDBItemPro;
// The ids the table is taken to hold: Fill and Set rebuild the stored object against them, so 9 in
// the cases below is a stale id.
const std::vector<int> kIds{1, 2, 3};

// Each case plants raw text, makes one call and compares the whole stored text, so key order
// counts too: fill keeps what is there in its place and appends the missing ids with 0.
TEST_F(OffersTest, PerIdStateFillsSetsAndReadsByTheRebuildRules) {
    struct Case {
        const char* name;
        const char* stored;
        int id, code;          // -1: fill only
        const char* expected;  // the stored text afterwards
    };
    // In the fourth case the object is rebuilt from kIds: 1 keeps its 2, 2 takes the new 1, 3 is
    // added as 0 and 9 is gone. Set writes only when the stored object already has the id and its
    // code would go up; otherwise even missing ids are not filled in.
    const Case cases[] = {
        {"fill adds the missing ids", R"({"1":"2"})", -1, 0, R"({"1":"2","2":"0","3":"0"})"},
        {"fill keeps stale ids", R"({"9":"1"})", -1, 0, R"({"9":"1","1":"0","2":"0","3":"0"})"},
        {"fill starts an object", "", -1, 0, R"({"1":"0","2":"0","3":"0"})"},
        {"set adds missing ids and drops stale ones", R"({"1":"2","2":"0","9":"1"})", 2, 1, R"({"1":"2","2":"1","3":"0"})"},
        {"set after a clear writes nothing", "0", 2, 1, "0"},
        {"set on nothing stored writes nothing", "", 2, 1, ""},
        {"set of an id the object lacks writes nothing", R"({"1":"0"})", 2, 1, R"({"1":"0"})"},
        {"set never moves a code back", R"({"1":"2","2":"0","3":"0"})", 1, 1, R"({"1":"2","2":"0","3":"0"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store("Offer", c.stored);
        if (c.id < 0) OfferState::Fill("Offer", kIds);
        else OfferState::Set("Offer", kIds, c.id, c.code);
        EXPECT_EQ(Stored("Offer"), c.expected);
    }
    // Get tells two kinds of absence apart: -1 when nothing is stored at all, 0 when an object is
    // stored but lacks the id.
    Store("Offer", "");
    EXPECT_EQ(OfferState::Get("Offer", 1), -1);
    Store("Offer", R"({"1":"2"})");
    EXPECT_EQ(OfferState::Get("Offer", 1), 2);
    EXPECT_EQ(OfferState::Get("Offer", 2), 0);
}

TEST_F(OffersTest, StoredStateThatDoesNotReadIsKeptAsideAndTakenAsNoState) {
    // One text is cut short; the other two are valid JSON but not an object, and they count as
    // unreadable just the same.
    for (const char* bad : {"{\"1\":", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(bad);
        Store("Offer", bad);
        EXPECT_EQ(OfferState::Get("Offer", 1), -1);
        // The copy must exist before Fill runs, since Fill then writes a new object under the same
        // name.
        EXPECT_EQ(Stored(std::string("Offer") + OfferState::kUnreadSuffix), bad);
        OfferState::Fill("Offer", kIds);
        EXPECT_EQ(Stored("Offer"), R"({"1":"0","2":"0","3":"0"})");
    }
    // A single number follows a slightly different rule: text that does not parse is kept aside
    // and replaced with 0 at once, by the read itself. Empty text also ends up stored as 0.
    Store("Single", "x7");
    EXPECT_EQ(OfferState::GetInt("Single"), 0);
    EXPECT_EQ(Stored("Single_unread"), "x7");
    EXPECT_EQ(Stored("Single"), "0");
    Store("Single", "");
    EXPECT_EQ(OfferState::GetInt("Single"), 0);
    EXPECT_EQ(Stored("Single"), "0");
}

TEST_F(OffersTest, AJsonTableReadsRewardRowsAndSkipsBadRows) {
    OfferTable table;
    // Four rows are dropped: the second id 1, the one with no id, the bare string and the one
    // whose reward is not an array. The first id 1 wins. The stray 7 inside its reward list does
    // not cost it the row and still counts as a reward.
    ASSERT_TRUE(table.LoadText(R"([
        {"id": 1, "money": 6.9, "reward": [{"id": 1, "num": 500, "isDark": 0}, {"id": 0, "num": 5, "bindID": -1}, 7]},
        {"id": 1, "reward": []},
        {"money": 3, "reward": []},
        "not a pack",
        {"id": 2, "reward": {"id": 1}},
        {"id": 3, "reward": [{"id": 2, "num": 20}]}
    ])", "fixture"));
    EXPECT_EQ(table.Ids(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Errors("OFFER TABLE ROW SKIPPED"), 4);
    // The fraction is cut off, not rounded: 6.9 reads as 6.
    EXPECT_EQ(table.Int(1, "money"), 6);
    EXPECT_EQ(table.RewardCount(1), 3);
    // Values come back in the order of the keys, not of the JSON, so the reward with id 1 and num
    // 500 reads as 0, 500, 1.
    const OfferTable::Keys keys{Pro::bindID, Pro::num, Pro::id};
    EXPECT_EQ(table.RewardFields(1, 0, keys), (std::vector<int>{0, 500, 1})) << "a row without bindID reads 0";
    EXPECT_EQ(table.RewardFields(1, 1, keys), (std::vector<int>{-1, 5, 0})) << "-1 asks for a random item";
    EXPECT_EQ(table.RewardFields(1, 2, keys), (std::vector<int>{0, 0, 0})) << "a row that is no object";
    // Index 3 is past the last of the three rewards and reads as zeros instead of failing.
    EXPECT_EQ(table.RewardFields(1, 3, keys), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(table.RewardItemId(3, 0), 2);
    // A table must be an array. A failed load also drops the rows loaded before, here ids 1 and 3.
    EXPECT_FALSE(table.LoadText("{}", "fixture"));
    EXPECT_TRUE(table.Empty());
}

TEST_F(OffersTest, APaidOrderChangesOfferStateOnceAndInOneCommit) {
    const TempDir dir;  // a store of its own: no other run's file, no journal left beside it
    ASSERT_TRUE(Preferences::Open((dir.Path() / "prefs.db").string()));
    int runs = 0;
    // Writes the run count, so a second run would show as 2 in the store as well as in runs.
    auto change = [&] {
        ++runs;
        Store("A", std::to_string(runs));
        Store("B", std::to_string(runs));
    };
    // Lets earlier writes land first, so that they are not counted among the commits measured
    // below.
    ASSERT_TRUE(Preferences::WaitForWrites());
    const int commits = Preferences::WritesCommitted();
    // The order id arrives wrapped in quotes but is recorded without them, so the bare GPA.1
    // further down counts as the same order.
    EXPECT_TRUE(OfferOrders::Apply("\"GPA.1\"", change));
    ASSERT_TRUE(Preferences::WaitForWrites());
    EXPECT_EQ(Preferences::WritesCommitted() - commits, 1) << "both writes and the order's record in one commit";
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(OfferOrders::WasApplied("GPA.1"));
    EXPECT_EQ(OfferOrders::Applied(), std::vector<std::string>{"GPA.1"});
    EXPECT_FALSE(OfferOrders::Apply("GPA.1", change)) << "a repeated order";
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Stored("A"), "1");
    // An order the grant ledger already holds as granted is not changed again either.
    ASSERT_TRUE(OrsinaSDK_GrantedOrders::MarkGranted("GPA.2"));
    EXPECT_FALSE(OfferOrders::Apply("GPA.2", change));
    EXPECT_EQ(runs, 1);
    // The file is closed before its folder goes out of scope, and later tests get a store in
    // memory again.
    Preferences::Close();
    Preferences::OpenInMemory();
}

}  // namespace
}  // namespace qm::test
