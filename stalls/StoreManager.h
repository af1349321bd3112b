#pragma once
#include <array>

#include "data/Enums.h"
#include "data/StallSelection.h"

namespace qm {

// The lobby's stall manager. For now only the selected stall and the stall order are known.
class StoreManager {
public:
    // The thirty stall types in village order: the first type of every enemy family,
    // Blob (0) to Raptor (87) (the profile's StoreData::StoreTypes).
    static const std::array<Enums::EnemyType, 30>& StoreTypes();

    // The selected stall's data: its base enemy type (kept below the level table that reads it).
    using SelectedStall = StallSelection;
    static SelectedStall& SelectedStore();

    // Whether the lobby's stall manager exists. The village is not built yet, so no scene
    // carries one and this is false.
    static bool Exists() { return false; }
    // Frees the stall manager's caches (the scene clean-up asks it when one exists).
    static void Clear();
    // The longest remaining time, in whole seconds, until an open stall's sale can be
    // collected; 0 while the village is not built.
    static int GetMaxGetDuration() { return 0; }
    // Shows the evo-material counter of a collected stall (completed: the grant that ends a
    // count). Recorded in StandInCalls as "StoreManager.ShowEvoFeedback" until the village
    // is built.
    static void ShowEvoFeedback(Enums::Evos evo, bool completed);

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
