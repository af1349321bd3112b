#pragma once

namespace qm {

// The state of this run that the profile's operations read or set and that the screens above
// them show or set: it lives here, below those screens, and their classes keep their names
// for it (UI_ResultsPopup::IgnoreChestUpgrade, UI_CharacterInfo::MultiCounter) as references
// to these fields. Nothing here is saved and a process starts with the values Reset gives.
class ProfileSession {
public:
    // Once true the results screen no longer announces the golden chest's level-up (the chest
    // is at its top level); the chest counter sets it and nothing clears it during a run.
    static inline bool IgnoreChestUpgrade = false;
    // Levels the hero screen's level-up panel buys at once (1 buys a single level); the
    // multi-level purchase reads it.
    static inline int MultiCounter = 1;

    // Back to a fresh run (tests).
    static void Reset() {
        IgnoreChestUpgrade = false;
        MultiCounter = 1;
    }
};

}  // namespace qm
