/*
 * Turns a playhead time into loop, position and values, and fires a tween's callbacks in order.
 * MoveTo does the central work: it clamps the time, handles delay and first start, plays each loop
 * it passes through ApplyLoop into the derived class's ApplyTimeline, and hands the end to
 * FinishComplete. Complete reaches the end through MoveTo, while Rewind and Restart go through
 * RewindSilently. User callbacks may re-enter all of these, so every move, rewind and kill changes
 * moves_, and running code compares that counter after each callback. Control calls on a nested
 * tween are refused with a warning.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace qm {

namespace {
// Playhead positions this close to a loop end count as at the end, so that float frame
// times adding up to a hair below the duration still finish on that frame.
constexpr double kEpsilon = 1e-6;
// Caps loop numbers before a double is cast to int, since casting a value outside the int range is
// undefined. It also leaves room to add one.
constexpr int kMaxLoopIndex = 1 << 30;
}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

// --- Settings ---

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    // EasedFraction looks at the curve first, so a curve set earlier would hide this ease if the
    // flag stayed on.
    hasCurve_ = false;
    return Self();
}

TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    overshoot_ = overshootOrAmplitude;
    return SetEase(ease);
}

TweenPtr Tween::SetEase(Ease ease, float amplitude, float period) {
    overshoot_ = amplitude;
    period_ = period;
    return SetEase(ease);
}

TweenPtr Tween::SetEase(AnimationCurve curve) {
    if (curve.Empty()) {
        Log::Warning("Tween curve without keys ignored");
        return Self();
    }
    curve_ = std::move(curve);
    hasCurve_ = true;
    return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (startFired_) {
        Log::Warning("Tween delay set after the tween started: ignored");
        return Self();
    }
    // Zero, negative and NaN values all end as no delay, because the comparison fails for each.
    delay_ = seconds > 0 ? seconds : 0;
    return Self();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    if (nested_) {
        Log::Warning("Loops of a tween inside a sequence are fixed when it is added: ignored");
        return Self();
    }
    // A count of -5 becomes Endless, 0 becomes 1 and 3 stays 3, so loops_ is either -1 or at least
    // 1.
    loops_ = count < 0 ? Endless : std::max(1, count);
    loopType_ = type;
    return Self();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (startedUp_) {
        Log::Warning("Tween made relative after it read its start value: ignored");
        return Self();
    }
    relative_ = relative;
    return Self();
}

TweenPtr Tween::From(bool relative) {
    if (startedUp_ || startFired_) {
        Log::Warning("From() on a tween that already started: ignored");
        return Self();
    }
    // The relative choice goes to MakeFrom as an argument instead, so an earlier SetRelative does
    // not add to it.
    relative_ = false;
    if (!MakeFrom(relative)) Log::Warning("This tween cannot play from a value: From() ignored");
    return Self();
}

TweenPtr Tween::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return Self();
}

TweenPtr Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return Self();
}

TweenPtr Tween::SetId(std::string id) {
    stringId_ = std::move(id);
    // The manager files registered tweens by their keys, so a changed id has to be filed again.
    // The same holds for the number id and the target below.
    if (registered_) TweenManager::I().Reindex(*this);
    return Self();
}

TweenPtr Tween::SetId(int id) {
    intId_ = id;
    if (registered_) TweenManager::I().Reindex(*this);
    return Self();
}

TweenPtr Tween::SetTarget(GameObject* target, TweenPart part) {
    // Stays true after the object is destroyed, which lets IsTargetGone tell a lost target from a
    // tween that had none.
    hasTarget_ = target != nullptr;
    target_ = target ? target->GetHandle() : Handle<GameObject>();
    targetKey_ = target;
    // Any is only a wildcard for queries, so a tween is never stored under it.
    part_ = part == TweenPart::Any ? TweenPart::Other : part;
    if (registered_) TweenManager::I().Reindex(*this);
    return Self();
}

TweenPtr Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return Self();
}
TweenPtr Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return Self();
}
TweenPtr Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return Self();
}
TweenPtr Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return Self();
}
TweenPtr Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return Self();
}

// --- State ---

GameObject* Tween::Target() const { return hasTarget_ ? target_.Get() : nullptr; }

bool Tween::IsTargeting(const GameObject* target, TweenPart part) const {
    // The address alone is not enough: a new object can be allocated where a destroyed one was, so
    // the handle must still be live too.
    if (!hasTarget_ || !target || targetKey_ != target || target_.IsNull()) return false;
    return part == TweenPart::Any || part == part_;
}

double Tween::FullDuration() const {
    if (loops_ == Endless) return std::numeric_limits<double>::infinity();
    // Delay 0.5 with three loops of 2 gives 6.5. The delay counts once, not per loop.
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float Tween::Elapsed(bool includeLoops) const {
    double played = std::max(0.0, total_ - delay_);
    if (includeLoops || duration_ <= 0) return static_cast<float>(played);
    // With loops of 2 and 4.5 played, the loop is 2 and the result 0.5. At the end of three loops
    // LoopAt stays on loop 2, so the result is the full 2 and not 0.
    int loop = LoopAt(played);
    return static_cast<float>(std::clamp(played - static_cast<double>(loop) * duration_, 0.0,
                                         static_cast<double>(duration_)));
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ == Endless) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

int Tween::CompletedLoops() const { return loopsDone_; }

float Tween::EasedFraction(double timeInLoop) const {
    if (hasCurve_) {
        double x = duration_ > 0 ? std::clamp(timeInLoop / duration_, 0.0, 1.0) : 1.0;
        float t = curve_.StartTime() + (curve_.EndTime() - curve_.StartTime()) * static_cast<float>(x);
        // Takes the end time itself, since the float sum above may round to slightly beside it and
        // miss the last key's value.
        if (x >= 1.0) t = curve_.EndTime();
        return curve_.Evaluate(t);
    }
    // Unset is resolved on each evaluation and not stored, so GetEase still reports Unset.
    Ease e = ease_ == Ease::Unset ? DefaultEase : ease_;
    return EaseEvaluate(e, static_cast<float>(timeInLoop), duration_, overshoot_, period_);
}

// Index of the loop that holds a played time, where a loop end belongs to the next loop, except
// that the last loop keeps its own end. With a duration of 2, 3.9999995 already counts as loop 2;
// callers clamp the slightly negative position that results.
int Tween::LoopAt(double played) const {
    if (duration_ <= 0) return loops_ == Endless ? 0 : loops_ - 1;
    double l = std::floor((played + kEpsilon) / duration_);
    int loop = l >= kMaxLoopIndex ? kMaxLoopIndex : static_cast<int>(std::max(0.0, l));
    if (loops_ != Endless) loop = std::min(loop, loops_ - 1);
    return loop;
}

double Tween::NextEvent(double time, bool forward) const {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // Going back fires nothing of a tween's own.
    if (!forward) return -kNone;
    // The slack skips an event at `time` itself, so a caller going from event to event moves on.
    // With delay 0.5 and duration 2, asking from 2.5 gives k = 2 and so 4.5.
    const double after = time + kEpsilon;
    if (after < delay_) return delay_;
    if (duration_ <= 0) return kNone;
    const double k = std::floor((after - delay_) / duration_) + 1;
    if (k >= kMaxLoopIndex || (loops_ != Endless && k > loops_)) return kNone;
    return static_cast<double>(delay_) + k * duration_;
}

// Number of loop ends reached, unlike LoopAt, which gives an index: at the end of three loops this
// is 3 and LoopAt is 2. Without a duration all loops count as passed at once.
int Tween::StepsAt(double played) const {
    if (duration_ <= 0) return loops_ == Endless ? 1 : loops_;
    double s = std::floor((played + kEpsilon) / duration_);
    int steps = s >= kMaxLoopIndex ? kMaxLoopIndex : static_cast<int>(std::max(0.0, s));
    if (loops_ != Endless) steps = std::min(steps, loops_);
    return steps;
}

// --- Playing ---

void Tween::Fire(const Callback& callback, const char* what) {
    // Calling an empty std::function throws, so each callback left unset would otherwise be logged
    // as a failure.
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("TWEEN CALLBACK FAILED (") + what + "): " + e.what());
    } catch (...) {
        Log::Error(std::string("TWEEN CALLBACK FAILED (") + what + ")");
    }
}

void Tween::ApplyLoop(int loop, double position, bool callbacks) {
    // Odd yoyo loops run backward: with a duration of 2, position 0.5 of loop 1 shows time 1.5.
    // Other loop types pass the position on unchanged, with the loop index for the derived class
    // to use.
    double timeline = (loopType_ == LoopType::Yoyo && loop % 2 == 1) ? duration_ - position : position;
    ApplyTimeline(std::clamp(timeline, 0.0, static_cast<double>(duration_)), loop, callbacks);
}

void Tween::MoveTo(double to, bool callbacks) {
    if (!active_) return;
    if (loops_ == Endless && duration_ <= 0) {
        Log::Warning("Endless loops of a tween without duration: played once");
        // Must come before the clamp below: with one loop FullDuration is finite, so the tween can
        // reach its end.
        loops_ = 1;
    }
    to = std::clamp(to, 0.0, FullDuration());
    const double from = total_;
    total_ = to;
    // Playhead and counter are updated before anything fires. If a callback moves, rewinds or
    // kills the tween, moves_ no longer equals this copy, and the checks below return without
    // overwriting the newer state.
    const std::uint64_t move = ++moves_;
    // A move to the same time counts as forward, so a first move to 0 without a delay still starts
    // the tween.
    const bool forward = to >= from;
    double played = to - delay_;

    if (played < -kEpsilon) {
        // Inside the delay: going back there shows the start.
        if (!forward && startedUp_ && from - delay_ > -kEpsilon && !IsTargetGone()) {
            loopsDone_ = 0;
            complete_ = false;
            currentLoop_ = 0;
            ApplyLoop(0, 0, callbacks);
        }
        return;
    }
    played = std::max(0.0, played);

    if (!startedUp_) {
        // Start values are read only once the delay is over, so what changed on the target
        // meanwhile is taken in. From may have marked this as done earlier.
        startedUp_ = true;
        Startup();
    }
    if (!startFired_) {
        // Set on silent moves too, so a start passed silently is not announced later.
        startFired_ = true;
        if (callbacks) {
            Fire(onStart_, "start");
            if (moves_ != move || !active_) return;
        }
    }
    // A tween inside a sequence whose target is gone writes nothing more.
    if (IsTargetGone()) return;

    if (!forward) {
        int loop = LoopAt(played);
        double pos = played - static_cast<double>(loop) * duration_;
        // Going back exactly onto a loop boundary shows the end of the earlier loop. With a
        // duration of 2, going back to 4 gives loop 1 at position 2 with two loops done, the same
        // state a forward move to 4 leaves.
        if (loop > 0 && pos <= kEpsilon) {
            --loop;
            pos = duration_;
        }
        loopsDone_ = StepsAt(played);
        currentLoop_ = loop;
        if (loops_ == Endless || loopsDone_ < loops_) complete_ = false;
        ApplyLoop(loop, std::clamp(pos, 0.0, static_cast<double>(duration_)), callbacks);
        if (moves_ != move || !active_) return;
        if (callbacks) Fire(onUpdate_, "update");
        return;
    }

    const int target = StepsAt(played);
    int stepsPassed = 0;
    // Loop ends that fire where they happen, before the next loop's content plays.
    auto loopEndsSoFar = [&] {
        if (!callbacks || !LoopEndsInPlace()) return true;
        // Counts down as it fires, so loop ends already announced here are not repeated after the
        // update.
        for (; stepsPassed > 0; --stepsPassed) {
            Fire(onStepComplete_, "step complete");
            if (moves_ != move || !active_) return false;
        }
        return true;
    };
    // Plays each passed loop to its exact end before the next begins. With a duration of 1, a
    // first move to 2.5 applies loop 0 at 1, loop 1 at 1, then loop 2 at 0.5 below.
    while (loopsDone_ < target) {
        const int loop = loopsDone_;
        if (!loopEndsSoFar()) return;
        if (currentLoop_ != loop) {
            currentLoop_ = loop;
            BeginLoop(loop);
            if (moves_ != move || !active_) return;
        }
        ApplyLoop(loop, duration_, callbacks);
        if (moves_ != move || !active_) return;
        ++loopsDone_;
        // Leaves before counting the step, because FinishComplete fires the last loop end itself.
        if (loops_ != Endless && loopsDone_ >= loops_) break;
        ++stepsPassed;
    }
    const bool atEnd = loops_ != Endless && loopsDone_ >= loops_;
    if (!atEnd) {
        int loop = LoopAt(played);
        double pos = std::clamp(played - static_cast<double>(loop) * duration_, 0.0, static_cast<double>(duration_));
        // Exactly on a loop end that was just played: the next loop begins on the next move.
        bool onEndJustPlayed = loop > 0 && pos <= kEpsilon && loop == loopsDone_ && currentLoop_ == loop - 1;
        // With a duration of 1, a move to exactly 1 leaves the end of loop 0 showing. Applying
        // loop 1 at position 0 now would overwrite that end value within the same move.
        if (!onEndJustPlayed) {
            if (!loopEndsSoFar()) return;
            if (currentLoop_ != loop) {
                currentLoop_ = loop;
                BeginLoop(loop);
                if (moves_ != move || !active_) return;
            }
            ApplyLoop(loop, pos, callbacks);
            if (moves_ != move || !active_) return;
        }
    }
    if (complete_) return;  // a child of a sequence already at its end
    if (callbacks) {
        Fire(onUpdate_, "update");
        if (moves_ != move || !active_) return;
        // Tweens whose loop ends do not fire in place announce them all here. For the others, only
        // an end the move stopped on is left.
        for (int i = 0; i < stepsPassed; ++i) {
            Fire(onStepComplete_, "step complete");
            if (moves_ != move || !active_) return;
        }
    }
    if (atEnd) FinishComplete(callbacks, true);
}

// fireStep is false when MoveTo has already fired this loop's end, as for an endless tween. The
// flag is set before the callbacks, so they see IsComplete() as true.
void Tween::FinishComplete(bool callbacks, bool fireStep) {
    complete_ = true;
    const std::uint64_t move = moves_;
    if (callbacks) {
        if (fireStep) {
            Fire(onStepComplete_, "step complete");
            if (moves_ != move || !active_) return;
        }
        Fire(onComplete_, "complete");
        // A completion handler that restarted or rewound the tween keeps it.
        if (moves_ != move || !active_) return;
    }
    // A nested tween stays active after completing, so its sequence can move it back and play it
    // again.
    if (!nested_) KillInternal();
}

void Tween::RewindSilently() {
    // A tween that has not started up has no start values to write back, so only its counters are
    // reset.
    if (startedUp_ && !IsTargetGone()) {
        if (currentLoop_ != 0) {
            currentLoop_ = 0;
        }
        ApplyLoop(0, 0, false);
    }
    total_ = 0;
    loopsDone_ = 0;
    currentLoop_ = 0;
    complete_ = false;
    // Makes a MoveTo that is still running further up the stack stop after its callback returns.
    ++moves_;
    OnRewound();
}

void Tween::KillInternal() {
    if (!active_) return;
    // Cleared first, so a kill requested from OnEnded or the kill callback returns at once and
    // nothing runs twice.
    active_ = false;
    playing_ = false;
    ++moves_;
    OnEnded();
    if (!killFired_) {
        killFired_ = true;
        Fire(onKill_, "kill");
    }
}

// --- Control ---

void Tween::Complete() {
    // A callback fired by this jump to the end that asks for completion again gets it already.
    if (!active_ || complete_ || completing_) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence is completed through its sequence");
        return;
    }
    // The guard object clears the flag on every way out, including the early returns below.
    completing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{completing_};
    if (loops_ != Endless) {
        MoveTo(FullDuration(), true);
        return;
    }
    // Endless: finish the loop under way, on the end value.
    double played = std::max(0.0, total_ - delay_);
    int loop = duration_ > 0 ? LoopAt(played) : 0;
    if (loopsDone_ > loop) loop = loopsDone_;
    // An odd yoyo loop ends on the start value, so one more forward loop is played. With a
    // duration of 1 and 1.3 played, loop 1 becomes 2 and the move goes to 3.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) ++loop;
    const std::uint64_t before = moves_;
    MoveTo(static_cast<double>(delay_) + static_cast<double>(loop + 1) * duration_, true);
    if (!active_ || complete_) return;
    if (moves_ != before + 1) return;  // a callback took over the playhead
    // MoveTo never completes an endless tween by itself, so completion is fired here, without a
    // second step callback.
    FinishComplete(true, false);
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence is killed through its sequence");
        return;
    }
    if (complete) {
        Complete();
        // Still active means that a callback restarted or moved the tween, or that a completion is
        // already under way. The kill goes ahead regardless.
        if (!active_) return;
    }
    KillInternal();
}

void Tween::Rewind() {
    if (!active_) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence is rewound through its sequence");
        return;
    }
    // The time returns to 0, before the delay, so a later Play waits through the delay again.
    RewindSilently();
    playing_ = false;
}

void Tween::Pause() {
    if (!active_) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence is paused through its sequence");
        return;
    }
    // Only the flag changes. The playhead stays, and Play continues from there.
    playing_ = false;
}

void Tween::Play() {
    if (!active_) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence is played through its sequence");
        return;
    }
    playing_ = true;
}

void Tween::Restart() {
    if (!active_) return;
    if (nested_) {
        Log::Warning("A tween inside a sequence is restarted through its sequence");
        return;
    }
    // Startup does not run again, because RewindSilently leaves startedUp_ set: the replay uses
    // the values captured the first time.
    RewindSilently();
    playing_ = true;
}

}  // namespace qm
