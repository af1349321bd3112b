/*
 * Fits the no-network notice to the screen when it starts and closes it through the UI manager, by
 * its panel key, when confirmed.
 */
#include "framework/ui/OrsinaSDK_HaveNoNetPanel.h"

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/ui/OrsinaSDK_UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace qm {

float OrsinaSDK_HaveNoNetPanel::ScaleFactorFor(int screenWidth, int screenHeight, bool vertical) {
    // A 1080 x 1920 portrait screen gives 1080 / 720 = 1.5, and so does 1920 x 1080 in landscape.
    return static_cast<float>(vertical ? screenWidth : screenHeight) / 720.0f;
}

void OrsinaSDK_HaveNoNetPanel::Start() {
    if (UIRoot* root = gameObject().GetComponent<UIRoot>())
        root->SetScaleFactor(ScaleFactorFor(Application::ScreenWidth(), Application::ScreenHeight(),
                                            OrsinaSDK_ConfigData::isVertical()));
}

void OrsinaSDK_HaveNoNetPanel::SureClick() { OrsinaSDK_UIManager::GetInstance().HidePanel(panelKey); }

}  // namespace qm
