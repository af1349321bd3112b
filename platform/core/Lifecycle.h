#pragma once
#include <memory>
#include <vector>

namespace qm {

class Component;
class GameObject;

// The engine's bookkeeping of live components: activation passes, the update list,
// pending Start calls and the end-of-frame destroy queue. Used by the frame loop.
class Lifecycle {
public:
    // Recomputes "active in hierarchy" below object and runs Awake/OnEnable/OnDisable.
    static void Refresh(GameObject& object);
    static void OnComponentAdded(Component& component);
    static void OnEnabledChanged(Component& component);

    static void RequestDestroy(GameObject& object);
    static void RequestDestroy(Component& component);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroys();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();
    static void BroadcastLowMemory();

    static std::size_t LiveCount();
    static int NextInstanceId();
    static void Reset();

private:
    static void Register(Component& c);
    static void Unregister(Component& c);
    static void Compact();
    static void Activate(GameObject& o);
    static void Deactivate(GameObject& o);
    template <class F>
    static void ForEachLive(F&& f);
};

}  // namespace qm
