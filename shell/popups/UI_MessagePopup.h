#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Widget;

// The message popup (kind MessagePopup): one line of text over a dark backdrop, closed by
// its back button or the device's back key, once. On a screen smaller than the design size
// in either direction its panel shrinks by the smaller of the two ratios.
class UI_MessagePopup : public PopupHelper {
public:
    static constexpr const char* kBackKey = "popup_back";

    // Wired by the template.
    Handle<Widget> blackout;
    Handle<Widget> contentFader;
    Handle<GameObject> backButton;
    Handle<Label> _label;

    // The text shown; the creator may also write _message right after loading the popup.
    std::string _message;
    void SetMessage(const std::string& message) { _message = message; }

    void BackClicked();

    // Lays out the message popup into a template root.
    static void Build(GameObject& root, UI_MessagePopup& popup);

protected:
    void Start() override;
    void Update() override;

private:
    bool _clicked = false;
};

}  // namespace qm
