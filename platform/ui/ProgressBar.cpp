/*
 * Keeps a clamped, optionally stepped value and mirrors it onto the foreground widget.
 */
#include "platform/ui/ProgressBar.h"

#include <cmath>

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace qm {

void ProgressBar::SetForeground(Widget* w) {
    foreground_ = w ? w->GetHandle<Widget>() : Handle<Widget>();
    // ApplyValue scales from this width, so the widget must be at its full width when passed in.
    fullWidth_ = w ? w->Width() : 0;
    ApplyValue();
}

void ProgressBar::SetValue(float v) {
    v = Mathf::Clamp01(v);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) {
        // An unchanged value is still shown again, but onChange stays silent.
        ApplyValue();
        return;
    }
    value_ = v;
    ApplyValue();
    onChange.Raise();
}

void ProgressBar::ApplyValue() {
    Widget* w = foreground_.Get();
    if (!w) return;
    if (auto* s = dynamic_cast<Sprite*>(w); s && s->GetType() == Sprite::Type::Filled) {
        s->SetFillAmount(value_);
    } else {
        w->SetWidth(Mathf::RoundToInt(fullWidth_ * value_));
    }
}

void ProgressBar::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(foreground_);
}

}  // namespace qm
