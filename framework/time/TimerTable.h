#pragma once
#include <functional>
#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// The bookkeeping and the per-frame sweep shared by the framework's timer services.
// Ids start at 1, rise by one per timer and are never reused. A new timer waits in a
// pending list until the next sweep; a timer fires at most once per sweep and carries its
// overshoot, so a period does not drift with frame length; a timer whose owner object is
// destroyed or switched off is dropped without firing.
class TimerTable {
public:
    using TimerHandler = std::function<void()>;

    struct TimerNode {
        TimerHandler callback;
        float repeatRate = 0;   // seconds between fires after the first
        float time = 0;         // delay before the first fire; 0 after it
        int repeat = 1;         // fires left; 0 or less at creation: endless
        float passedTime = 0;   // counted time; starts at repeatRate
        bool isRemoved = false;
        int timerId = 0;
        Handle<GameObject> obj;
        bool hasObj = false;
    };

    int Add(TimerHandler callback, float time, float repeatRate, int repeat, GameObject* owner);
    // Marks the timer so that it never fires again, whether it is active or still pending.
    // Unknown and already dropped ids are ignored. Returns whether a timer was marked.
    bool Remove(int timerId);
    void Sweep(float dt);
    // Forgets every timer and starts the ids at 1 again.
    void Clear();

    std::size_t ActiveCount() const { return timers_.size(); }
    std::size_t PendingCount() const { return pending_.size(); }
    int NextId() const { return autoIncId_; }

private:
    std::map<int, TimerNode> timers_;
    std::vector<TimerNode> pending_;
    std::vector<int> removeTimers_;
    int autoIncId_ = 1;
    bool sweeping_ = false;
    bool clearRequested_ = false;
};

}  // namespace qm
