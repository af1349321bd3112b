/*
 * Wires two debug buttons, one that completes the battle level and one that deletes the stored
 * preferences; builds without QM_DEBUG_TOOLS leave the code out.
 */
#include "shell/Quillmoor_DeBugMenu.h"
#if QM_DEBUG_TOOLS
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "shell/Events.h"
#include "shell/GeneralManager.h"
#include "shell/PopupHelper.h"

namespace qm {

void Quillmoor_DeBugMenu::Start() {
    // Either switch being off deactivates the whole object and returns before a button is wired.
    if (!Log::Enabled() || !GeneralManager::isDebug) {
        gameObject().SetActive(false);
        return;
    }
    if (PassLevelButton) PopupHelper::RegisterButton(PassLevelButton.Get(), [] { PassLevel(); }, true);
    if (ClearDataButton) PopupHelper::RegisterButton(ClearDataButton.Get(), [] { ClearData(); }, true);
}

void Quillmoor_DeBugMenu::PassLevel() {
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_COMPLETE_LEVEL();
}

void Quillmoor_DeBugMenu::ClearData() {
    Log::Info("DEBUG: EVERY PREFERENCE DELETED");
    Preferences::DeleteAll();
}

}  // namespace qm
#endif
