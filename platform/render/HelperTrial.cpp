#include "platform/render/HelperTrial.h"

#include <algorithm>

namespace qm {

bool HelperTrial::WithHelpers() const {
    if (trying_) return (tried_ / kRun) % 2 == 0;
    return helpers_;
}

void HelperTrial::Mark(const Frame& frame) {
    marked_ = true;
    markAt_ = frame.at;
    markWaited_ = frame.waited;
}

bool HelperTrial::WaitedSinceMark(const Frame& frame) const {
    const double elapsed = frame.at - markAt_;
    return marked_ && elapsed > 0 && frame.waited - markWaited_ > kBusyShare * elapsed;
}

void HelperTrial::StartTrial(const Frame& frame) {
    trying_ = true;
    tried_ = 0;
    seconds_[0] = seconds_[1] = pixels_[0] = pixels_[1] = 0;
    helpersWaited_ = 0;
    Mark(frame);
}

void HelperTrial::HoldAnswer(bool helpers, bool busy, const Frame& frame) {
    if (busy && !trying_) {
        // Held again: the look at the waiting costs nothing.
    } else if (busy) hold_ = decided_ && !helpers_ ? std::min(hold_ * 2, kLongestHold) : kFirstHold;
    else if (!decided_) hold_ = kFirstHold;
    else if (helpers == helpers_) hold_ = std::min(hold_ * 2, kLongestHold);
    else hold_ = std::max(hold_ / 2, kFirstHold);
    decided_ = true;
    helpers_ = helpers;
    busy_ = busy;
    trying_ = false;
    held_ = 0;
    Mark(frame);
}

void HelperTrial::Drawn(const Frame& frame) {
    if (!marked_) Mark(frame);
    const bool with = WithHelpers();
    const double seconds = std::max(frame.seconds, 0.0);
    if (!trying_) {
        ++held_;
        // Helpers that came late or waited for a core: the machine may have got busy.
        if (helpers_ && (frame.late || frame.helpersWaited > kStarvedShare * seconds)) StartTrial(frame);
        else if (held_ < hold_) return;
        else if (!helpers_ && WaitedSinceMark(frame)) HoldAnswer(false, true, frame);
        else StartTrial(frame);
        return;
    }
    const int way = with ? 1 : 0;
    if (tried_ % kRun != 0) {
        seconds_[way] += seconds;
        pixels_[way] += static_cast<double>(std::max(frame.pixels, 0LL));
        if (with) helpersWaited_ += std::max(frame.helpersWaited, 0.0);
        // Helpers the machine has had no core for: alone from the next frame on.
        if (with && helpersWaited_ > kStarvedShare * seconds_[1]) {
            HoldAnswer(false, true, frame);
            return;
        }
    }
    ++tried_;
    // Looked at after every run: on a machine whose every core is busy, one run with the
    // helpers is all a trial costs.
    if (tried_ % kRun == 0 && WaitedSinceMark(frame)) {
        HoldAnswer(false, true, frame);
        return;
    }
    if (tried_ < 2 * kTrialFrames) return;
    // Seconds per pixel each way, compared without dividing: with / pw < (1 - margin) alone / pa.
    HoldAnswer(pixels_[0] > 0 && pixels_[1] > 0 && seconds_[1] * pixels_[0] < (1.0 - kMargin) * seconds_[0] * pixels_[1], false,
               frame);
}

}  // namespace qm
