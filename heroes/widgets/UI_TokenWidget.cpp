/*
 * Builds a counter from an icon and three labels and refills it from the player's record whenever
 * an update method runs. The hero path and the rain path also choose the icon, the item type and
 * the inherited item fields; the requirement and unlock methods only rewrite the text and punch
 * the first label. Every text ends in SetTexts, which picks a label's version by its position in
 * tokenlabels, so the order in Build matters. Nothing here watches the record, so callers must
 * update again after a count changes.
 */
#include "heroes/widgets/UI_TokenWidget.h"

#include "data/HeroData.h"
#include "data/SpiritDB.h"
#include "data/SpiritData.h"
#include "data/PlayerRecord.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {
// Colour code written into the label text itself. Counted puts it after the owned number, so the
// slash and the needed number leave the red or green.
constexpr const char* kGrey = "[9F93B1FF]";
constexpr const char* kCollectionAtlas = "CollectionFXAtlas";
}  // namespace

UI_TokenWidget* UI_TokenWidget::Build(GameObject& parent, const std::string& name, Vec3 pos, int depth) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    root->transform().SetLocalPosition(pos);
    auto* w = root->AddComponent<UI_TokenWidget>();
    // The sprite name stays empty until UpdateToken or updateSpiritRain picks the picture.
    Sprite* icon = PopupLayout::AddSpriteChild(*root, "Token", "", {-60, 0, 0}, 56, 56, depth);
    icon->SetAtlas(kCollectionAtlas);
    PopupLayout::HideArtName(*icon);
    w->tokenSprite = icon->GetHandle<Sprite>();
    // Depth falls as i grows: for depth 10 the face lies at 12, the shadow at 11 and the plain
    // copy at 10. Only the shadow is shifted, to x 71 and y -2.
    for (int i = 0; i < 3; ++i) {
        Label* l = PopupLayout::AddLabel(*root, i == 0 ? "Count" : i == 1 ? "CountShadow" : "CountPlain", "", 28,
                                         {70.0f + static_cast<float>(i == 1), -2.0f * static_cast<float>(i == 1), 0}, 160,
                                         depth + 2 - i, i == 1 ? HeroArt::kInk : Color::White());
        l->SetAlignment(Label::Alignment::Left);
        if (i == 0) {
            l->SetEffect(Label::Effect::Outline);
            l->SetEffectColor(HeroArt::kInk);
        }
        // The plain copy serves readers of the count; it is not drawn.
        if (i == 2) l->gameObject().SetActive(false);
        w->tokenlabels.push_back(l->GetHandle<Label>());
    }
    return w;
}

// Owning exactly the needed count is enough: Counted(5, 5) starts with [00FF00], Counted(4, 5)
// with [FF0000].
std::string UI_TokenWidget::Counted(int owned, int needed) {
    return std::string("[") + (owned < needed ? "FF0000" : "00FF00") + "]" + std::to_string(owned) + kGrey + "/" +
           std::to_string(needed);
}

std::string UI_TokenWidget::Maxed(int owned) { return kGrey + std::to_string(owned); }

void UI_TokenWidget::SetTexts(const std::string& coded, const std::string& plain) {
    for (std::size_t i = 0; i < tokenlabels.size(); ++i)
        if (Label* l = tokenlabels[i].Get()) l->SetText(i < 2 ? coded : plain);
}

// Each refresh calls this, and the flag keeps the tap from being registered again. The handler
// holds a handle, so a tap after the widget is gone does nothing.
void UI_TokenWidget::RegisterOnce() {
    if (registered) return;
    registered = true;
    Handle<UI_TokenWidget> h = GetHandle<UI_TokenWidget>();
    if (Sprite* s = tokenSprite.Get())
        RegisterButton(&s->gameObject(), [h] { if (auto* w = h.Get()) w->OnItemClick(); }, false);
}

void UI_TokenWidget::UpdateToken(const HeroData& data, bool unlocked) {
    // Relies on a hero's index being the LevelDrop value of its item.
    _item = static_cast<Enums::LevelDrop>(data.Index);
    _sprite = tokenSprite;
    _label = tokenlabels.empty() ? Handle<Label>() : tokenlabels[0];
    TokenWidget = GetHandle<UI_TokenWidget>();
    if (Sprite* s = tokenSprite.Get()) s->SetSpriteName((unlocked ? "token_" : "fig_") + data.Prefix);
    const int owned = unlocked ? PlayerRecord::Get().GetTokens(data.Index) : PlayerRecord::Get().GetFigurines(data.Index);
    const int needed = data.TokenCost();
    // A locked hero keeps the owned/needed form even if its level reads as maxed, because its
    // figurines are still measured against the cost.
    if (data.IsLevelMaxed() && unlocked) {
        const std::string t = Maxed(owned);
        SetTexts(t, t);
    } else {
        SetTexts(Counted(owned, needed), std::to_string(owned) + "/" + std::to_string(needed));
    }
    RegisterOnce();
    // Set on every update, since a hero can be unlocked while the same widget goes on showing it.
    ItemType = unlocked ? Enums::ItemType::Token : Enums::ItemType::Figurine;
}

// The need is the cost of one step times counter: a cost of 20 and a counter of 3 show /60.
void UI_TokenWidget::UpdateTokenRequirements(const HeroData& data, int counter) {
    const int owned = PlayerRecord::Get().GetTokens(data.Index);
    const std::string t = "[00FF00]" + std::to_string(owned) + kGrey + "/" + std::to_string(counter * data.TokenCost());
    SetTexts(t, t);
    if (!tokenlabels.empty() && tokenlabels[0]) Tweens::PunchScale(tokenlabels[0]->gameObject(), 0.25f, 0.15f);
}

// Both numbers come from the caller, so the text can differ from what the record holds.
void UI_TokenWidget::AnimatePrimUnlock(int tokens, int cost) {
    const std::string t = Counted(tokens, cost);
    SetTexts(t, t);
    if (!tokenlabels.empty() && tokenlabels[0]) Tweens::PunchScale(tokenlabels[0]->gameObject(), 0.1f, 0.2f);
}

// All spirits share one rain item, so the icon and owned count ignore data; only the maxed check
// and the cost come from it.
void UI_TokenWidget::updateSpiritRain(const SpiritData& data) {
    _item = Enums::LevelDrop::spriter_00_rain;
    _sprite = tokenSprite;
    _label = tokenlabels.empty() ? Handle<Label>() : tokenlabels[0];
    if (Sprite* s = tokenSprite.Get()) s->SetSpriteName("spriter_00_rain");
    const int owned = PlayerRecord::Get().GetSpriterRains(Enums::ToInt(Enums::LevelDrop::spriter_00_rain));
    if (data.IsLevelMaxed()) {
        const std::string t = Maxed(owned);
        SetTexts(t, t);
    } else {
        SetTexts(Counted(owned, data.RainCost), std::to_string(owned) + "/" + std::to_string(data.RainCost));
    }
    RegisterOnce();
    ItemType = Enums::ItemType::SpriterRain;
}

void UI_TokenWidget::UpdateSpiritRainRequirements(const SpiritData&, int counter) {
    const int owned = PlayerRecord::Get().GetSpriterRains(Enums::ToInt(Enums::LevelDrop::spriter_00_rain));
    const int needed = SpiritDB::GetRainNumByCount(counter);
    const std::string t = Counted(owned, needed);
    SetTexts(t, t);
    if (!tokenlabels.empty() && tokenlabels[0]) Tweens::PunchScale(tokenlabels[0]->gameObject(), 0.25f, 0.15f);
}

void UI_TokenWidget::BlinkToken(bool state) {
    Sprite* s = tokenSprite.Get();
    if (!s) return;
    // Ends an earlier blink first, so that two loops never drive the colour together. Setting
    // white below then gives a known colour wherever the blink had got to.
    Tweens::Kill(&s->gameObject());
    if (state)
        WidgetTweens::ColorTo(*s, s->GetColor(), s->GetColor() * 2.0f, 0.3f)->SetLoops(-1, LoopType::Yoyo);
    else
        s->SetColor(Color::White());
}

}  // namespace qm
