#include "results/ResultsRegistration.h"

#include "results/UI_GiftPopup.h"
#include "results/UI_ResultsPopup.h"
#include "results/UI_RewardItem.h"
#include "results/UI_RewardPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupRegistry.h"

namespace qm {

void RegisterResults() {
    // The battle opens its results itself, and the offer openers their reward popup: no
    // screen state opens them. The hourly gift opens with the screen state Gift.
    PopupRegistry::Register(Enums::Popups::ResultsPopup,
                            {Enums::ScreenState::None, PopupRegistry::Built<UI_ResultsPopup>(), {}});
    PopupRegistry::Register(Enums::Popups::RewardPopup,
                            {Enums::ScreenState::None, PopupRegistry::Built<UI_RewardPopup>(), {}});
    PopupRegistry::Register(Enums::Popups::GiftPopup, {Enums::ScreenState::Gift, PopupRegistry::Built<UI_GiftPopup>(),
                                                       [](const std::any&) { return !UI_GiftPopup::Instance; }});
    GeneralManager::ShowShareToast = [](const std::string& text) {
        if (UI_ResultsPopup::Instance) UI_ResultsPopup::showTTShareToast(text);
    };
    UI_HUD_widget::SetTapBlocker("results.reward", [] { return static_cast<bool>(UI_RewardPopup::Instance); });
    UI_HUD_widget::SetTapBlocker("results.results", [] { return static_cast<bool>(UI_ResultsPopup::Instance); });
}

}  // namespace qm
