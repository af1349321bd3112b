#pragma once
#include <functional>

#include "platform/core/Signal.h"

namespace qm {

// Where a service hooks into the frame.
enum class FramePhase {
    Input,        // pointer and keys for this frame
    EarlyUpdate,  // service polls (HTTP, bridge messages) before game code
    Tweens,       // after Update and the resumed timed sequences
    Render,       // after LateUpdate
    EndOfFrame,   // after end-of-frame waits, before destroys and scene switches
};

// The frame loop, one main thread. Order of one frame:
//   time, Input, EarlyUpdate, Start (pending), FixedUpdate (0.02 s steps), Update,
//   timed sequences, Tweens, LateUpdate, Render, end-of-frame waits, EndOfFrame hooks,
//   destroys, scene switch.
class Engine {
public:
    static void Frame(double unscaledDt);
    static void RunFrames(int count, double dt);

    [[nodiscard]] static Subscription AddPhaseHook(FramePhase phase, std::function<void()> hook);

    // Application notices.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static void NotifyLowMemory();

    // Destroys every object and sequence and resets time, random and the application
    // settings; registered scenes and templates are kept (tests).
    static void Shutdown();
    // Raised at the start of Shutdown(): services drop the state of the run that ends.
    static Signal<>& Resetting();
    // Shutdown and forget scenes, templates and hooks too (tests).
    static void ResetAll();
};

}  // namespace qm
