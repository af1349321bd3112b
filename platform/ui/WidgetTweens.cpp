#include "platform/ui/WidgetTweens.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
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
}  // namespace

TweenPtr WidgetTweens::Alpha(Widget& w, float end, float duration) {
    Handle<Widget> h = H(w);
    return Tweens::To([h] { Widget* x = h.Get(); return x ? x->Alpha() : 0.0f; },
                      [h](float v) { if (Widget* x = h.Get()) x->SetAlpha(v); }, end, duration)
        ->SetTarget(&w.gameObject(), TweenPart::Color);
}

TweenPtr WidgetTweens::Alpha(Widget& w, float start, float end, float duration) {
    w.SetAlpha(start);
    return Alpha(w, end, duration);
}

TweenPtr WidgetTweens::Alpha(Panel& p, float end, float duration) {
    Handle<Panel> h = H(p);
    return Tweens::To([h] { Panel* x = h.Get(); return x ? x->Alpha() : 0.0f; },
                      [h](float v) { if (Panel* x = h.Get()) x->SetAlpha(v); }, end, duration)
        ->SetTarget(&p.gameObject(), TweenPart::Color);
}

TweenPtr WidgetTweens::Alpha(Panel& p, float start, float end, float duration) {
    p.SetAlpha(start);
    return Alpha(p, end, duration);
}

TweenPtr WidgetTweens::ColorTo(Widget& w, Color end, float duration) {
    Handle<Widget> h = H(w);
    return Tweens::To([h] { Widget* x = h.Get(); return x ? x->GetColor() : Color::White(); },
                      [h](Color v) { if (Widget* x = h.Get()) x->SetColor(v); }, end, duration)
        ->SetTarget(&w.gameObject(), TweenPart::Color);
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
