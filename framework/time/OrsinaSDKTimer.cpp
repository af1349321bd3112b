/*
 * Forwards the static timer calls to one shared TimerTable and advances that table by the frame
 * time from the current component's Update. The table belongs to no component, so timers survive
 * when one is destroyed and resume when another takes over. Awake makes the newest component
 * current, and the checks against instance() keep older ones from sweeping or detaching it.
 */
#include "framework/time/OrsinaSDKTimer.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qm {
namespace {

TimerTable& Table() {
    static TimerTable table;
    return table;
}

Handle<OrsinaSDKTimer>& Current() {
    static Handle<OrsinaSDKTimer> current;
    return current;
}

}  // namespace

int OrsinaSDKTimer::Forever(TimerHandler callback, float time, float repeatRate, int repeat, GameObject* obj) {
    return Table().Add(std::move(callback), time, repeatRate, repeat, obj);
}

int OrsinaSDKTimer::Once(float time, TimerHandler callback, GameObject* obj) {
    // With a single fire the repeat interval is never needed, so the delay is simply passed again.
    return Forever(std::move(callback), time, time, 1, obj);
}

void OrsinaSDKTimer::removeTimer(int timerId) { Table().Remove(timerId); }

OrsinaSDKTimer* OrsinaSDKTimer::instance() { return Current().Get(); }

void OrsinaSDKTimer::Init() { Current() = GetHandle<OrsinaSDKTimer>(); }

std::size_t OrsinaSDKTimer::ActiveCount() { return Table().ActiveCount(); }
std::size_t OrsinaSDKTimer::PendingCount() { return Table().PendingCount(); }
void OrsinaSDKTimer::ResetForTests() { Table().Clear(); }

void OrsinaSDKTimer::Awake() {
    // Checked before Init, which replaces the handle to the earlier component.
    if (OrsinaSDKTimer* other = instance(); other && other != this)
        Log::Warning("A SECOND TIMER SERVICE WAS CREATED; ONLY THE LATEST COUNTS");
    Init();
}

void OrsinaSDKTimer::Update() {
    // One sweep per frame, however many components were added.
    if (instance() != this) return;
    Table().Sweep(Time::DeltaTime());
}

void OrsinaSDKTimer::OnDestroy() {
    // An older component that is destroyed later must leave the newer one in place.
    if (instance() == this) Current().Reset();
}

}  // namespace qm
