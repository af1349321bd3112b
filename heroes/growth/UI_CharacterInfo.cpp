/*
 * Shows one hero's detail screen and starts what can be done to that hero: levelling up,
 * unlocking, evolving and selling tokens. The events hub opens the panel through OnCharacterInfo,
 * which stores the hero in the static Data, and UpdateStats then redraws the labels and sprites
 * from Data and the user profile. LevelUpClicked checks what the player holds, then either unlocks
 * the hero here or opens the level-up popup; both routes are settled in OnHeroUpgrade when the hub
 * reports the upgrade. The number of levels bought at once lives in MultiCounter and multiPrices,
 * which SetupArrows must rebuild after the hero's level or token balance changes. Work that
 * outlives a frame holds handles rather than pointers, because the panel or its parts can go away
 * in between.
 */
#include "heroes/growth/UI_CharacterInfo.h"

#include <algorithm>

#include "arena/UI_ArenaPopup.h"
#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "heroes/amulets/UI_Amulet.h"
#include "heroes/growth/MultiLevelArrows.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/growth/UI_HeroUnlockPopup.h"
#include "heroes/growth/UI_LevelUp.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/TeamRules.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/widgets/UI_TokenInfoTab.h"
#include "heroes/widgets/UI_TokenWidget.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/UI_XpLevelUpPopup.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

using S = Enums::ScreenState;

// One shared slot for the open panel: Awake fills it, OnDestroy empties it and Instance() hands it
// out.
Handle<UI_CharacterInfo>& Current() {
    static Handle<UI_CharacterInfo> h;
    return h;
}

void Play(const char* clip) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip);
}

// FormatPower can give back an empty string, so a price with no grouped text is written as "0"
// instead of leaving the label blank.
std::string N0(int value) {
    const std::string grouped = TeamRules::FormatPower(value);
    return grouped.empty() ? "0" : grouped;
}

// The label lists hold the same text several times over: index 0 takes the first colour and the
// later copies take the second.
void Colour(const std::vector<Handle<Label>>& labels, Color first, Color second) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (Label* l = labels[i].Get()) l->SetColor(i == 0 ? first : second);
}

bool Chinese() { return LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified; }

// Without an SDK instance the checkpoint is dropped, and the caller carries on as usual.
void ReportCheckpoint(Quillmoor_PointConifg::PointConifgEnum point) {
    if (auto* sdk = OrsinaSDKManager::GetInstance()) sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(point));
}

constexpr Color kGold{1, 0.85f, 0.3f, 1}, kGold2{0.55f, 0.35f, 0.1f, 1};
constexpr Color kDarkGold{0.8f, 0.65f, 1, 1}, kDarkGold2{0.3f, 0.2f, 0.45f, 1};
constexpr Color kRed{1, 0, 0, 1};
// The ribbon's resting height on the panel's template.
constexpr float kRibbonY = 470;

}  // namespace

Handle<UI_CharacterInfo> UI_CharacterInfo::Instance() { return Current(); }

// The hero and the choice of levels are static and outlive a panel, so they are cleared here.
// StateOrigin at None makes CloseWindow fall back on the screen noted when the panel was opened.
void UI_CharacterInfo::Reset() {
    Data.reset();
    SelectedHero = -1;
    MultiCounter = 1;
    StateOrigin = S::None;
}

void UI_CharacterInfo::Awake() {
    PopupHelper::Awake();
    Current() = GetHandle<UI_CharacterInfo>();
}

void UI_CharacterInfo::OnDestroy() {
    Subscribe(false);
    // The slot is cleared only while it still points at this panel, so a newer panel that has
    // already registered itself keeps its place.
    if (Current().Get() == this) Current().Reset();
}

void UI_CharacterInfo::OnDisable() {
    Subscribe(false);
    PopupHelper::OnDisable();
}

void UI_CharacterInfo::Start() {
    // Buttons are wired and the hidden pose is set on the first call only; the Subscribe call
    // after this block runs each time, which restores the listeners that OnDisable removed.
    if (!setupDone_) {
        setupDone_ = true;
        Handle<UI_CharacterInfo> h = GetHandle<UI_CharacterInfo>();
        // Turns a member function into a tap callback. It captures a handle and looks it up on
        // each tap, so a callback that outlives the panel does nothing.
        auto bind = [h](void (UI_CharacterInfo::*m)()) {
            return [h, m] {
                if (UI_CharacterInfo* p = h.Get()) (p->*m)();
            };
        };
        RegisterButton(BackButton.Get(), bind(&UI_CharacterInfo::CloseWindow), true);
        RegisterButton(LevelUpButton.Get(), bind(&UI_CharacterInfo::LevelUpClicked), true);
        RegisterButton(EvolveButton.Get(), bind(&UI_CharacterInfo::OnEvolveButtonClicked), true);
        if (Sprite* s = ArrowUpButton.Get()) RegisterButton(&s->gameObject(), bind(&UI_CharacterInfo::ArrowUpClicked), false);
        if (Sprite* s = ArrowDownButton.Get())
            RegisterButton(&s->gameObject(), bind(&UI_CharacterInfo::ArrowDownClicked), false);
        RegisterButton(SkillSwitchButton.Get(), bind(&UI_CharacterInfo::ToggleSkillClicked), false);
        RegisterButton(SellButton.Get(), bind(&UI_CharacterInfo::SellTokens), true);
        RegisterButton(InfoButton.Get(), bind(&UI_CharacterInfo::ShowTokenInfo), true);
        if (Widget* f = Fader.Get()) f->SetAlpha(0);
        if (GameObject* bar = ButtonBar.Get())
            bar->transform().SetLocalPosition({0, static_cast<float>(btsPosYoff), 0});
        // The panel starts inactive and transparent, and waits for UI_On_HeroDetails to bring it
        // up.
        Show(false);
    }
    Subscribe(true);
}

void UI_CharacterInfo::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    // Adding twice would make each event run its handler twice, so a call that asks for the
    // current state returns early. Without a hub subscribed_ keeps its value, and a later call can
    // still do the work.
    if (!hub || on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        hub->UI_On_Hero_LevelUp.Add(this, &UI_CharacterInfo::OnHeroUpgrade);
        hub->UI_On_ItemPopup.Add(this, &UI_CharacterInfo::OnItemPopup);
        hub->UI_On_HeroDetails.Add(this, &UI_CharacterInfo::OnCharacterInfo);
        hub->UI_On_Chests.Add(this, &UI_CharacterInfo::CallItQuits);
    } else {
        hub->UI_On_Hero_LevelUp.Remove(this, &UI_CharacterInfo::OnHeroUpgrade);
        hub->UI_On_ItemPopup.Remove(this, &UI_CharacterInfo::OnItemPopup);
        hub->UI_On_HeroDetails.Remove(this, &UI_CharacterInfo::OnCharacterInfo);
        hub->UI_On_Chests.Remove(this, &UI_CharacterInfo::CallItQuits);
    }
}

// Gate for the level-up, sell and evolve taps: they are refused while the evolution popup opened
// from here is up, while the level-up popup is on, or when another screen holds the state.
bool UI_CharacterInfo::Blocked() const {
    return EvolveOn || UI_LevelUp::IsOn || StateManager::ScreenState() != S::HeroDetails;
}

// ---- Showing a hero ----

// While hidden the panel's parts are inactive, so its buttons take no touches.
void UI_CharacterInfo::Show(bool shown) {
    shown_ = shown;
    if (Widget* f = Fader.Get()) f->gameObject().SetActive(shown);
    if (GameObject* bar = ButtonBar.Get()) bar->SetActive(shown);
}

Routine UI_CharacterInfo::HideAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    // The state is read again after the wait: if the player has come back to the hero details
    // while the fade ran, the panel must stay active.
    if (StateManager::ScreenState() != S::HeroDetails) Show(false);
}

void UI_CharacterInfo::OnCharacterInfo(bool on, std::shared_ptr<HeroData> data) {
    if (!on) {
        if (Widget* f = Fader.Get()) WidgetTweens::Alpha(*f, 0, 0.3f);
        if (GameObject* bar = ButtonBar.Get()) Tweens::MoveLocalY(*bar, static_cast<float>(btsPosYoff), 0.15f);
        // The delay matches the 0.3 second fade, the longer of the two tweens, so the parts go
        // inactive only once they are out of view.
        StartCoroutine(HideAfter(0.3f));
        return;
    }
    Show(true);
    // Noted at opening time because later state changes would overwrite it; CloseWindow uses it
    // when StateOrigin names no screen.
    enteredFrom_ = StateManager::PreviousState();
    // A null hero means the last one is shown again: Data and the chosen number of levels stay as
    // they were. A new hero gets a fresh choice from SetupArrows.
    if (data) {
        Data = std::move(data);
        SelectedHero = Data->Index;
        SetupArrows();
    }
    if (!Data) return;
    UpdateStats();
    StartCoroutine(Entrance());
}

Routine UI_CharacterInfo::Entrance() {
    // The hidden pose is set before the two-frame wait, so the panel does not flash at full
    // opacity while its freshly activated parts settle.
    if (Widget* f = Fader.Get()) f->SetAlpha(0);
    if (GameObject* bar = ButtonBar.Get()) bar->transform().SetLocalPosition({0, static_cast<float>(btsPosYoff), 0});
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    Play(AudioConfig::SlideSoft);
    if (GameObject* bar = ButtonBar.Get())
        Tweens::MoveLocalY(*bar, static_cast<float>(btsPosY), 0.65f)->SetEase(Ease::InOutBack);
    if (Widget* f = Fader.Get()) WidgetTweens::Alpha(*f, 1, 0.15f);
    if (Widget* c = ContentFader.Get()) {
        Tweens::PunchScale(c->gameObject(), 0.07f, 0.4f, 1, 0.5f);
        WidgetTweens::Alpha(*c, 0, 1, 0.3f);
    }
    if (Sprite* b = Border.Get(); b && Data) {
        b->SetColor(ColorList::GetFontColor(Data->TileType, 1));
        WidgetTweens::Alpha(*b, 1, 0, 0.8f);
    }
    if (Sprite* r = Ribbon.Get()) {
        // Only x and z are taken from the current position. The height comes from kRibbonY, so
        // opening the panel again in the middle of the bounce cannot make the ribbon drift: it
        // starts at 445 and springs to 470.
        const Vec3 at = r->transform().LocalPosition();
        Tweens::Complete(&r->gameObject());
        r->transform().SetLocalPosition({at.x, kRibbonY - 25, at.z});
        Tweens::MoveLocalY(r->gameObject(), kRibbonY, 0.9f)->SetEase(Ease::OutElastic);
    }
    if (Sprite* bg = Background.Get()) {
        // The running flash is completed before the colour is read; otherwise a half-faded tint
        // would be taken as the resting colour and kept.
        Tweens::Complete(&bg->gameObject());
        WidgetTweens::ColorTo(*bg, {1.1f, 1.1f, 1.1f, 1}, bg->GetColor(), 0.3f);
    }
    // UpdateStats has already activated the node for the hero's tier, so this fades in just that
    // one.
    for (auto node : {CommonNode, RareNode, EpicNode, LegendaryNode})
        if (GameObject* n = node.Get(); n && n->ActiveSelf())
            if (Widget* w = n->GetComponent<Widget>()) WidgetTweens::Alpha(*w, 0, 1, 0.5f);
}

// Redraws the panel from Data and the profile without changing either. It has to be called after
// anything that alters the hero or the balances, and it ends by going back to the battle skill.
void UI_CharacterInfo::UpdateStats() {
    if (!Data) return;
    HeroData& h = *Data;
    const bool U = h.IsUnlocked();
    const Color font = ColorList::GetFontColor(h.TileType, 1), idle = ColorList::GetIdleColor(h.TileType, 1);
    const Color high = ColorList::GetHighlightColor(h.TileType, 1);
    if (Sprite* s = HeroSprite.Get()) {
        s->SetSpriteName("profile_" + h.Prefix);
        s->transform().SetLocalPosition({static_cast<float>(h.Offset), s->transform().LocalPosition().y, 0});
        s->SetColor(U ? Color::White() : Color{0.7f, 0.7f, 0.7f, 0.5f});
    }
    if (Sprite* s = HeroShadow.Get()) s->SetAlpha(U ? 0.2f : 0.1f);
    Core::RenameLabelArray(NameLabels, Chinese() ? h.ZnName : h.Name);
    Colour(NameLabels, font, idle);
    Core::RenameLabelArray(AttackLabels, Core::ConvertIntToAbbreviatedString(h.DamageAmu(), true));
    Core::RenameLabelArray(HealingLabels, Core::ConvertIntToAbbreviatedString(h.RecoveryAmu(), true));
    Core::RenameLabelArray(HealthLabels, Core::ConvertIntToAbbreviatedString(h.HealthAmu(), true));
    Core::RenameLabelArray(PowerLabels, Core::ConvertIntToAbbreviatedString(h.PowerAmu(), true));
    Colour(PowerLabels, font, idle);
    // A hero at level 0 is shown as level 1.
    const int L = std::max(h.Level, 1), M = h.LevelMax();
    // The slash and maximum turn red at the top level. Level 20 of 40 gives "20[9F93B1FF]/40", and
    // level 40 gives "40[FF0000]/40".
    const std::string tail = std::to_string(L) + (h.Level == M ? "[FF0000]" : "[9F93B1FF]") + "/" + std::to_string(M);
    // The first two labels get the text with colour codes; later ones get plain "20/40", so no
    // code tints them.
    for (std::size_t i = 0; i < LevelLabels.size(); ++i)
        if (Label* l = LevelLabels[i].Get())
            l->SetText(i < 2 ? "[" + ColorList::GetFontString(h.TileType, 1, false) + "]" + tail
                             : std::to_string(L) + "/" + std::to_string(M));
    // This is the price of a single level; OnArrowsChanged replaces it when the player picks
    // another number.
    ShowCost(h.CoinCost(), false);
    if (Sprite* s = CoinTokenCostIcon.Get()) s->SetSpriteName(h.IsDark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x");
    if (UI_TokenWidget* t = TokenWidget.Get()) t->UpdateToken(h, U);
    Core::RenameLabelArray(TokenTitleLabels, LanguageManager::Get(U ? "Tokens" : "heroes_figs"));
    if (GameObject* o = InfoButton.Get()) o->SetActive(!U);
    // Tokens count for an unlocked hero and figurines for a locked one, the same choice
    // LevelUpClicked makes, so the highlight and the tap look at the same balance.
    const int owned = U ? UserProfile::GetTokens(h.Index) : UserProfile::GetFigurines(h.Index);
    if (Sprite* s = EvolutionHighlight.Get()) s->gameObject().SetActive(owned >= h.TokenCost());
    if (Sprite* s = EvolveButtonHighlight.Get()) s->gameObject().SetActive(h.IsReadyToEvolve());
    // The evolve button, the max-stars node and the locked node exclude one another: a locked hero
    // shows the last, an unlocked one shows one of the first two depending on whether stars
    // remain.
    if (GameObject* o = EvolveButton.Get()) o->SetActive(U && h.Stars < h.StarMax);
    Core::RenameLabelArray(EvolveButtonLabels, LanguageManager::Get("btn_evolve"));
    if (GameObject* o = MaxStarsNode.Get()) o->SetActive(U && h.Stars >= h.StarMax);
    if (GameObject* o = LockedNode.Get()) o->SetActive(!U);
    for (const auto& l : UnlockButtonLabels)
        if (l) l->gameObject().SetActive(!U);
    for (const auto& l : LevelUpEvolveLabels)
        if (l) l->gameObject().SetActive(U);
    // A locked hero never counts as maxed, since it still needs the level-up button to be
    // unlocked.
    const bool maxed = U && h.Level >= M;
    if (GameObject* o = LevelUpButtonNode.Get()) o->SetActive(!maxed);
    if (GameObject* o = MaxedButtonNode.Get()) o->SetActive(maxed);
    if (GameObject* o = SellButton.Get()) o->SetActive(h.IsMaxedOut() && UserProfile::GetTokens(h.Index) > 0);
    Core::RenameLabelArray(ClassLabels, LanguageManager::Get(Enums::ToString(h.Class)));
    if (Sprite* s = TileIcon.Get()) s->SetSpriteName(Enums::ToString(h.TileType) + "_tileicon_00_null");
    const Enums::HeroTier tier = h.Tier;
    if (GameObject* o = CommonNode.Get()) o->SetActive(tier == Enums::HeroTier::Common);
    if (GameObject* o = RareNode.Get()) o->SetActive(tier == Enums::HeroTier::Rare);
    if (GameObject* o = EpicNode.Get()) o->SetActive(tier == Enums::HeroTier::Epic);
    if (GameObject* o = LegendaryNode.Get()) o->SetActive(tier == Enums::HeroTier::Legendary);
    if (Sprite* r = Ribbon.Get()) {
        r->SetSpriteName(h.IsDark ? "ribbonWhiteDark" : "ribbonWhite");
        // Mixes one part of the hero's colour with two parts white, so a channel of 0.4 becomes
        // (0.4 + 2) / 3 = 0.8. Dark heroes keep plain white over their own ribbon sprite.
        r->SetColor(h.IsDark ? Color::White() : (font + Color::White() * 2.0f) * (1.0f / 3.0f));
    }
    if (Sprite* t = TierStripe.Get()) {
        t->gameObject().SetActive(tier != Enums::HeroTier::Stock);
        // The starting colour stands for a tier that none of the tests below names; the stripe is
        // hidden for Stock.
        Color c{0.263f, 0.573f, 0.435f, 0.55f};
        if (tier == Enums::HeroTier::Common) c = {0.290f, 0.698f, 0.788f, 0.55f};
        if (tier == Enums::HeroTier::Rare) c = {0.545f, 0.353f, 0.761f, 0.55f};
        if (tier == Enums::HeroTier::Epic) c = {0.745f, 0.529f, 0.322f, 0.55f};
        if (tier == Enums::HeroTier::Legendary) c = {0.745f, 0.282f, 0.607f, 0.55f};
        t->SetColor(c);
    }
    if (Sprite* o = RibbonOutline.Get()) {
        o->gameObject().SetActive(h.IsDark);
        o->SetColor(ColorList::GetFontColor(h.TileType, U ? 0.9f : 0.6f));
    }
    // Sized at once so the ribbon is never far off, then again a few frames later when the new
    // name has been laid out.
    SizeRibbon();
    StartCoroutine(SizeRibbonLater());
    // The class reads in the ribbon's colour.
    Colour(ClassLabels, h.IsDark ? Color::White() : (font + Color::White() * 2.0f) * (1.0f / 3.0f), idle);
    if (Sprite* b = Background.Get()) b->SetSpriteName(h.IsDark ? "StoneBGframeDark" : "StoneBGframe");
    // A locked hero that can be unlocked right now glows as strongly as an owned one.
    const bool bright = U || h.IsReadyToUnlock();
    if (Sprite* g = HeroGlow.Get()) {
        g->gameObject().SetActive(h.IsDark);
        g->SetColor(ColorList::GetHighlightColor(h.TileType, bright ? 1.0f : 0.5f));
    }
    if (Sprite* g = FlameGlow.Get()) {
        g->gameObject().SetActive(h.IsDark && bright);
        g->SetColor(ColorList::GetFontColor(h.TileType, 0.3f));
    }
    (void)high;
    SetupAmulet();
    SetupStars();
    ToggleSkill(true);
}

void UI_CharacterInfo::SizeRibbon() {
    const Label* name = NameLabels.empty() ? nullptr : NameLabels[0].Get();
    // Half the printed name plus a fixed margin, in whole units: a name 200 wide gives 100 + 140 =
    // 240, with the stripe at 236 and the outline at 243. With no name label the width is taken as
    // 200.
    const int width = (name ? static_cast<int>(name->PrintedSize().x) : 200) / 2 + 140;
    if (Sprite* r = Ribbon.Get()) r->SetWidth(width);
    if (Sprite* t = TierStripe.Get()) t->SetWidth(width - 4);
    if (Sprite* o = RibbonOutline.Get()) o->SetWidth(width + 3);
}

// The name's final width is known once it has been laid out.
Routine UI_CharacterInfo::SizeRibbonLater() {
    for (int i = 0; i < 3; ++i) co_await Wait::NextFrame();
    SizeRibbon();
}

void UI_CharacterInfo::ShowCost(int price, bool punch) {
    if (!Data) return;
    const bool dark = Data->IsDark;
    // The hero's own kind decides the currency here: dark heroes are priced in dark gold, the
    // others in gold.
    const int money = dark ? UserProfile::DarkGold() : UserProfile::Gold();
    for (std::size_t i = 0; i < LevelUpCostLabels.size(); ++i)
        if (Label* l = LevelUpCostLabels[i].Get()) {
            l->SetText(N0(price));
            // Red means the balance is below the price; holding exactly the price counts as
            // enough. Only the front label changes, the copies behind it keep their shade.
            if (i == 0) l->SetColor(money < price ? kRed : dark ? kDarkGold : kGold);
            else l->SetColor(dark ? kDarkGold2 : kGold2);
            if (punch && i == 0) Tweens::PunchScale(l->gameObject(), 0.25f, 0.15f);
        }
}

void UI_CharacterInfo::SetupStars() {
    if (!Data) return;
    const HeroData& h = *Data;
    // Rows of six or seven stars are packed closer. If starwidth were 40, six stars would stand 38
    // apart and seven 33 apart.
    const int shrink = h.StarMax == 6 ? 2 : h.StarMax == 7 ? 7 : 0;
    // StarStart is the floor, so a hero whose own count is still lower shows the stars it begins
    // with.
    const int filled = std::max(h.StarStart, h.Stars);
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i) {
        Sprite* s = Stars[static_cast<std::size_t>(i)].Get();
        if (!s) continue;
        // Stars beyond StarMax are hidden, yet still get a sprite and position, so the row is
        // right when a hero with more stars is shown next.
        s->gameObject().SetActive(i < h.StarMax);
        const bool small = h.StarMax > 6;
        s->SetSpriteName(i < filled ? (small ? "star_node_small" : "star_node2")
                                    : (small ? "star_node_off2_small" : "star_node_off2"));
        s->SetColor(h.IsDark && h.IsLocked() ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
        s->transform().SetLocalPosition({static_cast<float>(i * (starwidth - shrink)), 0, 0});
    }
    if (GameObject* row = StarRow.Get()) {
        // Moves the row left by a quarter of the distance between its first and last star, cut to
        // whole units. With starwidth 40 and six stars: -38 * 5 * 0.5 = -95, then -95 / 2 = -47.
        const int x = static_cast<int>((shrink - starwidth) * (h.StarMax - 1) * 0.5f) / 2;
        row->transform().SetLocalPosition({static_cast<float>(x), row->transform().LocalPosition().y, 0});
    }
}

void UI_CharacterInfo::SetupAmulet() {
    // The amulet appears only when dark mode is unlocked and heroPopEnter is set; otherwise the
    // node is hidden and the rest is skipped.
    const bool shown = UserProfile::IsDarkModeUnlocked() && GeneralManager::heroPopEnter;
    if (GameObject* o = AmuletNode.Get()) o->SetActive(shown);
    if (!shown || !Data) return;
    if (UI_Amulet* a = AmuletWidget.Get()) a->Init(Data->Class);
    // The bonus is the gap between the hero's present power and GetPowerSpecificAmu(1). When the
    // gap is zero or less the label is hidden.
    const int bonus = Data->PowerAmu() - Data->GetPowerSpecificAmu(1);
    for (const auto& h : AmuletBonusLabel)
        if (Label* l = h.Get()) {
            l->gameObject().SetActive(bonus > 0);
            l->SetText("+" + Core::ConvertIntToAbbreviatedString(bonus, bonus < 200000));
        }
}

void UI_CharacterInfo::ToggleSkill(bool force) {
    if (!Data) return;
    // A forced call goes back to the battle skill whatever was showing, and skips the animations
    // below; a tap flips between the two.
    leaderOn = force ? false : !leaderOn;
    Core::RenameLabelArray(SkillTextLabels,
                           leaderOn ? Data->MyLeaderSkill.StringFormatted() : Data->MyBattleSkill.StringFormatted());
    Core::RenameLabelArray(SkillTitleLabels, LanguageManager::Get(leaderOn ? "heroes_leader_skill" : "heroes_battle_skill"));
    // The switch carries the letter of the skill a tap would bring up, not the one on show: "B"
    // while the leader skill is displayed.
    if (Label* l = SkillSwitchLabel.Get()) l->SetText(leaderOn ? "B" : "L");
    if (!force && !SkillTextLabels.empty() && SkillTextLabels[0]) {
        WidgetTweens::Alpha(*SkillTextLabels[0], 0, 1, 0.2f);
        Tweens::PunchScale(SkillTextLabels[0]->gameObject(), 0.15f, 0.2f);
    }
    if (GameObject* toggle = force ? nullptr : SkillSwitchButton.Get()) {
        if (Sprite* s = toggle->GetComponent<Sprite>()) WidgetTweens::ColorTo(*s, ColorList::Bleach(), Color::White(), 0.4f);
        Tweens::PunchScale(*toggle, 0.35f, 0.2f);
    }
}

void UI_CharacterInfo::ToggleSkillClicked() { ToggleSkill(false); }

// ---- The multi-level choice ----

void UI_CharacterInfo::SetupArrows() {
    // Old prices are dropped before the null check, so prices of a former hero cannot survive a
    // call without data.
    multiPrices.clear();
    MultiCounter = 1;
    Core::RenameLabelArray(LevelUpEvolveLabels, LanguageManager::Get("btn_levelup"));
    if (!Data) return;
    // The choice depends on the tokens held, which is why this runs again after an upgrade or a
    // token sale.
    const HeroGrowth::Choice c = HeroGrowth::MultiLevel(*Data, UserProfile::GetTokens(Data->Index));
    multiMax = c.multiMax;
    multiPrices = c.multiPrices;
    // An empty price list means there is no choice to make and both arrows vanish. Otherwise the
    // down arrow starts dimmed, because the counter starts at its lowest value, 1.
    const bool arrows = !multiPrices.empty();
    if (Sprite* s = ArrowUpButton.Get()) s->SetAlpha(arrows ? 1.0f : 0.0f);
    if (Sprite* s = ArrowDownButton.Get()) s->SetAlpha(arrows ? 0.15f : 0.0f);
    if (GameObject* o = ArrowUpButton ? &ArrowUpButton->gameObject() : nullptr) o->SetActive(arrows);
    if (GameObject* o = ArrowDownButton ? &ArrowDownButton->gameObject() : nullptr) o->SetActive(arrows);
}

void UI_CharacterInfo::ArrowUpClicked() {
    // Step is given the counter, its limit and both arrows to work on; the price and title are
    // refreshed only when it returns true, so a tap at the end of the range changes nothing here.
    if (MultiLevelArrows::Step(MultiCounter, multiMax, true, ArrowUpButton.Get(), ArrowDownButton.Get())) OnArrowsChanged();
}

void UI_CharacterInfo::ArrowDownClicked() {
    if (MultiLevelArrows::Step(MultiCounter, multiMax, false, ArrowUpButton.Get(), ArrowDownButton.Get())) OnArrowsChanged();
}

void UI_CharacterInfo::OnArrowsChanged() {
    if (!Data) return;
    if (UI_TokenWidget* t = TokenWidget.Get()) t->UpdateTokenRequirements(*Data, MultiCounter);
    // The counter starts at 1 and the list at 0, so three levels read multiPrices[2]. A counter
    // past the list falls back to the price of one level.
    const std::size_t k = static_cast<std::size_t>(MultiCounter - 1);
    const int price = k < multiPrices.size() ? multiPrices[k] : Data->CoinCost();
    // The price is red by the balance of the game's mode (the hero pays with its own kind).
    const int money = StateManager::DarkMode() ? UserProfile::DarkGold() : UserProfile::Gold();
    ShowCost(price, true);
    // Has to follow ShowCost, which colours the same label by the hero's kind and would overwrite
    // this choice.
    if (!LevelUpCostLabels.empty() && LevelUpCostLabels[0])
        LevelUpCostLabels[0]->SetColor(price > money ? kRed : Data->IsDark ? kDarkGold : kGold);
    std::string title = LanguageManager::Get("btn_levelup");
    if (MultiCounter > 1) title += " " + std::to_string(MultiCounter) + "x";
    Core::RenameLabelArray(LevelUpEvolveLabels, title);
    if (Label* l = LevelUpEvolveLabels.empty() ? nullptr : LevelUpEvolveLabels[0].Get()) {
        Tweens::PunchScale(l->gameObject(), 0.1f, 0.25f);
        WidgetTweens::ColorTo(*l, Color::White(), l->GetColor(), 0.35f);
    }
}

// ---- The unlock lesson's figurine gift ----

Routine UI_CharacterInfo::_Tut_PrimmGiveaway() {
    // Tops the hero's figurines up to the unlock requirement during the lesson. The loop below
    // only animates the counter; the profile is not touched until it ends.
    constexpr int kHero = 3;
    if (!TutorialManager::IsTutorialAvailable()) {
        Log::Warning("TRYING TO UNLOCK HERO OUTSIDE TUTORIAL");
        co_return;
    }
    auto hero = HeroDB::GetData(kHero);
    if (!hero) {
        Log::Warning("_Tut_PrimmGiveaway: no hero " + std::to_string(kHero) + "; nothing granted");
        co_return;
    }
    const int owned = UserProfile::GetFigurines(kHero);
    const int needed = Tuning::GetHeroUnlockFigurineRequirement(0, kHero);
    FXManager::CurrentColor = ColorList::GetFontColor(hero->TileType, 1);
    // With 4 owned and 10 needed, 6 are missing and the counter runs from 5 to 10. A player who
    // already has enough gets 0 and the loop is skipped.
    const int missing = std::max(0, needed - owned);
    for (int i = 0; i < missing; ++i) {
        if (auto sm = SoundManager::Instance())
            sm->PlayPitchedSfx(AudioConfig::Combo, 0.9f + static_cast<float>(i) / 10.0f, false, 0.65f);
        if (UI_TokenWidget* token = TokenWidget.Get()) {
            if (Sprite* icon = token->tokenSprite.Get()) {
                const Color c = icon->GetColor();
                WidgetTweens::ColorTo(*icon, c * 3.0f, c, 0.3f);
                if (i % 2 == 0) {
                    Vec3 at = icon->gameObject().transform().Position();
                    at.x += 50;
                    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::SparklesColored, at);
                }
            }
            Tweens::Complete(&token->gameObject());
            Tweens::PunchScale(token->gameObject(), 0.5f, 0.5f);
            token->AnimatePrimUnlock(owned + i + 1, needed);
        }
        // No pause after the last figurine, so the grant follows directly.
        if (i + 1 < missing) co_await Wait::Seconds(0.3f);
    }
    // The grant and the done bit together: the lesson never hands the figurines out twice.
    TutorialManager::CompleteTutorialMoment(Enums::TutorialMoment::UnlockPrimm);
    // The source has to be noted before AddFigurines runs, so that it is in place when the
    // figurines are added.
    GeneralManager::figAddPotID = DataUpEnums::AddPotID::TutorialLightPrimm;
    if (missing > 0) UserProfile::AddFigurines(kHero, missing, true);
    if (Sprite* s = EvolutionHighlight.Get()) s->gameObject().SetActive(true);
    // Set even when nothing was missing, so a player who already had the figurines is not left
    // waiting in the lesson.
    Tutorial::WaitTrigger = true;
}

// ---- Level-up and unlock ----

void UI_CharacterInfo::LevelUpClicked() {
    // The order of checks matters: first the tokens or figurines, then the branch for a locked
    // hero, then the money. Nothing is charged in this method for an unlocked hero; it opens the
    // level-up popup, and OnHeroUpgrade takes over when the hub reports the result.
    if (Blocked() || !Data) return;
    HeroData& h = *Data;
    const bool U = h.IsUnlocked();
    const HeroGrowth::Choice choice{multiMax, multiPrices};
    const HeroGrowth::Ask ask = HeroGrowth::LevelUpAsk(h, choice, MultiCounter);
    const int owned = U ? UserProfile::GetTokens(h.Index) : UserProfile::GetFigurines(h.Index);
    // For a locked hero these are figurines, so UnlockHero can count on having at least the number
    // asked for.
    if (owned < ask.needed) {
        UI_ConfirmationPopup::LaunchOutOfTokens(h.Index, U);
        Play(AudioConfig::Error);
        return;
    }
    // Branches off before the money check: no gold is asked for when a hero is unlocked here.
    if (!U) {
        UnlockHero();
        return;
    }
    const int money = h.IsDark ? UserProfile::DarkGold() : UserProfile::Gold();
    if (money < ask.price) {
        // The dialog can outlast the panel, so the callback holds a handle and does nothing once
        // the panel is gone.
        Handle<UI_CharacterInfo> self = GetHandle<UI_CharacterInfo>();
        UI_ConfirmationPopup::LaunchConvertCoins(
            [self] {
                if (UI_CharacterInfo* p = self.Get()) p->LevelUpConfirmed();
            },
            ask.price, h.IsDark, UI_ConfirmationPopup::NOT_ENOUGH::Gold);
        return;
    }
    if (Events* hub = Events::Instance().Get()) hub->UI_UPDATE_ISSPIRITEUP();
    if (StateManager::ScreenState() == S::HeroDetails) {
        using P = Quillmoor_PointConifg::PointConifgEnum;
        // The flag tells a level-up resumed after converting currency from a direct tap. It is
        // cleared at once, so the next tap is reported as a plain one.
        ReportCheckpoint(compliteHeroUp ? P::Quillmoor_HeroUpgradeCompletion : P::Quillmoor_HeroUpgrade);
        compliteHeroUp = false;
    }
    Play(AudioConfig::HeroLevelButton);
    LoadPopup(Enums::Popups::LevelUpPopup, nullptr);
}

void UI_CharacterInfo::LevelUpConfirmed() {
    compliteHeroUp = true;
    // Goes through the whole tap again rather than straight to the popup, so tokens and balance
    // are checked anew after the conversion.
    LevelUpClicked();
}

void UI_CharacterInfo::UnlockHero() {
    HeroData& h = *Data;
    // Read before the hero is unlocked, because the unlock could change these counts and shift the
    // hero to the wrong place.
    const int slot = StateManager::DarkMode() ? HeroDB::UnlockedDarkHeroesCount() : static_cast<int>(UserProfile::Deck().size());
    const int forest = static_cast<int>(UserProfile::GetLevelProgress_Light(Enums::StageType::Forest, false).size());
    const bool out = HeroGrowth::StaysOut(slot, forest);
    const int R = Tuning::GetHeroUnlockFigurineRequirement(h.TierValue(), h.Index);
    // The figurine count is also taken before the profile changes, since the leftover and both
    // reports are worked out from it.
    const int F = UserProfile::GetFigurines(h.Index);
    // If the profile refuses, the method stops before any flag, report, popup or token conversion.
    if (!UserProfile::UpgradeHeroStars(h.Index)) {
        Log::Warning("UnlockHero: the profile refused to unlock hero " + std::to_string(h.Index));
        return;
    }
    // Tells OnHeroUpgrade to reckon the XP as an unlock; that method clears the flag after using
    // it.
    unlocking = true;
    // Figurines left after paying the requirement. With 12 held and 10 required it is 2: the first
    // report goes from 12 to 2, the second from 2 to 0 as the rest turns into tokens.
    const int L = F - R;
    auto& up = Quillmoor_DataUpLoading::GetInstance();
    up.UpLoadingDataForFig(h.Index, -R, DataUpEnums::CostPotID::HeroUnLock, DataUpEnums::AddPotID::None, F, L);
    up.UpLoadingDataForFig(h.Index, -L, DataUpEnums::CostPotID::HeroFigToToken, DataUpEnums::AddPotID::None, L, 0);
    // The popup's static fields are filled before it is loaded, so it finds them ready when it
    // sets itself up.
    UI_HeroUnlockPopup::FigurinesLeft = L;
    UI_HeroUnlockPopup::Data = Data;
    UserProfile::ConsumeFigurinesAndAddTokens(h.Index, Tuning::RepeatedFigurineTokenConversion * L);
    LoadPopup(Enums::Popups::HeroUnlockPopup, nullptr);
    Play(AudioConfig::HeroLevelButton);
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) {
        lobby->CheckForTeamNotification(h.IsDark);
        lobby->CheckForShopAndChest();
    }
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) {
        // Deck places run from 0 to 4. A slot above 4 means the deck is full, and then, or when
        // StaysOut says so, the hero goes to the top deck instead of a place in the team.
        if (out || slot > 4) {
            team->AddHeroToTopDeck(h.Index);
        } else {
            team->AddToDeck(slot, h.Index);
            if (h.IsDark) team->UpdateWhisps();
            else team->DisableDeckLock(slot);
        }
    }
    if (slot > 4) Preferences::SetInt("newteam", 1);
}

void UI_CharacterInfo::OnHeroUpgrade(std::shared_ptr<HeroData> data) {
    if (!data) return;
    UpdateStats();
    const bool evolved = UI_LevelUp::Evolve;
    // Must come before SetupArrows, which puts MultiCounter back to 1, and before unlocking is
    // cleared; both feed the reward.
    const int xp = HeroGrowth::XpReward(*data, MultiCounter, unlocking, evolved);
    GeneralManager::XpAddPotID = evolved ? DataUpEnums::AddPotID::UpgradeHeroEvolve : DataUpEnums::AddPotID::UpgradeHeroLevels;
    GeneralManager::xpAmount = xp;
    // The level is noted before SetXP, because the added XP may raise it.
    GeneralManager::xpLevelBefore = UserProfile::XPLevel();
    UserProfile::SetXP(UserProfile::XP() + xp);
    unlocking = false;
    // The XP is already in the profile at this point; the routine only plays the effects, so
    // cutting it short loses nothing.
    StartCoroutine(XpReward(xp));
    SetupArrows();
    UpdateStats();
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->UpdateHeroNotifications();
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForTeamNotification();
    Play(AudioConfig::Collect);
}

Routine UI_CharacterInfo::XpReward(int xp) {
    co_await Wait::Seconds(0.2f);
    Sprite* portrait = HeroSprite.Get();
    if (portrait) WidgetTweens::ColorTo(*portrait, ColorList::Bleach(), portrait->GetColor(), 0.6f);
    co_await Wait::Seconds(0.1f);
    // Looked up again after the wait, since the portrait may have been destroyed meanwhile and the
    // earlier pointer would dangle.
    portrait = HeroSprite.Get();
    if (!portrait) co_return;
    const Vec3 at = portrait->transform().Position();
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::SparklesTall, {at.x, at.y + 40, at.z});
    // When the XP brings a new level the orbs fly to the level-up popup's target instead of the
    // HUD bar, after one more frame.
    const bool levelling = UserProfile::IsLevelingUp();
    if (levelling) co_await Wait::NextFrame();
    FXManager* fx = FXManager::Instance().Get();
    UI_HUD* hud = UI_HUD::Instance().Get();
    if (!fx || !hud) co_return;
    const Vec3 to = levelling ? UI_XpLevelUpPopup::XpTargetPos() : hud->GetXpPos();
    fx->ShowFlyingItemFX({at.x, at.y + 30, at.z}, to, xp, Enums::ItemType::XP);
}

// ---- Token sale ----

void UI_CharacterInfo::SellTokens() {
    if (Blocked() || !Data) return;
    Handle<UI_CharacterInfo> self = GetHandle<UI_CharacterInfo>();
    UI_ConfirmationPopup::LaunchSellTokens(
        [self] {
            if (UI_CharacterInfo* p = self.Get()) p->SellExtraTokens();
        },
        Data->Index);
}

void UI_CharacterInfo::SellExtraTokens() {
    if (!Data) return;
    // The sale is worked out when the player confirms, from the tokens held at that moment, not
    // from those held when the dialog opened.
    const HeroGrowth::Sale sale = HeroGrowth::TokenSale(*Data, UserProfile::GetTokens(Data->Index));
    // The profile makes the exchange in one call; if it refuses, no coins fly and the panel stays
    // as it was.
    if (!UserProfile::SellTokens(Data->Index, sale.gold, sale.xp)) return;
    Play(AudioConfig::Coin);
    FXManager* fx = FXManager::Instance().Get();
    UI_HUD* hud = UI_HUD::Instance().Get();
    if (fx && hud) {
        const Vec3 centre = ContentFader ? ContentFader->transform().Position() : transform().Position();
        fx->ShowFlyingItemFX({centre.x + 100, centre.y, centre.z}, hud->GetGoldPos(), sale.gold, Enums::ItemType::Gold);
        fx->ShowFlyingItemFX({centre.x - 100, centre.y, centre.z}, hud->GetXpPos(), sale.xp, Enums::ItemType::XP);
    }
    // Selling tokens changes how many levels can be bought, so the choice is rebuilt before the
    // labels are redrawn.
    SetupArrows();
    UpdateStats();
}

// ---- Evolution ----

void UI_CharacterInfo::OnEvolveButtonClicked() {
    if (Blocked() || !Data || UI_EvolutionPopup::Instance) return;
    // The popup takes its hero from this static field, so it is set before loading.
    UI_EvolutionPopup::Data = Data;
    LoadPopup(Enums::Popups::EvolutionPopup, nullptr);
    if (Widget* f = Fader.Get()) WidgetTweens::Alpha(*f, 0, 0.1f);
    // EvolveOn blocks the other buttons and the way back; watchingEvolution_ makes Update look out
    // for the popup's end.
    EvolveOn = true;
    watchingEvolution_ = true;
}

void UI_CharacterInfo::Update() {
    // There is no closing callback: the popup counts as closed once its Instance is empty. It must
    // therefore have set Instance by the first Update after loading.
    if (!watchingEvolution_ || UI_EvolutionPopup::Instance) return;
    watchingEvolution_ = false;
    EvolveOn = false;
    // Both flags are cleared before this exit, so the buttons are not left blocked if the player
    // has moved to another screen.
    if (StateManager::ScreenState() != S::HeroDetails) return;
    if (Widget* f = Fader.Get()) WidgetTweens::Alpha(*f, 1, 0.2f);
    if (Sprite* b = Border.Get()) WidgetTweens::Alpha(*b, 1, 0, 0.7f);
    if (Widget* c = ContentFader.Get()) Tweens::PunchScale(c->gameObject(), 0.07f, 0.4f, 1, 0.5f);
    UpdateStats();
}

// ---- Leaving ----

void UI_CharacterInfo::CloseWindow() {
    if (EvolveOn) return;
    // An open roster wins over an open arena popup, and both win over the remembered origin, which
    // is consulted only when neither is there.
    if (UI_HeroesPopup::Instance()) {
        StateManager::GoTo(S::Heroes);
        return;
    }
    if (UI_ArenaPopup::Instance()) {
        StateManager::GoTo(S::Arena);
        return;
    }
    if (StateManager::ScreenState() != S::HeroDetails || UI_EvolutionPopup::Instance) return;
    // A StateOrigin set from elsewhere overrides the screen noted when the panel opened.
    const S origin = StateOrigin != S::None ? StateOrigin : enteredFrom_;
    switch (origin) {
        case S::Zone:
        case S::Stall:
            // The store grid's check button is refreshed before the state changes, and only if the
            // grid exists.
            if (Quillmoor_StoreGridWidget::Instance()) Quillmoor_StoreGridWidget::UpdateCheckButton();
            StateManager::GoTo(S::LevelDetails);
            break;
        case S::ItemDetails:
        case S::LevelDetails:
            StateManager::GoTo(S::LevelDetails);
            break;
        case S::Team:
            StateManager::GoTo(S::Team);
            break;
        case S::Heroes:
            StateManager::GoTo(S::Heroes);
            break;
        case S::Arena:
            // The arena popup is known to be closed here, as an open one was handled above, so the
            // way back leads to the lobby with the team blackout forced on.
            StateManager::GoTo(S::MainLobby);
            if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->ForceTeamBlackout(true);
            break;
        default:
            break;
    }
}

void UI_CharacterInfo::OnItemPopup(bool on, Enums::LevelDrop) {
    Widget* f = Fader.Get();
    // A panel that is already nearly invisible is left alone, which also avoids a stray click
    // sound.
    if (!on || !f || f->Alpha() <= 0.01f) return;
    WidgetTweens::Alpha(*f, 0, 0.4f);
    Play(AudioConfig::ClickSmall);
}

void UI_CharacterInfo::CallItQuits(bool on) {
    // The event also fires when the chests close; only their opening fades this panel out.
    if (!on) return;
    Play(AudioConfig::SlideSoftReverse);
    if (Widget* f = Fader.Get()) WidgetTweens::Alpha(*f, 0, 0.2f);
}

void UI_CharacterInfo::ShowTokenInfo() {
    // UpdateStats shows the info button only for a locked hero, so from that button the tab opens
    // for heroes not yet owned.
    if (UI_TokenInfoTab* t = TokenInfoTab.Get(); t && Data) t->ShowInfo(*Data);
}

}  // namespace qm
