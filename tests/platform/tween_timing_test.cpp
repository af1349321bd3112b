/*
 * Checks when tweens write, finish and call back as the frame loop is stepped by hand. Most tests
 * drive a float in a probe, which also records callbacks, and compare it after a number of frames,
 * 0.1 s each unless a test says otherwise. They cover delays, loops, early endings, control from
 * inside callbacks, the time scale, failing functions and engine resets. Expected values follow
 * from the time played, so many tests choose a linear ease to keep them easy to work out.
 */
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"
#include "tests/platform/tween_test_support.h"

namespace qm::test {
namespace {

class TweenTimingTest : public TweenTest {};

// The frame of completion is delay plus duration divided by dt, rounded up, and at least 1. For
// 0.25 s + 1 s at 0.1 s that is 12.5, so frame 13; for 0.42 s at a sixtieth it is 25.2, so frame
// 26.
struct FinishCase {
    const char* what;
    float duration;
    float delay;
    double dt;
    int frameOfCompletion;  // 1-based
};

TEST_F(TweenTimingTest, FirstUpdateConsumesItsFrameAndTheLastWritesTheExactEnd) {
    const FinishCase cases[] = {
        {"one second", 1.0f, 0, 0.1, 10},
        {"not a multiple of the frame", 0.25f, 0, 0.1, 3},
        {"zero duration completes on its first update", 0.0f, 0, 0.1, 1},
        {"delay", 1.0f, 0.5f, 0.1, 15},
        {"delay left over flows into the tween", 1.0f, 0.25f, 0.1, 13},
        {"sixtieth frames", 1.0f, 0, 1.0 / 60.0, 60},
        {"odd numbers", 0.37f, 0.05f, 1.0 / 60.0, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        Probe p;
        // Neither 0.1 nor 0.7 has an exact float form, so an end computed as start plus change
        // could be slightly off. The exact comparison below asks for the end value itself.
        p.value = 0.1f;
        auto t = Tweens::To(p.Get(), p.Set(), 0.7f, c.duration)
                     ->SetDelay(c.delay)
                     ->SetEase(Ease::InOutSine)
                     ->OnComplete(p.Note("complete"));
        int frame = 0;
        // The limit of 500 frames turns a tween that never completes into a failed check instead
        // of an endless loop.
        while (p.Count("complete") == 0 && frame < 500) {
            Engine::Frame(c.dt);
            ++frame;
        }
        EXPECT_EQ(frame, c.frameOfCompletion);
        EXPECT_EQ(p.value, 0.7f);  // exactly
        EXPECT_FALSE(t->IsActive());
        EXPECT_TRUE(t->IsComplete());
        // More frames after the end show that completion is not called a second time.
        Frames(5, c.dt);
        EXPECT_EQ(p.Count("complete"), 1);
    }
}

TEST_F(TweenTimingTest, ValuesAlongTheWay) {
    Probe p;
    auto t = Tweens::To(p.Get(), p.Set(), 10, 1)->SetEase(Ease::Linear);
    EXPECT_EQ(p.value, 0.0f);  // nothing happens before the first frame
    Frames(1);
    EXPECT_NEAR(p.value, 1.0f, 1e-5f);
    EXPECT_NEAR(t->Elapsed(), 0.1f, 1e-6f);
    Frames(4);
    EXPECT_NEAR(p.value, 5.0f, 1e-5f);

    // With a delay, the time left over from the delay's last frame plays at once.
    Probe q;
    Tweens::To(q.Get(), q.Set(), 10, 1)->SetEase(Ease::Linear)->SetDelay(0.25f);
    Frames(2);
    // Two frames are 0.2 s, still inside the delay. The third reaches 0.3 s and leaves 0.05 s for
    // the tween, which gives 0.5.
    EXPECT_EQ(q.value, 0.0f);
    Frames(1);
    EXPECT_NEAR(q.value, 0.5f, 1e-5f);
}

TEST_F(TweenTimingTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    Probe p;
    p.value = 2;
    Tweens::To(p.Get(), p.Set(), 12, 1)->SetEase(Ease::Linear)->SetDelay(0.2f);
    Frames(1);
    p.value = 7;  // changed during the delay
    Frames(6);    // 0.5 s into the tween
    // Half way from 7 to 12 is 9.5. A start value read at creation, when it was 2, would give 7
    // instead.
    EXPECT_NEAR(p.value, 9.5f, 1e-4f);
}

TEST_F(TweenTimingTest, RelativeFromAndFromTo) {
    Probe by;
    by.value = 3;
    Tweens::To(by.Get(), by.Set(), 4, 1)->SetRelative()->SetEase(Ease::Linear);
    Frames(10);
    EXPECT_EQ(by.value, 7.0f);

    // From jumps to the given value at once and plays back to the current one.
    Probe from;
    from.value = 5;
    Tweens::To(from.Get(), from.Set(), 20, 1)->SetEase(Ease::Linear)->From();
    EXPECT_EQ(from.value, 20.0f);
    Frames(5);
    EXPECT_NEAR(from.value, 12.5f, 1e-4f);
    Frames(5);
    EXPECT_EQ(from.value, 5.0f);

    Probe fromBy;
    fromBy.value = 5;
    // True makes the given value relative: the start is 5 - 2 = 3, and the tween plays back to 5.
    Tweens::To(fromBy.Get(), fromBy.Set(), -2, 1)->From(true);
    EXPECT_EQ(fromBy.value, 3.0f);
    Frames(10);
    EXPECT_EQ(fromBy.value, 5.0f);

    // From-to writes its start at once, whatever the value was.
    Probe both;
    both.value = 100;
    Tweens::FromTo(both.Get(), both.Set(), 1.0f, 3.0f, 1)->SetEase(Ease::Linear)->SetDelay(0.3f);
    EXPECT_EQ(both.value, 1.0f);
    Frames(8);
    // Of the 0.8 s played, 0.3 s are delay, so the tween is half way from 1 to 3. The start value
    // was written before the delay, not after it.
    EXPECT_NEAR(both.value, 2.0f, 1e-4f);
}

TEST_F(TweenTimingTest, SnappingWritesWholeUnits) {
    Probe p;
    Tweens::To(p.Get(), p.Set(), 7, 1)->SetEase(Ease::OutQuad)->SetSnapping();
    // The ease gives fractions to round: the first frame works out at 7 * 0.19 = 1.33 and must be
    // written as 1.
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_EQ(p.value, std::round(p.value)) << "frame " << i;
    }
    EXPECT_EQ(p.value, 7.0f);
}

// One loop is 10 frames, so 13 frames on a yoyo mean one way out and three frames back, 10 - 3 =
// 7. Row "incremental" at 25 has two full loops of 10 behind it and 5 of the third.
struct LoopCase {
    const char* what;
    int loops;
    LoopType type;
    int frames;
    float expected;
};

TEST_F(TweenTimingTest, LoopsRestartYoyoAndIncremental) {
    // 0 -> 10 in 1 s, linear.
    const LoopCase cases[] = {
        {"restart half way through the second loop", 3, LoopType::Restart, 15, 5},
        {"restart ends on the end", 3, LoopType::Restart, 30, 10},
        {"yoyo on the way back", 2, LoopType::Yoyo, 13, 7},
        {"yoyo with an even count ends at the start", 2, LoopType::Yoyo, 20, 0},
        {"yoyo with an odd count ends at the end", 3, LoopType::Yoyo, 30, 10},
        {"incremental adds the change each loop", 3, LoopType::Incremental, 25, 25},
        {"incremental end", 3, LoopType::Incremental, 40, 30},
        {"endless yoyo keeps going", -1, LoopType::Yoyo, 104, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        Probe p;
        auto t = Tweens::To(p.Get(), p.Set(), 10, 1)
                     ->SetEase(Ease::Linear)
                     ->SetLoops(c.loops, c.type)
                     ->OnStepComplete(p.Note("step"))
                     ->OnComplete(p.Note("complete"));
        Frames(c.frames);
        EXPECT_NEAR(p.value, c.expected, 1e-3f);
        // Whole loops only: 104 frames make 10. A row that runs past its end, 40 frames for 3
        // loops, still counts 3 steps, and an endless one with -1 is never finished.
        int played = c.frames / 10;
        bool finished = c.loops > 0 && played >= c.loops;
        EXPECT_EQ(p.Count("step"), finished ? c.loops : played);
        EXPECT_EQ(p.Count("complete"), finished ? 1 : 0);
        EXPECT_EQ(t->IsActive(), !finished);
    }
}

TEST_F(TweenTimingTest, AFrameLongerThanSeveralLoopsCountsEachLoop) {
    Probe p;
    Tweens::To(p.Get(), p.Set(), 1, 0.1f)->SetLoops(5)->OnStepComplete(p.Note("step"))->OnComplete(p.Note("complete"));
    // A frame of 0.25 s holds two loops of 0.1 s and half of the third. The rest is carried over,
    // so the second frame ends loops three, four and five.
    Frames(1, 0.25);
    EXPECT_EQ(p.Count("step"), 2);
    Frames(1, 0.25);
    EXPECT_EQ(p.Count("step"), 5);
    EXPECT_EQ(p.Count("complete"), 1);
    EXPECT_EQ(p.value, 1.0f);
}

TEST_F(TweenTimingTest, CallbacksComeInTheirOrder) {
    Probe p;
    Tweens::To(p.Get(), p.Set(), 1, 0.2f)
        ->SetLoops(2)
        ->OnStart(p.Note("start"))
        ->OnUpdate(p.Note("update"))
        ->OnStepComplete(p.Note("step"))
        ->OnComplete(p.Note("complete"))
        ->OnKill(p.Note("kill"));
    // Four frames play the two loops and two more must add nothing. Within a frame the update
    // comes before the step, and a tween that ends by itself still reports its kill last.
    Frames(6);
    const std::vector<std::string> expected = {"start",  "update", "update", "step",     "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(p.journal, expected);
}

TEST_F(TweenTimingTest, KilledTweensNeverComplete) {
    Probe p;
    auto t = Tweens::To(p.Get(), p.Set(), 10, 1)->SetEase(Ease::Linear)->OnComplete(p.Note("complete"))->OnKill(
        p.Note("kill"));
    Frames(3);
    t->Kill();
    float stopped = p.value;
    Frames(20);
    EXPECT_EQ(p.value, stopped);  // stays where it was
    EXPECT_NEAR(stopped, 3.0f, 1e-4f);
    EXPECT_EQ(p.journal, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    // The kill callback has already fired once; neither call may add an entry to the journal.
    t->Kill();
    t->Complete();  // an ended tween ignores control
    EXPECT_EQ(p.journal.size(), 1u);

    Probe q;
    auto u = Tweens::To(q.Get(), q.Set(), 10, 1)->OnComplete(q.Note("complete"))->OnKill(q.Note("kill"));
    Frames(2);
    // With true the end value is written and completion is called first, then the kill.
    u->Kill(true);
    EXPECT_EQ(q.value, 10.0f);
    EXPECT_EQ(q.journal, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTimingTest, CompleteJumpsToTheEndOnce) {
    Probe p;
    auto t = Tweens::To(p.Get(), p.Set(), 10, 1)->SetLoops(3, LoopType::Yoyo)->OnStepComplete(p.Note("step"))->OnComplete(
        p.Note("complete"));
    t->Complete();  // before its first frame: still reads its start and ends
    // Three yoyo legs end on the far side, so the value is 10, and the three steps are reported
    // although no frame was played.
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_EQ(p.Count("step"), 3);
    EXPECT_EQ(p.Count("complete"), 1);
    t->Complete();
    Frames(3);
    EXPECT_EQ(p.Count("complete"), 1);

    // An endless tween finishes with its loop under way, on the end value.
    Probe e;
    auto endless = Tweens::To(e.Get(), e.Set(), 10, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->OnComplete(
        e.Note("complete"));
    Frames(14);  // on the way back
    // At 1.4 s the value is on its way back at 6. Completing goes to the end value 10, not to the
    // 0 this leg is heading for.
    endless->Complete();
    EXPECT_EQ(e.value, 10.0f);
    EXPECT_EQ(e.Count("complete"), 1);
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTimingTest, CallbacksMayKillCompleteAndStartTweens) {
    // Kill from its own update.
    Probe a;
    TweenPtr ta;
    ta = Tweens::To(a.Get(), a.Set(), 10, 1)->SetEase(Ease::Linear)->OnComplete(a.Note("complete"));
    ta->OnUpdate([&] {
        // The values are 1, 2 and 3, so the kill comes in the third frame and the value stays at
        // 3.
        if (a.value > 2.5f) ta->Kill();
    });
    // Complete from its own update: completion still fires once.
    Probe b;
    TweenPtr tb;
    tb = Tweens::To(b.Get(), b.Set(), 10, 1)->OnComplete(b.Note("complete"));
    tb->OnUpdate([&] { tb->Complete(); });
    // Kill a tween that comes later in this frame, and start one from a completion
    // handler: the new one plays from the next frame.
    Probe c, d, e;
    TweenPtr victim;
    Tweens::To(d.Get(), d.Set(), 1, 0.2f)->OnComplete([&] {
        victim->Kill();
        Tweens::To(e.Get(), e.Set(), 10, 1)->SetEase(Ease::Linear);
    });
    // Created after the tween that kills it, so its turn comes later in the frame. In the second
    // frame it is killed before that turn and stays at 1.
    victim = Tweens::To(c.Get(), c.Set(), 10, 1)->SetEase(Ease::Linear)->OnComplete(c.Note("complete"));
    Frames(2);
    EXPECT_FALSE(victim->IsActive());
    EXPECT_NEAR(c.value, 1.0f, 1e-4f);  // moved on the first frame only
    EXPECT_EQ(e.value, 0.0f);
    Frames(1);
    EXPECT_NEAR(e.value, 1.0f, 1e-4f);
    Frames(10);
    EXPECT_NEAR(a.value, 3.0f, 1e-4f);
    EXPECT_EQ(a.Count("complete"), 0);
    EXPECT_EQ(b.value, 10.0f);
    EXPECT_EQ(b.Count("complete"), 1);
    EXPECT_EQ(c.Count("complete"), 0);

    // Kill everything from inside a callback.
    Probe f;
    for (int i = 0; i < 3; ++i) Tweens::To(f.Get(), f.Set(), 10, 1)->OnComplete(f.Note("complete"));
    // It is created last, so the other three have already had their turn in this frame when
    // everything is killed, this tween included.
    Tweens::To(f.Get(), f.Set(), 1, 0.1f)->OnComplete([] { Tweens::KillAll(); });
    Frames(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Frames(20);
    EXPECT_EQ(f.Count("complete"), 0);
}

TEST_F(TweenTimingTest, PausePlayRewindAndRestart) {
    Probe p;
    auto t = Tweens::To(p.Get(), p.Set(), 10, 1)->SetEase(Ease::Linear)->OnStart(p.Note("start"))->OnComplete(
        p.Note("complete"));
    Frames(3);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    // Paused time is not made up for later: two frames after Play the value is 5, not 10.
    Frames(5);
    EXPECT_NEAR(p.value, 3.0f, 1e-4f);
    t->Play();
    Frames(2);
    EXPECT_NEAR(p.value, 5.0f, 1e-4f);

    t->Rewind();  // back to the start, paused
    EXPECT_EQ(p.value, 0.0f);
    Frames(3);
    EXPECT_EQ(p.value, 0.0f);
    t->Restart();
    Frames(4);
    EXPECT_NEAR(p.value, 4.0f, 1e-4f);
    Frames(6);
    EXPECT_EQ(p.value, 10.0f);
    // The start callback belongs to the tween and not to each run, so rewinding and restarting do
    // not call it again.
    EXPECT_EQ(p.Count("start"), 1);
    EXPECT_EQ(p.Count("complete"), 1);

    // A completion handler that restarts its tween keeps it playing.
    Probe r;
    int rounds = 0;
    TweenPtr again;
    again = Tweens::To(r.Get(), r.Set(), 1, 0.2f)->OnComplete([&] {
        // The first two completions restart the tween and the third lets it end. Three rounds of
        // two frames fit into the ten frames run below.
        if (++rounds < 3) again->Restart();
    });
    Frames(10);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again->IsActive());
}

TEST_F(TweenTimingTest, RealTimeTweensIgnoreTheTimeScale) {
    Probe game, real;
    Tweens::To(game.Get(), game.Set(), 10, 1)->SetEase(Ease::Linear);
    Tweens::To(real.Get(), real.Set(), 10, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(game.value, 0.0f);
    EXPECT_NEAR(real.value, 5.0f, 1e-4f);
    Time::SetTimeScale(0.5f);
    // At half speed two frames add 0.1 s of game time, so the first value is 1. The real-time
    // tween adds the full 0.2 s to its 0.5 s and reaches 7.
    Frames(2);
    EXPECT_NEAR(game.value, 1.0f, 1e-4f);
    EXPECT_NEAR(real.value, 7.0f, 1e-4f);

    // A zero-duration tween still completes when game time stands still.
    Time::SetTimeScale(0);
    Probe instant;
    Tweens::To(instant.Get(), instant.Set(), 3, 0)->OnComplete(instant.Note("complete"));
    Frames(1);
    EXPECT_EQ(instant.value, 3.0f);
    EXPECT_EQ(instant.Count("complete"), 1);
}

TEST_F(TweenTimingTest, FailuresAreLoggedNotThrown) {
    LogCapture log;
    Probe p;
    auto noisy = Tweens::To(p.Get(), p.Set(), 10, 1)->OnUpdate([] { throw std::runtime_error("boom"); });
    int writes = 0;
    auto broken = Tweens::To([] { return 0.0f; },
                             [&](float) {
                                 // Counted before the throw, so a second attempt in one of the
                                 // three frames would show up as 2.
                                 ++writes;
                                 throw std::runtime_error("setter");
                             },
                             1.0f, 1.0f);
    Frames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_TRUE(noisy->IsActive());  // a failing callback does not stop its tween
    EXPECT_TRUE(log.Contains(LogLevel::Error, "setter"));
    EXPECT_FALSE(broken->IsActive());  // a failing value tween ends
    EXPECT_EQ(writes, 1);
}

TEST_F(TweenTimingTest, AnEngineResetDropsTheTweensOfTheOldRun) {
    // Both functions share ownership of the float, so it stays valid however long the tween holds
    // on to them.
    auto left = std::make_shared<float>(0.0f);
    auto t = Tweens::To([left] { return *left; }, [left](float v) { *left = v; }, 10, 1);
    Frames(2);
    // Only the engine is reset here, not the tweens, unlike in the fixture's reset. The tweens
    // have to follow by themselves.
    Engine::ResetAll();
    EXPECT_FALSE(t->IsActive());
    Frames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    float before = *left;
    Frames(3);
    EXPECT_EQ(*left, before);

    // The service hooks itself in again for the next run.
    Probe p;
    Tweens::To(p.Get(), p.Set(), 10, 1)->SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(p.value, 1.0f, 1e-4f);

    // After a plain engine shutdown as well.
    auto old = Tweens::To(p.Get(), p.Set(), 0, 5);
    Frames(1);
    Engine::Shutdown();
    Probe q;
    Tweens::To(q.Get(), q.Set(), 10, 1)->SetEase(Ease::Linear);
    EXPECT_FALSE(old->IsActive());
    Frames(1);
    EXPECT_NEAR(q.value, 1.0f, 1e-4f);
}

TEST_F(TweenTimingTest, SettingsThatComeTooLateAreRefused) {
    LogCapture log;
    Probe p;
    auto t = Tweens::To(p.Get(), p.Set(), 10, 1)->SetEase(Ease::Linear);
    Frames(1);
    // The tween has started, so each of the three settings is refused with one warning. The chain
    // still goes on, and the value arrives after 1 s as if they had not been called.
    t->SetDelay(5)->SetRelative()->From();
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    Frames(9);
    EXPECT_EQ(p.value, 10.0f);
    // Loops below 1 other than the endless mark count as once.
    Probe q;
    auto once = Tweens::To(q.Get(), q.Set(), 1, 0.1f)->SetLoops(0);
    EXPECT_EQ(once->Loops(), 1);
    EXPECT_EQ(Tweens::To(q.Get(), q.Set(), 1, 0.1f)->SetLoops(-7)->Loops(), Tween::Endless);
}

}  // namespace
}  // namespace qm::test
