#pragma once
#include "shell/StandInCalls.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The battle's pause screen. Until it is built this holds only what the board and the
// battle's waits read: the open popup, if any, and whether the game is paused.
class UI_PausePopup {
public:
    static inline Handle<Component> Instance;
    static inline bool IsOn = false;

    // Closes the pause popup once; recorded in StandInCalls until the pause screen is built.
    static void ResumeGame() { StandInCalls::Record("UI_PausePopup.ResumeGame"); }
    static void Reset() {
        Instance.Reset();
        IsOn = false;
    }
};

}  // namespace qm
