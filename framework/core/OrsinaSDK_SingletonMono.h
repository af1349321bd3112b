#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The singleton base of framework components placed by other code: GetInstance never
// creates; it gives the component of T that was created last (null while there is none
// or after it was destroyed). A derived class that overrides Awake calls this one first.
template <class T>
class OrsinaSDK_SingletonMono : public Behaviour {
public:
    static T* GetInstance() {
        T* t = instance_.Get();
        return (t && !t->IsDestroyRequested() && t->HasOwner() && !t->gameObject().IsDestroyRequested()) ? t : nullptr;
    }

protected:
    void Awake() override { instance_ = this->template GetHandle<T>(); }

private:
    static inline Handle<T> instance_;
};

}  // namespace qm
