#pragma once
#include "data/Enums.h"

namespace qm {

// The tutorial's manager. Until the tutorial flow is built it carries only what the
// profile asks: whether a tutorial runs, and whether a one-shot moment is done (its bit in
// the profile's tutorial-moment flags).
class TutorialManager {
public:
    // True while a tutorial runs; blocks the automatic level-up screen.
    static bool IsTutorialOn();
    static void SetIsTutorialOn(bool on);
    static bool IsTutorialized(Enums::TutorialMoment moment);

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
