#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "tests/platform/tween_test_support.h"

namespace qm::test {
namespace {

class TweenWaitTest : public TweenTest {};

struct Host : Behaviour {};

// Starts a tween, waits for it and notes the frame it resumed on.
Routine FadeAndWait(float* value, float duration, long long* resumedAt, TweenPtr* keep) {
    *keep = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration);
    co_await Tweens::WaitForCompletion(*keep);
    *resumedAt = Time::FrameCount();
}

Routine WaitFor(TweenPtr tween, long long* resumedAt) {
    co_await Tweens::WaitForCompletion(tween);
    *resumedAt = Time::FrameCount();
}

TEST_F(TweenWaitTest, ASequenceResumesTheFrameAfterTheTweenEnds) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    float value = 0;
    long long resumed = -1;
    TweenPtr t;
    host->StartCoroutine(FadeAndWait(&value, 0.3f, &resumed, &t));
    Frames(3);  // the tween completes in the tween phase of frame 3
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(resumed, -1);
    Frames(1);
    EXPECT_EQ(resumed, 4);
}

TEST_F(TweenWaitTest, KilledTweensAndGoneTargetsReleaseTheWait) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    auto target = GameObject::Create("Target");
    Probe p;
    auto killed = Tweens::To(p.Get(), p.Set(), 1, 5);
    auto orphaned = Tweens::MoveLocalX(*target, 9, 5);
    auto paused = Tweens::To(p.Get(), p.Set(), 1, 0.1f);
    paused->Pause();
    long long a = -1, b = -1, c = -1, d = -1;
    host->StartCoroutine(WaitFor(killed, &a));
    host->StartCoroutine(WaitFor(orphaned, &b));
    host->StartCoroutine(WaitFor(paused, &c));
    host->StartCoroutine(WaitFor(nullptr, &d));
    Frames(2);
    killed->Kill();
    Destroy(target);
    Frames(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);  // destroyed at the end of frame 3, the tween goes in frame 4
    EXPECT_EQ(c, -1);  // a paused tween is still under way
    EXPECT_EQ(d, 1);   // nothing to wait for
    paused->Play();
    Frames(2);
    EXPECT_GT(c, 0);
}

}  // namespace
}  // namespace qm::test
