#pragma once
// The debug popup is a debug aid: it exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class InputField;

// The numeric input box of the debug popup. Confirm reads the box as a decimal integer and
// hands it once to the command waiting for it; close gives up the input. Either way the box
// is emptied and the popup's wait ends. Text that is no decimal integer is refused with a
// log line and the box stays open.
class Quillmoor_DeBugInput : public Behaviour {
public:
    std::function<void(int)> confirmCallBack;
    // Kept for commands without a value; never invoked.
    std::function<void()> confirmCallBack1;
    Handle<GameObject> closeButton, confirmButton;
    Handle<InputField> cdKeyInput;

    void SetConfirmCallBack(std::function<void(int)> callback) { confirmCallBack = std::move(callback); }
    void SetConfirmCallBack(std::function<void()> callback) { confirmCallBack1 = std::move(callback); }
    void OnConfirm();
    void OnCloseInput();
    // The box's text as a decimal integer (an optional sign and 1 to 9 digits).
    static bool ParseDecimal(const std::string& text, int& out);

protected:
    void Start() override;
};

}  // namespace qm
#endif
