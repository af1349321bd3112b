/*
 * Keeps a process-wide list of live touch areas and tests points against them in the owner's local
 * space. Both constructors enter the area in the list and the destructor takes it out, with one
 * mutex guarding each access. The rectangle is either set by hand or copied from the widget on the
 * same object.
 */
#include "platform/ui/BoxCollider2D.h"

#include <cmath>
#include <mutex>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace qm {

namespace {
// Every live touch area. Kept as areas are made and freed; a component may be made on a
// loading thread, hence the lock.
struct Live {
    std::mutex lock;
    std::vector<BoxCollider2D*> areas;
};
Live& L() {
    static Live* live = new Live;  // never freed: areas outlive static destruction order
    return *live;
}
}  // namespace

void BoxCollider2D::Enlist() {
    std::lock_guard<std::mutex> g(L().lock);
    slot_ = L().areas.size();
    L().areas.push_back(this);
}

BoxCollider2D::BoxCollider2D() { Enlist(); }

// slot_ is not copied: the copy is a separate entry and gets its own place from Enlist.
BoxCollider2D::BoxCollider2D(const BoxCollider2D& other)
    : Cloneable<BoxCollider2D>(other),
      size_(other.size_),
      offset_(other.offset_),
      isTrigger_(other.isTrigger_),
      followWidget_(other.followWidget_) {
    Enlist();
}

BoxCollider2D::~BoxCollider2D() {
    std::lock_guard<std::mutex> g(L().lock);
    auto& v = L().areas;
    // The last entry fills the gap, so nothing else shifts. Its slot_ must be updated too, or its
    // own removal would later drop another area. With four entries, freeing slot 1 moves entry 3
    // there.
    v[slot_] = v.back();
    v[slot_]->slot_ = slot_;
    v.pop_back();
}

void BoxCollider2D::AppendOwners(std::vector<const GameObject*>& out) {
    std::lock_guard<std::mutex> g(L().lock);
    for (const BoxCollider2D* c : L().areas)
        if (c->HasOwner() && !c->IsDestroyed()) out.push_back(&c->gameObject());
}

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
    // Edges count as inside: width 100 with offset 20 accepts local x from -30 to 70.
    return std::fabs(p.x - offset_.x) <= size_.x * 0.5f && std::fabs(p.y - offset_.y) <= size_.y * 0.5f;
}

Vec3 BoxCollider2D::WorldCenter() const {
    if (!HasOwner()) return {offset_.x, offset_.y, 0};
    return transform().TransformPoint({offset_.x, offset_.y, 0});
}

}  // namespace qm
