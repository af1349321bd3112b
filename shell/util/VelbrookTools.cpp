/*
 * Forwards each call to WidgetTweens and returns its tween. The alpha overloads differ only in
 * their number of floats: (0, 1, 0.5) runs from 0 to 1, (1, 0.5) ends at 1, both with a duration
 * of 0.5.
 */
#include "shell/util/VelbrookTools.h"

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"

namespace qm {

TweenPtr VelbrookTools::DOAlpha(Widget& target, float endValue, float duration) {
    return WidgetTweens::Alpha(target, endValue, duration);
}

TweenPtr VelbrookTools::DOAlpha(Widget& target, float startValue, float endValue, float duration) {
    return WidgetTweens::Alpha(target, startValue, endValue, duration);
}

TweenPtr VelbrookTools::DoColor(Widget& target, Color endColor, float duration) {
    return WidgetTweens::ColorTo(target, endColor, duration);
}

TweenPtr VelbrookTools::DoColor(Widget& target, Color startColor, Color endColor, float duration) {
    return WidgetTweens::ColorTo(target, startColor, endColor, duration);
}

}  // namespace qm
