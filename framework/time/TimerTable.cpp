/*
 * Runs callbacks after a delay and then at a period, driven by calls to Sweep with the seconds
 * passed. Add only queues; Sweep moves the queue into the ordered table, counts time, fires what
 * is due and erases finished ids once the walk is over. Remove, and Clear when called from a
 * callback, only mark active timers, so a callback may use either without breaking the walk.
 */
#include "framework/time/TimerTable.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace qm {

int TimerTable::Add(TimerHandler callback, float time, float repeatRate, int repeat, GameObject* owner) {
    TimerNode node;
    node.callback = std::move(callback);
    node.repeat = repeat;
    node.repeatRate = repeatRate;
    node.time = time;
    // Starting at repeatRate lets one test serve delay and period. With time 1 and repeatRate 2
    // the count starts at 2 and fires at 3, one second later; then time is 0 and it fires at 2.
    node.passedTime = repeatRate;
    node.isRemoved = false;
    node.timerId = autoIncId_++;
    node.hasObj = owner != nullptr;
    if (owner) node.obj = owner->GetHandle();
    pending_.push_back(std::move(node));
    return pending_.back().timerId;
}

bool TimerTable::Remove(int timerId) {
    auto it = timers_.find(timerId);
    if (it != timers_.end()) {
        it->second.isRemoved = true;
        return true;
    }
    // A timer made since the last sweep is stopped too: a caller that stops and restarts
    // in one frame must not be left with both.
    for (auto& node : pending_) {
        if (node.timerId == timerId) {
            node.isRemoved = true;
            return true;
        }
    }
    return false;
}

void TimerTable::Sweep(float dt) {
    for (auto& node : pending_) {
        int id = node.timerId;
        timers_.insert_or_assign(id, std::move(node));
    }
    pending_.clear();

    sweeping_ = true;
    for (auto& [id, node] : timers_) {
        if (node.hasObj) {
            GameObject* owner = node.obj.Get();
            if (!owner || owner->IsDestroyRequested() || !owner->ActiveSelf()) node.isRemoved = true;
        }
        if (node.isRemoved) {
            removeTimers_.push_back(id);
            continue;
        }
        node.passedTime += dt;
        if (node.passedTime < node.repeatRate + node.time) continue;

        // The table is not changed while it is walked: new timers wait in the pending
        // list and removals only mark, so `node` stays valid across the call.
        TimerHandler callback = node.callback;
        if (callback) {
            // A callback that throws still counts as a fire, and the other timers go on.
            try {
                callback();
            } catch (const std::exception& e) {
                Log::Error("TIMER CALLBACK FAILED (id " + std::to_string(id) + "): " + e.what());
            } catch (...) {
                Log::Error("TIMER CALLBACK FAILED (id " + std::to_string(id) + ")");
            }
        }
        // The callback called Clear. Timers it added after that wait in the pending list and
        // survive.
        if (clearRequested_) break;

        // With repeatRate 1 and a 2.5 s frame, the count goes from 1 to 3.5, fires once and keeps
        // 2.5, so the next sweep fires again.
        node.passedTime -= node.repeatRate + node.time;
        node.time = 0;
        if (node.repeat > 0) {
            --node.repeat;
            if (node.repeat == 0) {
                node.isRemoved = true;
                removeTimers_.push_back(id);
            }
        }
    }
    sweeping_ = false;

    if (clearRequested_) {
        clearRequested_ = false;
        timers_.clear();
        removeTimers_.clear();
        return;
    }
    for (int id : removeTimers_) timers_.erase(id);
    removeTimers_.clear();
}

void TimerTable::Clear() {
    pending_.clear();
    autoIncId_ = 1;
    if (sweeping_) {
        for (auto& [id, node] : timers_) node.isRemoved = true;
        clearRequested_ = true;
        return;
    }
    timers_.clear();
    removeTimers_.clear();
}

}  // namespace qm
