/*
 * Chooses a template path from the shared boot flag when it awakes and hangs the result under its
 * own object.
 */
#include "shell/boot/RestaurantLogoNest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "shell/boot/DataManager.h"

namespace qm {

void RestaurantLogoNest::Awake() {
    DataManager& flags = DataManager::Instance();
    const char* path = kLogoPath;
    if (flags.IsBootLoading) {
        // The flag is used up even when the template turns out to be missing.
        flags.IsBootLoading = false;
        path = kLoadingPanelPath;
    }
    if (!Templates::Instantiate(path, &gameObject())) Log::Error(std::string("RestaurantLogoNest: no template ") + path);
}

}  // namespace qm
