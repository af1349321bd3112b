/*
 * Checks how LevelDB builds its light, dark and Normal books from table rows, and what its lookups
 * answer from them. The helpers write rows as text, Provide puts them over a book's path, and
 * LevelDB::Init reads them together with any remote rows, so both must be set before Init. The
 * player record, dark mode, chapter and stall selection are consulted at lookup time and may
 * change afterwards. Nearly all of this is static state, which the fixture resets around each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameSession.h"
#include "data/LevelDB.h"
#include "data/StallSelection.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"
#include "tests/data/fake_player_record.h"

namespace qm {
namespace {

using ET = Enums::EnemyType;
using ST = Enums::StageType;

// Writes one count per enemy kind, where the position picks the kind: {"2", "1"} means two Blobs
// and one Blob2, and a count in the fourth cell means Shells. Short lists are padded with blank
// cells up to 15, and anything past 15 is left out.
std::string Counts(const std::vector<std::string>& counts) {
    std::string line;
    for (int k = 0; k < 15; ++k) {
        if (k) line += ",";
        line += k < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(k)] : "";
    }
    // Two more blank cells make 17, so that the level number lands in the eighteenth.
    return line + ",,";
}
// First row of a level: 27 cells.
std::string Level(const std::vector<std::string>& counts, int number, bool boss = false, int energy = 6,
                  const std::string& drop = "None") {
    // The tests read these cells back as star requirements 10 and 5, and 120 and 80 as boosts of
    // 1.2 and 0.8. The row ends in a newline, which a remote row has to drop.
    return Counts(counts) + "," + std::to_string(number) + "," + std::to_string(energy) + ",2,10,5," + drop + "," +
           (boss ? "b" : "") + ",0,120,80\n";
}
// The blank number cell makes the row a further wave of the level above it.
std::string Wave(const std::vector<std::string>& counts) { return Counts(counts) + ",\n"; }

class LevelBooks : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        // Under this root a book the test does not provide is missing, and tests that expect an
        // empty Normal book or a load error count on that.
        Resources::SetRoot(QM_TEST_DIR "/data/fixtures/d2a_root");
        Resources::ClearOverrides();
        RemoteSettings::Clear();
        Tuning::ResetToDefaults();
        GameSession::Reset();
        StoreDB::ResetForTests();
        StallSelection::Reset();
        LevelDB::Reset();
    }
    void TearDown() override {
        LevelDB::Reset();
        GameSession::Reset();
        RemoteSettings::Clear();
        Resources::ClearOverrides();
        Resources::SetRoot(QM_RESOURCE_DIR);
        Engine::ResetAll();
    }
    // LevelDB is not handed this object, yet its answers follow what a test writes here. As a
    // member it exists before SetUp runs and until after TearDown, and each test gets a new one.
    test::FakePlayerRecord record;
    static void Provide(const std::string& path, const std::string& rows) {
        Resources::SetOverride(path, "titles\nskip\nskip\n" + rows);
    }
};

// Stage 0: an unnumbered wave, levels 3 (two rows), 5, 7 (boss); stage 1: levels 1, 2 (boss).
std::string TwoStages() {
    // The fall in level number from 7 to 1 opens stage 1. The boss flag does not: in the last test
    // a level 2 follows a boss level 1 within one stage.
    return Wave({"1"}) + Level({"2", "1"}, 3) + Wave({"0", "0", "1"}) + Level({"1"}, 5, false, 6, "gold_2x") +
           Level({"1"}, 7, true) + Level({"0", "0", "0", "2"}, 1, false, 6, "gold_2x") + Level({"1"}, 2, true);
}

TEST_F(LevelBooks, LevelsWavesStagesAndBossesFollowTheRows) {
    Provide("data_A/datacsv/LevelDB", TwoStages());
    Provide(LevelDB::DarkPath, TwoStages());
    LevelDB::Init();

    const auto& light = LevelDB::LightBook();
    ASSERT_EQ(light.size(), 2u);
    const auto& forest = light.at(ST::Forest);
    // The unnumbered wave forms a level of its own.
    ASSERT_EQ(forest.size(), 4u);
    EXPECT_EQ(forest[0]->Waves, (std::vector<std::vector<ET>>{{ET::Blob}}));
    EXPECT_EQ(forest[1]->Waves, (std::vector<std::vector<ET>>{{ET::Blob, ET::Blob, ET::Blob2}, {ET::Blob3}}));
    EXPECT_EQ(forest[1]->EnergyCost, 6);
    EXPECT_EQ(forest[1]->StarRequirements, (std::array<int, 2>{10, 5}));
    EXPECT_FLOAT_EQ(forest[1]->AttackBoost, 1.2f);
    EXPECT_FLOAT_EQ(forest[1]->HealthBoost, 0.8f);
    EXPECT_EQ(forest[2]->DropLevelDrop(), Enums::LevelDrop::gold_2x);
    // The row only flags a boss with "b". Which boss it is follows from its order among the file's
    // boss rows, not from the enemy counts.
    EXPECT_EQ(forest[3]->BossType, ET::Boss_Blob);
    // The index runs on across stages and leaves out the unnumbered first level: Forest's numbered
    // levels take 0 to 2, so Beach's take 3 and 4.
    EXPECT_EQ(forest[1]->GlobalIndex, 0);

    const auto& beach = light.at(ST::Beach);
    ASSERT_EQ(beach.size(), 2u);
    EXPECT_EQ(beach[0]->Waves[0], (std::vector<ET>{ET::Shell, ET::Shell}));
    EXPECT_EQ(beach[1]->BossType, ET::Boss_Mushroom);  // the file's second boss
    EXPECT_EQ(beach[1]->GlobalIndex, 4);

    const auto& dark = LevelDB::DarkBook().at(ST::Forest);
    // The same rows cost double in the dark book: 6 becomes 12.
    EXPECT_EQ(dark[1]->EnergyCost, 12);
    EXPECT_TRUE(dark[1]->IsDark);
    EXPECT_EQ(dark[1]->GlobalIndex, 0);
    // The Normal book is missing: only its empty first stage.
    EXPECT_EQ(LevelDB::NormalBook().size(), 1u);
    EXPECT_TRUE(LevelDB::NormalBook().at(ST::Forest).empty());
}

// The books get one, two and three levels, so the count in the answer tells which book was used.
TEST_F(LevelBooks, ActiveBookFollowsDarkModeAndLevelMode) {
    Provide("data_A/datacsv/LevelDB", Level({"1"}, 1));
    Provide(LevelDB::DarkPath, Level({"1"}, 1) + Level({"1"}, 2));
    Provide("data_A/datacsv/LevelDB_Normal", Level({"1"}, 1) + Level({"1"}, 2) + Level({"1"}, 3));
    LevelDB::Init();
    EXPECT_EQ(LevelDB::GetAllLevels(), (std::vector<int>{1}));
    record.levelMode = Enums::LevelMode::Normal;
    EXPECT_EQ(LevelDB::GetAllLevels(), (std::vector<int>{3}));
    EXPECT_EQ(LevelDB::GetSubLevel(ST::Forest, 0)->GlobalIndex, Tuning::LightModeMaxLevel);
    // The record still says Normal here, so dark mode takes precedence over the level mode.
    GameSession::DarkMode = true;
    EXPECT_EQ(LevelDB::GetAllLevels(), (std::vector<int>{2}));
    // One level is the light book's size even though dark mode is on, so this call goes by its
    // arguments and not by the active book.
    EXPECT_EQ(LevelDB::GetAllStages(true, false)[0].size(), 1u);
}

TEST_F(LevelBooks, RemoteRowsAreKeyedByStageAndLevel) {
    std::string replaced = Level({"0", "0", "0", "0", "0", "0", "1"}, 1, false, 9);
    // Level ends its row with a newline; a remote setting holds the bare row.
    replaced.pop_back();
    RemoteSettings::Set("Level_01_01", Json(replaced));
    RemoteSettings::Set("Level_01_01_dark", Json(replaced));
    // This row is numbered 4 but stored under the key of level 3. Level 3 is expected to keep the
    // file's energy of 6, not take 99.
    std::string other = Level({"1"}, 4, false, 99);
    other.pop_back();
    RemoteSettings::Set("Level_00_03", Json(other));
    Provide("data_A/datacsv/LevelDB", TwoStages());
    Provide(LevelDB::DarkPath, TwoStages());
    LevelDB::Init();
    const auto& beach = LevelDB::LightBook().at(ST::Beach);
    EXPECT_EQ(beach[0]->EnergyCost, 9);
    EXPECT_EQ(beach[0]->Waves[0], (std::vector<ET>{ET::Fish}));
    // The dark book has its own key, and the doubling applies to remote rows as well: 9 becomes
    // 18.
    EXPECT_EQ(LevelDB::DarkBook().at(ST::Beach)[0]->EnergyCost, 18);
    EXPECT_EQ(LevelDB::LightBook().at(ST::Forest)[1]->EnergyCost, 6);
}

// A remote row's key writes the stage and the level number with two digits at least, a
// sign counted among them.
TEST_F(LevelBooks, RemoteRowKeysWriteNumbersWithTwoDigitsAtLeast) {
    struct Case {
        int stage, number;
        const char* key;
        int energy;  // from the remote row
    };
    // The drop from 105 to -3 starts stage 1. Every energy differs from the file rows' default of
    // 6, so a level that reads 6 shows that its key was not found.
    const Case cases[] = {{0, 7, "Level_00_07", 17}, {0, 12, "Level_00_12", 22}, {0, 105, "Level_00_105", 35},
                          {1, -3, "Level_01_-3", 43}};
    std::string rows;
    for (const Case& c : cases) {
        rows += Level({"1"}, c.number);
        std::string remote = Level({"1"}, c.number, false, c.energy);
        remote.pop_back();
        RemoteSettings::Set(c.key, Json(remote));
    }
    Provide("data_A/datacsv/LevelDB", rows);
    LevelDB::Init();
    std::vector<int> forest, beach;
    for (const Case& c : cases) (c.stage == 0 ? forest : beach).push_back(c.energy);
    std::vector<int> read;
    for (const auto& level : LevelDB::LightBook().at(ST::Forest)) read.push_back(level->EnergyCost);
    EXPECT_EQ(read, forest);
    read.clear();
    for (const auto& level : LevelDB::LightBook().at(ST::Beach)) read.push_back(level->EnergyCost);
    EXPECT_EQ(read, beach);
}

TEST_F(LevelBooks, BadRowsAndOutOfRangeLookupsWarn) {
    Provide("data_A/datacsv/LevelDB", Level({"1"}, 1) + Wave({"", "1"}) + "1,2,3\n" + Level({"1"}, 2, false, 6, "nope"));
    LogCapture log;
    LevelDB::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LEVELDATA ERROR"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LevelDB line 6"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LevelDB line 7"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LEVELDB IS NULL!"));  // dark and Normal books
    EXPECT_EQ(LevelDB::GetAllLevels(), (std::vector<int>{1}));

    EXPECT_EQ(LevelDB::GetSubLevel(ST::Forest, 1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SUBLEVEL INVALID -> Forest (1) "));
    EXPECT_FALSE(LevelDB::GetWave(ST::Beach, 0, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "WAVE REQUESTED IS INVALIDBeach _ 0 _0"));
    EXPECT_EQ(LevelDB::GetLastBossIndex(ST::Snow), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "STAGE INVALID -> Snow"));
    // Forest exists but has no boss, and the answer is the same 0 as for the absent Snow stage;
    // only the warning tells them apart.
    EXPECT_EQ(LevelDB::GetLastBossIndex(ST::Forest), 0);
}

TEST_F(LevelBooks, StallUnlocksStageCompletionAndBubbles) {
    Provide("data_A/datacsv/LevelDB", TwoStages());
    LevelDB::Init();
    auto unlocks = LevelDB::GetStallUnlocks();
    EXPECT_EQ(unlocks[ST::Forest], (std::array<int, 6>{1, 4, 0, 0, 0, 0}));
    EXPECT_EQ(unlocks[ST::Beach], (std::array<int, 6>{0, 2, 0, 0, 0, 0}));

    EXPECT_FLOAT_EQ(LevelDB::GetStageCompletion(ST::Forest), 0.0f);
    record.levels[ST::Forest] = {{3, true}, {2, true}, {1, false}};
    // The stars 3 + 2 + 1 make 6, out of 3 for each of the stage's four levels, including the
    // unplayed one.
    EXPECT_FLOAT_EQ(LevelDB::GetStageCompletion(ST::Forest), 6.0f / 12.0f);

    // Level 1 of Forest: two Blobs and a Blob2 in the first wave, a Blob3 in the second.
    EXPECT_EQ(LevelDB::GetEnemyList(ST::Forest, 1), (std::map<ET, int>{{ET::Blob, 4}}));
    // The boss wave counts only the boss, and only when it is the reference kind's boss.
    GameSession::CurrentStage = ST::Forest;
    GameSession::Chapter = 0;
    EXPECT_EQ(LevelDB::GetEnemyList(ST::Forest, 3), (std::map<ET, int>{{ET::Blob, Tuning::BossIngredientAmount}}));
    // The next chapter has another reference kind, so the Blob boss adds nothing and the map is
    // empty instead of holding a zero count.
    GameSession::Chapter = 1;
    EXPECT_TRUE(LevelDB::GetEnemyList(ST::Forest, 3).empty());
}

TEST_F(LevelBooks, ItemFinderNodesCarryTheRecordsStarsAndDropFlags) {
    Provide("data_A/datacsv/LevelDB", TwoStages());
    LevelDB::Init();
    // Forest: three played levels, the third with its drop taken in the loot period under way;
    // Beach: none played.
    record.levels[ST::Forest] = {{3, true}, {2, true}, {1, false}};

    struct Node {
        ST stage;
        int level, stars, bubbles;
        bool boss, dropAvailable;
    };
    auto expect = [](const std::map<ST, std::vector<LevelDB::NodeData>>& got, const std::vector<Node>& want) {
        std::vector<Node> flat;
        for (const auto& [stage, nodes] : got)
            for (const auto& n : nodes)
                flat.push_back({n.Stage, n.LevelIndex, n.StarProgress, n.BubbleCount, n.IsBoss, n.IsDropAvailable});
        // Stops the lambda before it indexes past a shorter result. It leaves only the lambda, so
        // the test itself goes on.
        ASSERT_EQ(flat.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(flat[i].stage, want[i].stage);
            EXPECT_EQ(flat[i].level, want[i].level);
            EXPECT_EQ(flat[i].stars, want[i].stars);
            EXPECT_EQ(flat[i].bubbles, want[i].bubbles);
            EXPECT_EQ(flat[i].boss, want[i].boss);
            EXPECT_EQ(flat[i].dropAvailable, want[i].dropAvailable);
        }
    };

    // Levels dropping the item: a played one shows its stars and drop flag, an unplayed one
    // no stars with its drop available; every stage of the book gets its list.
    auto byDrop = LevelDB::GetNodesByDrop(Enums::LevelDrop::gold_2x, Enums::LevelMode::Easy);
    EXPECT_EQ(byDrop.size(), 2u);
    // Index 2 in Forest is level 5, whose star and taken drop come from the third record. This
    // lookup leaves the bubble count at 0.
    expect(byDrop, {{ST::Forest, 2, 1, 0, false, false}, {ST::Beach, 0, 0, 0, false, true}});

    // Where the selected stall's enemy is captured: the bubbles per level, the boss wave
    // counting the boss's ingredients, and the next level to play marked -1.
    StallSelection::Current().Type = ET::Blob;
    GameSession::CurrentStage = ST::Forest;
    GameSession::Chapter = 0;
    // Index 1 counts 4: two Blobs, a Blob2 and a Blob3. Beach adds no node, since its first level
    // holds Shells and its boss wave counts only Boss_Mushroom, though that row lists a Blob.
    expect(LevelDB::GetNodesByBubbleIngredient(ET::Blob), {{ST::Forest, 0, 3, 1, false, true},
                                                           {ST::Forest, 1, 2, 4, false, true},
                                                           {ST::Forest, 2, 1, 1, false, false},
                                                           {ST::Forest, 3, -1, Tuning::BossIngredientAmount, true, true}});
    // A boss level closes its chapter: the levels after it lie beyond a chapter progress of 0
    // and show no stars, their drops available.
    Provide("data_A/datacsv/LevelDB", Level({"1"}, 1, true) + Level({"1"}, 2));
    LevelDB::Init();
    // The second level has 2 stars and a taken drop on record, so the 0 and true expected below
    // show that the record is not used beyond the boss.
    record.levels[ST::Forest] = {{3, false}, {2, false}};
    expect(LevelDB::GetNodesByBubbleIngredient(ET::Blob), {{ST::Forest, 0, 3, Tuning::BossIngredientAmount, true, false},
                                                           {ST::Forest, 1, 0, 1, false, true}});
}

}  // namespace
}  // namespace qm
