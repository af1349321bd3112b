#include "platform/render/HelperTrial.h"

#include <algorithm>

namespace qm {

double HelperTrial::Median(std::array<double, kTrialFrames> rates) {
    std::sort(rates.begin(), rates.end());
    return (rates[(kTrialFrames - 1) / 2] + rates[kTrialFrames / 2]) / 2;
}

bool HelperTrial::WithHelpers() const {
    if (trying_) return tried_ % 2 == 0;
    return helpers_;
}

void HelperTrial::StartTrial() {
    trying_ = true;
    tried_ = 0;
}

void HelperTrial::Drawn(double seconds, long long pixels, bool late) {
    if (!trying_) {
        ++held_;
        if ((helpers_ && late) || held_ >= hold_) {
            if (helpers_ && late) decided_ = false;  // the answer no longer holds: the next starts afresh
            StartTrial();
        }
        return;
    }
    const int way = WithHelpers() ? 1 : 0;
    rates_[way][static_cast<std::size_t>(tried_ / 2)] = std::max(seconds, 0.0) / static_cast<double>(std::max(pixels, 1LL));
    if (++tried_ < 2 * kTrialFrames) return;
    const bool helpers = Median(rates_[1]) < (1.0 - kMargin) * Median(rates_[0]);
    if (decided_ && helpers == helpers_) hold_ = std::min(hold_ * 2, kLongestHold);
    else hold_ = kFirstHold;
    decided_ = true;
    helpers_ = helpers;
    trying_ = false;
    held_ = 0;
}

}  // namespace qm
