/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them back
 * through loops, easing, completion, rewinding and killing. Probes hold the animated values and a
 * journal of callback names, so both positions and firing order can be compared. Unless a frame
 * time is passed, the numbers rest on frames of 0.1 s. The last test uses longer frames that span
 * several events and checks that these still fire in timeline order, nested sequences included.
 */
#include "platform/core/Log.h"
#include "tests/platform/tween_test_support.h"

namespace qm::test {
namespace {

class SequenceTest : public TweenTest {};

// Linear easing keeps expected values to plain arithmetic: time played divided by duration, times
// the distance. Only the end is given; the start is read from the probe when the tween begins.
TweenPtr Linear(Probe& p, float end, float duration) {
    return Tweens::To(p.Get(), p.Set(), end, duration)->SetEase(Ease::Linear);
}

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTheChildren) {
    Probe a, b, c, d;
    auto s = Tweens::NewSequence()
                 ->Append(Linear(a, 10, 1))      // 0 ... 1
                 ->Join(Linear(b, 10, 0.5f))     // 0 ... 0.5
                 ->AppendInterval(0.5f)          // 1 ... 1.5
                 ->Append(Linear(c, 10, 1))      // 1.5 ... 2.5
                 ->Insert(0.2f, Linear(d, 10, 1))  // 0.2 ... 1.2
                 ->PrependInterval(1);           // everything one second later
    // The appended parts end at 2.5 s and the prepended second moves them all. Join and Insert add
    // nothing here because b and d end before that.
    EXPECT_FLOAT_EQ(s->Duration(), 3.5f);
    // The four tweens count as children; the intervals do not.
    EXPECT_EQ(s->ChildCount(), 4);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the children play through the sequence only

    struct Point {
        int frames;  // cumulative
        float a, b, c, d;
    };
    // Timeline time is frame time less the prepended second. At 15 frames it is 0.5 s: a is half
    // way, b is just done, and d, started at 0.2, has played 0.3 s and stands at 3.
    const Point points[] = {
        {5, 0, 0, 0, 0},       // still in the prepended interval
        {15, 5, 10, 0, 3},     // 0.5 s into the timeline
        {23, 10, 10, 0, 10},   // in the appended interval
        {30, 10, 10, 5, 10},
        {35, 10, 10, 10, 10},
    };
    int done = 0;
    for (const auto& pt : points) {
        // The table holds running totals, so only the difference is played.
        Frames(pt.frames - done);
        done = pt.frames;
        SCOPED_TRACE(pt.frames);
        EXPECT_NEAR(a.value, pt.a, 1e-3f);
        EXPECT_NEAR(b.value, pt.b, 1e-3f);
        EXPECT_NEAR(c.value, pt.c, 1e-3f);
        EXPECT_NEAR(d.value, pt.d, 1e-3f);
    }
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, ChildrenReadTheirStartWhenTheSequenceReachesThem) {
    Probe p;
    p.value = 0;
    // At 1.5 s the second move is half way from 10 to 20. Had it read its start when it was built,
    // it would show 10 instead of 15.
    Tweens::NewSequence()->Append(Linear(p, 10, 1))->Append(Linear(p, 20, 1));
    Frames(15);
    EXPECT_NEAR(p.value, 15.0f, 1e-3f);  // the second move starts from 10, not from 0
}

TEST_F(SequenceTest, CallbacksFireInTimeOrderOnce) {
    Probe p, x;
    auto s = Tweens::NewSequence();
    s->AppendCallback(p.Note("at 0"))
        ->Append(Linear(x, 1, 0.2f)->OnComplete(p.Note("move done")))
        ->AppendCallback(p.Note("at 0.2"))
        ->Append(Linear(x, 2, 0.2f)->OnStart(p.Note("second move starts")))
        ->InsertCallback(0.1f, p.Note("at 0.1"))
        ->OnComplete(p.Note("sequence done"));
    Frames(1);
    // The callback at 0.1 lies exactly on the end of the first frame and belongs to that frame.
    EXPECT_EQ(p.journal, (std::vector<std::string>{"at 0", "at 0.1"}));
    Frames(10);
    // Three events share the time 0.2. The ending child reports first, then the callback between
    // the children fires, then the next child starts.
    const std::vector<std::string> expected = {"at 0",  "at 0.1", "move done", "at 0.2", "second move starts",
                                               "sequence done"};
    EXPECT_EQ(p.journal, expected);
}

TEST_F(SequenceTest, SequenceWideEaseBendsTheWholeTimeline) {
    Probe p, q;
    // The ease covers the combined length of 1 s, not the separate children. The second child
    // therefore starts when the eased time passes 0.5, about 0.71 s into real play.
    Tweens::NewSequence()->Append(Linear(p, 10, 0.5f))->Append(Linear(q, 10, 0.5f))->SetEase(Ease::InQuad);
    Frames(5);  // eased time 0.25 of 1 s
    EXPECT_NEAR(p.value, 5.0f, 1e-3f);
    EXPECT_EQ(q.value, 0.0f);
    Frames(2);  // eased 0.49
    EXPECT_NEAR(p.value, 9.8f, 1e-3f);
    Frames(3);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_EQ(q.value, 10.0f);
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    // Restart: children go back to their start and callbacks fire every loop.
    Probe p;
    auto s = Tweens::NewSequence()
                 ->AppendCallback(p.Note("begin"))
                 ->Append(Linear(p, 10, 1))
                 ->SetLoops(3)
                 ->OnStepComplete(p.Note("loop"))
                 ->OnComplete(p.Note("done"));
    // One and a half loops: the start callback has fired twice, but only one loop has ended.
    Frames(15);
    EXPECT_NEAR(p.value, 5.0f, 1e-3f);
    EXPECT_EQ(p.Count("begin"), 2);
    EXPECT_EQ(p.Count("loop"), 1);
    Frames(15);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_EQ(p.Count("begin"), 3);
    // The last loop reports its end as well, besides the completion of the whole sequence.
    EXPECT_EQ(p.Count("loop"), 3);
    EXPECT_EQ(p.Count("done"), 1);

    // Yoyo: the timeline plays back, the second child first.
    Probe a, b;
    Tweens::NewSequence()->Append(Linear(a, 10, 1))->Append(Linear(b, 10, 1))->SetLoops(2, LoopType::Yoyo);
    // Two seconds forward, then half a second back, so b falls from 10 to 5 while a has not yet
    // been reached.
    Frames(25);  // 0.5 s back from the end
    EXPECT_NEAR(b.value, 5.0f, 1e-3f);
    EXPECT_EQ(a.value, 10.0f);
    // Now 1.5 s back: b is fully undone and a is half way.
    Frames(10);
    EXPECT_NEAR(a.value, 5.0f, 1e-3f);
    EXPECT_EQ(b.value, 0.0f);
    Frames(5);
    EXPECT_EQ(a.value, 0.0f);

    // Endless: a carousel that keeps going.
    Probe e;
    auto endless = Tweens::NewSequence()->Append(Linear(e, 1, 0.3f))->AppendInterval(0.2f)->SetLoops(-1)->OnStepComplete(
        e.Note("loop"));
    // 5.2 s over loops of 0.5 s is ten ends. The eleventh is due at 5.5 s, so rounding in the
    // summed frame times cannot change the count.
    Frames(52);
    EXPECT_EQ(e.Count("loop"), 10);
    EXPECT_TRUE(endless->IsPlaying());
}

TEST_F(SequenceTest, CompletingPlaysEverythingAheadAtOnce) {
    Probe p, x, y;
    auto s = Tweens::NewSequence()
                 ->Append(Linear(x, 10, 1)->OnComplete(p.Note("x done")))
                 ->AppendCallback(p.Note("callback"))
                 ->Append(Linear(y, 5, 1))
                 ->OnComplete(p.Note("done"));
    Frames(3);
    // Complete works within the call, without a frame. It also runs y, which had not started, and
    // fires the callbacks ahead in timeline order.
    s->Complete();
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(y.value, 5.0f);
    EXPECT_EQ(p.journal, (std::vector<std::string>{"x done", "callback", "done"}));
    Frames(5);
    EXPECT_EQ(p.Count("done"), 1);
}

TEST_F(SequenceTest, RewindAndRestartPutChildrenBack) {
    Probe a, b;
    auto s = Tweens::NewSequence()->Append(Linear(a, 10, 1))->Append(Linear(b, 10, 1));
    a.value = 0;
    // Leaves a finished at 10 and b half way at 5, so the rewind must undo a finished child and a
    // running one.
    Frames(15);
    s->Rewind();
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 0.0f);
    // Rewinding also pauses: nothing moves until Restart.
    Frames(3);
    EXPECT_EQ(a.value, 0.0f);
    s->Restart();
    Frames(12);
    EXPECT_EQ(a.value, 10.0f);
    EXPECT_NEAR(b.value, 2.0f, 1e-3f);
}

TEST_F(SequenceTest, KillingFromInsideStopsEverything) {
    Probe p, x, y;
    // Declared before it is assigned because the completion callback below captures it by
    // reference. That callback first runs in a later frame, when s is set.
    SequencePtr s;
    s = Tweens::NewSequence()
            ->Append(Linear(x, 10, 0.5f)->OnComplete([&] { s->Kill(); })->OnKill(p.Note("x killed")))
            ->Append(Linear(y, 10, 1)->OnKill(p.Note("y killed")))
            ->OnComplete(p.Note("done"))
            ->OnKill(p.Note("sequence killed"));
    // The kill comes at 0.5 s, inside the first child's own completion. The second child never
    // starts, yet it still gets its kill callback, and the sequence's completion is never
    // reported.
    Frames(20);
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(y.value, 0.0f);
    EXPECT_EQ(p.Count("done"), 0);
    EXPECT_EQ(p.Count("sequence killed"), 1);
    EXPECT_EQ(p.Count("x killed"), 1);
    EXPECT_EQ(p.Count("y killed"), 1);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, WhatCannotGoIntoASequenceIsRefused) {
    LogCapture log;
    Probe p;
    auto playing = Linear(p, 1, 1);
    // One frame sets this tween playing on its own, which is what makes the sequence refuse it.
    // The child below is made afterwards and has not played yet.
    Frames(1);
    auto child = Linear(p, 1, 1);
    // A refused item leaves the sequence unchanged, and the chain goes on.
    auto s = Tweens::NewSequence()->Append(playing)->Append(nullptr)->Append(child);
    EXPECT_EQ(s->ChildCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already playing"));
    // The same tween twice, the sequence into itself.
    s->Append(child)->Append(s);
    EXPECT_EQ(s->ChildCount(), 1);
    // A child is controlled through its sequence.
    child->Kill();
    // The direct kill is refused with a warning, so the child stays alive.
    EXPECT_TRUE(child->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "through its sequence"));
    // An endless child plays once.
    Probe e;
    // An endless child would leave the timeline without a length, so its loops are cut to one pass
    // of 0.5 s.
    auto s2 = Tweens::NewSequence()->Append(Linear(e, 1, 0.5f)->SetLoops(-1));
    EXPECT_FLOAT_EQ(s2->Duration(), 0.5f);
    // No building once it plays.
    Frames(1);
    int warnings = log.Count(LogLevel::Warning);
    s2->AppendInterval(1)->AppendCallback([] {});
    // Counted against the earlier total because the log already holds warnings; both refused calls
    // must add one.
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings + 2);
    EXPECT_FLOAT_EQ(s2->Duration(), 0.5f);
}

TEST_F(SequenceTest, ChildDelaysAndLoopsTakeTheirTimeInTheTimeline) {
    Probe a, b;
    auto s = Tweens::NewSequence()
                 ->Append(Linear(a, 10, 0.5f)->SetDelay(0.5f)->SetLoops(2, LoopType::Yoyo))
                 ->Append(Linear(b, 10, 1));
    // The delay counts once and the loops twice: 0.5 + 2 * 0.5 + 1 = 2.5.
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    // At 0.7 s the child has played 0.2 s after its delay, at 20 units a second. At 1.3 s it is
    // 0.3 s into the way back, 10 - 6, which is 4 again.
    Frames(7);
    EXPECT_NEAR(a.value, 4.0f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(a.value, 4.0f, 1e-3f);  // on the way back
    Frames(7);
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_NEAR(b.value, 5.0f, 1e-3f);
}

TEST_F(SequenceTest, AnEmptyOrCallbackOnlySequenceCompletesOnItsFirstUpdate) {
    Probe p;
    Tweens::NewSequence()->AppendCallback(p.Note("call"))->OnComplete(p.Note("done"));
    Tweens::NewSequence()->OnComplete(p.Note("empty done"));
    Frames(1);
    // With no length to play, both finish in one frame, in the order they were created.
    EXPECT_EQ(p.journal, (std::vector<std::string>{"call", "done", "empty done"}));
}

// --- Time order when one frame spans several events of a timeline ---

// Notes callbacks with the frame they fired in (frames counted from 1).
struct FrameJournal {
    int frame = 0;
    std::vector<std::pair<int, std::string>> events;
    // The returned callback keeps a pointer to this journal and reads the frame number when it
    // fires. The journal must stay in place until its tweens are gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.emplace_back(frame, what); };
    }
};

// A tween that animates nothing: it takes up time and notes its end.
TweenPtr Wait(FrameJournal& j, float duration, const char* done) {
    return Tweens::Delay(duration)->OnComplete(j.Note(done));
}

struct OrderCase {
    const char* what;
    double frameTime;
    int frames;
    std::function<void(FrameJournal&)> build;
    std::vector<std::pair<int, std::string>> expected;
};

TEST_F(SequenceTest, OneFrameSpanningSeveralEventsFiresThemInTimeOrder) {
    const OrderCase cases[] = {
        {"a callback before a child's completion", 0.25, 2,
         [](FrameJournal& j) {
             // One frame reaches 0.25 s and so covers both events. The callback is added last but
             // lies earlier, so time must decide, not the order of building. Inserted inside the
             // child's span, it does not lengthen the sequence.
             Tweens::NewSequence()
                 ->Append(Wait(j, 0.2f, "move done"))
                 ->InsertCallback(0.15f, j.Note("at 0.15"))
                 ->OnComplete(j.Note("sequence done"));
         },
         {{1, "at 0.15"}, {1, "move done"}, {1, "sequence done"}}},
        {"a child's delay puts its start after an earlier callback (everything prepended)", 0.3, 2,
         [](FrameJournal& j) {
             // After the prepended 0.05 s, the callback is at 0.15, the move starts at 0.25 and
             // ends at 0.35. The first frame stops at 0.3, between start and end.
             Tweens::NewSequence()
                 ->Append(Wait(j, 0.1f, "move done")->SetDelay(0.2f)->OnStart(j.Note("move starts")))
                 ->InsertCallback(0.1f, j.Note("at 0.1"))
                 ->PrependInterval(0.05f)
                 ->OnComplete(j.Note("sequence done"));
         },
         {{1, "at 0.1"}, {1, "move starts"}, {2, "move done"}, {2, "sequence done"}}},
        {"a nested sequence's callbacks fall between the outer ones", 0.25, 2,
         [](FrameJournal& j) {
             // The callback at 0.1 makes the still empty sequence 0.1 s long, so the appended wait
             // starts there.
             auto inner = Tweens::NewSequence()
                              ->InsertCallback(0.1f, j.Note("inner 0.1"))
                              ->Append(Wait(j, 0.2f, "inner move done"))  // 0.1 ... 0.3
                              ->OnComplete(j.Note("inner done"));
             // The inner sequence cannot be played through in one go: its callback at 0.1 falls
             // between the outer ones at 0.05 and 0.2. At 0.3 the endings run from the inside out.
             Tweens::NewSequence()
                 ->Append(inner)
                 ->InsertCallback(0.05f, j.Note("outer 0.05"))
                 ->InsertCallback(0.2f, j.Note("outer 0.2"))
                 ->AppendCallback(j.Note("outer end"))
                 ->OnComplete(j.Note("outer done"));
         },
         {{1, "outer 0.05"},
          {1, "inner 0.1"},
          {1, "outer 0.2"},
          {2, "inner move done"},
          {2, "inner done"},
          {2, "outer end"},
          {2, "outer done"}}},
        {"a frame spanning a nested sequence's end", 0.25, 2,
         [](FrameJournal& j) {
             auto inner = Tweens::NewSequence()->Append(Wait(j, 0.2f, "inner move done"))->OnComplete(j.Note("inner done"));
             // The inner sequence ends at 0.2, inside the first frame, while the outer one runs on
             // to 0.3. The end must be reported in that frame, after the callback at 0.15.
             Tweens::NewSequence()
                 ->Append(inner)
                 ->InsertCallback(0.15f, j.Note("outer 0.15"))
                 ->AppendInterval(0.1f)
                 ->OnComplete(j.Note("outer done"));
         },
         {{1, "outer 0.15"}, {1, "inner move done"}, {1, "inner done"}, {2, "outer done"}}},
        {"a nested sequence with its own ease fires where its eased time passes", 0.3, 2,
         [](FrameJournal& j) {
             // In-quad over 0.4 s: the inner timeline reaches 0.2 at 0.283 s.
             auto inner = Tweens::NewSequence()
                              ->Append(Wait(j, 0.4f, "inner move done"))
                              ->InsertCallback(0.2f, j.Note("inner 0.2"))
                              ->SetEase(Ease::InQuad);
             // The outer callbacks lie on both sides of 0.283 s. If the inner time of 0.2 were
             // used without undoing the ease, that callback would wrongly come before the one at
             // 0.25.
             Tweens::NewSequence()
                 ->Append(inner)
                 ->InsertCallback(0.25f, j.Note("outer 0.25"))
                 ->InsertCallback(0.29f, j.Note("outer 0.29"))
                 ->OnComplete(j.Note("outer done"));
         },
         {{1, "outer 0.25"}, {1, "inner 0.2"}, {1, "outer 0.29"}, {2, "inner move done"}, {2, "outer done"}}},
        {"a sequence-wide ease orders by the eased timeline", 0.3, 4,
         [](FrameJournal& j) {
             // Out-quad over 1 s: the timeline is at 0.51 after 0.3 s, at 0.84 after 0.6 s.
             Tweens::NewSequence()
                 ->Append(Wait(j, 0.5f, "move done"))
                 ->InsertCallback(0.3f, j.Note("at 0.3"))
                 ->InsertCallback(0.8f, j.Note("at 0.8"))
                 ->AppendInterval(0.2f)
                 ->SetEase(Ease::OutQuad)
                 ->OnComplete(j.Note("done"));
         },
         {{1, "at 0.3"}, {1, "move done"}, {2, "at 0.8"}, {4, "done"}}},
        {"restart loops: each loop in order, its end between them", 0.25, 2,
         [](FrameJournal& j) {
             // A loop lasts 0.2 s, so the first frame finishes one and goes 0.05 s into the next.
             // The second loop's opening callback fires in that same frame, after the first loop's
             // end is reported.
             Tweens::NewSequence()
                 ->AppendCallback(j.Note("begin"))
                 ->Append(Wait(j, 0.2f, "move done"))
                 ->InsertCallback(0.1f, j.Note("at 0.1"))
                 ->SetLoops(2)
                 ->OnStepComplete(j.Note("loop"))
                 ->OnComplete(j.Note("done"));
         },
         {{1, "begin"},
          {1, "at 0.1"},
          {1, "move done"},
          {1, "loop"},
          {1, "begin"},
          {2, "at 0.1"},
          {2, "move done"},
          {2, "loop"},
          {2, "done"}}},
        {"yoyo loops play a nested sequence back in reverse time order", 0.22, 2,
         [](FrameJournal& j) {
             auto inner = Tweens::NewSequence()->InsertCallback(0.1f, j.Note("inner 0.1"))->AppendInterval(0.1f);
             // The timeline is 0.2 s long. The first frame turns at its end and gets back only to
             // 0.18, so the callbacks repeat in the second frame, now from 0.15 down to 0.05.
             Tweens::NewSequence()
                 ->Insert(0, inner)
                 ->InsertCallback(0.05f, j.Note("outer 0.05"))
                 ->InsertCallback(0.15f, j.Note("outer 0.15"))
                 ->SetLoops(2, LoopType::Yoyo)
                 ->OnStepComplete(j.Note("loop"))
                 ->OnComplete(j.Note("done"));
         },
         {{1, "outer 0.05"},
          {1, "inner 0.1"},
          {1, "outer 0.15"},
          {1, "loop"},
          {2, "outer 0.15"},
          {2, "inner 0.1"},
          {2, "outer 0.05"},
          {2, "loop"},
          {2, "done"}}},
        {"a callback that kills the sequence stops what lies later in the frame", 0.25, 2,
         [](FrameJournal& j) {
             auto s = Tweens::NewSequence();
             // The callback is stored in the sequence, so a shared pointer captured there would
             // make the sequence keep itself alive.
             std::weak_ptr<Sequence> weak = s;
             // The frame would reach 0.25, past the move's end at 0.2, but the kill at 0.1 stops
             // it. The child's kill is reported before that of the sequence.
             s->Append(Wait(j, 0.2f, "move done")->OnKill(j.Note("move killed")))
                 ->InsertCallback(0.1f,
                                  [&j, weak] {
                                      j.Note("at 0.1")();
                                      if (auto seq = weak.lock()) seq->Kill();
                                  })
                 ->OnComplete(j.Note("sequence done"))
                 ->OnKill(j.Note("sequence killed"));
         },
         {{1, "at 0.1"}, {1, "move killed"}, {1, "sequence killed"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        FrameJournal j;
        c.build(j);
        // The loop counter is the journal's own frame field, so callbacks are noted with the frame
        // being played, counted from 1.
        for (j.frame = 1; j.frame <= c.frames; ++j.frame) Frames(1, c.frameTime);
        // Comparing the whole list also catches events that fire twice or in the wrong frame.
        EXPECT_EQ(j.events, c.expected);
        // The journal ends with this pass, so no tween that still points to it may remain.
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

}  // namespace
}  // namespace qm::test
