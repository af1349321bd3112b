#pragma once
#include <memory>

#include "data/LevelData.h"

namespace qm {

// The level row of the arena floor played next, as the arena screen (UI_ArenaPopup) and the
// arena rewards of the balance read it. It is looked up in the arena table on first use and
// kept until it is set or forgotten; null when the table has no current floor or every
// floor of the run is beaten. Nothing is saved.
class CurrentArenaFloor {
public:
    static std::shared_ptr<LevelData> Get();
    static void Set(std::shared_ptr<LevelData> floor);
    // Forgets the kept floor: the next Get looks it up again.
    static void Reset();
};

}  // namespace qm
