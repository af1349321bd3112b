#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// A pool of copies of one template object: free objects wait inactive in the list, and
// objects that were destroyed while waiting are skipped. Copies are made under the
// template's parent (or in the active scene when it has none).
class OrsinaSDK_PoolData {
public:
    OrsinaSDK_PoolData() = default;
    explicit OrsinaSDK_PoolData(GameObject* prefab);

    GameObject* prefab() const { return prefab_.Get(); }
    void SetPrefab(GameObject* prefab);
    // Adds count copies of the template to the list, as they come.
    void Create(int count);
    // A free object, or a new copy when none is left; active.
    GameObject* GetObj();
    // Back to the pool, inactive.
    void PushObj(GameObject* obj);
    std::size_t FreeCount() const { return poolList_.size(); }

private:
    Handle<GameObject> NewCopy() const;

    Handle<GameObject> prefab_;
    std::vector<Handle<GameObject>> poolList_;
};

}  // namespace qm
