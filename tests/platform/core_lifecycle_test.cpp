#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "tests/platform/core_test_support.h"

namespace qm::test {
namespace {

using Journal = std::vector<std::string>;

Journal Without(const Journal& j, const std::vector<std::string>& drop) {
    Journal out;
    for (const auto& s : j) {
        bool skip = false;
        for (const auto& d : drop)
            if (s.find(d) != std::string::npos) skip = true;
        if (!skip) out.push_back(s);
    }
    return out;
}

// The journal outlives the objects: TearDown destroys them before members go.
class LifecycleTest : public CoreTest {
protected:
    Journal j;
};

TEST_F(LifecycleTest, OrderThroughCreationFramesDeactivationAndDestruction) {
    auto obj = GameObject::Create("A");
    obj->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable"}));

    Engine::Frame(kFrame);
    // 1/60 s is less than one 0.02 s fixed step: no FixedUpdate yet.
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));

    j.clear();
    Engine::Frame(kFrame);
    EXPECT_EQ(j, (Journal{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));

    j.clear();
    obj->SetActive(false);
    Engine::Frame(kFrame);
    obj->SetActive(true);
    Engine::Frame(kFrame);
    // Start runs once only; Awake is not repeated.
    EXPECT_EQ(Without(j, {"FixedUpdate"}), (Journal{"R.OnDisable", "R.OnEnable", "R.Update", "R.LateUpdate"}));

    j.clear();
    Destroy(obj.Get());
    EXPECT_TRUE(obj);  // still there until the end of the frame
    Engine::Frame(kFrame);
    EXPECT_FALSE(obj);
    EXPECT_EQ(Without(j, {"FixedUpdate"}), (Journal{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

// A pass steps over the components that sit it out, however many stand between the others,
// and a component that rejoins takes its own place: this frame if the pass has not gone by
// it yet, the next one otherwise, and LateUpdate as one that never left it.
TEST_F(LifecycleTest, ComponentsThatSitAPassOutAreSkippedAndRejoinInTheirPlace) {
    struct Napper : Recorder {
        using Recorder::Recorder;
        using Component::Rejoin;
        using Component::SitOut;
        std::function<void()> onUpdate;
        void Update() override {
            Recorder::Update();
            if (onUpdate) onUpdate();
        }
    };
    struct Plain : Behaviour {};  // takes part in no pass
    std::vector<Handle<GameObject>> objs;
    auto add = [&](const std::string& name) {
        for (int i = 0; i < 5; ++i) {
            objs.push_back(GameObject::Create(name + "-plain" + std::to_string(i)));
            objs.back()->AddComponent<Plain>();
        }
        objs.push_back(GameObject::Create(name));
        return objs.back()->AddComponent<Napper>(&j, name);
    };
    Napper* e = add("E");
    Napper* a = add("A");
    Napper* c = add("C");
    Engine::Frame(kFrame);
    EXPECT_EQ(Without(j, {"FixedUpdate"}),
              (Journal{"E.Awake", "E.OnEnable", "A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "E.Start", "A.Start",
                       "C.Start", "E.Update", "A.Update", "C.Update", "E.LateUpdate", "A.LateUpdate", "C.LateUpdate"}));

    using P = Component::UpdatePass;
    struct Case {
        const char* name;
        std::function<void()> before;
        Journal frame;  // the frame's Update and LateUpdate calls
    };
    const std::vector<Case> cases{
        {"A sits Update out and keeps LateUpdate; C sits both out",
         [&] {
             a->SitOut(P::Update);
             c->SitOut(P::Update);
             c->SitOut(P::LateUpdate);
         },
         {"E.Update", "E.LateUpdate", "A.LateUpdate"}},
        {"A gone", [&] { a->gameObject().SetActive(false); }, {"E.Update", "E.LateUpdate"}},
        {"A back, now last in the list, still out of Update", [&] { a->gameObject().SetActive(true); },
         {"E.Update", "E.LateUpdate", "A.LateUpdate"}},
        {"E's Update brings C back to Update ahead of the pass: this frame",
         [&] { e->onUpdate = [&] { c->Rejoin(P::Update); }; },
         {"E.Update", "C.Update", "E.LateUpdate", "A.LateUpdate"}},
        {"C's Update brings E back behind the pass: Update the next frame, LateUpdate this one",
         [&] {
             e->onUpdate = nullptr;
             e->SitOut(P::Update);
             e->SitOut(P::LateUpdate);
             c->onUpdate = [&] {
                 e->Rejoin(P::Update);
                 e->Rejoin(P::LateUpdate);
                 c->onUpdate = nullptr;
             };
         },
         {"C.Update", "E.LateUpdate", "A.LateUpdate"}},
        {"the frame after", [] {}, {"E.Update", "C.Update", "E.LateUpdate", "A.LateUpdate"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.before();
        j.clear();
        Engine::Frame(kFrame);
        EXPECT_EQ(Without(j, {"FixedUpdate", "OnDisable", "OnEnable"}), k.frame);
    }

    // The fixed pass, over a few 0.02 s steps: A sits it out.
    a->SitOut(P::FixedUpdate);
    j.clear();
    for (int i = 0; i < 4; ++i) Engine::Frame(kFrame);
    Journal fixed;
    for (const auto& line : j)
        if (line.find("FixedUpdate") != std::string::npos) fixed.push_back(line);
    ASSERT_GE(fixed.size(), 2u);
    for (std::size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(fixed[i], i % 2 == 0 ? "E.FixedUpdate" : "C.FixedUpdate");
}

// A class found not to override a pass leaves its later components out of that pass from
// their start; a class derived from it that overrides the pass, and a class whose override sat
// the pass out on its own, are not taken for it.
TEST_F(LifecycleTest, ComponentsOfAClassThatLeavesAPassAloneStartOutOfIt) {
    struct OnlyLate : Behaviour {
        Journal* j;
        std::string name;
        OnlyLate(Journal* journal, std::string n) : j(journal), name(std::move(n)) {}
        void LateUpdate() override { j->push_back(name + ".LateUpdate"); }
    };
    struct AlsoUpdate : OnlyLate {
        using OnlyLate::OnlyLate;
        void Update() override { j->push_back(name + ".Update"); }
    };
    struct Once : Behaviour {
        Journal* j;
        std::string name;
        Once(Journal* journal, std::string n) : j(journal), name(std::move(n)) {}
        void Update() override {
            j->push_back(name + ".Update");
            SitOut(UpdatePass::Update);
        }
    };
    std::vector<Handle<GameObject>> objs;
    auto add = [&](auto tag, const std::string& name) {
        using T = typename decltype(tag)::type;
        objs.push_back(GameObject::Create(name));
        objs.back()->AddComponent<T>(&j, name);
    };
    add(std::type_identity<OnlyLate>{}, "L1");
    add(std::type_identity<Once>{}, "O1");
    Engine::Frame(kFrame);
    EXPECT_EQ(Without(j, {"FixedUpdate"}), (Journal{"O1.Update", "L1.LateUpdate"}));

    j.clear();
    add(std::type_identity<OnlyLate>{}, "L2");
    add(std::type_identity<AlsoUpdate>{}, "U1");
    add(std::type_identity<Once>{}, "O2");
    Engine::Frame(kFrame);
    EXPECT_EQ(Without(j, {"FixedUpdate"}), (Journal{"U1.Update", "O2.Update", "L1.LateUpdate", "L2.LateUpdate", "U1.LateUpdate"}));

    j.clear();
    Engine::Frame(kFrame);
    EXPECT_EQ(Without(j, {"FixedUpdate"}), (Journal{"U1.Update", "L1.LateUpdate", "L2.LateUpdate", "U1.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivation) {
    auto parent = GameObject::Create("P");
    parent->SetActive(false);
    auto child = GameObject::Create("C", parent.Get());
    child->AddComponent<Recorder>(&j, "C");
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    Engine::Frame(kFrame);
    EXPECT_TRUE(j.empty());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"C.Awake", "C.OnEnable"}));
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoUpdates) {
    auto obj = GameObject::Create("A");
    auto* r = obj->AddComponent<Recorder>(&j);
    r->SetEnabled(false);
    Engine::Frame(kFrame);
    EXPECT_EQ(j, (Journal{"R.Awake", "R.OnEnable", "R.OnDisable"}));
    j.clear();
    r->SetEnabled(true);
    Engine::Frame(kFrame);
    EXPECT_EQ(Without(j, {"FixedUpdate"}), (Journal{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    auto a = GameObject::Create("Bad");
    a->AddComponent<Thrower>();
    auto b = GameObject::Create("Good");
    b->AddComponent<Recorder>(&j);
    LogCapture log;
    Engine::Frame(kFrame);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(j.begin(), j.end(), "R.Update"), j.end());
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto obj = GameObject::Create("A");
    auto* c = obj->AddComponent<Counter>();
    Engine::RunFrames(60, kFrame);  // one second
    EXPECT_EQ(c->fixed, 50);
    Time::SetTimeScale(0);
    Engine::RunFrames(60, kFrame);
    EXPECT_EQ(c->fixed, 50);
}

TEST_F(LifecycleTest, PauseNoticeReachesBehaviours) {
    auto obj = GameObject::Create("A");
    obj->AddComponent<Recorder>(&j);
    Engine::Frame(kFrame);
    j.clear();
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    EXPECT_EQ(j, (Journal{"R.Pause(true)", "R.Pause(false)"}));
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Components that leave the update list make it shift; the ones that stay must still be
// found (and removed) at their new places.
TEST_F(CoreTest, UpdateListStaysExactAfterRemovalsShiftIt) {
    struct Ticker : Behaviour {
        int* ticks;
        explicit Ticker(int* t) : ticks(t) {}
        void Update() override { ++*ticks; }
    };
    int ticks = 0;
    std::vector<Handle<GameObject>> objs;
    for (int i = 0; i < 6; ++i) {
        auto o = GameObject::Create("T" + std::to_string(i));
        o->AddComponent<Ticker>(&ticks);
        objs.push_back(o);
    }
    Engine::Frame(kFrame);
    EXPECT_EQ(ticks, 6);
    // Removing the first ones shifts the rest down on the next pass.
    Destroy(objs[0].Get());
    Destroy(objs[1].Get());
    Engine::Frame(kFrame);
    ticks = 0;
    Engine::Frame(kFrame);
    EXPECT_EQ(ticks, 4);
    // Those that moved are removed at their new slots: nothing stale is called afterwards.
    Destroy(objs[5].Get());
    objs[4]->SetActive(false);
    Engine::Frame(kFrame);
    ticks = 0;
    Engine::Frame(kFrame);
    EXPECT_EQ(ticks, 2);
    objs[4]->SetActive(true);
    ticks = 0;
    Engine::Frame(kFrame);
    EXPECT_EQ(ticks, 3);
}

// The list keeps a few empty slots between frames and closes up once many are empty: either
// way the update order is the enable order, a component enabled again within its frame takes
// back its place and one enabled again in a later frame goes last, and the components moved
// by a close-up are found at their new places.
TEST_F(CoreTest, UpdateOrderIsTheEnableOrderWithHolesKeptOrClosedUp) {
    struct Ticker : Behaviour {
        std::vector<int>* order;
        int id;
        Ticker(std::vector<int>* o, int i) : order(o), id(i) {}
        void Update() override { order->push_back(id); }
    };
    std::vector<int> order;
    std::vector<Handle<GameObject>> objs;
    for (int i = 0; i < 40; ++i) {
        auto o = GameObject::Create("T" + std::to_string(i));
        o->AddComponent<Ticker>(&order, i);
        objs.push_back(o);
    }
    std::vector<int> expected;
    for (int i = 0; i < 40; ++i) expected.push_back(i);
    auto frame = [&] {
        order.clear();
        Engine::Frame(kFrame);
        return order;
    };
    auto without = [&](std::initializer_list<int> ids) {
        for (int id : ids) expected.erase(std::find(expected.begin(), expected.end(), id));
    };
    EXPECT_EQ(frame(), expected);

    // A hole the list keeps: 5 is left out, then comes back last a frame later.
    objs[5]->SetActive(false);
    without({5});
    EXPECT_EQ(frame(), expected);
    objs[5]->SetActive(true);
    expected.push_back(5);
    EXPECT_EQ(frame(), expected);

    // Off and on again between two frames: 7 keeps its place.
    objs[7]->SetActive(false);
    objs[7]->SetActive(true);
    EXPECT_EQ(frame(), expected);

    // Off in one frame and on in the next while a hole from before is still there.
    objs[3]->SetActive(false);
    objs[9]->SetActive(false);
    without({3, 9});
    EXPECT_EQ(frame(), expected);
    objs[9]->SetActive(true);
    expected.push_back(9);
    EXPECT_EQ(frame(), expected);

    // A quarter of the list goes (at the end of the frame): it is closed up, and the order holds.
    for (int i = 10; i < 22; ++i) Destroy(objs[static_cast<std::size_t>(i)].Get());
    EXPECT_EQ(frame(), expected);
    without({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    EXPECT_EQ(frame(), expected);
    EXPECT_EQ(Lifecycle::LiveCount(), expected.size());

    // Those the close-up moved leave and come back from their new places.
    Destroy(objs[30].Get());
    EXPECT_EQ(frame(), expected);
    objs[39]->SetActive(false);
    objs[3]->SetActive(true);
    without({30, 39});
    expected.push_back(3);
    EXPECT_EQ(frame(), expected);
    objs[39]->SetActive(true);
    objs[39]->SetActive(false);
    objs[39]->SetActive(true);
    expected.push_back(39);
    EXPECT_EQ(frame(), expected);
    EXPECT_EQ(Lifecycle::LiveCount(), expected.size());
}

}  // namespace
}  // namespace qm::test
