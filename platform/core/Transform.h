#pragma once
#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// Position, scale and z rotation of a scene object, local to its parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    void SetLocalScale(float uniform) { localScale_ = {uniform, uniform, uniform}; }
    // Degrees, counter-clockwise.
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }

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
    GameObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    float localRotationZ_ = 0;
};

}  // namespace qm
