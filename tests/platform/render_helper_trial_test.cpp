// A headless frame large enough to be drawn in parts is drawn with the helper threads only
// while they draw faster than the drawing thread alone: both ways are tried in turn, the
// faster (by a margin) is held for a while, and the trial comes back; helpers, or a drawing
// thread, left waiting for a core say the machine is busy. Time is a fixed clock, and so is
// the waiting: each frame takes and waits what the case says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/HelperTrial.h"
#include "platform/render/RenderList.h"
#include "tests/platform/render_test_support.h"

namespace qm {
using test::ScreenList;
using test::PictureTexture;
namespace {

constexpr long long kPixels = 50000;

// Draws frames as the trial asks, each taking `alone` or `with` seconds per pixel, until the
// trial has answered; returns the ways the frames were drawn ('w' with helpers, 'a' alone).
std::string RunTrial(HelperTrial& trial, double alone, double with) {
    std::string ways;
    while (trial.Trying()) {
        const bool helpers = trial.WithHelpers();
        ways += helpers ? 'w' : 'a';
        trial.Drawn({(helpers ? with : alone) * kPixels, kPixels, false});
    }
    return ways;
}

// Frames drawn under the answer held until the next trial starts.
int RunHold(HelperTrial& trial, double alone, double with) {
    int frames = 0;
    while (!trial.Trying() && frames < 10 * HelperTrial::kLongestHold) {
        trial.Drawn({(trial.WithHelpers() ? with : alone) * kPixels, kPixels, false});
        ++frames;
    }
    return frames;
}

TEST(HelperTrial, TheHelpersAreKeptOnlyWhenTheyDrawFasterByTheMargin) {
    struct Case {
        const char* name;
        double alone, with;  // seconds per pixel
        bool helpers;
    };
    const Case cases[] = {
        {"twice as fast", 4e-9, 2e-9, true},
        {"just past the margin", 4e-9, 4e-9 * (1 - HelperTrial::kMargin) * 0.99, true},
        {"inside the margin", 4e-9, 4e-9 * (1 - HelperTrial::kMargin) * 1.01, false},
        {"as fast", 4e-9, 4e-9, false},
        {"slower (a busy machine)", 4e-9, 5e-9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperTrial trial;
        // The ways taken in turn, in runs of four, helpers first, as many frames each.
        EXPECT_EQ(RunTrial(trial, c.alone, c.with), "wwwwaaaawwwwaaaa");
        EXPECT_EQ(trial.WithHelpers(), c.helpers);
        EXPECT_EQ(trial.Hold(), HelperTrial::kFirstHold);
    }
}

// Each way is judged by its seconds per pixel over the frames of its runs but the first, which
// pays for the way before it (a helper woken after frames drawn alone). Frames count by their
// pixels; a way that is often slow (helpers the machine often leaves waiting) loses.
TEST(HelperTrial, EachWayIsJudgedByTheFramesOfItsRunsButTheFirst) {
    struct Case {
        const char* name;
        // Seconds per pixel of the helpers' frame `k` of their runs (0 starts a run; the alone
        // frames take 4e-9) and the pixels of the trial's frame `f`.
        double (*with)(int k);
        long long (*pixels)(int f);
        bool helpers;
    };
    const Case cases[] = {
        {"each run's first frame wakes the helper", [](int k) { return k == 0 ? 400e-9 : 2e-9; }, [](int) { return kPixels; },
         true},
        {"the second frame of each run slow", [](int k) { return k == 1 ? 12e-9 : 2e-9; }, [](int) { return kPixels; }, false},
        {"small frames slow, large ones fast", [](int k) { return k == 2 ? 5e-9 : 2e-9; },
         [](int f) { return f % 4 == 2 ? kPixels / 10 : kPixels; }, true},
        {"large frames slow, small ones fast", [](int k) { return k == 2 ? 2e-9 : 5e-9; },
         [](int f) { return f % 4 == 2 ? kPixels / 10 : kPixels; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperTrial trial;
        for (int frame = 0; trial.Trying(); ++frame) {
            const long long pixels = c.pixels(frame);
            const double rate = trial.WithHelpers() ? c.with(frame % HelperTrial::kRun) : 4e-9;
            trial.Drawn({rate * static_cast<double>(pixels), pixels, false});
        }
        EXPECT_EQ(trial.WithHelpers(), c.helpers);
    }
}

TEST(HelperTrial, AnAnswerHeldAgainIsHeldTwiceAsLongUpToTheLongest) {
    HelperTrial trial;
    RunTrial(trial, 4e-9, 2e-9);
    std::vector<int> holds;
    for (int k = 0; k < 5; ++k) {
        holds.push_back(RunHold(trial, 4e-9, 2e-9));
        RunTrial(trial, 4e-9, 2e-9);
    }
    EXPECT_EQ(holds, (std::vector<int>{120, 240, 480, 960, 960}));
    // The machine gets busy during the longest hold: the next trial drops the helpers, held
    // half as long; alone again, twice as long. Answers that keep changing come down to the
    // first hold.
    EXPECT_EQ(RunHold(trial, 4e-9, 6e-9), HelperTrial::kLongestHold);
    RunTrial(trial, 4e-9, 6e-9);
    EXPECT_FALSE(trial.WithHelpers());
    EXPECT_EQ(RunHold(trial, 4e-9, 6e-9), HelperTrial::kLongestHold / 2);
    RunTrial(trial, 4e-9, 6e-9);
    EXPECT_FALSE(trial.WithHelpers());
    EXPECT_EQ(RunHold(trial, 4e-9, 6e-9), HelperTrial::kLongestHold);
    holds.clear();
    for (int k = 0; k < 5; ++k) {
        const bool helpersWin = k % 2 == 0;
        RunTrial(trial, 4e-9, helpersWin ? 2e-9 : 6e-9);
        EXPECT_EQ(trial.WithHelpers(), helpersWin);
        holds.push_back(RunHold(trial, 4e-9, 2e-9));
    }
    EXPECT_EQ(holds, (std::vector<int>{480, 240, 120, 120, 120}));
}

TEST(HelperTrial, HelpersThatComeLateEndTheirHoldAtOnce) {
    HelperTrial trial;
    RunTrial(trial, 4e-9, 2e-9);
    RunHold(trial, 4e-9, 2e-9);
    RunTrial(trial, 4e-9, 2e-9);
    ASSERT_EQ(trial.Hold(), 2 * HelperTrial::kFirstHold);
    for (int k = 0; k < 10; ++k) trial.Drawn({2e-9 * kPixels, kPixels, false});
    trial.Drawn({2e-9 * kPixels, kPixels, true});
    EXPECT_TRUE(trial.Trying());
    // Helpers that still win are held as after any trial that agrees; helpers that lose are
    // dropped, held from the first hold.
    HelperTrial busy = trial;
    RunTrial(trial, 4e-9, 2e-9);
    EXPECT_TRUE(trial.WithHelpers());
    EXPECT_EQ(trial.Hold(), 4 * HelperTrial::kFirstHold);
    RunTrial(busy, 4e-9, 5e-9);
    EXPECT_FALSE(busy.WithHelpers());
    EXPECT_EQ(busy.Hold(), HelperTrial::kFirstHold);
    // Drawing alone, nothing is late: only the hold's end brings the next trial.
    for (int k = 0; k < HelperTrial::kFirstHold - 1; ++k) busy.Drawn({4e-9 * kPixels, kPixels, true});
    EXPECT_FALSE(busy.Trying());
    busy.Drawn({4e-9 * kPixels, kPixels, false});
    EXPECT_TRUE(busy.Trying());
}

// A machine on a fixed clock: each frame takes its seconds, and while it is drawn the drawing
// thread waits for a core `drawerShare` of the time, a helper drawing it `helperShare`.
struct Machine {
    double at = 10, waited = 0;
    double drawerShare = 0, helperShare = 0;
    // Draws the trial's next frame at `alone` or `with` seconds per pixel; whether with helpers.
    bool Draw(HelperTrial& trial, double alone = 4e-9, double with = 2e-9) {
        const bool helpers = trial.WithHelpers();
        const double seconds = (helpers ? with : alone) * kPixels;
        at += seconds;
        waited += drawerShare * seconds;
        trial.Drawn({seconds, kPixels, false, helpers ? helperShare * seconds : 0, at, waited});
        return helpers;
    }
    // Draws until the trial is under way again (at most `most` frames): the frames drawn with
    // helpers meanwhile, -1 when it never was.
    int UntilTrial(HelperTrial& trial, int most = 10 * HelperTrial::kLongestHold) {
        int helped = 0;
        for (int k = 0; k < most && !trial.Trying(); ++k) helped += Draw(trial) ? 1 : 0;
        return trial.Trying() ? helped : -1;
    }
};

// Helpers the machine has no core for (over a trial's counted frames they waited for one
// longer than a tenth of the time) are dropped at once: alone from the next frame, held for
// the first hold, or twice the last when they had lost before. In a hold with the helpers one
// such frame starts a trial, as a late one does.
TEST(HelperTrial, HelpersLeftWaitingForACoreAreDroppedAtOnce) {
    enum class Before { Nothing, HelpersWon, HelpersLost };
    struct Case {
        const char* name;
        Before before;
        double helperShare;
        bool dropped;
        int helped;  // frames drawn with the helpers until dropped (or in 16 frames)
        int hold;    // the hold after they were dropped
    };
    const Case cases[] = {
        // The first frame of a run is not counted: it wakes the helper.
        {"the first trial", Before::Nothing, 0.2, true, 2, HelperTrial::kFirstHold},
        {"a trial after the helpers lost", Before::HelpersLost, 0.2, true, 2, 2 * HelperTrial::kFirstHold},
        {"a hold with the helpers", Before::HelpersWon, 0.2, true, 3, HelperTrial::kFirstHold},
        {"a trial, waiting less than a tenth", Before::Nothing, 0.09, false, HelperTrial::kTrialFrames, 0},
        {"a hold, waiting less than a tenth", Before::HelpersWon, 0.09, false, 2 * HelperTrial::kTrialFrames, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperTrial trial;
        Machine m;
        if (c.before != Before::Nothing) {
            while (trial.Trying()) m.Draw(trial, 4e-9, c.before == Before::HelpersWon ? 2e-9 : 6e-9);
            if (c.before == Before::HelpersLost) {
                ASSERT_EQ(m.UntilTrial(trial), 0);
            }
        }
        ASSERT_TRUE(trial.WithHelpers());
        m.helperShare = c.helperShare;
        int helped = 0;
        for (int k = 0; k < 2 * HelperTrial::kTrialFrames && !trial.Busy(); ++k) helped += m.Draw(trial) ? 1 : 0;
        EXPECT_EQ(trial.Busy(), c.dropped);
        EXPECT_EQ(helped, c.helped);
        EXPECT_EQ(trial.WithHelpers(), !c.dropped);
        if (c.dropped) {
            EXPECT_FALSE(trial.Trying());
            EXPECT_EQ(trial.Hold(), c.hold);
        }
    }
}

// The drawing thread waiting for a core more than a tenth of a stretch says no helper would
// get one: a trial over such a stretch gives alone at the end of the run, however fast its
// helpers drew, and a hold
// alone over such a stretch is held again as long, without a frame drawn with the helpers.
// Once the machine is idle again the next hold's end brings a trial.
TEST(HelperTrial, OnABusyMachineHoldsAloneAreHeldAgainWithoutTrials) {
    struct Case {
        const char* name;
        double drawerShare;
        bool busy;
    };
    const Case cases[] = {{"idle", 0.0005, false},
                          {"half the cores taken", 0.05, false},
                          {"just under the share", 0.099, false},
                          {"just over it", 0.101, true},
                          {"every core taken", 0.3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperTrial trial;
        Machine m;
        m.drawerShare = c.drawerShare;
        std::string ways;
        while (trial.Trying()) ways += m.Draw(trial) ? 'w' : 'a';
        // Busy, the trial ends after its first run.
        EXPECT_EQ(ways, c.busy ? "wwww" : "wwwwaaaawwwwaaaa");
        EXPECT_EQ(trial.WithHelpers(), !c.busy);
        EXPECT_EQ(trial.Busy(), c.busy);
        if (!c.busy) continue;
        for (int hold = 0; hold < 4; ++hold) {
            for (int k = 0; k < HelperTrial::kFirstHold; ++k) EXPECT_FALSE(m.Draw(trial));
            EXPECT_FALSE(trial.Trying());
            EXPECT_EQ(trial.Hold(), HelperTrial::kFirstHold);
        }
        m.drawerShare = 0.0005;
        EXPECT_EQ(m.UntilTrial(trial), 0);
        while (trial.Trying()) m.Draw(trial);
        EXPECT_TRUE(trial.WithHelpers());
        EXPECT_FALSE(trial.Busy());
    }
}

// The renderer's side, drawn on the caller's thread: a clock that moves on by `with` seconds at
// each reading while a frame the helpers draw is timed (it is counted before the first), else
// by `alone`. The helpers' wait for a core grows by `helperWait` at each reading while they
// draw (it is read as the frame is handed over and once it is drawn); the drawing thread's is
// `drawerShare` of the clock.
struct TimedCanvas {
    TimedCanvas(int helpers, double alone, double with, double helperWait = 0, double drawerShare = 0) : renderer(kW, kH) {
        renderer.SetHelpers(helpers, 0);
        renderer.SetClock([this, alone, with] { return now += Helping() ? with : alone; });
        renderer.SetCoreWait([this, helperWait, drawerShare](bool helpers) {
            if (!helpers) return drawerShare * now;
            return helpersWaited += Helping() ? helperWait : 0;
        });
    }
    bool Helping() const { return renderer.FramesHelped() > helpedBefore; }
    void Draw(const RenderList& list) {
        helpedBefore = renderer.FramesHelped();
        renderer.Draw(list);
    }
    static constexpr int kW = 96, kH = 80;
    HeadlessRenderer renderer;
    double now = 100, helpersWaited = 0;
    long long helpedBefore = 0;
};

// A frame where a picture and a fill move across the whole screen: every frame is parted.
RenderList MovingFrame(int frame, const std::shared_ptr<RenderBitmap>& picture) {
    RenderList list = ScreenList(TimedCanvas::kW, TimedCanvas::kH);
    list.clearColor = Color{0.1f, 0.2f, 0.3f, 1};
    const float dx = static_cast<float>(frame % 9);
    test::UprightQuad(list.Batch({}, {}), dx, 4, 80, 70, Color{0.9f, 0.4f, 0.2f, 0.7f});
    RenderTexture t = PictureTexture(picture);
    test::UprightQuad(list.Batch(t, {}), 8 - dx, static_cast<float>(frame % 5), 70, 60, Color::White());
    return list;
}

std::shared_ptr<RenderBitmap> Checkers() {
    auto p = RenderBitmap::Make(70, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 70; ++x)
            p->pixels[static_cast<std::size_t>(y * 70 + x)] = (x / 7 + y / 5) % 2 ? 0xFF20C040u : 0x8040A0F0u;
    p->FindRows();
    return p;
}

TEST(HelperTrial, TheRendererDrawsAloneWhileItsHelpersAreSlowerAndWithThemWhileFaster) {
    struct Case {
        const char* name;
        double alone, with;
        double helperWait, drawerShare;
        int helped;  // frames drawn with the helpers
    };
    constexpr int kTrial = 2 * HelperTrial::kTrialFrames;
    constexpr int kFrames = kTrial + HelperTrial::kFirstHold;
    // A frame drawn alone reads the clock twice (one step), one with the helpers four times
    // (three steps: the parts handed over, its own drawn, the helpers' awaited).
    const Case cases[] = {
        {"helpers slower", 3e-3, 1.5e-3, 0, 0, HelperTrial::kTrialFrames},
        {"helpers faster", 3e-3, 0.5e-3, 0, 0, HelperTrial::kTrialFrames + HelperTrial::kFirstHold},
        // Dropped after the first frame counted, tried again after the first hold, dropped again.
        {"helpers faster but left waiting for a core", 3e-3, 0.5e-3, 0.5e-3, 0, 4},
        // The trial gives alone after its first run, and its hold is held again without a trial.
        {"the drawing thread waiting for a core", 3e-3, 0.5e-3, 0, 0.2, HelperTrial::kRun},
    };
    const auto picture = Checkers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimedCanvas timed(1, c.alone, c.with, c.helperWait, c.drawerShare);
        HeadlessRenderer direct(TimedCanvas::kW, TimedCanvas::kH);
        for (int frame = 0; frame < kFrames; ++frame) {
            const RenderList list = MovingFrame(frame, picture);
            timed.Draw(list);
            direct.Draw(list);
            if (frame % 17 == 0) {
                ASSERT_EQ(test::Difference(timed.renderer, direct), "") << "frame " << frame;
            }
        }
        // Every frame is parted; the helpers draw half the trial's, then the hold's or none.
        EXPECT_EQ(timed.renderer.FramesParted(), kFrames);
        EXPECT_EQ(timed.renderer.FramesHelped(), c.helped);
        EXPECT_EQ(test::Difference(timed.renderer, direct), "");
    }
}

// With trials off every parted frame is drawn with the helpers, however slow the clock says
// they are.
TEST(HelperTrial, WithoutTrialsTheHelpersDrawEveryPartedFrame) {
    const auto picture = Checkers();
    TimedCanvas timed(2, 1e-3, 9e-3);
    timed.renderer.SetHelperTrials(false);
    for (int frame = 0; frame < 60; ++frame) timed.Draw(MovingFrame(frame, picture));
    EXPECT_EQ(timed.renderer.FramesParted(), 60);
    EXPECT_EQ(timed.renderer.FramesHelped(), 60);
}

}  // namespace
}  // namespace qm
