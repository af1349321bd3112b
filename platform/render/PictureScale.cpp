#include "platform/render/PictureScale.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace qm {

namespace {
bool Same(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

float PictureScale::Choose(float now) {
    const long long frame = Time::FrameCount();
    if (frame != frame_) {
        // (The frame count starts again when the engine is reset: that is a fresh start.)
        previous_ = frame == frame_ + 1 ? current_ : 0;
        frame_ = frame;
    }
    current_ = now;
    const bool resting = previous_ <= 0 || Same(previous_, now);
    if (resting || kept_ <= 0 || !std::isfinite(kept_) || !(now > 0) || !std::isfinite(now)) return now;
    const float ratio = now / kept_;
    if (ratio > 0.5f && ratio <= 2.0f) return kept_;
    // The power of two from the kept scale that lies in [now, 2 * now).
    const float step = std::exp2(std::ceil(std::log2(ratio)));
    const float scale = kept_ * step;
    return scale >= now && std::isfinite(scale) ? scale : now;
}

}  // namespace qm
