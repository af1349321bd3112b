/*
 * Plays a timed reveal for the hero held in the static Data. Build creates the node tree and
 * stores handles to it, Start fills in texts, colours and sprites, and the Entrance coroutine then
 * runs the sequence. Two counters keep it in step: figCounter moves with the label countdown,
 * collectCounter with the landings that the flight tweens report to PlayCollect. The done flag
 * opens CallItQuits once Entrance has ended, and Outro then announces the hero, refreshes the
 * selected tile and destroys the popup. After Build, node handles are tested before use, so a
 * missing node loses its effect but does not stop the sequence.
 */
#include "heroes/growth/UI_HeroUnlockPopup.h"

#include <algorithm>

#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "heroes/growth/UI_CharacterInfo.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"

namespace qm {

namespace {

constexpr int kDepth = 300;

void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

// Label 0 is the outlined white face. Label 1 is its ink shadow, one unit right, two down and one
// depth behind, so a face at {50, -14} gets its shadow at {51, -16}. A third label, if asked for,
// is created inactive, yet it is in the returned list and receives texts like the others.
std::vector<Handle<Label>> Labels(GameObject& parent, const std::string& name, int n, int size, Vec3 pos, int depth) {
    std::vector<Handle<Label>> out;
    for (int i = 0; i < n; ++i) {
        Label* l = PopupLayout::AddLabel(parent, name + std::to_string(i), "", size,
                                         {pos.x + static_cast<float>(i == 1), pos.y - 2.0f * static_cast<float>(i == 1), 0},
                                         560, depth - i, i == 1 ? HeroArt::kInk : Color::White());
        if (i == 0) {
            l->SetEffect(Label::Effect::Outline);
            l->SetEffectColor(HeroArt::kInk);
        }
        if (i == 2) l->gameObject().SetActive(false);
        out.push_back(l->GetHandle<Label>());
    }
    return out;
}

}  // namespace

void UI_HeroUnlockPopup::Build(GameObject& root, UI_HeroUnlockPopup& p) {
    Sprite* bg = HeroArt::AddSprite(root, "Background", "Blackout_black", PopupLayout::kAtlas, {0, 0, 0}, 2000, 3000, kDepth);
    p.background = bg->GetHandle<Sprite>();
    GameObject* fader = GameObject::Create("Fader", &root).Get();
    // The background, the button anchor and the flash hang from the root, not from this node, so
    // Outro can blank the fader while the flash still plays over the popup.
    p.fader = fader->AddComponent<Widget>()->GetHandle<Widget>();
    // The hero stands in a scaler that the entrance grows from 2.5 to 4 times.
    GameObject* scaler = GameObject::Create("HeroScaler", fader).Get();
    scaler->transform().SetLocalPosition({0, 200, 0});
    p.heroScaler = scaler->GetHandle();
    p.heroSprite = HeroArt::AddSprite(*scaler, "Hero", "", HeroArt::kCombatantAtlas, {0, 0, 0}, 64, 64, kDepth + 3)->GetHandle<Sprite>();
    p.padlock = HeroArt::AddSprite(*fader, "Padlock", "icon_padlock", HeroArt::kAtlas, {0, 200, 0}, 104, 120, kDepth + 6)->GetHandle<Sprite>();
    p.heroNameLabels = Labels(*fader, "Name", 2, 44, {0, 40, 0}, kDepth + 8);
    p.levelNameLabels = Labels(*fader, "Level", 2, 26, {0, -10, 0}, kDepth + 8);
    GameObject* stars = GameObject::Create("Stars", fader).Get();
    stars->transform().SetLocalPosition({0, -60, 0});
    // Seven is the ceiling for the row: Start shows the first StarMax of these sprites and
    // switches the rest off.
    for (int i = 0; i < 7; ++i)
        p.stars.push_back(HeroArt::AddSprite(*stars, ("Star" + std::to_string(i)).c_str(), "star_hero_off", HeroArt::kAtlas, {0, 0, 0}, 34,
                              34, kDepth + 5)
                              ->GetHandle<Sprite>());
    p.lockedLabels = Labels(*fader, "Locked", 2, 40, {0, -130, 0}, kDepth + 8);
    GameObject* tokens = GameObject::Create("Tokens", fader).Get();
    tokens->transform().SetLocalPosition({0, -250, 0});
    p.tokensNode = tokens->GetHandle();
    p.figurine = HeroArt::AddSprite(*tokens, "Figurine", "", "CollectionFXAtlas", {-80, 0, 0}, 64, 76, kDepth + 6)->GetHandle<Sprite>();
    p.figurineTitleLabels = Labels(*tokens, "FigurineTitle", 2, 24, {50, 24, 0}, kDepth + 8);
    p.figurinesLabels = Labels(*tokens, "Figurines", 3, 34, {50, -14, 0}, kDepth + 8);
    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    p.buttonAnchor = anchor->GetHandle();
    p.continueButton = PopupLayout::AddButton(*anchor, "ContinueButton", LanguageManager::Get("btn_continue"), {0, 120, 0},
                                              280, 96, "green", kDepth + 10)
                           ->GetHandle();
    GameObject* flash = GameObject::Create("Flash", &root).Get();
    Widget* fl = flash->AddComponent<Widget>();
    // Starts at zero so the white sheet, which has the highest depth in the popup, covers nothing
    // until Entrance raises it.
    fl->SetAlpha(0);
    HeroArt::AddSprite(*flash, "White", "Blackout_black", PopupLayout::kAtlas, {0, 0, 0}, 2000, 3000, kDepth + 20, {1, 1, 1, 1});
    p.flash = fl->GetHandle<Widget>();
}

// Builds colour markup: the count in the font colour, then "[-]" to end that colour, then the
// slash and requirement in the idle colour. A count of 13 with a requirement of 8 reads 13/8.
std::string UI_HeroUnlockPopup::FigurineText(const HeroData& hero, int count, int requirement) {
    return "[" + ColorList::GetFontString(hero.TileType, 1, false) + "]" + std::to_string(count) + "[-][" +
           ColorList::GetIdleString(hero.TileType, 1, false) + "]/" + std::to_string(requirement);
}

std::string UI_HeroUnlockPopup::FigurineShadowText(const HeroData& hero, int count, int requirement) {
    return "[" + ColorList::GetSecondaryString(hero.TileType, 1, false) + "]" + FigurineText(hero, count, requirement);
}

void UI_HeroUnlockPopup::Start() {
    PopupHelper::Start();
    // The button callback holds a handle and tests it on each press, so it does not depend on a
    // raw pointer to the popup.
    Handle<UI_HeroUnlockPopup> self = GetHandle<UI_HeroUnlockPopup>();
    RegisterButton(continueButton.Get(), [self] { if (auto* p = self.Get()) p->CallItQuits(); }, true);
    const bool notch = Boot::IsiPhoneX();
    // Local y runs from the screen's middle, so minus half the height is the bottom edge. Without
    // a notch, a height of 1000 puts the anchor at -500 when shown and at -660 when out of view.
    buttonPos_ = {0, -static_cast<float>(ScreenX::Height()) / 2 + (notch ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f), 0};
    buttonPosOut_ = {0, buttonPos_.y - (notch ? 260.0f : 160.0f), 0};
    if (GameObject* a = buttonAnchor.Get()) a->transform().SetLocalPosition(buttonPosOut_);
    if (!Data) {
        Log::Warning("UI_HeroUnlockPopup: no hero to show");
        // Entrance is what normally sets done. It is not started on this path, so done is set here
        // to let CallItQuits through.
        done = true;
        return;
    }
    const HeroData& h = *Data;
    const Color font = ColorList::GetFontColor(h.TileType, 1), idle = ColorList::GetIdleColor(h.TileType, 1);
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    Core::RenameLabelArray(heroNameLabels, chinese ? h.ZnName : h.Name);
    Core::RenameLabelArray(levelNameLabels, LanguageManager::Get("xp_pop_level") + " " + std::to_string(h.Level));
    for (auto* set : {&heroNameLabels, &lockedLabels})
        for (std::size_t i = 0; i < set->size(); ++i)
            if (Label* l = (*set)[i].Get()) l->SetColor(i == 0 ? font : idle);
    // The level line uses softer shades than the name: the face is the idle colour averaged with
    // white, the shadow the idle colour averaged with black. A channel of 0.6 becomes 0.8 in the
    // face and 0.3 in the shadow.
    for (std::size_t i = 0; i < levelNameLabels.size(); ++i)
        if (Label* l = levelNameLabels[i].Get())
            l->SetColor(i == 0 ? (idle + Color::White()) * 0.5f : (idle + Color{0, 0, 0, 1}) * 0.5f);
    if (Sprite* s = heroSprite.Get()) {
        s->SetSpriteName("profile_" + h.Prefix);
        s->transform().SetLocalPosition({static_cast<float>(h.Offset), 0, 0});
    }
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (Sprite* s = stars[static_cast<std::size_t>(i)].Get()) {
            s->gameObject().SetActive(i < h.StarMax);
            // Lit stars come from StarStart and the visible row from StarMax, so a hero with 2 and
            // 5 shows two lit stars followed by three unlit ones.
            s->SetSpriteName(i < h.StarStart ? "star_hero" : "star_hero_off");
            s->transform().SetLocalPosition({static_cast<float>(starWidth * i), 0, 0});
        }
    if (!stars.empty() && stars[0])
        if (GameObject* row = stars[0]->gameObject().Parent())
            row->transform().SetLocalPosition({static_cast<float>(static_cast<int>(-((h.StarMax - 1) * 0.25f * starWidth))), -60, 0});
    if (Sprite* f = figurine.Get()) f->SetSpriteName("fig_" + h.Prefix);
    // This has to be set before Entrance reaches its background tween, which reads the colour back
    // and uses it as the end value.
    if (Sprite* b = background.Get()) b->SetColor(idle);
    FXManager::CurrentColor = ColorList::GetFontColor(h.TileType, 0.7f);
    // Blank until the burst, when Entrance writes the "unlocked" text into the same labels.
    for (const auto& l : lockedLabels)
        if (l) l->SetText("");
    if (GameObject* t = tokensNode.Get()) t->SetActive(true);
    Core::RenameLabelArray(figurineTitleLabels, LanguageManager::Get("heroes_figs"));
    StartCoroutine(Entrance());
}

// Every call moves the countdown on by one, so it must not be used as a plain refresh. With R = 8
// and 5 left over, the first call shows 13/8 and the ninth 5/8. Entrance makes exactly one call up
// front and one per copy, which ends the count on the leftover when all R copies exist.
void UI_HeroUnlockPopup::UpdateFigurineLabels() {
    if (!Data) return;
    const int R = Tuning::GetHeroUnlockFigurineRequirement(Data->TierValue(), Data->Index);
    const int count = R + FigurinesLeft - figCounter;
    ++figCounter;
    const std::string shadow = FigurineShadowText(*Data, count, R);
    for (std::size_t i = 0; i < figurinesLabels.size(); ++i)
        if (Label* l = figurinesLabels[i].Get()) l->SetText(i == 0 ? FigurineText(*Data, count, R) : shadow);
}

// Runs when a copy lands. It hides the copy by landing order, not by identity, which works because
// copy j flies 0.1 s longer than copy j - 1 and so they arrive in index order. Flight times that
// broke this order would hide copies still in the air.
void UI_HeroUnlockPopup::PlayCollect() {
    if (collectCounter >= 0 && collectCounter < static_cast<int>(figs.size()))
        if (GameObject* copy = figs[static_cast<std::size_t>(collectCounter)].Get()) copy->SetActive(false);
    Play(AudioConfig::EnergyCharge);
    if (Sprite* p = padlock.Get()) {
        // Landings come 0.1 s apart and the punch lasts 0.1 s, so a running one is finished first.
        // Otherwise a new punch could start from a half-punched scale and leave the padlock the
        // wrong size.
        Tweens::Complete(&p->gameObject());
        WidgetTweens::ColorTo(*p, ColorList::Bleach(), Color::White(), 0.1f);
        Tweens::PunchScale(p->gameObject(), 0.4f, 0.1f, 1, 1);
    }
    if (GameObject* scaler = heroScaler.Get()) {
        const Vec3 k = scaler->transform().LocalScale();
        // The growth compounds: eight landings take the scale from 2.5 to about 2.93, and the
        // burst then tweens it on to 4.
        scaler->transform().SetLocalScale({k.x * 1.02f, k.y * 1.02f, k.z});
    }
    ++collectCounter;
}

Routine UI_HeroUnlockPopup::Entrance() {
    if (Widget* f = fader.Get()) f->SetAlpha(1);
    if (Widget* fl = flash.Get()) fl->SetAlpha(1);
    if (GameObject* scaler = heroScaler.Get()) scaler->transform().SetLocalScale({2.5f, 2.5f, 1});
    if (Sprite* s = heroSprite.Get()) s->SetColor(Color::White() * 0.4f);
    // The full flash and the dimmed hero are in place for one frame before the tweens start to
    // change them.
    co_await Wait::NextFrame();
    if (Widget* fl = flash.Get()) WidgetTweens::Alpha(*fl, 0, 0.25f)->SetEase(Ease::InQuart);
    if (Sprite* p = padlock.Get()) {
        Tweens::PunchScale(p->gameObject(), 0.5f, 0.7f);
        WidgetTweens::ColorTo(*p, ColorList::Bleach(), Color::White(), 0.5f);
    }
    if (Sprite* b = background.Get()) {
        const Color c = b->GetColor();
        WidgetTweens::ColorTo(*b, c * 5.0f, c, 1.5f)->SetEase(Ease::OutQuint);
    }
    // Data is static and is read again after the waits below, as is FigurinesLeft, so both must
    // stay as they are until the entrance has ended.
    const int R = Tuning::GetHeroUnlockFigurineRequirement(Data->TierValue(), Data->Index);
    // One copy of the figurine per required figurine; the copies fly into the padlock.
    figs.clear();
    Sprite* figurineSprite = figurine.Get();
    if (figurineSprite)
        for (int j = 0; j < R; ++j) {
            GameObject* copy = GameObject::Instantiate(figurineSprite->gameObject(), figurineSprite->gameObject().Parent()).Get();
            // A copy that could not be made is left out, so figs may hold fewer than R entries.
            // The flight and countdown loops therefore run over figs.size() and not over R.
            if (!copy) continue;
            copy->SetName("Fig" + std::to_string(j));
            copy->SetActive(false);
            figs.push_back(copy->GetHandle());
        }
    UpdateFigurineLabels();
    co_await Wait::Seconds(0.9f);
    // Each copy j flies 0.7 + j / 10 s; the popup goes on once the last one has landed.
    float wait = 0;
    // A world position, because the copies sit under the tokens node and the padlock under the
    // fader, so their local coordinates do not match.
    const Vec3 target = padlock ? padlock->transform().Position() : Vec3{0, 0, 0};
    for (std::size_t j = 0; j < figs.size(); ++j) {
        GameObject* copy = figs[j].Get();
        if (!copy) continue;
        copy->SetActive(true);
        if (Sprite* s = copy->GetComponent<Sprite>()) s->SetDepth(152 + static_cast<int>(j));
        const Vec3 at = copy->transform().LocalPosition();
        // Copies start from the template's place, and a random shift of up to 60 units each way
        // keeps them from flying as one stack.
        copy->transform().SetLocalPosition({at.x + Random::Range(-60.0f, 60.0f), at.y + Random::Range(-60.0f, 60.0f), at.z});
        const float d = 0.7f + static_cast<float>(j) / 10.0f;
        Tweens::PunchScale(*copy, 0.5f, 0.3f * d);
        Handle<UI_HeroUnlockPopup> self = GetHandle<UI_HeroUnlockPopup>();
        Tweens::Move(*copy, target, d)->SetEase(Ease::InExpo)->OnComplete([self] {
            if (UI_HeroUnlockPopup* p = self.Get()) p->PlayCollect();
        });
        wait = std::max(wait, d);
    }
    Play(AudioConfig::HeroShimmer);
    // The counter runs down by one every four frames, one step per copy.
    for (std::size_t j = 0; j < figs.size(); ++j) {
        for (int f = 0; f < 4; ++f) {
            co_await Wait::NextFrame();
            // Time spent counting is taken off the flight time. With 8 copies the longest flight
            // is 1.4 s; at 60 frames a second the count takes 32 frames, about 0.53 s, which
            // leaves about 0.87 s to wait. On slow frames the rest can fall to zero or below, and
            // the wait is skipped.
            wait -= Time::DeltaTime();
        }
        UpdateFigurineLabels();
    }
    if (wait > 0) co_await Wait::Seconds(wait);
    // The burst: the padlock goes, the hero shows, "unlocked".
    using FX = Enums::AnimatedFXtype;
    // Effects need a point even if their node is gone, so an empty handle gives the origin.
    auto where = [](const auto& h) { return h ? h->transform().Position() : Vec3{0, 0, 0}; };
    if (Sprite* p = padlock.Get()) {
        const Vec3 at = p->transform().Position();
        for (FX fx : {FX::BigPoof, FX::Plin, FX::Damage}) FXManager::ShowAnimatedFX(fx, at);
    }
    FXManager::ShowAnimatedFX(FX::SparklesTallBig, where(heroSprite));
    FXManager::ShowAnimatedFX(FX::SparklesColored, where(heroNameLabels.empty() ? Handle<Label>() : heroNameLabels[0]));
    if (Sprite* p = padlock.Get()) p->gameObject().SetActive(false);
    // Ending on white also lifts the dimming that the hero has had since the entrance began.
    if (Sprite* s = heroSprite.Get()) WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 0.4f);
    if (GameObject* scaler = heroScaler.Get()) Tweens::Scale(*scaler, 4.0f, 1.0f)->SetEase(Ease::OutElastic);
    co_await Wait::Seconds(0.1f);
    FXManager::ShowAnimatedFX(FX::SparklesColored, where(lockedLabels.empty() ? Handle<Label>() : lockedLabels[0]));
    Core::RenameLabelArray(lockedLabels, LanguageManager::Get("unlocked"));
    if (!lockedLabels.empty() && lockedLabels[0]) Tweens::PunchScale(lockedLabels[0]->gameObject(), 0.1f, 0.7f);
    Play(AudioConfig::HeroJingle);
    co_await Wait::Seconds(1.0f);
    // With nothing left over, the button comes in at once. Otherwise done stays false through the
    // wait for a release and the whole token count, so CallItQuits is refused until both are over.
    if (FigurinesLeft >= 1) {
        FXManager::ShowAnimatedFX(FX::Plin, where(figurine));
        while (!Input::GetPressUp()) co_await Wait::NextFrame();
        if (Sprite* f = figurine.Get()) {
            f->SetSpriteName("token_" + Data->Prefix);
            WidgetTweens::ColorTo(*f, ColorList::Bleach(), Color::White(), 0.4f);
        }
        Core::RenameLabelArray(figurineTitleLabels, LanguageManager::Get("Tokens"));
        const int total = FigurinesLeft * Tuning::RepeatedFigurineTokenConversion;
        // Each step lasts two frames, so the count takes longer the larger the total: 10 tokens
        // need 20 frames, with the coin sound on 2, 4, 6, 8 and 10.
        for (int k = 1; k <= total; ++k) {
            Core::RenameLabelArray(figurinesLabels, "+" + std::to_string(k));
            if (k % 2 == 0) Play(AudioConfig::Coin);
            co_await Wait::NextFrame();
            co_await Wait::NextFrame();
        }
        Play(AudioConfig::HeroJingle);
        FXManager::ShowAnimatedFX(FX::SparklesColored, where(figurine));
        co_await Wait::Seconds(1.0f);
    }
    if (GameObject* a = buttonAnchor.Get()) Tweens::MoveLocal(*a, buttonPos_, 0.25f)->SetEase(Ease::OutQuart);
    done = true;
}

void UI_HeroUnlockPopup::CallItQuits() {
    if (!done || quitting_) return;
    // Clearing done and setting quitting_ before the coroutine starts means a second press cannot
    // start another Outro.
    done = false;
    quitting_ = true;
    StartCoroutine(Outro());
}

Routine UI_HeroUnlockPopup::Outro() {
    co_await Wait::NextFrame();
    if (GameObject* a = buttonAnchor.Get()) Tweens::MoveLocal(*a, buttonPosOut_, 0.1f)->SetEase(Ease::InQuart);
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (Widget* fl = flash.Get()) WidgetTweens::Alpha(*fl, 1, 0, 0.3f)->SetEase(Ease::OutQuad);
    // The selected hero is looked up afresh for the event, and Data serves only as the fallback
    // when the lookup gives nothing.
    std::shared_ptr<HeroData> hero = HeroDB::GetData(UI_CharacterInfo::SelectedHero);
    if (!hero) hero = Data;
    if (hero) {
        if (Events* hub = Events::Instance().Get()) hub->UI_LEVELUP_HERO(hero);
    } else {
        Log::Warning("UI_LEVELUP_HERO(data) data is null!");
    }
    if (UI_CharacterWidget* tile = UI_CharacterWidget::SelectedHeroWidget.Get()) tile->UpdateVisuals();
    // Matches the 0.3 s flash fade, so the popup is destroyed when the white has cleared and not
    // in the middle of it.
    co_await Wait::Seconds(0.3f);
    Destroy(&gameObject());
}

}  // namespace qm
