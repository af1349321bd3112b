/*
 * Scrolls content by moving the panel that holds it. Press and Drag move it directly and build up
 * momentum; after release LateUpdate spends that momentum, and a SpringPanel on the same object
 * pulls the content back when it has left the clip area. Spring and momentum both move the panel,
 * so code that starts one ends the other. DragScrollView passes touches on from objects inside the
 * content.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace qm {

namespace {
// Grows b by the corners of enabled widgets, measured in space. The root call passes self as true
// to leave out widgets on the panel's own object. A disabled widget is skipped but its children
// still count, while an inactive object drops its whole subtree.
void Collect(const GameObject& o, const Transform& space, Bounds2& b, bool self) {
    if (!self) {
        for (Widget* w : o.GetComponents<Widget>()) {
            if (!w->Enabled()) continue;
            for (Vec3 c : w->WorldCorners()) {
                Vec3 p = space.InverseTransformPoint(c);
                // The first corner replaces the default zeros, which would otherwise stretch the
                // bounds to the origin.
                if (!b.valid) {
                    b.min = b.max = {p.x, p.y};
                    b.valid = true;
                } else {
                    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
                    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
                }
            }
        }
    }
    for (const auto& ch : o.Children())
        if (ch->ActiveInHierarchy() && !ch->IsDestroyRequested()) Collect(*ch, space, b, false);
}

// Shift that brings content back into the view on one axis. Content that fits is aligned to the
// min edge, or the max edge with alignMax; longer content moves only when a gap shows at an end.
// For a view of 0 to 200, content at 30 to 330 gives -30, and content at -50 to 250 gives 0.
float AxisOffset(float cmin, float cmax, float vmin, float vmax, bool alignMax) {
    if (cmax - cmin <= vmax - vmin) return alignMax ? vmax - cmax : vmin - cmin;
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0;
}
}  // namespace

Panel* ScrollView::GetPanel() const { return HasOwner() ? gameObject().GetComponent<Panel>() : nullptr; }

Bounds2 ScrollView::ContentBounds() const {
    Bounds2 b;
    if (!HasOwner()) return b;
    Collect(gameObject(), transform(), b, true);
    return b;
}

bool ScrollView::ShouldMoveHorizontally() const { return movement != Movement::Vertical; }
bool ScrollView::ShouldMoveVertically() const { return movement != Movement::Horizontal; }

Vec2 ScrollView::ConstrainOffset() const {
    Panel* p = GetPanel();
    Bounds2 b = ContentBounds();
    if (!p || !b.valid) return {0, 0};
    ClipRegion r = p->FinalClipRegion();
    Vec2 off{AxisOffset(b.min.x, b.max.x, r.x - r.w * 0.5f, r.x + r.w * 0.5f, false),
             AxisOffset(b.min.y, b.max.y, r.y - r.h * 0.5f, r.y + r.h * 0.5f, true)};
    if (!ShouldMoveHorizontally()) off.x = 0;
    if (!ShouldMoveVertically()) off.y = 0;
    return off;
}

void ScrollView::MoveRelative(Vec2 delta) {
    if (Panel* p = GetPanel()) p->MoveRelative(delta);
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    Vec2 off = ConstrainOffset();
    if (off.Length() < 0.01f) return false;
    if (instant) {
        DisableSpring();
        MoveRelative(off);
    } else {
        Vec3 pos = transform().LocalPosition();
        SpringPanel::Begin(&gameObject(), {pos.x + off.x, pos.y + off.y, pos.z}, 13);
    }
    return true;
}

// The overflow is how much longer the content is than the clip area, and zero when it fits. With
// 500 units of content in a 200-high area centred on 0, y = 1 puts the content's top at 100 + 300
// = 400 and so its bottom at -100, the area's lower edge.
void ScrollView::SetDragAmount(float x, float y) {
    Panel* p = GetPanel();
    Bounds2 b = ContentBounds();
    if (!p || !b.valid) return;
    DisableSpring();
    momentum_ = {0, 0};
    ClipRegion r = p->FinalClipRegion();
    float vminX = r.x - r.w * 0.5f, vmaxY = r.y + r.h * 0.5f;
    float overX = std::max(0.0f, b.Size().x - r.w), overY = std::max(0.0f, b.Size().y - r.h);
    Vec2 off{(vminX - x * overX) - b.min.x, (vmaxY + y * overY) - b.max.y};
    if (!ShouldMoveHorizontally()) off.x = 0;
    if (!ShouldMoveVertically()) off.y = 0;
    MoveRelative(off);
}

void ScrollView::ResetPosition() { SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y); }

void ScrollView::DisableSpring() {
    if (!HasOwner()) return;
    if (SpringPanel* sp = gameObject().GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

Vec2 ScrollView::ScreenToLocalDelta(Vec2 d) const {
    UIRoot* root = UIRoot::Of(&gameObject());
    if (!root) return d;
    // Converting two points and subtracting cancels the translation, leaving only scale and
    // rotation. The parent's space is used because the panel's local position is expressed in it.
    Vec3 a = root->ScreenToWorld({0, 0}), b = root->ScreenToWorld(d);
    GameObject* parent = gameObject().Parent();
    if (parent) {
        a = parent->transform().InverseTransformPoint(a);
        b = parent->transform().InverseTransformPoint(b);
    }
    return {b.x - a.x, b.y - a.y};
}

void ScrollView::Press(bool pressed) {
    if (!IsActiveAndEnabled()) {
        pressed_ = dragging_ = false;
        return;
    }
    if (pressed) {
        DisableSpring();
        momentum_ = {0, 0};
        pressed_ = true;
        dragging_ = false;
        return;
    }
    pressed_ = false;
    if (!dragging_) return;
    dragging_ = false;
    // RestrictWithinBounds comes last in the condition because it starts the spring as a side
    // effect. When it does, momentum is dropped; otherwise the content glides on in LateUpdate.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && RestrictWithinBounds(false))
        momentum_ = {0, 0};
    if (dragEffect == DragEffect::None) momentum_ = {0, 0};
    onDragFinished.Raise();
}

void ScrollView::Drag(Vec2 screenDelta) {
    if (!IsActiveAndEnabled() || !pressed_) return;
    if (disableDragIfFits) {
        Panel* p = GetPanel();
        Bounds2 b = ContentBounds();
        if (p && b.valid) {
            Vec2 v = p->ViewSize();
            bool fitsX = b.Size().x <= v.x + 0.5f, fitsY = b.Size().y <= v.y + 0.5f;
            // Every axis that may move has to fit, with half a unit of tolerance. Returning before
            // dragging_ is set means neither the start nor the finish signal is raised for such a
            // touch.
            if ((!ShouldMoveHorizontally() || fitsX) && (!ShouldMoveVertically() || fitsY)) return;
        }
    }
    Vec2 d = ScreenToLocalDelta(screenDelta);
    if (!ShouldMoveHorizontally()) d.x = 0;
    if (!ShouldMoveVertically()) d.y = 0;
    if (d.x == 0 && d.y == 0) return;
    if (!dragging_) {
        dragging_ = true;
        onDragStarted.Raise();
    }
    // Past the ends the content follows at half speed.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        Vec2 off = ConstrainOffset();
        // An offset and a movement of opposite sign mean the drag leads further out.
        if ((off.x != 0 && off.x * d.x < 0) || (off.y != 0 && off.y * d.y < 0)) d = d * 0.5f;
    }
    MoveRelative(d);
    float dt = Time::UnscaledDeltaTime();
    if (dt > 0 && dragEffect != DragEffect::None) {
        Vec2 v = d / dt * (momentumAmount / 35.0f);
        // Averaging with the previous value smooths uneven pointer steps: from rest, a steady 600
        // units per second gives 300, then 450.
        momentum_ = momentum_ * 0.5f + v * 0.5f;
    }
}

void ScrollView::LateUpdate() {
    if (pressed_) return;
    // Speeds below one unit per second count as rest. The moving_ flag lets onStoppedMoving be
    // raised once per glide instead of every idle frame.
    if (momentum_.Length() < 1) {
        if (moving_) {
            moving_ = false;
            momentum_ = {0, 0};
            onStoppedMoving.Raise();
        }
        return;
    }
    moving_ = true;
    float dt = Time::DeltaTime();
    MoveRelative(momentum_ * dt);
    // Exponential decay makes the slowdown independent of frame rate: at strength 9, about 41% of
    // the speed is left after 0.1 s.
    momentum_ = momentum_ * std::exp(-dampenStrength * dt);
    onMomentumMove.Raise();
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        Vec2 off = ConstrainOffset();
        if (off.Length() > 0.01f) {
            // Past an end the spring takes over, and the next LateUpdate without a press finds no
            // momentum and reports the stop.
            momentum_ = {0, 0};
            RestrictWithinBounds(false);
        }
    }
}

void ScrollView::OnDisable() {
    pressed_ = dragging_ = false;
    momentum_ = {0, 0};
}

ScrollView* DragScrollView::Target() const {
    if (ScrollView* v = target_.Get()) return v;
    if (!HasOwner()) return nullptr;
    return gameObject().GetComponentInParent<ScrollView>();
}

void DragScrollView::SetTarget(ScrollView* view) { target_ = view ? view->GetHandle<ScrollView>() : Handle<ScrollView>(); }

void DragScrollView::OnPress(bool pressed) {
    // A release is forwarded even when this component is disabled; otherwise a view pressed
    // earlier would stay pressed, and LateUpdate would hold back its momentum.
    if (!IsActiveAndEnabled() && pressed) return;
    if (ScrollView* v = Target()) v->Press(pressed);
}

void DragScrollView::OnDrag(Vec2 delta) {
    if (!IsActiveAndEnabled()) return;
    if (ScrollView* v = Target()) v->Drag(delta);
}

void DragScrollView::RemapReferences(const CopyMap& map) {
    Component::RemapReferences(map);
    map.RemapInPlace(target_);
}

}  // namespace qm
