#pragma once
#include <string>

#include "platform/tween/TweenComponent.h"

namespace qm {

// A tween component that fades the widget (or, without one, the panel) on its object
// between two alphas.
class TweenAlpha : public Cloneable<TweenAlpha, TweenComponent> {
public:
    float From() const { return from_; }
    void SetFrom(float a) { from_ = a; }
    float To() const { return to_; }
    void SetTo(float a) { to_ = a; }
    std::string TypeName() const override { return "TweenAlpha"; }

protected:
    void OnSample(float eased, bool finished) override;

private:
    float from_ = 1;
    float to_ = 1;
};

}  // namespace qm
