#pragma once
#include <vector>

#include "data/Enums.h"

namespace qm {

// The battle's tallies. Until they are built this holds what the board uses: the team's
// recovery (what one claimed heart heals), the colours marked for an attack on all enemies
// and the flag that lets the next pause request through after the application returns.
class BattleStatsProfile {
public:
    static inline int TeamRecovery = 0;
    static inline bool ForcePause = false;
    // Colours of the turn's large groups, in the order they were claimed.
    static inline std::vector<Enums::TileType> AttackAllColours;

    static void AddToAttackAll(Enums::TileType colour) { AttackAllColours.push_back(colour); }

    // Back to a fresh battle (tests).
    static void Reset() {
        TeamRecovery = 0;
        ForcePause = false;
        AttackAllColours.clear();
    }
};

}  // namespace qm
