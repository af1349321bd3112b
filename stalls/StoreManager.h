#pragma once
#include <array>

#include "data/Enums.h"

namespace qm {

// The lobby's stall manager. For now only the selected stall and the stall order are known.
class StoreManager {
public:
    // The thirty stall types in village order: the first type of every enemy family,
    // Blob (0) to Raptor (87).
    static const std::array<Enums::EnemyType, 30>& StoreTypes();

    // The selected stall's data: its base enemy type.
    struct SelectedStall {
        Enums::EnemyType Type = Enums::EnemyType::Blob;
    };
    static SelectedStall& SelectedStore();

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
