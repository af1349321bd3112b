#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

namespace qm {

// Frees caches and memory whenever a scene is unloaded: a full collection, the sound
// manager's music cache, the lazily loaded arena and enemy tables (they load again on next
// use), the stall manager's caches when one exists, and every asset nothing references.
// The first TestMemory subscribes once for the rest of the process; the clean-up holds no
// reference to the component, so it stays safe after the component is gone.
class TestMemory : public Cloneable<TestMemory, Behaviour> {
public:
    // The clean-up, in its order (also what the scene-unloaded notice runs).
    static void OnSceneUnloaded(int buildIndex);
    // How many clean-ups ran (tests).
    static int CleanUps();
    static void Reset();
    // The stall manager's caches, when one exists; installed by the stalls' registration.
    static inline std::function<void()> ClearStallCaches;

protected:
    void Awake() override;
};

}  // namespace qm
