/*
 * Shows what the hero in the static Data gains from one more star and starts the evolution. Data
 * has to be set before Start runs, since Start fills the parts made by Build from it and then
 * plays AnimateIntro. An evolve tap either opens the level-up popup and closes this one, or opens
 * the missing-evos dialog, whose confirmation runs the same handler again. backClicked and
 * evolving_ are never cleared here, so whichever way out is taken first blocks the other.
 */
#include "heroes/growth/UI_EvolutionPopup.h"

#include <algorithm>

#include "data/ColorList.h"
#include "data/HeroData.h"
#include "heroes/growth/UI_EvoWidget.h"
#include "heroes/growth/UI_LevelUp.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {

// Base draw depth; the parts are placed at offsets from it. The evo widgets get kDepth + 6 and add
// up to 3 themselves, so their counts sit at 259.
constexpr int kDepth = 250;

void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

// The order of the returned labels matters: Start gives entry 0 the font color and the later ones
// the idle color.
std::vector<Handle<Label>> Pair(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                                int depth) {
    return HeroArt::ShadowedLabels(parent, name, text, size, pos, 300, depth);
}

bool InATeam(int index) {
    for (const auto& team : {UserProfile::Deck(), UserProfile::DarkDeck(), UserProfile::ArenaDeck()})
        if (std::find(team.begin(), team.end(), index) != team.end()) return true;
    return false;
}

}  // namespace

// Texts and hero art stay empty here and are filled in Start. What hangs under Fader fades in as
// one; the blackout and the button bar hang on the root instead, so the backdrop is there at once
// and the bar can slide in on its own.
void UI_EvolutionPopup::Build(GameObject& root, UI_EvolutionPopup& p) {
    HeroArt::AddSprite(root, "Blackout", "Blackout_black", PopupLayout::kAtlas, {0, 0, 0}, 2000, 3000, kDepth, {0, 0, 0, 0.75f});
    GameObject* fader = GameObject::Create("Fader", &root).Get();
    p.fader = fader->AddComponent<Widget>()->GetHandle<Widget>();
    HeroArt::AddSprite(*fader, "Frame", "StoneBGframe", HeroArt::kAtlas, {0, 20, 0}, 640, 820, kDepth + 1);
    p.border = HeroArt::AddSprite(*fader, "Border", "TeamBorder", HeroArt::kAtlas, {0, 20, 0}, 656, 836, kDepth + 2)->GetHandle<Sprite>();
    p.flameGlow = HeroArt::AddSprite(*fader, "FlameGlow", "notification_glow", HeroArt::kAtlas, {0, 300, 0}, 340, 340, kDepth + 1)->GetHandle<Sprite>();
    p.heroGlow = HeroArt::AddSprite(*fader, "HeroGlow", "notification_glow", HeroArt::kAtlas, {0, 300, 0}, 300, 300, kDepth + 2)->GetHandle<Sprite>();
    p.heroSprite = HeroArt::AddSprite(*fader, "Hero", "", HeroArt::kCombatantAtlas, {0, 300, 0}, 200, 200, kDepth + 3)->GetHandle<Sprite>();
    p.powerIcon = HeroArt::AddSprite(*fader, "PowerIcon", "", HeroArt::kCombatantAtlas, {-250, 380, 0}, 56, 56, kDepth + 3)->GetHandle<Sprite>();
    p.nameLabels = Pair(*fader, "Name", "", 40, {0, 170, 0}, kDepth + 6);
    GameObject* row = GameObject::Create("Stars", fader).Get();
    row->transform().SetLocalPosition({0, 120, 0});
    p.starRow = row->GetHandle();
    // Seven slots are made whatever the hero; SetupStars hides those from StarMax on.
    for (int i = 0; i < 7; ++i)
        p.stars.push_back(
            HeroArt::AddSprite(*row, ("Star" + std::to_string(i)).c_str(), "star_tile3_off", HeroArt::kAtlas, {0, 0, 0}, 26, 26, kDepth + 4)
                ->GetHandle<Sprite>());
    p.newStarMarker = HeroArt::AddSprite(*row, "NewStar", "HeroSlotHighlight", HeroArt::kAtlas, {0, 0, 0}, 34, 34, kDepth + 5)->GetHandle<Sprite>();
    PopupLayout::AddLabel(*fader, "LevelMaxTitle", LanguageManager::Get("heroes_levelmax"), 24, {-170, 60, 0}, 240, kDepth + 6,
                          {1, 0.95f, 0.8f, 1});
    p.levelMaxOld = Pair(*fader, "LevelMaxOld", "", 30, {40, 60, 0}, kDepth + 6);
    p.levelMaxNew = Pair(*fader, "LevelMaxNew", "", 30, {190, 60, 0}, kDepth + 6);
    PopupLayout::AddLabel(*fader, "PowerTitle", LanguageManager::Get("heroes_power"), 24, {-170, 10, 0}, 240, kDepth + 6,
                          {1, 0.95f, 0.8f, 1});
    p.powerOld = Pair(*fader, "PowerOld", "", 30, {40, 10, 0}, kDepth + 6);
    p.powerNew = Pair(*fader, "PowerNew", "", 30, {190, 10, 0}, kDepth + 6);
    // One arrow for each of the two rows (y 60 and 10), halfway between the old value at x 40 and
    // the new one at x 190: (40 + 190) / 2 = 115.
    for (float y : {60.0f, 10.0f})
        HeroArt::AddSprite(*fader, "Arrow", "power_arrow", HeroArt::kAtlas, {115, y, 0}, 20, 24, kDepth + 6)->transform().SetLocalRotationZ(-90);
    GameObject* materials = GameObject::Create("Materials", fader).Get();
    materials->transform().SetLocalPosition({0, -90, 0});
    p.materialRow = materials->GetHandle();
    // The number of widgets must not exceed the size of evoCheck (4): SetupEvoUI bounds its index
    // by evoWidgets.size() alone and writes evoCheck with it.
    for (int i = 0; i < 4; ++i) {
        UI_EvoWidget* w = UI_EvoWidget::Build(*materials, "Evo" + std::to_string(i), {0, 0, 0}, kDepth + 6);
        w->gameObject().SetActive(false);
        p.evoWidgets.push_back(w->GetHandle<UI_EvoWidget>());
    }
    p.levelReqLabels = Pair(*fader, "LevelRequired", "", 24, {0, -190, 0}, kDepth + 6);
    p.levelCurLabels = Pair(*fader, "LevelCurrent", "", 22, {0, -225, 0}, kDepth + 6);
    GameObject* bar = GameObject::Create("ButtonBar", &root).Get();
    p.buttonBar = bar->GetHandle();
    GameObject* high = GameObject::Create("Highlight", bar).Get();
    HeroArt::AddSprite(*high, "Glow", "HeroSlotHighlight", HeroArt::kAtlas, {150, 120, 0}, 320, 130, kDepth + 7);
    p.highlight = high->GetHandle();
    // The evolve button and the level notice share the same spot. Each node carries a Widget so
    // that Start can show one and hide the other by alpha.
    GameObject* node = GameObject::Create("EvolveButtonNode", bar).Get();
    node->AddComponent<Widget>();
    p.evolveButtonNode = node->GetHandle();
    p.evolveButton =
        PopupLayout::AddButton(*node, "EvolveButton", LanguageManager::Get("btn_evolve"), {150, 120, 0}, 280, 96, "green", kDepth + 8)
            ->GetHandle();
    GameObject* na = GameObject::Create("NotAvailableNode", bar).Get();
    na->AddComponent<Widget>();
    PopupLayout::AddLabel(*na, "Text", LanguageManager::Get("heroes_levelreq"), 24, {150, 120, 0}, 280, kDepth + 8,
                          {1, 0.9f, 0.9f, 1});
    p.notAvailableNode = na->GetHandle();
    p.backButton =
        PopupLayout::AddButton(*bar, "BackButton", LanguageManager::Get("btn_back"), {-180, 120, 0}, 220, 96, "red", kDepth + 8)
            ->GetHandle();
}

void UI_EvolutionPopup::Awake() {
    PopupHelper::Awake();
    Instance = GetHandle<Component>();
}

void UI_EvolutionPopup::OnDestroy() {
    // Cleared only while it still points here, so a popup that has since taken over Instance is
    // not unregistered by the old one going away.
    if (Instance.Get() == this) Instance.Reset();
}

void UI_EvolutionPopup::OnDisable() {
    // AnimateIntro turned the top bar off, and this gives it back. While the level-up popup is on,
    // the bar is left alone.
    if (!UI_LevelUp::IsOn)
        if (auto hud = UI_HUD::Instance()) hud->ShowAllTops();
    // An evolution can change which heroes are ready, so the team and roster popups, if open,
    // refresh their marks.
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->UpdateHeroNotifications();
    if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->UpdateNotifications(false);
    PopupHelper::OnDisable();
}

void UI_EvolutionPopup::OnBackClicked() {
    // Instance is a handle to the base Component, hence the cast. With no popup open the cast
    // yields null and the back key does nothing here.
    if (auto* p = dynamic_cast<UI_EvolutionPopup*>(Instance.Get())) p->BackClicked();
}

void UI_EvolutionPopup::Start() {
    PopupHelper::Start();
    Handle<UI_EvolutionPopup> self = GetHandle<UI_EvolutionPopup>();
    // The buttons are wired before the hero check below, so Back still closes the popup when Data
    // is null.
    RegisterButton(evolveButton.Get(), [self] { if (auto* p = self.Get()) p->OnEvolveClicked(); }, true);
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    // The bar rests half a screen below the center and starts 140 units lower: with a height of
    // 1280 it slides from -780 to -640. AnimateIntro reads both values, so they are set before it
    // starts.
    btsPosY = -(ScreenX::Height() / 2);
    btsPosYoff = btsPosY - 140;
    if (!Data) {
        Log::Warning("UI_EvolutionPopup: no hero");
        return;
    }
    HeroData& h = *Data;
    const Color font = ColorList::GetFontColor(h.TileType, 1), idle = ColorList::GetIdleColor(h.TileType, 1);
    if (Sprite* s = powerIcon.Get()) s->SetSpriteName(Enums::ToString(h.TileType) + "_tileicon_00_null");
    if (Sprite* s = heroSprite.Get()) {
        s->SetSpriteName("profile_" + h.Prefix);
        // Offset shifts the portrait sideways, hero by hero; the height matches the glows behind
        // it.
        s->transform().SetLocalPosition({static_cast<float>(h.Offset), 300, 0});
    }
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    Core::RenameLabelArray(nameLabels, chinese ? h.ZnName : h.Name);
    for (std::size_t i = 0; i < nameLabels.size(); ++i)
        if (Label* l = nameLabels[i].Get()) l->SetColor(i == 0 ? font : idle);
    if (Sprite* b = border.Get()) b->SetColor(font);
    if (Sprite* g = heroGlow.Get()) g->SetColor(h.IsDark ? ColorList::GetHighlightColor(h.TileType, 1) : ColorList::GetFontColor(h.TileType, 0.3f));
    // A dark hero also burns with the flame glow of the hero detail panel.
    if (Sprite* g = flameGlow.Get()) {
        g->gameObject().SetActive(h.IsDark);
        g->SetColor(ColorList::GetFontColor(h.TileType, 0.3f));
    }
    // A second HeroData with one more star at the same level supplies the "new" column, so a
    // 3-star hero is previewed at 4 stars. It is only read for its numbers and dropped at the end
    // of Start; the star itself is not applied here.
    HeroData preview(h, h.Stars + 1, h.Level);
    Core::RenameLabelArray(levelMaxOld, std::to_string(h.LevelMax()));
    Core::RenameLabelArray(levelMaxNew, std::to_string(preview.LevelMax()));
    Core::RenameLabelArray(powerOld, Core::ConvertIntToAbbreviatedString(h.PowerAmu(), true));
    Core::RenameLabelArray(powerNew, Core::ConvertIntToAbbreviatedString(preview.PowerAmu(), true));
    for (auto* set : {&levelMaxNew, &powerNew})
        for (std::size_t i = 0; i < set->size(); ++i)
            if (Label* l = (*set)[i].Get()) l->SetColor(i == 0 ? font : idle);
    if (GameObject* o = highlight.Get()) o->SetActive(h.IsReadyToEvolve());
    const bool maxed = h.IsLevelMaxed();
    // Exactly one of the two nodes is made visible, by alpha alone. The evolve node stays active
    // at alpha 0, which is why OnEvolveClicked tests the level cap again.
    if (GameObject* o = evolveButtonNode.Get())
        if (Widget* w = o->GetComponent<Widget>()) w->SetAlpha(maxed ? 1.0f : 0.0f);
    if (GameObject* o = notAvailableNode.Get())
        if (Widget* w = o->GetComponent<Widget>()) w->SetAlpha(maxed ? 0.0f : 1.0f);
    Core::RenameLabelArray(levelReqLabels, "[C3BEE1FF]" + LanguageManager::Get("heroes_levelreq") + " [-][FF0000]" +
                                               std::to_string(h.LevelMax()));
    Core::RenameLabelArray(levelCurLabels, LanguageManager::Get("heroes_levelcur") + " " + std::to_string(h.Level));
    // Has to come before the intro: it scales the widgets in use to zero, and AnimateIntro grows
    // them back.
    SetupEvoUI();
    SetupStars();
    GeneralManager* gm = GeneralManager::Instance().Get();
    // A negative evoGrade_heroIndex means that no hero is noted. The first hero that is at its
    // cap, has at most 5 stars and is in one of the three teams is noted and not overwritten by
    // later ones; OnEvolveClicked sets it back to -1 when that same hero evolves.
    if (gm && maxed && gm->evoGrade_heroIndex < 0 && h.Stars <= 5 && InATeam(h.Index)) gm->evoGrade_heroIndex = h.Index;
    StartCoroutine(AnimateIntro());
}

void UI_EvolutionPopup::SetupEvoUI() {
    // Starts true and is cleared by the first short material: owning 7 of 10 clears it, owning 10
    // of 10 does not. A hero without requirements stays ready.
    ReadyToEvolve = true;
    std::vector<GameObject*> shown;
    for (auto& w : evoWidgets)
        if (w) w->gameObject().SetActive(false);
    std::size_t i = 0;
    for (const auto& [evo, need] : Data->EvoRequirements) {
        // Keeps i inside both evoWidgets and evoCheck.
        if (i >= evoWidgets.size()) break;
        UI_EvoWidget* w = evoWidgets[i].Get();
        const int owned = UserProfile::GetEvo(evo);
        // Recorded outside the widget test below, so the result does not depend on the icon being
        // alive. OnEvolveClicked uses the same index to find the icons to shake.
        evoCheck[i] = owned >= need;
        if (!evoCheck[i]) ReadyToEvolve = false;
        if (w) {
            w->gameObject().SetActive(true);
            w->transform().SetLocalPosition({0, 0, 0});
            w->UpdateEvoWidget(evo, owned, need);
            w->transform().SetLocalScale({0, 0, 1});
            shown.push_back(&w->gameObject());
        }
        ++i;
    }
    // Only the widgets in use are passed, so hidden slots take no part in the spacing.
    Core::ArrayArray(shown, evogap);
}

void UI_EvolutionPopup::SetupStars() {
    const HeroData& h = *Data;
    // A hero never shows fewer lit stars than it started with, even if Stars is lower.
    const int filled = std::max(h.StarStart, h.Stars);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (Sprite* s = stars[static_cast<std::size_t>(i)].Get()) {
            s->gameObject().SetActive(i < h.StarMax);
            s->SetSpriteName(i < filled ? "star_tile3" : "star_tile3_off");
            s->transform().SetLocalPosition({static_cast<float>(i * starwidth), 0, 0});
        }
    // Moves the row left by half its span to center it. With StarMax 6 and a width of 28 the stars
    // lie at 0 to 140, and the row goes to -70.
    if (GameObject* row = starRow.Get())
        row->transform().SetLocalPosition({static_cast<float>(static_cast<int>(-(h.StarMax - 1) * 0.5f * starwidth)), 120, 0});
    // Marks the slot the evolution would fill: star i sits at i * 28, so a hero with 4 stars gets
    // the marker at 112, on the fifth star. At StarMax there is no such slot and the marker is
    // hidden.
    if (Sprite* m = newStarMarker.Get()) {
        m->gameObject().SetActive(h.Stars < h.StarMax);
        m->transform().SetLocalPosition({static_cast<float>(h.Stars * starwidth), 0, 0});
    }
}

// Runs from Start and again from ReturnFromEvoScreen, so it first puts the fader and the button
// bar back to their starting state. Handles are looked up again after the waits, since a part may
// be gone by then.
Routine UI_EvolutionPopup::AnimateIntro() {
    if (auto hud = UI_HUD::Instance()) hud->TurnOff();
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (GameObject* b = buttonBar.Get()) b->transform().SetLocalPosition({0, static_cast<float>(btsPosYoff), 0});
    co_await Wait::Seconds(0.15f);
    if (Sprite* s = heroSprite.Get()) WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 0.7f);
    if (Sprite* g = heroGlow.Get()) {
        // A fade still running from an earlier intro is finished first, so that g->Alpha() reads
        // the glow's resting value and not one from the middle of the fade.
        Tweens::Complete(&g->gameObject());
        WidgetTweens::Alpha(*g, 1, g->Alpha(), 0.4f);
    }
    if (GameObject* b = buttonBar.Get()) Tweens::MoveLocalY(*b, static_cast<float>(btsPosY), 0.65f)->SetEase(Ease::InOutBack);
    if (Widget* f = fader.Get()) WidgetTweens::Alpha(*f, 1, 0.2f);
    // The border fades from 1 to 0, so it only flashes at the opening and ends invisible.
    if (Sprite* b = border.Get()) WidgetTweens::Alpha(*b, 1, 0, 1.0f);
    Tweens::PunchScale(gameObject(), 0.07f, 0.4f);
    co_await Wait::Seconds(0.35f);
    // The icons pop up one after another, the first 0.5 s after the intro starts and the fourth at
    // 0.95 s. The wait runs for unused slots too, which delays nothing visible.
    for (auto& w : evoWidgets) {
        if (w) Tweens::Scale(w->gameObject(), 1.0f, 0.7f)->SetEase(Ease::OutElastic);
        co_await Wait::Seconds(0.15f);
    }
}

// Replays the animation only; texts, stars and material counts stay as Start set them.
void UI_EvolutionPopup::ReturnFromEvoScreen() { StartCoroutine(AnimateIntro()); }

void UI_EvolutionPopup::OnEvolveClicked() {
    // Ignores taps once the popup is on its way out or the level-up popup is up, so one evolution
    // cannot be started twice. Data is checked here because Start leaves the button wired without
    // a hero.
    if (!Instance || UI_LevelUp::IsOn || backClicked || evolving_ || !Data) return;
    // The hero must be at its level cap whatever the button shows.
    if (!Data->IsLevelMaxed()) {
        Play(AudioConfig::Error);
        return;
    }
    // BoughtOut stands in for the materials: after a purchase the ReadyToEvolve value from
    // SetupEvoUI can still be false, as the counts are not read again.
    if (BoughtOut || ReadyToEvolve) {
        GeneralManager* gm = GeneralManager::Instance().Get();
        if (gm && gm->evoGrade_heroIndex == Data->Index) gm->evoGrade_heroIndex = -1;
        // The completion event is sent when the evolution came through the missing-evos dialog,
        // the plain one when the button was enough. The flag is cleared afterwards so that it
        // covers a single evolution.
        if (auto* sdk = OrsinaSDKManager::GetInstance())
            sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(
                compliteHeroStarUp ? Quillmoor_PointConifg::PointConifgEnum::Quillmoor_RaiseLevelCompletion
                                   : Quillmoor_PointConifg::PointConifgEnum::Quillmoor_RaiseLevel));
        compliteHeroStarUp = false;
        // Blocks Back and further evolve taps during the 0.2 s until CloseAfter destroys the
        // popup.
        evolving_ = true;
        // Set before LoadPopup so that the level-up popup finds evolution mode already chosen when
        // it opens.
        UI_LevelUp::Evolve = true;
        Play(AudioConfig::HeroLevelButton);
        LoadPopup(Enums::Popups::LevelUpPopup, nullptr);
        // The purchase counts for one evolution. BoughtOut is static and outlives this popup, so
        // leaving it set would let the next hero evolve without materials.
        BoughtOut = false;
        StartCoroutine(CloseAfter(0.2f));
        return;
    }
    Play(AudioConfig::Error);
    // Shakes only visible icons whose material is short; unused slots also hold false in evoCheck,
    // hence the ActiveSelf test.
    for (std::size_t i = 0; i < evoWidgets.size() && i < evoCheck.size(); ++i)
        if (UI_EvoWidget* w = evoWidgets[i].Get(); w && w->gameObject().ActiveSelf() && !evoCheck[i]) w->ShowDeny();
    // The dialog keeps a handle and not this, so confirming after the popup is gone does nothing.
    Handle<UI_EvolutionPopup> self = GetHandle<UI_EvolutionPopup>();
    UI_ConfirmationPopup::LaunchOutOfEvos(
        [self] {
            if (auto* p = self.Get()) p->OnEvolveConfirmed();
        },
        Data->Index);
}

// Goes through the full handler again, level cap included. BoughtOut must be set before this call;
// with it unset and materials still short, the handler would just open the dialog again.
void UI_EvolutionPopup::OnEvolveConfirmed() {
    compliteHeroStarUp = true;
    OnEvolveClicked();
}

Routine UI_EvolutionPopup::CloseAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    Destroy(&gameObject());
}

void UI_EvolutionPopup::BackClicked() {
    if (backClicked || evolving_) return;
    backClicked = true;
    // The popup is passed as a parameter because parameters are copied into the coroutine's frame.
    // A captured this would live in the lambda object, a temporary that is gone by the time the
    // wait ends.
    StartCoroutine([](UI_EvolutionPopup* p) -> Routine {
        co_await Wait::Seconds(0.1f);
        p->QuitPopup(true);
    }(this));
}

}  // namespace qm
