/*
 * Records which copy belongs to which original, keyed by address, so that references can be
 * redirected after a tree is duplicated.
 */
#include "platform/core/CopyMap.h"

namespace qm {

// Adding the same original again replaces its earlier copy.
void CopyMap::Add(const GameObject& original, GameObject& copy) { objects_[&original] = &copy; }

void CopyMap::Add(const Component& original, Component& copy) { components_[&original] = &copy; }

GameObject* CopyMap::CopyOf(const GameObject& original) const {
    auto it = objects_.find(&original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* CopyMap::CopyOf(const Component& original) const {
    auto it = components_.find(&original);
    return it == components_.end() ? nullptr : it->second;
}

// Goes through the owning object, since transforms are not looked up as components here; null
// stays null.
Transform* CopyMap::Remap(Transform* reference) const {
    if (!reference) return nullptr;
    GameObject* copy = CopyOf(reference->gameObject());
    return copy ? &copy->transform() : reference;
}

}  // namespace qm
