/*
 * Turns the box's text into a number for one waiting command and reports the outcome to the popup
 * through two flags. The popup stores its callback here and then polls isFinishInput every frame;
 * isInputClose tells it whether the box was confirmed or given up.
 */
#include "shell/debug/Quillmoor_DeBugInput.h"
#if QM_DEBUG_TOOLS
#include <string>

#include "platform/core/Log.h"
#include "platform/ui/InputField.h"
#include "shell/popups/PopupHelper.h"
#include "shell/debug/Quillmoor_DeBugPopup.h"

namespace qm {

bool Quillmoor_DeBugInput::ParseDecimal(const std::string& text, int& out) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    // Empty text or a lone sign leaves no digits and is refused. The limit of nine digits keeps
    // value within int, as 999999999 is below 2147483647. "-25" gives -25; a refusal leaves out
    // untouched.
    if (i >= text.size() || text.size() - i > 9) return false;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = negative ? -value : value;
    return true;
}

void Quillmoor_DeBugInput::Start() {
    Handle<Quillmoor_DeBugInput> self = GetHandle<Quillmoor_DeBugInput>();
    if (closeButton) PopupHelper::RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->OnCloseInput();
    }, true);
    if (confirmButton) PopupHelper::RegisterButton(confirmButton.Get(), [self] {
        if (auto* p = self.Get()) p->OnConfirm();
    }, true);
}

void Quillmoor_DeBugInput::OnConfirm() {
    InputField* field = cdKeyInput.Get();
    const std::string text = field ? field->Value() : std::string();
    int value = 0;
    if (!ParseDecimal(text, value)) {
        Log::Warning("DEBUG INPUT IS NOT A DECIMAL INTEGER: " + Log::Printable(text, 40));
        return;
    }
    // Emptied before the call, so the callback runs once and a new one set during the call is not
    // wiped.
    auto callback = std::move(confirmCallBack);
    confirmCallBack = nullptr;
    if (callback) callback(value);
    // The flags change only after the callback has run, so the popup's follow-up finds the value
    // already applied.
    if (Quillmoor_DeBugPopup* popup = Quillmoor_DeBugPopup::Instance().Get()) {
        popup->isFinishInput = true;
        popup->isInputClose = false;
    }
    if (field) field->SetValue("");
}

void Quillmoor_DeBugInput::OnCloseInput() {
    confirmCallBack = nullptr;
    if (Quillmoor_DeBugPopup* popup = Quillmoor_DeBugPopup::Instance().Get()) {
        popup->isFinishInput = true;
        popup->isInputClose = true;
    }
    if (InputField* field = cdKeyInput.Get()) field->SetValue("");
}

}  // namespace qm
#endif
