#pragma once
#include <set>
#include <utility>
#include <vector>

#include "data/Enums.h"

namespace qm {

class UI_ComboCounter;

// The battle's level manager. Until the battle's set-up is built it holds the hand-over
// fields that name the level being played, the colours of the battle's active heroes, the
// level's colour weights and the battle's combo counter.
class LevelManager {
public:
    // Colour -> weight, walked in the order the colours were put in.
    using TileWeightTable = std::vector<std::pair<Enums::TileType, int>>;

    // The level the battle plays and that the next recorded win applies to.
    static inline Enums::StageType CurrentStage = Enums::StageType::Forest;
    static inline int CurrentLevelIndex = 0;
    static inline int Chapter = 0;
    // The drop of the selected level's row (written by the level node's selection).
    static inline Enums::LevelDrop SelectedLevelDrop = static_cast<Enums::LevelDrop>(0);

    // The weights by which every new tile's colour is drawn; each draw lowers the weight of
    // the colour drawn (Tile::RandomTile).
    static inline TileWeightTable TileWeights;

    // Without arena: the base enemy type of the current chapter's kind
    // (CurrentStage x 15 + Chapter x 3); with arena: the boss of the current arena floor.
    static Enums::EnemyType GetBossType(bool arena);

    // True when one of the battle's heroes has that colour and is not paralysed.
    static bool IsTileUnlocked(Enums::TileType type);
    // The colours of the battle's unparalysed heroes (written by the battle set-up).
    static void SetUnlockedTiles(std::set<Enums::TileType> colours);

    // Installs the battle's weights; ResetTileWeights brings back a copy of this table.
    static void SetTileWeights(TileWeightTable weights);
    // TileWeights := the table installed at set-up, as it was then.
    static void ResetTileWeights();

    // The combo counter of the battle's top bar.
    static UI_ComboCounter& ComboCounter();

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
