/*
 * Runs the screen on which one amulet is unlocked, levelled and evolved. Start calls Setup, which
 * reads the amulet named by SelectedAmulet and derives from its state which labels, button face
 * and material widgets show, so the selection has to be made beforehand. UpgradeClicked weighs the
 * materials counted by SetupMaterials and the player's dark gold, and UpgradeSequence then applies
 * the step and updates the screen in timed stages. The flag clicked is shared by the animations,
 * the buttons and the event handler: while it is set, they ignore input.
 */
#include "heroes/growth/UI_AmuletPopup.h"

#include <algorithm>

#include "battle/effects/FXManager.h"
#include "data/AmuletDB.h"
#include "data/AmuletData.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/amulets/UI_Amulet.h"
#include "heroes/amulets/UI_MiniHeroWidget.h"
#include "heroes/growth/UI_LevelUp.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/TeamRules.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/widgets/UI_RecipeItemWidget.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
// Base depth of the popup; the button contents at +12 lie highest.
constexpr int kDepth = 250;
constexpr int kMaterialGap = 56;
// The hero row: the widgets stand 42 units apart in a row drawn twice as large, the first at
// the template's place; more than six heroes scroll.
constexpr int kHeroGap = 42;
// Doubles the spacing too, so neighbours stand 84 units apart inside the scroll window.
constexpr float kHeroRowScale = 2;
// Minus two and a half gaps of 42, so six heroes run from -105 to 105 and stand centred.
constexpr float kFirstHeroX = -105;
// Drawn at double size, six heroes span 420 units between the first and last centre, which the
// 560-unit window holds.
constexpr int kHeroesWithoutScroll = 6;

// A function-local static is created on first use, so the handle does not depend on the start-up
// order of other globals.
Handle<UI_AmuletPopup>& Current() {
    static Handle<UI_AmuletPopup> h;
    return h;
}

void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            Color c = Color::White()) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, c);
    s->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*s);
    return s;
}

// Returns the labels of one shadowed text, empty at first; Setup and the price update fill them.
// Code that recolours or hides a text addresses entry 0.
std::vector<Handle<Label>> Pair(GameObject& parent, const std::string& name, int size, Vec3 pos, int depth,
                                Color c = Color::White()) {
    return HeroArt::ShadowedLabels(parent, name, "", size, pos, 520, depth, c);
}

Widget* Fader(GameObject& parent, const char* name) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    return o->AddComponent<Widget>();
}

// Changes only the letters a to z of its own copy. Other bytes, such as those of accented UTF-8
// letters, pass through unchanged.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

Handle<UI_AmuletPopup> UI_AmuletPopup::Instance() { return Current(); }

// Lays out the parts and stores their handles; whatever depends on the chosen amulet stays empty
// or provisional until Setup. The buttons hang under ButtonAnchor, outside the fader, so they can
// slide in while the rest fades in.
void UI_AmuletPopup::Build(GameObject& root, UI_AmuletPopup& p) {
    // This backdrop and the frame below go into bgs together, because Setup switches both between
    // the dark and the light art.
    p.bgs.push_back(Art(root, "Blackout", "StoneBGframeDark", {0, 0, 0}, 720, 1280, kDepth, {0.2f, 0.18f, 0.3f, 1})->GetHandle<Sprite>());
    Widget* fader = Fader(root, "Fader");
    p.fader = fader->GetHandle<Widget>();
    GameObject& f = fader->gameObject();
    p.bgs.push_back(Art(f, "Frame", "StoneBGframe", {0, 60, 0}, 660, 960, kDepth + 1)->GetHandle<Sprite>());
    p.border = Art(f, "Border", "TeamBorder", {0, 60, 0}, 676, 976, kDepth + 2)->GetHandle<Sprite>();
    p.runeLabels = Pair(f, "Rune", 36, {0, 480, 0}, kDepth + 6, {1, 0.92f, 0.6f, 1});
    p.amuletTierSprite = Art(f, "Tier", "amulet_00", {0, 330, 0}, 200, 200, kDepth + 3)->GetHandle<Sprite>();
    p.amuletIcon = Art(f, "Amulet", "", {0, 336, 0}, 140, 140, kDepth + 4)->GetHandle<Sprite>();
    p.countLock = Art(f, "CountLock", "icon_lock", {0, 330, 0}, 52, 60, kDepth + 5)->gameObject().GetHandle();
    p.levelLabels = Pair(f, "Level", 40, {0, 200, 0}, kDepth + 6);
    // A group of its own, so the preview of the next tier can be shown and faded apart from the
    // current amulet.
    Widget* next = Fader(f, "NextRune");
    next->transform().SetLocalPosition({220, 330, 0});
    p.nextRuneFader = next->GetHandle<Widget>();
    p.nextRuneBackgroundSprite = Art(next->gameObject(), "NextTier", "amulet_01", {0, 0, 0}, 110, 110, kDepth + 3)->GetHandle<Sprite>();
    p.nextRuneSprite = Art(next->gameObject(), "NextAmulet", "", {0, 3, 0}, 78, 78, kDepth + 4)->GetHandle<Sprite>();
    Widget* upgrade = Fader(f, "UpgradeFader");
    p.upgradeFader = upgrade->GetHandle<Widget>();
    GameObject* materials = GameObject::Create("Materials", &upgrade->gameObject()).Get();
    materials->transform().SetLocalPosition({0, 100, 0});
    p.materialRow = materials->GetHandle();
    Widget* full = Fader(f, "FullyUpgraded");
    // This text stands at the same height as the material row, so it starts invisible; Setup shows
    // one of the two.
    full->SetAlpha(0);
    p.fullyUpgradedFader = full->GetHandle<Widget>();
    PopupLayout::AddLabel(full->gameObject(), "Text", LanguageManager::Get("amulet_maxed"), 30, {0, 100, 0}, 520, kDepth + 6,
                          {1, 0.92f, 0.6f, 1});
    GameObject* heroScroll = GameObject::Create("HeroScroll", &f).Get();
    heroScroll->transform().SetLocalPosition({0, -150, 0});
    Panel* panel = PopupLayout::AddPanel(*heroScroll, kDepth + 5);
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 560, 160});
    auto* scroller = heroScroll->AddComponent<ScrollView>();
    scroller->movement = ScrollView::Movement::Horizontal;
    p.Scroller = scroller->GetHandle<ScrollView>();
    GameObject* heroes = GameObject::Create("Heroes", heroScroll).Get();
    heroes->transform().SetLocalScale({kHeroRowScale, kHeroRowScale, 1});
    p.heroRow = heroes->GetHandle();
    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    p.buttonAnchor = anchor->GetHandle();
    p.backButton = PopupLayout::AddButton(*anchor, "BackButton", LanguageManager::Get("btn_back"), {130, 120, 0}, 220, 96, "red",
                                          kDepth + 8)
                       ->GetHandle();
    GameObject* up = PopupLayout::AddButton(*anchor, "UpgradeButton", "", {460, 120, 0}, 300, 110, "green", kDepth + 8);
    p.upgradeButton = up->GetHandle();
    GameObject* face = up->FindChild("Face");
    // The contents go on the button's Face child when there is one, else on the button itself.
    GameObject& host = face ? *face : *up;
    // This node and UpgradeNode are two faces of the same button: a single word for unlocking or
    // evolving, or a title with a dark gold price. Setup activates exactly one of them.
    GameObject* unlockNode = GameObject::Create("UnlockEvolveNode", &host).Get();
    p.unlockEvolveNode = unlockNode->GetHandle();
    p.unlockupgradeLabels = Pair(*unlockNode, "UnlockUpgrade", 30, {0, 0, 0}, kDepth + 12);
    GameObject* upgradeNode = GameObject::Create("UpgradeNode", &host).Get();
    p.upgradeNode = upgradeNode->GetHandle();
    PopupLayout::AddLabel(*upgradeNode, "Title", LanguageManager::Get("btn_levelup"), 24, {0, 24, 0}, 260, kDepth + 12,
                          Color::White());
    // Art assigns the hero atlas, so the coin has to be moved to the HUD's atlas afterwards.
    Art(*upgradeNode, "DarkGold", "CoinIconUI3_1.5x_dark", {-60, -14, 0}, 30, 30, kDepth + 12)->SetAtlas("HUDAtlas");
    p.costLabels = Pair(*upgradeNode, "Cost", 28, {20, -14, 0}, kDepth + 12);
}

void UI_AmuletPopup::Awake() {
    PopupHelper::Awake();
    Current() = GetHandle<UI_AmuletPopup>();
}

void UI_AmuletPopup::OnDestroy() {
    Subscribe(false);
    // Cleared only if the handle still means this popup, so a newer one stays registered.
    if (Current().Get() == this) Current().Reset();
}

// Takes back what Setup switched on, the event subscription and the secondary coin display, before
// the base class does its own part.
void UI_AmuletPopup::OnDisable() {
    Subscribe(false);
    if (auto hud = UI_HUD::Instance()) hud->ShowSecondaryCoinsHUD(false);
    PopupHelper::OnDisable();
}

// Safe to call twice with the same value: subscribed_ follows the real state, so OnDisable and
// OnDestroy can both unsubscribe and the handler is added only once. Without a hub nothing
// changes.
void UI_AmuletPopup::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    if (!hub || on == subscribed_) return;
    subscribed_ = on;
    if (on) hub->UI_On_Amulets.Add(this, &UI_AmuletPopup::On_Amulets);
    else hub->UI_On_Amulets.Remove(this, &UI_AmuletPopup::On_Amulets);
}

void UI_AmuletPopup::Start() {
    PopupHelper::Start();
    Setup();
}

void UI_AmuletPopup::Setup() {
    Subscribe(true);
    if (UserProfile::IsDarkModeUnlocked()) TutorialManager::RequestMoment(Enums::TutorialMoment::Amulets);
    SelectedAmuletData = AmuletDB::GetData(SelectedAmulet);
    AmuletData* a = SelectedAmuletData;
    // L is locked, V levelled out and M maxed out. A missing amulet counts as locked, so it shows
    // the lock and the unlock wording.
    const bool L = !a || a->IsLocked(), V = a && a->IsLeveledOut(), M = a && a->IsMaxedOut();
    // The next tier is previewed only when evolving is the coming step; locked and maxed amulets
    // hide it.
    if (Widget* w = nextRuneFader.Get()) w->SetAlpha(V && !L && !M ? 1.0f : 0.0f);
    if (V && !M) SetupNextRune();
    // The button handlers keep a handle, not this, so a press after the popup is gone does
    // nothing.
    Handle<UI_AmuletPopup> self = GetHandle<UI_AmuletPopup>();
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    RegisterButton(upgradeButton.Get(), [self] { if (auto* p = self.Get()) p->UpgradeClicked(); }, true);
    const Color tint = L ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White();
    if (Sprite* s = amuletIcon.Get()) {
        s->SetSpriteName("amulet_" + Enums::ToString(SelectedAmulet));
        s->SetColor(tint);
    }
    if (Sprite* s = amuletTierSprite.Get()) {
        s->SetSpriteName(UI_Amulet::TierSprite(a ? a->TierValue() : 0));
        s->SetColor(tint);
    }
    // A levelled-out amulet shows the evolve wording instead of the price, so the price text is
    // not needed then.
    if (!V) UpdateUpgradePrice();
    Core::RenameLabelArray(levelLabels, a ? a->LevelFormatted() : "");
    const std::string cls = LanguageManager::Get(Enums::ToString(SelectedAmulet));
    const bool english = LanguageManager::Language() == LanguageManager::Locations::English;
    // With a class text "Mage" and a rune text "Rune", English reads "Mage RUNE" and other
    // languages "Rune - Mage".
    Core::RenameLabelArray(runeLabels, english ? cls + " " + Upper(LanguageManager::Get("rune"))
                                               : LanguageManager::Get("rune") + " - " + cls);
    if (GameObject* o = unlockEvolveNode.Get()) o->SetActive(V || L);
    if (GameObject* o = countLock.Get()) o->SetActive(L);
    if (!levelLabels.empty() && levelLabels[0]) levelLabels[0]->gameObject().SetActive(!L);
    if (GameObject* o = upgradeNode.Get()) o->SetActive(!(V || L));
    Core::RenameLabelArray(unlockupgradeLabels, LanguageManager::Get(L ? "btn_unlock" : "btn_evolve"));
    // Must come before IntroduceMaterials at the end, which only enlarges widgets that already
    // exist.
    if (!M) SetupMaterials(false);
    CreateHeroes();
    if (Widget* w = upgradeFader.Get()) w->SetAlpha(M ? 0.0f : 1.0f);
    if (Widget* w = fullyUpgradedFader.Get()) w->SetAlpha(M ? 1.0f : 0.0f);
    const float W = static_cast<float>(ScreenX::Width()), H = static_cast<float>(ScreenX::Height());
    const float notch = Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f;
    // The anchor's resting place is the lower left corner, raised by the notch offset. The offset
    // cancels out of the second position, which lies 160 below the screen edge either way: on a
    // 720 by 1280 screen without a notch, (-360, -640) and (-360, -800).
    buttonPos_ = {-W / 2, notch - H / 2, 0};
    buttonPosOut_ = {buttonPos_.x, buttonPos_.y - notch - 160, 0};
    for (const auto& h : bgs)
        if (Sprite* frame = h.Get()) frame->SetSpriteName(StateManager::DarkMode() ? "StoneBGframeDark" : "StoneBGframe");
    // Outside dark mode the secondary coins are switched on for this screen; OnDisable hides them
    // again.
    if (!StateManager::DarkMode())
        if (auto hud = UI_HUD::Instance()) hud->ShowSecondaryCoinsHUD(true);
    StartCoroutine(AnimateIntro(0, 0.4f));
    IntroduceMaterials(false);
}

// Shows the same amulet on the background one tier up; with no data the tier counts as 0, so the
// preview is tier 1.
void UI_AmuletPopup::SetupNextRune() {
    if (Sprite* s = nextRuneSprite.Get()) s->SetSpriteName("amulet_" + Enums::ToString(SelectedAmulet));
    if (Sprite* s = nextRuneBackgroundSprite.Get())
        s->SetSpriteName(UI_Amulet::TierSprite((SelectedAmuletData ? SelectedAmuletData->TierValue() : 0) + 1));
}

void UI_AmuletPopup::UpdateUpgradePrice() {
    const int price = SelectedAmuletData ? SelectedAmuletData->UpgradeCost() : 0;
    Core::RenameLabelArray(costLabels, TeamRules::FormatPower(price));
    // Red only signals that dark gold is short. The button still works, and UpgradeClicked then
    // offers to convert coins.
    if (!costLabels.empty() && costLabels[0])
        costLabels[0]->SetColor(UserProfile::DarkGold() < price ? Color{1, 0, 0, 1} : Color::White());
}

void UI_AmuletPopup::SetupMaterials(bool reset) {
    // The widgets are built afresh for each step (a step asks for its own gemstones).
    if (reset || !materialWidgets.empty()) {
        // Widgets, their handles and the per-gem results go together, so no result of an earlier
        // step remains.
        for (const auto& h : materialWidgets)
            if (UI_RecipeItemWidget* w = h.Get()) Destroy(&w->gameObject());
        materialWidgets.clear();
        ingredientCheck.clear();
    }
    // Assumed true until a gem falls short, so it also stays true for a maxed-out amulet;
    // UpgradeClicked therefore tests for that case first.
    isUpgradeable = true;
    GameObject* row = materialRow.Get();
    if (!SelectedAmuletData || SelectedAmuletData->IsMaxedOut() || !row) return;
    std::vector<GameObject*> placed;
    for (const auto& [gem, amount] : SelectedAmuletData->AmuletRequirements()) {
        UI_RecipeItemWidget* w = UI_RecipeItemWidget::Build(*row, "Material" + std::to_string(placed.size()), {0, 0, 0}, kDepth + 6);
        materialWidgets.push_back(w->GetHandle<UI_RecipeItemWidget>());
        const int held = UserProfile::GetRecipeItem(gem);
        w->UpdateRecipeItem(gem, held, amount);
        // Needing 3 and 5 while holding 4 and 2 marks the first gem as met and the second as
        // short, and that one shortage blocks the upgrade.
        ingredientCheck[gem] = held >= amount;
        if (held < amount) isUpgradeable = false;
        // Built at zero size, the widget stays unseen until IntroduceMaterials enlarges it.
        w->transform().SetLocalScale({0, 0, 1});
        placed.push_back(&w->gameObject());
    }
    // Spaced only after the loop, because the call takes the complete list.
    Core::ArrayArray(placed, kMaterialGap);
}

void UI_AmuletPopup::IntroduceMaterials(bool instant) {
    // The first widget pops after 0.45 s (at once when instant), each next one 0.04 s later.
    const float start = instant ? 0.0f : 0.45f;
    float delay = start;
    for (const auto& h : materialWidgets) {
        // With the normal start the third widget waits 0.45 + 2 × 0.04 = 0.53 s.
        if (UI_RecipeItemWidget* w = h.Get()) Tweens::Scale(w->gameObject(), 1.0f, 0.2f)->SetEase(Ease::OutBack)->SetDelay(delay);
        delay += 0.04f;
    }
}

// Collects the heroes whose class matches the amulet, the dark ones only once dark mode is
// unlocked, and rebuilds the row from them.
void UI_AmuletPopup::CreateHeroes() {
    std::vector<std::shared_ptr<HeroData>> heroes;
    for (const auto& h : HeroDB::GetAllData())
        if (h && h->Class == SelectedAmulet) heroes.push_back(h);
    if (UserProfile::IsDarkModeUnlocked())
        for (const auto& h : HeroDB::GetAllData_Dark())
            if (h && h->Class == SelectedAmulet) heroes.push_back(h);
    std::vector<std::pair<float, std::shared_ptr<HeroData>>> keyed;
    for (auto& h : heroes) keyed.emplace_back(h->OrderByRuneValue(), h);
    // Highest value first. The sort is stable, so heroes with equal values keep the order in which
    // they were collected, light before dark.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The old widgets have to go first, or a rebuilt row would lie over them.
    for (const auto& h : miniHeroes)
        if (UI_MiniHeroWidget* w = h.Get()) Destroy(&w->gameObject());
    miniHeroes.clear();
    GameObject* row = heroRow.Get();
    if (!row) return;
    const int x0 = static_cast<int>(kFirstHeroX);
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const Vec3 at{static_cast<float>(x0 + kHeroGap * static_cast<int>(i)), 0, 0};
        UI_MiniHeroWidget* w = UI_MiniHeroWidget::Build(*row, at, kDepth + 6);
        miniHeroes.push_back(w->GetHandle<UI_MiniHeroWidget>());
        // The delays grow by 0.05 s a hero: 0.05 for the first, 0.2 for the fourth.
        w->Init(keyed[i].second, static_cast<float>(i) / 20.0f + 0.05f);
    }
    // Exactly six heroes keep scrolling off; the seventh turns it on.
    if (ScrollView* v = Scroller.Get()) v->SetEnabled(static_cast<int>(keyed.size()) > kHeroesWithoutScroll);
}

// Plays the entrance, both from Setup and when On_Amulets asks for it again. It holds clicked for
// its length, so no upgrade or return can start in between.
Routine UI_AmuletPopup::AnimateIntro(float delay, float intensity) {
    clicked = true;
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    if (GameObject* a = buttonAnchor.Get()) a->transform().SetLocalPosition(buttonPosOut_);
    // Even without a delay it waits a frame before the tweens start from the hidden state set
    // above.
    if (delay > 0) co_await Wait::Seconds(delay);
    else co_await Wait::NextFrame();
    if (Sprite* s = amuletIcon.Get()) {
        // Flashes from the bleach colour back to the present one, so the grey of a locked amulet
        // is kept.
        WidgetTweens::ColorTo(*s, ColorList::Bleach(), s->GetColor(), 0.4f)->SetEase(Ease::OutQuart);
        Tweens::PunchScale(s->gameObject(), 0.3f, 0.3f);
    }
    if (Sprite* s = amuletTierSprite.Get()) {
        Tweens::Complete(&s->gameObject());
        WidgetTweens::ColorTo(*s, ColorList::Bleach(), s->GetColor(), 0.8f)->SetEase(Ease::OutQuart);
        Tweens::PunchScale(s->gameObject(), 0.2f, 0.5f);
    }
    if (Label* rune = runeLabels.empty() ? nullptr : runeLabels[0].Get()) {
        // A tween still running is finished first; otherwise a replay could read a half-faded
        // colour below and end on it.
        Tweens::Complete(&rune->gameObject());
        const Color c = rune->GetColor();
        WidgetTweens::ColorTo(*rune, c * 2.0f, c, 0.5f)->SetEase(Ease::OutQuad);
        Tweens::PunchScale(rune->gameObject(), intensity, intensity);
    }
    if (GameObject* a = buttonAnchor.Get()) Tweens::MoveLocal(*a, buttonPos_, 0.6f)->SetEase(Ease::InOutQuart);
    if (Widget* f = fader.Get()) {
        Tweens::PunchScale(f->gameObject(), 0.12f, 0.3f);
        WidgetTweens::Alpha(*f, 1, 0.2f);
    }
    // The border appears at full strength and fades out completely.
    if (Sprite* b = border.Get()) WidgetTweens::Alpha(*b, 1, 0, 0.8f)->SetEase(Ease::InQuad);
    // Input opens again after half a second, while the button slide and the border fade are in
    // their last moments.
    co_await Wait::Seconds(0.5f);
    clicked = false;
}

// Three outcomes, tested in this order: enough of everything starts the upgrade, missing dark gold
// alone offers a conversion, and missing materials are refused and listed. Nothing happens during
// an animation or while the level-up screen is on.
void UI_AmuletPopup::UpgradeClicked() {
    if (!Instance() || UI_LevelUp::IsOn || clicked || !SelectedAmuletData) return;
    // A maxed-out amulet has no next step.
    if (SelectedAmuletData->IsMaxedOut()) return;
    const int price = SelectedAmuletData->UpgradeCost();
    if (isUpgradeable && UserProfile::DarkGold() >= price) {
        StartCoroutine(UpgradeSequence());
        return;
    }
    if (isUpgradeable) {
        Handle<UI_AmuletPopup> self = GetHandle<UI_AmuletPopup>();
        UI_ConfirmationPopup::LaunchConvertCoins(
            [self] {
                // Runs the whole check again after the conversion instead of assuming that the
                // dark gold now suffices.
                if (auto* p = self.Get()) p->UpgradeClicked();
            },
            price, true, UI_ConfirmationPopup::NOT_ENOUGH::Gold);
        return;
    }
    Play(AudioConfig::Error);
    // Only the widgets of gems that fall short show the refusal.
    for (const auto& h : materialWidgets)
        if (UI_RecipeItemWidget* w = h.Get(); w && w->gameObject().ActiveInHierarchy() && !ingredientCheck[w->_item])
            w->ShowDeny();
    UI_ConfirmationPopup::LaunchOutOfMaterials(SelectedAmuletData->AmuletRequirements());
}

// Applies one step, then shows it in stages: flash the amulet, fade the old materials out, swap
// texts and widgets unseen, fade the new ones in. It takes about 0.9 s for an amulet that is now
// maxed out and 1.1 s otherwise, with clicked held throughout.
Routine UI_AmuletPopup::UpgradeSequence() {
    clicked = true;
    // The data changes before any effect plays. If the step is refused, the latch is released and
    // the screen stays as it was.
    if (!SelectedAmuletData->Upgrade()) {
        clicked = false;
        co_return;
    }
    // Read again after the step, since the tier, level, price and materials below must be the new
    // ones.
    SelectedAmuletData = AmuletDB::GetData(SelectedAmulet);
    if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) roster->UpdateAmulets();
    Play(AudioConfig::HeroShimmer);
    if (Sprite* s = amuletIcon.Get()) {
        // Setup tints a locked amulet grey, so an unlock has to end on white.
        s->SetColor(Color::White());
        WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 0.5f)->SetEase(Ease::OutQuart);
        Tweens::PunchScale(s->gameObject(), 0.4f, 0.7f);
    }
    if (Sprite* s = amuletTierSprite.Get()) {
        s->SetSpriteName(UI_Amulet::TierSprite(SelectedAmuletData->TierValue()));
        s->SetAlpha(1);
        WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 1.0f)->SetEase(Ease::OutQuart);
        Tweens::PunchScale(s->gameObject(), 0.2f, 0.7f);
    }
    if (Sprite* s = amuletIcon.Get()) {
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Sparkles, s->transform().Position());
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::BigPoof, s->transform().Position());
    }
    Core::RenameLabelArray(levelLabels, SelectedAmuletData->LevelFormatted());
    if (GameObject* o = countLock.Get()) o->SetActive(false);
    if (!levelLabels.empty() && levelLabels[0]) levelLabels[0]->gameObject().SetActive(true);
    // The heroes react one after another, 0.3 s for the first and 0.05 s more for each place in
    // the row.
    for (std::size_t i = 0; i < miniHeroes.size(); ++i)
        if (UI_MiniHeroWidget* w = miniHeroes[i].Get(); w && w->gameObject().ActiveSelf())
            w->UpgradeMiniHero(static_cast<float>(i) / 20.0f + 0.3f);
    if (Widget* w = upgradeFader.Get()) WidgetTweens::Alpha(*w, 0, 0.2f)->SetEase(Ease::InOutQuart);
    if (Widget* w = nextRuneFader.Get()) WidgetTweens::Alpha(*w, 0, 0.2f)->SetEase(Ease::OutQuad);
    co_await Wait::Seconds(0.2f);
    // By now the materials have faded out over the same 0.2 s, so the changes are made out of
    // sight. After a successful step the unlock wording no longer fits, which leaves evolve.
    Core::RenameLabelArray(unlockupgradeLabels, LanguageManager::Get("btn_evolve"));
    if (GameObject* o = unlockEvolveNode.Get()) o->SetActive(false);
    UpdateUpgradePrice();
    co_await Wait::Seconds(0.5f);
    AmuletData* a = SelectedAmuletData;
    // A maxed-out amulet gets the closing text and no new materials; the upgrade group stays faded
    // out.
    if (a->IsMaxedOut()) {
        if (Widget* w = fullyUpgradedFader.Get()) WidgetTweens::Alpha(*w, 1, 0.3f)->SetEase(Ease::OutQuad);
    } else {
        if (GameObject* o = upgradeNode.Get()) o->SetActive(!a->IsLeveledOut() && a->IsUnlocked());
        if (GameObject* o = unlockEvolveNode.Get()) o->SetActive(a->IsLeveledOut() || a->IsLocked());
        // Builds the next step's gems and recomputes isUpgradeable, which must be done before
        // clicked lets another press through.
        SetupMaterials(true);
        // No starting delay here, because the whole group is fading in at the same time.
        IntroduceMaterials(true);
        if (Widget* w = upgradeFader.Get()) WidgetTweens::Alpha(*w, 1, 0.3f)->SetEase(Ease::OutQuad);
        co_await Wait::Seconds(0.2f);
        // The preview returns only when this step filled the tier and the next one is an
        // evolution.
        if (a->IsLeveledOut()) {
            SetupNextRune();
            if (Widget* w = nextRuneFader.Get()) WidgetTweens::Alpha(*w, 1, 0.3f)->SetEase(Ease::OutQuad);
        }
    }
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

// Returns to the hero details if the player came from there, else to an open roster, else to the
// lobby. The target is chosen before CallItQuits, which clears the OriginState it depends on. As
// clicked stays set, On_Amulets ignores events that arrive during the change.
void UI_AmuletPopup::BackClicked() {
    if (clicked) return;
    clicked = true;
    if (UI_Amulet::OriginState == S::HeroDetails) StateManager::GoTo(S::HeroDetails);
    else if (UI_HeroesPopup::Instance()) StateManager::GoTo(S::Heroes);
    else StateManager::GoTo(S::MainLobby);
    CallItQuits();
}

// Resets the selection and the origin before quitting, so a later visit does not inherit them.
void UI_AmuletPopup::CallItQuits() {
    SelectedAmulet = Enums::HeroClass::None;
    UI_Amulet::OriginState = S::None;
    QuitPopup(true);
}

// A true event replays the entrance. A false one closes the popup only when the game has moved to
// the shop or the chests; in other states the popup stays, and the back button closes it by
// itself.
void UI_AmuletPopup::On_Amulets(bool on, Enums::HeroClass) {
    if (clicked) return;
    if (on) {
        StartCoroutine(AnimateIntro(0, 0.4f));
        return;
    }
    const S now = StateManager::ScreenState();
    if (now == S::Shop || now == S::Chests) CallItQuits();
}

}  // namespace qm
