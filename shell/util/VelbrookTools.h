#pragma once
#include "platform/core/Vec.h"
#include "platform/tween/Tween.h"

namespace qm {

class Widget;

// Alpha and colour tweens of a UI widget. Each returns the tween and targets the widget's
// object, so completing or killing that object's tweens, or destroying it, reaches them.
// The forms with a start value write it at once.
class VelbrookTools {
public:
    static TweenPtr DOAlpha(Widget& target, float endValue, float duration);
    static TweenPtr DOAlpha(Widget& target, float startValue, float endValue, float duration);
    static TweenPtr DoColor(Widget& target, Color endColor, float duration);
    static TweenPtr DoColor(Widget& target, Color startColor, Color endColor, float duration);
};

}  // namespace qm
