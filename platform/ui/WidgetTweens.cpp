#include "platform/ui/WidgetTweens.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"

namespace qm {

namespace {
// c is a T, so its handle is taken without a run-time cast (tweens are started by the dozen
// in a board's refill).
template <class T>
Handle<T> H(T& c) {
    return Handle<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(c.shared_from_this())));
}

// A tween of one value of a widget or panel, read and written through the widget's handle by
// its own getter and setter, with no std::function to make (a handle held by one is a heap
// block, and a board's gray-out starts a hundred colour tweens in a frame). A widget that is
// gone reads `gone` and is not written.
template <class W, class T, T (W::*Get)() const, void (W::*Set)(T)>
class ValueTween : public Tweener<T> {
public:
    ValueTween(Handle<W> widget, T gone, T end, float duration)
        : Tweener<T>(nullptr, nullptr, end, duration), widget_(std::move(widget)), gone_(gone) {}

protected:
    T Read() const override {
        const W* w = widget_.Get();
        return w ? (w->*Get)() : gone_;
    }
    void Write(T v) const override {
        if (W* w = widget_.Get()) (w->*Set)(v);
    }

private:
    Handle<W> widget_;
    T gone_;
};

template <class W, class T, T (W::*Get)() const, void (W::*Set)(T)>
TweenPtr Start(W& w, T gone, T end, float duration, TweenPart part) {
    auto t = std::make_shared<ValueTween<W, T, Get, Set>>(H(w), gone, end, duration);
    Tweens::Register(t);
    return t->SetTarget(&w.gameObject(), part);
}
}  // namespace

TweenPtr WidgetTweens::Alpha(Widget& w, float end, float duration) {
    return Start<Widget, float, &Widget::Alpha, &Widget::SetAlpha>(w, 0.0f, end, duration, TweenPart::Color);
}

TweenPtr WidgetTweens::Alpha(Widget& w, float start, float end, float duration) {
    w.SetAlpha(start);
    return Alpha(w, end, duration);
}

TweenPtr WidgetTweens::Alpha(Panel& p, float end, float duration) {
    return Start<Panel, float, &Panel::Alpha, &Panel::SetAlpha>(p, 0.0f, end, duration, TweenPart::Color);
}

TweenPtr WidgetTweens::Alpha(Panel& p, float start, float end, float duration) {
    p.SetAlpha(start);
    return Alpha(p, end, duration);
}

TweenPtr WidgetTweens::ColorTo(Widget& w, Color end, float duration) {
    return Start<Widget, Color, &Widget::GetColor, &Widget::SetColor>(w, Color::White(), end, duration,
                                                                      TweenPart::Color);
}

TweenPtr WidgetTweens::ColorTo(Widget& w, Color start, Color end, float duration) {
    w.SetColor(start);
    return ColorTo(w, end, duration);
}

TweenPtr WidgetTweens::Width(Widget& w, int end, float duration) {
    Handle<Widget> h = H(w);
    return Tweens::To([h] { Widget* x = h.Get(); return x ? static_cast<float>(x->Width()) : 0.0f; },
                      [h](float v) { if (Widget* x = h.Get()) x->SetWidth(Mathf::RoundToInt(v)); },
                      static_cast<float>(end), duration)
        ->SetTarget(&w.gameObject(), TweenPart::Size);
}

TweenPtr WidgetTweens::Height(Widget& w, int end, float duration) {
    Handle<Widget> h = H(w);
    return Tweens::To([h] { Widget* x = h.Get(); return x ? static_cast<float>(x->Height()) : 0.0f; },
                      [h](float v) { if (Widget* x = h.Get()) x->SetHeight(Mathf::RoundToInt(v)); },
                      static_cast<float>(end), duration)
        ->SetTarget(&w.gameObject(), TweenPart::Size);
}

TweenPtr WidgetTweens::FillAmount(Sprite& s, float end, float duration) {
    Handle<Sprite> h = H(s);
    return Tweens::To([h] { Sprite* x = h.Get(); return x ? x->FillAmount() : 0.0f; },
                      [h](float v) { if (Sprite* x = h.Get()) x->SetFillAmount(v); }, end, duration)
        ->SetTarget(&s.gameObject(), TweenPart::Other);
}

}  // namespace qm
