#pragma once
#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// Implemented by components that react to touches on their object's touch area. The touch
// router calls these on every component of the object that takes the press (and, for drops
// and drag-overs, of the object under the pointer). Deltas are in screen pixels.
class TouchListener {
public:
    virtual ~TouchListener() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDragOver(GameObject* /*dragged*/) {}
    virtual void OnDragOut(GameObject* /*dragged*/) {}
    virtual void OnDrop(GameObject* /*dragged*/) {}
    virtual void OnSelect(bool /*selected*/) {}
};

}  // namespace qm
