/*
 * Shows the spirit screen and sells spirit levels for gold and rain. Build lays out the widgets
 * and stores their handles; Start loads the row of the saved level, wires the buttons and fills in
 * the texts. The arrows change the chosen level count, LevelUpClicked checks both currencies, and
 * UpgradeSpiriter makes the purchase and reloads the row. Data, MultiCounter and multiPrices are
 * shared by these steps and have to describe the same saved level, so SetupArrows runs before
 * UpdateStats after a reload. HideView swaps the purchase area for the maxed text once no level is
 * left.
 */
#include "heroes/spirit/UI_SpiritPopup.h"

#include <algorithm>

#include "data/ColorList.h"
#include "data/Enums.h"
#include "data/SpiritDB.h"
#include "data/SpiritData.h"
#include "heroes/growth/MultiLevelArrows.h"
#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "heroes/spirit/SpiritRules.h"
#include "heroes/team/TeamRules.h"
#include "heroes/tiles/HeroArt.h"
#include "heroes/widgets/UI_TokenWidget.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Particles.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
// Base draw depth of the popup. The offsets added to it in Build set the stacking, from the stone
// background at +1 up to the tooltip text at +22.
constexpr int kDepth = 200;
constexpr Color kFrameColour = Color::White();
const int kRain = Enums::ToInt(Enums::LevelDrop::spriter_00_rain);

// Holds the open popup for Instance(). Awake fills it and OnDestroy clears it, so in between it is
// the one shared reference to this screen.
Handle<UI_SpiritPopup>& Current() {
    static Handle<UI_SpiritPopup> h;
    return h;
}

void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

// The labels start with empty text and are filled later through Core::RenameLabelArray. Code that
// recolours such a set touches index 0 alone, after checking that the list is not empty.
std::vector<Handle<Label>> Pair(GameObject& parent, const std::string& name, int size, Vec3 pos, int depth,
                                Color c = Color::White(), Label::Alignment align = Label::Alignment::Center) {
    return HeroArt::ShadowedLabels(parent, name, "", size, pos, 300, depth, c, align);
}

Widget* NewFader(GameObject& parent, const char* name) { return GameObject::Create(name, &parent)->AddComponent<Widget>(); }

// Six entries, indexed by the row's Color; UpdateStats clamps to 0..5, so adding or removing a
// colour means changing that clamp too.
constexpr Color kNameColors[] = {{0.75f, 0.95f, 1, 1}, {1, 0.95f, 0.6f, 1}, {0.8f, 1, 0.7f, 1},
                                 {1, 0.8f, 0.95f, 1},  {0.85f, 0.8f, 1, 1},  {1, 0.85f, 0.7f, 1}};

}  // namespace

Handle<UI_SpiritPopup> UI_SpiritPopup::Instance() { return Current(); }

// Creates the objects and stores handles in the popup, without reading any player data. Values,
// prices and the level stay blank until Start calls UpdateStats, so a label added here also needs
// a line there.
void UI_SpiritPopup::Build(GameObject& root, UI_SpiritPopup& p) {
    // The backgrounds of a popup opened from the lobby (over the roster they stay hidden).
    GameObject* centre = &BuildFrame(root, p, {0.55f, 0.62f, 0.75f, 1});
    GameObject& outer = p.Fader.Get()->gameObject();
    p.BG = HeroArt::AddSprite(*centre, "BG", "StoneBGframe", HeroArt::kAtlas, {0, 40, 0}, 640, 940, kDepth + 1, kFrameColour)->GetHandle<Sprite>();
    GameObject* ribbon = GameObject::Create("TopRibbonAnimator", centre).Get();
    p.TopRibbonAnimator = ribbon->GetHandle();
    p.TitleNameLabels = Pair(*ribbon, "Name", 44, {0, 470, 0}, kDepth + 6);
    Widget* content = NewFader(*centre, "ContentAlpha");
    p.ContentAlpha = content->GetHandle<Widget>();
    GameObject& f = content->gameObject();
    p.HeroSprite = HeroArt::AddSprite(f, "Spirit", "Fairy_idle_00", "FairyAtlas", {0, 300, 0}, 220, 220, kDepth + 3)->GetHandle<Sprite>();
    // The sparkle burst of a purchase, around the spirit.
    GameObject* burst = GameObject::Create("Particles", &f).Get();
    burst->transform().SetLocalPosition({0, 260, 0});
    Particles* sparkle = burst->AddComponent<Particles>();
    sparkle->SetDepth(kDepth + 4);
    sparkle->startColor = {1, 0.95f, 0.6f, 1};
    sparkle->startSize = 7;
    sparkle->startLifetime = 0.9f;
    sparkle->startSpeed = 260;
    sparkle->shapeWidth = 160;
    p.particles = sparkle->GetHandle<Particles>();
    p.LevelLabels = Pair(f, "Level", 36, {0, 170, 0}, kDepth + 6, {1, 0.92f, 0.6f, 1});
    // The three arrays run in parallel: attack, recovery, health. Index i has to mean the same
    // stat in each, or a title would stand beside another stat's numbers.
    const char* titles[3] = {"heroes_attack", "heroes_recovery", "heroes_health"};
    std::vector<Handle<Label>>* now[3] = {&p.AttackLabels, &p.HealingLabels, &p.HealthLabels};
    std::vector<Handle<Label>>* add[3] = {&p.AddAttackLabels, &p.AddHealingLabels, &p.AddHealthLabels};
    for (int i = 0; i < 3; ++i) {
        // The rows are 56 apart, at y = 90, 34 and -22.
        const float y = 90.0f - 56.0f * static_cast<float>(i);
        // Right-aligned against the values, so a long word never runs into them.
        PopupLayout::AddLabel(f, std::string(titles[i]) + "Title", LanguageManager::Get(titles[i]), 24, {-270, y, 0}, 200,
                              kDepth + 6, {1, 0.95f, 0.8f, 1})
            ->SetAlignment(Label::Alignment::Right);
        *now[i] = Pair(f, std::string(titles[i]) + "Now", 28, {-10, y, 0}, kDepth + 6, Color::White(), Label::Alignment::Left);
        *add[i] = Pair(f, std::string(titles[i]) + "Add", 28, {110, y, 0}, kDepth + 6, Color::White(), Label::Alignment::Left);
    }
    GameObject* power = GameObject::Create("PowerNode", &f).Get();
    power->transform().SetLocalPosition({-90, -110, 0});
    p.powerNode = power->GetHandle();
    // This first power display supplies the starting figure in Start and stays in view until a
    // purchase replaces it with a fresh copy under the same node.
    p.powerTemplate = Quillmoor_PowerPopUI::Build(*power, {0, 0, 0})->GetHandle<Quillmoor_PowerPopUI>();
    Widget* maxObj = NewFader(f, "MaxObj");
    // Starts both transparent and inactive; HideView has to activate it before fading it in.
    maxObj->SetAlpha(0);
    maxObj->gameObject().SetActive(false);
    PopupLayout::AddLabel(maxObj->gameObject(), "Text", LanguageManager::Get("spirit_maxed"), 30, {0, -220, 0}, 520,
                          kDepth + 6, {1, 0.92f, 0.6f, 1});
    p.MaxObj = maxObj->GetHandle<Widget>();
    Widget* bottom = NewFader(f, "ButtomUI");
    p.ButtomUI = bottom->GetHandle<Widget>();
    GameObject& b = bottom->gameObject();
    p.TokensTitleLabels = Pair(b, "RainTitle", 22, {0, -190, 0}, kDepth + 6, {1, 0.95f, 0.8f, 1});
    p.TokenWidget = UI_TokenWidget::Build(b, "TokenWidget", {-20, -240, 0}, kDepth + 6)->GetHandle<UI_TokenWidget>();
    p.EvolutionHighlight = HeroArt::AddSprite(b, "Highlight", "HeroSlotHighlight", HeroArt::kAtlas, {0, -350, 0}, 320, 130, kDepth + 7)->GetHandle<Sprite>();
    p.ArrowDownButton = HeroArt::AddSprite(b, "ArrowDown", "arrow_down", HeroArt::kAtlas, {-200, -350, 0}, 56, 56, kDepth + 9)->GetHandle<Sprite>();
    p.ArrowUpButton = HeroArt::AddSprite(b, "ArrowUp", "arrow_up", HeroArt::kAtlas, {200, -350, 0}, 56, 56, kDepth + 9)->GetHandle<Sprite>();
    for (auto* a : {&p.ArrowDownButton, &p.ArrowUpButton}) (*a)->gameObject().AddComponent<Widget>();
    GameObject* button = PopupLayout::AddButton(b, "LevelUpButton", "", {0, -350, 0}, 300, 110, "green", kDepth + 8);
    p.LevelUpButton = button->GetHandle();
    // The title, coin and price hang under the button's Face child when there is one, otherwise
    // under the button itself, so the button still gets its contents either way.
    GameObject* face = button->FindChild("Face");
    GameObject& host = face ? *face : *button;
    Widget* node = NewFader(host, "LevelUpButtonNode");
    p.LevelUpButtonNode = node->GetHandle<Widget>();
    p.LevelUpEvolveLabels = Pair(node->gameObject(), "Title", 26, {0, 22, 0}, kDepth + 12);
    HeroArt::AddSprite(node->gameObject(), "Coin", "CoinIconUI3_1.5x", "HUDAtlas", {-60, -16, 0}, 30, 30, kDepth + 12);
    p.LevelUpCostLabels = Pair(node->gameObject(), "Cost", 28, {20, -16, 0}, kDepth + 12);
    Widget* maxed = NewFader(host, "MaxedButtonNode");
    maxed->SetAlpha(0);
    p.MaxedButtonNode = maxed->GetHandle<Widget>();
    GameObject* left = GameObject::Create("LeftAnchorNode", &outer).Get();
    p.LeftAnchorNode = left->GetHandle();
    p.Info = HeroArt::AddSprite(*left, "Info", "info_toggle", HeroArt::kAtlas, {450, 470, 0}, 52, 52, kDepth + 7)->gameObject().GetHandle();
    GameObject* tip = GameObject::Create("Tip", &outer).Get();
    // Covers 720 by 1280 at an alpha of 0.01, so it is practically invisible. Its depth puts it
    // above the popup's own widgets and just below the tooltip panel and text.
    Sprite* catcher = HeroArt::AddSprite(*tip, "BlackBG", "Blackout_black", PopupLayout::kAtlas, {0, -40, 0}, 720, 1280, kDepth + 20,
                          {0, 0, 0, 0.01f});
    p.BlackBG = catcher->gameObject().GetHandle();
    p.TooltipBG = HeroArt::AddSprite(*tip, "TooltipBG", "StoneBGframe", HeroArt::kAtlas, {60, 340, 0}, 460, 205, kDepth + 21)->GetHandle<Sprite>();
    p.ToolTipLabel =
        PopupLayout::AddLabel(*tip, "Text", "", 22, {60, 380, 0}, 420, kDepth + 22, Color::White())->GetHandle<Label>();
    tip->SetActive(false);
    BuildBackButton(root, p);
}

void UI_SpiritPopup::Awake() {
    HeroOverlayPopup::Awake();
    Current() = GetHandle<UI_SpiritPopup>();
}

// Unhooks the listener only if Start managed to add it, then sends the spirit update whether or
// not this popup was subscribed, so listeners can recheck after the screen closes.
void UI_SpiritPopup::OnDestroy() {
    if (Events* hub = Events::Instance().Get()) {
        if (subscribed_) hub->UI_On_Spirite.Remove(this, &UI_SpiritPopup::OnLaunchPopup);
        hub->UI_UPDATE_ISSPIRITEUP();
    }
    // Cleared only while it still points here: if another spirit popup has registered in its Awake
    // before this one is destroyed, its entry must survive.
    if (Current().Get() == this) Current().Reset();
}

// Order matters here: the power baseline is read before any purchase can happen, Data is loaded
// before the texts that use it, and HideView comes last because it refreshes the preview from
// labels UpdateStats has filled.
void UI_SpiritPopup::Start() {
    HeroOverlayPopup::Start();
    if (Quillmoor_PowerPopUI* p = powerTemplate.Get()) {
        p->SetPowerLast();
        _lastPower = p->_lastPower;
    }
    // The button callbacks hold a handle rather than a raw pointer and look it up at each click,
    // so a click arriving after the popup is gone does nothing.
    Handle<UI_SpiritPopup> self = GetHandle<UI_SpiritPopup>();
    auto bind = [self](void (UI_SpiritPopup::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    if (Sprite* s = ArrowUpButton.Get()) RegisterButton(&s->gameObject(), bind(&UI_SpiritPopup::ArrowUpClicked), false);
    if (Sprite* s = ArrowDownButton.Get()) RegisterButton(&s->gameObject(), bind(&UI_SpiritPopup::ArrowDownClicked), false);
    RegisterButton(LevelUpButton.Get(), bind(&UI_SpiritPopup::LevelUpClicked), true);
    StartFrame();
    // Levels 0 and 1 both read row 0; level 8 reads row 7. Without a row the arrows, texts and
    // intro are skipped, and HideView treats the screen as having nothing to sell.
    Data = SpiritDB::GetDataByIndex(std::max(1, UserProfile::SpriterLevel()) - 1);
    if (Data) {
        SetupArrows();
        UpdateStats();
        StartCoroutine(Intro(kFrameColour));
    }
    HideView();
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_On_Spirite.Add(this, &UI_SpiritPopup::OnLaunchPopup);
        subscribed_ = true;
    }
}

// Rewrites the texts from Data and the saved profile. Data must already be the row of the saved
// level, and MultiCounter must already be reset, since the preview is computed for that many
// levels.
void UI_SpiritPopup::UpdateStats() {
    if (!Data) return;
    // Keeps the index inside kNameColors: -1 becomes 0 and 9 becomes 5.
    const std::size_t colour = static_cast<std::size_t>(std::clamp(Data->Color, 0, 5));
    Core::RenameLabelArray(TitleNameLabels, SpiritDB::GetNameStr(*Data));
    if (!TitleNameLabels.empty() && TitleNameLabels[0]) TitleNameLabels[0]->SetColor(kNameColors[colour]);
    Core::RenameLabelArray(LevelLabels, "Lv." + Core::ConvertIntToAbbreviatedString(Data->Lv, true));
    // Zero levels ahead gives the present totals; UpdatePropertyValue asks the same function with
    // MultiCounter to get the totals after a purchase.
    const SpiritDB::Property total = SpiritDB::GetProperty(0, false);
    Core::RenameLabelArray(AttackLabels, "+ " + Core::ConvertIntToAbbreviatedString(total.Atk, true));
    Core::RenameLabelArray(HealingLabels, "+ " + Core::ConvertIntToAbbreviatedString(total.Rec, true));
    Core::RenameLabelArray(HealthLabels, "+ " + Core::ConvertIntToAbbreviatedString(total.HP, true));
    // Has to follow the three total labels, because at the last level the preview is built from
    // their text.
    UpdatePropertyValue();
    const int rain = UserProfile::GetSpriterRains(kRain);
    // The highlight looks at rain alone, and holding exactly the cost is enough. It can therefore
    // be lit while the price is red for lack of gold.
    if (Sprite* s = EvolutionHighlight.Get()) s->gameObject().SetActive(rain >= Data->RainCost);
    Core::RenameLabelArray(TokensTitleLabels, LanguageManager::Get("SpriterRain"));
    if (Widget* w = LevelUpButtonNode.Get()) w->SetAlpha(1);
    if (Widget* w = MaxedButtonNode.Get()) w->SetAlpha(0);
    Core::RenameLabelArray(LevelUpEvolveLabels, LanguageManager::Get(Data->IsStage != 0 ? "btn_breakthrough" : "btn_levelup"));
    SetLevelUpCostLabels(Data->GoldCost);
    if (UI_TokenWidget* t = TokenWidget.Get()) t->updateSpiritRain(*Data);
}

void UI_SpiritPopup::SetLevelUpCostLabels(int price) {
    Core::RenameLabelArray(LevelUpCostLabels, TeamRules::FormatPower(price));
    if (!LevelUpCostLabels.empty() && LevelUpCostLabels[0]) {
        // Red means gold is short of this price; holding exactly the price keeps the normal
        // colour, matching the check in LevelUpClicked.
        LevelUpCostLabels[0]->SetColor(UserProfile::Gold() < price ? Color{1, 0, 0, 1} : ColorList::GoldFontColor());
        Tweens::PunchScale(LevelUpCostLabels[0]->gameObject(), 0.25f, 0.15f, 4, 0.4f);
    }
}

// Returns the choice to one level and rebuilds the price list for the current row. It has to run
// again after each purchase, because the cap and the prices both depend on the saved level and the
// rain left.
void UI_SpiritPopup::SetupArrows() {
    MultiCounter = 1;
    multiPrices.clear();
    multiMax = SpiritRules::MultiMax();
    // A breakthrough row, or a cap below 2, is sold one level at a time. multiPrices then stays
    // empty, which tells the purchase code to use the row's own GoldCost.
    const bool several = Data && Data->IsStage == 0 && multiMax >= 2;
    if (several) {
        int sum = 0;
        // Stores running totals, so entry k is the price of k + 1 levels. Level costs of 100, 120
        // and 150 give 100, 220 and 370.
        for (int k = 0; k < multiMax; ++k) multiPrices.push_back(sum += SpiritDB::GetGoldCostForEveryLevel(k));
    }
    if (Sprite* s = ArrowUpButton.Get()) s->SetAlpha(several ? 1.0f : 0.0f);
    // The counter starts at 1 and cannot go lower, so the down arrow begins dimmed rather than
    // hidden; with no choice to make, both arrows are fully transparent.
    if (Sprite* s = ArrowDownButton.Get()) s->SetAlpha(several ? 0.15f : 0.0f);
}

// Fills the preview column for the chosen count. With levels left it shows the totals after the
// purchase; at the last level there is no next row to preview, so it works from the present totals
// instead.
void UI_SpiritPopup::UpdatePropertyValue() {
    if (SpiritRules::LevelsLeft() == 0) {
        for (auto [added, total] : {std::pair{&AddAttackLabels, &AttackLabels}, std::pair{&AddHealingLabels, &HealingLabels},
                                    std::pair{&AddHealthLabels, &HealthLabels}}) {
            const std::string t = !total->empty() && (*total)[0] ? (*total)[0]->Text() : "";
            Core::RenameLabelArray(*added, "+ " + t);
        }
        return;
    }
    const SpiritDB::Property a = SpiritDB::GetProperty(MultiCounter, true);
    const SpiritDB::Property t = SpiritDB::GetProperty(MultiCounter, false);
    // The number shown is the total after the purchase, while the gain only picks the colour. A
    // gain of 20 that leads to 520 shows 520 in green; a gain of 0 shows the unchanged total in
    // the muted colour.
    auto text = [](int added, int after) {
        return std::string(" + [") + (added <= 0 ? "9F93B1FF" : "00FF00") + "]" +
               Core::ConvertIntToAbbreviatedString(after, true);
    };
    Core::RenameLabelArray(AddAttackLabels, text(a.Atk, t.Atk));
    Core::RenameLabelArray(AddHealingLabels, text(a.Rec, t.Rec));
    Core::RenameLabelArray(AddHealthLabels, text(a.HP, t.HP));
}

void UI_SpiritPopup::ArrowUpClicked() {
    // The refresh runs only when Step reports a change, so a click that changes nothing does not
    // replay the price and title animations.
    if (MultiLevelArrows::Step(MultiCounter, multiMax, true, ArrowUpButton.Get(), ArrowDownButton.Get())) OnArrowClicked();
}

void UI_SpiritPopup::ArrowDownClicked() {
    if (MultiLevelArrows::Step(MultiCounter, multiMax, false, ArrowUpButton.Get(), ArrowDownButton.Get())) OnArrowClicked();
}

// Brings the preview, rain requirement and price into line with the new count. The row and the
// saved level are untouched, so Data and multiPrices stay valid.
void UI_SpiritPopup::OnArrowClicked() {
    UpdatePropertyValue();
    if (UI_TokenWidget* t = TokenWidget.Get(); t && Data) t->UpdateSpiritRainRequirements(*Data, MultiCounter);
    // The count starts at 1 and the list at 0: three levels read entry 2, the summed price of all
    // three. If the list has no such entry, the price label keeps its last value.
    const std::size_t k = static_cast<std::size_t>(MultiCounter - 1);
    if (k < multiPrices.size()) SetLevelUpCostLabels(multiPrices[k]);
    Core::RenameLabelArray(LevelUpEvolveLabels, LanguageManager::Get("btn_levelup"));
    if (Label* title = LevelUpEvolveLabels.empty() ? nullptr : LevelUpEvolveLabels[0].Get()) {
        Tweens::PunchScale(title->gameObject(), 0.1f, 0.25f, 4, 0.4f);
        WidgetTweens::ColorTo(*title, Color::White(), title->GetColor(), 0.35f);
    }
}

// Refreshes the shown price and rain need, then checks gold before rain. If either is short it
// opens the matching shortfall screen and stops, so nothing is spent on that path.
void UI_SpiritPopup::LevelUpClicked() {
    if (!Data || SpiritRules::LevelsLeft() == 0) return;
    const std::size_t k = static_cast<std::size_t>(MultiCounter - 1);
    SetLevelUpCostLabels(k < multiPrices.size() ? multiPrices[k] : Data->GoldCost);
    if (UI_TokenWidget* t = TokenWidget.Get()) t->UpdateSpiritRainRequirements(*Data, MultiCounter);
    // The list is read only when it has entries and the row is not a breakthrough. In that case k
    // must lie inside it, so MultiCounter has to stay between 1 and the number of prices.
    const int G = Data->IsStage != 0 || multiPrices.empty() ? Data->GoldCost : multiPrices[k];
    const int R = SpiritDB::GetRainNumByCount(MultiCounter);
    Handle<UI_SpiritPopup> self = GetHandle<UI_SpiritPopup>();
    // Handed to the shortfall screen as its callback. It runs the whole click again, so gold and
    // rain are both checked afresh against the balances held at that moment.
    auto again = [self] {
        if (auto* p = self.Get()) p->LevelUpClicked();
    };
    if (UserProfile::Gold() < G) {
        UI_ConfirmationPopup::LaunchConvertCoins(again, G, false, UI_ConfirmationPopup::NOT_ENOUGH::Gold);
        return;
    }
    if (UserProfile::GetSpriterRains(kRain) < R) {
        UI_ConfirmationPopup::LaunchConvertCoins(again, R, false, UI_ConfirmationPopup::NOT_ENOUGH::Spirite);
        return;
    }
    // Reached only when both balances cover the cost. Clearing first removes sparks left from a
    // previous purchase, so quick repeated clicks do not pile up bursts.
    if (Particles* burst = particles.Get()) {
        burst->Clear();
        burst->Emit(80);
    }
    UpgradeSpiriter();
    // Must come after the upgrade, because it decides from the saved level whether that purchase
    // reached the end of the table.
    HideView();
}

// Works out the gold and rain again from the same row and count that LevelUpClicked checked. The
// two calculations have to stay alike, or the amount charged would differ from the amount tested.
void UI_SpiritPopup::UpgradeSpiriter() {
    const std::size_t k = static_cast<std::size_t>(MultiCounter - 1);
    const int G = Data->IsStage != 0 || multiPrices.empty() ? Data->GoldCost : multiPrices[k];
    const int R = SpiritDB::GetRainNumByCount(MultiCounter);
    // A count beyond the table's end is never bought (the offer stops there; this guards a stale count).
    const int levels = std::min(MultiCounter, SpiritRules::LevelsLeft());
    if (levels < 1) return;
    if (Data->IsStage == 1) SpiritDB::IsFirstBreak = true;
    if (SpiritDB::IsFirstBreak)
        if (GeneralManager* gm = GeneralManager::Instance().Get()) gm->isAblePopupSpriteRain = true;
    Play(AudioConfig::HeroLevelButton);
    // Rain, levels and gold go to the profile in one call. If it refuses, the method returns
    // before reloading, so Data, the arrows and the texts keep showing the level still held.
    if (!UserProfile::UpgradeSpriterMultipleLevels({{kRain, R}}, levels, G)) return;
    // The saved level has moved, so the old row no longer applies. Buying 3 levels from level 4
    // leads to level 7, which is row 6.
    Data = SpiritDB::GetDataByIndex(std::max(1, UserProfile::SpriterLevel()) - 1);
    if (!Data) return;
    if (UI_TokenWidget* t = TokenWidget.Get()) t->updateSpiritRain(*Data);
    // Runs before UpdateStats so the preview is computed for one level; otherwise it would still
    // use the count just bought.
    SetupArrows();
    UpdateStats();
    // Removes the copy made by the previous purchase, so at most one is kept under the node.
    if (Quillmoor_PowerPopUI* old = _PowerChange.Get()) Destroy(&old->gameObject());
    if (GameObject* node = powerNode.Get()) {
        Quillmoor_PowerPopUI* copy = Quillmoor_PowerPopUI::Build(*node, {0, 0, 0});
        if (Quillmoor_PowerPopUI* t = powerTemplate.Get()) t->gameObject().SetActive(false);
        copy->ShowPower(_lastPower);
        // The new figure becomes the starting point of the next display. If power goes from 1000
        // to 1200, the following purchase counts from 1200.
        _lastPower = copy->_nowPower;
        _PowerChange = copy->GetHandle<Quillmoor_PowerPopUI>();
    }
}

// Does nothing while a row is loaded and levels remain, so it can be called after any purchase.
// Otherwise it fades in the maxed text and fades out the purchase area.
void UI_SpiritPopup::HideView() {
    if (SpiritRules::LevelsLeft() > 0 && Data) return;
    if (Widget* m = MaxObj.Get()) {
        m->gameObject().SetActive(true);
        WidgetTweens::Alpha(*m, 1, 0.2f)->SetEase(Ease::InOutQuad);
    }
    UpdatePropertyValue();
    if (Widget* b = ButtomUI.Get()) {
        WidgetTweens::Alpha(*b, 0, 0.2f)->SetEase(Ease::InOutQuad);
        // The area is switched off after 0.2 seconds, the length of its fade; doing it at once
        // would cut the fade short. The handle is checked again because the popup may be closed
        // during the wait.
        Handle<Widget> h = ButtomUI;
        Tweens::Delay(0.2f, [h] {
            if (Widget* w = h.Get()) w->gameObject().SetActive(false);
        });
    }
}

void UI_SpiritPopup::BackClicked() { ReturnFrom(S::Spirite); }

// Only the off signal matters here: it closes the popup. An on signal is ignored, since this
// instance is already open.
void UI_SpiritPopup::OnLaunchPopup(bool on) {
    if (!on) QuitPopup(true);
}

void UI_SpiritPopup::Showtips(bool state) { ShowTip(state, "spirite_tips", 280, 205); }

}  // namespace qm
