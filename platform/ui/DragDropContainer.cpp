/*
 * Tells a dropped item which object to move under and reports items passing over, only while
 * enabled; DragDropItem itself calls onDropped, after the move.
 */
#include "platform/ui/DragDropContainer.h"

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"

namespace qm {

GameObject* DragDropContainer::ReparentTarget() const {
    if (GameObject* t = target_.Get()) return t;
    return HasOwner() ? &gameObject() : nullptr;
}

// Null empties the handle, and ReparentTarget then falls back to the container's own object.
void DragDropContainer::SetReparentTarget(GameObject* t) { target_ = t ? t->GetHandle() : Handle<GameObject>(); }

void DragDropContainer::OnDragOver(GameObject* dragged) {
    if (IsActiveAndEnabled() && onEnter) onEnter(dragged);
}

void DragDropContainer::OnDragOut(GameObject* dragged) {
    if (IsActiveAndEnabled() && onLeave) onLeave(dragged);
}

void DragDropContainer::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(target_);
}

}  // namespace qm
