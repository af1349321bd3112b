#pragma once
#include <functional>
#include <string>

#include "framework/ui/OrsinaSDK_PopType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Widget;

// The base of the framework's own panels: a backdrop whose opacity fades in and out, a
// body that scales or fades, a transparent layer that swallows touches while the panel
// animates, and an optional close on a backdrop touch. Every tween of a panel carries the
// panel's tween id (its object's instance number followed by "panelTween"), so one kill
// stops them all. A panel is shown once and closed once in its life and, by default,
// destroyed when closed.
//
// The template sets the fields below before the panel object enters the scene.
class OrsinaSDK_BasePanel : public Behaviour {
public:
    Handle<Widget> bg;
    float bgOpacity = 255;
    Handle<GameObject> window;
    OrsinaSDK_PopType popType = OrsinaSDK_PopType::None;
    float showTime = 0.2f;
    float closeTime = 0.2f;
    bool needCleanAfterClose = true;
    bool blockInput = false;
    bool needInputLayer = true;
    bool touchBgClose = false;
    std::function<void()> closeEvent;

    std::string panelKey;

    virtual void ShowMe();
    virtual void CloseMe();
    virtual void OnInit() {}

    const std::string& tweenID() const { return tweenID_; }
    bool isShow() const { return isShow_; }
    bool isClose() const { return isClose_; }
    bool isShowOver() const { return isShowOver_; }
    bool isCloseOver() const { return isCloseOver_; }
    GameObject* inputLayer() const { return inputLayer_.Get(); }
    Vec3 windowScale() const { return windowScale_; }
    Widget* windGroup() const { return windGroup_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void onClose();
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void _customShow() { ShowOver(); }
    virtual void _customClose() { CloseOver(); }

    void ShowOver();
    void CloseOver();
    void ShowInputLayer();
    void HideInputLayer();

private:
    std::string tweenID_;
    Handle<GameObject> inputLayer_;
    float windowX_ = 0, windowY_ = 0;
    Vec3 windowScale_{1, 1, 1};
    float windowOpacity_ = 1;
    Handle<Widget> windGroup_;
    bool isShow_ = false, isClose_ = false, isShowOver_ = false, isCloseOver_ = false;
};

}  // namespace qm
