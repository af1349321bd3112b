#include "framework/time/OrsinaSDK_SchedulerMgr.h"

#include <memory>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qm {
namespace {

// Absent until a component initialises it.
std::shared_ptr<TimerTable>& Table() {
    static std::shared_ptr<TimerTable> table;
    return table;
}

Handle<OrsinaSDK_SchedulerMgr>& Current() {
    static Handle<OrsinaSDK_SchedulerMgr> current;
    return current;
}

}  // namespace

int OrsinaSDK_SchedulerMgr::Schedule(TimerHandler callback, float time, float repeatRate, int repeat, GameObject* obj) {
    if (!Table()) {
        Log::Error("SCHEDULER USED BEFORE ITS COMPONENT EXISTS");
        return 0;
    }
    return Table()->Add(std::move(callback), time, repeatRate, repeat, obj);
}

int OrsinaSDK_SchedulerMgr::scheduleOnce(float time, TimerHandler callback, GameObject* obj) {
    return Schedule(std::move(callback), time, time, 1, obj);
}

void OrsinaSDK_SchedulerMgr::Unschedule(int timerId) {
    if (Table()) Table()->Remove(timerId);
}

OrsinaSDK_SchedulerMgr* OrsinaSDK_SchedulerMgr::instance() { return Current().Get(); }

void OrsinaSDK_SchedulerMgr::Init() {
    Current() = GetHandle<OrsinaSDK_SchedulerMgr>();
    Table() = std::make_shared<TimerTable>();
}

void OrsinaSDK_SchedulerMgr::Awake() { Init(); }

void OrsinaSDK_SchedulerMgr::Update() {
    if (instance() != this || !Table()) return;
    // Kept alive for the sweep even if a callback creates a new component.
    std::shared_ptr<TimerTable> table = Table();
    table->Sweep(Time::DeltaTime());
}

void OrsinaSDK_SchedulerMgr::OnDestroy() {
    if (instance() != this) return;
    Current().Reset();
    // Without its component nothing sweeps the table: later work is refused, as before the
    // first component, instead of waiting for ever.
    Table().reset();
}

}  // namespace qm
