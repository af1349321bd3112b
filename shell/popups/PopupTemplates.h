#pragma once
#include <vector>

#include "data/Enums.h"

namespace qm {

// The shell's object templates, drawn in code for the 720 x 1280 design screen: the shared
// blackout "UI/Blackout", the alert "ui/AlertOk", the message popup, the settings popup,
// and a plain placeholder popup, titled with its kind's name, for every other kind that the
// popup manager opens (those screens are not built yet; the stand-ins of their subsystems
// sit on the placeholders). Registering keeps every template registered before.
class PopupTemplates {
public:
    static void EnsureRegistered();
    // The popup kinds registered here, in Enums::Popups order.
    static const std::vector<Enums::Popups>& Kinds();
    // The screen state whose entry opens a kind through the popup manager (None: none).
    static Enums::ScreenState StateOf(Enums::Popups kind);
};

}  // namespace qm
