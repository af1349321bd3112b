/*
 * Pages through a fixed list of gameplay tips by index. Build creates the strip under an anchor
 * and fills in the handles; Start needs those handles to fit the strip to the screen, pick the
 * first tip and play the entrance. An arrow press changes current, UpdateLabel shows the text for
 * that index, and Punch gives the feedback. current must stay a valid index into keys, because
 * UpdateLabel uses it unchecked.
 */
#include "lobby/UI_TipTicker.h"

#include "lobby/LobbyArt.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"

namespace qm {

void UI_TipTicker::Start() {
    // The button callbacks hold a handle and look it up at each press, so a press that arrives
    // after the strip is gone does nothing.
    Handle<UI_TipTicker> self = GetHandle<UI_TipTicker>();
    if (Sprite* left = LeftButton.Get()) {
        PopupHelper::RegisterButton(&left->gameObject(), [self] {
            if (UI_TipTicker* t = self.Get()) t->ClickLeft();
        }, false);
        // The touch area is 90 by 90 while Build draws the arrow at 50 by 50, so a near miss still
        // counts.
        if (auto* area = left->gameObject().GetComponent<BoxCollider2D>()) area->SetSize({90, 90});
    }
    if (Sprite* right = RightButton.Get()) {
        PopupHelper::RegisterButton(&right->gameObject(), [self] {
            if (UI_TipTicker* t = self.Get()) t->ClickRight();
        }, false);
        if (auto* area = right->gameObject().GetComponent<BoxCollider2D>()) area->SetSize({90, 90});
    }
    current = Random::Range(0, static_cast<int>(keys.size()));
    const int W = ScreenX::Width();
    // Build's starting sizes are these formulas at a width of 720: background 720 / 2 + 30 = 390,
    // label 720 - 214 = 506, arrows at 720 / 4 - 22 = 158.
    if (Sprite* bg = Bg.Get()) bg->SetWidth(W / 2 + 30);
    if (Label* label = TipLabel.Get()) label->SetWidth(W - 214);
    // The offset is local to the anchor, so the slide to y 0 ends exactly at the position given to
    // Build.
    transform().SetLocalPosition({transform().LocalPosition().x, topAnchored ? 100.0f : -100.0f, 0});
    Tweens::MoveLocalY(gameObject(), 0, 0.8f)->SetEase(Ease::InOutQuint);
    const float arrowX = static_cast<float>(W / 4 - 22);
    if (Sprite* right = RightButton.Get()) right->transform().SetLocalPosition({arrowX, 0, 0});
    if (Sprite* left = LeftButton.Get()) left->transform().SetLocalPosition({-arrowX, 0, 0});
    Widget* own = gameObject().GetComponent<Widget>();
    if (!own) own = gameObject().AddComponent<Widget>();
    WidgetTweens::Alpha(*own, 0, 1, 0.8f)->SetEase(Ease::OutQuad);
    UpdateLabel();
}

void UI_TipTicker::UpdateLabel() {
    Label* label = TipLabel.Get();
    if (!label) return;
    // Ends a fade still running from the last press, so two alpha tweens never compete for the
    // label.
    Tweens::Complete(&label->gameObject(), TweenPart::Color);
    WidgetTweens::Alpha(*label, 0, 1, 1)->SetEase(Ease::OutQuart);
    label->SetText(LanguageManager::Get(keys[static_cast<std::size_t>(current)]));
}

void UI_TipTicker::ClickRight() {
    current = (current + 1) % static_cast<int>(keys.size());
    UpdateLabel();
    Punch(RightButton.Get());
}

void UI_TipTicker::ClickLeft() {
    // Adding size - 1 steps back without a negative remainder, which could not index keys: from 0,
    // (0 + 5 - 1) % 5 = 4.
    current = (current + static_cast<int>(keys.size()) - 1) % static_cast<int>(keys.size());
    UpdateLabel();
    Punch(LeftButton.Get());
}

void UI_TipTicker::Punch(Sprite* arrow) {
    if (arrow) {
        // Finishing the running punch first returns the arrow to its resting scale, so fast
        // presses don't build on a half-punched one.
        Tweens::Complete(&arrow->gameObject(), TweenPart::Transform);
        Tweens::PunchScale(arrow->gameObject(), 0.5f, 0.3f, 3, 1);
    }
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::ClickSmall);
}

UI_TipTicker* UI_TipTicker::Build(GameObject& parent, Vec3 pos, bool topAnchored) {
    LobbyArt::Register();
    // The anchor keeps the place; the strip slides to local y 0 inside it.
    GameObject* anchor = GameObject::Create("TipAnchor", &parent).Get();
    anchor->transform().SetLocalPosition(pos);
    GameObject* strip = GameObject::Create("TipTicker", anchor).Get();
    auto* ticker = strip->AddComponent<UI_TipTicker>();
    // Start chooses the slide direction from this flag, so it has to be set before Start runs.
    ticker->topAnchored = topAnchored;
    Sprite* bg = LobbyArt::AddSprite(*strip, "Bg", "TipStrip", {0, 0, 0}, 390, 80, 30);
    bg->SetType(Sprite::Type::Sliced);
    ticker->Bg = bg->GetHandle<Sprite>();
    // The label is drawn at 0.55 of its size, so its width (set from the screen width at
    // set-up) fits between the arrows.
    Label* text = PopupLayout::AddLabel(*strip, "TipLabel", "", 36, {0, 0, 0}, 506, 31, Color::White());
    text->transform().SetLocalScale(0.55f);
    text->SetOverflow(Label::Overflow::ShrinkContent);
    text->SetMaxLineCount(2);
    text->SetDimensions(506, 110);
    ticker->TipLabel = text->GetHandle<Label>();
    ticker->RightButton = LobbyArt::AddSprite(*strip, "RightButton", "TipArrow", {158, 0, 0}, 50, 50, 32)->GetHandle<Sprite>();
    Sprite* left = LobbyArt::AddSprite(*strip, "LeftButton", "TipArrow", {-158, 0, 0}, 50, 50, 32);
    left->SetFlip(Sprite::Flip::Horizontally);
    ticker->LeftButton = left->GetHandle<Sprite>();
    return ticker;
}

}  // namespace qm
