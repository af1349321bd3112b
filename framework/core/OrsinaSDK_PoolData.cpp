/*
 * Hands out copies of a template and takes them back through a first-in, first-out list of
 * handles. Handles let an object destroyed while waiting be noticed when its turn comes.
 */
#include "framework/core/OrsinaSDK_PoolData.h"

#include "platform/core/Log.h"

namespace qm {

OrsinaSDK_PoolData::OrsinaSDK_PoolData(GameObject* prefab) { SetPrefab(prefab); }

void OrsinaSDK_PoolData::SetPrefab(GameObject* prefab) { prefab_ = prefab ? prefab->GetHandle() : Handle<GameObject>(); }

Handle<GameObject> OrsinaSDK_PoolData::NewCopy() const {
    GameObject* p = prefab_.Get();
    if (!p) return {};
    return GameObject::Instantiate(*p, p->Parent());
}

void OrsinaSDK_PoolData::Create(int count) {
    for (int i = 0; i < count; ++i) {
        Handle<GameObject> copy = NewCopy();
        // A null copy ends the whole batch, so a pool without a template adds nothing.
        if (copy.IsNull()) return;
        poolList_.push_back(copy);
    }
}

GameObject* OrsinaSDK_PoolData::GetObj() {
    // Each pass uses up one waiting entry or makes a new copy, so dead entries are dropped along
    // the way and the list is drained before anything is instantiated.
    while (true) {
        Handle<GameObject> taken;
        if (!poolList_.empty()) {
            taken = poolList_.front();
            poolList_.erase(poolList_.begin());
        } else {
            taken = NewCopy();
            if (taken.IsNull()) {
                Log::Warning("POOL HAS NO TEMPLATE");
                return nullptr;
            }
        }
        GameObject* obj = taken.Get();
        if (obj && !obj->IsDestroyRequested()) {
            obj->SetActive(true);
            return obj;
        }
    }
}

void OrsinaSDK_PoolData::PushObj(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    poolList_.push_back(obj->GetHandle());
}

}  // namespace qm
