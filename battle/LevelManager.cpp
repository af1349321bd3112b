/*
 * Answers which boss belongs to the current place and which colours are unlocked, from the static
 * level fields and a set private to this code.
 */
#include "battle/LevelManager.h"

#include "data/ArenaDB.h"

namespace qm {

namespace {
std::set<Enums::TileType>& Unlocked() {
    static std::set<Enums::TileType> colours;
    return colours;
}
}  // namespace

Enums::EnemyType LevelManager::GetBossType(bool arena) {
    if (arena) {
        auto floor = ArenaDB::GetCurrentArenaLevel();
        return floor ? floor->BossType : Enums::EnemyType::None;
    }
    // Stage value 1 and chapter 2 give 1 x 15 + 2 x 3 = 21, which must be a valid EnemyType value.
    return static_cast<Enums::EnemyType>(Enums::ToInt(CurrentStage) * 15 + Chapter * 3);
}

bool LevelManager::IsTileUnlocked(Enums::TileType type) { return Unlocked().count(type) > 0; }

void LevelManager::SetUnlockedTiles(std::set<Enums::TileType> colours) { Unlocked() = std::move(colours); }

void LevelManager::Reset() {
    CurrentStage = Enums::StageType::Forest;
    CurrentLevelIndex = 0;
    Chapter = 0;
    Unlocked().clear();
}

}  // namespace qm
