#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/ui/WidgetSignal.h"
#include "platform/ui/TouchListener.h"
#include "platform/core/Vec.h"

namespace qm {

class Panel;
class CenterOnChild;

// Local bounds: min and max corners.
struct Bounds2 {
    Vec2 min{0, 0}, max{0, 0};
    bool valid = false;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
};

// Makes its panel's content draggable: the content follows the pointer along the allowed
// axis, keeps moving with momentum after release, and springs back inside the panel's clip
// area when dragged past its ends. Sits on the clipping panel's object; drags arrive from the
// content's touch areas through DragScrollView (or a touch area on the panel itself).
// Disabling the component stops dragging.
class ScrollView : public Cloneable<ScrollView, Behaviour>, public TouchListener {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35;
    float dampenStrength = 9;
    // Where ResetPosition puts the content: 0 = left/top edge, 1 = right/bottom edge.
    Vec2 relativePositionOnReset{0, 0};

    WidgetSignal<> onDragStarted, onDragFinished, onMomentumMove, onStoppedMoving;

    Panel* GetPanel() const;
    // Bounds of every widget below the panel, in the panel's local units.
    Bounds2 ContentBounds() const;
    // How far the content must move to sit inside the clip area (zero when it does).
    Vec2 ConstrainOffset() const;
    bool ShouldMoveHorizontally() const;
    bool ShouldMoveVertically() const;

    // Moves the content by a local offset (panel position and clip offset together).
    void MoveRelative(Vec2 delta);
    // Springs (or jumps) the content back inside the clip area; true when it had to move.
    bool RestrictWithinBounds(bool instant);
    // Places the content by fractions of its overflow (0 ... 1 on each axis).
    void SetDragAmount(float x, float y);
    // Back to the start: the content's top-left corner at the clip area's.
    void ResetPosition();
    void DisableSpring();
    bool IsDragging() const { return dragging_; }
    bool IsPressed() const { return pressed_; }
    Vec2 Momentum() const { return momentum_; }

    // Touch handling (also reached through DragScrollView).
    void Press(bool pressed);
    void Drag(Vec2 screenDelta);

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Vec2 delta) override { Drag(delta); }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec2 ScreenToLocalDelta(Vec2 screenDelta) const;
    bool pressed_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    Vec2 momentum_{0, 0};  // local units per second
};

// Forwards the touches on its object to the scroll view above it, so dragging an item of a
// list scrolls the list.
class DragScrollView : public Cloneable<DragScrollView>, public TouchListener {
public:
    ScrollView* Target() const;
    void SetTarget(ScrollView* view);
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

protected:
    // A copy's target inside the copied tree is the copied scroll view.
    void RemapReferences(const CopyMap& map) override;

private:
    Handle<ScrollView> target_;
};

}  // namespace qm
