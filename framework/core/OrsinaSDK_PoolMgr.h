#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/OrsinaSDK_BaseManager.h"
#include "framework/core/OrsinaSDK_PoolData.h"
#include "platform/core/Handle.h"

namespace qm {

// Pools of reusable objects by the game template's resource name.
class OrsinaSDK_PoolMgr : public OrsinaSDK_BaseManager<OrsinaSDK_PoolMgr> {
public:
    // From the pool of name; the first request makes a copy of the game template, names it
    // after the last part of name and makes it the pool's template (and hands it out).
    GameObject* GetObj(std::string_view name);
    // The same; a missing pool is filled by an asynchronous load.
    void GetObj(std::string_view name, std::function<void(GameObject*)> callBack);
    // Back into the pool of name (which is created with obj as its template when missing).
    void PushObj(std::string_view name, GameObject* obj);
    // Forgets every pool and the "Pool" object (nothing is destroyed).
    void Clear();

    bool HasPool(std::string_view name) const { return poolDic_.count(std::string(name)) != 0; }
    OrsinaSDK_PoolData* Pool(std::string_view name);
    GameObject* PoolObject() const { return poolObj_.Get(); }

private:
    friend class OrsinaSDK_BaseManager<OrsinaSDK_PoolMgr>;
    OrsinaSDK_PoolMgr() = default;
    static std::string LastSegment(std::string_view name);

    std::map<std::string, OrsinaSDK_PoolData> poolDic_;
    Handle<GameObject> poolObj_;
};

}  // namespace qm
