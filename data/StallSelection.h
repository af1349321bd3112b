#pragma once
#include "data/Enums.h"

namespace qm {

// The stall the lobby has selected, by its base enemy type. The lobby's stall manager sets it
// (StoreManager::SelectedStore names this record) and the level table reads it to find where
// that stall's enemy is captured. One record for the run; nothing is saved.
struct StallSelection {
    Enums::EnemyType Type = Enums::EnemyType::Blob;

    // The run's record.
    static StallSelection& Current();
    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
