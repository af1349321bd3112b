/*
 * Drives the position, rotation and scale tween components through whole frames and checks the
 * transform they write to. The expected values rest on a default frame of 0.1 s, so a linear move
 * over 10 units in 1 s covers one unit a frame. The tests cover play styles, delays, enabling,
 * copying, easing and time scale. Within a test, later steps continue from the state the earlier
 * ones left, so adding or removing frames shifts the values that follow.
 */
#include <cmath>

#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/TweenScale.h"
#include "tests/platform/tween_test_support.h"

namespace qm::test {
namespace {

class TweenComponentTest : public TweenTest {
protected:
    // A position tween from (0, 0) to (0, 10) over 1 s, linear.
    static TweenPosition* AddBob(GameObject& o, TweenStyle style) {
        auto* t = o.AddComponent<TweenPosition>();
        t->SetFrom({0, 0, 0});
        t->SetTo({0, 10, 0});
        t->SetDuration(1);
        t->SetStyle(style);
        return t;
    }
    static float Y(GameObject& o) { return o.transform().LocalPosition().y; }
};

TEST_F(TweenComponentTest, OncePlaysToTheEndThenStopsAndTellsItsListeners) {
    auto obj = GameObject::Create("Bob");
    auto* t = AddBob(*obj, TweenStyle::Once);
    int finished = 0;
    t->OnFinished().Add([&] { ++finished; });
    Frames(5);
    EXPECT_NEAR(Y(*obj), 5.0f, 1e-3f);
    Frames(5);
    // Compared exactly: the last frame must land on the end value itself, with no rounding left
    // over from summed frame times.
    EXPECT_EQ(Y(*obj), 10.0f);
    EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(finished, 1);
    Frames(5);
    EXPECT_EQ(finished, 1);

    // Reverse from where it is, back to From.
    t->PlayReverse();
    EXPECT_TRUE(t->Enabled());
    // Three frames back from 10 gives 7, so reversing neither jumps nor restarts.
    Frames(3);
    EXPECT_NEAR(Y(*obj), 7.0f, 1e-3f);
    Frames(7);
    EXPECT_EQ(Y(*obj), 0.0f);
    EXPECT_EQ(finished, 2);

    // Back to the beginning of the forward play, sampled at once, and again.
    t->PlayForward();
    Frames(4);
    t->ResetToBeginning();
    // No frame runs between the reset and this check, so the reset itself must write the position.
    EXPECT_EQ(Y(*obj), 0.0f);
    Frames(2);
    EXPECT_NEAR(Y(*obj), 2.0f, 1e-3f);

    // A handler may start the tween again: ping back and forth through the list.
    t->OnFinished().Add([t] {
        // This runs while the tween is finishing, so the tween must not disable itself after
        // calling its listeners. The direction test keeps the end of the reverse play from
        // starting another one.
        if (t->IsForward()) t->PlayReverse();
    });
    Frames(8);
    EXPECT_TRUE(t->Enabled());
    Frames(3);
    EXPECT_NEAR(Y(*obj), 7.0f, 1e-3f);
}

TEST_F(TweenComponentTest, LoopAndPingPongKeepGoing) {
    struct Case {
        TweenStyle style;
        int frames;
        float y;
    };
    // For example, 27 looped frames are 2.7 s, 0.7 into the third pass, giving 7. Ping-pong at 36
    // frames is 0.6 into the fourth leg, which runs backward, giving 4.
    const Case cases[] = {
        {TweenStyle::Loop, 15, 5},     {TweenStyle::Loop, 27, 7},    {TweenStyle::PingPong, 13, 7},
        {TweenStyle::PingPong, 23, 3}, {TweenStyle::PingPong, 36, 4}, {TweenStyle::PingPong, 41, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        ResetWorld();
        auto obj = GameObject::Create("Bob");
        auto* t = AddBob(*obj, c.style);
        Frames(c.frames);
        EXPECT_NEAR(Y(*obj), c.y, 1e-3f);
        EXPECT_TRUE(t->Enabled());
    }
}

TEST_F(TweenComponentTest, DelayEnablingAndActivity) {
    auto obj = GameObject::Create("Bob");
    auto* t = AddBob(*obj, TweenStyle::Once);
    t->SetStartDelay(0.25f);
    Frames(2);
    EXPECT_EQ(Y(*obj), 0.0f);
    Frames(1);  // the rest of the delay's last frame plays
    // The delay ends at 0.25 s and the third frame at 0.3 s, so 0.05 s of play remains, worth 0.5
    // units.
    EXPECT_NEAR(Y(*obj), 0.5f, 1e-3f);

    // Disabled or on an inactive object it holds still; enabling plays on.
    t->SetEnabled(false);
    Frames(3);
    EXPECT_NEAR(Y(*obj), 0.5f, 1e-3f);
    t->SetEnabled(true);
    obj->SetActive(false);
    Frames(3);
    EXPECT_NEAR(Y(*obj), 0.5f, 1e-3f);
    obj->SetActive(true);
    Frames(1);
    // One full frame on top of 0.5: neither enabling nor activating runs the delay again.
    EXPECT_NEAR(Y(*obj), 1.5f, 1e-3f);

    // After a reset the delay runs again.
    t->ResetToBeginning();
    Frames(2);
    EXPECT_EQ(Y(*obj), 0.0f);
    Frames(1);
    EXPECT_NEAR(Y(*obj), 0.5f, 1e-3f);
}

TEST_F(TweenComponentTest, CopiesCarryTheSettingsNotTheListeners) {
    int originalListener = 0;
    auto original = GameObject::Create("Fairy");
    auto* t = original->AddComponent<TweenPosition>();
    t->SetFrom({0, 0, 0});
    t->SetTo({0, 8, 0});
    t->SetDuration(1);
    t->SetStyle(TweenStyle::PingPong);
    t->SetEase(Ease::InOutSine);
    t->OnFinished().Add([&] { ++originalListener; });
    auto* s = original->AddComponent<TweenScale>();
    s->SetFrom(Vec3::One());
    s->SetTo({2, 2, 2});
    s->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
    s->SetDuration(0.5f);
    Frames(3);  // the original's play state is its own

    auto copy = GameObject::Instantiate(*original);
    ASSERT_TRUE(copy);
    auto* tc = copy->GetComponent<TweenPosition>();
    ASSERT_NE(tc, nullptr);
    EXPECT_EQ(tc->To(), (Vec3{0, 8, 0}));
    EXPECT_EQ(tc->Style(), TweenStyle::PingPong);
    EXPECT_EQ(tc->GetEase(), Ease::InOutSine);
    // The original has already played 0.3 s, but the copy starts from zero.
    EXPECT_EQ(tc->Factor(), 0.0f);
    EXPECT_EQ(tc->OnFinished().Count(), 0u);
    ASSERT_NE(copy->GetComponent<TweenScale>(), nullptr);
    EXPECT_TRUE(copy->GetComponent<TweenScale>()->HasCurve());
    Frames(5);
    EXPECT_NEAR(Y(*copy), 4.0f, 1e-3f);  // in-out sine half way
    // The original is now at 0.8 s, three frames ahead of its copy.
    EXPECT_NEAR(Y(*original), 8 * 0.5f * (1 - std::cos(3.14159265f * 0.8f)), 1e-3f);
    EXPECT_EQ(copy->transform().LocalScale(), (Vec3{2, 2, 2}));
    // This takes the original past its turn at 1 s without calling the listener.
    Frames(10);
    EXPECT_EQ(originalListener, 0);  // ping-pong never finishes
}

TEST_F(TweenComponentTest, EasesCurvesAndTimeScale) {
    auto obj = GameObject::Create("Spinner");
    auto* rot = obj->AddComponent<TweenRotation>();
    rot->SetFrom(90);
    rot->SetTo(0);
    rot->SetEase(Ease::OutQuad);
    auto* scale = obj->AddComponent<TweenScale>();
    scale->SetFrom({1, 1, 1});
    scale->SetTo({2, 2, 2});
    scale->SetCurve(AnimationCurve::Named("Blink"));  // up and back down
    Frames(3);
    EXPECT_NEAR(obj->transform().LocalScale().x, 2.0f, 1e-3f);
    Frames(2);
    // Out-quad is at 0.75 half way, so 22.5 degrees remain. No duration was set, so this relies on
    // a default of 1 s.
    EXPECT_NEAR(obj->transform().LocalRotationZ(), 90 - 90 * 0.75f, 1e-3f);
    Frames(5);
    EXPECT_EQ(obj->transform().LocalRotationZ(), 0.0f);
    // Blink ends at 0, so the finished scale tween rests on its From value, not its To value.
    EXPECT_EQ(obj->transform().LocalScale(), Vec3::One());

    // Game-time components stop with the time scale; real-time ones go on.
    auto other = GameObject::Create("Bob");
    auto* game = AddBob(*other, TweenStyle::Once);
    auto real = GameObject::Create("RealBob");
    auto* unscaled = AddBob(*real, TweenStyle::Once);
    unscaled->SetIgnoreTimeScale(true);
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(Y(*other), 0.0f);
    EXPECT_NEAR(Y(*real), 4.0f, 1e-3f);
    // A stopped time scale holds the tween without finishing it.
    EXPECT_TRUE(game->Enabled());
}

}  // namespace
}  // namespace qm::test
