#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/core/Handle.h"

namespace qm {

class Component;
class GameObject;
class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

// How a tween plays its second and later loops: from the start again, back and forth,
// or on from where the previous loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

// What part of its target a tween drives, so that by-target control can pick one kind
// ("complete its scale tweens", "stop its position tweens") while Any picks them all.
enum class TweenPart { Any, Transform, Color, Size, Audio, Other };

// One running animation: a duration of time eased into a fraction that a derived class
// turns into values. Tweens are created through Tweens:: (or Tweens::NewSequence()) and
// play from the frame loop; callers keep the TweenPtr only as long as they want to
// control the tween. Setters return the tween itself so that calls chain:
//   Tweens::MoveLocalY(obj, 8, 1)->SetLoops(-1, LoopType::Yoyo)->SetSnapping();
// Settings take effect at the start; changing them later is not supported.
//
// Timing: the first update of a tween consumes its frame's time (a 1 s tween created
// before or during a frame at 0.1 s is at 0.1 s after that frame); time left over from a
// delay or a loop flows into what follows; the last step writes the exact end value.
// Callbacks run in this order within one update: OnStart (first update after the
// delay), OnUpdate, OnStepComplete (every loop end), OnComplete (once), OnKill (once,
// whenever the tween ends: completed, killed or its target destroyed). A killed tween
// never fires OnComplete. Callbacks may kill, complete or create tweens, this one included.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int Endless = -1;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- Settings (chainable) ---
    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(Ease ease, float overshootOrAmplitude);
    TweenPtr SetEase(Ease ease, float amplitude, float period);
    TweenPtr SetEase(AnimationCurve curve);
    TweenPtr SetDelay(float seconds);
    // count: the number of plays (1 = once); Endless (-1) repeats until killed.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // Plays from the given value to the current one: the target jumps to the given value at
    // once (relative: the current value plus the given one).
    TweenPtr From(bool relative = false);
    // Values are rounded to whole units.
    TweenPtr SetSnapping(bool snapping = true);
    // true: real time, unaffected by the time scale; false (default): game time.
    TweenPtr SetUpdate(bool realTime);
    TweenPtr SetId(std::string id);
    TweenPtr SetId(int id);
    // The object the tween belongs to: when it is destroyed the tween dies with it, and
    // by-target control (Tweens::Complete(target), ...) finds the tween through it.
    TweenPtr SetTarget(GameObject* target, TweenPart part = TweenPart::Other);
    TweenPtr OnStart(Callback callback);
    TweenPtr OnUpdate(Callback callback);
    TweenPtr OnStepComplete(Callback callback);
    TweenPtr OnComplete(Callback callback);
    TweenPtr OnKill(Callback callback);

    // --- Control ---
    // Jumps to the end (all loops; an endless tween ends with its current loop, on the end
    // value) and fires completion, then the tween ends. Does nothing on an ended tween.
    void Complete();
    // Stops where it is; with complete, jumps to the end first (completion fires).
    void Kill(bool complete = false);
    // Back to the start (before the delay), start values written, paused.
    void Rewind();
    void Pause();
    void Play();
    // Rewind and play again.
    void Restart();

    // --- State ---
    // Not yet ended (completed tweens end unless they sit inside a sequence).
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // Inside a sequence: the sequence plays and controls it.
    bool IsNested() const { return nested_; }
    // Time played after the delay: in the current loop, or over all loops.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops with includeLoops (infinity for endless loops).
    float Duration(bool includeLoops = false) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    int CompletedLoops() const;
    Ease GetEase() const { return ease_; }
    bool IsRealTime() const { return realTime_; }
    bool IsRelative() const { return relative_; }
    bool IsSnapping() const { return snapping_; }
    const std::string& StringId() const { return stringId_; }
    std::optional<int> IntId() const { return intId_; }

    bool HasTarget() const { return hasTarget_; }
    // The target, or nullptr when there is none or it has been destroyed.
    GameObject* Target() const;
    TweenPart Part() const { return part_; }
    bool IsTargetGone() const { return hasTarget_ && target_.IsNull(); }
    bool IsTargeting(const GameObject* target, TweenPart part = TweenPart::Any) const;
    bool HasId(std::string_view id) const { return !stringId_.empty() && stringId_ == id; }
    bool HasId(int id) const { return intId_ && *intId_ == id; }

    // The eased fraction at a time of one loop (the tween's ease or curve).
    float EasedFraction(double timeInLoop) const;

protected:
    Tween();

    // Called once, when the tween first plays after its delay (or at once for From):
    // capture start and end values.
    virtual void Startup() {}
    // Apply the state at a time 0 ... Duration() of the timeline of loop `loop` (already
    // turned around for backward yoyo loops). callbacks is false for silent moves (rewinds).
    virtual void ApplyTimeline(double time, int loop, bool callbacks) = 0;
    // A new loop begins (restart loops of sequences put their children back).
    virtual void BeginLoop(int /*loop*/) {}
    // Swap start and end for From(); returns false when not supported.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
    // The tween ended (sequences end their children here).
    virtual void OnEnded() {}
    // The playhead went back to the very start.
    virtual void OnRewound() {}
    // The nearest time after `time` (forward) or before it (backward), in this tween's own
    // time from its very start (delay included), at which playing fires something: its
    // start, a loop end, a callback held inside. +/-infinity when there is none. Sequences
    // cut a move of their children at these times so that everything fires in time order.
    virtual double NextEvent(double time, bool forward) const;
    // true: each loop end fires as the play passes it, before the next loop's content
    // (sequences); false: loop ends fire after the update of the move.
    virtual bool LoopEndsInPlace() const { return false; }

    void SetDurationInternal(float duration) { duration_ = duration > 0 ? duration : 0; }
    bool StartedUp() const { return startedUp_; }
    void MarkStartedUp() { startedUp_ = true; }
    // Runs a user callback; a thrown exception is logged, never passed on.
    static void Fire(const Callback& callback, const char* what);

    // Moves the playhead to `total` seconds from the very start (delay included), applying
    // values and, with callbacks, firing what the move passes.
    void MoveTo(double total, bool callbacks);
    // Silently back to the start (used by sequences and Rewind).
    void RewindSilently();
    double TotalTime() const { return total_; }
    double FullDuration() const;  // delay + all loops (infinity for endless)
    void KillInternal();

    AnimationCurve curve_;
    bool hasCurve_ = false;
    Ease ease_ = Ease::Unset;
    float overshoot_ = DefaultOvershoot;
    float period_ = 0;

private:
    friend class Sequence;
    friend class Tweens;
    friend class TweenManager;

    void FinishComplete(bool callbacks, bool fireStep);
    void ApplyLoop(int loop, double position, bool callbacks);
    int LoopAt(double played) const;
    int StepsAt(double played) const;
    TweenPtr Self() { return shared_from_this(); }

    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    bool snapping_ = false;
    bool realTime_ = false;
    std::string stringId_;
    std::optional<int> intId_;
    bool hasTarget_ = false;
    Handle<GameObject> target_;
    const GameObject* targetKey_ = nullptr;
    TweenPart part_ = TweenPart::Other;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double total_ = 0;
    int loopsDone_ = 0;
    int currentLoop_ = 0;
    std::uint64_t moves_ = 0;  // changes on every playhead move, so callbacks that move it are noticed
    bool active_ = true;
    bool playing_ = true;
    bool complete_ = false;
    bool startedUp_ = false;
    bool startFired_ = false;
    bool nested_ = false;
    bool registered_ = false;
    // Where the tween manager has it filed (its order of registration and index keys).
    std::uint64_t serial_ = 0;
    const GameObject* filedTarget_ = nullptr;
    std::string filedText_;
    std::optional<int> filedNumber_;
    bool killFired_ = false;
    bool completing_ = false;
};

}  // namespace qm
