#pragma once
#include <functional>
#include <string_view>

#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// The tweening library: creation, control by handle, id or target, and waiting.
//
//   Ease.h            enum class Ease (library default OutQuad), EaseEvaluate(ease, t, duration,
//                     overshootOrAmplitude, period)
//   AnimationCurve.h  keyframed curves (Hermite), named shared curves: AnimationCurve::Named("Falling")
//   Tween.h           class Tween, TweenPtr: SetEase (ease or curve), SetDelay, SetLoops(count or -1,
//                     Restart/Yoyo/Incremental), SetRelative, From, SetSnapping, SetUpdate(realTime),
//                     SetId(text or number), SetTarget(GameObject*, TweenPart), OnStart, OnUpdate,
//                     OnStepComplete, OnComplete, OnKill; Complete, Kill(complete), Rewind, Pause,
//                     Play, Restart; IsActive, IsPlaying, IsComplete, Elapsed, Duration
//   Tweener.h         Tweener<T>: the getter/setter tween behind To and FromTo
//   Sequence.h        class Sequence: Append, Join, Insert, AppendInterval, PrependInterval,
//                     AppendCallback, InsertCallback, sequence-wide SetEase and SetLoops
//   TweenComponent.h  base of tween components that templates carry (TweenPosition, TweenScale,
//                     TweenRotation here; alpha and colour ones in the widget toolkit)
//
// Every tween runs from one hook in the Tweens phase of the frame (after Update and the
// timed sequences, before LateUpdate): game-time tweens advance by Time::DeltaTime(),
// real-time tweens (SetUpdate(true)) by Time::UnscaledDeltaTime(). A tween created while
// the tweens are being updated (from a callback) plays from the next frame on.
// Transform shortcuts target their object (TweenPart::Transform), so the tween dies with
// the object and by-target control finds it.
class Tweens {
public:
    // --- Any value through a getter and a setter ---
    static TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    static TweenPtr To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    static TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // From a given start value (written at once) to end.
    static TweenPtr FromTo(std::function<float()> get, std::function<void(float)> set, float start, float end,
                           float duration);
    static TweenPtr FromTo(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 start, Vec2 end,
                           float duration);
    static TweenPtr FromTo(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 start, Vec3 end,
                           float duration);
    static TweenPtr FromTo(std::function<Color()> get, std::function<void(Color)> set, Color start, Color end,
                           float duration);
    // A tween of nothing: only its time and callbacks (delayed calls, waits).
    static TweenPtr Delay(float seconds, std::function<void()> onComplete = {});

    // --- Transform shortcuts ---
    static TweenPtr MoveLocal(GameObject& object, Vec3 end, float duration, bool snapping = false);
    static TweenPtr MoveLocalX(GameObject& object, float end, float duration, bool snapping = false);
    static TweenPtr MoveLocalY(GameObject& object, float end, float duration, bool snapping = false);
    static TweenPtr Move(GameObject& object, Vec3 end, float duration, bool snapping = false);
    static TweenPtr MoveX(GameObject& object, float end, float duration, bool snapping = false);
    static TweenPtr MoveY(GameObject& object, float end, float duration, bool snapping = false);
    static TweenPtr Scale(GameObject& object, float end, float duration);
    static TweenPtr Scale(GameObject& object, Vec3 end, float duration);
    static TweenPtr ScaleX(GameObject& object, float end, float duration);
    static TweenPtr ScaleY(GameObject& object, float end, float duration);
    // Local z rotation in degrees, turning the short way (at most 180 degrees); relative
    // tweens turn by exactly the given angle.
    static TweenPtr RotateZ(GameObject& object, float end, float duration);

    // A punch swings the value away by strength and back to where it started: vibrato
    // swings per second of duration (at least two), each swing back reaching elasticity
    // (0 ... 1) times the swing out, the swings shrinking to nothing at the end.
    static TweenPtr PunchPosition(GameObject& object, Vec3 strength, float duration, int vibrato = 10,
                                  float elasticity = 1);
    static TweenPtr PunchScale(GameObject& object, Vec3 strength, float duration, int vibrato = 10,
                               float elasticity = 1);
    static TweenPtr PunchScale(GameObject& object, float strength, float duration, int vibrato = 10,
                               float elasticity = 1);
    static TweenPtr PunchRotation(GameObject& object, float degrees, float duration, int vibrato = 10,
                                  float elasticity = 1);
    // A shake jumps the value around its start by up to strength (vibrato jumps per second),
    // shrinking to nothing when fadeOut, and ends where it started. The jumps follow a fixed
    // pattern per tween (the game's random numbers are not drawn).
    static TweenPtr ShakePosition(GameObject& object, Vec3 strength, float duration, int vibrato = 10,
                                  bool fadeOut = true);
    static TweenPtr ShakeScale(GameObject& object, Vec3 strength, float duration, int vibrato = 10,
                               bool fadeOut = true);
    static TweenPtr ShakeRotation(GameObject& object, float degrees, float duration, int vibrato = 10,
                                  bool fadeOut = true);
    // Moves (world position) to end in `jumps` hops of `height` upwards (y); the tween's ease
    // paces the travel. LocalJump does the same in local position.
    static TweenPtr Jump(GameObject& object, Vec3 end, float height, int jumps, float duration);
    static TweenPtr LocalJump(GameObject& object, Vec3 end, float height, int jumps, float duration);

    // --- Sequences ---
    static SequencePtr NewSequence();

    // --- Control by target (top-level tweens; part Any picks every kind) ---
    // Each returns how many tweens it acted on.
    static int Complete(GameObject* target, TweenPart part = TweenPart::Any);
    static int Kill(GameObject* target, bool complete = false, TweenPart part = TweenPart::Any);
    static int Rewind(GameObject* target, TweenPart part = TweenPart::Any);
    static int Pause(GameObject* target, TweenPart part = TweenPart::Any);
    static int Play(GameObject* target, TweenPart part = TweenPart::Any);
    static int Restart(GameObject* target, TweenPart part = TweenPart::Any);
    // A tween of the target that is playing (not paused, not ended).
    static bool IsTweening(GameObject* target, TweenPart part = TweenPart::Any);

    // --- Control by id (text or number) ---
    static int CompleteById(std::string_view id);
    static int CompleteById(int id);
    static int KillById(std::string_view id, bool complete = false);
    static int KillById(int id, bool complete = false);
    static int RewindById(std::string_view id);
    static int RewindById(int id);
    static int PauseById(std::string_view id);
    static int PauseById(int id);
    static int PlayById(std::string_view id);
    static int PlayById(int id);
    static int RestartById(std::string_view id);
    static int RestartById(int id);
    static bool IsTweeningById(std::string_view id);
    static bool IsTweeningById(int id);

    // --- Everything ---
    static int CompleteAll();
    static void KillAll(bool complete = false);
    // Top-level tweens that are playing (delayed ones included, paused ones not).
    static int PlayingCount();
    // Top-level tweens that have not ended (paused ones included).
    static int ActiveCount();
    // Drops every tween without callbacks and reinstalls the frame hook (tests).
    static void Reset();

    // co_await Tweens::WaitForCompletion(t): resumes on the first frame after the tween
    // completed or ended in any other way (killed, target destroyed).
    static WaitAwaiter WaitForCompletion(TweenPtr tween);

    // Makes a tween built by hand (a Tweener or a Tween subclass) play from the frame loop.
    static void Register(const TweenPtr& tween);
};

}  // namespace qm
