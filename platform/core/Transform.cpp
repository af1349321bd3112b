#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace qm {

Transform::Affine Transform::Affine::Then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    r.sz = sz * in.sz;
    r.tz = sz * in.tz + tz;
    return r;
}

Transform::Affine Transform::Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        // A collapsed scale: map everything back onto the origin of the parent.
        r.a = r.d = 0;
        r.b = r.c = 0;
        r.tx = r.ty = 0;
        r.sz = 0;
        r.tz = 0;
        return r;
    }
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.sz = sz != 0 ? 1.0f / sz : 0.0f;
    r.tz = -tz * r.sz;
    return r;
}

Transform* Transform::Parent() const {
    GameObject* p = owner_->Parent();
    return p ? &p->transform() : nullptr;
}

Transform::Affine Transform::LocalAffine() const {
    const float rad = localRotationZ_ * Mathf::Deg2Rad;
    // Most objects are not turned: cos and sin of a zero (of either sign) are known.
    const float cs = rad == 0 ? 1.0f : std::cos(rad), sn = rad == 0 ? rad : std::sin(rad);
    Affine local;
    local.a = cs * localScale_.x;
    local.b = sn * localScale_.x;
    local.c = -sn * localScale_.y;
    local.d = cs * localScale_.y;
    local.tx = localPosition_.x;
    local.ty = localPosition_.y;
    local.sz = localScale_.z;
    local.tz = localPosition_.z;
    return local;
}

namespace {
// The stamp of the last world map worked out, program-wide.
std::uint64_t lastStamp = 0;
}  // namespace

const Transform::Affine& Transform::World() const {
    const Transform* p = Parent();
    const Affine* parentMap = p ? &p->World() : nullptr;
    const std::uint64_t parentStamp = p ? p->world_.stamp : 0;
    WorldMap& w = world_;
    // Stamps are unique, so a map of another parent (or of none) never passes for the one the
    // kept map was worked out under.
    if (w.stamp != 0 && w.version == version_ && w.parentStamp == parentStamp) return w.map;
    w.map = parentMap ? parentMap->Then(LocalAffine()) : LocalAffine();
    w.version = version_;
    w.parentStamp = parentStamp;
    w.stamp = ++lastStamp;
    return w.map;
}

Transform::Affine Transform::LocalToWorld() const { return World(); }

Vec3 Transform::Position() const {
    if (Transform* p = Parent()) return p->World().Apply(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    if (Transform* p = Parent()) {
        localPosition_ = p->World().Inverse().Apply(world);
    } else {
        localPosition_ = world;
    }
    ++version_;
}

float Transform::RotationZ() const {
    float r = localRotationZ_;
    for (Transform* p = Parent(); p; p = p->Parent()) r += p->localRotationZ_;
    return r;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) s = Vec3::Scale(s, p->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return World().Apply(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return World().Inverse().Apply(world); }

}  // namespace qm
