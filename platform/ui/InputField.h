#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/WidgetSignal.h"

namespace qm {

class Label;

// A text field: a click selects it; while selected, typed text is added (up to
// characterLimit characters, 0 = no limit), Backspace removes the last character, Return
// submits and deselects. The label shows the value, or the default text while it is empty.
class InputField : public Cloneable<InputField, Behaviour>, public TouchListener {
public:
    int characterLimit = 0;
    std::string defaultText;
    WidgetSignal<> onChange, onSubmit;

    Label* GetLabel() const { return label_.Get(); }
    void SetLabel(Label* label);
    const std::string& Value() const { return value_; }
    void SetValue(std::string v);
    bool IsSelected() const { return selected_; }
    void SetSelected(bool on);

    void OnClick() override;
    void OnSelect(bool selected) override;

protected:
    // A copy's label inside the copied tree is the copied label.
    void RemapReferences(const CopyMap& map) override;
    void Update() override;

private:
    void Show();
    Handle<Label> label_;
    std::string value_;
    bool selected_ = false;
};

}  // namespace qm
