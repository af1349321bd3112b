/*
 * Builds the two-part bonus panel, fills it from the profile and plays its reveals. Build creates
 * the nodes and keeps handles to them, Start then runs Setup, and HideBonuses with the two Animate
 * methods later change only alpha, scale and glow. Each access goes through a handle that is
 * checked first, so a part that is gone is skipped.
 */
#include "arena/UI_ArenaBoostWidget.h"

#include <string>

#include "data/ColorList.h"
#include "data/Enums.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {
namespace {

// The class names' colours on the panel, by Enums::HeroClass (Royal ... Nomad).
const std::vector<Color> kClassColors = {
    {1.0f, 0.84f, 0.35f, 1}, {0.45f, 0.78f, 1.0f, 1}, {1.0f, 0.5f, 0.45f, 1},
    {0.7f, 0.92f, 1.0f, 1},  {0.72f, 0.95f, 0.55f, 1}, {1.0f, 0.72f, 0.42f, 1},
};

// The icon at twice the size of its picture (the built size when the atlas does not know it).
void Icon(const Handle<Sprite>& handle, const std::string& name) {
    Sprite* s = handle.Get();
    if (!s) return;
    s->SetSpriteName(name);
    // The natural size is read after the name is set, so it belongs to the new picture: one of 40
    // by 34 is shown at 80 by 68.
    if (s->NaturalWidth() > 0 && s->NaturalHeight() > 0) s->SetDimensions(s->NaturalWidth() * 2, s->NaturalHeight() * 2);
}

void SetText(const Handle<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

// The fader jumps to full alpha at once and the punch supplies the movement; fader, glow and sound
// are independent, so one that is missing does not stop the others.
void Reveal(const Handle<Widget>& fader, const Handle<Sprite>& glow) {
    if (Widget* f = fader.Get()) {
        f->SetAlpha(1);
        Tweens::PunchScale(f->gameObject(), 0.2f, 0.3f);
    }
    if (Sprite* g = glow.Get()) WidgetTweens::Alpha(*g, 1, 0.1f, 0.4f);
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::ChestItem);
}

}  // namespace

void UI_ArenaBoostWidget::Start() { Setup(); }

void UI_ArenaBoostWidget::Setup() {
    const Enums::TileType c = UserProfile::ArenaBonusColor();
    const Enums::HeroClass k = UserProfile::ArenaBonusClass();
    // The enum's name is part of the picture's name and, below, the text key as well: Red gives
    // "Red_tileicon_00_null". Renaming an enum string therefore breaks both lookups.
    Icon(ColorIcon, Enums::ToString(c) + "_tileicon_00_null");
    if (Label* l = ColorLabel.Get()) {
        l->SetColor(ColorList::GetFontColor(c, 1));
        l->SetText(LanguageManager::Get(Enums::ToString(c)));
    }
    SetText(ColorBonusLabels, std::to_string(Tuning::ArenaColorBonusMultiplier) + "x");
    Icon(ClassIcon, "Class_" + Enums::ToString(k));
    SetText(ClassLabel, LanguageManager::Get(Enums::ToString(k)));
    SetText(ClassBonusLabels, std::to_string(Tuning::ArenaClassBonusMultiplier) + "x");
    // Serves as an index into ClassColors, so it is checked against both ends; a class without an
    // entry keeps the colour its label already has, white from Build.
    const int at = Enums::ToInt(k);
    if (Label* l = ClassLabel.Get())
        if (at >= 0 && at < static_cast<int>(ClassColors.size())) l->SetColor(ClassColors[static_cast<std::size_t>(at)]);
}

void UI_ArenaBoostWidget::HideBonuses() {
    if (Widget* f = ColorFader.Get()) f->SetAlpha(0);
    if (Widget* f = ClassFader.Get()) f->SetAlpha(0);
}

void UI_ArenaBoostWidget::AnimateColor() { Reveal(ColorFader, ColorGlow); }
void UI_ArenaBoostWidget::AnimateClass() { Reveal(ClassFader, ClassGlow); }

UI_ArenaBoostWidget* UI_ArenaBoostWidget::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("ArenaBoost", &parent).Get();
    auto* boost = root->AddComponent<UI_ArenaBoostWidget>();
    // Set before the first frame, like the handles below, because Setup reads them when Start
    // runs.
    boost->ClassColors = kClassColors;
    // Two halves side by side: the colour on the left, the class on the right.
    const auto half = [&](const char* name, float x, Handle<Widget>& fader, Handle<Sprite>& icon, Handle<Sprite>& glow,
                          Handle<Label>& nameLabel, Handle<Label>& bonus, const std::string& picture, const char* atlas) {
        GameObject* node = GameObject::Create(name, root).Get();
        node->transform().SetLocalPosition({x, 0, 0});
        fader = node->AddComponent<Widget>()->GetHandle<Widget>();
        // The glow's depth of 44 puts it behind the icon at 45, both centred on the same point.
        Sprite* g = PopupLayout::AddSpriteChild(*node, "Glow", "Panel_dark", {-70, 0, 0}, 96, 96, 44,
                                                Color{1, 1, 1, 0.1f});
        PopupLayout::HideArtName(*g);
        glow = g->GetHandle<Sprite>();
        Sprite* i = PopupLayout::AddSpriteChild(*node, "Icon", picture, {-70, 0, 0}, 80, 68, 45);
        // Only the colour icon names an atlas; the class half passes null and keeps what
        // AddSpriteChild chose.
        if (atlas) i->SetAtlas(atlas);
        icon = i->GetHandle<Sprite>();
        nameLabel = PopupLayout::AddLabel(*node, "Label", "", 26, {40, 18, 0}, 170, 46, Color::White())->GetHandle<Label>();
        bonus = PopupLayout::AddLabel(*node, "BonusLabels", "", 34, {40, -20, 0}, 170, 46, Color{1, 0.9f, 0.55f, 1})
                    ->GetHandle<Label>();
    };
    // The handles go in by reference, so each call fills one half's members. Offsets inside a half
    // are relative to its node: the icon at -70 lands at -220 here and at 80 in the class half.
    half("ColorFader", -150, boost->ColorFader, boost->ColorIcon, boost->ColorGlow, boost->ColorLabel,
         boost->ColorBonusLabels, "Red_tileicon_00_null", "CombatantAtlas");
    half("ClassFader", 150, boost->ClassFader, boost->ClassIcon, boost->ClassGlow, boost->ClassLabel,
         boost->ClassBonusLabels, "Class_Royal", nullptr);
    return boost;
}

}  // namespace qm
