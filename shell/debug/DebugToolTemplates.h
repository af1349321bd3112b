#pragma once
// The debug aids' templates exist only in builds with the debug aids.
#if QM_DEBUG_TOOLS

namespace qm {

class GameObject;

// The templates of the debug aids, drawn in code for the 720 x 1280 design screen: the debug
// popup "UI/Popups/DebugPopup" (the command buttons "Window/Buttons/<command>", the input
// box "Window/Input" with "Field", "Confirm" and "CloseInput", and "Window/Close") and the
// pay-config list "UI/Popups/PayConfigPopup" (cells "Window/List/Wrap/<n>", "Window/Close");
// and the debug button, menu and XP level buttons that a screen places on itself.
class DebugToolTemplates {
public:
    static void EnsureRegistered();
    // A "Debug" button that opens the debug popup, the debug menu ("PassLevel", "ClearData")
    // and the XP level buttons ("GMUp", "GMDown"), as children of parent.
    static void AddDebugControls(GameObject& parent);
};

}  // namespace qm
#endif
