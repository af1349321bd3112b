/*
 * Works out a panel's inherited alpha and its visible region, both on demand from the current
 * object tree. The corners, the view size and the visibility test all build on FinalClipRegion,
 * which holds a centre and a size in local units, so the edges lie half a size from the centre.
 */
#include "platform/ui/Panel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace qm {

float Panel::FinalAlpha() const {
    if (!HasOwner()) return alpha_;
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent()) {
        // The nearest ancestor with a widget or panel ends the climb, as its own FinalAlpha covers
        // what lies above it; a widget wins when both sit on one object.
        if (Widget* w = o->GetComponent<Widget>()) return alpha_ * w->FinalAlpha();
        if (Panel* p = o->GetComponent<Panel>()) return alpha_ * p->FinalAlpha();
    }
    return alpha_;
}

ClipRegion Panel::FinalClipRegion() const {
    if (HasClipRegion()) return {region_.x + clipOffset_.x, region_.y + clipOffset_.y, region_.w, region_.h};
    // The whole screen in local units.
    UIRoot* root = HasOwner() ? UIRoot::Of(&gameObject()) : nullptr;
    if (!root) return {0, 0, 0, 0};
    Vec3 a = root->ScreenToWorld({0, 0});
    Vec3 b = root->ScreenToWorld({static_cast<float>(root->ScreenPixelWidth()), static_cast<float>(root->ScreenPixelHeight())});
    a = transform().InverseTransformPoint(a);
    b = transform().InverseTransformPoint(b);
    // Opposite corners may swap sides under a mirrored transform, so the sizes are made positive.
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

std::array<Vec3, 4> Panel::WorldCorners() const {
    ClipRegion r = FinalClipRegion();
    float x0 = r.x - r.w * 0.5f, x1 = r.x + r.w * 0.5f, y0 = r.y - r.h * 0.5f, y1 = r.y + r.h * 0.5f;
    std::array<Vec3, 4> c{Vec3{x0, y0, 0}, Vec3{x0, y1, 0}, Vec3{x1, y1, 0}, Vec3{x1, y0, 0}};
    if (HasOwner())
        for (auto& p : c) p = transform().TransformPoint(p);
    return c;
}

Vec2 Panel::ViewSize() const {
    ClipRegion r = FinalClipRegion();
    return {r.w, r.h};
}

bool Panel::IsVisible(Vec3 world) const {
    if (!Clips() || !HasOwner()) return true;
    Vec3 p = transform().InverseTransformPoint(world);
    ClipRegion r = FinalClipRegion();
    return p.x >= r.x - r.w * 0.5f && p.x <= r.x + r.w * 0.5f && p.y >= r.y - r.h * 0.5f && p.y <= r.y + r.h * 0.5f;
}

void Panel::MoveRelative(Vec2 delta) {
    if (!HasOwner()) return;
    Vec3 p = transform().LocalPosition();
    transform().SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    // For an unscaled, unrotated object the two moves cancel: a delta of 5 takes an offset of 0 to
    // -5, and the region stays where it was.
    clipOffset_ = clipOffset_ - delta;
}

Panel* Panel::Find(const GameObject* object) { return object ? object->GetComponentInParent<Panel>() : nullptr; }

}  // namespace qm
