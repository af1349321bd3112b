#pragma once
#include <functional>

#include "framework/time/TimerTable.h"
#include "platform/core/Behaviour.h"

namespace qm {

class GameObject;

// The framework's timer service: calls a callback after a delay, once or repeatedly,
// counting the engine's (scaled) frame time. The operations are static and work before
// the component exists; the counting is done by the one component, which the publisher
// start-up places on the persistent framework canvas object. While no component runs,
// nothing is counted or fired.
class OrsinaSDKTimer : public Behaviour {
public:
    using TimerHandler = TimerTable::TimerHandler;
    using TimerNode = TimerTable::TimerNode;

    // First fire after `time` seconds, then every `repeatRate` seconds; `repeat` fires in
    // all (0 or less: endless). With an owner, the timer is dropped without firing once
    // that object is destroyed or switched off (its own active flag). Returns the id.
    static int Forever(TimerHandler callback, float time, float repeatRate, int repeat, GameObject* obj = nullptr);
    // One fire after `time` seconds.
    static int Once(float time, TimerHandler callback, GameObject* obj = nullptr);
    // The timer never fires again; unknown ids are ignored.
    static void removeTimer(int timerId);

    // The component that counts (the last one created).
    static OrsinaSDKTimer* instance();
    void Init();

    static std::size_t ActiveCount();
    static std::size_t PendingCount();
    // Forgets every timer and starts the ids at 1 again (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace qm
