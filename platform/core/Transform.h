#pragma once
#include <cstdint>

#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// Position, scale and z rotation of a scene object, local to its parent.
//
// The map into world space is worked out once and kept until this transform or one of its
// parents changes: each transform notes the version of its own values and the stamp of its
// parent's map it was worked out from, so asking again walks up the parents comparing
// numbers instead of multiplying the maps again (a board refill asks for the world position
// of dozens of tiles under the same parents in one frame). The kept map is the one a fresh
// working out would give, to the bit.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        ++version_;
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        ++version_;
    }
    void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, uniform}); }
    // Degrees, counter-clockwise.
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) {
        localRotationZ_ = degrees;
        ++version_;
    }

    // World space.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float RotationZ() const;
    Vec3 LossyScale() const;

    // Local point of this transform -> world point, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject& gameObject() const { return *owner_; }
    Transform* Parent() const;

    // 2D affine map of this transform into world space (z kept apart).
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // [a c tx; b d ty]
        float sz = 1, tz = 0;
        Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
        Affine Then(const Affine& inner) const;  // this * inner
        Affine Inverse() const;
    };
    Affine LocalToWorld() const;
    // This transform alone, relative to its parent.
    Affine LocalAffine() const;

private:
    friend class GameObject;
    // The map into world space, worked out again only when it no longer holds.
    const Affine& World() const;

    GameObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    float localRotationZ_ = 0;
    // Raised by every change of the local values.
    std::uint64_t version_ = 1;
    // The world map last worked out, from which version of the local values and under which
    // stamp of the parent's map (0: no parent); its own stamp (0: never worked out) is unique
    // among all maps ever worked out.
    struct WorldMap {
        Affine map;
        std::uint64_t version = 0;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;
    };
    mutable WorldMap world_;
};

}  // namespace qm
