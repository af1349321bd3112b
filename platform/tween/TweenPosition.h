#pragma once
#include "platform/tween/TweenComponent.h"
#include "platform/core/Vec.h"

namespace qm {

// A tween component that moves its object between two local positions (world positions
// when WorldSpace is set).
class TweenPosition : public Cloneable<TweenPosition, TweenComponent> {
public:
    Vec3 From() const { return from_; }
    void SetFrom(Vec3 from) { from_ = from; }
    Vec3 To() const { return to_; }
    void SetTo(Vec3 to) { to_ = to; }
    bool WorldSpace() const { return worldSpace_; }
    void SetWorldSpace(bool world) { worldSpace_ = world; }
    std::string TypeName() const override { return "TweenPosition"; }

protected:
    void OnSample(float eased, bool finished) override;

private:
    Vec3 from_{0, 0, 0};
    Vec3 to_{0, 0, 0};
    bool worldSpace_ = false;
};

}  // namespace qm
