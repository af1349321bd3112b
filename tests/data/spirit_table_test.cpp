/*
 * Drives the spirit's level table, in which the row for level n has index n - 1, and the queries
 * that start at the player's current level. Load installs a table and parses it; At changes level
 * and rain on the fake record, which the queries consult when called, so one loaded table serves
 * many cases. The feature switch depends on two further tables. The table classes hold static
 * data, which the fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/SpiritDB.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/core/Resources.h"
#include "tests/data/no_shipped_resources.h"
#include "tests/data/fake_player_record.h"

namespace qm {
namespace {

using test::NoShippedResources;

// Levels 1-5; level 3 is a breakthrough.
constexpr const char* kFairy =
    "LvId,AtkInc,RecInc,HpInc,RainCost,GoldCost,Color,NameId,Model,Name,IsStage,GiftLevel\n"
    "int,int,int,int,int,int,int,int,string,string,int,int\n"
    "Level,Attack,Recovery,Health,Rain,Gold,Colour,Name id,Model,Name,Break,Gift\n"
    "1,10,1,100,10,100,0,1,m1,Sprite,0,1\n"
    "2,20,2,200,20,200,0,1,m1,Sprite,0,1\n"
    "3,30,3,300,15,300,0,1,m1,Sprite,1,2\n"
    "4,40,4,400,5,400,1,2,m2,Sprite,0,2\n"
    "5,50,5,500,5,500,1,2,m2,Sprite,0,3\n";

constexpr int kRain = 103;

class SpiritTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Resources::ClearOverrides();
        // In-memory preferences keep values stored by earlier runs out of the tests.
        Preferences::OpenInMemory();
        SpiritDB::ResetForTests();
        Quillmoor_ControllerDB::ResetForTests();
        Quillmoor_ActionLimitDB::ResetForTests();
        // One test installs a text lookup, which would otherwise stay in place for the tests after
        // it.
        Enums::SetTextLookup(nullptr);
    }
    static void Load(const char* text = kFairy) {
        Resources::SetOverride(SpiritDB::DataPath, text);
        SpiritDB::Init();
    }
    void At(int level, int rain = 0) {
        record.spiritLevel = level;
        record.spiritRains[kRain] = rain;
    }
    test::FakePlayerRecord record;
};

TEST_F(SpiritTest, LevelsToTheNextBreakthroughAndWhatTheRainPaysFor) {
    Load();
    struct Case {
        int level, rain;
        int toBreak, paid;
    } cases[] = {
        {1, 35, 2, 2},   // 10 and 20 are paid, 15 is not
        {1, 25, 2, 2},   // 10 paid, 20 passed over, 15 paid
        {1, 45, 2, 3},   // all three rows up to the breakthrough
        {1, 0, 2, 0},
        {3, 100, 0, 1},  // on the breakthrough row: that row alone
        {4, 100, 2, 2},  // no breakthrough ahead: up to the table's end
        {5, 100, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " rain " + std::to_string(c.rain));
        At(c.level, c.rain);
        // With a breakthrough ahead this is the distance to it: level 1 to level 3 gives 2. With
        // none ahead it counts the rows left, the current one included, so level 4 gives 2 and
        // level 5 gives 1.
        EXPECT_EQ(SpiritDB::GetLevelForToNextBreak(), c.toBreak);
        EXPECT_EQ(SpiritDB::GetRainCostCount(), c.paid);
    }
}

TEST_F(SpiritTest, CostsOfTheNextLevelUps) {
    Load();
    At(2);
    // Offset 0 is the current level's own row, so level 2 pays the 200 of row index 1.
    EXPECT_EQ(SpiritDB::GetGoldCostForEveryLevel(0), 200);
    EXPECT_EQ(SpiritDB::GetGoldCostForEveryLevel(1), 300);
    EXPECT_EQ(SpiritDB::GetGoldCostForEveryLevel(10), 0);  // beyond the table
    EXPECT_EQ(SpiritDB::GetRainNumByCount(0), 0);
    EXPECT_EQ(SpiritDB::GetRainNumByCount(1), 20);
    // The rows of levels 2, 3 and 4 add up to 20 + 15 + 5; a count of 9 adds level 5 and stops at
    // 45.
    EXPECT_EQ(SpiritDB::GetRainNumByCount(3), 40);
    EXPECT_EQ(SpiritDB::GetRainNumByCount(9), 45);  // rows beyond the table cost nothing
}

TEST_F(SpiritTest, StatSumsOfTheCurrentLevelAndOfTheNextOnes) {
    Load();
    At(2);
    struct Case {
        int count;
        bool state;
        int atk, rec, hp;
    } cases[] = {
        {0, false, 30, 3, 300},  // the gain of level 2: rows 0 and 1
        {0, true, 0, 0, 0},
        {1, false, 60, 6, 600},
        {2, true, 70, 7, 700},   // what levels 3 and 4 add
        {9, true, 120, 12, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.state ? " next" : " total"));
        // With state false the sum runs from the first row through the current level plus count:
        // 10 + 20 + 30 = 60 for count 1. With true it covers the added rows alone: 30 + 40 = 70
        // for count 2, and a count of 9 stops at the table's end with 120.
        auto p = SpiritDB::GetProperty(c.count, c.state);
        EXPECT_EQ(p.Atk, c.atk);
        EXPECT_EQ(p.Rec, c.rec);
        EXPECT_EQ(p.HP, c.hp);
    }
}

TEST_F(SpiritTest, RowsGiftLevelsNamesAndTheLastLevel) {
    Resources::SetOverride(SpiritDB::DataPath, kFairy);  // loaded by the first lookup
    const SpiritData* row = SpiritDB::GetDataByIndex(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Lv, 3);
    EXPECT_EQ(row->IsStage, 1);
    EXPECT_EQ(row->Model, "m1");
    EXPECT_FALSE(row->IsLevelMaxed());
    EXPECT_TRUE(SpiritDB::GetDataByIndex(4)->IsLevelMaxed());
    {
        LogCapture log;
        EXPECT_EQ(SpiritDB::GetDataByIndex(5), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fairy"));
    }
    At(5);
    EXPECT_EQ(SpiritDB::GetGiftLevelByLv(), 3);
    At(9);
    // Level 9 has no row, and the gift level falls back to 1.
    EXPECT_EQ(SpiritDB::GetGiftLevelByLv(), 1);

    Enums::SetTextLookup([](std::string_view key) {
        // The key carries the row's NameId, which is 2 for level 4. Returning other keys unchanged
        // makes a wrongly built key show up in the comparison.
        return key == "spirte_Name_2" ? std::string("Dawn sprite") : std::string(key);
    });
    EXPECT_EQ(SpiritDB::GetNameStr(*SpiritDB::GetDataByIndex(3)), "Dawn sprite");
}

TEST_F(SpiritTest, TheFeatureNeedsItsSwitchAndItsLimit) {
    const char* switches = "id,name,actionType,status,parameterType,giftID,star\n-\n-\n1,Spriter,x,%s,x,0,0\n";
    const char* limits = "id,name,condition1,condition2,condition3,condition4,condition5,actionType,actionIndex\n-\n-\n"
                         "1,Spirite,,,,,%d,,\n";
    struct Case {
        const char* on;
        int xpNeeded;
        bool open;
    } cases[] = {{"false", 0, false}, {"true", 5, false}, {"true", 0, true}, {"false", 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.on) + " " + std::to_string(c.xpNeeded));
        char text[256];
        std::snprintf(text, sizeof text, switches, c.on);
        Resources::SetOverride("data_A/datacsv/ContorllerLimit", text);
        Quillmoor_ControllerDB::Instance().Init();
        std::snprintf(text, sizeof text, limits, c.xpNeeded);
        Resources::SetOverride(Quillmoor_ActionLimitDB::DataPath, text);
        Quillmoor_ActionLimitDB::GetInstance().Init();
        // True means the feature is open, whatever the method's name suggests: the switch must be
        // on and the record must meet the number in condition5.
        EXPECT_EQ(SpiritDB::GetIsLockSpirite(), c.open);
    }
}

TEST_F(SpiritTest, TheTableEndsBeforeABadRowSoLevelsKeepTheirRows) {
    LogCapture log;
    Load("LvId,AtkInc,RecInc,HpInc,RainCost,GoldCost,Color,NameId,Model,Name,IsStage,GiftLevel\n-\n-\n"
         "1,10,1,100,10,100,0,1,m1,Sprite,0,1\n"
         "2,x,2,200,20,200,0,1,m1,Sprite,0,1\n"
         "3,30,3,300,15,300,0,1,m1,Sprite,1,2\n"
         "4,40,4\n");
    // Rows after the bad one are dropped even when well formed: keeping level 3 would move it to
    // index 1, where level 2 is looked up. Level 1 is then the last row and counts as maxed.
    EXPECT_EQ(SpiritDB::spiritDatas().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fairy: row 2 AtkInc \"x\" is no integer"));
    EXPECT_TRUE(SpiritDB::GetDataByIndex(0)->IsLevelMaxed());
}

TEST_F(SpiritTest, MissingTableGivesASpiritWithoutLevels) {
    // Needed because the overrides are already cleared, so Init would otherwise find the shipped
    // table.
    NoShippedResources none;
    LogCapture log;
    SpiritDB::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fairy"));
    EXPECT_EQ(SpiritDB::GetDataByIndex(0), nullptr);
    EXPECT_EQ(SpiritDB::GetGiftLevelByLv(), 1);
    EXPECT_EQ(SpiritDB::GetRainCostCount(), 0);
    EXPECT_EQ(SpiritDB::GetLevelForToNextBreak(), 0);
}

}  // namespace
}  // namespace qm
