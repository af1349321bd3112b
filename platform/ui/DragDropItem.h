#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/TouchListener.h"

namespace qm {

class GameObject;

// An object the player can pick up and drop. When a drag starts it leaves its parent for the
// top of its UI root (drawn above everything there) and follows the pointer, along one axis
// when restricted; its own touch area is off meanwhile so that what lies below can be found.
// Released over a drop container it moves under the container's target; elsewhere it returns
// to where it came from. A restriction to one axis lets drags along the other axis go to the
// scroll view above instead (a list of items that scrolls one way and drags the other).
class DragDropItem : public Cloneable<DragDropItem, Behaviour>, public TouchListener {
public:
    enum class Restriction { None, Horizontal, Vertical };

    Restriction restriction = Restriction::None;
    bool interactable = true;
    std::function<void(GameObject* item)> onDragStart;
    std::function<void(GameObject* item, GameObject* container)> onDragEnd;

    bool IsDragging() const { return dragging_; }

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;

protected:
    // A copy's remembered parent inside the copied tree is the copied object.
    void RemapReferences(const CopyMap& map) override;
    // Overridable steps of a drag.
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(Vec2 localDelta);
    virtual void OnDragDropRelease(GameObject* surface);

private:
    bool dragging_ = false;
    bool forwarding_ = false;  // the drag went to the scroll view instead
    Handle<GameObject> parent_;
    int sibling_ = 0;
    Vec3 localPos_{0, 0, 0};
};

}  // namespace qm
