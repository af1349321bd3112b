#pragma once
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The singleton base of the framework components that live on the framework canvas
// object: GetInstance adds the component there on first use (or after it was destroyed).
template <class T>
class OrsinaSDK_SingletonMonoAddToDontCanvas : public Behaviour {
public:
    static T* GetInstance() {
        T* t = instance_.Get();
        if (!t || t->IsDestroyRequested()) {
            t = OrsinaSDK_CanvasDontDestory::GetInstance()->template GetOtherInstance<T>();
            instance_ = t->template GetHandle<T>();
        }
        return t;
    }
    // The instance when it exists, without creating one.
    static T* Existing() {
        T* t = instance_.Get();
        return (t && !t->IsDestroyRequested()) ? t : nullptr;
    }

private:
    static inline Handle<T> instance_;
};

}  // namespace qm
