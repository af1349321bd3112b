#pragma once
#include <string>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;

// A plain popup standing in for a screen that is not built yet: the popup kind's name as
// its title, a line saying the screen is on its way, and a close button. It opens with the
// standard intro over the blackout; closing plays the outro, destroys it, and, when the
// screen state that opened it is still the current one, goes back to the previous state.
// Stand-ins of other subsystems' popups derive from it and add what their callers need.
class UI_PlaceholderPopup : public PopupHelper {
public:
    static constexpr const char* kTextKey = "popup_placeholder_text";
    static constexpr const char* kCloseKey = "popup_close";

    Handle<Label> Title;
    Handle<Label> Text;
    Handle<GameObject> CloseButton;
    // The screen state whose entry opens this popup (None: opened directly).
    Enums::ScreenState OwnState = Enums::ScreenState::None;

    void OnCloseClicked();
    bool IsClosing() const { return _clicked; }

    // Lays out a placeholder into a template root for the popup on it, titled `title`.
    static void Build(GameObject& root, UI_PlaceholderPopup& popup, const std::string& title,
                      Enums::ScreenState ownState);

protected:
    void Start() override;

private:
    bool _clicked = false;
};

}  // namespace qm
