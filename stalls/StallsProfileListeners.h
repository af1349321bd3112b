#pragma once

namespace qm {

// The stalls' part of the profile's notices: a stall collection counted toward its evo
// material shows the counter's feedback through the lobby's stall manager, when one exists
// and no stall upgrade is running (the upgrade's feedback takes its place). The stall manager
// has no object that lives for the run, so the game installs this once at start-up (app/),
// as do the tests that need it; installing again does nothing.
class StallsProfileListeners {
public:
    static void Install();
};

}  // namespace qm
