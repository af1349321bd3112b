/*
 * Builds a small stall table in code and checks how it is parsed, indexed and patched by remote
 * rows. Row makes one line and Table joins good and deliberately bad ones; Load installs the text
 * and runs Init, which fills static data that the lookups read. A stall's place within its stage
 * comes from its row position modulo 5, so the order of lines in Table carries meaning, and the
 * line numbers expected in the warnings depend on it too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/LevelDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"
#include "tests/data/no_shipped_resources.h"

namespace qm {
namespace {

using test::NoShippedResources;

using Drop = Enums::LevelDrop;
using Enemy = Enums::EnemyType;
using Stage = Enums::StageType;

// One stall line: the ten leading cells, then the 24 ingredient cells (column index -> text).
std::string Row(const std::string& type, const std::string& stage, int stars, const std::string& name,
                const std::string& evo, std::map<int, std::string> ingredients = {}, int cells = 34) {
    // These ten cells are columns 0 to 9. Ingredient cells start at column 10, so the default of
    // 34 cells ends with column 33.
    std::vector<std::string> c = {type, stage, "3600", "150", std::to_string(stars), name, "chapter_" + stage,
                                  "7", "unused", evo};
    // Entries at or beyond the cell count are left out, so an entry for column 34 needs 35 cells.
    for (int i = 10; i < cells; ++i) c.push_back(ingredients.count(i) ? ingredients[i] : "");
    std::string line;
    for (std::size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
    return line + "\n";
}

// Basil is column 10, Chili 11, Sage 15, Curry 33.
std::string Table() {
    return std::string("type,stage,duration,payout,stars,name,chapter,vendor,unused,evo,ingredients...\n") +
           "-,-,-,-,-,-,-,-,-,-\n" +
           Row("Blob", "Forest", 0, "stall_blob", "Evo_Red_00", {{10, "3-6-12-0-25"}, {11, "0-0"}}) +
           Row("Mushroom", "Forest", 1, "stall_mushroom", "Evo_Yellow_00", {{10, "--5"}, {33, "1-2-3-4-5"}}) +
           Row("Snake", "Forest", 2, "stall_snake", "None", {{15, "2"}}) +
           Row("Bee", "Forest", 3, "stall_bee", "None") +
           Row("Spider", "Forest", 4, "stall_spider", "Evo_Green_00") +
           "\n" +  // an empty line is no stall
           Row("Crab", "Beach", 5, "stall_crab", "Evo_Red_01") +
           Row("Shell", "Beach", 6, "stall_shell", "Evo_Blue_01", {{10, "1-x"}}) +  // bad amount
           Row("Fish", "Beach", 7, "stall_fish", "Evo_Purple_01") +
           "Turtle,Beach,1\n" +
           Row("Dragonfly", "Beach", 1, "stall_dragonfly", "None") +
           Row("Blob", "Beach", 1, "stall_blob2", "None") +
           Row("Rat", "Mountains", 1, "stall_rat", "Evo_Red_02", {{10, "1-2-3-4-5-6"}, {34, "1"}}, 35);
}

class StallTableTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Resources::ClearOverrides();
        // Remote rows left from one test would patch the table of the next one.
        RemoteSettings::Clear();
        StoreDB::ResetForTests();
    }
    static void Load(const std::string& text = Table()) {
        Resources::SetOverride(StoreDB::DataPath, text);
        StoreDB::Init();
    }
};

TEST_F(StallTableTest, RowsCarryTheirCellsAndFilePositions) {
    Load();
    const auto* blob = StoreDB::GetStoreDataRaw(Enemy::Blob);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->Stage, Stage::Forest);
    EXPECT_EQ(blob->Duration, 3600);
    EXPECT_EQ(blob->Payout, 150);
    EXPECT_EQ(blob->VendorOffset, 7);
    EXPECT_EQ(blob->NameKey, "stall_blob");
    EXPECT_EQ(blob->ChapterKey, "chapter_Forest");
    EXPECT_EQ(blob->Evo, Enums::Evos::Evo_Red_00);
    // Bad rows keep their places, so the next Beach stall is still third.
    const auto* fish = StoreDB::GetStoreDataRaw(Enemy::Fish);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->Index, 7);
    std::vector<Enemy> order;
    for (const auto& r : StoreDB::GetAllStoreDataRaw()) order.push_back(r.Type);
    EXPECT_EQ(order, (std::vector<Enemy>{Enemy::Blob, Enemy::Mushroom, Enemy::Snake, Enemy::Bee, Enemy::Spider,
                                         Enemy::Crab, Enemy::Fish, Enemy::Rat}));
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Owl), nullptr);
}

TEST_F(StallTableTest, MalformedRowsAreSkippedWithTheirLine) {
    // The capture has to start before Load, because the warnings come while the table is parsed.
    LogCapture log;
    Load();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "StoreDB line 10: ingredient amount \"x\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "StoreDB line 12: 3 cells"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "StoreDB line 13: \"Dragonfly\" is no enemy type"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "StoreDB line 14: repeats the stall Blob"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "more than 5 amounts"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "INGREDIENT INDEX PROBLEMO!!"));  // column 34 counts as Basil
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Shell), nullptr);
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Blob)->Stage, Stage::Forest);
}

TEST_F(StallTableTest, IngredientsPerStarStep) {
    Load();
    struct Case {
        Enemy type;
        int stars;
        StoreDB::Ingredients expected;
    } cases[] = {
        {Enemy::Blob, 0, {{Drop::ingredient_00_Basil, 3}}},
        {Enemy::Blob, 1, {{Drop::ingredient_00_Basil, 3}}},
        {Enemy::Blob, 2, {{Drop::ingredient_00_Basil, 6}}},
        {Enemy::Blob, 4, {}},  // "0" stores nothing
        {Enemy::Blob, 5, {{Drop::ingredient_00_Basil, 25}}},
        {Enemy::Blob, 6, {}},
        {Enemy::Mushroom, 1, {{Drop::ingredient_00_Basil, 5}, {Drop::ingredient_04_Curry, 1}}},  // "--5"
        {Enemy::Mushroom, 2, {{Drop::ingredient_04_Curry, 2}}},
        {Enemy::Rat, 5, {{Drop::ingredient_00_Basil, 5}}},  // the sixth amount is dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.type) + " " + std::to_string(c.stars));
        // The amounts in a cell belong to stars 1, 2 and so on, and 0 stars reads the first:
        // "3-6-12-0-25" gives 3 for 0 and 1 stars and 6 for 2. Empty parts take up no step, so
        // "--5" means 5 for one star and nothing for two. Ingredients whose amount is 0 or missing
        // are left out of the map.
        EXPECT_EQ(StoreDB::GetIngredientsRequirements(c.type, c.stars), c.expected);
    }
    LogCapture log;
    // The map is empty for an unknown stall and for one that needs nothing; the warning tells the
    // two apart.
    EXPECT_TRUE(StoreDB::GetIngredientsRequirements(Enemy::Owl, 1).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "INGRED PROBLEM"));
}

TEST_F(StallTableTest, StallsByIngredientListEachStallOnce) {
    Load();
    Load();  // loading again never repeats a stall in the by-ingredient index
    // Rat appears once although its column 34 also falls back to Basil. Shell, whose Basil cell
    // was bad, is not listed.
    EXPECT_EQ(StoreDB::GetListOfStallsByIngredient(Drop::ingredient_00_Basil),
              (std::vector<Enemy>{Enemy::Blob, Enemy::Mushroom, Enemy::Rat}));
    // A cell of zeros still registers the stall.
    EXPECT_EQ(StoreDB::GetListOfStallsByIngredient(Drop::ingredient_00_Chili), (std::vector<Enemy>{Enemy::Blob}));
    EXPECT_EQ(StoreDB::GetListOfStallsByIngredient(Drop::ingredient_00_Sage), (std::vector<Enemy>{Enemy::Snake}));
    LogCapture log;
    EXPECT_TRUE(StoreDB::GetListOfStallsByIngredient(Drop::ingredient_03_Cocoa).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GetListOfStallsByIngredient DATA PROBLEMOS"));
}

TEST_F(StallTableTest, StageRequirementsByStallPosition) {
    Load();
    const auto unlocks = LevelDB::GetStallUnlocks();
    for (const auto& row : StoreDB::GetAllStoreDataRaw()) {
        SCOPED_TRACE(Enums::ToString(row.Type));
        // Five places make up a stage: Crab at position 5 has place 0 and Fish at 7 has place 2.
        const int p = row.Index % 5;
        auto u = unlocks.find(row.Stage);
        // UnlockAt comes from the level data, not from the stall line; a stage without unlocks
        // there gives 0.
        EXPECT_EQ(row.UnlockAt, u == unlocks.end() ? 0 : u->second[static_cast<std::size_t>(p)]);
        EXPECT_EQ(StoreDB::GetRestLevelRequirements(row.Stage)[static_cast<std::size_t>(p)], row.UnlockAt);
    }
    EXPECT_EQ(StoreDB::GetStarRequirements(Stage::Forest), (std::vector<int>{0, 1, 2, 3, 4}));
    // Crab and Fish sit at places 0 and 2. The rejected Shell leaves a 0 at its place instead of
    // moving Fish forward.
    EXPECT_EQ(StoreDB::GetStarRequirements(Stage::Beach), (std::vector<int>{5, 0, 7, 0, 0}));
    // A stage without stalls below the stage count has five zeros; beyond it, six.
    EXPECT_EQ(StoreDB::GetStarRequirements(Stage::Swamp), std::vector<int>(5, 0));
    EXPECT_EQ(StoreDB::GetRestLevelRequirements(Stage::Arena), std::vector<int>(6, 0));
    EXPECT_EQ(StoreDB::GetStarRequirements(Stage::Arena), std::vector<int>(6, 0));
}

TEST_F(StallTableTest, EvoMaterialsSpiceRarityAndColumns) {
    Load();
    EXPECT_EQ(StoreDB::GetStallByEvo(Enums::Evos::Evo_Red_00), Enemy::Blob);
    EXPECT_EQ(StoreDB::GetStallByEvo(Enums::Evos::None), Enemy::Snake);  // the first row without an evo
    // Enemy::None is the answer for no match, unlike the None evo just above, which does find a
    // stall.
    EXPECT_EQ(StoreDB::GetStallByEvo(Enums::Evos::Evo_Green_05), Enemy::None);

    const std::pair<Drop, int> rarity[] = {{Drop::ingredient_00_Basil, 0}, {Drop::ingredient_01_Nutmeg, 0},
                                           {Drop::ingredient_00_Sage, 1},  {Drop::ingredient_03_Cloves, 3},
                                           {Drop::ingredient_04_Wasabi, 7}, {Drop::ingredient_04_Curry, 8}};
    // The number in the name is not the rarity: Basil and Sage both carry 00 but give 0 and 1, and
    // Wasabi and Curry both carry 04 but give 7 and 8.
    for (const auto& [drop, expected] : rarity) EXPECT_EQ(StoreDB::GetSpiceRarity(drop), expected);

    EXPECT_EQ(StoreDB::GetIngIndex(0), Drop::ingredient_00_Basil);
    // The index is the column minus 10: Sage is in column 15 and Curry in column 33.
    EXPECT_EQ(StoreDB::GetIngIndex(5), Drop::ingredient_00_Sage);
    EXPECT_EQ(StoreDB::GetIngIndex(23), Drop::ingredient_04_Curry);
    LogCapture log;
    // Index 24 is one past the last spice; it logs an error and falls back to Basil, just as
    // column 34 does in the table.
    EXPECT_EQ(StoreDB::GetIngIndex(24), Drop::ingredient_00_Basil);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "INGREDIENT INDEX PROBLEMO!!"));

    EXPECT_EQ(StoreDB::SignOffsets().at(Enemy::Octopus), Vec3(132, -5, 0));
    EXPECT_EQ(StoreDB::SignOffsets().at(Enemy::Shell), Vec3(0, -17, 0));
    EXPECT_EQ(StoreDB::SignOffsets().count(Enemy::Crab), 0u);
}

TEST_F(StallTableTest, RemoteRowsReplaceOnlyRowsOfTheSameShapeAndName) {
    std::string same = Row("Blob", "Forest", 2, "stall_blob", "Evo_Blue_00", {{10, "9"}});
    // The remote text is one row without the line end that Row adds.
    same.pop_back();
    // It has 20 cells against the table's 34, so the shape differs although type and name match.
    std::string shorter = Row("Snake", "Forest", 9, "stall_snake", "None", {}, 20);
    shorter.pop_back();
    // The shape matches here, but the name cell differs from the name in the setting's key.
    std::string renamed = Row("Bee", "Forest", 2, "stall_wasp", "None");
    renamed.pop_back();
    RemoteSettings::Set("StoreDB_stall_blob", same);
    RemoteSettings::Set("StoreDB_stall_snake", shorter);
    RemoteSettings::Set("StoreDB_stall_bee", renamed);
    RemoteSettings::Set("StoreDB_stall_spider", "");
    // The settings must be there first, because Init matches the rows with texts stored under
    // StoreDB_ plus the stall's name.
    Load();
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Blob)->StarsRequirement, 2);
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Blob)->Evo, Enums::Evos::Evo_Blue_00);
    EXPECT_EQ(StoreDB::GetIngredientsRequirements(Enemy::Blob, 1), (StoreDB::Ingredients{{Drop::ingredient_00_Basil, 9}}));
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Snake)->StarsRequirement, 2);  // the shorter text is ignored
    EXPECT_EQ(StoreDB::GetIngredientsRequirements(Enemy::Snake, 1),
              (StoreDB::Ingredients{{Drop::ingredient_00_Sage, 2}}));
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Bee)->StarsRequirement, 3);
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Spider)->StarsRequirement, 4);
}

TEST_F(StallTableTest, MissingTableGivesEmptyAnswers) {
    NoShippedResources none;
    LogCapture log;
    StoreDB::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ENEMYDB IS NULL!"));
    EXPECT_TRUE(StoreDB::GetAllStoreDataRaw().empty());
    EXPECT_EQ(StoreDB::GetStoreDataRaw(Enemy::Blob), nullptr);
    EXPECT_EQ(StoreDB::GetStallByEvo(Enums::Evos::Evo_Red_00), Enemy::None);
    // Five zeros still come back, so a caller may index the five places even without a table.
    EXPECT_EQ(StoreDB::GetStarRequirements(Stage::Forest), std::vector<int>(5, 0));
    EXPECT_TRUE(StoreDB::GetIngredientsRequirements(Enemy::Blob, 1).empty());
}

}  // namespace
}  // namespace qm
