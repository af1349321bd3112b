#pragma once
#include "data/Enums.h"

namespace qm {

// The global manager's cross-screen state. So far it holds what the screen-state machine
// and the popups read: the screen waiting to be restored after the month-card advert popup,
// and the design size that scaling popups compare the screen with.
class GeneralManager {
public:
    // None: no screen is waiting to be restored.
    static inline Enums::ScreenState ToMonthADCancelScreen = Enums::ScreenState::None;
    static inline int DesigerWidth = 720;
    static inline int DesigerHeight = 1280;

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
