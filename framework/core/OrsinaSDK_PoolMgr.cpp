/*
 * Hands out game objects by resource name, from the pool of that name if there is one and
 * otherwise through OrsinaSDK_ResMgr. A freshly loaded object goes through PushObj, which opens
 * the pool with it, before the caller receives it. Pools are keyed by the full name, while the
 * object itself carries only the last segment.
 */
#include "framework/core/OrsinaSDK_PoolMgr.h"

#include "framework/core/OrsinaSDK_ResMgr.h"

namespace qm {

std::string OrsinaSDK_PoolMgr::LastSegment(std::string_view name) {
    // "ui/shop/Coin" gives "Coin"; a name without a slash is kept whole.
    auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

OrsinaSDK_PoolData* OrsinaSDK_PoolMgr::Pool(std::string_view name) {
    auto it = poolDic_.find(std::string(name));
    return it == poolDic_.end() ? nullptr : &it->second;
}

GameObject* OrsinaSDK_PoolMgr::GetObj(std::string_view name) {
    if (auto* pool = Pool(name)) return pool->GetObj();
    Handle<GameObject> obj = OrsinaSDK_ResMgr::GetInstance().Load<GameObject>(name, true, false);
    GameObject* o = obj.Get();
    if (!o) return nullptr;
    o->SetName(LastSegment(name));
    PushObj(name, o);
    return o;
}

void OrsinaSDK_PoolMgr::GetObj(std::string_view name, std::function<void(GameObject*)> callBack) {
    if (auto* pool = Pool(name)) {
        GameObject* o = pool->GetObj();
        if (callBack) callBack(o);
        return;
    }
    // The lambda runs when the load completes in a later frame, when the caller's view may no
    // longer be valid, so it holds its own copy of the name.
    std::string key(name);
    OrsinaSDK_ResMgr::GetInstance().LoadAsync<GameObject>(
        name,
        [key, callBack](Handle<GameObject> obj) {
            GameObject* o = obj.Get();
            if (!o) return;
            o->SetName(LastSegment(key));
            OrsinaSDK_PoolMgr::GetInstance().PushObj(key, o);
            if (callBack) callBack(o);
        },
        true, false);
}

void OrsinaSDK_PoolMgr::PushObj(std::string_view name, GameObject* obj) {
    if (poolObj_.IsNull()) poolObj_ = GameObject::Create("Pool");
    if (!obj) return;
    if (auto* pool = Pool(name)) {
        pool->PushObj(obj);
        return;
    }
    poolDic_.emplace(std::string(name), OrsinaSDK_PoolData(obj));
}

void OrsinaSDK_PoolMgr::Clear() {
    poolDic_.clear();
    poolObj_ = {};
}

}  // namespace qm
