/*
 * Holds the battle statics that outlive a scene: unlocked colours, tile weights with their backup,
 * and the combo counter. Set-up installs colours and weights, drawing tiles lowers TileWeights,
 * and ResetTileWeights restores them from the backup. Reset returns all of this to a fresh run,
 * together with the hand-over record, which is stored in GameSession and reached through
 * references.
 */
#include "battle/flow/LevelManager.h"

#include "battle/effects/UI_ComboCounter.h"

namespace qm {

namespace {
std::set<Enums::TileType>& Unlocked() {
    static std::set<Enums::TileType> colours;
    return colours;
}
LevelManager::TileWeightTable& Backup() {
    static LevelManager::TileWeightTable table;
    return table;
}
}  // namespace

Enums::EnemyType LevelManager::GetBossType(bool arena) {
    if (arena) return GetBoss(true);
    // Stage value 2 with Chapter 3 gives 2 * 15 + 3 * 3 = 39.
    return static_cast<Enums::EnemyType>(Enums::ToInt(CurrentStage) * 15 + Chapter * 3);
}

bool LevelManager::IsTileUnlocked(Enums::TileType type) { return Unlocked().count(type) > 0; }

void LevelManager::SetUnlockedTiles(std::set<Enums::TileType> colours) { Unlocked() = std::move(colours); }

void LevelManager::SetTileWeights(TileWeightTable weights) {
    // Copy before the move: the other order would back up a moved-from table.
    Backup() = weights;
    TileWeights = std::move(weights);
}

void LevelManager::ResetTileWeights() { TileWeights = Backup(); }

UI_ComboCounter& LevelManager::ComboCounter() {
    if (UI_ComboCounter* scene = UI_ComboCounter::Instance().Get()) return *scene;
    // No counter in the scene (a board tested alone): one that only counts.
    static UI_ComboCounter counter;
    return counter;
}

void LevelManager::Reset() {
    CurrentStage = Enums::StageType::Forest;
    CurrentLevelIndex = 0;
    Chapter = 0;
    SelectedLevelDrop = static_cast<Enums::LevelDrop>(0);
    IsBossLevel = false;
    leveldata.reset();
    DefeatedEnemies.clear();
    Stars = 0;
    ArenaSuccess = false;
    IsCurrentLevelUnlocked = false;
    BattleStarted = false;
    Unlocked().clear();
    TileWeights.clear();
    Backup().clear();
    ComboCounter().Reset();
    ResetCombatants();
}

}  // namespace qm
