// The light/dark switches' template: the toggle (two faces under a moving node, under the
// fader that slides in at the bottom-right corner) and the lobby's mode button (icon, glow
// and fire) on its anchor at the bottom edge, floating over the village above the bar.
#include "lobby/LobbyArt.h"
#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_DarkModeSideWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

UI_DarkModeButton* UI_DarkModeButton::Build(GameObject& parent) {
    LobbyArt::Register();
    GameObject* root = GameObject::Create("DarkModeButton", &parent).Get();
    PopupLayout::AddPanel(*root, 70);
    auto* button = root->AddComponent<UI_DarkModeButton>();
    root->AddComponent<UI_DarkModeSideWidget>();

    GameObject* toggle = LobbyArt::AddFader(*root, "Toggle", {0, -200, 0}, 140, 140, 70, 0);
    button->fader = toggle->GetComponent<Widget>()->GetHandle<Widget>();
    // The faces sit inside the corner: left of and above it.
    GameObject* corner = GameObject::Create("Corner", toggle).Get();
    corner->transform().SetLocalPosition({-80, 190, 0});
    GameObject* faces = GameObject::Create("MoveNode", corner).Get();
    button->darkButton = LobbyArt::AddSprite(*faces, "DarkButton", "DarkModeToggle", {0, 0, 0}, 110, 110, 72)
                             ->GetHandle<Sprite>();
    button->lightButton = LobbyArt::AddSprite(*faces, "LightButton", "LightModeToggle", {0, 0, 0}, 110, 110, 73)
                              ->GetHandle<Sprite>();
    // The faces' parent is what drops and rises on a switch.
    button->moveNode = faces->GetHandle();

    GameObject* anchor = GameObject::Create("StoreButtonAnchor", root).Get();
    button->StoreButtonAnchor = anchor->GetHandle();
    GameObject* modeButton = LobbyArt::AddFader(*anchor, "StoreButton", {250, 340, 0}, 110, 110, 74);
    button->StoreButton = modeButton->GetComponent<Widget>()->GetHandle<Widget>();
    button->StoreButtonGlow =
        LobbyArt::AddSprite(*modeButton, "Glow", "ModeGlow", {0, 0, 0}, 140, 140, 74, button->StoreButtonGlowColors[1])
            ->GetHandle<Sprite>();
    button->StoreButtonFire =
        LobbyArt::AddSprite(*modeButton, "Fire", "ModeFire", {0, 44, 0}, 50, 58, 75)->gameObject().GetHandle();
    Sprite* disc = PopupLayout::AddSpriteChild(*modeButton, "Disc", "Panel_dark", {0, 0, 0}, 92, 92, 76);
    disc->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*disc);
    button->StoreButtonIcon =
        LobbyArt::AddSprite(*modeButton, "Icon", "DarkModeIcon", {0, 0, 0}, 72, 72, 77)->GetHandle<Sprite>();
    return button;
}

}  // namespace qm
