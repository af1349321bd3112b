/*
 * Checks the easing formulas against hand-worked values and two small scene helpers against the
 * frame loop. The easing tests are plain calls: a table goes through Apply(), followed by the
 * split, blended and unknown-type forms. The helper tests build objects in a scene and play
 * frames, because rounding has to come after the frame's tweens and materials are made and
 * released as frames run.
 */
#include <cmath>
#include <string>

#include "battle/effects/Mathfxx.h"
#include "battle/effects/ParticleSortLayerScript.h"
#include "battle/effects/TweenRounder.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Particles.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

using E = Mathfxx::Easing;
using ET = Mathfxx::EasingType;

enum class Fn { In, Out, InOut };

struct EaseCase {
    Fn fn;
    ET type;
    double s;
    float expected;
};

float Apply(const EaseCase& c) {
    switch (c.fn) {
        case Fn::In: return E::EaseIn(c.s, c.type);
        case Fn::Out: return E::EaseOut(c.s, c.type);
        case Fn::InOut: return E::EaseInOut(c.s, c.type);
    }
    // The table expects values from 0 to 1, so a function kind the switch does not handle cannot
    // pass by accident.
    return -1;
}

TEST(Easing, TableOfCurves) {
    // Ease-out mirrors ease-in: quadratic at 0.5 is 1 - 0.5 * 0.5 = 0.75. In-out plays each half
    // at double speed and half height, so quadratic at 0.25 is 0.5 * 0.5 / 2 = 0.125 and quintic
    // at 0.75 is 1 - 0.03125 / 2 = 0.984375. Step is the exception: halving would give 0.5 at
    // 0.49, but it stays 0 until 0.5 and then jumps to 1.
    const EaseCase cases[] = {
        {Fn::Out, ET::Quadratic, 0.5, 0.75f},
        {Fn::In, ET::Cubic, 0.5, 0.125f},
        {Fn::InOut, ET::Quadratic, 0.25, 0.125f},
        {Fn::InOut, ET::Quadratic, 0.75, 0.875f},
        {Fn::In, ET::Step, 0.5, 1},
        {Fn::In, ET::Step, 0.49, 0},
        {Fn::Out, ET::Step, 0.5, 1},
        {Fn::InOut, ET::Step, 0.49, 0},
        {Fn::In, ET::Linear, 0.3, 0.3f},
        {Fn::InOut, ET::Linear, 0.8, 0.8f},
        {Fn::In, ET::Quadratic, 0.5, 0.25f},
        {Fn::Out, ET::Cubic, 0.5, 0.875f},
        {Fn::Out, ET::Quartic, 0.5, 0.9375f},
        {Fn::In, ET::Quintic, 0.5, 0.03125f},
        {Fn::Out, ET::Quintic, 0.5, 0.96875f},
        {Fn::InOut, ET::Cubic, 0.25, 0.0625f},
        {Fn::InOut, ET::Cubic, 0.75, 0.9375f},
        {Fn::InOut, ET::Quartic, 0.75, 0.96875f},
        {Fn::InOut, ET::Quintic, 0.75, 0.984375f},
        {Fn::In, ET::Sine, 0.5, 1 - std::sqrt(0.5f)},
        {Fn::Out, ET::Sine, 0.5, std::sqrt(0.5f)},
        {Fn::InOut, ET::Sine, 0.5, 0.5f},
        {Fn::InOut, ET::Sine, 0.25, (1 - std::sqrt(0.5f)) / 2},
        {Fn::Out, ET::Quadratic, 1.0, 1},
        {Fn::In, ET::Quartic, 0.0, 0},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(Apply(c), c.expected, 1e-6f)
            << "fn " << static_cast<int>(c.fn) << " type " << static_cast<int>(c.type) << " at " << c.s;
}

TEST(Easing, SplitEaseBlendAndLerp) {
    // One type for each half.
    EXPECT_NEAR(E::EaseInOut(0.25, ET::Cubic, ET::Linear), 0.0625f, 1e-6f);
    // The second half uses only the second type, so the cubic has no say here and linear returns
    // its input.
    EXPECT_NEAR(E::EaseInOut(0.75, ET::Cubic, ET::Linear), 0.75f, 1e-6f);
    EXPECT_NEAR(E::EaseInOut(0.5, ET::Linear, ET::Quadratic), 0.5f, 1e-6f) << "0.5 belongs to the second half";
    // Blends between linear and eased progress.
    EXPECT_NEAR(E::Ease(0.5, -0.5f, ET::Quadratic), 0.625f, 1e-6f);
    // The sign picks the curve and the size is the share of it. Here ease-in gives 0.25, and half
    // of the way from 0.5 to 0.25 is 0.375. With -0.5 above, ease-out gives 0.75 and the result is
    // 0.625.
    EXPECT_NEAR(E::Ease(0.5, 0.5f, ET::Quadratic), 0.375f, 1e-6f);
    EXPECT_NEAR(E::Ease(0.5, 1, ET::Cubic), 0.125f, 1e-6f);
    EXPECT_FLOAT_EQ(E::Ease(0.37, 0, ET::Quintic), 0.37f);
    // No clamping.
    EXPECT_FLOAT_EQ(Mathfxx::MathHelper::Lerp(0, 10, 1.5), 15);
    // Runs backwards past the start: 4 + (2 - 4) * -1 = 6.
    EXPECT_FLOAT_EQ(Mathfxx::MathHelper::Lerp(4, 2, -1), 6);
    EXPECT_FLOAT_EQ(Mathfxx::MathHelper::HalfPi, 1.5707964f);
}

TEST(Easing, AnUnknownTypeEasesLinearlyWithAnError) {
    LogCapture log;
    const auto bad = static_cast<ET>(9);
    EXPECT_FLOAT_EQ(E::EaseIn(0.3, bad), 0.3f);
    EXPECT_FLOAT_EQ(E::EaseOut(0.4, bad), 0.4f);
    EXPECT_FLOAT_EQ(E::EaseInOut(0.6, bad), 0.6f);
    // One error for each of the three calls, so the fallback to linear is never silent.
    EXPECT_EQ(log.Count("not implemented"), 3);
}

using Helpers = FxTest;

TEST_F(Helpers, TweenRounderTruncatesAfterTheFramesTweens) {
    GameObject* moved = nullptr;
    GameObject* still = nullptr;
    BuildScene([&] {
        still = GameObject::Create("Still", root).Get();
        still->AddComponent<TweenRounder>();
        moved = GameObject::Create("Moved", root).Get();
        moved->AddComponent<TweenRounder>();
    });
    still->transform().SetLocalPosition({-2.7f, 3.9f, 5});
    Frames(1);
    // Truncation goes towards zero, so -2.7 becomes -2 and not -3, and z is set to 0 whatever it
    // was.
    EXPECT_EQ(still->transform().LocalPosition(), (Vec3{-2, 3, 0}));

    moved->transform().SetLocalPosition({0, 0, 0});
    // The tween moves about 0.17 units a frame, less than the rounder cuts off. It only gets
    // anywhere if it works from its start value and not from the truncated position, which the
    // last check confirms.
    Tweens::MoveLocal(*moved, {10, -10, 0}, 1)->SetEase(Ease::Linear);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const Vec3 p = moved->transform().LocalPosition();
        ASSERT_EQ(p.x, std::trunc(p.x)) << "frame " << i;
        ASSERT_EQ(p.y, std::trunc(p.y)) << "frame " << i;
    }
    EXPECT_GT(moved->transform().LocalPosition().x, 0) << "the tween still moves it";
}

TEST_F(Helpers, ParticleSortLayerGivesTheRendererItsOwnQueue) {
    GameObject *plain = nullptr, *chosen = nullptr, *bare = nullptr;
    // The count is shared by the whole program, so the test compares with this starting value and
    // not with zero.
    const int before = ParticleSortLayerScript::LiveMaterials();
    BuildScene([&] {
        plain = GameObject::Create("Plain", root).Get();
        plain->AddComponent<Particles>()->SetDepth(3);
        plain->AddComponent<ParticleSortLayerScript>();
        chosen = GameObject::Create("Chosen", root).Get();
        chosen->AddComponent<Particles>();
        // The queue is chosen before the first frame, in which the material is made from it.
        chosen->AddComponent<ParticleSortLayerScript>()->_renderQueue = 3100;
        bare = GameObject::Create("Bare", root).Get();
        bare->AddComponent<ParticleSortLayerScript>();
    });
    Frames(1);
    auto* p = plain->GetComponent<ParticleSortLayerScript>();
    auto* c = chosen->GetComponent<ParticleSortLayerScript>();
    auto* b = bare->GetComponent<ParticleSortLayerScript>();
    ASSERT_TRUE(p->mMat && c->mMat);
    EXPECT_EQ(p->mMat->renderQueue, 3020);
    EXPECT_EQ(p->mMat->sourceDepth, 3);
    // The depth becomes the queue less 3000: 3020 gives 20 and 3100 gives 100. The depth of 3 set
    // earlier lives on only as the material's sourceDepth.
    EXPECT_EQ(plain->GetComponent<Particles>()->Depth(), 20);
    EXPECT_EQ(c->mMat->renderQueue, 3100);
    EXPECT_EQ(chosen->GetComponent<Particles>()->Depth(), 100);
    EXPECT_FALSE(b->mMat) << "no renderer, nothing made";
    EXPECT_EQ(ParticleSortLayerScript::LiveMaterials(), before + 2);

    Destroy(chosen);
    // The release is checked after a frame has run. The pointer c belongs to the destroyed object
    // and must not be used from here on.
    Frames(1);
    EXPECT_EQ(ParticleSortLayerScript::LiveMaterials(), before + 1) << "destroying the object releases its material";
}

}  // namespace
}  // namespace qm::test
