#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/WidgetSignal.h"

namespace qm {

class Widget;

// An on/off switch toggled by a click. Toggles of the same non-zero group behave as radio
// buttons: switching one on switches the others off, and a click does not switch the one that
// is on off. The check mark widget shows at alpha 1 when on and 0 when off.
class Toggle : public Cloneable<Toggle, Behaviour>, public TouchListener {
public:
    int group = 0;
    bool startsActive = false;
    WidgetSignal<> onChange;

    bool Value() const { return value_; }
    void SetValue(bool on);
    Widget* CheckMark() const { return check_.Get(); }
    void SetCheckMark(Widget* w);

    void OnClick() override;
    // The toggle of a group that is on, or nullptr.
    static Toggle* GetActiveToggle(int group);

protected:
    // A copy's check mark inside the copied tree is the copied widget.
    void RemapReferences(const CopyMap& map) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    Handle<Widget> check_;
    bool value_ = false;
};

}  // namespace qm
