/*
 * Checks how the switch table is parsed and queried, and how an install is assigned the data
 * folder that table comes from. Expectations run against in-memory state: the table text is a
 * resource override, the weights are an AB block, and the time is a fixed device clock or a test
 * server. The choice leaves two stored values, a date text that marks it as made and the folder
 * name, and a non-empty mark stops later draws. The objects under test are singletons, so the
 * fixture clears shared state around the tests. Overrides, block and clock must be in place before
 * Init or CreateABTest runs, because those calls read them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <vector>

#include "data/Quillmoor_ControllerDB.h"
#include "platform/core/Log.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/device/Preferences.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "tests/data/no_shipped_resources.h"
#include "platform/device/HttpClient.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDKGameControlAB.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "tests/shell/server_clock_support.h"

namespace qm {
namespace {

using test::NoShippedResources;

// The first line holds the titles, and the typed and the untyped parse both skip the two lines
// below it. Order matters: ShootUp lists its giftID 3 row before the giftID 1 row, and StarBad has
// a valid row before the one with star 5. The last row has four cells for seven titles.
constexpr const char* kSwitches =
    "id,name,actionType,status,parameterType,giftID,star\n"
    "int,string,string,bool,string,int,int\n"
    "ID,Name,Kind,On,Param,Gift,Star\n"
    "1,Normal,mode,true,none,0,0\n"
    "2,Spriter,feature,FALSE,none,0,0\n"
    "3,ShootUp,gift,false,none,3,2\n"
    "4,ShootUp,gift,true,none,1,2\n"
    "5,StarOn,gift,True,none,0,2\n"
    "6,StarOff,gift,false,none,0,3\n"
    "7,StarBad,gift,true,none,0,3\n"
    "8,StarBad,gift,true,none,0,5\n"
    "9, Padded , x , tRUE , x , twelve , 1 \n"
    "10,Garbled,x,yes,x,0,0\n"
    "11,Short,x,true\n";

class SwitchTest : public ::testing::Test {
protected:
    // Reset runs on both sides of a test, so one that stops at a failed ASSERT still leaves
    // nothing behind in the singletons.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Resources::ClearOverrides();
        Preferences::OpenInMemory();
        Preferences::DeleteAll();
        OrsinaSDK_StorageMgr::GetInstance().DelateKey();
        UserProfile::Reset();
        Random::Reset();
        OrsinaSDKGameControlAB::SetGameControlAB(std::nullopt);
        Quillmoor_ControllerDB::ResetForTests();
        // The folder choice reports itself: an earlier test's report posts must not stay on
        // the wire and reach the next test's server.
        HttpClient::Reset();
        OrsinaSDK_TimeTool::ResetDeviceClock();
        Engine::ResetAll();  // no game clock: the device clock above is the time
    }
    static OrsinaSDK_StorageMgr& Storage() { return OrsinaSDK_StorageMgr::GetInstance(); }
    // The override goes in before Init, which reads the table. It serves the data_A path, so this
    // helper suits tests where the folder stays data_A; the others set their own overrides and
    // call Init or CreateABTest themselves.
    static Quillmoor_ControllerDB& Load() {
        Resources::SetOverride("data_A/datacsv/ContorllerLimit", kSwitches);
        auto& db = Quillmoor_ControllerDB::Instance();
        db.Init();
        return db;
    }
    // The date is handed over as plain text and not parsed here, which lets a test pass one that
    // cannot be read.
    static void Block(const char* validFrom, std::vector<std::pair<std::string, int>> weights) {
        OrsinaSDKGameControlAB::SetGameControlAB(OrsinaSDKManager_TestData{validFrom, std::move(weights)});
    }
    // Returns milliseconds. The optional is dereferenced without a check, so the text must be a
    // date ParseLocal accepts.
    static std::int64_t At(const char* localTime) { return *Quillmoor_ControllerDB::ParseLocal(localTime); }
    // The device clock; without a game clock the choice reads it.
    static void Now(const char* localTime) {
        std::int64_t ms = At(localTime);
        // The lambda captures ms by value because it is called after Now has returned. The clock
        // stands still at that moment, which is why tests can compare whole date texts exactly.
        OrsinaSDK_TimeTool::SetDeviceClock(
            [ms] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)); });
    }
};

TEST_F(SwitchTest, PlainSwitchesAnswerTheirFirstRowAndOnWhenAbsent) {
    LogCapture log;
    auto& db = Load();
    EXPECT_TRUE(db.JudgeLimit("Normal"));
    EXPECT_FALSE(db.JudgeLimit("Spriter"));   // "FALSE" in any letter case
    EXPECT_TRUE(db.JudgeLimit("Padded"));     // titles and cells are trimmed
    EXPECT_FALSE(db.JudgeLimit("Garbled"));   // a word other than true/false is off
    EXPECT_TRUE(db.JudgeLimit("NotInTable"));
    EXPECT_TRUE(db.JudgeLimit("normal"));     // names compare exactly
    EXPECT_TRUE(db.JudgeLimit("Short"));      // the short row is skipped
    // Eleven rows follow the three head lines; Short is dropped, which leaves 10.
    EXPECT_EQ(db.dataList().size(), 10u);
    // Index 8 is the row with ID 9, since the list keeps the order of the text. Its gift cell
    // holds the word "twelve".
    EXPECT_EQ(db.dataList()[8].giftID, 0);    // a number cell with text reads 0
    EXPECT_TRUE(log.Contains("dataList.LIST :10"));
    EXPECT_EQ(db.DataPath(), "data_A/datacsv/ContorllerLimit");
}

// The first row of that name whose giftID is not above the asked gift decides. For gift 2, the row
// with 3 is skipped and the row with 1 answers true; for gift 3, the row with 3 already applies
// and answers false. When no row is left, the switch counts as on, just as for an absent name.
TEST_F(SwitchTest, GiftSwitchesPassOverRowsForLaterGifts) {
    auto& db = Load();
    EXPECT_TRUE(db.JudgeGiftLimit("ShootUp", 2));   // the giftID 3 row is passed over
    EXPECT_FALSE(db.JudgeGiftLimit("ShootUp", 3));  // the first row now applies
    EXPECT_TRUE(db.JudgeGiftLimit("ShootUp", 0));   // no row applies
    EXPECT_TRUE(db.JudgeGiftLimit("Normal", 99));
    EXPECT_TRUE(db.JudgeGiftLimit("NotInTable", 1));
}

// StarOn has star 2, so 0 to 2 pass and 3 does not. StarBad would allow star 1 by its first row
// alone, but its other row has star 5, outside 0 to 3, and that turns the whole name off.
// NotInTable with 4 shows that the asked star is range-checked even when no row exists, while 3
// falls back to on.
TEST_F(SwitchTest, StarSwitchesLetTheOfferShowUpToTheRowsStarCount) {
    auto& db = Load();
    struct Case {
        const char* name;
        int star;
        bool expected;
    } cases[] = {
        {"StarOn", 0, true},   {"StarOn", 2, true},     {"StarOn", 3, false},
        {"StarOff", 1, false},                                    // switched off
        {"StarBad", 1, false}, {"StarBad", 0, false},             // one row with star 5
        {"StarOn", 4, false},  {"StarOn", -1, false},             // stars outside 0 ... 3
        {"NotInTable", 4, false}, {"NotInTable", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.star));
        EXPECT_EQ(db.JudgeStarLimit(c.name, c.star), c.expected);
    }
    // This query takes no star count, yet it treats a bad row and an absent name the same way as
    // the query above.
    EXPECT_TRUE(db.JudgeShootUpStar("StarOn"));
    EXPECT_FALSE(db.JudgeShootUpStar("StarBad"));
    EXPECT_TRUE(db.JudgeShootUpStar("NotInTable"));
}

// Unlike the typed list, this parse keeps a short row: the line "3" becomes a map with the key "a"
// alone, so reading "b" from it with at() would throw. Titles and cells are trimmed here too.
TEST_F(SwitchTest, UntypedParseKeepsEveryRowFromTheThirdLine) {
    auto rows = Quillmoor_ControllerDB::ParseConfig(std::string("a , b\nskip\n 1 ,2\n3\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("a"), "1");
    EXPECT_EQ(rows[0].at("b"), "2");
    EXPECT_EQ(rows[1].size(), 1u);
}

// Init ran inside Load, but with no block the mark stays empty, so a block that arrives later can
// still lead to a choice. The folder reads data_A, its value after a reset.
TEST_F(SwitchTest, WithoutAnABBlockNothingIsChosen) {
    Load();
    EXPECT_EQ(UserProfile::getDataPathStorge(), "");
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");
}

// The stored first launch, 20 May, lies before the block's date of 1 June, so the weight for B is
// ignored although the clock already says July. The mark then holds the first launch time, not the
// time of the choice.
TEST_F(SwitchTest, InstallsFromBeforeTheValidityDateKeepTheirFolderForGood) {
    Resources::SetOverride("data_B/datacsv/ContorllerLimit", kSwitches);
    Block("2024-06-01 00:00:00", {{"B", 10}});
    Now("2024-07-01 12:00:00");
    // The first launch is stored as milliseconds in decimal text, the same form that ClearABTest
    // writes.
    Storage().SetString(Quillmoor_ControllerDB::FirstTimeKey, std::to_string(At("2024-05-20 08:00:00")), true);
    Quillmoor_ControllerDB::Instance().CreateABTest();
    EXPECT_EQ(UserProfile::getDataPathStorge(), "2024-05-20 08:00:00");
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");

    // The choice has been made: a later run draws nothing even for a new first launch.
    Storage().SetString(Quillmoor_ControllerDB::FirstTimeKey, std::to_string(At("2024-06-20 08:00:00")), true);
    // 20 June is after the validity date, so a fresh choice would take data_B; only the mark from
    // the first run prevents it.
    Quillmoor_ControllerDB::Instance().CreateABTest();
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");
}

TEST_F(SwitchTest, NewInstallsDrawTheirFolderByWeightFromOneToBelowTheTotal) {
    for (const char* folder : {"data_B", "data_C"})
        Resources::SetOverride(std::string(folder) + "/datacsv/ContorllerLimit", kSwitches);
    Now("2024-07-01 12:00:00");  // no stored first launch: now counts
    // r runs from 1 to total - 1: every folder but the last wins its weight in draws, the
    // last one fewer; expected are the draws each folder wins out of total - 1.
    struct Case {
        std::vector<std::pair<std::string, int>> weights;
        std::map<std::string, int> wins;
    };
    // The winner is the first folder whose running sum of weights reaches r. With A 1 and B 2 the
    // total is 3 and r is 1 or 2: r = 1 stops at A, r = 2 at B. With A 2 and B 1, both draws stop
    // at A.
    const std::vector<Case> cases = {
        {{{"A", 1}, {"B", 1}}, {{"data_A", 1}}},                          // A 1, B 1: always A
        {{{"A", 2}, {"B", 1}}, {{"data_A", 2}}},                          // the last folder wins no draw
        {{{"A", 1}, {"B", 2}}, {{"data_A", 1}, {"data_B", 1}}},
        {{{"A", 1}, {"B", 1}, {"C", 2}}, {{"data_A", 1}, {"data_B", 1}, {"data_C", 1}}},
        {{{"C", 3}}, {{"data_C", 2}}},                                    // a single weight: always it
        {{{"A", 0}, {"B", -4}, {"C", 2}}, {{"data_C", 1}}},               // weights of 0 or less count 0
    };
    constexpr int kRuns = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.weights));
        Block("2024-06-01", c.weights);
        int draws = 0;
        for (const auto& [folder, n] : c.wins) draws += n;
        std::map<std::string, int> wins;
        for (int i = 0; i < kRuns; ++i) {
            // Without emptying the mark, the first run's folder would be kept for the remaining
            // runs and nothing more would be drawn.
            UserProfile::setDataPathStorge("");
            Quillmoor_ControllerDB::Instance().CreateABTest();
            ++wins[UserProfile::getDataPathValueStorge()];
        }
        EXPECT_EQ(UserProfile::getDataPathStorge(), "2024-07-01 12:00:00");
        // Folders that never won are not visited, but their absence still fails the test: with two
        // expected folders the other would have 2000 wins, far outside 1000 plus or minus 100.
        for (const auto& [folder, n] : wins) {
            SCOPED_TRACE(folder);
            ASSERT_TRUE(c.wins.count(folder)) << n << " wins for a folder that cannot win";
            // A sole winner leaves no room for chance, so its count must be exact. Shared wins get
            // a tolerance of 100 in 2000 runs, more than four standard deviations for these
            // splits.
            if (c.wins.size() == 1) EXPECT_EQ(n, kRuns);
            else EXPECT_NEAR(n, kRuns * c.wins.at(folder) / draws, kRuns / 20);
        }
    }
}

// With a total of 1 the range from 1 to total - 1 is empty, so the one folder with a positive
// weight is taken without a draw. With a total of 0 no folder qualifies and the stored one stays.
TEST_F(SwitchTest, WeightsThatLeaveNothingToDrawTakeTheOnlyFolderOrKeepTheStoredOne) {
    for (const char* folder : {"data_B", "data_C"})
        Resources::SetOverride(std::string(folder) + "/datacsv/ContorllerLimit", kSwitches);
    Now("2024-07-01");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> weights;
        const char* expected;
        LogLevel level;
        const char* logged;
    };
    // Two such weights add up to 4294967294, which no 32-bit int holds. The logged text shows that
    // the sum is formed in a wider type and rejected, not wrapped to -2.
    const int kMax = std::numeric_limits<int>::max();
    const std::vector<Case> cases = {
        {"one weight of 1", {{"B", 1}}, "data_B", LogLevel::Warning, "weights sum to 1"},
        {"one weighted folder among empty ones", {{"A", 0}, {"C", 1}, {"B", 0}}, "data_C", LogLevel::Warning,
         "data_C is taken"},
        {"all weights 0", {{"B", 0}}, "data_C", LogLevel::Warning, "weights sum to 0"},
        {"no weights", {}, "data_C", LogLevel::Warning, "weights sum to 0"},
        {"negative weights", {{"B", -3}}, "data_C", LogLevel::Warning, "weights sum to 0"},
        {"a sum beyond any draw", {{"A", kMax}, {"B", kMax}}, "data_C", LogLevel::Error, "4294967294"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::setDataPathStorge("");
        // data_C differs from the reset value data_A, so a kept folder can be told from a fall
        // back to the default.
        UserProfile::setDataPathValueStorge("data_C");  // the stored folder
        Block("2024-06-01", c.weights);
        LogCapture log;
        Quillmoor_ControllerDB::Instance().CreateABTest();
        EXPECT_TRUE(log.Contains(c.level, c.logged));
        EXPECT_EQ(UserProfile::getDataPathValueStorge(), c.expected);
        EXPECT_FALSE(UserProfile::getDataPathStorge().empty());  // the choice has been made
    }
}

TEST_F(SwitchTest, WeightsOutsideThirtyTwoBitsReadAsZero) {
    LogCapture log;
    auto block = OrsinaSDKManager_TestData::FromJson(JsonUtil::ParseObject(
        R"({"ValidataTime":"2024-06-01","TestValue":{"A":4294967297,"B":3,"C":18446744073709551615,"D":"7"}})"));
    // Stops the test here if the block was not parsed, because the next check dereferences it.
    ASSERT_TRUE(block);
    // 2^32 + 1 once read as a weight of 1 and 2^64 - 1 as -1.
    EXPECT_EQ(block->TestValue,
              (std::vector<std::pair<std::string, int>>{{"A", 0}, {"B", 3}, {"C", 0}, {"D", 0}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TestValue.A"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TestValue.C"));
    // "7" is a string, not a number out of range: it also reads as 0, but without a warning.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "TestValue.D"));
}

// Init makes the choice before it reads the table, so one call is enough. D is the only weight and
// wins any draw from 1 to 4.
TEST_F(SwitchTest, TheChosenFolderDecidesWhichSwitchTableIsRead) {
    Resources::SetOverride("data_A/datacsv/ContorllerLimit", kSwitches);
    // Normal is on in data_A and off here, so the answer tells which table was read. The two "-"
    // lines fill the places the parser skips.
    Resources::SetOverride("data_D/datacsv/ContorllerLimit",
                           "id,name,actionType,status,parameterType,giftID,star\n-\n-\n1,Normal,x,false,x,0,0\n");
    Block("2024-06-01", {{"D", 5}});
    Now("2024-07-01");
    auto& db = Quillmoor_ControllerDB::Instance();
    db.Init();
    EXPECT_EQ(db.DataPath(), "data_D/datacsv/ContorllerLimit");
    EXPECT_FALSE(db.JudgeLimit("Normal"));
}

// A bad validity date and a bad stored first launch end differently: the first postpones the
// choice, the second is replaced by the current time and the choice goes ahead.
TEST_F(SwitchTest, UnreadableConfigurationOrStorageNeverStopsTheStart) {
    Block("next tuesday", {{"B", 5}});
    {
        LogCapture log;
        Quillmoor_ControllerDB::Instance().CreateABTest();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "next tuesday"));
        EXPECT_EQ(UserProfile::getDataPathStorge(), "");  // left for a readable configuration
    }
    Resources::SetOverride("data_B/datacsv/ContorllerLimit", kSwitches);
    // The same instance now chooses, which works only because the failed attempt left the mark
    // empty.
    Block("2024-06-01", {{"B", 5}});
    Now("2024-07-01 09:30:00");
    Storage().SetString(Quillmoor_ControllerDB::FirstTimeKey, "garbage", true);
    {
        LogCapture log;
        Quillmoor_ControllerDB::Instance().CreateABTest();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "garbage"));
        // The mark shows the clock's time in place of the unreadable one. That time is after 1
        // June, so the install counts as new and B is drawn.
        EXPECT_EQ(UserProfile::getDataPathStorge(), "2024-07-01 09:30:00");
        EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_B");
    }
}

// The same rule with the folder as a reset leaves it: a weight of 0 for B must not move the
// install off data_A, yet the choice still counts as made.
TEST_F(SwitchTest, WeightsWithNothingToDrawKeepTheStoredFolder) {
    Block("2024-06-01", {{"B", 0}});
    Now("2024-07-01");
    LogCapture log;
    Quillmoor_ControllerDB::Instance().CreateABTest();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "weights sum to 0"));
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");
    EXPECT_FALSE(UserProfile::getDataPathStorge().empty());
}

// Three things change together: the mark is emptied, the folder returns to data_A and the first
// launch is overwritten with now. Were the old first launch kept, the next choice would compare
// that earlier time with the validity date.
TEST_F(SwitchTest, ClearingTheChoiceCountsTheInstallAsNewFromNow) {
    Resources::SetOverride("data_C/datacsv/ContorllerLimit", kSwitches);
    UserProfile::setDataPathStorge("2024-01-01 00:00:00");
    UserProfile::setDataPathValueStorge("data_C");
    Now("2024-08-01 10:00:00");
    Quillmoor_ControllerDB::Instance().ClearABTest();
    EXPECT_EQ(UserProfile::getDataPathStorge(), "");
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");
    EXPECT_EQ(Storage().GetString(Quillmoor_ControllerDB::FirstTimeKey, "", true), std::to_string(At("2024-08-01 10:00:00")));
}

TEST_F(SwitchTest, TheFirstLaunchOfANewInstallIsTheGameClocksTime) {
    // The device clock says June (before the validity date); the server says July.
    Resources::SetOverride("data_B/datacsv/ContorllerLimit", kSwitches);
    Block("2024-06-01", {{"B", 5}});
    Now("2024-05-20 08:00:00");
    // The device clock stands before 1 June and would keep data_A, so data_B can only come from
    // the server's time. The answer is set before Quillmoor_LoadTime is created, and the requests
    // must settle before the choice reads the clock.
    test::TimeServer server;
    server.AnswerTime(At("2024-07-01 09:30:00"));
    Quillmoor_LoadTime::Create();
    ASSERT_TRUE(test::SettleRequests());
    Quillmoor_ControllerDB::Instance().CreateABTest();
    EXPECT_EQ(UserProfile::getDataPathStorge(), "2024-07-01 09:30:00");
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_B");
}

// Time and seconds are optional and outer spaces are ignored. Both date separators must match,
// month and hour must be in range, and nothing may follow the seconds.
TEST_F(SwitchTest, DatesReadInTheUsualForms) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"2024-06-01", true},         {"2024/06/01 08:30", true},  {"2024-06-01T08:30:15", true},
        {" 2024-06-01 08:30:15 ", true}, {"2024-13-01", false},    {"2024-06-01 25:00", false},
        {"2024-06/01", false},        {"", false},                 {"2024-06-01 08:30:15x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Quillmoor_ControllerDB::ParseLocal(c.text).has_value(), c.ok);
    }
    // Formatting gives one fixed form whatever was read: dashes, and seconds filled in as 00.
    EXPECT_EQ(Quillmoor_ControllerDB::FormatLocal(At("2024/06/01 08:30")), "2024-06-01 08:30:00");
}

TEST_F(SwitchTest, MissingTableLeavesEverySwitchOn) {
    // A named object, so that it lives until the end of the test and covers Init below.
    NoShippedResources none;
    LogCapture log;
    auto& db = Quillmoor_ControllerDB::Instance();
    db.Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ContorllerLimit"));
    EXPECT_TRUE(db.dataList().empty());
    // Spriter is off in kSwitches, so a table left over from an earlier test would show up here.
    EXPECT_TRUE(db.JudgeLimit("Spriter"));
    EXPECT_TRUE(db.JudgeGiftLimit("ShootUp", 1));
}

}  // namespace
}  // namespace qm
