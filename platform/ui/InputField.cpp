/*
 * Edits a string from the frame's input and mirrors it in a label. Update builds the new value
 * while the field is selected and hands it to SetValue, which applies the limit, refreshes the
 * label and raises onChange.
 */
#include "platform/ui/InputField.h"

#include "platform/core/CopyMap.h"
#include "platform/ui/ColorTags.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchRouter.h"

namespace qm {

void InputField::SetLabel(Label* l) {
    label_ = l ? l->GetHandle<Label>() : Handle<Label>();
    Show();
}

void InputField::SetValue(std::string v) {
    std::u32string cps = ColorTags::DecodeUtf8(v);
    // The limit counts code points, not bytes: with a limit of 3, "héllo" becomes "hél", which is
    // four bytes.
    if (characterLimit > 0 && static_cast<int>(cps.size()) > characterLimit) {
        cps.resize(static_cast<std::size_t>(characterLimit));
        v = ColorTags::EncodeUtf8(cps);
    }
    // Compared after the cut, so typing into a full field raises no onChange.
    if (v == value_) return;
    value_ = std::move(v);
    Show();
    onChange.Raise();
}

void InputField::Show() {
    if (Label* l = label_.Get()) {
        // Typed text is shown as typed, never as markup.
        l->SetSupportEncoding(value_.empty());
        l->SetText(value_.empty() ? defaultText : value_);
    }
}

void InputField::SetSelected(bool on) {
    selected_ = on;
    if (on && HasOwner() && TouchRouter::SelectedObject() != &gameObject()) TouchRouter::SetSelectedObject(&gameObject());
}

void InputField::OnClick() {
    if (IsActiveAndEnabled()) SetSelected(true);
}

void InputField::OnSelect(bool selected) {
    if (!selected) selected_ = false;
}

void InputField::Update() {
    if (!selected_) return;
    std::string v = value_;
    if (!Input::InputString().empty()) v += Input::InputString();
    // Runs after the typed text is added, so "c" and Backspace in one frame cancel out.
    if (Input::GetKeyDown(KeyCode::Backspace) && !v.empty()) {
        std::u32string cps = ColorTags::DecodeUtf8(v);
        if (!cps.empty()) cps.pop_back();
        v = ColorTags::EncodeUtf8(cps);
    }
    SetValue(v);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        // Cleared before the signal, so a handler that selects the field again is not undone.
        selected_ = false;
        onSubmit.Raise();
    }
}

void InputField::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(label_);
}

}  // namespace qm
