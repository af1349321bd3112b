/*
 * Follows a move through the event hub and tells the hub when the turn is over. Awake publishes
 * the instance, OnEnable attaches the two move handlers, and OnDestroy undoes both.
 * StartCinematicCoroutine notes the group count and returns the routine that raises
 * BATTLE_FINISH_MOVE. Display requests that have no presentation yet end up as StandInCalls
 * records, counters or flags.
 */
#include "battle/CinematicManager.h"

#include <cstdio>

#include "battle/GameManager.h"
#include "battle/UI_ComboCounter.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "shell/PopupHelper.h"
#include "shell/VelbrookTools.h"
#include "shell/StandInCalls.h"
#include "shell/Events.h"

namespace qm {

namespace {
// Empty until the first Awake and again after the published instance is destroyed, so callers of
// Instance have to check the handle.
Handle<CinematicManager>& Slot() {
    static Handle<CinematicManager> instance;
    return instance;
}

// Takes a handle rather than a pointer because the director can be destroyed during the wait; in
// that case no finish is raised.
Routine EndTurn(Handle<CinematicManager> self) {
    co_await Wait::NextFrame();
    if (self.IsNull()) co_return;
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_FINISH_MOVE();
}
}  // namespace

Handle<CinematicManager> CinematicManager::Instance() { return Slot(); }

void CinematicManager::FadeBlackout(bool fadein) {
    Sprite* blackout = PopupHelper::MainBlackout().Get();
    if (!blackout) return;
    // Completing the old fade first keeps two tweens from writing the same alpha.
    Tweens::Complete(&blackout->gameObject());
    VelbrookTools::DOAlpha(*blackout, fadein ? 1.0f : 0.0f, 0.15f)->SetEase(Ease::InQuad);
}

void CinematicManager::Awake() { Slot() = GetHandle<CinematicManager>(); }

void CinematicManager::OnEnable() {
    // OnDestroy is what detaches the handlers, not a disable, so enabling again must not add them
    // a second time.
    if (subscribed_) return;
    if (Events* hub = Events::Instance().Get()) {
        hub->On_Move_Start.Add(this, &CinematicManager::OnMoveStart);
        hub->On_Move_Finish.Add(this, &CinematicManager::OnMoveFinish);
        subscribed_ = true;
    } else {
        // subscribed_ stays false here, so the next enable tries again.
        Log::Warning("CinematicManager: no event hub in the scene");
    }
}

void CinematicManager::OnDestroy() {
    if (subscribed_)
        if (Events* hub = Events::Instance().Get()) {
            hub->On_Move_Start.Remove(this, &CinematicManager::OnMoveStart);
            hub->On_Move_Finish.Remove(this, &CinematicManager::OnMoveFinish);
        }
    // A newer instance may have taken the slot in its own Awake; its handle must survive this
    // one's end.
    if (Slot().Get() == this) Slot().Reset();
}

void CinematicManager::OnMoveStart() { GrayOutAllHeroes(true); }

void CinematicManager::OnMoveFinish() { GameManager::SetGameplayState(Enums::GameplayState::Animating); }

// This is a plain function that returns a routine: the count is stored and Ready set during the
// call itself, and the wait and the finish event belong to EndTurn.
Routine CinematicManager::StartCinematicCoroutine(int matchCount) {
    ReceivedMatchCounts.push_back(matchCount);
    // The turn's actions begin: the combo counter stops counting and plays the combo out.
    UI_ComboCounter::Ready = true;
    return EndTurn(GetHandle<CinematicManager>());
}

// Finishes without waiting, so a caller can already await it like a real highlight.
Routine CinematicManager::HighlightAction(bool) { co_return; }  // NOLINT

void CinematicManager::ShowPixelParticles(Vec3, Color, int amount) { PixelParticles += amount; }

void CinematicManager::GrayOutAllHeroes(bool state) { HeroesGrayedOut = state; }
void CinematicManager::ShowShuffleBoard(bool on) { ShuffleBoardShown = on; }
Routine CinematicManager::CheckForEndOfTurn() { co_return; }
void CinematicManager::FinishWave_Pass() {}
void CinematicManager::AttemptGemsPurchase(int) {}
void CinematicManager::ShowSkillTitle(const std::string& skillName) {
    StandInCalls::Record("CinematicManager.ShowSkillTitle " + skillName);
}
void CinematicManager::HideAll() {}

void CinematicManager::ShowEnemySkillTitle(Enums::EnemyType type) {
    StandInCalls::Record("CinematicManager.ShowEnemySkillTitle " + Enums::ToString(type));
}

void CinematicManager::BlinkTinter(Enums::TileType colour) {
    StandInCalls::Record("CinematicManager.BlinkTinter " + Enums::ToString(colour));
}

void CinematicManager::ShakeGrid(float pixels, float duration) {
    char text[64];
    // %g drops trailing zeros and rounds to six digits, so 7 and 0.4f read "7 0.4". The prefix of
    // 27 characters and two such numbers fit into 64.
    std::snprintf(text, sizeof text, "CinematicManager.ShakeGrid %g %g", static_cast<double>(pixels),
                  static_cast<double>(duration));
    StandInCalls::Record(text);
}

}  // namespace qm
