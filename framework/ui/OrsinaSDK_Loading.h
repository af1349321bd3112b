#pragma once
#include "framework/ui/OrsinaSDK_LoadingPanel.h"
#include "framework/core/OrsinaSDK_SingletonMonoAddToDontCanvas.h"
#include "platform/core/Handle.h"

namespace qm {

// The loading overlay's owner on the framework canvas: makes the overlay from the game's
// template "prefab/other/loading" (else the framework's) on the first show, then only shows
// and hides it.
class OrsinaSDK_Loading : public OrsinaSDK_SingletonMonoAddToDontCanvas<OrsinaSDK_Loading> {
public:
    static constexpr const char* kTemplate = "/prefab/other/loading";

    void showLoading();
    void hideLoading();
    bool GetIsShow() const;
    OrsinaSDK_LoadingPanel* loadingPanel() const { return loadingPanel_.Get(); }

private:
    Handle<OrsinaSDK_LoadingPanel> loadingPanel_;
};

}  // namespace qm
