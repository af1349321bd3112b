// The turn director's turn: the move's start and finish, the turn sequence after the claims,
// the end of the turn with its round report, the board's highlight, and the presentation
// calls it forwards to the battle intro. The transitions are in CinematicManager_Transitions.cpp.
#include "battle/flow/CinematicManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/flow/BattleIntro.h"
#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/Enemy.h"
#include "battle/combatants/EnemyTurnReport.h"
#include "battle/effects/FXManager.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/combatants/HeroTurnReport.h"
#include "battle/flow/LevelManager.h"
#include "battle/effects/UI_ComboCounter.h"
#include "battle/popups/UI_PausePopup.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {
// Instance(), Awake and OnDestroy share this one slot. As a function-local static it is built on
// first use, so it does not depend on the order in which other globals are set up.
Handle<CinematicManager>& Slot() {
    static Handle<CinematicManager> instance;
    return instance;
}

// The hub is looked up afresh for each use and may be null, so callers test the result before
// raising a notice.
Events* Hub() { return Events::Instance().Get(); }

// The flag waits of the turn: each holds while its flag is up or the pause popup is open.
bool ComboOrPause() { return UI_ComboCounter::Animating || UI_PausePopup::IsOn; }
// The counters hold the turn while they are above 0, so whatever raises one must bring it back to
// 0, or the turn waits here for good.
bool HeroesOrPause() { return Hero::HeroAnimationCounter > 0 || UI_PausePopup::IsOn; }
bool EnemiesOrPause() { return Enemy::EnemyAnimationCounter > 0 || UI_PausePopup::IsOn; }

const Color kDarkGrid{0.5f, 0.5f, 0.5f, 1};
}  // namespace

// A flag wait tests its condition at once: when it does not hold, the sequence goes on in the
// same frame (a platform wait always takes at least one frame).
#define QM_WAIT_WHILE(condition)                    \
    if (condition()) {                              \
        WaitAwaiter held = Wait::While(condition);  \
        co_await held;                              \
    }

Handle<CinematicManager> CinematicManager::Instance() { return Slot(); }

// The latest director to wake takes the slot, even if an earlier one still holds it.
void CinematicManager::Awake() { Slot() = GetHandle<CinematicManager>(); }

// There is no matching OnDisable here: a disabled director keeps its handlers until it is
// destroyed, and enabling it again changes nothing because Subscribe tests its flag.
void CinematicManager::OnEnable() { Subscribe(true); }

void CinematicManager::OnDestroy() {
    Subscribe(false);
    // The slot is emptied only if it still points at this director; another one that woke in the
    // meantime keeps its place.
    if (Slot().Get() == this) Slot().Reset();
}

void CinematicManager::Subscribe(bool on) {
    // Makes repeated calls harmless: handlers are neither added twice nor removed twice.
    if (on == subscribed_) return;
    Events* hub = Hub();
    if (!hub) {
        if (on) Log::Warning("CinematicManager: no event hub in the scene");
        // The flag stays down without a hub, so a later enable tries to subscribe again.
        subscribed_ = false;
        return;
    }
    subscribed_ = on;
    if (on) {
        hub->On_Gameplay_Start.Add(this, &CinematicManager::OnGameplayStart);
        hub->On_Wave_Start.Add(this, &CinematicManager::OnWaveStart);
        hub->On_Wave_Finish.Add(this, &CinematicManager::OnWaveFinish);
        hub->On_Move_Start.Add(this, &CinematicManager::OnMoveStart);
        hub->On_Move_Finish.Add(this, &CinematicManager::OnMoveFinish);
        hub->On_Sublevel_Beat.Add(this, &CinematicManager::OnSublevelBeat);
        hub->On_Sublevel_Beat_Pass.Add(this, &CinematicManager::OnSublevelBeatPass);
        hub->On_GameOver.Add(this, &CinematicManager::OnGameOver);
        hub->On_GameOver_Pass.Add(this, &CinematicManager::OnGameOverPass);
        hub->On_Revived.Add(this, &CinematicManager::OnRevived);
        hub->UI_On_PurchaseFinished.Add(this, &CinematicManager::OnPurchaseFinished);
    } else {
        // This list must mirror the one above. A handler added there but not removed here would
        // stay registered for a destroyed director.
        hub->On_Gameplay_Start.Remove(this, &CinematicManager::OnGameplayStart);
        hub->On_Wave_Start.Remove(this, &CinematicManager::OnWaveStart);
        hub->On_Wave_Finish.Remove(this, &CinematicManager::OnWaveFinish);
        hub->On_Move_Start.Remove(this, &CinematicManager::OnMoveStart);
        hub->On_Move_Finish.Remove(this, &CinematicManager::OnMoveFinish);
        hub->On_Sublevel_Beat.Remove(this, &CinematicManager::OnSublevelBeat);
        hub->On_Sublevel_Beat_Pass.Remove(this, &CinematicManager::OnSublevelBeatPass);
        hub->On_GameOver.Remove(this, &CinematicManager::OnGameOver);
        hub->On_GameOver_Pass.Remove(this, &CinematicManager::OnGameOverPass);
        hub->On_Revived.Remove(this, &CinematicManager::OnRevived);
        hub->UI_On_PurchaseFinished.Remove(this, &CinematicManager::OnPurchaseFinished);
    }
}

// The opening itself is the battle intro's (its own handler of the same notice); the director
// takes the battle's kind for its highlight and the shuffle panel's place.
void CinematicManager::OnGameplayStart() {
    // Read once per battle and kept, since HighlightAction picks the grid colour from it every
    // turn.
    isDark = StateManager::IsDarkBattle();
    _isMoveStart = false;
    BattleIntro::MoveStartedSinceTurnEnd = false;
    if (!BattleIntro::Instance().IsNull()) ShufflePos = BattleIntro::ShufflePos;
}

// ---- Move start and finish ----

void CinematicManager::OnMoveStart() {
    _isMoveStart = true;
    BattleIntro::MoveStartedSinceTurnEnd = true;
    GrayOutAllHeroes(true);
}

void CinematicManager::OnMoveFinish() {
    StartCoroutine(HighlightAction(false));
    GameManager::SetGameplayState(Enums::GameplayState::Animating);
    // The board's own handler of this notice may shuffle; the panel's place is read then.
    if (!BattleIntro::Instance().IsNull()) ShufflePos = BattleIntro::ShufflePos;
}

// The flag records the last state asked for, even when the team is empty; handles whose hero is
// gone are skipped.
void CinematicManager::GrayOutAllHeroes(bool state) {
    HeroesGrayedOut = state;
    for (const Handle<Hero>& h : LevelManager::Heroes)
        if (Hero* hero = h.Get()) hero->GrayOut(state);
}

// ---- The turn ----

Routine CinematicManager::StartCinematicCoroutine(int matchCount) {
    // Recorded before the check for enemies, so a turn that stops there still leaves its entry.
    ReceivedMatchCounts.push_back(matchCount);
    if (LevelManager::Enemies.empty()) {
        Log::Warning("NO ENEMIES");
        co_return;
    }
    // The turn's actions begin: the combo counter stops counting and plays the combo out.
    UI_ComboCounter::Ready = true;
    if (LevelManager::IsAttacking()) {
        StartCoroutine(HighlightAction(true));
        co_await Wait::Seconds(0.3f);
        // The larger of the two counts is shown: with 3 groups handed over and a MatchIndex of 5,
        // the text and its threshold both use 5.
        const int combo = std::max(matchCount, GameManager::MatchIndex);
        if (combo >= Tuning::TextFeedbackRequirement) {
            if (FXManager* fx = FXManager::Instance().Get()) fx->ShowComboText(combo);
            BattleSound::Play(AudioConfig::StarFly);
        }
        co_await Wait::NextFrame();
        QM_WAIT_WHILE(ComboOrPause)
        if (Events* hub = Hub()) hub->BATTLE_ATTACK();
        // The heroes' attack phase counts itself in on its first resumed frame, which comes
        // before this sequence's next one.
        co_await Wait::NextFrame();
        // Enemies are looked at only after this wait, so the heroes' animations have ended before
        // any enemy answers.
        QM_WAIT_WHILE(HeroesOrPause)
    } else {
        co_await Wait::Seconds(0.1f);
    }
    // Handles are kept instead of the raw pointers because the list lives across several waits,
    // during which an enemy may be destroyed.
    std::vector<Handle<Enemy>> attackers;
    for (Enemy* e : LevelManager::AttackingEnemies()) attackers.push_back(e->GetHandle<Enemy>());
    // The list is moved into the routine's own parameter, which keeps it alive while the routine
    // is suspended. With no attackers the call is skipped, and with it the 0.3 s lead-in.
    if (!attackers.empty()) co_await EnemiesAttack(std::move(attackers));
    co_await CheckForEndOfTurn();
}

// With three attackers the notices go out about 0.3, 1.6 and 2.9 s after the start. No gap follows
// the last one; the wait on the enemies' animations takes over there.
Routine CinematicManager::EnemiesAttack(std::vector<Handle<Enemy>> attackers) {
    co_await Wait::Seconds(0.3f);
    for (std::size_t i = 0; i < attackers.size(); ++i) {
        if (Events* hub = Hub()) hub->BATTLE_ENEMY_ATTACK(attackers[i]);
        if (i + 1 < attackers.size()) co_await Wait::Seconds(1.3f);
    }
    co_await Wait::NextFrame();
    QM_WAIT_WHILE(EnemiesOrPause)
}

Routine CinematicManager::CheckForEndOfTurn() {
    co_await Wait::NextFrame();
    QM_WAIT_WHILE(EnemiesOrPause)
    co_await Wait::NextFrame();
    QM_WAIT_WHILE(HeroesOrPause)
    // After a wave end or a game over the move stays open: the transition closes it.
    if (Events* hub = Hub()) {
        // The order matters when the last enemy and the team fall in the same turn: the wave end
        // is raised first, and WaveEnd then tests for the game over itself and raises it.
        if (LevelManager::GetActiveEnemies().empty()) hub->BATTLE_FINISH_WAVE();
        else if (LevelManager::IsGameOver()) hub->BATTLE_GAMEOVER();
        else hub->BATTLE_FINISH_MOVE();
    } else {
        Log::Warning("CinematicManager: no event hub to end the turn");
    }
    // Runs after whichever notice was raised, and also without a hub, so the lists are reset in
    // every case.
    ReportRound();
}

// Works in three steps whose order counts: fill in the enemies' remaining health, send the report,
// then reset what was sent.
void CinematicManager::ReportRound() {
    for (auto& entry : EnemyTurnReport::enemyMulHp) {
        const auto place = entry.find("waveIndex");
        if (place == entry.end()) continue;
        for (const Handle<Enemy>& h : LevelManager::NowWaveEnemies) {
            const Enemy* e = h.Get();
            // Entries are matched by battle position, not by list index. A match that is no longer
            // active reports 0; an entry without a match keeps the value it had.
            if (!e || e->PositionInBattle != place->second) continue;
            entry["mulHp"] = e->Active ? e->Health() : 0;
            break;
        }
    }
    const bool dark = StateManager::DarkMode();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForRoundOver(
        UserProfile::GetCurrentLevelIndex(dark, Enums::LevelMode::Easy), dark, GeneralManager::turns,
        EnemyTurnReport::enemyHit, BattleStatsProfile::CurrentHealth(), HeroTurnReport::heroHit,
        EnemyTurnReport::enemyMulHp, GeneralManager::colorList, GeneralManager::ComboNum);
    // Raised after sending, so the report carries the number of the turn that just ended: with
    // turns at 4 it sends 4, and the next report sends 5.
    GeneralManager::turns += 1;
    _isMoveStart = false;
    BattleIntro::MoveStartedSinceTurnEnd = false;
    // The enemy entries stay and only their values are set back, while the hero and colour lists
    // are emptied.
    for (auto& entry : EnemyTurnReport::enemyHit) entry["damage"] = 0;
    for (auto& entry : EnemyTurnReport::enemyMulHp) entry["mulHp"] = EnemyTurnReport::UnreportedHp;
    HeroTurnReport::heroHit.clear();
    GeneralManager::colorList.clear();
    // The combo number starts over at 1, not 0.
    GeneralManager::ComboNum = 1;
}

// ---- The board's highlight ----

Routine CinematicManager::HighlightAction(bool state) {
    if (state) GameManager::GrayOutBoard(0.3f, 0.5f);
    else GameManager::GrayOutBoard(1, 1);
    // These raw pointers serve only the starting scales, before the first wait. The loop resolves
    // the handles again each frame, as the objects may vanish while the routine is suspended.
    GameObject* top = VignetteTop.Get();
    GameObject* bottom = VignetteBottom.Get();
    // Starting from the present scale lets a restore that follows a darkening go on without a
    // jump.
    const Vec3 topFrom = top ? top->transform().LocalScale() : Vec3{1, 1, 1};
    const Vec3 bottomFrom = bottom ? bottom->transform().LocalScale() : Vec3{1, 1, 1};
    const Vec3 scaleTo = state ? Vec3{1, 1, 1} : vignetteOff;
    // One starting colour, taken from the board's background, serves the bottom panel too, so both
    // show the same colour through the fade.
    const Color colourFrom = GridBG.Get() ? GridBG.Get()->GetColor() : Color::White();
    const Color colourTo = state ? (isDark ? kDarkGrid : GridIdleColor) : Color::White();
    float t = 0;
    while (t <= 1) {
        t += Time::DeltaTime() / 0.3f;
        // A quarter sine wave, fast at first and slow at the end: halfway in time, at t = 0.5, k
        // is already about 0.71.
        const float k = std::clamp(std::sin(t * 3.14159265f / 2), 0.0f, 1.0f);
        if (GameObject* v = VignetteTop.Get()) v->transform().SetLocalScale(topFrom + (scaleTo - topFrom) * k);
        if (GameObject* v = VignetteBottom.Get()) v->transform().SetLocalScale(bottomFrom + (scaleTo - bottomFrom) * k);
        if (Sprite* g = GridBG.Get()) g->SetColor(Color::Lerp(colourFrom, colourTo, k));
        if (Sprite* b = Bottom.Get()) b->SetColor(Color::Lerp(colourFrom, colourTo, k));
        co_await Wait::NextFrame();
    }
    // The last step usually passes t = 1, where the sine falls again (t = 1.1 gives about 0.988),
    // so the vignettes are put exactly on their target scale here.
    if (GameObject* v = VignetteTop.Get()) v->transform().SetLocalScale(scaleTo);
    if (GameObject* v = VignetteBottom.Get()) v->transform().SetLocalScale(scaleTo);
}

#undef QM_WAIT_WHILE

// ---- Presentation, forwarded to the battle intro ----

void CinematicManager::FadeBlackout(bool fadein) {
    Sprite* blackout = PopupHelper::MainBlackout().Get();
    if (!blackout) return;
    Tweens::Complete(&blackout->gameObject());
    VelbrookTools::DOAlpha(*blackout, fadein ? 1.0f : 0.0f, 0.15f)->SetEase(Ease::InQuad);
}

void CinematicManager::ShowPixelParticles(Vec3 position, Color colour, int amount) {
    // Counted before the intro is looked up, so the tally grows even when nothing is there to draw
    // the particles.
    PixelParticles += amount;
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->ShowPixelParticles(position, colour, amount);
}

void CinematicManager::ShowShuffleBoard(bool on) {
    ShuffleBoardShown = on;
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->ShowShuffleBoard(on);
}

void CinematicManager::HideAll() {
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->HideAll();
}

void CinematicManager::ShowSkillTitle(const std::string& skillName) {
    StandInCalls::Record("CinematicManager.ShowSkillTitle " + skillName);
    // The title is a routine, and it is started on the intro because this static method has no
    // director of its own to run it on. The call is recorded first, with or without an intro.
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->StartCoroutine(intro->ShowSkillTitle(skillName));
}

void CinematicManager::ShowEnemySkillTitle(Enums::EnemyType type) {
    StandInCalls::Record("CinematicManager.ShowEnemySkillTitle " + Enums::ToString(type));
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->ShowEnemySkillTitle(type);
}

void CinematicManager::BlinkTinter(Enums::TileType colour) {
    StandInCalls::Record("CinematicManager.BlinkTinter " + Enums::ToString(colour));
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->BlinkTinter(colour);
}

void CinematicManager::ShakeGrid(float pixels, float duration) {
    // Room enough: the fixed text takes 27 characters and %g at most 12 for each float, so with
    // the space and the terminator 53 are needed.
    char text[64];
    std::snprintf(text, sizeof text, "CinematicManager.ShakeGrid %g %g", static_cast<double>(pixels),
                  static_cast<double>(duration));
    StandInCalls::Record(text);
    // The intro takes whole pixels, so a fraction is cut off: 7.5 is recorded as 7.5 but shakes by
    // 7.
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->ShakeGrid(static_cast<int>(pixels), duration);
}

}  // namespace qm
