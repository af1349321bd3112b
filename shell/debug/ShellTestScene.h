#pragma once

namespace qm {

// A scene that exercises the shell's screens end to end (registered by debug builds under a
// build index the game does not use): an event hub, the popup manager and a menu of
// two-layer buttons, one per screen state whose view is a popup (captioned with the popup
// kind it opens), plus the message popup, both alert layouts, the light/dark switch and the
// chest-odds tooltip, and a stand-in of the publisher's redeem service (codes starting with
// GIFT, PAID or USED are accepted or refused as such), and the debug aids: "Camera/Debug"
// (the debug popup, shown with the log on), "Camera/DebugMenu", "Camera/GM". Status lines report the screen state and the open popups ("Status"),
// the book and the last alert answer ("Status2").
// Paths: "UI Root/Camera/Status", "UI Root/Camera/Menu/<ScreenState name>", ".../Message",
// ".../Alert", ".../AlertCancel", ".../DarkMode", "UI Root/Camera/Tooltip/Icon", and the
// popups under "UI Root/Camera/PopupNest/<kind>".
class ShellTestScene {
public:
    static constexpr int kBuildIndex = 10;
    static void Register(int buildIndex = kBuildIndex);
    // Builds the scene's objects into the active scene.
    static void Build();
};

}  // namespace qm
