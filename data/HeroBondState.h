#pragma once
#include <functional>

#include "data/FetterTotalProperty.h"

namespace qm {

// Whether the hero bonds are open and what their activated bonds add, as the hero records
// read it when they compute their stats. The bond model (heroes/, above the hero records)
// installs both answers at start-up; until then, and in a run without it, bonds are closed
// and add nothing.
class HeroBondState {
public:
    static inline std::function<bool()> IsOpen;
    static inline std::function<FetterTotalProperty()> Total;

    static bool Unlocked() { return IsOpen && IsOpen(); }
    static FetterTotalProperty CurrentTotal() { return Total ? Total() : FetterTotalProperty{}; }

    // Back to a fresh run.
    static void Reset() {
        IsOpen = nullptr;
        Total = nullptr;
    }
};

}  // namespace qm
