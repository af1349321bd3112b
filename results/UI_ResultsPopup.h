#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shell/StandInCalls.h"

namespace qm {

// The results screen of a battle. Until it is built this holds only the open popup, if any,
// which the board reads when the application returns, whether the screen still announces
// a golden chest level-up, and its share toast, which is recorded
// ("UI_ResultsPopup.showTTShareToast <text>") instead of shown.
class UI_ResultsPopup {
public:
    static inline Handle<Component> Instance;
    // Once true the results screen no longer announces the golden chest's level-up (the chest
    // is at its top level); the profile sets it and nothing clears it during a run.
    static inline bool IgnoreChestUpgrade = false;

    // Shows a short toast on the open results screen.
    static void showTTShareToast(const std::string& text) {
        StandInCalls::Record("UI_ResultsPopup.showTTShareToast " + text);
    }

    static void Reset() {
        Instance.Reset();
        IgnoreChestUpgrade = false;
    }
};

}  // namespace qm
