#pragma once
#include "data/FetterTotalProperty.h"

namespace qm {

// Whether the hero bonds are open and what their activated bonds add, as the hero records
// read it when they compute their stats. The bond table (Quillmoor_FetterDB) keeps its state
// here, below the hero records; nothing is activated in a fresh run and nothing is saved.
class HeroBondState {
public:
    static inline bool Unlocked = false;
    static inline FetterTotalProperty Total{};

    // Back to a fresh run.
    static void Reset() {
        Unlocked = false;
        Total = FetterTotalProperty{};
    }
};

}  // namespace qm
