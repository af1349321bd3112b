/*
 * Sets whether the widget root matches the screen's width or its height.
 */
#include "framework/ui/OrsinaSDK_ScalerInit.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace qm {

float OrsinaSDK_ScalerInit::MatchFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 1;
    // Integer division drops the fraction: 2400 / 1080 gives 2 and matches the width, 1920 / 1080
    // gives 1 and matches the height.
    return screenHeight / screenWidth < 2 ? 1.0f : 0.0f;
}

void OrsinaSDK_ScalerInit::Start() {
    if (UIRoot* root = gameObject().GetComponent<UIRoot>())
        root->SetMatchWidthOrHeight(MatchFor(Application::ScreenWidth(), Application::ScreenHeight()));
}

}  // namespace qm
