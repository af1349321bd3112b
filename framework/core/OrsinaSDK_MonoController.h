#pragma once
#include "framework/core/MulticastList.h"
#include "platform/core/Behaviour.h"

namespace qm {

// Gives plain classes the engine's per-frame calls: listeners of the frame, of the fixed
// step and of the late frame (after every component's frame call). Lives on the object
// "MonoController" that OrsinaSDK_MonoMgr creates.
class OrsinaSDK_MonoController : public Behaviour {
public:
    using Listener = MulticastList<>::Listener;
    using ListenerId = MulticastList<>::Id;

    // Each add returns the id that removes that addition; a key (for example the
    // listener's owner) removes the last addition made with it.
    ListenerId AddUpdateListener(Listener fun, const void* key = nullptr) { return update_.Add(std::move(fun), key); }
    void RemoveUpdateListener(ListenerId id) { update_.Remove(id); }
    void RemoveUpdateListener(const void* key) { update_.RemoveByKey(key); }
    ListenerId AddFixedUpdateListener(Listener fun, const void* key = nullptr) { return fixedUpdate_.Add(std::move(fun), key); }
    void RemoveFixedUpdateListener(ListenerId id) { fixedUpdate_.Remove(id); }
    void RemoveFixedUpdateListener(const void* key) { fixedUpdate_.RemoveByKey(key); }
    ListenerId AddLateUpdateListener(Listener fun, const void* key = nullptr) { return lateUpdate_.Add(std::move(fun), key); }
    void RemoveLateUpdateListener(ListenerId id) { lateUpdate_.Remove(id); }
    void RemoveLateUpdateListener(const void* key) { lateUpdate_.RemoveByKey(key); }

    std::size_t UpdateListenerCount() const { return update_.Count(); }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    MulticastList<> update_;
    MulticastList<> fixedUpdate_;
    MulticastList<> lateUpdate_;
};

}  // namespace qm
