#pragma once
#include <vector>

#include "data/Enums.h"

namespace qm {

// The shell's object templates, drawn in code for the 720 x 1280 design screen: the shared
// blackout "UI/Blackout", the alert "ui/AlertOk", the message popup and the settings popup,
// and the template of every popup kind that a folder has put in the popup registry (the
// screens register theirs at start-up; see PopupRegistry). Registering keeps every template
// registered before.
class PopupTemplates {
public:
    static void EnsureRegistered();
    // The popup kinds registered, in Enums::Popups order.
    static std::vector<Enums::Popups> Kinds();
    // The screen state whose entry opens a kind through the popup manager (None: none, or
    // a kind nobody registered).
    static Enums::ScreenState StateOf(Enums::Popups kind);
};

}  // namespace qm
