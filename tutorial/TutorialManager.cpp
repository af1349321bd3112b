#include "tutorial/TutorialManager.h"

#include "framework/core/StandInCalls.h"

#include "profile/UserProfile.h"

namespace qm {

namespace {
struct TutorialState {
    bool on = false;
    Enums::TutorialFlow previousFlow = Enums::TutorialFlow::Intro_00;
    Enums::TutorialMoment moment = Enums::TutorialMoment::None;
    Enums::TutorialMoment previousMoment = Enums::TutorialMoment::None;
};
TutorialState& S() {
    static TutorialState s;
    return s;
}
bool& TutorialOn() { return S().on; }
}  // namespace

Enums::TutorialFlow TutorialManager::TutorialFlow() { return UserProfile::TutorialFlow(); }

void TutorialManager::SetTutorialFlow(Enums::TutorialFlow flow) {
    S().previousFlow = UserProfile::TutorialFlow();
    UserProfile::SetTutorialFlow(flow);
}

Enums::TutorialFlow TutorialManager::PreviousTutorialFlow() { return S().previousFlow; }
Enums::TutorialMoment TutorialManager::TutorialMoment() { return S().moment; }

void TutorialManager::SetTutorialMoment(Enums::TutorialMoment moment) {
    S().previousMoment = S().moment;
    S().moment = moment;
}

bool TutorialManager::IsTutorialOn() { return TutorialOn(); }
void TutorialManager::SetIsTutorialOn(bool on) { TutorialOn() = on; }

bool TutorialManager::IsTutorialized(Enums::TutorialMoment moment) {
    return HasFlag(UserProfile::TutorialMomentState(), moment);
}

void TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment moment) {
    UserProfile::SetTutorialMomentState(UserProfile::TutorialMomentState() | moment);
}

void TutorialManager::Reset() { S() = TutorialState{}; }

void TutorialManager::LoadTutorial() { StandInCalls::Record("TutorialManager.LoadTutorial"); }

}  // namespace qm
