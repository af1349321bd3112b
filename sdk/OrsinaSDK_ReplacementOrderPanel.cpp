/*
 * Builds the notice about an undelivered paid order and settles its pending action once, by
 * running it or dropping it. EnsureTemplate registers BuildTemplate as the recipe for the panel's
 * object tree, and Start fits the scale to the screen. A tap on the confirm button only asks the
 * UI manager to hide the panel; the action itself waits for onClose. onClose and OnDestroy share
 * closed_, so whichever comes first settles the callback and tells the facade, and the other
 * leaves both alone.
 */
#include "sdk/OrsinaSDK_ReplacementOrderPanel.h"

#include <utility>

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/ui/OrsinaSDK_HaveNoNetPanel.h"
#include "framework/ui/OrsinaSDK_UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

Sprite* AddSprite(GameObject& obj, const char* spriteName, int w, int h, int depth) {
    auto* s = obj.AddComponent<Sprite>();
    s->SetSpriteName(spriteName);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

Label* AddLabel(GameObject& parent, const char* name, const char* text, int size, int w, int h, int depth, Vec3 pos,
                Color color) {
    Handle<GameObject> obj = GameObject::Create(name, &parent);
    obj->transform().SetLocalPosition(pos);
    auto* l = obj->AddComponent<Label>();
    l->SetFontSize(size);
    l->SetDimensions(w, h);
    l->SetDepth(depth);
    l->SetAlignment(Label::Alignment::Center);
    l->SetColor(color);
    l->SetText(text);
    return l;
}

// Drawn top to bottom: the dimmed backdrop (it swallows touches), the window, its title,
// the notice and the confirm button.
void BuildTemplate(GameObject& root) {
    auto* uiRoot = root.AddComponent<UIRoot>();
    uiRoot->SetScaling(UIRoot::Scaling::ConstantPixelSize);
    uiRoot->SetSortingOrder(150);
    root.AddComponent<Panel>();
    auto* panel = root.AddComponent<OrsinaSDK_ReplacementOrderPanel>();

    Handle<GameObject> bg = GameObject::Create("bg", &root);
    // Depths run 0 for the backdrop, 1 for the window, 2 for its texts, 3 for the button and 4 for
    // its caption; a new widget needs a higher number than whatever it must cover.
    Sprite* bgSprite = AddSprite(*bg, "black", 4000, 4000, 0);
    bg->AddComponent<BoxCollider2D>()->SetFollowWidget(true);

    Handle<GameObject> window = GameObject::Create("window", &root);
    AddSprite(*window, "white", 600, 360, 1);
    AddLabel(*window, "title", OrsinaSDK_ReplacementOrderPanel::kTitle, 36, 540, 50, 2, {0, 120, 0},
             Color{0.15f, 0.15f, 0.18f, 1});
    AddLabel(*window, "msg", OrsinaSDK_ReplacementOrderPanel::kNotice, 26, 540, 110, 2, {0, 25, 0},
             Color{0.3f, 0.3f, 0.34f, 1});
    Handle<GameObject> sure = GameObject::Create("SureBtn", &*window);
    sure->transform().SetLocalPosition({0, -110, 0});
    AddSprite(*sure, "green", 200, 72, 3);
    AddLabel(*sure, "label", OrsinaSDK_ReplacementOrderPanel::kConfirm, 30, 180, 50, 4, {0, 0, 0},
             Color{1, 1, 1, 1});
    sure->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Handle<GameObject> rootHandle = root.GetHandle();
    // The click holds a handle and looks the panel up at tap time, so a tap that arrives after the
    // root is gone does nothing.
    sure->AddComponent<EventTrigger>()->onClick.Add([rootHandle] {
        if (GameObject* r = rootHandle.Get())
            if (auto* p = r->GetComponent<OrsinaSDK_ReplacementOrderPanel>()) p->SureClick();
    });

    panel->bg = bgSprite->GetHandle<Widget>();
    panel->bgOpacity = 160;
    panel->window = window;
    panel->popType = OrsinaSDK_PopType::Scale;
}

}  // namespace

void OrsinaSDK_ReplacementOrderPanel::EnsureTemplate() {
    // The existence test makes this cheap to call before every opening, with one registration in
    // effect.
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, BuildTemplate);
}

void OrsinaSDK_ReplacementOrderPanel::Start() {
    if (UIRoot* root = gameObject().GetComponent<UIRoot>())
        root->SetScaleFactor(OrsinaSDK_HaveNoNetPanel::ScaleFactorFor(
            Application::ScreenWidth(), Application::ScreenHeight(), OrsinaSDK_ConfigData::isVertical()));
}

void OrsinaSDK_ReplacementOrderPanel::SureClick() { OrsinaSDK_UIManager::GetInstance().HidePanel(panelKey); }

void OrsinaSDK_ReplacementOrderPanel::onClose() {
    OrsinaSDK_BasePanel::onClose();
    // The base part above runs on every call; only what follows is limited to the first.
    if (closed_) return;
    closed_ = true;
    // The flag is already set and the action now lives in a local, so an action that closes or
    // destroys this panel neither runs twice nor loses its own storage. No member is touched after
    // it has run.
    std::function<void()> sure = std::move(sureCallBack);
    sureCallBack = nullptr;
    if (sure) sure();
    if (OrsinaSDKManager* m = OrsinaSDKManager::Existing()) m->SetReplacementOrderPanelClosed();
}

void OrsinaSDK_ReplacementOrderPanel::OnDestroy() {
    // Still false here means the panel went away without onClose, so the action is dropped unrun.
    if (!closed_) {
        closed_ = true;
        sureCallBack = nullptr;
        if (OrsinaSDKManager* m = OrsinaSDKManager::Existing()) m->SetReplacementOrderPanelClosed();
    }
    OrsinaSDK_BasePanel::OnDestroy();
}

}  // namespace qm
