/*
 * Passes evo counts from the profile to StoreManager; the function-local static subscribes on the
 * first Install only and holds the subscription afterwards.
 */
#include "stalls/StallsProfileListeners.h"

#include "profile/ProfileNotices.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"

namespace qm {

void StallsProfileListeners::Install() {
    static Subscription evoCounter = ProfileNotices::EvoCounted().Subscribe([](Enums::Evos evo, bool completed) {
        if (StoreManager::Exists() && !UI_Store::IsUpgrading) StoreManager::ShowEvoFeedback(evo, completed);
    });
}

}  // namespace qm
