/*
 * Shows a collected reward as an amount and icon that pop, rise and fade, after which the object
 * switches itself off. BuildTemplate makes the parts, a copy has its handles redirected to its own
 * parts, and the caller places that copy before asking for a show. A show settles the look first,
 * then activates the object, then starts the tweens. The glow's colour links one show to the next:
 * the amount takes its tint from it, and a kind without a look leaves it as it was.
 */
#include "battle/effects/UI_CollectFeedback.h"

#include <cstdlib>

#include "battle/effects/FXArt.h"
#include "data/ColorList.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/util/VectorX.h"

namespace qm {

namespace {
using IT = Enums::ItemType;
using TT = Enums::TileType;

struct KindLook {
    const char* sprite;
    Color glow;
};

// The icon and glow colour of a reward kind; false for kinds that keep the last look.
bool LookOf(IT type, KindLook& look) {
    // The default case leaves look untouched, so it may be read only after true; ShowFeedback's
    // fresh one still has a null sprite there.
    switch (type) {
        case IT::Gold: look = {"CoinIconUI3_1.5x", ColorList::GoldFontColor()}; return true;
        case IT::Gems: look = {"icon_gems", ColorList::GetFontColor(TT::Purple, 1)}; return true;
        case IT::XP: look = {"icon_xp", ColorList::GetFontColor(TT::Blue, 1)}; return true;
        case IT::Energy: look = {"icon_energy", ColorList::EnergyFontColor()}; return true;
        case IT::ArenaCoins: look = {"skull_coin", ColorList::GetFontColor(TT::Purple, 1)}; return true;
        case IT::DarkGold: look = {"CoinIconUI3_1.5x_dark", ColorList::DarkGoldFontColor()}; return true;
        default: return false;
    }
}

Sprite* Part(GameObject& parent, const char* name, const char* sprite, int depth, Vec3 offset) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(offset);
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(FXArt::CollectionAtlas);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    s->MakePixelPerfect();
    return s;
}
}  // namespace

std::string UI_CollectFeedback::PlusAmount(int amount) {
    std::string text = "+";
    if (amount == 0) return text;
    // Widened first so that the smallest int has a magnitude too.
    const long long value = amount;
    std::string digits = std::to_string(std::llabs(value));
    std::string grouped;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in when the digits left, this one included, are a multiple of three:
        // 1234567 gets one at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. Without i > 0,
        // 123 would start with a comma.
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += digits[static_cast<std::size_t>(i)];
    }
    // The minus follows the plus, so -1500 reads +-1,500.
    if (value < 0) text += '-';
    return text + grouped;
}

void UI_CollectFeedback::Awake() {
    // A copy made inactive wakes on its first show, which must not hide it again.
    if (showing_) return;
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    gameObject().SetActive(false);
}

void UI_CollectFeedback::ShowFeedback(Enums::ItemType type, int amount) {
    Label* label = amountLabel.Get();
    if (label) {
        label->SetText(PlusAmount(amount));
        label->SetApplyGradient(true);
    }
    KindLook look{};
    Sprite* g = glow.Get();
    Sprite* i = icon.Get();
    // This comes before the label is tinted below, because the label copies its colour from the
    // glow.
    if (LookOf(type, look)) {
        if (i) i->SetSpriteName(look.sprite);
        if (g) g->SetColor(look.glow);
    }
    if (label && g) {
        // The glow's colour at full strength: its alpha is wherever the last fade left it.
        Color c = g->GetColor();
        c.a = 1;
        label->SetColor(c);
        label->SetGradientBottom(c);
    }
    if (i) {
        i->MakePixelPerfect();
        i->UpdateAnchors();
    }

    showing_ = true;
    gameObject().SetActive(true);
    if (g) WidgetTweens::Alpha(*g, 1, 0.3f, 0.5f)->SetEase(Ease::OutQuad);

    if (auto* punch = gameObject().GetComponent<PunchScaleHelp>()) punch->Play({0.2f, 0.2f, 0.2f}, 0.4f, 4, 0.5f);
    if (i) Tweens::PunchScale(i->gameObject(), 1.5f, 1.0f, 10, 1.0f);
    if (label)
        if (auto* punch = label->gameObject().GetComponent<PunchScaleHelp>())
            punch->Play({0.5f, 0.5f, 0.5f}, 0.3f, 2, 0.5f);

    // The target is worked out once from where the object stands now, so it must be placed before
    // the show. InExpo holds it almost still at first: halfway through the time it has covered
    // about 3 percent, roughly 3 of the 90.
    const Vec3 target = VectorX::AddOffsetY(90, transform().Position());
    Tweens::Move(gameObject(), target, duration)->SetEase(Ease::InExpo);
    if (Widget* f = fader.Get()) {
        // The callback holds a handle instead of this, because the object may be destroyed while
        // the fade runs; Get then gives null and nothing is called.
        Handle<UI_CollectFeedback> self = GetHandle<UI_CollectFeedback>();
        WidgetTweens::Alpha(*f, 1, 0, duration)->SetEase(Ease::InExpo)->OnComplete([self] {
            if (UI_CollectFeedback* me = self.Get()) me->Disable();
        });
    }
}

void UI_CollectFeedback::Disable() { gameObject().SetActive(false); }

void UI_CollectFeedback::BuildTemplate(GameObject& root) {
    auto* fade = root.AddComponent<Widget>();
    Sprite* back = Part(root, "Bg", "FXShadow", 160, {0, -24, 0});
    Sprite* light = Part(root, "Glow", "FXGlow", 161, {-30, 0, 0});
    Sprite* picture = Part(root, "Icon", "CoinIconUI3_1.5x", 162, {-30, 0, 0});
    GameObject* text = GameObject::Create("Amount", &root).Get();
    text->transform().SetLocalPosition({24, 0, 0});
    auto* label = text->AddComponent<Label>();
    label->SetFontSize(32);
    label->SetDepth(163);
    label->SetEffect(Label::Effect::Outline);
    label->SetGradientTop(Color::White());
    auto* c = root.AddComponent<UI_CollectFeedback>();
    c->fader = fade->GetHandle<Widget>();
    c->bg = back->GetHandle<Sprite>();
    c->glow = light->GetHandle<Sprite>();
    c->icon = picture->GetHandle<Sprite>();
    c->amountLabel = label->GetHandle<Label>();
}

// A copied component starts with handles to the template's parts, and without these lines a show
// would change the template instead. A new handle field needs its own line here.
void UI_CollectFeedback::RemapReferences(const CopyMap& map) {
    Cloneable<UI_CollectFeedback, Behaviour>::RemapReferences(map);
    map.RemapInPlace(fader);
    map.RemapInPlace(icon);
    map.RemapInPlace(glow);
    map.RemapInPlace(bg);
    map.RemapInPlace(amountLabel);
}

}  // namespace qm
