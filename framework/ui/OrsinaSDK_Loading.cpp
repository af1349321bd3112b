/*
 * Makes the loading overlay on the first show and forwards later shows and hides to its panel
 * component, kept as a handle. While that handle is null, a hide only logs and GetIsShow returns
 * false, so both may be called before any show.
 */
#include "framework/ui/OrsinaSDK_Loading.h"

#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {

void OrsinaSDK_Loading::showLoading() {
    if (loadingPanel_.IsNull()) {
        auto& res = OrsinaSDK_ResMgr::GetInstance();
        const std::string gamePath = OrsinaSDK_GlobalValue::GameName() + kTemplate;
        Handle<GameObject> clone = res.LoadByPath<GameObject>(gamePath, true, &gameObject());
        if (clone.IsNull()) clone = res.LoadByPath<GameObject>(OrsinaSDK_GlobalValue::SdkForderName() + kTemplate, true, &gameObject());
        OrsinaSDK_LoadingPanel* panel = clone.Get() ? clone->GetComponent<OrsinaSDK_LoadingPanel>() : nullptr;
        if (!panel) {
            // A clone without the panel component is destroyed here, because loadingPanel_ stays
            // null and the next show loads a template again.
            if (GameObject* stray = clone.Get()) Destroy(stray);
            OrsinaSDKManager::ShowSDKLog(gamePath + "不存在");
            return;
        }
        loadingPanel_ = panel->GetHandle<OrsinaSDK_LoadingPanel>();
    }
    loadingPanel_->showLoading();
}

void OrsinaSDK_Loading::hideLoading() {
    OrsinaSDK_LoadingPanel* panel = loadingPanel_.Get();
    OrsinaSDKManager::ShowSDKLog(std::string("SDKLoading脚本的hideLoading方法") +
                                 (panel ? panel->gameObject().Name() : std::string("null")));
    if (panel) panel->hideLoading();
}

bool OrsinaSDK_Loading::GetIsShow() const {
    OrsinaSDK_LoadingPanel* panel = loadingPanel_.Get();
    return panel && panel->isShow();
}

}  // namespace qm
