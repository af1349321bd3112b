/*
 * Builds a hero card and paints it for an unlocked, an unlockable or a still locked hero. Build
 * creates every part once; InitHeroCard then binds the hero, registers the click, calls
 * UpdateStats for the whole look and starts the delayed Intro, which OnEnable repeats whenever the
 * card is shown again. A click on the Heroes screen leads to the hero's details. The two static
 * notification methods also serve the hero tiles, and both test the hero's states in the same
 * order, so that the pin's picture and the glow's colour agree.
 */
#include "heroes/tiles/UI_HeroCard.h"

#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"

#include <algorithm>

#include "data/ColorList.h"
#include "data/HeroData.h"
#include "data/PlayerRecord.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"

namespace qm {

namespace {

// The card's background while the hero can't be unlocked yet; dark heroes get a neutral grey
// instead.
constexpr Color kLockedColor{0.42f, 0.4f, 0.5f, 0.9f};
constexpr Color kBlack{0, 0, 0, 1};
// White times n. In the mixes below it stands for n parts of white: (font + W(4)) / 5 is one part
// font colour and four parts white.
Color W(float n) { return Color::White() * n; }

Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            const char* atlas = HeroArt::kAtlas) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth);
    s->SetAtlas(atlas);
    PopupLayout::HideArtName(*s);
    return s;
}

// Makes a front text and its shadow, in that order, one depth apart. They start empty and are
// filled together by RenameLabelArray; Colour relies on the order.
std::vector<Handle<Label>> Layers(GameObject& parent, const char* name, int size, Vec3 pos, int width, int depth) {
    std::vector<Handle<Label>> out;
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(parent, std::string(name) + (i ? "Shadow" : ""), "", size,
                                         {pos.x + static_cast<float>(i), pos.y - 2.0f * static_cast<float>(i), 0}, width,
                                         depth - i, Color::White());
        l->SetEffect(Label::Effect::Outline);
        l->SetEffectColor(HeroArt::kInk);
        out.push_back(l->GetHandle<Label>());
    }
    return out;
}

// Colours the front text and its shadow. Short lists and dead handles are skipped, and a third
// label, such as the plain level text, keeps its own colour.
void Colour(const std::vector<Handle<Label>>& labels, Color first, Color second) {
    if (!labels.empty() && labels[0]) labels[0]->SetColor(first);
    if (labels.size() > 1 && labels[1]) labels[1]->SetColor(second);
}

// Swings between the two colours without end, 0.3 seconds each way.
void Pulse(Widget* w, Color a, Color b) {
    if (!w) return;
    WidgetTweens::ColorTo(*w, a, b, 0.3f)->SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

// Creates the parts with placeholder pictures and empty texts; only the two fixed titles get their
// words here. Hero data comes later through InitHeroCard.
UI_HeroCard* UI_HeroCard::Build(GameObject& parent) {
    GameObject* card = GameObject::Create("HeroCard", &parent).Get();
    Widget* fader = card->AddComponent<Widget>();
    fader->SetDimensions(kWidth, kHeight);
    auto* c = card->AddComponent<UI_HeroCard>();
    c->Fader = fader->GetHandle<Widget>();
    c->ButtonBG = Art(*card, "ButtonBG", "HeroBox3", {0, 0, 0}, kWidth, kHeight, 1)->GetHandle<Sprite>();
    c->ButtonBG->SetType(Sprite::Type::Sliced);
    c->HighlightFrame = Art(*card, "HighlightFrame", "HeroFrameHighlight", {0, 0, 0}, kWidth, kHeight, 2,
                            HeroArt::kCombatantAtlas)->GetHandle<Sprite>();
    c->flameGlow = Art(*card, "FlameGlow", "HeroBgGlow", {0, 30, 0}, 180, 180, 3, HeroArt::kCombatantAtlas)->GetHandle<Sprite>();
    c->heroGlow = Art(*card, "HeroGlow", "HeroArenaGlow", {0, 30, 0}, 150, 150, 3, HeroArt::kCombatantAtlas)->GetHandle<Sprite>();
    c->HeroShadow = Art(*card, "HeroShadow", "HeroTileShadow", {0, -30, 0}, 120, 30, 4)->GetHandle<Sprite>();
    c->HeroSprite = Art(*card, "HeroSprite", "profile_Whisp", {0, 30, 0}, 130, 130, 5, HeroArt::kCombatantAtlas)->GetHandle<Sprite>();
    auto* anim = c->HeroSprite->gameObject().AddComponent<SpriteAnimation>();
    anim->snap = false;
    c->HeroAnim = anim->GetHandle<SpriteAnimation>();
    c->ribbonDarkOutline = Art(*card, "RibbonOutline", "ribbonWhiteDark", {0, -62, 0}, 200, 48, 6)->GetHandle<Sprite>();
    c->Ribbon = Art(*card, "Ribbon", "ribbonWhite", {0, -62, 0}, 190, 42, 7)->GetHandle<Sprite>();
    c->HeroNameLabels = Layers(*card, "Name", 24, {0, -50, 0}, 180, 10);
    // The two star strips hang under one empty node, so that UpdateStats can shift them together.
    GameObject* stars = GameObject::Create("StarRow", card).Get();
    stars->transform().SetLocalPosition({0, 0, 0});
    c->StarRow = stars->GetHandle();
    c->StarsBG = Art(*stars, "StarsBG", "star_node_off3", {0, -100, 0}, 36, 50, 8)->GetHandle<Sprite>();
    // Tiled art repeats one star across the width, so the number of stars is set purely by the
    // width: 180 pixels at 36 each are five stars.
    c->StarsBG->SetType(Sprite::Type::Tiled);
    c->StarsFiller = Art(*stars, "StarsFiller", "star_node3", {0, -100, 0}, 36, 50, 9)->GetHandle<Sprite>();
    c->StarsFiller->SetType(Sprite::Type::Tiled);
    // Pivoted on the left, so that a wider strip fills more stars from the left without moving the
    // first one.
    c->StarsFiller->SetPivot(Pivot::Left);
    // Everything under this node is for unlocked heroes, and LockedNode below holds the
    // counterpart. UpdateStats shows exactly one of the two.
    GameObject* unlocked = GameObject::Create("UnlockedNode", card).Get();
    c->UnlockedNode = unlocked->GetHandle();
    c->LevelTitleLabels = Layers(*unlocked, "LevelTitle", 14, {-50, 124, 0}, 90, 12);
    Core::RenameLabelArray(c->LevelTitleLabels, LanguageManager::Get("xp_pop_level"));
    c->PowerTitleLabels = Layers(*unlocked, "PowerTitle", 14, {50, 124, 0}, 90, 12);
    Core::RenameLabelArray(c->PowerTitleLabels, LanguageManager::Get("heroes_power"));
    c->HeroLevelLabels = Layers(*unlocked, "Level", 22, {-50, 104, 0}, 90, 12);
    // A third level text without outline or shadow. UpdateStats gives it the level without colour
    // tags.
    Label* third = PopupLayout::AddLabel(*unlocked, "LevelPlain", "", 18, {-50, 84, 0}, 90, 12, Color::White());
    c->HeroLevelLabels.push_back(third->GetHandle<Label>());
    c->HeroPowerLabels = Layers(*unlocked, "Power", 22, {50, 104, 0}, 90, 12);
    GameObject* locked = GameObject::Create("LockedNode", card).Get();
    c->LockedNode = locked->GetHandle();
    c->lockedBar = Art(*locked, "LockedBar", "progress_bar_red", {-75, 100, 0}, 150, 14, 11, HeroArt::kCombatantAtlas)
                       ->GetHandle<Sprite>();
    c->lockedBar->SetPivot(Pivot::Left);
    c->lockIcon = Art(*locked, "LockIcon", "icon_lock", {-80, 100, 0}, 30, 34, 12)->GetHandle<Sprite>();
    c->LockedCountLabels = Layers(*locked, "Count", 20, {10, 100, 0}, 140, 13);
    GameObject* pins = GameObject::Create("NotificationNode", card).Get();
    c->NotificationNode = pins->GetHandle();
    c->notificationPinGlow = Art(*pins, "PinGlow", "notification_glow", {80, 110, 0}, 60, 60, 14)->GetHandle<Sprite>();
    // The pin hangs on the card and not on NotificationNode, because that node is hidden for
    // heroes that can only level up or sell tokens, while the pin must still show for them.
    c->notificationPin = Art(*card, "Pin", "notification", {80, 110, 0}, 36, 36, 15)->GetHandle<Sprite>();
    Sprite* hand = PopupLayout::AddSpriteChild(*card, "TutorialHand", "hand_pointer", {40, -20, 0}, 110, 130, 16);
    hand->SetAtlas("ResultsAtlas");
    hand->SetSpriteName("hand_pointer");
    hand->gameObject().SetActive(false);
    c->tutorialHand = hand->gameObject().GetHandle();
    // Full length of the locked bar, equal to the width it was built with; UpdateStats scales the
    // progress by it.
    c->barWidth = 150;
    return c;
}

// Picks the pin for the most pressing state and hides it when there is none. The order is the
// priority: a hero ready both to evolve and to level up gets "notification_upgrade". Returns the
// chosen sprite name, or an empty string.
std::string UI_HeroCard::CheckForNotitications(const HeroData& hero, Sprite& pin) {
    std::string name;
    if (hero.IsReadyToUnlock()) name = "notification";
    else if (hero.IsReadyToEvolve()) name = "notification_upgrade";
    else if (hero.IsReadyToLevelUp()) name = "notification_levelup";
    else if (hero.IsSellingTokens()) name = "notification_coin";
    pin.gameObject().SetActive(!name.empty());
    if (!name.empty()) {
        pin.SetSpriteName(name);
        // The pictures differ, so the pin takes its size from the new one instead of keeping the
        // size it was built with.
        pin.MakePixelPerfect();
    }
    return name;
}

// Plays a short flash on the pin and the glow. Either pointer may be null. A hero with nothing to
// announce returns early, before anything is scheduled.
void UI_HeroCard::HighlightNotification(const HeroData& hero, Sprite* pin, Sprite* glow) {
    Color colour;
    // The same priority as in CheckForNotitications, except that evolving and levelling up share
    // one colour.
    if (hero.IsReadyToUnlock()) colour = ColorList::GetHighlightColor(Enums::TileType::Red, 1);
    else if (hero.IsReadyToEvolve() || hero.IsReadyToLevelUp()) colour = ColorList::GetFontColor(Enums::TileType::Green, 1);
    else if (hero.IsSellingTokens()) colour = ColorList::GetFontColor(Enums::TileType::Yellow, 1);
    else return;
    // The flash starts 0.4 seconds later, when the sprites may have been destroyed. Handles come
    // back empty in that case, where raw pointers would dangle.
    Handle<Sprite> p = pin ? pin->GetHandle<Sprite>() : Handle<Sprite>();
    Handle<Sprite> g = glow ? glow->GetHandle<Sprite>() : Handle<Sprite>();
    Tweens::Delay(0.4f, [p, g, colour] {
        if (Sprite* s = p.Get()) {
            // Finishes a running flash first, so that GetColor below reads the settled colour and
            // not a half-bright one.
            Tweens::Complete(&s->gameObject());
            Tweens::PunchScale(s->gameObject(), 0.5f, 0.5f, 10, 1);
            WidgetTweens::ColorTo(*s, s->GetColor() * 2.0f, s->GetColor(), 0.5f);
        }
        if (Sprite* s = g.Get()) {
            s->SetColor(colour);
            s->transform().SetLocalScale({1, 1, 1});
            WidgetTweens::Alpha(*s, 1, 0, 1.0f)->SetEase(Ease::OutQuad);
        }
    });
}

// Binds the card to a hero and its place in the list. The index must be set before Intro starts,
// since the delay is worked out from it.
void UI_HeroCard::InitHeroCard(std::shared_ptr<HeroData> hero, int i) {
    RegisterButton(&ButtonBG->gameObject(), [this] { HeroClicked(); }, false);
    _data = std::move(hero);
    UpdateStats();
    index = i;
    // A hidden card can't run the intro now; OnEnable starts it when the card appears.
    if (IsActiveAndEnabled()) StartCoroutine(Intro());
}

void UI_HeroCard::OnEnable() {
    PopupHelper::OnEnable();
    // Skipped until InitHeroCard has supplied both hero and index, so a card enabled straight
    // after Build doesn't play an intro for nothing.
    if (index >= 0 && _data) StartCoroutine(Intro());
}

// Hides the card, waits, then fades it in with a flash and announces its notification. Parts are
// looked up again after the wait because they may be gone by then.
Routine UI_HeroCard::Intro() {
    if (Widget* f = Fader.Get()) f->SetAlpha(0);
    // Cards appear one after another, a thirtieth of a second apart: index 0 waits 0.25 seconds,
    // index 6 waits 0.2 + 0.25 = 0.45.
    co_await Wait::Seconds(static_cast<float>(index) / 30.0f + 0.25f);
    if (Widget* f = Fader.Get()) WidgetTweens::Alpha(*f, 1, 1.1f)->SetEase(Ease::OutQuart);
    Highlight(0.5f);
    if (_data) HighlightNotification(*_data, notificationPin.Get(), notificationPinGlow.Get());
}

// Repaints the card from _data in three steps: the art common to all states, then the colours and
// numbers for unlocked or locked, and last the name, the nodes, the pin and the glows. Without a
// hero it leaves the card as it is.
void UI_HeroCard::UpdateStats() {
    if (!_data) return;
    HeroData& h = *_data;
    const bool U = h.IsUnlocked();
    const Color font = ColorList::GetFontColor(h.TileType, 1);
    const Color idle = ColorList::GetIdleColor(h.TileType, 1);
    const Color high = ColorList::GetHighlightColor(h.TileType, 1);
    if (Sprite* s = HeroShadow.Get()) s->SetAlpha(U ? 0.2f : 0.1f);
    if (Sprite* s = HeroSprite.Get()) {
        // The hero's own Offset shifts its picture sideways; the height is the same for all.
        s->transform().SetLocalPosition({static_cast<float>(h.Offset), 30, 0});
        s->SetSpriteName("profile_" + h.Prefix);
    }
    // More than six stars switch to the small art so that the row still fits: seven take 7 * 30 =
    // 210 pixels, where the normal 36 would need 252. Six normal stars take 216.
    const bool big = h.StarMax > 6;
    starWidth = big ? 30 : 36;
    starbgHeight = big ? 36 : 50;
    if (Sprite* s = StarsBG.Get()) {
        s->SetSpriteName(big ? "star_node_off2_small" : "star_node_off3");
        s->SetDimensions(starWidth * h.StarMax, starbgHeight);
    }
    Sprite* filled = StarsFiller.Get();
    if (filled) {
        filled->SetSpriteName(big ? "star_node3_small" : "star_node3");
        filled->SetHeight(starbgHeight);
        // Puts the filler's left edge on that of the centred background. With five stars of 36 the
        // background runs from -90 to 90, so the filler starts at -90, and three filled stars make
        // it 108 wide.
        filled->transform().SetLocalPosition({-static_cast<float>(starWidth * h.StarMax) / 2.0f, big ? -104.0f : -100.0f, 0});
    }
    if (Sprite* s = Ribbon.Get()) s->SetSpriteName(h.IsDark ? "ribbonWhiteDark" : "ribbonWhite");
    if (Sprite* s = ButtonBG.Get()) s->SetSpriteName(h.IsDark ? "HeroBox3Dark" : "HeroBox3");
    if (Sprite* s = ribbonDarkOutline.Get()) {
        s->gameObject().SetActive(h.IsDark);
        s->SetColor(font);
        // After SetColor, because that call brings the font colour's own alpha with it.
        if (!U) s->SetAlpha(0.5f);
    }
    if (U) {
        if (Sprite* s = HeroSprite.Get()) s->SetColor(Color::White());
        Colour(HeroNameLabels, font, idle);
        // Never shows a level below 1, even if the stored level is 0.
        const int L = std::max(h.Level, 1);
        const int M = h.LevelMax();
        const std::string lv = std::to_string(L) + "[C8C7C7FF]/" + std::to_string(M);
        // The first two labels carry a colour tag that greys the maximum; the plain third one gets
        // bare text, such as "3/10".
        for (std::size_t i = 0; i < HeroLevelLabels.size(); ++i)
            if (Label* l = HeroLevelLabels[i].Get()) l->SetText(i < 2 ? lv : std::to_string(L) + "/" + std::to_string(M));
        Colour(HeroLevelLabels, font, idle);
        Core::RenameLabelArray(HeroPowerLabels, Core::ConvertIntToAbbreviatedString(h.PowerAmu(), true));
        Colour(HeroPowerLabels, font, idle);
        if (Sprite* s = ButtonBG.Get()) {
            s->SetApplyGradient(true);
            // Both ends are mostly white with a hint of the hero's colour. A font channel of 0.5
            // gives (0.5 + 4) / 5 = 0.9 at the top; with an idle channel of 0.2 the bottom gets
            // (0.5 + 0.2 + 4) / 6, about 0.78.
            s->SetGradientTop((font + W(4)) * (1.0f / 5.0f));
            s->SetGradientBottom((font + idle + W(4)) * (1.0f / 6.0f));
            // White as the base colour leaves the gradient untinted.
            s->SetColor(Color::White());
        }
        Colour(LevelTitleLabels, (font + idle + Color::White()) * (1.0f / 3.0f), idle);
        Colour(PowerTitleLabels, (font + idle + Color::White()) * (1.0f / 3.0f), idle);
        const Color stars = (font + W(5)) * (1.0f / 6.0f);
        if (Sprite* s = StarsBG.Get()) s->SetColor(stars);
        if (filled) {
            filled->SetColor(stars);
            // One star width for each star held, which the tiled art shows as that many whole
            // stars.
            filled->SetWidth(starWidth * h.Stars);
        }
        if (Sprite* s = Ribbon.Get()) s->SetColor(h.IsDark ? Color::White() : (font + W(2) + high) * 0.25f);
    } else {
        const int F = PlayerRecord::Get().GetFigurines(h.Index);
        // At least 1, which keeps the progress division valid for a cost of 0.
        const int R = std::max(1, h.FigCost());
        Core::RenameLabelArray(LockedCountLabels, std::to_string(F) + "[C8C7C7FF]/" + std::to_string(R));
        if (Sprite* bar = lockedBar.Get()) {
            // Hidden at zero figurines, because the width below never drops under one pixel and
            // would leave a sliver.
            bar->gameObject().SetActive(F >= 1);
            // The share is capped at 1 and scaled to the bar: 20 of 80 figurines give 0.25 * 150 =
            // 37.5, cut to 37.
            bar->SetWidth(std::max(1, static_cast<int>(std::min(static_cast<float>(F) / static_cast<float>(R), 1.0f) *
                                                       static_cast<float>(barWidth))));
            bar->SetColor(idle);
        }
        // The gradient belongs to unlocked cards. It must be off here, or a card painted as
        // unlocked before would keep it under the flat locked colours.
        if (Sprite* s = ButtonBG.Get()) s->SetApplyGradient(false);
        // A locked hero shows the stars it will start with.
        if (filled) filled->SetWidth(starWidth * h.StarStart);
        // Enough is collected: the hero appears in full colour and the bar, lock and count pulse
        // to invite a tap. Otherwise everything is dimmed.
        if (h.IsReadyToUnlock()) {
            if (LockedCountLabels.size() > 1 && LockedCountLabels[1]) LockedCountLabels[1]->SetColor((font + kBlack) * 0.5f);
            if (filled) filled->SetAlpha(1);
            if (Sprite* s = ButtonBG.Get()) s->SetColor({font.r, font.g, font.b, 0.5f});
            if (Sprite* s = HeroSprite.Get()) s->SetColor(Color::White());
            if (Sprite* s = StarsBG.Get()) s->SetColor((font + W(4)) * 0.2f);
            if (Sprite* s = Ribbon.Get()) s->SetColor((font + W(2) + high) * 0.25f);
            Colour(HeroNameLabels, font, idle);
            Pulse(lockedBar.Get(), font, idle);
            // The lock pulses between white and grey, not in the hero's colours like the bar.
            Pulse(lockIcon.Get(), Color::White(), Color{0.5f, 0.5f, 0.5f, 1});
            if (!LockedCountLabels.empty()) Pulse(LockedCountLabels[0].Get(), font, idle);
            if (LockedCountLabels.size() > 1) Pulse(LockedCountLabels[1].Get(), idle, kBlack);
        } else {
            // Half brightness marks a hero still out of reach.
            if (Sprite* s = HeroSprite.Get()) s->SetColor(W(0.5f));
            if (Sprite* s = ButtonBG.Get()) s->SetColor(h.IsDark ? Color{0.25f, 0.25f, 0.25f, 0.75f} : kLockedColor);
            Colour(LockedCountLabels, idle, (idle + kBlack) * 0.5f);
            if (filled) filled->SetColor({0.5f, 0.5f, 0.5f, 1});
            Colour(HeroNameLabels, h.IsDark ? (font + kBlack) * 0.5f : idle, (idle + kBlack) * 0.5f);
            if (!HeroNameLabels.empty() && HeroNameLabels[0]) {
                Label* first = HeroNameLabels[0].Get();
                const Color outline = (first->EffectColor() + kBlack) * 0.5f;
                first->SetEffectColor(outline);
                if (HeroNameLabels.size() > 1 && HeroNameLabels[1]) HeroNameLabels[1]->SetEffectColor(outline);
            }
            if (h.IsDark)
                if (Sprite* s = Ribbon.Get()) s->SetColor({0.27f, 0.27f, 0.33f, 1});
        }
    }
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    // Simplified Chinese has a name field of its own; all other languages use Name.
    Core::RenameLabelArray(HeroNameLabels, chinese ? h.ZnName : h.Name);
    // The animation finds its frames by this prefix, so each hero plays its own idle pictures.
    if (SpriteAnimation* anim = HeroAnim.Get()) anim->SetNamePrefix(h.Prefix + "_idle_");
    if (GameObject* o = LockedNode.Get()) o->SetActive(!U);
    if (GameObject* o = UnlockedNode.Get()) o->SetActive(U);
    // The same height the filler got above, so that the two strips cover each other exactly.
    if (Sprite* s = StarsBG.Get()) s->transform().SetLocalPosition({0, big ? -104.0f : -100.0f, 0});
    if (Sprite* s = HighlightFrame.Get()) s->SetColor(font);
    if (GameObject* o = NotificationNode.Get()) o->SetActive(h.IsReadyToEvolve() || h.IsReadyToUnlock());
    if (Sprite* pin = notificationPin.Get()) CheckForNotitications(h, *pin);
    // A hero that can be unlocked is lit like an unlocked one.
    const bool ready = U || h.IsReadyToUnlock();
    if (Sprite* s = heroGlow.Get()) {
        s->gameObject().SetActive(h.IsDark);
        if (h.IsDark) s->SetColor(ColorList::GetHighlightColor(h.TileType, ready ? 1.0f : 0.5f));
    }
    if (Sprite* s = flameGlow.Get()) {
        s->gameObject().SetActive(ready);
        if (h.IsDark) s->SetColor(ColorList::GetFontColor(h.TileType, ready ? 0.3f : 0.0f));
    }
    // Works together with the strips' own height: for small stars -104 inside a row raised by 7
    // comes to -97 on the card, for normal ones it is -100.
    if (GameObject* row = StarRow.Get()) row->transform().SetLocalPosition({0, big ? 7.0f : 0.0f, 0});
}

// The sound plays for any click, but only the Heroes screen leads on to the details. The team
// popup selects the hero's tile and the roster starts its transition before the screen changes;
// either popup may be absent.
void UI_HeroCard::HeroClicked() {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::ClickSmall);
    if (!_data) return;
    if (StateManager::ScreenState() == Enums::ScreenState::Heroes) {
        if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->SelectWidget(_data->Index);
        if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->ShowHeroInfoTransition();
        StateManager::GoTo(Enums::ScreenState::HeroDetails, _data);
        Highlight(1.0f);
    }
}

void UI_HeroCard::Highlight(float duration) {
    Sprite* body = ButtonBG.Get();
    if (!body) return;
    // Ends a flash still in progress, so that the colour read below is the resting one. Without
    // this, quick repeats would leave the background too bright.
    Tweens::Complete(&body->gameObject());
    Tweens::PunchScale(gameObject(), 0.1f, 0.15f, 10, 1);
    WidgetTweens::ColorTo(*body, W(2), body->GetColor(), duration);
}

void UI_HeroCard::ShowTutorial_05_ClickHeros(bool value) {
    if (GameObject* hand = tutorialHand.Get()) hand->SetActive(value);
}

// Both tutorial steps switch the same hand, so hiding it for one hides it for the other as well.
void UI_HeroCard::ShowTutorial_07_ClickHeros(bool value) {
    if (GameObject* hand = tutorialHand.Get()) hand->SetActive(value);
}

void UI_HeroCard::OnHeroes(bool on) {
    // Repeats the notification flash when the screen opens; closing it does nothing.
    if (on && _data) HighlightNotification(*_data, notificationPin.Get(), notificationPinGlow.Get());
}

// Starts or stops an endless brightening of the hero's picture. Calls that repeat the current
// state change nothing beyond finishing a running flash.
void UI_HeroCard::BlinkHero(bool state) {
    Sprite* hero = HeroSprite.Get();
    if (!hero) return;
    Tweens::Complete(&hero->gameObject());
    // Without this check a second start would save a colour from the middle of the blink as the
    // base, and stopping would restore the wrong one.
    if (state == blinking_) return;
    blinking_ = state;
    if (state) {
        blinkBase_ = hero->GetColor();
        WidgetTweens::ColorTo(*hero, blinkBase_, blinkBase_ * 2.0f, 0.3f)->SetLoops(-1, LoopType::Yoyo);
        return;
    }
    // An endless loop has no final value to finish on, so it is killed and the saved colour put
    // back by hand.
    Tweens::Kill(&hero->gameObject());
    hero->SetColor(blinkBase_);
}

}  // namespace qm
