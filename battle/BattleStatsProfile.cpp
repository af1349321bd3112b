/*
 * Holds the battle's running numbers in static fields and shows them through one bar component, if
 * there is one. Awake registers the bar, Setup clears the battle's counters and measures the
 * widths, and the coin setters then store a value and animate its counter. ShowCoinHUD slides the
 * coin counter in for a while, and ClaimGold moves the collected gold to the user profile. Reset
 * clears the fields without touching the bar.
 */
#include "battle/BattleStatsProfile.h"

#include <algorithm>
#include <string>

#include "battle/CombatantLooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/Quillmoor_DataUpLoading.h"
#include "shell/ScreenX.h"
#include "shell/StateManager.h"

namespace qm {

namespace {
using L = CombatantLooks;

Handle<BattleStatsProfile>& InstanceRef() {
    static Handle<BattleStatsProfile> instance;
    return instance;
}

int WidthOf(const Handle<Sprite>& s) { return s.Get() ? s->Width() : 0; }
int FirstLabelWidth(const std::vector<Handle<Label>>& labels) {
    const Label* l = labels.empty() ? nullptr : labels.front().Get();
    return l ? l->Width() : 0;
}
bool ArenaOrDark() { return StateManager::IsArenaBattle() || StateManager::IsDarkBattle(); }
}  // namespace

Handle<BattleStatsProfile> BattleStatsProfile::Instance() { return InstanceRef(); }

void BattleStatsProfile::ResetStats() {
    TileScore.clear();
    AttackAllColours.clear();
}

// Pink is ignored, and a colour is kept once, in the order of first arrival.
void BattleStatsProfile::AddToAttackAll(Enums::TileType colour) {
    if (colour == Enums::TileType::Pink) return;
    if (std::find(AttackAllColours.begin(), AttackAllColours.end(), colour) != AttackAllColours.end()) return;
    AttackAllColours.push_back(colour);
}

void BattleStatsProfile::SetGold(int value) {
    if (BattleStatsProfile* bar = InstanceRef().Get()) bar->UpdateCoinValue(value);
    _gold = value;
}

// Dark gold and arena coins share one counter on the bar, so it shows whichever was set last.
void BattleStatsProfile::SetDarkGold(int value) {
    if (BattleStatsProfile* bar = InstanceRef().Get()) bar->UpdateArenaCoinValue(value);
    _darkgold = value;
}

void BattleStatsProfile::SetArenaCoins(int value) {
    if (BattleStatsProfile* bar = InstanceRef().Get()) bar->UpdateArenaCoinValue(value);
    _arenaCoins = value;
}

void BattleStatsProfile::ShowCoinHUD() {
    ++CoinHudShows;
    BattleStatsProfile* bar = InstanceRef().Get();
    if (!bar) return;
    if (!bar->showcoins) bar->showcoins = bar->StartCoroutine(bar->ShowCoins());
    bar->coinT = 0;
}

void BattleStatsProfile::ClaimGold() {
    if (_gold > 0) {
        // The old balance is read once, so the report and the profile agree: with 500 owned and 40
        // collected, both get 540. Zeroing _gold afterwards makes a second call pay nothing.
        const int before = UserProfile::Gold();
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(
            _gold, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::BattleStatsProfile, before, before + _gold);
        UserProfile::SetGold(before + _gold);
        _gold = 0;
    }
    if (_darkgold > 0) {
        UserProfile::SetDarkGold(UserProfile::DarkGold() + _darkgold);
        _darkgold = 0;
    }
}

// TeamHealth at 0 also tells BattleOpening that no screen handed over a team, and it then sums the
// heroes' health and recovery.
void BattleStatsProfile::Reset() {
    TeamHealth = 0;
    TeamRecovery = 0;
    ForcePause = false;
    ResetStats();
    _hp = 0;
    _turns = 0;
    _gold = 0;
    _darkgold = 0;
    _arenaCoins = 0;
    _isOverWave = false;
    CoinHudShows = 0;
}

void BattleStatsProfile::Awake() {
    InstanceRef() = GetHandle<BattleStatsProfile>();
    ResetStats();
}

void BattleStatsProfile::OnDestroy() {
    if (InstanceRef().Get() == this) InstanceRef() = Handle<BattleStatsProfile>();
}

void BattleStatsProfile::Setup() {
    if (ArenaOrDark()) CoinHudPositionOffY = 200;
    _turns = 0;
    // The delta is the room the background has beyond its label, measured before SetGold resizes
    // it. A background of 170 and a label of 100 give 70, so a label of 120 later makes the
    // background 190.
    _coinBgDelta = WidthOf(CoinBackground) - FirstLabelWidth(CoinLabels);
    SetGold(0);
    // Dark gold of a battle left without the results screen is not carried to the next one.
    _darkgold = 0;
    if (ArenaOrDark()) {
        _arenacoinBgDelta = WidthOf(ArenaCoinBackground) - FirstLabelWidth(ArenaCoinLabels);
        SetArenaCoins(0);
    }
    if (StateManager::IsDarkBattle())
        if (Sprite* bg = ArenaCoinBackground.Get())
            if (GameObject* parent = bg->gameObject().Parent()) parent->SetActive(true);
    // Puts the counter at its hidden height, so the arena and dark offset must be set before this.
    // For a screen width of 720, x is -360.
    if (GameObject* hud = CoinsHudNode.Get())
        hud->transform().SetLocalPosition(
            {-0.5f * static_cast<float>(ScreenX::Width()), static_cast<float>(CoinHudPositionOffY), 0});
}

Routine BattleStatsProfile::ShowCoins() {
    GameObject* hud = CoinsHudNode.Get();
    if (hud) {
        Tweens::Kill(hud);
        Tweens::MoveLocalY(*hud, static_cast<float>(CoinHudPositionY), 0.2f)->SetEase(Ease::OutQuad);
    }
    // Every new coin sets coinT back to 0, so the counter stays while coins keep arriving.
    while (coinT <= 1) {
        coinT += Time::DeltaTime();
        co_await Wait::NextFrame();
    }
    // The node is looked up again because it may have been destroyed during the waits.
    if ((hud = CoinsHudNode.Get())) {
        Tweens::Kill(hud);
        Tweens::MoveLocalY(*hud, static_cast<float>(CoinHudPositionOffY), 0.2f)->SetEase(Ease::InQuart);
    }
    // Clearing the handle lets the next ShowCoinHUD start a new routine.
    showcoins = RoutineHandle();
}

void BattleStatsProfile::UpdateCoinValue(int value) {
    UpdateCounter(CoinLabels, CoinSprite, CoinBackground, _coinBgDelta, value);
}

void BattleStatsProfile::UpdateArenaCoinValue(int value) {
    UpdateCounter(ArenaCoinLabels, ArenaCoinSprite, ArenaCoinBackground, _arenacoinBgDelta, value);
}

void BattleStatsProfile::UpdateCounter(const std::vector<Handle<Label>>& labels, const Handle<Sprite>& sprite,
                                       const Handle<Sprite>& background, int delta, int value) {
    const Color bleach = Color::White() * 2.0f;
    if (Sprite* s = sprite.Get()) {
        L::CompleteTweens(sprite);
        L::ColourFromTo(sprite, bleach, Color::White(), 0.5f);
        L::Punch(&s->gameObject(), 0.5f, 0.3f, 2, 0.2f);
    }
    if (Sprite* bg = background.Get()) {
        // The running flash is finished before GetColor is read; otherwise a second coin during
        // the flash would take the brightened colour as the one to return to.
        L::CompleteTweens(background);
        L::ColourFromTo(background, bleach, bg->GetColor(), 0.5f);
    }
    L::SetText(labels, std::to_string(value));
    // The label's width is read after its new text is set, so the background follows the number.
    if (Sprite* bg = background.Get()) bg->SetWidth(delta + FirstLabelWidth(labels));
}

}  // namespace qm
