/*
 * Wires two buttons to static handlers, one raising the level-complete notice on the Events hub,
 * the other wiping the preferences.
 */
#include "shell/debug/Quillmoor_DeBugMenu.h"
#if QM_DEBUG_TOOLS
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

void Quillmoor_DeBugMenu::Start() {
    // This return comes before the registrations, so a hidden menu's buttons have no handlers from
    // here.
    if (!Log::Enabled() || !GeneralManager::isDebug) {
        gameObject().SetActive(false);
        return;
    }
    if (PassLevelButton) PopupHelper::RegisterButton(PassLevelButton.Get(), [] { PassLevel(); }, true);
    if (ClearDataButton) PopupHelper::RegisterButton(ClearDataButton.Get(), [] { ClearData(); }, true);
}

void Quillmoor_DeBugMenu::PassLevel() {
    // Without an Events object the press does nothing.
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_COMPLETE_LEVEL();
}

void Quillmoor_DeBugMenu::ClearData() {
    Log::Info("DEBUG: EVERY PREFERENCE DELETED");
    Preferences::DeleteAll();
}

}  // namespace qm
#endif
