/*
 * Exercises three shell helpers in scenes built by ShellTest: object pools, the scale punch and
 * the primary pointer's press state. The pool tests build a pool from a template, mark elements
 * busy by activating them, and then look at what FindPoolObj hands out and how long the list has
 * become. The punch and pointer tests start an action or queue input and step frames, since both
 * unfold over frames. Every pool test relies on the owner, nest and template that SetUp makes
 * afresh.
 */
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "shell/util/PoolingHelper.h"
#include "shell/util/PressUtil.h"
#include "shell/util/PunchScaleHelp.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

// What a pool hands out: an effect component on its own copy of a template.
class Bubble : public Cloneable<Bubble, Behaviour> {};

class Pools : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        owner = GameObject::Create("Board")->AddComponent<PoolingHelper>();
        nest = GameObject::Create("Nest").Get();
        model = GameObject::Create("Model").Get();
        model->AddComponent<Bubble>();
        // The template gets a scale and position that no copy may inherit, so scale one and the
        // origin on a copy prove that they were reset.
        model->transform().SetLocalScale(3);
        model->transform().SetLocalPosition({40, 50, 0});
    }
    // Activating an element is all it takes to occupy it: a pool keeps no separate record of use,
    // and FindPoolObj goes by the object's active state.
    static void Busy(PoolingHelper::Pool<Bubble>& pool) {
        for (auto& h : pool) h->gameObject().SetActive(true);
    }
    PoolingHelper* owner = nullptr;
    GameObject* nest = nullptr;
    GameObject* model = nullptr;
};

TEST_F(Pools, CopiesAreInactiveAtScaleOneAtTheWorldOriginUnderTheNest) {
    auto pool = owner->CreatePool<Bubble>(model, nest, 3);
    ASSERT_EQ(pool.size(), 3u);
    for (auto& h : pool) {
        ASSERT_TRUE(h);
        EXPECT_FALSE(h->gameObject().ActiveSelf());
        EXPECT_EQ(h->gameObject().Parent(), nest);
        EXPECT_EQ(h->transform().LocalScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(h->transform().Position(), (Vec3{0, 0, 0}));
    }
    EXPECT_EQ(nest->ChildCount(), 3);
}

TEST_F(Pools, AnExhaustedPoolGrowsByHalfPlusOneAndHandsOutItsLastElement) {
    struct Case {
        int size, grown;
    };
    // Growth adds size / 2 + 1 in integer division: 4 gains 3 and ends at 7, 3 gains 2 and ends at
    // 5. The plus one lets a pool of one grow at all, as 1 / 2 is 0.
    for (Case c : {Case{4, 7}, Case{1, 2}, Case{2, 4}, Case{3, 5}, Case{50, 76}}) {
        SCOPED_TRACE(std::to_string(c.size) + " busy elements");
        auto pool = owner->CreatePool<Bubble>(model, nest, c.size);
        Busy(pool);
        Bubble* got = owner->FindPoolObj(&pool);
        ASSERT_EQ(static_cast<int>(pool.size()), c.grown);
        // With four busy elements the new copies take indexes 4 to 6 and the one at 6 is returned,
        // leaving 4 and 5 free for later calls.
        EXPECT_EQ(got, pool.back().Get());
        EXPECT_FALSE(got->gameObject().ActiveSelf()) << "a fresh copy, free";
        EXPECT_EQ(got->gameObject().Parent(), nest) << "next to the first element";
    }
}

TEST_F(Pools, TheFirstFreeElementInListOrderComesFirst) {
    auto pool = owner->CreatePool<Bubble>(model, nest, 4);
    pool[0]->gameObject().SetActive(true);
    pool[1]->gameObject().SetActive(true);
    EXPECT_EQ(owner->FindPoolObj(&pool), pool[2].Get());
    pool[2]->gameObject().SetActive(true);
    pool[1]->gameObject().SetActive(false);
    EXPECT_EQ(owner->FindPoolObj(&pool), pool[1].Get()) << "given back, it is handed out again";
    EXPECT_EQ(pool.size(), 4u);

    // An element that is active itself but sits under an inactive nest counts as free.
    GameObject* hidden = GameObject::Create("Hidden").Get();
    auto under = owner->CreatePool<Bubble>(model, hidden, 2);
    Busy(under);
    hidden->SetActive(false);
    EXPECT_EQ(owner->FindPoolObj(&under), under[0].Get());

    // A destroyed element is never handed out.
    pool[1]->gameObject().SetActive(true);
    // Inactive like a free element, so only its destruction can rule it out.
    pool[3]->gameObject().SetActive(false);
    DestroyImmediate(&pool[3]->gameObject());
    Bubble* next = owner->FindPoolObj(&pool);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, pool.back().Get());
    // The dead element keeps its place and still counts towards growth: 4 + (4 / 2 + 1) = 7.
    EXPECT_EQ(pool.size(), 7u);
}

TEST_F(Pools, WithoutGrowthAnExhaustedPoolGivesNothing) {
    // With growth off, null is the normal answer of a full pool, so a caller has to check for it.
    owner->AutoGrowPool = false;
    auto pool = owner->CreatePool<Bubble>(model, nest, 2);
    Busy(pool);
    EXPECT_EQ(owner->FindPoolObj(&pool), nullptr);
    EXPECT_EQ(pool.size(), 2u);
}

TEST_F(Pools, MissingPiecesAddNothing) {
    LogCapture log;
    PoolingHelper::Pool<Bubble> pool;
    owner->AddToPool<Bubble>(nullptr, pool, nest, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "POOL obj or nest is NULL!Nest"));
    owner->AddToPool<Bubble>(model, pool, nullptr, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "POOL obj or nest is NULL!"));
    EXPECT_TRUE(pool.empty());
    EXPECT_EQ(nest->ChildCount(), 0);

    EXPECT_EQ(owner->FindPoolObj<Bubble>(nullptr), nullptr) << "no pool";
    // Drops the messages of the calls above, so the next match can only come from the empty pool.
    log.Clear();
    EXPECT_EQ(owner->FindPoolObj(&pool), nullptr) << "an empty pool has nothing to copy";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "POOL DIDNT ADD NEW ITEMS PROPERLY! RETURNING NULL"));
}

// The name is looked up with "Prefabs/" in front. An unknown name gives an empty pool and an error
// that carries the full path.
TEST_F(Pools, APoolByNameCopiesTheTemplateUnderPrefabs) {
    Templates::Register("Prefabs/Bubble", [](GameObject& root) {
        root.AddComponent<Bubble>();
        root.transform().SetLocalScale(2);
    });
    auto pool = owner->CreatePool<Bubble>("Bubble", nest, 2);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->transform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(pool[1]->gameObject().ActiveSelf());
    LogCapture log;
    EXPECT_TRUE(owner->CreatePool<Bubble>("Nothing", nest, 2).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "POOL TEMPLATE NOT FOUND: Prefabs/Nothing"));
}

class Punch : public ShellTest {
protected:
    static PunchScaleHelp* Make(float scale) {
        GameObject* o = GameObject::Create("Icon").Get();
        o->transform().SetLocalScale(scale);
        return o->AddComponent<PunchScaleHelp>();
    }
};

TEST_F(Punch, OverlappingPunchesEndAtTheScaleOfCreation) {
    PunchScaleHelp* p = Make(0.8f);
    // The component already took 0.8 as its resting scale when it was added, so neither this 1.5
    // nor the half-finished first punch may become the scale that the second one returns to.
    p->transform().SetLocalScale(1.5f);  // changed by someone else later
    p->Play();
    Frames(3);
    p->Play();
    EXPECT_TRUE(Tweens::IsTweening(&p->gameObject()));
    Frames(3);
    EXPECT_NE(p->transform().LocalScale().x, 0.8f) << "still punching";
    Frames(20);
    EXPECT_EQ(p->transform().LocalScale(), (Vec3{0.8f, 0.8f, 0.8f}));
}

TEST_F(Punch, ZeroSwitchesThePlainPunchOffButNotAGivenOne) {
    PunchScaleHelp* p = Make(1);
    // Only Play without arguments reads PunchScale; the overload below brings its own strength and
    // so still runs.
    p->PunchScale = 0;
    p->Play();
    EXPECT_FALSE(Tweens::IsTweening(&p->gameObject()));
    p->Play({0.5f, 0.5f, 0.5f}, 0.2f, 10, 1);
    EXPECT_TRUE(Tweens::IsTweening(&p->gameObject()));
    Frames(15);
    EXPECT_EQ(p->transform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(Punch, APunchOnCreationWhenAsked) {
    GameObject* o = GameObject::Create("Popping").Get();
    // Adding the component to an inactive object holds back its creation step, which leaves time
    // to set AwakePlay before that step reads it.
    o->SetActive(false);
    auto* p = o->AddComponent<PunchScaleHelp>();
    p->AwakePlay = true;
    o->SetActive(true);  // created in the scene only now
    EXPECT_TRUE(Tweens::IsTweening(o));
    EXPECT_FALSE(Tweens::IsTweening(&Make(1)->gameObject()));
}

TEST_F(Punch, ThePrimaryPointerAnswersOnceADownAndOnceAnUp) {
    // Both events are queued before any frame runs, yet they must come out on separate frames:
    // down on the first, up on the second, nothing on the third. If they were merged into one
    // frame, code that polls for a held press would miss a quick tap.
    Input::QueuePointerDown({100, 200});
    Input::QueuePointerUp({100, 200});
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(std::string(PressUtil::GetPress() ? "held" : "-") + (PressUtil::GetPressDown() ? " down" : "") +
                       (PressUtil::GetPressUp() ? " up" : ""));
        if (i == 0) {
            EXPECT_EQ(PressUtil::PressPosition(), (Vec3{100, 200, 0}));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"held down", "- up", "-"}));
}

}  // namespace
}  // namespace qm::test
