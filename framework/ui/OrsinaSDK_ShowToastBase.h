#pragma once
#include <string>

#include "framework/ui/OrsinaSDK_ToasShowType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class Widget;

// One toast: writes its text, animates in, stays, animates out and switches itself off,
// ready to be reused. Each animation lasts time / speed seconds (speed 0: at once). The
// template sets the first seven fields before the toast enters the scene.
class OrsinaSDK_ShowToastBase : public Behaviour {
public:
    OrsinaSDK_ToasShowType showType = OrsinaSDK_ToasShowType::Scale;
    OrsinaSDK_ToasShowType hideType = OrsinaSDK_ToasShowType::Scale;
    float stayTime = 1;
    float range = 1;
    float speed = 1;
    float posYPct = 0.3f;
    Handle<Label> txt;

    Vec2 initPos{0, 0};
    float time = 1;
    float moveDis = 100;

    // Writes des and plays the toast from the start.
    void showToast(const std::string& des);
    // Stops the running single tween (not a running sequence) and starts the exit now.
    void hideQuick();

    // Seconds of each animation.
    float Duration() const { return time * speed; }
    Widget* canvasGroup() const { return canvasGroup_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BeginShow();
    void BeginHide();
    void AfterShow();
    Widget* Group();
    void Finish();

    TweenPtr tween_;
    SequencePtr sequence_;
    Handle<Widget> canvasGroup_;
};

}  // namespace qm
