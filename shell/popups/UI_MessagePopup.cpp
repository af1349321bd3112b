/*
 * Lays out and runs a one-message popup. Build creates the backdrop and the panel and stores
 * handles to them; Start fits both to the screen, fills in the text and plays the intro; the
 * button and the Escape key meet in BackClicked.
 */
#include "shell/popups/UI_MessagePopup.h"

#include <algorithm>

#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/util/ScreenX.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

void UI_MessagePopup::Build(GameObject& root, UI_MessagePopup& popup) {
    PopupLayout::AddPanel(root, 30);
    Sprite* backdrop = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 2000, 3000, 0);
    // The collider follows the backdrop, which Start resizes to the screen.
    backdrop->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    PopupLayout::HideArtName(*backdrop);
    popup.blackout = backdrop->GetHandle<Widget>();

    // The panel has a node of its own, so it can be scaled, faded and punched without touching the
    // backdrop.
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    fader->transform().SetLocalPosition({0, 40, 0});
    auto* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(600, 360);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    PopupLayout::AddSpriteChild(*fader, "Frame", "Popup_frame_dark", {0, 0, 0}, 600, 300, 1, {0.22f, 0.2f, 0.28f, 1})
        ->SetType(Sprite::Type::Sliced);
    Label* label = PopupLayout::AddLabel(*fader->FindChild("Frame"), "Label", "", 34, {0, 50, 0}, 520, 2,
                                         {1, 0.96f, 0.86f, 1});
    popup._label = label->GetHandle<Label>();
    popup.backButton =
        PopupLayout::AddButton(*fader, "BackButton", LanguageManager::Get(kBackKey), {0, -80, 0}, 240, 88, "blue", 3)
            ->GetHandle();
}

void UI_MessagePopup::Start() {
    const float a = static_cast<float>(ScreenX::Width()) / static_cast<float>(GeneralManager::DesigerWidth);
    const float b = static_cast<float>(ScreenX::Height()) / static_cast<float>(GeneralManager::DesigerHeight);
    Widget* fader = contentFader.Get();
    // With a 720 x 1280 design, a 540 x 1280 screen gives a = 0.75 and b = 1, so the panel shrinks
    // to 0.75. A larger screen leaves it as it is.
    if (fader && (a < 1 || b < 1)) fader->transform().SetLocalScale(fader->transform().LocalScale().x * std::min(a, b));

    // The text is read only here: a message set before the first frame shows, while a later
    // SetMessage changes the string but not the label.
    if (Label* l = _label.Get()) l->SetText(_message);
    // The callback holds a handle, so a tap that arrives after the popup is destroyed does
    // nothing.
    RegisterButton(backButton.Get(), [self = GetHandle<UI_MessagePopup>()] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    Widget* back = blackout.Get();
    if (back) back->SetDimensions(ScreenX::Width(), ScreenX::Height());

    if (back) VelbrookTools::DOAlpha(*back, 0.1f, 0.9f, 0.3f);
    if (fader) {
        VelbrookTools::DOAlpha(*fader, 0, 1, 0.3f);
        Tweens::PunchScale(fader->gameObject(), Vec3{1, 1, 1} * 0.3f, 0.3f, 5, 1);
    }
}

void UI_MessagePopup::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

void UI_MessagePopup::BackClicked() {
    // The flag is not reset, so a tap and an Escape press in the same frame still quit once.
    if (_clicked) return;
    _clicked = true;
    QuitPopup(true);
}

}  // namespace qm
