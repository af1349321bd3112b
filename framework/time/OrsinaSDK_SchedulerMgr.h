#pragma once
#include <functional>

#include "framework/time/TimerTable.h"
#include "platform/core/Behaviour.h"

namespace qm {

class GameObject;

// A second timer service with the same timers and sweep as OrsinaSDKTimer. Creating its
// component starts it afresh (every timer of an earlier component is dropped and the ids
// start at 1 again); scheduling while no component exists is refused with an error.
class OrsinaSDK_SchedulerMgr : public Behaviour {
public:
    using TimerHandler = TimerTable::TimerHandler;

    // Returns the timer id, or 0 when no component exists.
    static int Schedule(TimerHandler callback, float time, float repeatRate, int repeat, GameObject* obj = nullptr);
    static int scheduleOnce(float time, TimerHandler callback, GameObject* obj = nullptr);
    static void Unschedule(int timerId);

    static OrsinaSDK_SchedulerMgr* instance();
    void Init();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace qm
