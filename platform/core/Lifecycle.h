#pragma once
#include <memory>
#include <vector>

namespace qm {

class Component;
class GameObject;

// The engine's bookkeeping of live components: activation passes, the update list,
// pending Start calls and the end-of-frame destroy queue. Used by the frame loop.
// Rules it keeps: while a scene is being built, wake-ups (Awake, OnEnable) wait and run in
// creation order once the build returns; the update list keeps its order, and a component
// that leaves it and comes back within one frame takes back its old place; LateUpdate only
// reaches components that got that frame's Update. A pass skips the components that sit it
// out without reading them.
class Lifecycle {
public:
    // Recomputes "active in hierarchy" below object and runs Awake/OnEnable/OnDisable.
    static void Refresh(GameObject& object);
    static void OnComponentAdded(Component& component);
    static void OnEnabledChanged(Component& component);
    // The component sits out a per-frame pass, or rejoins one (Component::SitOut, Rejoin).
    static void OnPassesChanged(Component& component);
    // The passes whose methods a component's class does not override, as its components have
    // found out (Component::NotOverridden): a new component of the class starts out sitting
    // them out instead of being called once for nothing.
    static void NoteNotOverridden(const Component& component, unsigned char passBit);

    // A scene build opens and closes a batch: objects that become active inside it, and
    // components added or enabled on them, wake when the outermost batch closes, object by
    // object in creation order. Builds may nest.
    static void BeginSceneBuild();
    static void EndSceneBuild();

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
    // The frame is over: the update list closes the gaps left by components that left it.
    static void EndFrame();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();
    static void BroadcastLowMemory();

    static std::size_t LiveCount();
    static int NextInstanceId();
    static void Reset();

private:
    static void Register(Component& c);
    // A slot's byte for the component: started, and the passes it takes part in.
    static unsigned char SlotOf(const Component& c);
    static void Unregister(Component& c);
    static void Compact();
    static void Wake(Component& c);
    static void WakeComponents(GameObject& o);
    static void Hold(GameObject& o);
    static void Activate(GameObject& o);
    static void Deactivate(GameObject& o);
    template <class F>
    static void ForEachLive(F&& f);
    template <class F>
    static void ForEachIn(unsigned char passes, F&& f);
};

}  // namespace qm
