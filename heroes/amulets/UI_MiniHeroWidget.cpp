/*
 * Draws a small hero figure with its lock or team state and the power its amulet's next step would
 * add. Build creates the widgets with empty texts, and Init binds a hero and fills them in, fading
 * the figure in if it gets a delay. UpgradeMiniHero replays the entrance with a flash and a
 * freshly computed gain. The gain comes from the popup's static SelectedAmuletData, so that has to
 * be set before Init or an upgrade runs.
 */
#include "heroes/amulets/UI_MiniHeroWidget.h"

#include <algorithm>

#include "battle/effects/FXManager.h"
#include "data/AmuletDB.h"
#include "data/AmuletData.h"
#include "data/ColorList.h"
#include "data/HeroData.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"
#include "shell/util/Core.h"

namespace qm {

namespace {

// The figure's sprites are all made here, so each gets its atlas and the HideArtName call.
Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, const char* atlas, Vec3 pos, int w, int h,
            int depth) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth);
    s->SetAtlas(atlas);
    PopupLayout::HideArtName(*s);
    return s;
}

// Only the bytes a to z change. Bytes of multi-byte UTF-8 letters lie outside that range and pass
// through whole, so "Zoé" becomes "ZOé".
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

// Drawn at half size: the amulet popup's hero row shows its widgets twice as large.
UI_MiniHeroWidget* UI_MiniHeroWidget::Build(GameObject& parent, Vec3 pos, int depth) {
    GameObject* root = GameObject::Create("MiniHero", &parent).Get();
    root->transform().SetLocalPosition(pos);
    auto* w = root->AddComponent<UI_MiniHeroWidget>();
    // Entrance and Upgrade fade the figure through this widget on the root, leaving the alphas set
    // on the single sprites and labels alone.
    w->fader = root->AddComponent<Widget>()->GetHandle<Widget>();
    w->bottomShadow = Art(*root, "BottomShadow", "HeroTileShadow", HeroArt::kAtlas, {0, -14, 0}, 30, 7, depth)->GetHandle<Sprite>();
    w->MiniHeroSpriteShadow = Art(*root, "Shadow", "", HeroArt::kCombatantAtlas, {1, -1, 0}, 30, 30, depth + 1)->GetHandle<Sprite>();
    w->MiniHeroSpriteShadow->SetColor({0, 0, 0, 0.3f});
    w->MiniHeroSprite = Art(*root, "Hero", "", HeroArt::kCombatantAtlas, {0, 0, 0}, 30, 30, depth + 2)->GetHandle<Sprite>();
    w->teamLock = Art(*root, "Lock", "icon_lock", HeroArt::kAtlas, {0, 0, 0}, 11, 13, depth + 4)->GetHandle<Sprite>();
    w->teamCheckmark = Art(*root, "Checkmark", "checkmark", HeroArt::kAtlas, {10, 11, 0}, 11, 11, depth + 4)->GetHandle<Sprite>();
    w->MiniHeroLabel = PopupLayout::AddLabel(*root, "Name", "", 7, {0, -20, 0}, 40, depth + 5, Color::White())->GetHandle<Label>();
    w->plusGlow = Art(*root, "PlusGlow", "notification_glow", HeroArt::kAtlas, {0, 22, 0}, 35, 15, depth + 3)->GetHandle<Sprite>();
    // The glow stays invisible until Upgrade lights it.
    w->plusGlow->SetAlpha(0);
    w->plusArrow = Art(*root, "PlusArrow", "power_arrow", HeroArt::kAtlas, {-13, 22, 0}, 6, 7, depth + 5)->GetHandle<Sprite>();
    w->plusLabel = PopupLayout::AddLabel(*root, "Plus", "", 8, {3, 22, 0}, 35, depth + 6, {0.6f, 1, 0.5f, 1})->GetHandle<Label>();
    return w;
}

// Dark heroes are looked up in the dark team and the others in the normal one, by Index. Without a
// hero the answer is false.
bool UI_MiniHeroWidget::InDeck() const {
    if (!hero) return false;
    const std::vector<int> team = hero->IsDark ? UserProfile::DarkDeck() : UserProfile::Deck();
    return std::find(team.begin(), team.end(), hero->Index) != team.end();
}

std::string UI_MiniHeroWidget::GetPowerString() const {
    const AmuletData* amulet = UI_AmuletPopup::SelectedAmuletData;
    if (!hero || !amulet) return "";
    // With A = 1500 and B = 1200 the number shown is 299. The second argument depends on A, not on
    // the difference: it is true at 199,999 and false from 200,000.
    const int a = hero->GetPowerSpecificAmu(amulet->GetBoost(true));
    const int b = hero->GetPowerSpecificAmu(1);
    return Core::ConvertIntToAbbreviatedString(a - b - 1, a < 200000);
}

// Passing null drops the previous hero and returns, leaving the widgets as they were last drawn.
void UI_MiniHeroWidget::Init(std::shared_ptr<HeroData> data, float delay) {
    hero = std::move(data);
    if (!hero) return;
    const bool inDeck = InDeck(), locked = hero->IsLocked();
    if (Sprite* s = MiniHeroSprite.Get()) {
        s->SetSpriteName("profile_" + hero->Prefix);
        const Vec3 at = s->transform().LocalPosition();
        // The hero's Offset replaces x instead of being added to it, so a repeated Init does not
        // push the sprite further. The soft shadow keeps its place.
        s->transform().SetLocalPosition({static_cast<float>(hero->Offset), at.y, at.z});
        // Locked is tested first, so a locked hero is a silhouette even if its index is in the
        // team. Unlocked heroes are white in the team and half grey outside it.
        s->SetColor(locked ? Color{0, 0, 0, 0.3f} : inDeck ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1});
    }
    if (Sprite* s = bottomShadow.Get()) s->gameObject().SetActive(!locked);
    if (Sprite* s = MiniHeroSpriteShadow.Get()) {
        s->SetSpriteName("profile_" + hero->Prefix);
        if (locked) s->SetAlpha(0);
    }
    if (Label* l = MiniHeroLabel.Get()) l->SetText(Upper(hero->ZnName));
    if (Sprite* s = teamCheckmark.Get()) {
        s->gameObject().SetActive(inDeck);
        s->SetSpriteName(hero->IsDark ? "checkmark_dark" : "checkmark");
    }
    if (Sprite* s = teamLock.Get()) s->gameObject().SetActive(locked);
    // Whether a gain is shown depends on the amulet of the hero's own class, while GetPowerString
    // reads the selected amulet. The two agree only while the selection is of that class. A
    // missing record counts as not maxed out.
    const AmuletData* amulet = AmuletDB::GetData(hero->Class);
    const bool maxed = amulet && amulet->IsMaxedOut();
    if (Label* l = plusLabel.Get()) {
        l->gameObject().SetActive(!maxed);
        if (!maxed) l->SetText(GetPowerString());
    }
    if (Sprite* s = plusArrow.Get()) s->gameObject().SetActive(!maxed);
    UpdateColors(inDeck);
    if (delay > 0) StartCoroutine(Entrance(delay));
}

// This only dims: an unlocked hero in the team matches neither branch and keeps the label colours
// it already has.
void UI_MiniHeroWidget::UpdateColors(bool inDeck) {
    if (!hero) return;
    if (hero->IsLocked()) {
        if (Label* l = MiniHeroLabel.Get()) l->SetAlpha(0.5f);
        if (Label* l = plusLabel.Get()) l->SetColor({1, 1, 1, 0.15686275f});
        if (Sprite* s = plusArrow.Get()) s->SetColor(Color::White());
    } else if (!inDeck) {
        if (Label* l = MiniHeroLabel.Get()) l->SetAlpha(0.8f);
        if (Label* l = plusLabel.Get()) l->SetAlpha(0.65f);
    }
}

Routine UI_MiniHeroWidget::Entrance(float delay) {
    // Hidden before the wait; otherwise the figure would stand in full view during the delay and
    // then pop in a second time.
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    co_await Wait::Seconds(delay);
    Tweens::PunchScale(gameObject(), 0.2f, 0.3f);
    if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, 1, 0.2f)->SetEase(Ease::OutQuad);
}

void UI_MiniHeroWidget::UpgradeMiniHero(float delay) {
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    StartCoroutine(Upgrade(delay));
}

Routine UI_MiniHeroWidget::Upgrade(float delay) {
    co_await Wait::Seconds(delay);
    Tweens::PunchScale(gameObject(), 0.2f, 0.3f);
    if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, 1, 0.2f)->SetEase(Ease::OutQuad);
    Label* plus = plusLabel.Get();
    // UpdateColors may have dimmed this label, for instance to 0.65 for a hero outside the team.
    // The value is remembered here so that the label returns to it, not to full alpha, after being
    // blanked.
    const float alpha = plus ? plus->Alpha() : 1.0f;
    if (plus) plus->SetAlpha(0);
    // The flash ends on the colour the sprite has now, so a hero outside the team fades back to
    // grey. Locked heroes skip it and stay silhouettes.
    if (hero && hero->IsUnlocked())
        if (Sprite* s = MiniHeroSprite.Get()) WidgetTweens::ColorTo(*s, ColorList::Bleach(), s->GetColor(), 1.4f)->SetEase(Ease::OutQuart);
    co_await Wait::Seconds(0.2f);
    if (plus) {
        plus->SetAlpha(alpha);
        // Computed only after the waits, so the text reflects the selected amulet as it stands
        // now.
        plus->SetText(GetPowerString());
    }
    if (Sprite* g = plusGlow.Get()) {
        // Full green first, then a fade to 0 over 2.5 seconds, which leaves the glow invisible
        // again as Build set it.
        g->SetColor({0, 1, 0, 1});
        WidgetTweens::Alpha(*g, 1, 0, 2.5f)->SetEase(Ease::OutQuart);
        Tweens::PunchScale(g->gameObject(), 0.1f, 1.0f);
    }
    if (plus) {
        // The effect's colour goes through this static instead of an argument, so it is set ahead
        // of the call that shows the sparkles.
        FXManager::CurrentColor = {0, 1, 0, 1};
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::SparklesColoredSmall, plus->transform().Position());
    }
}

}  // namespace qm
