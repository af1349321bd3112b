#pragma once
#include <string>

#include "platform/tween/TweenComponent.h"
#include "platform/core/Vec.h"

namespace qm {

// A tween component that moves the colour of the widget on its object between two colours.
class TweenColor : public Cloneable<TweenColor, TweenComponent> {
public:
    Color From() const { return from_; }
    void SetFrom(Color c) { from_ = c; }
    Color To() const { return to_; }
    void SetTo(Color c) { to_ = c; }
    std::string TypeName() const override { return "TweenColor"; }

protected:
    void OnSample(float eased, bool finished) override;

private:
    Color from_ = Color::White();
    Color to_ = Color::White();
};

}  // namespace qm
