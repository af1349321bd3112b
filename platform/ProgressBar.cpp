/*
 * Shows a value from 0 to 1 by filling a sprite or by scaling a widget's width.
 */
#include "platform/ProgressBar.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Sprite.h"
#include "platform/Widget.h"

namespace qm {

void ProgressBar::SetForeground(Widget* w) {
    foreground_ = w ? w->GetHandle<Widget>() : Handle<Widget>();
    // Taken now because ApplyValue overwrites the width; the widget must be at full width when it
    // is passed in.
    fullWidth_ = w ? w->Width() : 0;
    ApplyValue();
}

void ProgressBar::SetValue(float v) {
    v = Mathf::Clamp01(v);
    // Snaps to evenly spaced stops: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    // An unchanged value is still redrawn, but onChange is not raised.
    if (v == value_) {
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

}  // namespace qm
