#pragma once
#include <functional>

#include "framework/ui/OrsinaSDK_BasePanel.h"

namespace qm {

// The notice shown before a paid order that was never delivered is granted: "OrderPanel",
// a publisher panel with its own root (template "OrsinaSDK/prefab/layer/OrderPanel", built
// here). Opened only through OrsinaSDKManager::ShowReplacementOrderPanel, one at a time.
//
// Rules it keeps: the action `sureCallBack` runs once when the panel has closed, however it
// was closed (its confirm button, or the panel base's own close), and then the facade
// hears that no panel is open. A panel destroyed without closing runs nothing (its order
// stays undelivered for a later check) and also frees the facade for the next panel.
class OrsinaSDK_ReplacementOrderPanel : public OrsinaSDK_BasePanel {
public:
    static constexpr const char* kName = "OrderPanel";
    static constexpr const char* kTemplate = "OrsinaSDK/prefab/layer/OrderPanel";
    static constexpr const char* kTitle = "订单补发";
    static constexpr const char* kNotice = "您有一笔已支付但未发放的订单，关闭本窗口后将为您发放";
    static constexpr const char* kConfirm = "确定";

    std::function<void()> sureCallBack;

    // The confirm button: closes the panel through the panel manager.
    void SureClick();

    // Registers the template when it is missing.
    static void EnsureTemplate();

protected:
    void Start() override;
    void onClose() override;
    void OnDestroy() override;

private:
    bool closed_ = false;
};

}  // namespace qm
