#pragma once
#include "data/HeroBondState.h"

namespace qm {

// The hero-bond table. Until the bond table is built this holds only whether the
// feature is open and the summed bonus, both settable; nothing is activated by default.
class Quillmoor_FetterDB {
public:
    static Quillmoor_FetterDB& GetInstance();

    void Init();
    // The state lives in HeroBondState, below the hero records that read it.
    bool GetIsUnLockFetter() const { return HeroBondState::Unlocked; }
    FetterTotalProperty GetProperty() const { return HeroBondState::Total; }

    void SetIsUnLockFetter(bool open) { HeroBondState::Unlocked = open; }
    void SetProperty(const FetterTotalProperty& total) { HeroBondState::Total = total; }

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
