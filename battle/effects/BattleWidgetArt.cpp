/*
 * Builds the node trees of two battle widgets and stores handles to their parts in the widgets'
 * components. Both use the same outlined label helper and stack copies of a text at neighbouring
 * depths to give it a shadow. The returned components belong to objects under the given parent.
 */
#include "battle/effects/BattleWidgetArt.h"

#include <string>

#include "battle/flow/Quillmoor_GameTurnUI.h"
#include "battle/effects/UI_ComboCounter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {
// The label starts with empty text, so the caller or the widget's component has to fill it in.
Label* Layer(GameObject& parent, const std::string& name, Vec3 pos, int size, Color colour, int depth) {
    Label* l = PopupLayout::AddLabel(parent, name, "", size, pos, 160, depth, colour);
    l->SetEffect(Label::Effect::Outline);
    l->SetEffectColor({0.05f, 0.04f, 0.1f, 1});
    return l;
}
}  // namespace

UI_ComboCounter* BattleWidgetArt::BuildComboCounter(GameObject& parent, Vec3 localPosition) {
    // The nest holds the requested position and the counter stays at the nest's origin. To move
    // the whole counter later, move the nest, which is the parent of the returned component's
    // object.
    GameObject* nest = GameObject::Create("ComboNest", &parent).Get();
    nest->transform().SetLocalPosition(localPosition);
    GameObject* o = GameObject::Create("ComboCounter", nest).Get();
    auto* counter = o->AddComponent<UI_ComboCounter>();
    auto* fade = o->AddComponent<Widget>();
    // Hidden through alpha, not by deactivating the object, so the counter stays active and shows
    // as soon as the fader's alpha rises.
    fade->SetAlpha(0);
    counter->fader = fade->GetHandle<Widget>();
    Sprite* bg = PopupLayout::AddSpriteChild(*o, "Background", "ComboCounterBackground", {0, 0, 0}, 150, 80, 60,
                                             {0.35f, 0.2f, 0.1f, 0.8f});
    // Keeps the placeholder's name from being drawn behind the multiplier.
    PopupLayout::HideArtName(*bg);
    counter->Background = bg->GetHandle<Sprite>();
    // Front, shadow and glow layers of the multiplier.
    counter->MultiplierLabels = {
        Layer(*o, "Multiplier", {0, 18, 0}, UI_ComboCounter::BaseFontSize, {1, 0.9f, 0.4f, 1}, 64)->GetHandle<Label>(),
        Layer(*o, "MultiplierShadow", {0, 15, 0}, UI_ComboCounter::BaseFontSize, {0.3f, 0.15f, 0, 1}, 63)
            ->GetHandle<Label>(),
        Layer(*o, "MultiplierGlow", {0, 18, 0}, UI_ComboCounter::BaseFontSize, {1, 0.7f, 0.2f, 0.4f}, 62)
            ->GetHandle<Label>()};
    // Depths run from the background at 60 through glow 62 and shadow 63 to the front label at 64.
    return counter;
}

Quillmoor_GameTurnUI* BattleWidgetArt::BuildTurnWidget(GameObject& parent, Vec3 localPosition) {
    GameObject* o = GameObject::Create("GameTurnUI", &parent).Get();
    o->transform().SetLocalPosition(localPosition);
    auto* widget = o->AddComponent<Quillmoor_GameTurnUI>();
    widget->TurnNums = {Layer(*o, "TurnNumber", {0, 0, 0}, 34, Color::White(), 38)->GetHandle<Label>(),
                        Layer(*o, "TurnNumberShadow", {0, -3, 0}, 34, {0.1f, 0.08f, 0.2f, 1}, 37)->GetHandle<Label>()};
    // Both layers must carry the same text, or the shadow would show another number.
    for (const auto& h : widget->TurnNums) h.Get()->SetText("1");
    for (int i = 0; i < 3; ++i) {
        // Stars are 28 wide and 32 apart, at x 46, 78 and 110, which leaves a gap of 4 between
        // them.
        Sprite* star = PopupLayout::AddSpriteChild(*o, "Star" + std::to_string(i), "TurnStar",
                                                   {static_cast<float>(46 + 32 * i), 0, 0}, 28, 28, 38,
                                                   {1, 0.85f, 0.2f, 1});
        PopupLayout::HideArtName(*star);
        widget->stars[static_cast<size_t>(i)] = star->GetHandle<Widget>();
    }
    return widget;
}

}  // namespace qm
