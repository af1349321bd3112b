#include <cmath>

#include "platform/tween/Ease.h"
#include "platform/core/Log.h"
#include "tests/platform/tween_test_support.h"

namespace qm::test {
namespace {

struct EaseCase {
    Ease ease;
    float at[3];  // at 0.2, 0.5 and 0.7 of the duration
};

// Values of the published easing equations (back overshoot and elastic amplitude
// 1.70158, elastic period 0.3 of the duration, 0.45 for in-out), worked out apart from
// this code.
const EaseCase kEaseCases[] = {
    {Ease::Linear, {0.2f, 0.5f, 0.7f}},
    {Ease::InSine, {0.04894348f, 0.2928932f, 0.5460095f}},
    {Ease::OutSine, {0.309017f, 0.7071068f, 0.8910065f}},
    {Ease::InOutSine, {0.0954915f, 0.5f, 0.7938926f}},
    {Ease::InQuad, {0.04f, 0.25f, 0.49f}},
    {Ease::OutQuad, {0.36f, 0.75f, 0.91f}},
    {Ease::InOutQuad, {0.08f, 0.5f, 0.82f}},
    {Ease::InCubic, {0.008f, 0.125f, 0.343f}},
    {Ease::OutCubic, {0.488f, 0.875f, 0.973f}},
    {Ease::InOutCubic, {0.032f, 0.5f, 0.892f}},
    {Ease::InQuart, {0.0016f, 0.0625f, 0.2401f}},
    {Ease::OutQuart, {0.5904f, 0.9375f, 0.9919f}},
    {Ease::InOutQuart, {0.0128f, 0.5f, 0.9352f}},
    {Ease::InQuint, {0.00032f, 0.03125f, 0.16807f}},
    {Ease::OutQuint, {0.67232f, 0.96875f, 0.99757f}},
    {Ease::InOutQuint, {0.00512f, 0.5f, 0.96112f}},
    {Ease::InExpo, {0.00390625f, 0.03125f, 0.125f}},
    {Ease::OutExpo, {0.75f, 0.96875f, 0.9921875f}},
    {Ease::InOutExpo, {0.0078125f, 0.5f, 0.96875f}},
    {Ease::InCirc, {0.0202041f, 0.1339746f, 0.2858572f}},
    {Ease::OutCirc, {0.6f, 0.8660254f, 0.9539392f}},
    {Ease::InOutCirc, {0.04174243f, 0.5f, 0.9f}},
    {Ease::InBack, {-0.04645056f, -0.0876975f, 0.09286774f}},
    {Ease::OutBack, {0.7058022f, 1.087697f, 1.0802f}},
    {Ease::InOutBack, {-0.09255566f, 0.5f, 1.078833f}},
    {Ease::InElastic, {-0.006610468f, -0.05288374f, 0.125f}},
    {Ease::OutElastic, {0.8269301f, 0.9783663f, 1.013221f}},
    {Ease::InOutElastic, {0.005408435f, 0.5f, 0.9484067f}},
    {Ease::InBounce, {0.06f, 0.234375f, 0.319375f}},
    {Ease::OutBounce, {0.3025f, 0.765625f, 0.930625f}},
    {Ease::InOutBounce, {0.11375f, 0.5f, 0.955f}},
};

TEST(EaseEvaluate, EveryEaseFollowsItsEquationAndEndsExactly) {
    const float duration = 2.0f;  // the equations work on the fraction of the duration
    const float fractions[3] = {0.2f, 0.5f, 0.7f};
    for (const auto& c : kEaseCases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_EQ(EaseEvaluate(c.ease, 0.0f, duration), 0.0f);
        EXPECT_EQ(EaseEvaluate(c.ease, duration, duration), 1.0f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EaseEvaluate(c.ease, fractions[i] * duration, duration), c.at[i], 2e-5f)
                << "at " << fractions[i];
    }
}

TEST(EaseEvaluate, ParametersOutOfRangeAndTheDefault) {
    // Unset is the library default, OutQuad.
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::Unset, 0.5f, 1), 0.75f);
    // Time outside the duration is clamped; no duration means the end.
    EXPECT_EQ(EaseEvaluate(Ease::OutBack, -1.0f, 1), 0.0f);
    EXPECT_EQ(EaseEvaluate(Ease::InBack, 3.0f, 1), 1.0f);
    EXPECT_EQ(EaseEvaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(EaseEvaluate(Ease::InQuad, 0.5f, -1.0f), 1.0f);
    // A stronger overshoot; an elastic amplitude below 1 counts as 1 with a period of 0.3.
    EXPECT_NEAR(EaseEvaluate(Ease::OutBack, 0.5f, 1, 3.0f), 1.25f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.2f, 1, 0.0f), 1.125f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.5f, 1, 0.0f), 1.015625f, 1e-5f);
    // An explicit period in seconds.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.4f, 2, 1.0f, 0.5f), 0.9227458f, 1e-5f);
}

TEST(EaseEvaluate, FlashesSwingBetweenStartAndEnd) {
    // Two flashes: to the end, back to the start, to the end again.
    const float third = 1.0f / 3.0f;
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, third, 1, 2), 1.0f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 2 * third, 1, 2), 0.0f, 1e-5f);
    // OutFlash's swings die down towards the end, InFlash's grow.
    EXPECT_NEAR(EaseEvaluate(Ease::OutFlash, 2 * third, 1, 2), 4.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::InFlash, 2 * third, 1, 2), 2.0f / 9.0f, 1e-5f);
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        SCOPED_TRACE(EaseName(e));
        EXPECT_EQ(EaseEvaluate(e, 1, 1, 3), 1.0f);
        for (float t = 0; t <= 1.0f; t += 0.05f) {
            float v = EaseEvaluate(e, t, 1, 3);
            EXPECT_GE(v, -1e-6f);
            EXPECT_LE(v, 1.0f + 1e-6f);
        }
    }
    // Below one flash counts as one: a single rise.
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.5f, 1, 0.2f), 0.5f, 1e-5f);
}

TEST(AnimationCurve, HermiteSegmentsBetweenKeysAndHeldEnds) {
    auto line = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Held outside the keys.
    EXPECT_EQ(smooth.Evaluate(-3), 0.0f);
    EXPECT_EQ(smooth.Evaluate(7), 1.0f);
    // Tangents shape a segment: a steep start overshoots the straight line.
    AnimationCurve steep{{0, 0, 0, 3}, {1, 1, 0, 0}};
    EXPECT_GT(steep.Evaluate(0.3f), 0.3f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.5f, 4, 0, 0}}).Evaluate(0.1f), 4.0f);
    // Keys are kept in time order; a key at an existing time replaces it.
    AnimationCurve c{{1, 1, 0, 0}, {0, 0, 0, 0}};
    c.AddKey({0.5f, 9, 0, 0});
    c.AddKey({0.5f, 2, 0, 0});
    ASSERT_EQ(c.Length(), 3);
    EXPECT_EQ(c.Keys()[1].value, 2.0f);
    EXPECT_EQ(c.Evaluate(0.5f), 2.0f);
    // Smooth paths pass through their points without overshooting turning points.
    auto bump = AnimationCurve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    for (float t = 0; t <= 1; t += 0.05f) EXPECT_LE(bump.Evaluate(t), 1.0f + 1e-6f);
}

TEST(AnimationCurve, SharedCurvesHaveTheirShapes) {
    struct Shape {
        const char* name;
        float start, end;
    };
    // Curves an eased tween ends on (1) and curves that return to their start (0).
    const Shape shapes[] = {
        {"Falling", 0, 1},   {"Elastic", 0, 1},    {"Shake", 0, 0},          {"TilePunch", 0, 0.5f},
        {"Blink", 0, 0},     {"Bridge", 0, 1},     {"Damage", 0, 1},         {"FlyCollectionMove", 0, 1},
        {"FlyCollectionAlpha", 0, 0},              {"FlyCollectionScale", 0, 0.15f},
        {"BounceJump", 0, 0}, {"Chicane", 0, 1},   {"Gathering", 0, 1},      {"TextAlpha", 0, 1},
        {"TextMove", 0, 1},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(AnimationCurve::HasNamed(s.name));
        const AnimationCurve& c = AnimationCurve::Named(s.name);
        EXPECT_FLOAT_EQ(c.Evaluate(0), s.start);
        EXPECT_FLOAT_EQ(c.Evaluate(1), s.end);
        float peak = 0;
        for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, c.Evaluate(t));
        EXPECT_GE(peak, 0.99f);  // every shared curve reaches full strength somewhere
    }
    // Blink and the jump rise and fall back; falling tiles rebound after landing.
    EXPECT_GT(AnimationCurve::Named("Blink").Evaluate(0.3f), 0.95f);
    EXPECT_GT(AnimationCurve::Named("BounceJump").Evaluate(0.35f), 0.95f);
    const auto& falling = AnimationCurve::Named("Falling");
    EXPECT_LT(falling.Evaluate(0.8f), falling.Evaluate(0.62f));
}

TEST(AnimationCurve, ScenesReplaceSharedCurvesByName) {
    LogCapture log;
    const AnimationCurve& falling = AnimationCurve::Named("falling");  // any letter case
    AnimationCurve::SetNamed("Falling", AnimationCurve::Linear(0, 0, 1, 2));
    EXPECT_FLOAT_EQ(falling.Evaluate(1), 2.0f);  // references see the replacement
    AnimationCurve::SetNamed("Custom", AnimationCurve::Linear(0, 5, 1, 5));
    EXPECT_FLOAT_EQ(AnimationCurve::Named("CUSTOM").Evaluate(0.5f), 5.0f);

    // An unknown name warns and gives a straight line.
    EXPECT_FLOAT_EQ(AnimationCurve::Named("NoSuchCurve").Evaluate(0.25f), 0.25f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchCurve"));

    AnimationCurve::ResetNamed();
    EXPECT_FLOAT_EQ(falling.Evaluate(1), 1.0f);
    EXPECT_FALSE(AnimationCurve::HasNamed("Custom"));
    // A name asked for before the reset is unknown after it.
    log.Clear();
    EXPECT_FLOAT_EQ(AnimationCurve::Named("CUSTOM").Evaluate(0.5f), 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CUSTOM"));
    // A name replaced after it was asked for gives the replacement.
    EXPECT_FLOAT_EQ(AnimationCurve::Named("Falling").Evaluate(1), 1.0f);
    AnimationCurve::SetNamed("Falling", AnimationCurve::Linear(0, 0, 1, 3));
    EXPECT_FLOAT_EQ(AnimationCurve::Named("Falling").Evaluate(1), 3.0f);
    AnimationCurve::ResetNamed();
}

TEST(AnimationCurve, ACopyKeepsItsShapeWhateverHappensToTheCurveItWasCopiedFrom) {
    AnimationCurve original{{0, 0, 0, 0}, {1, 1, 0, 0}};
    AnimationCurve copy = original;
    original.AddKey({0.5f, 4, 0, 0});
    EXPECT_EQ(copy.Length(), 2);
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(original.Evaluate(0.5f), 4.0f);
    copy.AddKey({0.25f, -1, 0, 0});
    EXPECT_EQ(original.Length(), 3) << "nor does the copy's change reach the original";
    EXPECT_FLOAT_EQ(copy.Evaluate(0.25f), -1.0f);

    // A tween eased by a shared curve keeps the shape it was given when a scene replaces it.
    const AnimationCurve eased = AnimationCurve::Named("Falling");
    AnimationCurve::SetNamed("Falling", AnimationCurve::Linear(0, 0, 1, 2));
    EXPECT_FLOAT_EQ(eased.Evaluate(1), 1.0f);
    EXPECT_FLOAT_EQ(eased.Evaluate(0.62f), 1.0f);
    AnimationCurve::ResetNamed();

    AnimationCurve empty;
    AnimationCurve grown = empty;
    grown.AddKey({0, 7, 0, 0});
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(grown.Evaluate(3), 7.0f);
}

class CurveTweenTest : public TweenTest {};

TEST_F(CurveTweenTest, ATweenFollowsACurveOverItsKeyRange) {
    Probe p;
    // Keys from 0 to 2 seconds: the tween's fraction maps onto that range.
    AnimationCurve hop{{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}};
    Tweens::To(p.Get(), p.Set(), 10, 1)->SetEase(hop);
    Frames(5);
    EXPECT_NEAR(p.value, 10.0f, 1e-4f);
    Frames(5);
    EXPECT_EQ(p.value, 0.0f);  // the curve's last value, exactly

    Probe q;
    Tweens::To(q.Get(), q.Set(), 4, 1)->SetEase(AnimationCurve::Named("Falling"));
    Frames(10);
    EXPECT_EQ(q.value, 4.0f);
}

}  // namespace
}  // namespace qm::test
