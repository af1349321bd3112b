/*
 * Checks the sprite name that Tile::IconPrefix builds from a tile's colour and multiplier, the
 * outline flag and the colours unlocked in LevelManager.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/board/Tile.h"
#include "battle/flow/LevelManager.h"
#include "data/HeroDB.h"
#include "platform/core/Engine.h"

namespace qm {
namespace {

// The hero table's name for a board tile's icon, read from the tile and the colours of the
// heroes in the battle.
class TileIconNames : public ::testing::Test {
protected:
    // The unlocked colours are static, so they are reset on both sides of a test to keep them from
    // reaching the next one.
    void SetUp() override {
        Engine::ResetAll();
        LevelManager::Reset();
    }
    void TearDown() override {
        LevelManager::Reset();
        Engine::ResetAll();
    }
};

// A multiplier of 1 gives the plain icon, where _off for a colour not in battle wins over _on. A
// higher one gives the special icon numbered one less, so 3 ends in Blue2, and it never gets _off.
TEST_F(TileIconNames, FollowTheColourMultiplierAndTheColoursInBattle) {
    struct Case {
        Enums::TileType colour;
        int multiplier;
        bool outlined, inBattle;
        const char* name;
    } cases[] = {
        {Enums::TileType::Yellow, 1, false, true, "Yellow_tileicon_00"},
        {Enums::TileType::Yellow, 1, true, true, "Yellow_tileicon_00_on"},
        {Enums::TileType::Yellow, 1, false, false, "Yellow_tileicon_00_off"},
        {Enums::TileType::Blue, 3, false, false, "tile_icon_special_Blue2"},
        {Enums::TileType::Blue, 2, true, true, "tile_icon_special_Blue1_on"},
        {Enums::TileType::Yellow, 1, true, false, "Yellow_tileicon_00_off"},
        {Enums::TileType::Red, 6, false, true, "tile_icon_special_Red5"},
        {Enums::TileType::Blue, 2, true, false, "tile_icon_special_Blue1_on"},
        // Asked again after the others: the same name.
        {Enums::TileType::Yellow, 1, false, true, "Yellow_tileicon_00"},
    };
    for (const auto& c : cases) {
        // Unlocks either just this case's colour or none, replacing what the case before had set.
        LevelManager::SetUnlockedTiles(c.inBattle ? std::set<Enums::TileType>{c.colour} : std::set<Enums::TileType>{});
        Tile tile;
        tile.TileType = c.colour;
        tile.SetMultiplier(c.multiplier);
        EXPECT_EQ(tile.IconPrefix(c.outlined), c.name);
    }
}

}  // namespace
}  // namespace qm
