#pragma once
#include <memory>

#include "data/LevelData.h"

namespace qm {

// The level row of the arena floor the player plays next, as the balance formulas, the
// profile and the arena screen read it. The row is looked up in the arena table on first use
// and kept; the profile sets it again (Update) whenever the floors beaten in the run change,
// and the arena screen's accessors (UI_ArenaPopup::CurrentFloorData and the rest) forward
// here. Null when the table has no current floor or every floor of the run is beaten. Nothing
// here is saved.
class CurrentArenaFloor {
public:
    static std::shared_ptr<LevelData> Get();
    static void Set(std::shared_ptr<LevelData> floor);
    // The floor after `beaten` floors of the current arena: null once they are all beaten
    // (or for a count outside the arena).
    static void Update(int beaten);
    // Forgets the kept row: the next Get looks it up again (a fresh run, tests).
    static void Reset();
};

}  // namespace qm
