#pragma once
#include <memory>
#include <string>

#include "platform/core/Handle.h"

namespace qm {

class CopyMap;
class GameObject;
class Transform;

// Anything attached to a scene object. Lifecycle callbacks run on the main thread:
// Awake when the object first becomes active in a scene (a scene's own content once its
// builder has returned), OnEnable/OnDisable as the component's enabled flag and the
// object's active state change, Start once before the first Update, then Update,
// LateUpdate and FixedUpdate, and OnDestroy at the end of the frame of its Destroy.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // Copies carry settings, never lifecycle state or owner.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool HasOwner() const { return owner_ != nullptr; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in its scene.
    bool IsActiveAndEnabled() const;
    int InstanceId() const { return instanceId_; }
    bool IsDestroyRequested() const { return destroyRequested_; }
    bool IsDestroyed() const { return destroyed_; }

    // A copy for object duplication. Components that cannot be copied give nullptr.
    // References to other objects and components are copied as they are; RemapReferences
    // then points those into the copied tree at the copy.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }
    virtual std::string TypeName() const;

    // The per-frame passes. The update list calls a component in a pass until the component
    // says it sits the pass out: a class that does not override a pass's method says so the
    // first time it is called (so an override never calls this base's version), and its later
    // components start out of that pass; an override can sit out while it has nothing to do.
    enum class UpdatePass : unsigned char { Update = 1, LateUpdate = 2, FixedUpdate = 4 };
    bool SitsOut(UpdatePass pass) const { return (idle_ & static_cast<unsigned char>(pass)) != 0; }

    template <class T = Component>
    Handle<T> GetHandle() {
        return Handle<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(shared_from_this())));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { NotOverridden(UpdatePass::Update); }
    virtual void LateUpdate() { NotOverridden(UpdatePass::LateUpdate); }
    virtual void FixedUpdate() { NotOverridden(UpdatePass::FixedUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}
    // Called when the object leaves the active state or is destroyed (timed sequences stop here).
    virtual void OnDeactivatedInternal() {}
    // Called on a copy made by GameObject::Instantiate once the whole tree is copied and before
    // it wakes: rewrite every reference held through map.Remap. Overrides call the base.
    virtual void RemapReferences(const CopyMap&) {}
    // Leaves a per-frame pass until Rejoin; takes effect from the next call of that pass.
    void SitOut(UpdatePass pass);
    // Back in a pass, in the component's own place in the update list. A component that
    // rejoins LateUpdate after this frame's Update pass went past its place still gets this
    // frame's LateUpdate, as one that never left it would.
    void Rejoin(UpdatePass pass);

private:
    friend class GameObject;
    friend class Lifecycle;
    void SetSittingOut(UpdatePass pass, bool out);
    // A pass whose method the component's class leaves as it is here: the component sits it
    // out, and the components of that class made from now on start out sitting it out.
    void NotOverridden(UpdatePass pass);
    GameObject* owner_ = nullptr;
    int instanceId_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable called, OnDisable not yet
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    int registryIndex_ = -1;         // slot in the update list while listed
    int vacatedSlot_ = -1;           // slot given up this frame, taken back on a re-enable
    unsigned vacatedGeneration_ = 0;  // the update list's layout that slot belongs to
    unsigned long long updatedPass_ = 0;  // the last Update pass that reached this component
    unsigned char idle_ = 0;              // the passes it sits out (bits of UpdatePass)
};

// Base for copyable components: Clone() copies the derived object.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace qm
