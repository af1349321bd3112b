/*
 * Measures the screen once as the component awakes and, above the limit, asks for half the size
 * and leaves the scene reload to a coroutine.
 */
#include "shell/boot/RetinaScaler.h"

#include <cstdint>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "shell/util/ScreenX.h"

namespace qm {

void RetinaScaler::Awake() {
    const int w = ScreenX::Width();
    const int h = ScreenX::Height();
    // Widened to 64 bits before multiplying, so large sides can't overflow; 1920 x 1080 gives
    // 2,073,600, which is 600 over the limit.
    if (static_cast<std::int64_t>(w) * h <= HeightWidthCombined) return;
    Log::Info("RetinaScaler: " + std::to_string(w) + " x " + std::to_string(h) + " -> " + std::to_string(w / 2) +
              " x " + std::to_string(h / 2));
    Application::SetResolution(w / 2, h / 2, true);
    StartCoroutine(ReloadAfterTwoFrames());
}

Routine RetinaScaler::ReloadAfterTwoFrames() {
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    SceneManager::LoadScene(SceneManager::ActiveSceneIndex());
}

}  // namespace qm
