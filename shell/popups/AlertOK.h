#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;

// The alert dialog on the template "ui/AlertOk": a message with either one OK button or OK
// and Cancel, each with its callback. Its buttons are registered as auto buttons as soon as
// the copy is created. A click plays the click sound, closes the alert and then runs the
// button's callback (both OK buttons share the OK callback); a button without a callback
// only closes it.
class AlertOK : public Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kTemplatePath = "ui/AlertOk";

    // Wired by the template.
    Handle<GameObject> _okBtn;   // OK of the two-button layout
    Handle<GameObject> _ok1Btn;  // OK of the one-button layout
    Handle<GameObject> _cancelBtn;
    Handle<Label> _contentText;
    std::vector<Handle<Label>> _okBtnText, _okBtn1Text, _cancelText;

    void ShowAlertOK(const std::string& str, Callback callback);
    void ShowAlertOKAndCancel(const std::string& str, Callback okCallback, Callback cancelCallback);
    // Both OK buttons' captions.
    void SetOKBtnTitle(const std::string& title);
    void SetCancelBtnTitle(const std::string& title);

    void OnOKBtnClick();
    void OnOK1BtnClick();
    void OnCancelBtnClick();

    // Closing: the alert is on its way out and no longer counts as shown.
    bool IsClosing() const { return closing_; }

    // Lays out the alert into a template root.
    static void Build(GameObject& root, AlertOK& alert);

protected:
    void Awake() override;

private:
    void Close(const Callback& callback);
    Callback _okCallback;
    Callback _cancelCallback;
    bool closing_ = false;
};

}  // namespace qm
