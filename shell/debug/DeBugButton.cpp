/*
 * Sets its object's visibility from the logger's switch, then wires a click that opens the debug
 * popup through the global manager, or directly through PopupHelper when there is no manager.
 */
#include "shell/debug/DeBugButton.h"
#if QM_DEBUG_TOOLS
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/debug/Quillmoor_DeBugPopup.h"

namespace qm {

void DeBugButton::Awake() { gameObject().SetActive(Log::Enabled()); }

void DeBugButton::Start() {
    // The callback holds a handle, so a click after the button is gone does nothing.
    Handle<DeBugButton> self = GetHandle<DeBugButton>();
    PopupHelper::RegisterButton(&gameObject(), [self] {
        if (DeBugButton* b = self.Get()) b->OnClicked();
    }, true);
}

void DeBugButton::OnClicked() {
    if (GeneralManager* gm = GeneralManager::Instance().Get()) gm->CreatPop<Quillmoor_DeBugPopup>(Enums::Popups::DebugPopup);
    else PopupHelper::LoadPopup(Enums::Popups::DebugPopup, nullptr);
}

}  // namespace qm
#endif
