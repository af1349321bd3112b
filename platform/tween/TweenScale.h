#pragma once
#include "platform/tween/TweenComponent.h"
#include "platform/core/Vec.h"

namespace qm {

// A tween component that scales its object between two local scales.
class TweenScale : public Cloneable<TweenScale, TweenComponent> {
public:
    Vec3 From() const { return from_; }
    void SetFrom(Vec3 from) { from_ = from; }
    Vec3 To() const { return to_; }
    void SetTo(Vec3 to) { to_ = to; }
    std::string TypeName() const override { return "TweenScale"; }

protected:
    void OnSample(float eased, bool finished) override;

private:
    Vec3 from_{1, 1, 1};
    Vec3 to_{1, 1, 1};
};

}  // namespace qm
