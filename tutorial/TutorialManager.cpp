#include "tutorial/TutorialManager.h"

#include "profile/UserProfile.h"

namespace qm {

namespace {
bool& TutorialOn() {
    static bool on = false;
    return on;
}
}  // namespace

bool TutorialManager::IsTutorialOn() { return TutorialOn(); }
void TutorialManager::SetIsTutorialOn(bool on) { TutorialOn() = on; }

bool TutorialManager::IsTutorialized(Enums::TutorialMoment moment) {
    return HasFlag(UserProfile::TutorialMomentState(), moment);
}

void TutorialManager::Reset() { TutorialOn() = false; }

}  // namespace qm
