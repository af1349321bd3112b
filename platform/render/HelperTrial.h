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
// stays, a trial now and then misled by a few frames keeps the holds long). A frame whose helpers came late (the drawing thread waited for them longer than
// it drew) ends a hold with the helpers at once and starts a trial: the machine may have got
// busy (a trial that keeps them counts as any other that gives the same answer).
// It reads no clock: the caller times each frame it is asked about and says what it took.
class HelperTrial {
public:
    // Whether the next frame is drawn with the helpers.
    bool WithHelpers() const;
    // A frame was drawn as WithHelpers said, in `seconds` of wall time, redrawing `pixels`;
    // `late`: the helpers came late to it.
    void Drawn(double seconds, long long pixels, bool late);
    // Whether a trial is under way (else an answer is held).
    bool Trying() const { return trying_; }
    // The frames the current answer is held for (the next hold while trying).
    int Hold() const { return hold_; }

    static constexpr int kTrialFrames = 8;
    static constexpr int kRun = 4;
    static constexpr double kMargin = 0.05;
    static constexpr int kFirstHold = 120;
    static constexpr int kLongestHold = 960;

private:
    void StartTrial();
    bool trying_ = true;
    int tried_ = 0;  // frames of the trial drawn, both ways
    // By way (0 alone, 1 with the helpers): the seconds and pixels of the frames counted.
    double seconds_[2] = {0, 0};
    double pixels_[2] = {0, 0};
    bool decided_ = false;  // an answer was held before
    bool helpers_ = false;  // the answer held
    int held_ = 0;          // frames drawn under it
    int hold_ = kFirstHold;
};

}  // namespace qm
