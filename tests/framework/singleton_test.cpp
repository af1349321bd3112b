/*
 * Checks three kinds of singleton and the frame services of OrsinaSDK_MonoMgr on small derived
 * classes. A plain manager is an ordinary object, an auto-created one gets its own game object
 * from GetInstance, and a placed one is whichever component was added last, with null until then.
 * The tests load scenes, destroy objects and then run a frame before looking again. Instances are
 * static and outlive a single test, so leftover state has to be cleared in SetUp.
 */
#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_BaseManager.h"
#include "framework/core/OrsinaSDK_MonoMgr.h"
#include "framework/core/OrsinaSDK_SingletonAutoMono.h"
#include "framework/core/OrsinaSDK_SingletonMono.h"
#include "framework/net/OrsinaSDK_WebRequest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "tests/framework/framework_test_support.h"

namespace qm {

// Small derived classes of the bases.
class PlainManagerA : public OrsinaSDK_BaseManager<PlainManagerA> {
public:
    int value = 0;
};
class PlainManagerB : public OrsinaSDK_BaseManager<PlainManagerB> {};

class AutoService : public OrsinaSDK_SingletonAutoMono<AutoService> {
public:
    // Tells a remade component from the first one: a new instance reads 0 again.
    int calls = 0;
};

class PlacedService : public OrsinaSDK_SingletonMono<PlacedService> {};

namespace test {
namespace {

class SingletonTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Without this the 7 stored by one test would still be there for the next one in the same
        // process.
        PlainManagerA::ResetInstance();
        SceneManager::Register(1, "Lobby", [](Scene&) { GameObject::Create("LobbyRoot"); });
        SceneManager::Register(2, "Battle", [](Scene&) { GameObject::Create("BattleRoot"); });
        SceneManager::LoadSceneNow(1);
    }
};

TEST_F(SingletonTest, PlainManagersHaveOneInstancePerClass) {
    PlainManagerA::GetInstance().value = 7;
    EXPECT_EQ(PlainManagerA::GetInstance().value, 7);
    EXPECT_EQ(&PlainManagerA::GetInstance(), &PlainManagerA::GetInstance());
    // The two classes are unrelated, so their addresses can be compared only as void pointers.
    EXPECT_NE(static_cast<void*>(&PlainManagerA::GetInstance()), static_cast<void*>(&PlainManagerB::GetInstance()));
}

TEST_F(SingletonTest, AutoMonoMakesAPersistentObjectNamedAfterTheClassAndRemakesItWhenDestroyed) {
    AutoService* first = AutoService::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "AutoService");
    EXPECT_EQ(AutoService::GetInstance(), first);
    first->calls = 3;

    // Survives a scene load.
    SceneManager::LoadScene(2);
    Engine::Frame(kFrame);
    ASSERT_EQ(AutoService::GetInstance(), first);
    EXPECT_NE(GameObject::Find("AutoService"), nullptr);

    // Destroyed: the next call makes a fresh object with a fresh component.
    Destroy(&first->gameObject());
    Engine::Frame(kFrame);
    // Existing() looks without creating. GetInstance would make a new object here and hide that
    // the old one is gone.
    EXPECT_EQ(AutoService::Existing(), nullptr);
    AutoService* second = AutoService::GetInstance();
    EXPECT_EQ(second->calls, 0);
    EXPECT_EQ(second->gameObject().Name(), "AutoService");

    // Framework classes are named without their namespace.
    EXPECT_EQ(OrsinaSDK_WebRequest::GetInstance()->gameObject().Name(), "OrsinaSDK_WebRequest");
}

TEST_F(SingletonTest, AutoMonoCountsOnlyWhatItCreated) {
    auto elsewhere = GameObject::Create("Elsewhere");
    elsewhere->AddComponent<AutoService>();
    AutoService* made = AutoService::GetInstance();
    // A component added by hand is not adopted; GetInstance still makes its own object.
    EXPECT_NE(&made->gameObject(), elsewhere.Get());
}

TEST_F(SingletonTest, PlacedSingletonIsTheLastCreatedAndNeverMadeOnDemand) {
    EXPECT_EQ(PlacedService::GetInstance(), nullptr);
    auto a = GameObject::Create("A");
    PlacedService* first = a->AddComponent<PlacedService>();
    EXPECT_EQ(PlacedService::GetInstance(), first);
    auto b = GameObject::Create("B");
    PlacedService* second = b->AddComponent<PlacedService>();
    EXPECT_EQ(PlacedService::GetInstance(), second);
    Destroy(b.Get());
    Engine::Frame(kFrame);
    // The first component is still alive on "A", yet the lookup gives null: there is no falling
    // back to an earlier instance.
    EXPECT_EQ(PlacedService::GetInstance(), nullptr);
}

TEST_F(SingletonTest, MonoMgrListenersRunOncePerAdditionEveryFrame) {
    auto& mono = OrsinaSDK_MonoMgr::GetInstance();
    std::vector<std::string> j;
    // Only the address matters. It is the token for removal, since two lambdas can't be compared
    // with each other.
    int owner = 0;
    auto update = [&j] { j.push_back("update"); };
    mono.AddUpdateListener(update, &owner);
    mono.AddUpdateListener(update, &owner);
    mono.AddLateUpdateListener([&j] { j.push_back("late"); });
    Engine::Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"update", "update", "late"}));

    j.clear();
    // Each call takes away one addition, so a listener added twice needs two removals.
    mono.RemoveUpdateListener(&owner);
    Engine::Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"update", "late"}));

    j.clear();
    mono.RemoveUpdateListener(&owner);
    Engine::Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"late"}));

    // The fixed step runs at 0.02 s steps: a 0.05 s frame holds two.
    int fixed = 0;
    mono.AddFixedUpdateListener([&fixed] { ++fixed; });
    Engine::Frame(0.05);
    EXPECT_EQ(fixed, 2);
}

// Endless on purpose, so it ends only when stopped. It writes through the pointer on every resume,
// so the counter must outlive the routine.
Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await Wait::NextFrame();
    }
}

TEST_F(SingletonTest, MonoMgrSequencesKeepRunningAcrossSceneChanges) {
    int frames = 0;
    RoutineHandle h = OrsinaSDK_MonoMgr::GetInstance().StartCoroutine(CountFrames(&frames));
    // A load before the controller's first frame does not take it away.
    SceneManager::LoadScene(2);
    Engine::RunFrames(3, kFrame);
    EXPECT_TRUE(h.IsRunning());
    // One count at the start, before the first wait, plus one for each of the three frames: 1 + 3
    // = 4.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    // Has to happen before the local counter goes out of scope.
    OrsinaSDK_MonoMgr::GetInstance().StopCoroutine(h);
    Engine::Frame(kFrame);
    EXPECT_EQ(frames, 4);
}

}  // namespace
}  // namespace test
}  // namespace qm
