#pragma once
#include "framework/core/OrsinaSDK_BaseManager.h"
#include "framework/core/OrsinaSDK_MonoController.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

// Frame calls and timed sequences for classes that are not components. The sequences
// run on the controller object "MonoController", which is kept across scene loads from
// the moment it is created, so they outlive the scene of whoever started them.
class OrsinaSDK_MonoMgr : public OrsinaSDK_BaseManager<OrsinaSDK_MonoMgr> {
public:
    using Listener = OrsinaSDK_MonoController::Listener;
    using ListenerId = OrsinaSDK_MonoController::ListenerId;

    // The controller; a new one is made if its object has gone (after an engine reset).
    OrsinaSDK_MonoController* Controller();

    ListenerId AddUpdateListener(Listener fun, const void* key = nullptr) { return Controller()->AddUpdateListener(std::move(fun), key); }
    void RemoveUpdateListener(ListenerId id) { Controller()->RemoveUpdateListener(id); }
    void RemoveUpdateListener(const void* key) { Controller()->RemoveUpdateListener(key); }
    ListenerId AddFixedUpdateListener(Listener fun, const void* key = nullptr) { return Controller()->AddFixedUpdateListener(std::move(fun), key); }
    void RemoveFixedUpdateListener(ListenerId id) { Controller()->RemoveFixedUpdateListener(id); }
    void RemoveFixedUpdateListener(const void* key) { Controller()->RemoveFixedUpdateListener(key); }
    ListenerId AddLateUpdateListener(Listener fun, const void* key = nullptr) { return Controller()->AddLateUpdateListener(std::move(fun), key); }
    void RemoveLateUpdateListener(ListenerId id) { Controller()->RemoveLateUpdateListener(id); }
    void RemoveLateUpdateListener(const void* key) { Controller()->RemoveLateUpdateListener(key); }

    RoutineHandle StartCoroutine(Routine routine) { return Controller()->StartCoroutine(std::move(routine)); }
    void StopCoroutine(const RoutineHandle& handle) { Controller()->StopCoroutine(handle); }
    void StopAllCoroutines() { Controller()->StopAllCoroutines(); }

private:
    friend class OrsinaSDK_BaseManager<OrsinaSDK_MonoMgr>;
    OrsinaSDK_MonoMgr();
    Handle<OrsinaSDK_MonoController> controller_;
};

}  // namespace qm
