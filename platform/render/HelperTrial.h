#pragma once

namespace qm {

// Decides, frame by frame, whether a headless frame large enough to be drawn in parts is drawn
// with the helper threads or by the drawing thread alone: whichever drew its pixels in less
// wall time lately, so that the helpers are used only where they pay (an idle machine) and a
// machine whose cores are busy draws as one drawing thread does.
//
// A trial draws kTrialFrames frames each way, in runs of kRun (with the helpers, alone, with,
// alone) so that both meet the same stretch of the run, and compares the seconds each way took
// per pixel drawn. The first frame of a run is not counted: it pays for the way before it (a
// helper that slept through the frames drawn alone is woken first). The helpers win only when
// they were faster by kMargin; a tie draws alone. The answer holds for kFirstHold frames, then
// both ways are tried again; a trial that gives the answer held before doubles the hold, up to
// kLongestHold, and one that changes it halves it, down to kFirstHold (on a machine whose load
// stays, a trial now and then misled by a few frames keeps the holds long). A frame whose
// helpers came late (the drawing thread waited for them longer than it drew) ends a hold with
// the helpers at once and starts a trial (a trial that keeps them counts as any other that
// gives the same answer).
//
// A machine whose cores are all busy is told apart by how long the threads waited for a core
// (CoreWait), before frames are lost to it where it can be:
// - helpers that, over the frames of a trial counted so far, waited for a core longer than
//   kStarvedShare of their time (the machine has no core for them) end the trial at once:
//   drawn alone from the next frame on, held for kFirstHold frames, or twice the hold when
//   the answer before was alone too (up to kLongestHold); in a hold with the helpers one
//   such frame starts a trial, as a late one does;
// - a trial over which the drawing thread waited for a core longer than kBusyShare of the
//   time, as looked at after each run, gives alone at once, held the same way, whatever its
//   frames took;
// - a hold drawn alone over which the drawing thread waited that long (no helper would have
//   got a core) is held again as long, with no trial: on a machine whose load stays, trials
//   stop costing frames drawn with helpers that cannot run, and the look costs nothing.
// It reads no clock: the caller times each frame it is asked about and says what it took.
class HelperTrial {
public:
    // What a frame drawn as WithHelpers said took.
    struct Frame {
        double seconds = 0;   // wall time drawing it
        long long pixels = 0; // pixels it redrew
        bool late = false;    // the helpers came late to it
        // Seconds its helpers waited for a core while it was drawn (0 drawn alone).
        double helpersWaited = 0;
        // The clock when it was drawn, and the seconds the drawing thread had waited for a core
        // by then, all told: the drawing thread's share of waiting over a stretch of frames.
        double at = 0;
        double waited = 0;
    };

    // Whether the next frame is drawn with the helpers.
    bool WithHelpers() const;
    void Drawn(const Frame& frame);
    // Whether a trial is under way (else an answer is held).
    bool Trying() const { return trying_; }
    // The frames the current answer is held for (the next hold while trying).
    int Hold() const { return hold_; }
    // Whether the answer held is alone because the machine's cores were busy.
    bool Busy() const { return busy_; }

    static constexpr int kTrialFrames = 8;
    static constexpr int kRun = 4;
    static constexpr double kMargin = 0.05;
    static constexpr int kFirstHold = 120;
    static constexpr int kLongestHold = 960;
    // A helper that waits for a core a tenth of the time is late to its frames; on an idle
    // machine a helper hardly ever waits at all.
    static constexpr double kStarvedShare = 0.1;
    // A drawing thread waits for a core a fraction of a percent of the time on an idle machine,
    // up to several percent where other processes take half the cores (the helpers still
    // pay there), and a fifth of the time or more where they take every core.
    static constexpr double kBusyShare = 0.1;

private:
    void StartTrial(const Frame& frame);
    // Holds `helpers` from `frame` on; `busy`: alone because the machine's cores were busy (a
    // hold alone ending so is held again as long).
    void HoldAnswer(bool helpers, bool busy, const Frame& frame);
    // Where the stretch the drawing thread's waiting is judged over starts.
    void Mark(const Frame& frame);
    // Whether the drawing thread waited for a core longer than kBusyShare since the mark.
    bool WaitedSinceMark(const Frame& frame) const;
    bool trying_ = true;
    int tried_ = 0;  // frames of the trial drawn, both ways
    // By way (0 alone, 1 with the helpers): the seconds and pixels of the frames counted.
    double seconds_[2] = {0, 0};
    double pixels_[2] = {0, 0};
    double helpersWaited_ = 0;  // by the helpers over the frames counted
    bool decided_ = false;  // an answer was held before
    bool helpers_ = false;  // the answer held
    bool busy_ = false;
    int held_ = 0;  // frames drawn under it
    int hold_ = kFirstHold;
    bool marked_ = false;
    double markAt_ = 0, markWaited_ = 0;
};

}  // namespace qm
