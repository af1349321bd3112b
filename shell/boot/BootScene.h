#pragma once

namespace qm {

// The boot scene (build index 0): the event hub, the global manager's object (which survives
// every load and carries the scene clean-up), the adverts flag holder, the game clock, the
// loading screen under the UI root, and the start-up object wired to it. Loaded again after a
// resolution change: what already survives from the first load (the global manager, the
// clock) is not made twice.
class BootScene {
public:
    static constexpr int kBuildIndex = 0;

    static void Register();
    static void Build();
};

}  // namespace qm
