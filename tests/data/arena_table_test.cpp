/*
 * These tests feed arena rows as CSV text into ArenaDB and check the arenas, floors, waves, prizes
 * and bosses read back. The row builders produce cells at fixed positions, and Provide puts them
 * behind a three-line header as a resource override. The first lookup loads the table and later
 * lookups reuse it until Clear or a scene unload drops it, so a test has to provide its rows and
 * remote settings before it asks for anything. The fixture wipes that shared state on both sides
 * of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ArenaDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "tests/data/fake_player_record.h"

namespace qm {
namespace {

using ET = Enums::EnemyType;

const std::string kHeader = "c0\nskip\nskip\n";

// Cells 0-14 from the counts (the rest empty), then 15-16 unused, 17 the floor number.
std::string Counts(const std::vector<std::string>& counts) {
    // The result holds 17 cells and no line end: {"2", "0"} gives 2, 0 and thirteen empty cells,
    // then the two unused ones. The next comma a caller adds therefore opens cell 17.
    std::string line;
    for (int k = 0; k < 15; ++k) {
        if (k) line += ",";
        if (k < static_cast<int>(counts.size())) line += counts[static_cast<std::size_t>(k)];
    }
    return line + ",,";
}
// First row of a floor: 25 cells.
std::string Floor(const std::vector<std::string>& counts, int number, const std::string& prize = "Gold",
                  int amount = 10, bool boss = false, int energy = 4) {
    // After the floor number come energy (18), grid type (19), prize (20), amount (21), boss mark
    // (22) and the two boosts as percentages (23 and 24): 150 and 200 are read back as 1.5 and
    // 2.0.
    return Counts(counts) + "," + std::to_string(number) + "," + std::to_string(energy) + ",1," + prize + "," +
           std::to_string(amount) + "," + (boss ? "x" : "") + ",150,200\n";
}
// A further wave of the current floor: 18 cells.
std::string Wave(const std::vector<std::string>& counts) { return Counts(counts) + ",\n"; }

class ArenaTable : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        Resources::SetRoot(QM_TEST_DIR "/data/fixtures/d2a_root");
        Resources::ClearOverrides();
        RemoteSettings::Clear();
        // The table is static and would otherwise carry over from one test to the next.
        ArenaDB::Clear();
    }
    void TearDown() override {
        ArenaDB::Clear();
        RemoteSettings::Clear();
        Resources::ClearOverrides();
        Resources::SetRoot(QM_RESOURCE_DIR);
        Engine::ResetAll();
    }
    static void Provide(const std::string& rows) { Resources::SetOverride(ArenaDB::DataPath, kHeader + rows); }
    test::FakePlayerRecord record;
};

// Arena 0: floors 1 (two waves), 2 (boss); arena 1: floors 1, 3 (boss); arena 2: floor 1.
std::string ThreeArenas() {
    // No cell names the arena. Each arena here opens with floor number 1, and the step from 1 to 3
    // in the second one leaves a gap without starting another arena.
    return Floor({"2", "0", "", "1"}, 1) + Wave({"0", "1"}) + Floor({"1"}, 2, "ArenaCoins", 50, true) +
           Floor({"1"}, 1, "Gems", 5) + Floor({"0", "", "", "", "", "", "", "", "", "", "", "", "", "", "3"}, 3,
                                          "Key", 1, true) +
           Floor({"1"}, 1, "Energy", 20);
}

TEST_F(ArenaTable, FloorsWavesBossesAndPrizesFollowTheFile) {
    Provide(ThreeArenas());
    auto arenas = ArenaDB::GetAllArenas();
    ASSERT_EQ(arenas.size(), 3u);
    ASSERT_EQ(arenas[0].size(), 2u);
    ASSERT_EQ(arenas[1].size(), 2u);
    ASSERT_EQ(arenas[2].size(), 1u);

    const LevelData& first = *arenas[0][0];
    ASSERT_EQ(first.Waves.size(), 2u);
    // The cell position picks the enemy type and the cell value says how many. The counts 2, 0,
    // empty, 1 give two of cell 0 (ArenaCat), none of cells 1 and 2, and one of cell 3
    // (ArenaBird); empty and 0 mean the same.
    EXPECT_EQ(first.Waves[0], (std::vector<ET>{ET::ArenaCat, ET::ArenaCat, ET::ArenaBird}));
    EXPECT_EQ(first.Waves[1], (std::vector<ET>{ET::ArenaCat2}));
    EXPECT_EQ(first.EnergyCost, 4);
    EXPECT_EQ(first.GridType, 1);
    EXPECT_FLOAT_EQ(first.AttackBoost, 1.5f);
    EXPECT_FLOAT_EQ(first.HealthBoost, 2.0f);
    EXPECT_FALSE(first.IsBoss());
    EXPECT_FALSE(first.IsDark);

    const LevelData& coins = *arenas[0][1];
    EXPECT_EQ(coins.DropItemType(), Enums::ItemType::ArenaCoins);
    EXPECT_EQ(coins.DropAmount, 50);
    // Bosses are handed out in file order and do not start again with each arena: the first marked
    // floor gets the Dog, the second, in the next arena, the Fox.
    EXPECT_EQ(coins.BossType, ET::ArenaBoss_Dog);
    EXPECT_EQ(arenas[1][1]->BossType, ET::ArenaBoss_Fox);
    EXPECT_EQ(arenas[1][1]->Waves[0], (std::vector<ET>(3, ET::ArenaUnicorn3)));

    // The running floor number across the file.
    EXPECT_EQ(arenas[0][0]->GlobalIndex, 0);
    EXPECT_EQ(arenas[1][0]->GlobalIndex, 2);
    EXPECT_EQ(arenas[2][0]->GlobalIndex, 4);
}

TEST_F(ArenaTable, CurrentArenaAndFloorStayWithinTheTable) {
    Provide(ThreeArenas());
    struct Case {
        int arenaProgress, floorProgress;
        std::size_t arena, floor;
    } cases[] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {1, 7, 1, 1}, {5, 0, 2, 0}, {5, 3, 2, 0}};
    auto arenas = ArenaDB::GetAllArenas();
    for (const auto& c : cases) {
        record.arenaProgress = c.arenaProgress;
        record.arenaLevelProgress = c.floorProgress;
        EXPECT_EQ(ArenaDB::GetCurrentArena(), arenas[c.arena]) << c.arenaProgress;
        EXPECT_EQ(ArenaDB::GetCurrentArenaLevel(), arenas[c.arena][c.floor])
            << c.arenaProgress << "/" << c.floorProgress;
    }
}

TEST_F(ArenaTable, RemoteRowsAreKeyedByArenaAndFloor) {
    Provide(ThreeArenas());
    // The first floor of the second arena.
    std::string replaced = Floor({"0", "0", "2"}, 1, "DarkGold", 77);
    // A remote value is one row without a line end, so the newline added by Floor is taken off;
    // left in place it would become part of the last cell.
    replaced.pop_back();
    // The key counts arenas from 0 and floors from 1: Level_01_01 reaches arenas[1][0], and
    // Level_00_02 below reaches arenas[0][1].
    RemoteSettings::Set("Level_01_01", Json(replaced));
    // Another floor number in cell 17: ignored.
    std::string wrong = Floor({"5"}, 9, "Gems", 1);
    wrong.pop_back();
    RemoteSettings::Set("Level_00_02", Json(wrong));

    auto arenas = ArenaDB::GetAllArenas();
    EXPECT_EQ(arenas[1][0]->DropItemType(), Enums::ItemType::DarkGold);
    EXPECT_EQ(arenas[1][0]->DropAmount, 77);
    EXPECT_EQ(arenas[1][0]->Waves[0], (std::vector<ET>{ET::ArenaCat3, ET::ArenaCat3}));
    EXPECT_EQ(arenas[0][1]->DropAmount, 50);
}

TEST_F(ArenaTable, BadRowsAreSkippedAndBossesBeyondTheFiveHaveNone) {
    std::string rows = Floor({"1"}, 1) + Wave({"", "1"}) /* empty first cell */ + "1,2,3\n" /* short */ +
                       Floor({"1"}, 2, "NoSuchItem") /* bad prize: the whole row is skipped */;
    for (int f = 3; f <= 8; ++f) rows += Floor({"1"}, f, "Gold", 1, true);
    Provide(rows);
    LogCapture log;
    auto floors = ArenaDB::GetAllArenas()[0];
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LEVELDATA ERROR"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ArenaDB line 6"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ArenaDB line 7"));
    // Floor 1 and floors 3 to 8 remain, seven in all. The six boss floors sit at indexes 1 to 5,
    // which use up the five bosses, and at index 6, which gets None.
    ASSERT_EQ(floors.size(), 7u);
    EXPECT_EQ(floors[0]->Waves.size(), 1u);
    EXPECT_EQ(floors[1]->BossType, ET::ArenaBoss_Dog);
    EXPECT_EQ(floors[5]->BossType, ET::ArenaBoss_Dragon);
    EXPECT_EQ(floors[6]->BossType, ET::None);
}

TEST_F(ArenaTable, MissingTableKeepsOneEmptyArena) {
    LogCapture log;
    // A failed load still leaves one arena without floors, so the current arena is an empty list
    // and the current floor is null.
    EXPECT_TRUE(ArenaDB::GetCurrentArena().empty());
    EXPECT_EQ(ArenaDB::GetCurrentArenaLevel(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LEVELDB IS NULL!"));
    EXPECT_EQ(ArenaDB::GetAllArenas().size(), 1u);

    // The empty arena stays until the table is cleared.
    Provide(ThreeArenas());
    EXPECT_EQ(ArenaDB::GetAllArenas().size(), 1u);
    ArenaDB::Clear();
    EXPECT_EQ(ArenaDB::GetAllArenas().size(), 3u);
}

TEST_F(ArenaTable, SceneUnloadDropsTheTable) {
    SceneManager::Register(1, "lobby", nullptr);
    SceneManager::Register(4, "arena", nullptr);
    SceneManager::LoadSceneNow(1);
    Provide(ThreeArenas());
    auto before = ArenaDB::GetCurrentArenaLevel();
    ASSERT_TRUE(before);
    SceneManager::LoadScene(4);
    // The table is expected to be gone once this frame has run after LoadScene; the next lookup
    // then loads it again from the same override.
    Engine::Frame(1.0 / 60);
    EXPECT_FALSE(ArenaDB::IsLoaded());
    auto after = ArenaDB::GetCurrentArenaLevel();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
}

}  // namespace
}  // namespace qm
