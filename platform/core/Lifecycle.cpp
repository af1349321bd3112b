#include "platform/core/Lifecycle.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace qm {

namespace {

struct LifecycleState {
    int nextInstanceId = 0;
    std::vector<Component*> live;  // enabled components on active objects, in enable order
    // Beside each slot of live, what the passes need of its component: started, and the
    // passes it takes part in (0 for an empty slot), so that a pass steps over the many
    // components that sit it out eight at a time.
    std::vector<unsigned char> slots;
    std::size_t updateCursor = 0;  // how far this frame's Update pass has gone in live
    std::size_t liveNulls = 0;
    std::size_t firstNull = SIZE_MAX;  // the lowest empty slot, while there is one
    unsigned generation = 0;         // bumped at each frame end that finds empty slots
    unsigned long long updatePass = 0;
    int buildDepth = 0;                          // open scene builds
    std::vector<std::weak_ptr<GameObject>> held;  // objects waiting for the end of the build
    std::vector<std::weak_ptr<Component>> pendingStart;
    std::vector<std::weak_ptr<GameObject>> destroyObjects;
    std::vector<std::weak_ptr<Component>> destroyComponents;
    // By class (its type information's address), the passes it does not override; kept
    // through resets, since a class's methods do not change.
    std::unordered_map<const std::type_info*, unsigned char> notOverridden;
};

LifecycleState& S() {
    static LifecycleState s;
    return s;
}

constexpr unsigned char kStartedSlot = 0x80;
// Empty slots the list keeps before it is closed up (besides a quarter of it).
constexpr std::size_t kCompactFrom = 256;

constexpr unsigned char kAllPasses = 0x07;  // the bits of every Component::UpdatePass

// Every callback into game code is guarded: an exception is logged and the frame goes on.
template <class F>
void Guard(const char* what, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " FAILED on " + (c.HasOwner() ? c.gameObject().Name() : "?") + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " FAILED on " + (c.HasOwner() ? c.gameObject().Name() : "?"));
    }
}

// What a walk over an object's components or children holds while game code it calls may
// change that list or walk again: the list's references copied onto the top of one stack kept
// between walks, taken off when the walk is done (walks nest, so the last on is the first off).
// The walk reads them by index, since a nested walk may move the stack's storage.
template <class T>
class Pinned {
public:
    explicit Pinned(const std::vector<std::shared_ptr<T>>& items) : from_(Stack().size()) {
        Stack().insert(Stack().end(), items.begin(), items.end());
        count_ = items.size();
    }
    // One at a time, each off the stack before it is let go: the last reference to an object
    // may go with it, and whatever its end runs finds the stack whole.
    ~Pinned() {
        auto& stack = Stack();
        while (stack.size() > from_) {
            std::shared_ptr<T> last = std::move(stack.back());
            stack.pop_back();
        }
    }
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
    std::size_t size() const { return count_; }
    T& operator[](std::size_t i) const { return *Stack()[from_ + i]; }

private:
    static std::vector<std::shared_ptr<T>>& Stack() {
        static std::vector<std::shared_ptr<T>> stack;
        return stack;
    }
    std::size_t from_, count_;
};

bool ParentActive(const GameObject& o) {
    if (o.Parent()) return o.Parent()->ActiveInHierarchy();
    return o.GetScene() != nullptr;
}

}  // namespace

// At a frame's end: slots given up before are void from here on (the generation moves on), so a
// slot given up is only ever taken back within its frame. The gaps are closed up, each
// component keeping its new slot, once a good part of the list is empty, and from the first
// gap on: a pass steps over empty slots eight at a time, while closing up touches every
// component behind the first gap.
void Lifecycle::Compact() {
    auto& s = S();
    if (s.liveNulls == 0) return;
    ++s.generation;
    if (s.liveNulls < kCompactFrom && s.liveNulls * 4 < s.live.size()) return;
    std::size_t w = std::min(s.firstNull, s.live.size());
    for (std::size_t r = w; r < s.live.size(); ++r) {
        if (Component* c = s.live[r]) {
            s.live[w] = c;
            s.slots[w] = s.slots[r];
            c->registryIndex_ = static_cast<int>(w);
            ++w;
        }
    }
    s.live.resize(w);
    s.slots.resize(w);
    s.liveNulls = 0;
    s.firstNull = SIZE_MAX;
}

int Lifecycle::NextInstanceId() { return ++S().nextInstanceId; }
std::size_t Lifecycle::LiveCount() { return S().live.size() - S().liveNulls; }

// A component coming back before the list was compacted takes back the slot it gave up
// (nobody else can have it: slots are only handed out at the end), so a disable and
// re-enable within one frame neither moves it in the update order nor skips its turn.
void Lifecycle::Register(Component& c) {
    if (c.registryIndex_ >= 0) return;
    auto& s = S();
    if (c.vacatedSlot_ >= 0 && c.vacatedGeneration_ == s.generation) {
        std::size_t i = static_cast<std::size_t>(c.vacatedSlot_);
        if (i < s.live.size() && s.live[i] == nullptr) {
            s.live[i] = &c;
            s.slots[i] = SlotOf(c);
            --s.liveNulls;
            c.registryIndex_ = c.vacatedSlot_;
            c.vacatedSlot_ = -1;
            return;
        }
    }
    c.vacatedSlot_ = -1;
    c.registryIndex_ = static_cast<int>(s.live.size());
    s.live.push_back(&c);
    s.slots.push_back(SlotOf(c));
}

unsigned char Lifecycle::SlotOf(const Component& c) {
    return static_cast<unsigned char>((~c.idle_ & kAllPasses) | (c.started_ ? kStartedSlot : 0));
}

void Lifecycle::OnPassesChanged(Component& c) {
    auto& s = S();
    constexpr auto kLate = static_cast<unsigned char>(Component::UpdatePass::LateUpdate);
    const bool lateBefore = c.registryIndex_ >= 0 && (s.slots[static_cast<std::size_t>(c.registryIndex_)] & kLate) != 0;
    if (c.registryIndex_ >= 0) s.slots[static_cast<std::size_t>(c.registryIndex_)] = SlotOf(c);
    // Rejoining LateUpdate behind this frame's Update pass: the pass went past its place with
    // the component listed and started (it would have been reached had it been in the pass).
    if (!lateBefore && !c.SitsOut(Component::UpdatePass::LateUpdate) && c.started_ && c.registryIndex_ >= 0 &&
        static_cast<std::size_t>(c.registryIndex_) < s.updateCursor)
        c.updatedPass_ = s.updatePass;
}

void Lifecycle::NoteNotOverridden(const Component& component, unsigned char passBit) {
    S().notOverridden[&typeid(component)] |= passBit;
}

void Lifecycle::Unregister(Component& c) {
    if (c.registryIndex_ < 0) return;
    auto& s = S();
    std::size_t i = static_cast<std::size_t>(c.registryIndex_);
    if (i < s.live.size() && s.live[i] == &c) {
        s.live[i] = nullptr;
        s.slots[i] = 0;
        ++s.liveNulls;
        s.firstNull = std::min(s.firstNull, i);
        c.vacatedSlot_ = c.registryIndex_;
        c.vacatedGeneration_ = s.generation;
    }
    c.registryIndex_ = -1;
}

// Awake the first time, then OnEnable when the component is enabled; each step checks that
// the component is still on an active object, since game code runs in between.
void Lifecycle::Wake(Component& c) {
    auto keep = c.shared_from_this();
    if (c.destroyed_ || !c.owner_ || !c.owner_->activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        if (auto it = S().notOverridden.find(&typeid(c)); it != S().notOverridden.end()) c.idle_ |= it->second;
        Guard("Awake", c, [&] { c.Awake(); });
    }
    if (c.enabled_ && !c.enabledState_ && c.owner_ && c.owner_->activeInHierarchy_ && !c.destroyed_) {
        c.enabledState_ = true;
        Register(c);
        if (!c.started_) S().pendingStart.push_back(keep);
        Guard("OnEnable", c, [&] { c.OnEnable(); });
    }
}

void Lifecycle::WakeComponents(GameObject& o) {
    auto keep = o.shared_from_this();
    const Pinned<Component> comps(o.components_);
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component& c = comps[i];
        if (c.owner_ != &o || !o.activeInHierarchy_) continue;
        Wake(c);
    }
}

void Lifecycle::Hold(GameObject& o) {
    if (o.wakeHeld_) return;
    o.wakeHeld_ = true;
    S().held.push_back(o.weak_from_this());
}

void Lifecycle::BeginSceneBuild() { ++S().buildDepth; }

void Lifecycle::EndSceneBuild() {
    auto& s = S();
    if (s.buildDepth == 0 || --s.buildDepth > 0) return;
    auto held = std::move(s.held);
    s.held.clear();
    std::vector<std::shared_ptr<GameObject>> objects;
    objects.reserve(held.size());
    for (auto& w : held) {
        if (auto o = w.lock()) {
            o->wakeHeld_ = false;
            objects.push_back(std::move(o));
        }
    }
    // Creation order, whatever order they were attached or activated in.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const auto& a, const auto& b) { return a->InstanceId() < b->InstanceId(); });
    for (auto& o : objects)
        if (o->activeInHierarchy_) WakeComponents(*o);
}

void Lifecycle::Activate(GameObject& o) {
    o.activeInHierarchy_ = true;
    if (S().buildDepth > 0) Hold(o);
    else WakeComponents(o);
    const Pinned<GameObject> children(o.children_.Items());
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& ch = children[i];
        if (ch.parent_ != &o || !o.activeInHierarchy_) continue;
        if (ch.activeSelf_ && !ch.activeInHierarchy_) Activate(ch);
    }
}

void Lifecycle::Deactivate(GameObject& o) {
    o.activeInHierarchy_ = false;
    {
        const Pinned<Component> comps(o.components_);
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component& c = comps[i];
            if (c.owner_ != &o) continue;
            c.OnDeactivatedInternal();
            if (c.enabledState_) {
                c.enabledState_ = false;
                Unregister(c);
                Guard("OnDisable", c, [&] { c.OnDisable(); });
            }
        }
    }
    const Pinned<GameObject> children(o.children_.Items());
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& ch = children[i];
        if (ch.parent_ != &o) continue;
        if (ch.activeInHierarchy_) Deactivate(ch);
    }
}

void Lifecycle::Refresh(GameObject& o) {
    bool should = o.activeSelf_ && ParentActive(o);
    if (should && !o.activeInHierarchy_) Activate(o);
    else if (!should && o.activeInHierarchy_) Deactivate(o);
}

void Lifecycle::OnComponentAdded(Component& c) {
    GameObject& o = c.gameObject();
    if (!o.activeInHierarchy_) return;
    if (S().buildDepth > 0) Hold(o);
    else Wake(c);
}

void Lifecycle::OnEnabledChanged(Component& c) {
    GameObject& o = c.gameObject();
    if (!o.activeInHierarchy_ || c.destroyed_) return;
    if (c.enabled_ && !c.enabledState_) {
        if (S().buildDepth > 0) Hold(o);
        else Wake(c);
    } else if (!c.enabled_ && c.enabledState_) {
        c.enabledState_ = false;
        Unregister(c);
        Guard("OnDisable", c, [&] { c.OnDisable(); });
    }
}

void Lifecycle::RequestDestroy(GameObject& o) {
    if (o.destroyRequested_) return;
    o.destroyRequested_ = true;
    S().destroyObjects.push_back(o.weak_from_this());
}

void Lifecycle::RequestDestroy(Component& c) {
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    S().destroyComponents.push_back(c.weak_from_this());
}

namespace {
void CallOnDestroy(GameObject& o) {
    {
        const Pinned<Component> comps(o.Components());
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (comps[i].IsDestroyed()) continue;
            // Lifecycle is a friend of Component; go through it.
            Lifecycle::DestroyNow(comps[i]);
        }
    }
    const Pinned<GameObject> children(o.Children());
    for (std::size_t i = 0; i < children.size(); ++i) CallOnDestroy(children[i]);
}
}  // namespace

void Lifecycle::DestroyNow(GameObject& o) {
    std::shared_ptr<GameObject> keep = o.shared_from_this();
    o.destroyRequested_ = true;
    if (o.activeInHierarchy_) Deactivate(o);
    CallOnDestroy(o);
    // Constant time: many siblings destroyed in one frame cost one pass over their list.
    if (SiblingList* list = o.OwningList()) list->Remove(o);
    o.parent_ = nullptr;
    o.scene_ = nullptr;
}

void Lifecycle::DestroyNow(Component& c) {
    if (c.destroyed_) return;
    std::shared_ptr<Component> keep = c.shared_from_this();
    c.destroyRequested_ = true;
    c.OnDeactivatedInternal();
    if (c.enabledState_) {
        c.enabledState_ = false;
        Unregister(c);
        Guard("OnDisable", c, [&] { c.OnDisable(); });
    }
    if (c.awoken_) Guard("OnDestroy", c, [&] { c.OnDestroy(); });
    c.destroyed_ = true;
    Unregister(c);
    if (GameObject* o = c.owner_) {
        // Components of an object being torn down stay listed until the object goes.
        if (!o->destroyRequested_) {
            auto& l = o->components_;
            l.erase(std::remove_if(l.begin(), l.end(), [&](auto& p) { return p.get() == &c; }), l.end());
            c.owner_ = nullptr;
        }
    }
}

void Lifecycle::RunStarts() {
    auto& s = S();
    while (!s.pendingStart.empty()) {
        auto batch = std::move(s.pendingStart);
        s.pendingStart.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            if (!c || c->started_ || c->destroyed_ || !c->enabledState_) continue;
            c->started_ = true;
            if (c->registryIndex_ >= 0) s.slots[static_cast<std::size_t>(c->registryIndex_)] |= kStartedSlot;
            Guard("Start", *c, [&] { c->Start(); });
        }
        // Components enabled by a Start start in the same pass.
    }
}

template <class F>
void Lifecycle::ForEachLive(F&& f) {
    auto& s = S();
    std::size_t n = s.live.size();
    for (std::size_t i = 0; i < n && i < s.live.size(); ++i) {
        Component* c = s.live[i];
        if (!c || !c->started_) continue;
        f(*c);
    }
}

// The started components listed when the pass began that take part in one of the passes
// asked for, in list order. A slot's bits are read again after each call, since game code runs
// in between.
template <class F>
void Lifecycle::ForEachIn(unsigned char passes, F&& f) {
    auto& s = S();
    const std::size_t n = s.live.size();
    const std::uint64_t anyOf = 0x0101010101010101ull * passes;
    for (std::size_t i = 0; i < n && i < s.live.size(); ++i) {
        if ((i & 7) == 0 && i + 8 <= s.slots.size()) {
            std::uint64_t eight;
            std::memcpy(&eight, s.slots.data() + i, sizeof eight);
            if ((eight & anyOf) == 0) {
                i += 7;
                continue;
            }
        }
        const unsigned char bits = s.slots[i];
        if (!(bits & kStartedSlot) || !(bits & passes)) continue;
        if (Component* c = s.live[i]) f(*c, i);
    }
}

void Lifecycle::RunFixedUpdate() {
    ForEachIn(static_cast<unsigned char>(Component::UpdatePass::FixedUpdate),
              [](Component& c, std::size_t) { Guard("FixedUpdate", c, [&] { c.FixedUpdate(); }); });
}
// The Update pass marks the components it reaches that take part in LateUpdate too.
void Lifecycle::RunUpdate() {
    auto& s = S();
    const auto pass = ++s.updatePass;
    s.updateCursor = 0;
    constexpr auto kUpdate = static_cast<unsigned char>(Component::UpdatePass::Update);
    constexpr auto kLate = static_cast<unsigned char>(Component::UpdatePass::LateUpdate);
    ForEachIn(kUpdate | kLate, [pass](Component& c, std::size_t i) {
        S().updateCursor = i + 1;
        c.updatedPass_ = pass;
        if (!c.SitsOut(Component::UpdatePass::Update)) Guard("Update", c, [&] { c.Update(); });
    });
    s.updateCursor = s.live.size();
}
// Components that missed this frame's Update (enabled after their turn) wait for the next frame.
void Lifecycle::RunLateUpdate() {
    const auto pass = S().updatePass;
    ForEachIn(static_cast<unsigned char>(Component::UpdatePass::LateUpdate), [pass](Component& c, std::size_t) {
        if (c.updatedPass_ != pass) return;
        Guard("LateUpdate", c, [&] { c.LateUpdate(); });
    });
}
void Lifecycle::BroadcastPause(bool paused) {
    ForEachLive([&](Component& c) { Guard("OnApplicationPause", c, [&] { c.OnApplicationPause(paused); }); });
}
void Lifecycle::BroadcastFocus(bool focused) {
    ForEachLive([&](Component& c) { Guard("OnApplicationFocus", c, [&] { c.OnApplicationFocus(focused); }); });
}
void Lifecycle::BroadcastQuit() {
    ForEachLive([](Component& c) { Guard("OnApplicationQuit", c, [&] { c.OnApplicationQuit(); }); });
}
void Lifecycle::BroadcastLowMemory() {
    ForEachLive([](Component& c) { Guard("OnLowMemory", c, [&] { c.OnLowMemory(); }); });
}

void Lifecycle::ProcessDestroys() {
    auto& s = S();
    for (int round = 0; round < 16 && (!s.destroyObjects.empty() || !s.destroyComponents.empty()); ++round) {
        auto comps = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (auto& w : comps)
            if (auto c = w.lock()) DestroyNow(*c);
        auto objs = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        for (auto& w : objs)
            if (auto o = w.lock()) DestroyNow(*o);
    }
}

void Lifecycle::EndFrame() { Compact(); }

void Lifecycle::Reset() {
    auto& s = S();
    s.live.clear();
    s.slots.clear();
    s.updateCursor = 0;
    s.liveNulls = 0;
    s.firstNull = SIZE_MAX;
    ++s.generation;
    s.buildDepth = 0;
    s.held.clear();
    s.pendingStart.clear();
    s.destroyObjects.clear();
    s.destroyComponents.clear();
}

}  // namespace qm
