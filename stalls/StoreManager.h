#pragma once
#include "data/Enums.h"

namespace qm {

// The lobby's stall manager. For now only the selected stall is known.
class StoreManager {
public:
    // The selected stall's data: its base enemy type.
    struct SelectedStall {
        Enums::EnemyType Type = Enums::EnemyType::Blob;
    };
    static SelectedStall& SelectedStore();

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
