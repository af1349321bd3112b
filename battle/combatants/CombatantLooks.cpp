/*
 * Gives the combatants' slots one place to read, change and tween the widgets they hold by handle.
 * Each call resolves its handle afresh and keeps nothing between calls, so a widget may vanish
 * from one call to the next. The tween helpers pass through Eased and return null when there is no
 * widget, which Await accepts in place of a tween.
 */
#include "battle/combatants/CombatantLooks.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"

namespace qm {

namespace {
// Ease::Unset leaves whatever ease the tween already has; a null tween passes straight through.
TweenPtr Eased(TweenPtr t, Ease ease) {
    if (t && ease != Ease::Unset) t->SetEase(ease);
    return t;
}
}  // namespace

GameObject* CombatantLooks::ObjectOf(const Handle<Widget>& w) {
    Widget* widget = w.Get();
    return widget ? &widget->gameObject() : nullptr;
}

void CombatantLooks::SetAlpha(const Handle<Widget>& w, float alpha) {
    if (Widget* widget = w.Get()) widget->SetAlpha(alpha);
}

// A missing widget reads as 0, the same as a fully transparent one, so the result can't tell the
// two apart.
float CombatantLooks::AlphaOf(const Handle<Widget>& w) {
    Widget* widget = w.Get();
    return widget ? widget->Alpha() : 0.0f;
}

void CombatantLooks::SetColour(const Handle<Widget>& w, Color c) {
    if (Widget* widget = w.Get()) widget->SetColor(c);
}

// White stands in for a missing widget.
Color CombatantLooks::ColourOf(const Handle<Widget>& w) {
    Widget* widget = w.Get();
    return widget ? widget->GetColor() : Color::White();
}

void CombatantLooks::SetShown(const Handle<Widget>& w, bool shown) {
    if (GameObject* o = ObjectOf(w)) o->SetActive(shown);
}

// With natural set, the resize must follow the name change, as the size is taken from the newly
// named sprite.
void CombatantLooks::SetSpriteName(const Handle<Sprite>& s, const std::string& name, bool natural) {
    Sprite* sprite = s.Get();
    if (!sprite) return;
    sprite->SetSpriteName(name);
    if (natural) sprite->MakePixelPerfect();
}

TweenPtr CombatantLooks::AlphaTo(const Handle<Widget>& w, float end, float seconds, Ease ease) {
    Widget* widget = w.Get();
    return widget ? Eased(WidgetTweens::Alpha(*widget, end, seconds), ease) : nullptr;
}

TweenPtr CombatantLooks::AlphaFromTo(const Handle<Widget>& w, float start, float end, float seconds, Ease ease) {
    Widget* widget = w.Get();
    return widget ? Eased(WidgetTweens::Alpha(*widget, start, end, seconds), ease) : nullptr;
}

TweenPtr CombatantLooks::ColourTo(const Handle<Widget>& w, Color end, float seconds, Ease ease) {
    Widget* widget = w.Get();
    return widget ? Eased(WidgetTweens::ColorTo(*widget, end, seconds), ease) : nullptr;
}

TweenPtr CombatantLooks::ColourFromTo(const Handle<Widget>& w, Color start, Color end, float seconds, Ease ease) {
    Widget* widget = w.Get();
    return widget ? Eased(WidgetTweens::ColorTo(*widget, start, end, seconds), ease) : nullptr;
}

// Works on the widget's whole object, so tweens started on it elsewhere, such as a scale punch,
// are finished as well as colour and alpha.
void CombatantLooks::CompleteTweens(const Handle<Widget>& w) {
    if (GameObject* o = ObjectOf(w)) Tweens::Complete(o);
}

TweenPtr CombatantLooks::Punch(GameObject* o, float punch, float seconds, int vibrato, float elasticity) {
    return o ? Tweens::PunchScale(*o, punch, seconds, vibrato, elasticity) : nullptr;
}

void CombatantLooks::SetText(const std::vector<Handle<Label>>& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

// An empty set gives an empty handle, since front() on an empty vector is undefined.
Handle<Widget> CombatantLooks::First(const std::vector<Handle<Label>>& labels) {
    return labels.empty() ? Handle<Widget>() : Handle<Widget>(labels.front());
}

WaitAwaiter CombatantLooks::Await(const TweenPtr& t) { return t ? Tweens::WaitForCompletion(t) : Wait::NextFrame(); }

// Fast at first, then slowing: t = 0.5 gives 0.75. The input is not clamped, so callers keep t
// within 0 to 1.
float CombatantLooks::EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Slow at first, then speeding up: t = 0.5 gives 0.25, and t above 1 gives more than 1.
float CombatantLooks::EaseInQuad(float t) { return t * t; }

}  // namespace qm
