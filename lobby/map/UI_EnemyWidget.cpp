/*
 * Shows one enemy kind as a looping sprite with a count, and can swap it for a bubble. ShowEnemy
 * fills a reusable widget and places it in a row, while ShowEnemyBoss leaves the widget where its
 * owner put it. Both store the kind in type_, which ShowBubbles later needs to find the bubble
 * sprite, so ShowBubbles has to come after them.
 */
#include "lobby/map/UI_EnemyWidget.h"

#include "data/EnemyDB.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"

namespace qm {

// A kind without data gets an empty prefix, which gives "_idle_", or "dark__idle_" in dark mode.
std::string UI_EnemyWidget::AnimationPrefix(Enums::EnemyType type) {
    const auto data = EnemyDB::GetEnemyData(type);
    return std::string(StateManager::DarkMode() ? "dark_" : "") + (data ? data->Prefix : std::string()) + "_idle_";
}

// The widget may still carry the look of an earlier level, so the tick, label colour, bubble and
// enemy alpha that ShowBubbles changes are all reset here.
void UI_EnemyWidget::ShowEnemy(Enums::EnemyType type, int amount, int index) {
    type_ = type;
    if (GameObject* tick = Checkmark.Get()) tick->SetActive(false);
    gameObject().SetActive(true);
    if (Label* l = QuantityLabel.Get()) {
        l->gameObject().SetActive(true);
        l->SetColor(Color::White());
        l->SetText("x" + std::to_string(amount));
    }
    if (Sprite* bubble = BubbleIcon.Get()) bubble->SetAlpha(0);
    if (Sprite* enemy = EnemySprite.Get()) enemy->SetAlpha(1);
    if (SpriteAnimation* anim = EnemySpriteAnim.Get()) {
        anim->SetEnabled(true);
        anim->SetNamePrefix(AnimationPrefix(type));
        // Staggers the start so that neighbours don't move in step: indices 0 to 3 start on frames
        // 0 to 3, and index 4 starts on frame 0 again.
        anim->SetFrameIndex(index % 4);
        anim->Play();
    }
    // Index 2 lands at x = 172. The offset is local, so the owner can centre the whole row by
    // moving the parent.
    gameObject().transform().SetLocalPosition({static_cast<float>(index * EnemyGap), 0, 0});
    if (GameObject* dbl = DoubleBubble.Get()) dbl->SetActive(StateManager::DarkMode());
}

void UI_EnemyWidget::ShowEnemyBoss(Enums::EnemyType type) {
    type_ = type;
    gameObject().SetActive(true);
    if (SpriteAnimation* anim = EnemySpriteAnim.Get()) {
        anim->SetEnabled(true);
        anim->SetNamePrefix(AnimationPrefix(type));
        anim->Play();
    }
    if (Label* l = QuantityLabel.Get()) l->gameObject().SetActive(false);
    if (GameObject* dbl = DoubleBubble.Get()) dbl->SetActive(false);
}

// With state true the bubble appears at once while the enemy fades out over half a second; with
// false both fade back. The label's grey follows showCheck alone, whereas the tick needs both
// arguments.
void UI_EnemyWidget::ShowBubbles(bool state, bool showCheck) {
    if (SpriteAnimation* anim = EnemySpriteAnim.Get()) anim->SetEnabled(!state);
    if (Sprite* enemy = EnemySprite.Get()) WidgetTweens::Alpha(*enemy, state ? 0.0f : 1.0f, 0.5f);
    if (GameObject* tick = Checkmark.Get()) tick->SetActive(state && showCheck);
    if (Label* l = QuantityLabel.Get()) l->SetColor(showCheck ? Color{0.6f, 0.55f, 0.7f, 1} : Color::White());
    if (Sprite* bubble = BubbleIcon.Get()) {
        if (state) {
            // Looks up the kind stored by the last show call. Unlike the idle animation, the
            // bubble name has no dark variant.
            const auto data = EnemyDB::GetEnemyData(type_);
            bubble->SetSpriteName((data ? data->Prefix : std::string()) + "_bubble");
            bubble->SetAlpha(1);
        } else {
            WidgetTweens::Alpha(*bubble, 0.0f, 0.5f);
        }
    }
    if (GameObject* dbl = DoubleBubble.Get()) dbl->SetActive(false);
}

// Stops the animation along with the widget; ShowEnemy and ShowEnemyBoss enable it again when the
// widget is reused.
void UI_EnemyWidget::OnDisable() {
    if (SpriteAnimation* anim = EnemySpriteAnim.Get()) anim->SetEnabled(false);
}

UI_EnemyWidget* UI_EnemyWidget::Build(GameObject& parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    auto* w = root->AddComponent<UI_EnemyWidget>();
    GameObject* enemy = GameObject::Create("Enemy", root).Get();
    auto* sprite = enemy->AddComponent<Sprite>();
    sprite->SetAtlas("CombatantAtlas");
    sprite->SetDimensions(84, 84);
    sprite->SetDepth(60);
    w->EnemySprite = sprite->GetHandle<Sprite>();
    auto* anim = enemy->AddComponent<SpriteAnimation>();
    anim->framesPerSecond = 7;
    anim->snap = false;
    w->EnemySpriteAnim = anim->GetHandle<SpriteAnimation>();
    GameObject* bubble = GameObject::Create("Bubble", root).Get();
    auto* b = bubble->AddComponent<Sprite>();
    b->SetAtlas("CollectionFXAtlas");
    b->SetDimensions(60, 60);
    // One above the enemy's depth, because both occupy the same spot during the cross-fade.
    b->SetDepth(61);
    b->SetAlpha(0);
    w->BubbleIcon = b->GetHandle<Sprite>();
    w->QuantityLabel = PopupLayout::AddLabel(*root, "Quantity", "", 26, {20, -44, 0}, 80, 62, Color::White())->GetHandle<Label>();
    return w;
}

}  // namespace qm
