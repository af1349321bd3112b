#include "framework/core/OrsinaSDK_MonoMgr.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace qm {

OrsinaSDK_MonoMgr::OrsinaSDK_MonoMgr() { Controller(); }

OrsinaSDK_MonoController* OrsinaSDK_MonoMgr::Controller() {
    OrsinaSDK_MonoController* c = controller_.Get();
    if (c && !c->IsDestroyRequested() && c->HasOwner() && !c->gameObject().IsDestroyRequested()) return c;
    Handle<GameObject> obj = GameObject::Create("MonoController");
    // Kept across loads at once, so a load before its first frame cannot take it away.
    SceneManager::DontDestroyOnLoad(obj.Get());
    c = obj->AddComponent<OrsinaSDK_MonoController>();
    controller_ = c->GetHandle<OrsinaSDK_MonoController>();
    return c;
}

}  // namespace qm
