#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/WidgetSignal.h"

namespace qm {

class Widget;

// A bar showing a value from 0 to 1 on its foreground widget: a filled sprite's fill amount,
// or otherwise the widget's width as a share of its full width. numberOfSteps > 1 snaps the
// value to that many steps.
class ProgressBar : public Cloneable<ProgressBar, Behaviour> {
public:
    int numberOfSteps = 0;
    WidgetSignal<> onChange;

    Widget* Foreground() const { return foreground_.Get(); }
    void SetForeground(Widget* w);
    float Value() const { return value_; }
    void SetValue(float v);

protected:
    // A copy's foreground inside the copied tree is the copied widget.
    void RemapReferences(const CopyMap& map) override;
    void ApplyValue();
    Handle<Widget> foreground_;
    int fullWidth_ = 0;
    float value_ = 1;
};

}  // namespace qm
