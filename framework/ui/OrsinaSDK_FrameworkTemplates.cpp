/*
 * Builds the framework's interface objects in code and registers each builder under its resource
 * path. A Build function receives the root object, fills it with sprites and labels through
 * AddSprite and AddLabel, and gives the root's panel component handles to the parts it works with.
 * EnsureRegistered skips a path that is already taken, so a template registered earlier wins and
 * repeated calls change nothing.
 */
#include "framework/ui/OrsinaSDK_FrameworkTemplates.h"

#include "framework/ui/OrsinaSDK_HaveNoNetPanel.h"
#include "framework/ui/OrsinaSDK_LoadingPanel.h"
#include "framework/ui/OrsinaSDK_ShowToastBase.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/core/Templates.h"
#include "platform/ui/UIRoot.h"

#if QM_DEBUG_TOOLS
#include "framework/ui/OrsinaSDK_BuriedPointInfoPanel.h"
#endif

namespace qm {
namespace {

Sprite* AddSprite(GameObject& obj, const char* spriteName, int w, int h, int depth, Color color) {
    auto* s = obj.AddComponent<Sprite>();
    s->SetSpriteName(spriteName);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    s->SetColor(color);
    return s;
}

// The label gets a child object of its own, so pos is relative to parent; size is the font size,
// while w and h are the text box.
Label* AddLabel(GameObject& parent, const char* name, const std::string& text, int size, int w, int h, int depth,
                Vec3 pos) {
    Handle<GameObject> obj = GameObject::Create(name, &parent);
    obj->transform().SetLocalPosition(pos);
    auto* l = obj->AddComponent<Label>();
    l->SetFontSize(size);
    l->SetDimensions(w, h);
    l->SetDepth(depth);
    l->SetAlignment(Label::Alignment::Center);
    l->SetText(text);
    return l;
}

void BuildToast(GameObject& root) {
    AddSprite(root, "black", 520, 84, 50, Color{1, 1, 1, 0.85f});
    // Starts empty; the toast component reaches this label through the handle stored below.
    Label* txt = AddLabel(root, "txt", "", 30, 480, 60, 51, {0, 0, 0});
    auto* toast = root.AddComponent<OrsinaSDK_ShowToastBase>();
    toast->txt = txt->GetHandle<Label>();
}

void BuildLoading(GameObject& root) {
    // A full-screen mask that also swallows touches while the overlay shows.
    // (a sibling of the icon and text, so its opacity does not dim them).
    Handle<GameObject> mask = GameObject::Create("mask", &root);
    // Depths 40 to 42 order mask, icon and text, and stay below the toast's 50 and 51 and the
    // coin's 60.
    AddSprite(*mask, "black", 4000, 4000, 40, Color{1, 1, 1, 0.55f});
    mask->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Handle<GameObject> icon = GameObject::Create("icon", &root);
    icon->transform().SetLocalPosition({0, 50, 0});
    AddSprite(*icon, "", 90, 90, 41, Color{0.95f, 0.82f, 0.3f, 1});
    Label* txt = AddLabel(root, "txt", OrsinaSDK_FrameworkTemplates::kLoadingText, 32, 400, 50, 42, {0, -40, 0});
    auto* panel = root.AddComponent<OrsinaSDK_LoadingPanel>();
    panel->txt = txt->GetHandle<Label>();
    panel->icon = icon;
    panel->lessShowTime = 0.5f;
}

// The coin has no behaviour of its own: OrsinaSDK_CoinAniNode moves, scales and pools it from
// outside.
void BuildGold(GameObject& root) { AddSprite(root, "", 40, 40, 60, Color{1, 0.85f, 0.25f, 1}); }

void BuildHaveNoNet(GameObject& root) {
    auto* uiRoot = root.AddComponent<UIRoot>();
    // The panel's Start sets the scale factor for this root from the screen size, unlike the
    // shared canvas, which scales with the screen.
    uiRoot->SetScaling(UIRoot::Scaling::ConstantPixelSize);
    // Higher than the framework canvas's sorting order of 100, so the notice lies over toasts and
    // the loading overlay.
    uiRoot->SetSortingOrder(150);
    root.AddComponent<Panel>();
    auto* panel = root.AddComponent<OrsinaSDK_HaveNoNetPanel>();

    Handle<GameObject> bg = GameObject::Create("bg", &root);
    Sprite* bgSprite = AddSprite(*bg, "black", 4000, 4000, 0, Color{1, 1, 1, 1});
    bg->AddComponent<BoxCollider2D>()->SetFollowWidget(true);

    // Title, message and button hang under window and move or scale with it, while the full-screen
    // background is a sibling and stays put.
    Handle<GameObject> window = GameObject::Create("window", &root);
    AddSprite(*window, "white", 560, 320, 1, Color{1, 1, 1, 1});
    Label* title = AddLabel(*window, "title", OrsinaSDK_FrameworkTemplates::kNoNetTitle, 36, 500, 50, 2, {0, 100, 0});
    title->SetColor(Color{0.15f, 0.15f, 0.18f, 1});
    Label* msg = AddLabel(*window, "msg", OrsinaSDK_FrameworkTemplates::kNoNetMessage, 28, 500, 50, 2, {0, 20, 0});
    msg->SetColor(Color{0.3f, 0.3f, 0.34f, 1});
    Handle<GameObject> sure = GameObject::Create("SureBtn", &*window);
    sure->transform().SetLocalPosition({0, -90, 0});
    AddSprite(*sure, "green", 200, 72, 3, Color{1, 1, 1, 1});
    AddLabel(*sure, "label", OrsinaSDK_FrameworkTemplates::kConfirm, 30, 180, 50, 4, {0, 0, 0});
    sure->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Handle<GameObject> rootHandle = root.GetHandle();
    // Finds the panel at click time through a handle to the root, so a click does nothing once the
    // root or its panel is gone.
    sure->AddComponent<EventTrigger>()->onClick.Add([rootHandle] {
        if (GameObject* r = rootHandle.Get())
            if (auto* p = r->GetComponent<OrsinaSDK_HaveNoNetPanel>()) p->SureClick();
    });

    panel->bg = bgSprite->GetHandle<Widget>();
    panel->bgOpacity = 160;
    panel->window = window;
    panel->popType = OrsinaSDK_PopType::Scale;
}

void RegisterIfMissing(const char* path, Templates::Builder builder) {
    if (!Templates::Exists(path)) Templates::Register(path, std::move(builder));
}

}  // namespace

void OrsinaSDK_FrameworkTemplates::EnsureRegistered() {
    RegisterIfMissing(kToast, BuildToast);
    RegisterIfMissing(kLoading, BuildLoading);
    // Both loading paths share one builder, so the fallback overlay is built just like the main
    // one.
    RegisterIfMissing(kSdkLoading, BuildLoading);
    RegisterIfMissing(kGold, BuildGold);
    RegisterIfMissing(kHaveNoNet, BuildHaveNoNet);
#if QM_DEBUG_TOOLS
    // The panel class is declared only under QM_DEBUG_TOOLS, so this call needs the same guard as
    // its include.
    RegisterIfMissing(kInspector, OrsinaSDK_BuriedPointInfoPanel::BuildTemplate);
#endif
}

}  // namespace qm
