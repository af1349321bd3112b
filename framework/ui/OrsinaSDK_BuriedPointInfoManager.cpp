/*
 * Opens the storage inspector after a run of corner touches or from a floating button, in debug
 * builds only. Update counts touches and calls ShowBuriedPointInfoPanel when the target is
 * reached; the button's click takes the same path. Opening the panel hides the button and closing
 * it brings the button back, both through BaseCloseOrShowBuriedPointInfoPanel. The current manager
 * is reached through a static handle that Awake sets and OnDestroy empties.
 */
#include "framework/ui/OrsinaSDK_BuriedPointInfoManager.h"
#if QM_DEBUG_TOOLS
#include "framework/ui/OrsinaSDK_BuriedPointInfoPanel.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "platform/core/Application.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRoot.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {
Handle<OrsinaSDK_BuriedPointInfoManager>& Instance() {
    static Handle<OrsinaSDK_BuriedPointInfoManager> h;
    return h;
}
}  // namespace

OrsinaSDK_BuriedPointInfoManager* OrsinaSDK_BuriedPointInfoManager::instance() { return Instance().Get(); }
void OrsinaSDK_BuriedPointInfoManager::Awake() { Instance() = GetHandle<OrsinaSDK_BuriedPointInfoManager>(); }
void OrsinaSDK_BuriedPointInfoManager::OnDestroy() {
    // If a newer manager has taken the handle over, it must stay registered when the older one
    // goes.
    if (Instance().Get() == this) Instance() = {};
}

float OrsinaSDK_BuriedPointInfoManager::stayTime() const {
    return (Application::IsEditor() || OrsinaSDK_GlobalValue::isAudit()) ? 10.0f : 2.5f;
}

// Used both when the window runs out and when the target is reached, so each new attempt starts
// from zero.
void OrsinaSDK_BuriedPointInfoManager::ResetWindow() {
    time_ = 0;
    isStartTimeIn_ = false;
    touchTimes_ = 0;
}

void OrsinaSDK_BuriedPointInfoManager::Update() {
    // The window runs from the first counted touch and later touches do not extend it. When it
    // runs out, the whole count is lost, not just the oldest touch.
    if (isStartTimeIn_) {
        time_ += Time::DeltaTime();
        if (time_ >= stayTime()) ResetWindow();
    }
    Vec3 p = Input::PressPosition();
    // Press positions have y growing upwards, so the top edge is at the screen height: on a 1280
    // pixel high screen the corner starts at y 1080.
    bool inCorner = p.x <= 200 && p.y >= static_cast<float>(Application::ScreenHeight() - 200);
    bool qualifying = Input::GetPress() && Input::TouchCount() == 1 && inCorner;
    if (!qualifying) {
        isTouch_ = false;
        return;
    }
    // A touch counts only in the frame in which it begins to qualify; isTouch_ keeps a held finger
    // from counting again. Touches 1 to 14 keep the window open, and the 15th resets it and opens
    // the panel.
    if (!isTouch_) {
        touchTimes_ += 1;
        if (touchTimes_ < touchTargetTimes) {
            isStartTimeIn_ = true;
        } else {
            ResetWindow();
            ShowBuriedPointInfoPanel();
        }
    }
    isTouch_ = true;
}

void OrsinaSDK_BuriedPointInfoManager::ShowBuriedPointInfoPanel() {
    // One inspector at a time: a second request while it is open does nothing.
    if (OrsinaSDK_BuriedPointInfoPanel::instance()) return;
    std::vector<UIRoot*> roots = UIRoot::All();
    if (roots.empty()) {
        OrsinaSDKManager::ShowSDKLog("错误信息:场景中找不到Canvas 埋点弹窗弹出失败");
        return;
    }
    UIRoot* canvas = roots.front();
    Handle<GameObject> panel = OrsinaSDK_ResMgr::GetInstance().LoadByPath<GameObject>(
        OrsinaSDK_GlobalValue::SdkForderName() + "/prefab/layer/BuriedPointInfoPanel", true, &canvas->gameObject());
    if (GameObject* obj = panel.Get()) {
        obj->transform().SetLocalScale(1);
        obj->transform().SetLocalPosition({-360, static_cast<float>(canvas->ActiveHeight()) / 2, 0});
    }
    BaseCloseOrShowBuriedPointInfoPanel(true);
}

void OrsinaSDK_BuriedPointInfoManager::BaseCloseOrShowBuriedPointInfoPanel(bool isShow) {
    // isShow: the panel is showing, so the floating button hides.
    if (GameObject* b = btn_.Get()) b->SetActive(!isShow);
}

Handle<GameObject> OrsinaSDK_BuriedPointInfoManager::MakeButton(const char* name, const char* text, float y, bool inspector) {
    Handle<GameObject> obj = GameObject::Create(name, &gameObject());
    auto* label = obj->AddComponent<Label>();
    label->SetFontSize(20);
    label->SetAlignment(Label::Alignment::Center);
    label->SetOverflow(Label::Overflow::ResizeFreely);
    label->SetText(text);
    // The width comes from the printed text, so font size and text must be set first. The collider
    // follows the widget and so gets the same touch area.
    label->SetDimensions(static_cast<int>(label->PrintedSize().x), 26);
    obj->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // Positions are measured from the centre: on a 720 x 1280 screen a y of 100 puts the button at
    // (-260, 540), and the log button with 160 sits 60 lower.
    obj->transform().SetLocalPosition({-static_cast<float>(Application::ScreenWidth()) / 2 + 100,
                                       static_cast<float>(Application::ScreenHeight()) / 2 - y, 0});
    Handle<OrsinaSDK_BuriedPointInfoManager> self = GetHandle<OrsinaSDK_BuriedPointInfoManager>();
    obj->AddComponent<EventTrigger>()->onClick.Add([self, inspector] {
        if (auto* m = self.Get()) inspector ? m->ShowBuriedPointInfoPanel() : m->ShowLogInfoPanel();
    });
    return obj;
}

// Besides the button, this switches the game's test mode, so hiding the button also turns that
// mode off.
void OrsinaSDK_BuriedPointInfoManager::ShowBuriedPointBtn(bool isShow) {
    OrsinaSDK_GlobalValue::SetGameTestMode(isShow);
    if (isShow) {
        if (btn_.IsNull()) {
            btn_ = MakeButton("showBuriedPointInfoBtn", "点击打开埋点面板", 100, true);
            // With the inspector already open the button starts hidden; closing the inspector
            // shows it.
            if (OrsinaSDK_BuriedPointInfoPanel::instance()) btn_->SetActive(false);
        }
    } else if (GameObject* b = btn_.Get()) {
        Destroy(b);
        // Emptying the handle lets a later call with true make a new button.
        btn_ = {};
    }
}

void OrsinaSDK_BuriedPointInfoManager::ShowLogBtn(bool isShow) {
    if (isShow) {
        if (logBtn_.IsNull()) logBtn_ = MakeButton("showLogBtn", "点击打开Log面板", 160, false);
    } else if (GameObject* b = logBtn_.Get()) {
        Destroy(b);
        logBtn_ = {};
    }
}

}  // namespace qm
#endif
