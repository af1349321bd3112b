/*
 * Applies the backdrop scale once, in Awake.
 */
#include "framework/ui/OrsinaSDK_BgFitScale.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace qm {

float OrsinaSDK_BgFitScale::ScaleFor(int screenWidth, int screenHeight) {
    // Integer division: 720 x 1600 gives 2 and a scale of 1.25, while 720 x 1439 gives 1 and
    // returns 0.
    if (screenWidth <= 0 || screenHeight / screenWidth < 2) return 0;
    return (static_cast<float>(screenHeight) / 1280.0f) / (static_cast<float>(screenWidth) / 720.0f);
}

void OrsinaSDK_BgFitScale::Awake() {
    float s = ScaleFor(Application::ScreenWidth(), Application::ScreenHeight());
    if (s > 0) transform().SetLocalScale(s);
}

}  // namespace qm
