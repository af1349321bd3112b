#include "platform/render/HelperTrial.h"

#include <algorithm>

namespace qm {

bool HelperTrial::WithHelpers() const {
    if (trying_) return (tried_ / kRun) % 2 == 0;
    return helpers_;
}

void HelperTrial::StartTrial() {
    trying_ = true;
    tried_ = 0;
    seconds_[0] = seconds_[1] = pixels_[0] = pixels_[1] = 0;
}

void HelperTrial::Drawn(double seconds, long long pixels, bool late) {
    if (!trying_) {
        ++held_;
        if ((helpers_ && late) || held_ >= hold_) StartTrial();
        return;
    }
    const int way = WithHelpers() ? 1 : 0;
    if (tried_ % kRun != 0) {
        seconds_[way] += std::max(seconds, 0.0);
        pixels_[way] += static_cast<double>(std::max(pixels, 0LL));
    }
    if (++tried_ < 2 * kTrialFrames) return;
    // Seconds per pixel each way, compared without dividing: with / pw < (1 - margin) alone / pa.
    const bool helpers = pixels_[0] > 0 && pixels_[1] > 0 && seconds_[1] * pixels_[0] < (1.0 - kMargin) * seconds_[0] * pixels_[1];
    if (!decided_) hold_ = kFirstHold;
    else if (helpers == helpers_) hold_ = std::min(hold_ * 2, kLongestHold);
    else hold_ = std::max(hold_ / 2, kFirstHold);
    decided_ = true;
    helpers_ = helpers;
    trying_ = false;
    held_ = 0;
}

}  // namespace qm
