/*
 * Keeps the battle's running totals and drives the top bar that shows them, together with its
 * pause and pass-level buttons. The totals live apart from the bar: the setters look up the
 * registered instance, refresh its counter if there is one, and store the value either way. Setup
 * needs the widgets already assigned, because it hides the buttons, measures the counter
 * backgrounds and starts the routine that fades the buttons with the board's state. An accepted
 * pass-level press picks a star result, fits the turn count to it, then raises a loss at once or a
 * win after a short delay.
 */
#include "battle/flow/BattleStatsProfile.h"

#include <algorithm>
#include <string>

#include "battle/combatants/CombatantLooks.h"
#include "battle/board/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/Timer.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/board/SelectionManager.h"
#include "battle/flow/CinematicManager.h"
#include "data/LevelData.h"
#include "data/Quillmoor_ControllerDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PassLevelPowerDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"

namespace qm {

void BattleStatsProfile::PauseGame() { UI_PausePopup::PauseGame(); }

namespace {
using L = CombatantLooks;

Handle<BattleStatsProfile>& InstanceRef() {
    static Handle<BattleStatsProfile> instance;
    return instance;
}

// A missing widget counts as width 0, so Setup can measure a bar that lacks some of its parts.
int WidthOf(const Handle<Sprite>& s) { return s.Get() ? s->Width() : 0; }
int FirstLabelWidth(const std::vector<Handle<Label>>& labels) {
    const Label* l = labels.empty() ? nullptr : labels.front().Get();
    return l ? l->Width() : 0;
}
bool ArenaOrDark() { return StateManager::IsArenaBattle() || StateManager::IsDarkBattle(); }
}  // namespace

Handle<BattleStatsProfile> BattleStatsProfile::Instance() { return InstanceRef(); }

void BattleStatsProfile::PassGame() {
    const Timer* fuse = Timer::Instance().Get();
    // A press is dropped while the board is busy: selection blocked, tutorial running or fuse
    // burning.
    if (SelectionManager::SelectionIsBlocked() || GameManager::GameplayState() == Enums::GameplayState::Tutorial ||
        (fuse && fuse->ticking))
        return;
    GeneralManager* gm = GeneralManager::Instance().Get();
    // Either flag stops a second press from paying out the same battle twice.
    if (_passing || (gm && gm->isPassLevel)) return;
    GameManager* board = GameManager::Instance().Get();
    const int levelId = UserProfile::GetCurrentLevelIndex(StateManager::DarkMode(), Enums::LevelMode::Easy);
    // Every accepted press is reported with what it led to: the month-card offer, a loss or
    // the stars given.
    auto report = [levelId](DataUpEnums::PassLevelResult result) {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForPassLevelButton(levelId, StateManager::DarkMode(), result);
    };
    // Without the month card the press only opens the offer. It returns before both flags are set,
    // so the button still works afterwards.
    if (!Quillmoor_MonthCardPayDB::getMonthCardPayState()) {
        ForcePause = false;
        if (gm) gm->CreatBuyMonthPassLevelPop(board ? board->PopupNest.Get() : nullptr);
        report(DataUpEnums::PassLevelResult::Pop);
        return;
    }
    if (gm) gm->isPassLevel = true;
    _passing = true;
    BattleStatsProfile* bar = InstanceRef().Get();
    if (bar) {
        if (GameObject* mask = bar->PassLevelMask.Get()) mask->SetActive(true);
        if (Sprite* button = bar->PassLevelButton.Get()) {
            // Finish the running fade or punch first, so the new punch starts from the button's
            // resting scale.
            L::CompleteTweens(bar->PassLevelButton);
            L::Punch(&button->gameObject(), 0.5f, 0.5f, 10, 1.0f);
            L::ColourFromTo(bar->PassLevelButton, Color::White() * 3.0f, Color::White(), 0.5f);
        }
    }
    const int passStar = Quillmoor_PassLevelPowerDB::GetInstance().GetNowLevelPassStar(levelId, GeneralManager::DeckPower);
    // The turn count is settled before any hub event goes out, so listeners that read it get the
    // adjusted number.
    if (const auto& row = LevelManager::LevelNewData)
        _turns = PassTurns(passStar, _turns, row->StarRequirements[0], row->StarRequirements[1]);
    else
        Log::Warning("BattleStatsProfile.PassGame: the level has no star limits; the turn count stays");
    Log::Info("BattleStatsProfile.PassGame----------" + std::to_string(passStar));
    // The cast relies on the enum holding the results for 0 to 3 stars at values 1 to 4, in that
    // order; 2 stars gives 3. Anything outside 0 to 3 is reported as None.
    report(passStar >= 0 && passStar <= 3 ? static_cast<DataUpEnums::PassLevelResult>(passStar + 1)
                                          : DataUpEnums::PassLevelResult::None);
    Events* hub = Events::Instance().Get();
    // A negative result ends the battle as a loss too, though PassTurns leaves its turn count
    // alone.
    if (passStar <= 0) {
        if (hub) hub->BATTLE_GAMEOVER_PASS();
        return;
    }
    LevelManager::EnemyKills_Pass();
    if (CinematicManager* director = CinematicManager::Instance().Get()) director->FinishWave_Pass();
    // The delay needs a bar to run the coroutine on; without one the win is raised immediately.
    if (bar) bar->StartCoroutine(bar->PassWin(passStar));
    else if (hub) hub->BATTLE_COMPLETE_LEVEL_PASS(passStar);
}

Routine BattleStatsProfile::PassWin(int passStar) {
    co_await Wait::Seconds(1.4f);
    // The hub is looked up after the wait, because it may have gone in the meantime.
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_COMPLETE_LEVEL_PASS(passStar);
}

void BattleStatsProfile::ResetStats() {
    TileScore.clear();
    AttackAllColours.clear();
}

// Keeps each colour once, in order of arrival; Pink is never stored. The list lasts one move, as
// OnMoveStart empties it.
void BattleStatsProfile::AddToAttackAll(Enums::TileType colour) {
    if (colour == Enums::TileType::Pink) return;
    if (std::find(AttackAllColours.begin(), AttackAllColours.end(), colour) != AttackAllColours.end()) return;
    AttackAllColours.push_back(colour);
}

void BattleStatsProfile::SetGold(int value) {
    if (BattleStatsProfile* bar = InstanceRef().Get()) bar->UpdateCoinValue(value);
    _gold = value;
}

// Dark gold and arena coins are separate totals but share one counter on the bar, so the last one
// set is the one shown.
void BattleStatsProfile::SetDarkGold(int value) {
    if (BattleStatsProfile* bar = InstanceRef().Get()) bar->UpdateArenaCoinValue(value);
    _darkgold = value;
}

void BattleStatsProfile::SetArenaCoins(int value) {
    if (BattleStatsProfile* bar = InstanceRef().Get()) bar->UpdateArenaCoinValue(value);
    _arenaCoins = value;
}

// Starts the slide-in only when no ShowCoins routine is running; otherwise the call just rewinds
// its clock. The show is counted even when there is no bar.
void BattleStatsProfile::ShowCoinHUD() {
    ++CoinHudShows;
    BattleStatsProfile* bar = InstanceRef().Get();
    if (!bar) return;
    if (!bar->showcoins) bar->showcoins = bar->StartCoroutine(bar->ShowCoins());
    bar->coinT = 0;
}

// Pays the winnings into the profile and zeroes them, so a second call adds nothing. With 120 in
// the profile and 30 won, the report carries 120 and 150. The fields are cleared directly, which
// leaves the labels showing the amount won.
void BattleStatsProfile::ClaimGold() {
    if (_gold > 0) {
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

int BattleStatsProfile::PassTurns(int passStar, int t, int r0, int r1) {
    // Both ends are included, hence b + 1. An empty range gives a, so star limits that sit too
    // close together still yield a number.
    auto R = [](int a, int b) { return b < a ? a : Random::Range(a, b + 1); };
    if (passStar == 0) return r0 + R(1, 5);
    if (passStar < 1 || passStar > 3) return t;
    // More turns than r0 were already played, so the count can only grow, whatever the stars. With
    // r0 = 12 and r1 = 8: 14 turns become 15 to 19; 5 turns at two stars become 9 to 12; 10 turns
    // at three stars become 8.
    if (t > r0) return t + R(1, 5);
    if (passStar == 1) return r0 + R(1, 5);
    // Up to r0 turns the count shown stays inside the band of the stars recorded, so a
    // passed level never shows more turns than its stars allow: two stars r1 + 1 to r0,
    // three stars at most r1 (and never fewer than played while that is possible).
    if (passStar == 2) return t <= r1 ? R(r1 + 1, r0) : t + R(0, r0 - t);
    return t <= r1 ? t + R(0, r1 - t) : r1;
}

// Clears the totals without going through the setters, so the labels on a bar are not redrawn.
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
    _passing = false;
    CoinHudShows = 0;
}

void BattleStatsProfile::Awake() {
    InstanceRef() = GetHandle<BattleStatsProfile>();
    ResetStats();
}

void BattleStatsProfile::OnDisable() { Subscribe(false); }

// The flag changes only once a hub was found, so a failed attempt can be repeated, and a repeated
// call never adds the handler twice.
void BattleStatsProfile::Subscribe(bool on) {
    if (on == subscribed_) return;
    Events* hub = Events::Instance().Get();
    if (!hub) return;
    subscribed_ = on;
    if (on)
        hub->On_Move_Start.Add(this, &BattleStatsProfile::OnMoveStart);
    else
        hub->On_Move_Start.Remove(this, &BattleStatsProfile::OnMoveStart);
}

void BattleStatsProfile::OnMoveStart() {
    L::CompleteTweens(PauseButton);
    L::CompleteTweens(PassLevelButton);
    AttackAllColours.clear();
}

void BattleStatsProfile::LimitPassLevelButton() {
    Sprite* button = PassLevelButton.Get();
    if (!button) return;
    const UserProfile::Book& light = UserProfile::LevelBook(Enums::ModeType::Light);
    const auto forest = light.find(Enums::StageType::Forest);
    const int records = forest == light.end() ? 0 : static_cast<int>(forest->second.size());
    bool shown = false;
    // Shown only after enough Forest records in the Light book, and not on boss levels or in dark
    // or arena battles. The debug flag below overrides all of this.
    if (records >= Tuning::PassLevelButtonLevelLimit && !LevelManager::IsBossLevel)
        shown = !StateManager::DarkMode() && !StateManager::IsArenaBattle();
    if (const GeneralManager* gm = GeneralManager::Instance().Get(); gm && gm->isDebugPassLevel) shown = true;
    button->gameObject().SetActive(shown);
}

void BattleStatsProfile::ToggleSettingsButton(bool state) {
    if (state == settingsOn) return;
    L::CompleteTweens(PauseButton);
    if (TweenPtr t = L::AlphaTo(PauseButton, state ? 1.0f : 0.0f, 1.0f)) t->SetEase(Ease::OutQuad);
    // Before the first turn the pass button stays faded out even when the pause button appears.
    // Once the waves are over its alpha is left as it is.
    if (_turns == 0)
        SwitchPassLevelButton(false);
    else if (!_isOverWave)
        SwitchPassLevelButton(state);
    settingsOn = !settingsOn;
}

void BattleStatsProfile::SwitchPassLevelButton(bool state) {
    L::CompleteTweens(PassLevelButton);
    if (TweenPtr t = L::AlphaTo(PassLevelButton, state ? 1.0f : 0.0f, 1.0f)) t->SetEase(Ease::OutQuad);
}

Routine BattleStatsProfile::PauseButtonRoutine() {
    while (StateManager::ScreenState() == Enums::ScreenState::Gameplay) {
        // The board is polled on every tenth frame, about six times a second at 60 frames; the
        // loop ends for good when the screen leaves Gameplay.
        if (counter % 10 == 0) {
            const Timer* timer = Timer::Instance().Get();
            const bool ticking = timer && timer->ticking;
            const bool ready = GameManager::GameplayState() == Enums::GameplayState::Ready;
            if (!settingsOn && ready && !ticking)
                ToggleSettingsButton(true);
            else if (settingsOn && (!ready || ticking))
                ToggleSettingsButton(false);
        }
        ++counter;
        co_await Wait::NextFrame();
    }
}

void BattleStatsProfile::OnDestroy() {
    // Clear the registration only if it is still this bar, so a newer one that has already woken
    // keeps its place.
    if (InstanceRef().Get() == this) InstanceRef() = Handle<BattleStatsProfile>();
}

void BattleStatsProfile::Setup() {
    if (PassLevelButton.Get() && Quillmoor_ControllerDB::Instance().JudgeLimit("JumpGame")) LimitPassLevelButton();
    Subscribe(true);
    // Must precede the placing of the coin counter below, which uses this height as its hidden
    // position.
    if (ArenaOrDark()) CoinHudPositionOffY = 200;
    if (Sprite* pause = PauseButton.Get())
        PopupHelper::RegisterButton(&pause->gameObject(), [] { BattleStatsProfile::PauseGame(); }, true);
    if (Sprite* pass = PassLevelButton.Get())
        PopupHelper::RegisterButton(&pass->gameObject(), [] { BattleStatsProfile::PassGame(); }, true);
    // Both buttons start transparent; PauseButtonRoutine fades them in when the board is ready.
    L::SetAlpha(PauseButton, 0);
    L::SetAlpha(PassLevelButton, 0);
    _turns = 0;
    _passing = false;
    // The padding around the number must be measured before SetGold, which resizes the background
    // from it. A background of 120 with a label of 40 gives 80, so a label of 65 later makes it
    // 145. The arena counter follows the same order.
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
    if (GameObject* hud = CoinsHudNode.Get())
        hud->transform().SetLocalPosition(
            {-0.5f * static_cast<float>(ScreenX::Width()), static_cast<float>(CoinHudPositionOffY), 0});
    StartCoroutine(PauseButtonRoutine());
}

Routine BattleStatsProfile::ShowCoins() {
    GameObject* hud = CoinsHudNode.Get();
    if (hud) {
        // Drop a slide still in progress, or two tweens would move the counter at once.
        Tweens::Kill(hud);
        Tweens::MoveLocalY(*hud, static_cast<float>(CoinHudPositionY), 0.2f)->SetEase(Ease::OutQuad);
    }
    // Every new coin sets coinT back to 0, so the counter stays while coins keep arriving.
    while (coinT <= 1) {
        coinT += Time::DeltaTime();
        co_await Wait::NextFrame();
    }
    // Fetched again because the object may have been destroyed during the wait.
    if ((hud = CoinsHudNode.Get())) {
        Tweens::Kill(hud);
        Tweens::MoveLocalY(*hud, static_cast<float>(CoinHudPositionOffY), 0.2f)->SetEase(Ease::InQuart);
    }
    // An empty handle lets the next ShowCoinHUD start a new routine. It is cleared while the
    // counter is still sliding out, so a coin arriving then brings it straight back.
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
        // Completing the old flash first puts the resting colour back. The next line reads that
        // colour as its end point, and in mid-flash it would keep a bleached tone.
        L::CompleteTweens(background);
        L::ColourFromTo(background, bleach, bg->GetColor(), 0.5f);
    }
    L::SetText(labels, std::to_string(value));
    // Comes after SetText, since the width follows the new digits.
    if (Sprite* bg = background.Get()) bg->SetWidth(delta + FirstLabelWidth(labels));
}

}  // namespace qm
