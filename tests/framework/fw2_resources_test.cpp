#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_MonoMgr.h"
#include "framework/core/OrsinaSDK_PoolData.h"
#include "framework/core/OrsinaSDK_PoolMgr.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "platform/core/Templates.h"
#include "tests/framework/fw2_test_support.h"

namespace qm::test {

using Fw2Resources = Fw2Test;

TEST_F(Fw2Resources, NamesResolveUnderTheGameOrTheFrameworkFolder) {
    EXPECT_EQ(OrsinaSDK_ResMgr::ResolveName("prefab/other/toastNode", false), "Quillmoor/prefab/other/toastNode");
    EXPECT_EQ(OrsinaSDK_ResMgr::ResolveName("prefab/layer/HaveNoNetPanel", true), "OrsinaSDK/prefab/layer/HaveNoNetPanel");
    OrsinaSDK_GlobalValue::SetGameName("YouGameName");
    EXPECT_EQ(OrsinaSDK_ResMgr::ResolveName("config/x", false), "YouGameName/config/x");
}

TEST_F(Fw2Resources, TemplatesAreClonedOnRequestAndTextsNever) {
    auto& res = OrsinaSDK_ResMgr::GetInstance();
    Handle<GameObject> a = res.Load<GameObject>("prefab/other/toastNode", true, false);
    Handle<GameObject> b = res.Load<GameObject>("prefab/other/toastNode", true, false);
    ASSERT_FALSE(a.IsNull());
    ASSERT_FALSE(b.IsNull());
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(a->Name(), "toastNode(Clone)");
    EXPECT_TRUE(a->InScene());
    // Without cloning: the template itself, the same each time, in no scene.
    Handle<GameObject> t1 = res.Load<GameObject>("prefab/other/toastNode");
    Handle<GameObject> t2 = res.Load<GameObject>("prefab/other/toastNode");
    ASSERT_FALSE(t1.IsNull());
    EXPECT_EQ(t1.Get(), t2.Get());
    EXPECT_FALSE(t1->InScene());
    // Texts: the asset itself whatever the cloning flag says.
    Resources::SetOverride("Quillmoor/config/queryGameGoods", "{\"goods\":[]}");
    auto text = res.Load<OrsinaSDK_TextAsset>("config/queryGameGoods", true, false);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->text, "{\"goods\":[]}");
    // Missing things give nothing.
    EXPECT_TRUE(res.Load<GameObject>("prefab/other/none", true, false).IsNull());
    EXPECT_FALSE(res.Load<OrsinaSDK_TextAsset>("config/none").has_value());
    EXPECT_TRUE(res.Load<GameObject>("prefab/other/toastNode", true, true).IsNull());  // not in the framework folder
}

TEST_F(Fw2Resources, AsynchronousLoadsCallBackLaterOrWarn) {
    auto& res = OrsinaSDK_ResMgr::GetInstance();
    Resources::SetOverride("Quillmoor/config/buriedPointInfoKeys", "[\"a\"]");
    std::string text;
    GameObject* obj = nullptr;
    int calls = 0;
    res.LoadAsync<OrsinaSDK_TextAsset>("config/buriedPointInfoKeys", [&](std::optional<OrsinaSDK_TextAsset> t) {
        ++calls;
        text = t->text;
    });
    res.LoadAsync<GameObject>("prefab/other/gold", [&](Handle<GameObject> o) {
        ++calls;
        obj = o.Get();
    }, true);
    res.LoadAsync<GameObject>("prefab/other/missing", [&](Handle<GameObject>) { ++calls; }, true);
    EXPECT_EQ(calls, 0);
    LogCapture logs;
    Frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(text, "[\"a\"]");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Name(), "gold(Clone)");
    EXPECT_TRUE(logs.Contains("prefab/other/missing资源路径不存在 加载失败"));
}

TEST_F(Fw2Resources, PoolHandsOutReusesAndSkipsDestroyedObjects) {
    GameObject* prefab = GameObject::Create("Coin").Get();
    OrsinaSDK_PoolData pool(prefab);
    GameObject* first = pool.GetObj();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, prefab);
    EXPECT_TRUE(first->ActiveSelf());
    pool.PushObj(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.GetObj(), first);
    EXPECT_TRUE(first->ActiveSelf());
    pool.Create(2);
    EXPECT_EQ(pool.FreeCount(), 2u);
    pool.PushObj(first);
    Destroy(first);
    Frames(1);
    GameObject* a = pool.GetObj();
    GameObject* b = pool.GetObj();
    GameObject* c = pool.GetObj();  // the destroyed one is skipped: a fresh copy
    EXPECT_EQ(pool.FreeCount(), 0u);
    for (GameObject* o : {a, b, c}) {
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->ActiveSelf());
    }
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
}

TEST_F(Fw2Resources, PoolManagerMakesOnePoolPerName) {
    auto& pools = OrsinaSDK_PoolMgr::GetInstance();
    GameObject* first = pools.GetObj("prefab/other/gold");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "gold");
    EXPECT_TRUE(pools.HasPool("prefab/other/gold"));
    EXPECT_EQ(pools.Pool("prefab/other/gold")->prefab(), first);
    ASSERT_NE(pools.PoolObject(), nullptr);
    GameObject* second = pools.GetObj("prefab/other/gold");
    EXPECT_NE(second, first);
    pools.PushObj("prefab/other/gold", second);
    EXPECT_EQ(pools.GetObj("prefab/other/gold"), second);
    EXPECT_EQ(pools.GetObj("prefab/other/absent"), nullptr);
    pools.Clear();
    EXPECT_FALSE(pools.HasPool("prefab/other/gold"));
}

}  // namespace qm::test
