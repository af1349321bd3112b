/*
 * Rounds, limits and blends numbers without keeping any state. Casting NaN or an out-of-range
 * value to an integer is undefined in C++, so the conversions test for both first: NaN gives 0 and
 * values too large or too small give the nearest end of the type. FloorToInt and CeilToInt get
 * those checks by ending in TruncToInt.
 */
#include "platform/core/Mathf.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace qm {

double Mathf::Round(double value) {
    // std::nearbyint follows the current rounding mode; the default mode is to-nearest-even.
    return std::nearbyint(value);
}

float Mathf::Round(float value) { return std::nearbyintf(value); }

int Mathf::RoundToInt(double value) {
    double r = Round(value);
    // Only NaN differs from itself.
    if (!(r == r)) return 0;
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int Mathf::RoundToInt(float value) { return RoundToInt(static_cast<double>(Round(value))); }

std::int64_t Mathf::RoundToInt64(double value) {
    double r = Round(value);
    if (!(r == r)) return 0;
    // 2^63 is exact as a double, while int64's maximum converted to double rounds up to it.
    constexpr double kPast = 9223372036854775808.0;
    if (r >= kPast) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, as -2^63 itself fits and can be cast.
    if (r < -kPast) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

int Mathf::TruncToInt(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int Mathf::FloorToInt(double value) { return TruncToInt(std::floor(value)); }
int Mathf::CeilToInt(double value) { return TruncToInt(std::ceil(value)); }

float Mathf::Clamp(float value, float lo, float hi) { return std::min(std::max(value, lo), hi); }
int Mathf::Clamp(int value, int lo, int hi) { return std::min(std::max(value, lo), hi); }
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 4 gives -6 /
    // -10 = 0.6.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, and never drops below
    // 1e-6.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Stops exactly on the target instead of passing it: 9 towards 10 by 3 gives 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace qm
