// The item info popup's template, drawn in code for the 720 x 1280 design screen: a dimmer
// and a small window with the item's icons stacked in one place, its name, kind and
// description, and a close button.
#include "offers/popups/UI_ItemForGameInfoPopup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

void UI_ItemForGameInfoPopup::Build(GameObject& root, UI_ItemForGameInfoPopup& popup) {
    // Over the offer screens and the reward popup that open it.
    PopupLayout::AddPanel(root, 60);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1400, 0,
                                              {0, 0, 0, 1});
    PopupLayout::HideArtName(*dim);
    dim->SetAlpha(0.3f);
    popup.blackout = dim->GetHandle<Widget>();
    GameObject* body = GameObject::Create("ContentFader", &root).Get();
    popup.contentFader = body->AddComponent<Widget>()->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*body, "", {0, 0, 0}, 560, 420, 1);
    auto icon = [&](const char* name) {
        GameObject* o = GameObject::Create(name, window).Get();
        o->transform().SetLocalPosition({-170, 60, 0});
        auto* s = o->AddComponent<Sprite>();
        s->SetDimensions(64, 64);
        s->SetDepth(6);
        s->SetAlpha(0);
        return s->GetHandle<Sprite>();
    };
    popup.iconSprite = icon("Icon");
    popup.otherIconSprite = icon("OtherIcon");
    popup.randomIconSprite = icon("RandomIcon");
    popup.spriterRainSprite = icon("SpriterRainIcon");
    // The name in the window's header, the kind right of the icon, the description under both.
    if (GameObject* title = window->FindChild("Header/Title")) popup.itemName = {title->GetComponent<Label>()->GetHandle<Label>()};
    popup.typeName = {PopupLayout::AddLabel(*window, "TypeName", "", 30, {60, 60, 0}, 320, 7, {0.45f, 0.32f, 0.2f, 1})
                          ->GetHandle<Label>()};
    Label* info = PopupLayout::AddLabel(*window, "Info", "", 28, {0, -70, 0}, 480, 7, PopupLayout::kInk);
    info->SetMaxLineCount(4);
    popup.info = {info->GetHandle<Label>()};
    popup.CloseButton = PopupLayout::AddButton(*window, "CloseButton", "X", {250, 180, 0}, 70, 70, "red", 8)->GetHandle();
}

}  // namespace qm
