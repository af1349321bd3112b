#pragma once
#include "data/Enums.h"

namespace qm {

// The tutorial's manager. Until the tutorial flow is built it carries only what the
// profile and the start-up ask: whether a tutorial runs, whether a one-shot moment is done
// (its bit in the profile's tutorial-moment flags), the onboarding flow step and the pending
// moment. The flow step is the profile's: setting it remembers the previous step and copies
// the new one into the profile (which saves).
class TutorialManager {
public:
    static Enums::TutorialFlow TutorialFlow();
    static void SetTutorialFlow(Enums::TutorialFlow flow);
    static Enums::TutorialFlow PreviousTutorialFlow();
    // The pending one-shot moment (None when none); setting it remembers the previous one.
    static Enums::TutorialMoment TutorialMoment();
    static void SetTutorialMoment(Enums::TutorialMoment moment);

    // True while a tutorial runs; blocks the automatic level-up screen.
    static bool IsTutorialOn();
    static void SetIsTutorialOn(bool on);
    static bool IsTutorialized(Enums::TutorialMoment moment);
    // Marks a one-shot moment done in the profile's flags (which saves).
    static void CompleteTutorialMoment(Enums::TutorialMoment moment);
    // Whether tutorials may run in this scene: none can until the tutorial flow is built.
    static bool IsTutorialAvailable() { return false; }
    // Asks for the pending moment to run; recorded in StandInCalls as
    // "TutorialManager.LoadTutorial" until the tutorial flow is built.
    static void LoadTutorial();

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
