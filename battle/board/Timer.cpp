/*
 * Burns the move's fuse as one coroutine and lets the event handlers steer it through shared
 * fields. A match makes OnPlayerMatch raise the hub's start or refill notice; the start handler
 * launches Burn, which drains TimerFill frame by frame, eases the rope and wick towards it and at
 * the end raises the finish notice. Refill and cancel leave the coroutine alone: they change
 * TimerFill, and the loop reacts when it next reads it. Since the Timer can be destroyed during a
 * wait, Burn holds a handle and resolves it again before touching the object.
 */
#include "battle/board/Timer.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/BattleSound.h"
#include "battle/board/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/popups/UI_PausePopup.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Particles.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/util/PressUtil.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {
Handle<Timer>& Slot() {
    static Handle<Timer> instance;
    return instance;
}

const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kBlack{0, 0, 0, 1};

bool SwapAnimating() { return GameManager::AnimatingTileMove; }

Routine Burn(Handle<Timer> self) {
    Timer* fuse = self.Get();
    if (!fuse) co_return;
    // Level index 0 keeps whatever TimerLength is already set. Otherwise Forest level 5 still
    // takes the InFront length, and Forest level 6 the ordinary default.
    if (LevelManager::CurrentLevelIndex != 0) {
        const bool inFront = LevelManager::CurrentStage == Enums::StageType::Forest &&
                             LevelManager::CurrentLevelIndex >= 1 && LevelManager::CurrentLevelIndex <= 5;
        Tuning::TimerLength = inFront ? Tuning::TimerLengthDefaultInFront : Tuning::TimerLengthDefault;
    }
    fuse->ticking = true;
    fuse->TimerFill = 1;
    if (Particles* sparks = fuse->TimerWickParticles.Get()) sparks->Play();
    if (GameObject* wick = fuse->TimerWick.Get()) wick->SetActive(true);
    while (true) {
        // One burn step.
        if (UI_PausePopup::IsOn) {
            if (Particles* sparks = fuse->TimerWickParticles.Get()) sparks->Stop();
            WaitAwaiter whilePaused = Wait::While([] { return UI_PausePopup::IsOn; });
            co_await whilePaused;
            if (!(fuse = self.Get())) co_return;
            if (Particles* sparks = fuse->TimerWickParticles.Get()) sparks->Play();
        }
        // Tested after the pause wait, so a popup opened during the grace puts off the end of the
        // burn until it closes. A fill of exactly 0 does not end it; one more step has to take it
        // below.
        if (fuse->TimerFill < 0) break;
        // A length of 0 or less would divide by zero or make the fuse grow. At 5 s and a frame of
        // 0.02 s the fill drops by 0.004.
        const float length = Tuning::TimerLength > 0 ? Tuning::TimerLength : Tuning::TimerLengthDefault;
        fuse->TimerFill -= Time::DeltaTime() / length;
        if (Sprite* burnt = fuse->TimerSprite.Get()) {
            // Rope and wick close 30% of their gap per frame, so a refill glides instead of
            // jumping. With nothing burnt and a fill of 0.9, the burnt part goes from 0 to 0.03
            // and the wick to 0.949 of the bar.
            const float fill = Mathf::Lerp(burnt->FillAmount(), 1 - fuse->TimerFill, 0.3f);
            burnt->SetFillAmount(fill);
            if (GameObject* wick = fuse->TimerWick.Get()) {
                Vec3 p = wick->transform().LocalPosition();
                p.x = Mathf::Lerp(1 - burnt->FillAmount(), fuse->TimerFill, 0.3f) * static_cast<float>(fuse->_timerBarSize);
                wick->transform().SetLocalPosition(p);
            }
        }
        co_await Wait::NextFrame();
        // Before the next step: a swap under way finishes first, and a fuse that has burnt
        // out gets its grace, in which a match can still refill it.
        // (A wait on a condition lasts at least a frame, so it is only entered when needed.)
        if (SwapAnimating()) {
            WaitAwaiter afterSwap = Wait::While(SwapAnimating);
            co_await afterSwap;
        }
        if (!(fuse = self.Get())) co_return;
        if (fuse->TimerFill < 0) {
            co_await Wait::Seconds(0.1f);
            if (!(fuse = self.Get())) co_return;
            if (fuse->TimerFill < 0 && PressUtil::GetPress()) {
                co_await Wait::Seconds(0.1f);
                if (!(fuse = self.Get())) co_return;
            }
            if (SwapAnimating()) {
                WaitAwaiter afterGraceSwap = Wait::While(SwapAnimating);
                co_await afterGraceSwap;
            }
            if (!(fuse = self.Get())) co_return;
        }
    }
    // The end of the burn.
    BattleSound::Play(AudioConfig::Click);
    fuse->ticking = false;
    if (Particles* sparks = fuse->TimerWickParticles.Get()) sparks->Stop();
    if (GameObject* wick = fuse->TimerWick.Get()) wick->SetActive(false);
    if (Sprite* flash = fuse->TimerEndFX.Get()) {
        WidgetTweens::Alpha(*flash, 1, 0, 0.3f);
        // The previous burn's tween left the scale at 2, so it goes back to 1 before growing
        // again.
        flash->gameObject().transform().SetLocalScale(1);
        Tweens::Scale(flash->gameObject(), 2, 0.3f);
    }
    if (Sprite* frame = fuse->TimerFrame.Get()) WidgetTweens::ColorTo(*frame, ColorList::Bad, kBlack, 1);
    GameManager::GrayOutBoard(0.7f, 0.05f);
    if (Sprite* burnt = fuse->TimerSprite.Get()) {
        burnt->SetFillAmount(1);
        burnt->SetColor(kGrey);
    }
    // OnPlayerMatch reads a full fuse as unlit, so the next match starts a burn instead of
    // refilling one.
    fuse->TimerFill = 1;
    Tuning::TimerIncremental = Tuning::TimerIncrementalDefault;
    if (Sprite* bg = fuse->TimerBG.Get()) WidgetTweens::ColorTo(*bg, kGrey, 0.2f);
    // Raised last, so that listeners find the fill and the refill step already reset.
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_FINISH_TIMER();
}

// Works beside a running burn: the burn keeps subtracting while this loop writes the held value
// back. The parameters are taken by value because the coroutine's frame must keep them across its
// waits.
Routine HoldForTutorial(Handle<Timer> self, std::function<bool()> waitTrigger) {
    Timer* fuse = self.Get();
    if (!fuse) co_return;
    const float held = fuse->TimerFill;
    while (waitTrigger && waitTrigger()) {
        if (!(fuse = self.Get())) co_return;
        if (held >= 0) fuse->TimerFill = held;
        co_await Wait::NextFrame();
    }
    if ((fuse = self.Get()) && fuse->TimerFill < 0.8f) fuse->TimerFill = 0.8f;
}
}  // namespace

Handle<Timer> Timer::Instance() { return Slot(); }

void Timer::Awake() { Slot() = GetHandle<Timer>(); }

void Timer::Start() {
    Subscribe(true);
    TimerFill = 1;
    for (const Handle<Widget>& h : FullWidthObjs)
        if (Widget* w = h.Get()) {
            // Dividing by the scale makes the drawn width span the screen: a width of 1000 at
            // scale 2 is set as 500. A scale of 0.4 rounds to 0 and must not reach the division.
            const int scale = Mathf::RoundToInt(w->gameObject().transform().LocalScale().x);
            if (scale != 0) w->SetWidth(ScreenX::Width() / scale);
            else Log::Warning("Timer: a full-width widget has no horizontal scale; its width is kept");
        }
    if (Sprite* burnt = TimerSprite.Get()) _timerBarSize = burnt->Width();
    Sparks(false);
}

void Timer::OnDestroy() {
    Subscribe(false);
    // Clears the slot just when it still points here, so a later Timer that claimed it in Awake
    // stays registered.
    if (Slot().Get() == this) Slot().Reset();
}

void Timer::Subscribe(bool on) {
    if (on == subscribed_) return;
    Events* hub = Events::Instance().Get();
    if (!hub) {
        if (on) Log::Warning("Timer: no event hub in the scene");
        return;
    }
    // Set once the hub is found, so an attempt without a hub can be repeated, while the check at
    // the top keeps handlers from being added twice.
    subscribed_ = on;
    if (on) {
        hub->On_Player_Match.Add(this, &Timer::OnPlayerMatch);
        hub->On_Timer_Start.Add(this, &Timer::OnTimerStart);
        hub->On_Timer_Refill.Add(this, &Timer::OnTimerRefill);
        hub->On_Timer_Cancel.Add(this, &Timer::OnTimerCancel);
        hub->On_Move_Finish.Add(this, &Timer::OnMoveFinish);
    } else {
        hub->On_Player_Match.Remove(this, &Timer::OnPlayerMatch);
        hub->On_Timer_Start.Remove(this, &Timer::OnTimerStart);
        hub->On_Timer_Refill.Remove(this, &Timer::OnTimerRefill);
        hub->On_Timer_Cancel.Remove(this, &Timer::OnTimerCancel);
        hub->On_Move_Finish.Remove(this, &Timer::OnMoveFinish);
    }
}

void Timer::Sparks(bool on) {
    if (Particles* sparks = TimerWickParticles.Get()) {
        if (on) sparks->Play();
        else sparks->Stop();
    }
}

void Timer::OnPlayerMatch() {
    Events* hub = Events::Instance().Get();
    if (!hub) return;
    if (TimerFill > 0.999f) hub->BATTLE_START_TIMER();
    else hub->BATTLE_REFILL_TIMER();
}

void Timer::OnTimerStart() {
    if (!gameObject().ActiveInHierarchy()) return;
    // One burn at a time: a second lighting while the fuse burns changes nothing.
    if (burn_.IsRunning()) return;
    burn_ = StartCoroutine(StartTimer());
}

void Timer::OnTimerRefill() {
    // The clamp covers a board counter lower than the one last read; even then one step is added.
    // With a last count of 3, a count of 5 and a step of 0.3, the gain is 3 * 0.3 / 1.5 = 0.6, and
    // the next step shrinks to 0.18.
    const int extra = std::max(GameManager::MatchedTilesCounter - matchesCounter, 0);
    TimerFill = std::min(1.0f, TimerFill + static_cast<float>(extra + 1) * Tuning::TimerIncremental / 1.5f);
    Tuning::TimerIncremental *= 0.6f;
    matchesCounter = GameManager::MatchedTilesCounter;
    if (Sprite* rope = TimerRope.Get()) WidgetTweens::ColorTo(*rope, Color::White() * 1.5f, Color::White(), 0.25f);
}

void Timer::OnTimerCancel() {
    ticking = false;
    matchesCounter = 0;
    // The burn is not stopped here: its next step takes the 0 below zero, and it then leaves
    // through its usual grace and finish notice.
    TimerFill = 0;
    GameManager::SetGameplayState(Enums::GameplayState::Animating);
}

// Undoes the grey, fully burnt look that the end of the burn leaves on the rope, frame and
// background.
void Timer::OnMoveFinish() {
    ticking = false;
    if (Sprite* frame = TimerFrame.Get()) frame->SetColor(kBlack);
    if (Sprite* burnt = TimerSprite.Get()) {
        burnt->SetFillAmount(0);
        burnt->SetColor(Color::White());
    }
    if (Sprite* bg = TimerBG.Get()) WidgetTweens::ColorTo(*bg, Color::White(), 0.2f);
    Tuning::TimerIncremental = Tuning::TimerIncrementalDefault;
}

Routine Timer::StartTimer() { return Burn(GetHandle<Timer>()); }

Routine Timer::Tutorial_PauseTimer(std::function<bool()> waitTrigger) {
    return HoldForTutorial(GetHandle<Timer>(), std::move(waitTrigger));
}

Vec3 Timer::GetTickerPos() const {
    const GameObject* wick = TimerWick.Get();
    return wick ? wick->transform().Position() : Vec3{0, 0, 0};
}

void Timer::HighlightTicked() {
    GameObject* wick = TimerWick.Get();
    if (!wick) return;
    // Appended tweens run one after the other, so the wick punches twice in a row.
    SequencePtr twice = Tweens::NewSequence();
    twice->Append(Tweens::PunchScale(*wick, 0.5f, 0.5f, 10, 1));
    twice->Append(Tweens::PunchScale(*wick, 0.5f, 0.5f, 10, 1));
}

}  // namespace qm
