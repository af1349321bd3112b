// A headless frame large enough to be drawn in parts is drawn with the helper threads only
// while they draw faster than the drawing thread alone: both ways are tried in turn, the
// faster (by a margin) is held for a while, and the trial comes back. Time is a fixed clock:
// each frame takes what the case says.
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
        trial.Drawn((helpers ? with : alone) * kPixels, kPixels, false);
    }
    return ways;
}

// Frames drawn under the answer held until the next trial starts.
int RunHold(HelperTrial& trial, double alone, double with) {
    int frames = 0;
    while (!trial.Trying() && frames < 10 * HelperTrial::kLongestHold) {
        trial.Drawn((trial.WithHelpers() ? with : alone) * kPixels, kPixels, false);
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
            trial.Drawn(rate * static_cast<double>(pixels), pixels, false);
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
    for (int k = 0; k < 10; ++k) trial.Drawn(2e-9 * kPixels, kPixels, false);
    trial.Drawn(2e-9 * kPixels, kPixels, true);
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
    for (int k = 0; k < HelperTrial::kFirstHold - 1; ++k) busy.Drawn(4e-9 * kPixels, kPixels, true);
    EXPECT_FALSE(busy.Trying());
    busy.Drawn(4e-9 * kPixels, kPixels, false);
    EXPECT_TRUE(busy.Trying());
}

// The renderer's side, drawn on the caller's thread: a clock that moves on by `with` seconds at
// each reading while a frame the helpers draw is timed (it is counted before the first), else
// by `alone`.
struct TimedCanvas {
    TimedCanvas(int helpers, double alone, double with) : renderer(kW, kH) {
        renderer.SetHelpers(helpers, 0);
        renderer.SetClock([this, alone, with] { return now += renderer.FramesHelped() > helpedBefore ? with : alone; });
    }
    void Draw(const RenderList& list) {
        helpedBefore = renderer.FramesHelped();
        renderer.Draw(list);
    }
    static constexpr int kW = 96, kH = 80;
    HeadlessRenderer renderer;
    double now = 100;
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
        bool helpers;
    };
    // A frame drawn alone reads the clock twice (one step), one with the helpers four times
    // (three steps: the parts handed over, its own drawn, the helpers' awaited).
    const Case cases[] = {{"helpers slower", 3e-3, 1.5e-3, false}, {"helpers faster", 3e-3, 0.5e-3, true}};
    const auto picture = Checkers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimedCanvas timed(1, c.alone, c.with);
        HeadlessRenderer direct(TimedCanvas::kW, TimedCanvas::kH);
        constexpr int kTrial = 2 * HelperTrial::kTrialFrames;
        constexpr int kFrames = kTrial + HelperTrial::kFirstHold;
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
        EXPECT_EQ(timed.renderer.FramesHelped(), HelperTrial::kTrialFrames + (c.helpers ? HelperTrial::kFirstHold : 0));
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
