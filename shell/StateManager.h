#pragma once

namespace qm {

// Screen-state machine. For now it holds only the light/dark flag of the campaign,
// which the design tables and the profile read to pick the active level book.
class StateManager {
public:
    // True while the dark book (hard campaign) is shown.
    static bool DarkMode();
    static void SetDarkMode(bool on);

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
