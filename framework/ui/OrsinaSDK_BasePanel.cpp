/*
 * Drives a panel from hidden to shown to closed through four flags and tweens that share one id.
 * Awake records the body's resting scale and opacity, which ShowMe later animates to. ShowMe and
 * CloseMe start the animation chosen by popType, and its completion calls ShowOver or CloseOver,
 * which set the final flags and call the hooks. Tween callbacks hold handles rather than raw
 * pointers, because the panel or its widgets may be destroyed while a tween runs.
 */
#include "framework/ui/OrsinaSDK_BasePanel.h"

#include "framework/ui/OrsinaSDK_UIManager.h"
#include "platform/core/Application.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"

namespace qm {
namespace {

// Sets an explicit start value, unlike AlphaTo, which leaves from the current opacity. Once the
// widget is gone the getter gives 0 and the setter does nothing.
TweenPtr AlphaTween(Widget* w, float from, float to, float duration) {
    Handle<Widget> h = w->GetHandle<Widget>();
    auto get = [h] { Widget* x = h.Get(); return x ? x->Alpha() : 0.0f; };
    auto set = [h](float a) { if (Widget* x = h.Get()) x->SetAlpha(a); };
    TweenPtr t = Tweens::FromTo(get, set, from, to, duration);
    t->SetTarget(&w->gameObject(), TweenPart::Color);
    return t;
}

TweenPtr AlphaTo(Widget* w, float to, float duration) {
    Handle<Widget> h = w->GetHandle<Widget>();
    auto get = [h] { Widget* x = h.Get(); return x ? x->Alpha() : 0.0f; };
    auto set = [h](float a) { if (Widget* x = h.Get()) x->SetAlpha(a); };
    TweenPtr t = Tweens::To(get, set, to, duration);
    t->SetTarget(&w->gameObject(), TweenPart::Color);
    return t;
}

}  // namespace

void OrsinaSDK_BasePanel::Awake() {
    tweenID_ = std::to_string(gameObject().InstanceId()) + "panelTween";
    if (blockInput) {
        Widget* own = gameObject().GetComponent<Widget>();
        if (!own) {
            own = gameObject().AddComponent<Widget>();
            own->SetDimensions(Application::ScreenWidth(), Application::ScreenHeight());
        }
        if (!gameObject().GetComponent<BoxCollider2D>()) gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    }
    if (needInputLayer) ShowInputLayer();
    // These values must be read before ShowMe, which sets the scale or opacity to 0 at the start
    // of its animation. A body without a Widget gets one, so that Fade has something to act on.
    if (GameObject* w = window.Get()) {
        windowX_ = w->transform().LocalPosition().x;
        windowY_ = w->transform().LocalPosition().y;
        windowScale_ = w->transform().LocalScale();
        Widget* group = w->GetComponent<Widget>();
        if (!group) group = w->AddComponent<Widget>();
        windowOpacity_ = group->Alpha();
        windGroup_ = group->GetHandle<Widget>();
    }
    // A backdrop that already has an EventTrigger is left as it is and gets no close handler here.
    // The panel key is read at the touch, not now, so it may be set after Awake.
    if (Widget* b = bg.Get(); b && touchBgClose && !b->gameObject().GetComponent<EventTrigger>()) {
        GameObject& bgObj = b->gameObject();
        if (!bgObj.GetComponent<BoxCollider2D>()) bgObj.AddComponent<BoxCollider2D>()->SetFollowWidget(true);
        Handle<OrsinaSDK_BasePanel> self = GetHandle<OrsinaSDK_BasePanel>();
        bgObj.AddComponent<EventTrigger>()->onClick.Add([self] {
            if (OrsinaSDK_BasePanel* p = self.Get()) OrsinaSDK_UIManager::GetInstance().HidePanel(p->panelKey);
        });
    }
}

// The layer is made once and then only switched on and off, so Awake and CloseMe can both call
// this.
void OrsinaSDK_BasePanel::ShowInputLayer() {
    if (GameObject* layer = inputLayer_.Get()) {
        layer->SetActive(true);
        return;
    }
    Handle<GameObject> layer = GameObject::Create("_inputLayer", &gameObject());
    layer->SetAsLastSibling();
    layer->transform().SetLocalPosition({0, 0, 0});
    auto* area = layer->AddComponent<BoxCollider2D>();
    area->SetSize({static_cast<float>(Application::ScreenWidth()), static_cast<float>(Application::ScreenHeight())});
    inputLayer_ = layer;
}

void OrsinaSDK_BasePanel::HideInputLayer() {
    if (GameObject* layer = inputLayer_.Get()) layer->SetActive(false);
}

void OrsinaSDK_BasePanel::ShowMe() {
    if (isShow_ || isShowOver_) return;
    isShow_ = true;
    isClose_ = isShowOver_ = isCloseOver_ = false;
    gameObject().SetActive(true);
    // The kill has to come before the new tweens, which carry the same id and would be stopped
    // with the old ones.
    Tweens::KillById(tweenID_);
    // The tween's opacity runs from 0 to 1, so a bgOpacity of 153 ends at 0.6.
    if (Widget* b = bg.Get()) AlphaTween(b, 0, bgOpacity / 255.0f, showTime)->SetId(tweenID_);
    GameObject* w = window.Get();
    // Without a body there is nothing to animate, so even Custom skips _customShow and the panel
    // counts as shown at once, while the backdrop goes on fading in.
    if (!w || popType == OrsinaSDK_PopType::None) {
        ShowOver();
        return;
    }
    Handle<OrsinaSDK_BasePanel> self = GetHandle<OrsinaSDK_BasePanel>();
    switch (popType) {
        case OrsinaSDK_PopType::Scale: {
            w->transform().SetLocalScale({0, 0, 0});
            Vec3 end = windowScale_;
            Tweens::Scale(*w, end, showTime)->SetEase(Ease::OutBack)->SetId(tweenID_)->OnComplete([self, end] {
                OrsinaSDK_BasePanel* p = self.Get();
                if (!p) return;
                if (GameObject* body = p->window.Get()) body->transform().SetLocalScale(end);
                p->ShowOver();
            });
            break;
        }
        case OrsinaSDK_PopType::Fade: {
            Widget* group = windGroup_.Get();
            if (!group) {
                ShowOver();
                break;
            }
            float end = windowOpacity_;
            AlphaTween(group, 0, end, showTime)->SetId(tweenID_)->OnComplete([self, end] {
                OrsinaSDK_BasePanel* p = self.Get();
                if (!p) return;
                if (Widget* g = p->windGroup_.Get()) g->SetAlpha(end);
                p->ShowOver();
            });
            break;
        }
        // An override of _customShow must end in ShowOver; otherwise isShow_ stays set, onShow is
        // not called and the input layer goes on swallowing touches.
        case OrsinaSDK_PopType::Custom:
            _customShow();
            break;
        case OrsinaSDK_PopType::None:
            break;
    }
}

// isShowOver_ stays true from here on, which makes a later ShowMe return at once.
void OrsinaSDK_BasePanel::ShowOver() {
    isShow_ = false;
    isShowOver_ = true;
    onShow();
    HideInputLayer();
}

void OrsinaSDK_BasePanel::CloseMe() {
    if (isClose_ || isCloseOver_) return;
    isClose_ = true;
    // The fade starts from the current opacity, so closing a half-faded backdrop causes no jump.
    if (Widget* b = bg.Get(); b && closeTime > 0) AlphaTo(b, 0, closeTime)->SetId(tweenID_);
    GameObject* w = window.Get();
    if (!w) {
        CloseOver();
        return;
    }
    ShowInputLayer();
    Handle<OrsinaSDK_BasePanel> self = GetHandle<OrsinaSDK_BasePanel>();
    switch (popType) {
        case OrsinaSDK_PopType::None:
            CloseOver();
            break;
        case OrsinaSDK_PopType::Scale: {
            // Shrinking and fading are joined to run side by side. The id and the completion sit
            // on the sequence, so CloseOver runs once for both.
            SequencePtr seq = Tweens::NewSequence();
            if (Widget* group = windGroup_.Get()) seq->Join(AlphaTo(group, 0, closeTime)->SetEase(Ease::Linear));
            seq->Join(Tweens::Scale(*w, Vec3{0, 0, 0}, closeTime)->SetEase(Ease::InBack));
            seq->SetId(tweenID_);
            seq->SetTarget(w);
            seq->OnComplete([self] {
                OrsinaSDK_BasePanel* p = self.Get();
                if (!p) return;
                if (GameObject* body = p->window.Get()) body->transform().SetLocalScale({0, 0, 0});
                p->CloseOver();
            });
            break;
        }
        case OrsinaSDK_PopType::Fade: {
            Widget* group = windGroup_.Get();
            if (!group) {
                CloseOver();
                break;
            }
            AlphaTo(group, 0, closeTime)->SetId(tweenID_)->OnComplete([self] {
                OrsinaSDK_BasePanel* p = self.Get();
                if (!p) return;
                if (Widget* g = p->windGroup_.Get()) g->SetAlpha(0);
                p->CloseOver();
            });
            break;
        }
        // As with showing, an override of _customClose must end in CloseOver, or closeEvent is not
        // called and the panel is not destroyed.
        case OrsinaSDK_PopType::Custom:
            _customClose();
            break;
    }
}

// onClose runs before Destroy, so closeEvent still finds the panel in place. The kill ends a
// backdrop fade that is still running, which matters when needCleanAfterClose is false and the
// object lives on.
void OrsinaSDK_BasePanel::CloseOver() {
    isClose_ = false;
    isCloseOver_ = true;
    onClose();
    Tweens::KillById(tweenID_);
    if (needCleanAfterClose) Destroy(&gameObject());
}

void OrsinaSDK_BasePanel::onClose() {
    if (closeEvent) closeEvent();
}

void OrsinaSDK_BasePanel::OnDestroy() {
    if (!panelKey.empty() && OrsinaSDK_UIManager::HasInstance()) {
        auto& mgr = OrsinaSDK_UIManager::GetInstance();
        // Another panel may have been registered under the same key by now; only this panel's own
        // entry is removed.
        if (mgr.Registered(panelKey) == this) mgr.RemovePanel(panelKey);
    }
    inputLayer_ = {};
}

}  // namespace qm
