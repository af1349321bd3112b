/*
 * Hands the shell lambdas that look up the stall popup or the manager when they run, so
 * registering needs no lobby scene.
 */
#include "stalls/StallsRegistration.h"

#include "shell/boot/GeneralManager.h"
#include "shell/boot/TestMemory.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/BackKeyRegistry.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_StallUnlockPopup.h"
#include "stalls/UI_StorePopup.h"

namespace qm {

void RegisterStalls() {
    using P = Enums::Popups;
    using S = Enums::ScreenState;
    // The last entry is the opening condition: it refuses while an earlier stall popup still
    // exists.
    PopupRegistry::Register(P::StallPopup, {S::Stall, PopupRegistry::Built<UI_StorePopup>(),
                                            [](const std::any&) { return !UI_StorePopup::Instance(); }});
    // Opened by the stall itself, outside the screen states.
    PopupRegistry::Register(P::StallUnlockPopup, {S::None, PopupRegistry::Built<UI_StallUnlockPopup>(), {}});
    BackKeyRegistry::SetRow(S::Stall, [] {
        // The row returns false whether or not a popup was there to take the key.
        if (auto stall = UI_StorePopup::Instance()) stall->OnAndroidBack();
        return false;
    });
    GeneralManager::StallsFullInSeconds = [] { return StoreManager::GetMaxGetDuration(); };
    TestMemory::ClearStallCaches = [] {
        if (StoreManager::Exists()) StoreManager::Clear();
    };
}

}  // namespace qm
