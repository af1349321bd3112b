#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Handle.h"
#include "platform/core/SiblingList.h"
#include "platform/core/Transform.h"

namespace qm {

class Scene;

// A named scene object with a transform, ordered children and components.
// Other code keeps Handle<GameObject>; raw pointers are for immediate use only.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Under parent when given, else a root of the active scene.
    static Handle<GameObject> Create(std::string name, GameObject* parent = nullptr);
    // Outside every scene (templates under construction): no lifecycle until attached.
    static std::shared_ptr<GameObject> CreateDetached(std::string name);
    // An active object in the loaded scenes by name, or by path "Root/Child/Leaf".
    static GameObject* Find(std::string_view nameOrPath);
    // A deep copy named after the original plus "(Clone)", under parent (or the active scene).
    // References that pointed inside the original tree point at the copy (see CopyMap).
    static Handle<GameObject> Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Attaches a detached object under parent (or as a root of the active scene).
    static Handle<GameObject> Attach(std::shared_ptr<GameObject> detached, GameObject* parent = nullptr);

    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    int InstanceId() const { return instanceId_; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(weak_from_this()); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    // worldPositionStays keeps the world position; otherwise the local layout is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int ChildCount() const { return static_cast<int>(children_.Size()); }
    GameObject* Child(int index) const;
    // In sibling order. Do not keep the reference across a change of the children.
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_.Items(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name, or a descendant by path "A/B/C" (inactive ones included).
    GameObject* FindChild(std::string_view nameOrPath) const;
    // Depth-first search of the whole subtree by name (inactive ones included).
    GameObject* FindDeep(std::string_view name) const;
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject* Root();
    // Path from the scene root: "Root/Child/Leaf".
    std::string Path() const;
    Scene* GetScene() const;
    bool InScene() const { return GetScene() != nullptr; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddExisting(std::move(c));
        return raw;
    }
    void AddExisting(std::shared_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // Self first, then the subtree depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && InScene()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_.Items())
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && InScene()) return;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (const auto& ch : children_.Items()) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then the ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class SiblingList;
    // The list this object sits in: its parent's children or its scene's roots (null when detached).
    SiblingList* OwningList() const;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int instanceId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool wakeHeld_ = false;  // listed for the wake-up at the end of a scene build
    int siblingSlot_ = -1;   // slot in the parent's children or the scene's roots
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on scene roots only
    SiblingList children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Destruction: takes effect at the end of the frame; from then on handles read null.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T>
void Destroy(const Handle<T>& h) {
    if (T* p = h.Get()) Destroy(p);
}
// At once (tests and tools).
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

}  // namespace qm
