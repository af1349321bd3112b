/*
 * Shows toasts from a pool of reusable objects in which an active object counts as busy. showToast
 * takes the first idle toast and loads another only when it finds none, and each toast reports its
 * own destruction through Forget.
 */
#include "framework/ui/OrsinaSDK_ShowToastMgr.h"

#include <algorithm>

#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "framework/ui/OrsinaSDK_ShowToastBase.h"
#include "platform/core/Log.h"

namespace qm {

void OrsinaSDK_ShowToastMgr::showToast(const std::string& des) {
    const std::string& game = OrsinaSDK_GlobalValue::GameName();
    if (game != curGameName_) {
        for (auto& h : toastPool_)
            if (GameObject* o = h.Get()) Destroy(o);
        // Emptied at once, so the search below cannot pick a toast made for the previous game.
        toastPool_.clear();
        curGameName_ = game;
    }
    GameObject* toast = nullptr;
    for (auto& h : toastPool_) {
        GameObject* o = h.Get();
        // A toast whose destruction has been requested is passed over even if it is inactive.
        if (o && !o->IsDestroyRequested() && !o->ActiveSelf() && o->GetComponent<OrsinaSDK_ShowToastBase>()) {
            toast = o;
            break;
        }
    }
    if (!toast) {
        Handle<GameObject> clone = OrsinaSDK_ResMgr::GetInstance().Load<GameObject>(kTemplate, true, false, &gameObject());
        toast = clone.Get();
        if (!toast) {
            Log::Warning("TOAST TEMPLATE NOT FOUND: " + OrsinaSDK_ResMgr::ResolveName(kTemplate, false));
            return;
        }
        toastPool_.push_back(clone);
    }
    auto* base = toast->GetComponent<OrsinaSDK_ShowToastBase>();
    if (!base) return;
    base->showToast(des);
    toast->SetAsLastSibling();
}

void OrsinaSDK_ShowToastMgr::HideAllToast() {
    // Walks a copy, so a Forget call during the loop cannot invalidate the iteration.
    std::vector<Handle<GameObject>> pool = toastPool_;
    for (auto& h : pool) {
        GameObject* o = h.Get();
        if (!o || !o->ActiveSelf()) continue;
        if (auto* base = o->GetComponent<OrsinaSDK_ShowToastBase>()) base->hideQuick();
    }
}

// Handles that have gone null are dropped along with the given toast, so dead entries do not pile
// up.
void OrsinaSDK_ShowToastMgr::Forget(GameObject* toast) {
    toastPool_.erase(std::remove_if(toastPool_.begin(), toastPool_.end(),
                                    [toast](const Handle<GameObject>& h) { return h.IsNull() || h.Get() == toast; }),
                     toastPool_.end());
}

}  // namespace qm
