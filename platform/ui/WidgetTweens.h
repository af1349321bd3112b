#pragma once
#include "platform/tween/Tween.h"
#include "platform/core/Vec.h"

namespace qm {

class Panel;
class Sprite;
class Widget;

// Tweens of widget values, each targeting the widget's object (so by-target control and the
// object's destruction reach them): alpha of a widget or panel, colour, width, height and a
// sprite's fill amount. The overloads with a start value write it at once.
class WidgetTweens {
public:
    static TweenPtr Alpha(Widget& widget, float end, float duration);
    static TweenPtr Alpha(Widget& widget, float start, float end, float duration);
    static TweenPtr Alpha(Panel& panel, float end, float duration);
    static TweenPtr Alpha(Panel& panel, float start, float end, float duration);
    static TweenPtr ColorTo(Widget& widget, Color end, float duration);
    static TweenPtr ColorTo(Widget& widget, Color start, Color end, float duration);
    static TweenPtr Width(Widget& widget, int end, float duration);
    static TweenPtr Height(Widget& widget, int end, float duration);
    static TweenPtr FillAmount(Sprite& sprite, float end, float duration);
};

}  // namespace qm
