#pragma once
#include "framework/core/ShortTypeName.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneManager.h"

namespace qm {

// The singleton base of framework components that make their own object: on first use
// (or after the object was destroyed) a new top-level object named after the class is
// created, kept across scene loads, and given a T. Only what the base created counts:
// a T added to some object by other means is not found here.
template <class T>
class OrsinaSDK_SingletonAutoMono : public Behaviour {
public:
    // The instance, created when needed. Use the pointer at once; keep a handle.
    static T* GetInstance() {
        if (T* t = instance_.Get()) {
            if (!t->IsDestroyRequested() && t->HasOwner() && !t->gameObject().IsDestroyRequested()) return t;
        }
        Handle<GameObject> obj = GameObject::Create(ShortTypeName<T>());
        SceneManager::DontDestroyOnLoad(obj.Get());
        T* created = obj->template AddComponent<T>();
        instance_ = created->template GetHandle<T>();
        return created;
    }
    // The instance when it exists, without creating one.
    static T* Existing() {
        T* t = instance_.Get();
        return (t && !t->IsDestroyRequested() && t->HasOwner() && !t->gameObject().IsDestroyRequested()) ? t : nullptr;
    }

private:
    static inline Handle<T> instance_;
};

}  // namespace qm
