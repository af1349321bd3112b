/*
 * Drives each frame as a fixed sequence of calls into the lifecycle, scheduler, resources and
 * scenes, raising the hooks of each phase in between. A std::exception that escapes a phase's
 * hooks is logged and the frame goes on. The hooks and the unspent fixed-step time sit in one
 * shared state that outlives the frame: Shutdown zeroes the time, and ResetAll also clears the
 * hooks.
 */
#include "platform/core/Engine.h"

#include <array>

#include "platform/core/Application.h"
#include "platform/core/HeapReserve.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"

namespace qm {

namespace {
struct EngineState {
    // Indexed by the FramePhase value, Input 0 to EndOfFrame 4, so a further phase needs a larger
    // array.
    std::array<Signal<>, 5> hooks;
    double fixedAccumulator = 0;
};
EngineState& S() {
    static EngineState s;
    return s;
}

void RunHooks(FramePhase phase) {
    try {
        S().hooks[static_cast<std::size_t>(phase)].Raise();
    } catch (const std::exception& e) {
        Log::Error(std::string("FRAME HOOK FAILED: ") + e.what());
    }
}
}  // namespace

Subscription Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return S().hooks[static_cast<std::size_t>(phase)].Subscribe(std::move(hook));
}

void Engine::Frame(double unscaledDt) {
    Time::BeginFrame(unscaledDt);
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::EarlyUpdate);
    Lifecycle::RunStarts();
    auto& s = S();
    s.fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    // With a step of 0.02, a delta of 0.05 runs two steps and carries 0.01 over. The 1e-9 lets a
    // sum that rounding left just under a step count as one.
    while (s.fixedAccumulator + 1e-9 >= step && steps < 50) {
        Lifecycle::RunFixedUpdate();
        s.fixedAccumulator -= step;
        ++steps;
    }
    // Time left after 50 steps is dropped, so one very long frame does not load the next ones with
    // catch-up steps.
    if (steps == 50) s.fixedAccumulator = 0;
    Lifecycle::RunUpdate();
    Scheduler::ResumeFrame();
    RunHooks(FramePhase::Tweens);
    Lifecycle::RunLateUpdate();
    RunHooks(FramePhase::Render);
    Scheduler::ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    Resources::ProcessAsync();
    Lifecycle::ProcessDestroys();
    SceneManager::ProcessEndOfFrame();
    // Runs again so that destroys requested during the scene switch need not wait for the next
    // frame.
    Lifecycle::ProcessDestroys();
    Lifecycle::EndFrame();
    HeapReserve::Keep();
}

void Engine::RunFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

void Engine::NotifyPause(bool paused) {
    Lifecycle::BroadcastPause(paused);
    Application::PauseChanged().Raise(paused);
}

void Engine::NotifyFocus(bool focused) {
    Lifecycle::BroadcastFocus(focused);
    Application::FocusChanged().Raise(focused);
}

void Engine::NotifyQuit() {
    Lifecycle::BroadcastQuit();
    Application::Quitting().Raise();
}

void Engine::NotifyLowMemory() {
    Lifecycle::BroadcastLowMemory();
    Application::LowMemory().Raise();
}

Signal<>& Engine::Resetting() {
    static Signal<> s;
    return s;
}

void Engine::Shutdown() {
    // Raised before anything is unloaded, so subscribers still find the scenes and objects in
    // place.
    Resetting().Raise();
    SceneManager::UnloadAll();
    Lifecycle::ProcessDestroys();
    Scheduler::Reset();
    Lifecycle::Reset();
    Time::Reset();
    Random::Reset();
    Application::Reset();
    S().fixedAccumulator = 0;
}

void Engine::ResetAll() {
    Shutdown();
    SceneManager::Reset();
    Templates::Reset();
    for (auto& h : S().hooks) h.Clear();
}

}  // namespace qm
