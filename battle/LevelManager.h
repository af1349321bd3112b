#pragma once
#include <set>

#include "data/Enums.h"

namespace qm {

// The battle's level manager. Until the battle is built it holds only the hand-over fields
// that name the level being played and the colours of the battle's active heroes.
class LevelManager {
public:
    // The level the battle plays and that the next recorded win applies to.
    static inline Enums::StageType CurrentStage = Enums::StageType::Forest;
    static inline int CurrentLevelIndex = 0;
    static inline int Chapter = 0;

    // Without arena: the base enemy type of the current chapter's kind
    // (CurrentStage x 15 + Chapter x 3); with arena: the boss of the current arena floor.
    static Enums::EnemyType GetBossType(bool arena);

    // True when one of the battle's heroes has that colour and is not paralysed.
    static bool IsTileUnlocked(Enums::TileType type);
    // The colours of the battle's unparalysed heroes (written by the battle set-up).
    static void SetUnlockedTiles(std::set<Enums::TileType> colours);

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
