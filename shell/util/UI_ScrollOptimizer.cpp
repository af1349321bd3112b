/*
 * Start caches ratios from the screen size, and LateUpdate weighs the item's world x against them
 * to fade it or switch its content off.
 */
#include "shell/util/UI_ScrollOptimizer.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Widget.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"

namespace qm {

void UI_ScrollOptimizer::Start() {
    if (myScreen == Enums::ScreenState::MainLobby && gameObject().ChildCount() > 0)
        _storeWidget = gameObject().Child(0)->GetHandle();
    Widget* fader = gameObject().GetOrAddComponent<Widget>();
    OptFader = fader->GetHandle<Widget>();
    fader->SetWidth(ScreenX::Width());
    const float w = static_cast<float>(ScreenX::Width());
    const float h = static_cast<float>(ScreenX::Height());
    resodiff = h / w;
    gapdiff = 108.0f / h;
}

void UI_ScrollOptimizer::LateUpdate() {
    curTime += Time::DeltaTime();
    if (curTime < maxTime) return;
    curTime = maxTime;
    const bool goOn = !tick;
    tick = !tick;
    if (!goOn || StateManager::ScreenState() != myScreen) return;
    // On a 1080 x 1920 screen resodiff is 1.778 and gapdiff 0.056, so the limit is reached at a
    // distance of about 1.18.
    const float v = (std::fabs(transform().Position().x) - gapdiff) * resodiff;
    const bool outOfView = v >= kOutOfView;
    Widget* fader = OptFader.Get();
    GameObject* content = _storeWidget.Get();
    if (!content) {
        if (fader) fader->SetAlpha(outOfView ? 0.0f : 1.0f);
        return;
    }
    // The content's active state remembers the last result, so alpha and activity are written only
    // on a change.
    if (content->ActiveSelf() == outOfView) {
        if (fader) fader->SetAlpha(outOfView ? 0.0f : 1.0f);
        content->SetActive(!outOfView);
    }
}

}  // namespace qm
