/*
 * Ties the tutorial to the shell by callbacks. The overlay template, flow routine and moments are
 * registered up front, while the blockers and loading hooks capture nothing and ask Tutorial or
 * TutorialManager anew at each call. An untouched tutorial means moment None together with flow
 * Intro_00.
 */
#include "tutorial/TutorialRegistration.h"

#include "shell/boot/LoadingPanel.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/state/BackKeyRegistry.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

void RegisterTutorial() {
    Tutorial::RegisterTemplate();
    Tutorial::SetFlowRoutine(Enums::TutorialFlow::Battle_01, &Tutorial::_Tut01);
    Tutorial::RegisterOnboarding();
    Tutorial::RegisterMoments();
    BackKeyRegistry::SetBlocker("tutorial.step", [] { return static_cast<bool>(Tutorial::Instance()); });
    UI_HUD_widget::SetTapBlocker("tutorial.on", [] { return TutorialManager::IsTutorialOn(); });
    LoadingPanel::TutorialUntouched = [] {
        return TutorialManager::TutorialMoment() == Enums::TutorialMoment::None &&
               TutorialManager::TutorialFlow() == Enums::TutorialFlow::Intro_00;
    };
    LoadingPanel::StartFirstTutorial = [] { TutorialManager::SetTutorialFlow(Enums::TutorialFlow::Battle_01); };
}

}  // namespace qm
