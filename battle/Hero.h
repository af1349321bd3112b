#pragma once
#include "data/Enums.h"

namespace qm {

// A hero slot of the battle. Until the heroes are built this holds only the class-wide flags
// the board reads and writes: the colour of the last actor, which tints effects without a
// colour of their own, and whether a hero's skill has just killed the wave.
class Hero {
public:
    static inline Enums::TileType LastType = Enums::TileType::Red;
    static inline bool SkillKill = false;

    // Back to a fresh battle (tests).
    static void Reset() {
        LastType = Enums::TileType::Red;
        SkillKill = false;
    }
};

}  // namespace qm
