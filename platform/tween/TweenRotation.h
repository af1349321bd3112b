#pragma once
#include "platform/tween/TweenComponent.h"

namespace qm {

// A tween component that turns its object between two local z rotations (degrees, taken
// as given: from 0 to 360 is one whole turn).
class TweenRotation : public Cloneable<TweenRotation, TweenComponent> {
public:
    float From() const { return from_; }
    void SetFrom(float degrees) { from_ = degrees; }
    float To() const { return to_; }
    void SetTo(float degrees) { to_ = degrees; }
    std::string TypeName() const override { return "TweenRotation"; }

protected:
    void OnSample(float eased, bool finished) override;

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace qm
