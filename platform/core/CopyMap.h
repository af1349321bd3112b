#pragma once
#include <type_traits>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// The correspondence between an object tree and its copy (GameObject::Instantiate): every
// object and copied component of the original tree with its counterpart. Copied components
// rewrite their references through it (Component::RemapReferences), so a reference into the
// original tree points to the same place in the copy. A reference to anything outside the
// tree, or to nothing, stays as it is; a reference to a component of the tree that could not
// be copied has no counterpart and becomes null.
class CopyMap {
public:
    void Add(const GameObject& original, GameObject& copy);
    void Add(const Component& original, Component& copy);

    // The counterpart in the copy, or nullptr when the original is not in the copied tree.
    GameObject* CopyOf(const GameObject& original) const;
    Component* CopyOf(const Component& original) const;
    bool InTree(const GameObject& object) const { return objects_.count(&object) > 0; }

    // The reference as it reads in the copy (objects and components).
    template <class T>
    Handle<T> Remap(const Handle<T>& reference) const {
        T* target = reference.Get();
        if (!target) return reference;
        if constexpr (std::is_same_v<T, GameObject>) {
            GameObject* copy = CopyOf(*target);
            return copy ? copy->GetHandle() : reference;
        } else {
            static_assert(std::is_base_of_v<Component, T>, "handles to objects or components");
            if (Component* copy = CopyOf(static_cast<const Component&>(*target))) {
                if (auto* typed = dynamic_cast<T*>(copy)) return typed->template GetHandle<T>();
                return Handle<T>();
            }
            if (target->HasOwner() && InTree(target->gameObject())) return Handle<T>();
            return reference;
        }
    }
    template <class T>
    void RemapInPlace(Handle<T>& reference) const {
        reference = Remap(reference);
    }
    // A transform of the tree becomes the copy's; any other stays.
    Transform* Remap(Transform* reference) const;

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace qm
