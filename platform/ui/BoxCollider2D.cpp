#include "platform/ui/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace qm {

void BoxCollider2D::SetFollowWidget(bool on) {
    followWidget_ = on;
    if (on) ResizeToWidget();
}

void BoxCollider2D::ResizeToWidget() {
    if (!HasOwner()) return;
    Widget* w = gameObject().GetComponent<Widget>();
    if (!w) return;
    size_ = w->LocalSize();
    offset_ = w->LocalCenter();
}

bool BoxCollider2D::ContainsWorld(Vec3 world) const {
    if (!HasOwner()) return false;
    Vec3 p = transform().InverseTransformPoint(world);
    return std::fabs(p.x - offset_.x) <= size_.x * 0.5f && std::fabs(p.y - offset_.y) <= size_.y * 0.5f;
}

Vec3 BoxCollider2D::WorldCenter() const {
    if (!HasOwner()) return {offset_.x, offset_.y, 0};
    return transform().TransformPoint({offset_.x, offset_.y, 0});
}

}  // namespace qm
