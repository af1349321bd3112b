/*
 * Turns a tween's elapsed time into an eased fraction, and an ease into its name. EaseEvaluate()
 * answers by itself for times at or beyond either end, so the formulas in Evaluate() work strictly
 * between them, on time divided by duration. The bounce, elastic and flash shapes come from small
 * helpers shared by their variants. The work is done in double and narrowed to float at the end.
 * Nothing is stored, so no call depends on an earlier one.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace qm {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = kPi * 2;

// Four parabolas with the same steepness, 7.5625 = 2.75 squared, which makes each one meet the
// next at exactly 1. The first reaches 1 at t = 1 / 2.75; the second is centred on 1.5 / 2.75 and
// half a unit wide on each side, so its edges give 0.25 + 0.75 = 1. Changing one constant alone
// would open a jump between the pieces.
double OutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// The same bounces turned round in time and value: InBounce(0.5) = 1 - 0.765625 = 0.234375.
double InBounce(double t) { return 1 - OutBounce(1 - t); }

// Elastic eases work in seconds (the period is a time); s is the phase shift.
struct ElasticShape {
    double a, p, s;
};
// Settles amplitude, period and shift so that a * sin(-s * 2 pi / p) is -1, which makes the
// elastic formulas start from 0 without a jump. With duration 2, amplitude 0.5, no period and
// factor 0.3 the result is a = 1, p = 0.6 and s = 0.15.
ElasticShape Elastic(double duration, double amplitude, double period, double defaultPeriodFactor) {
    double p = period > 0 ? period : duration * defaultPeriodFactor;
    double a = amplitude;
    double s;
    // An amplitude below 1 could not reach the start value, and asin(1 / a) below has no result
    // for it; so it is raised to 1, where the shift is a quarter period.
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / kTwoPi * std::asin(1 / a);
    }
    return {a, p, s};
}

// The flash family: an oscillation with an odd number of half swings that ends on 1,
// mixed with the straight progress by an envelope.
double FlashWave(double t, double flashesArg) {
    long n = std::lround(flashesArg);
    if (n < 1) n = 1;
    // An odd count makes the cosine -1 at t = 1, so the wave ends on 1. Two flashes give 3 half
    // swings: 1 at t = 1/3, back to 0 at 2/3, and 1 again at the end.
    double halfSwings = 2.0 * static_cast<double>(n) - 1.0;
    return (1 - std::cos(kPi * halfSwings * t)) / 2;
}

// Expects d above 0, since it divides by it. The ratio x drives the shapes; t is not used again,
// while d also serves the elastic eases, whose period is in seconds.
double Evaluate(Ease ease, double t, double d, double overshoot, double period) {
    double x = t / d;  // 0 ... 1
    switch (ease) {
        case Ease::Unset:
        case Ease::OutQuad: return -x * (x - 2);
        case Ease::Linear: return x;
        case Ease::InSine: return 1 - std::cos(x * kHalfPi);
        case Ease::OutSine: return std::sin(x * kHalfPi);
        case Ease::InOutSine: return -0.5 * (std::cos(kPi * x) - 1);
        case Ease::InQuad: return x * x;
        // The InOut eases double x and treat each half apart, the two pieces meeting at 0.5. Here
        // x = 0.25 gives 0.5 * 0.25 = 0.125, and x = 0.75 gives y = 0.5 and the mirrored 0.875.
        case Ease::InOutQuad: {
            double y = x * 2;
            if (y < 1) return 0.5 * y * y;
            y -= 1;
            return -0.5 * (y * (y - 2) - 1);
        }
        case Ease::InCubic: return x * x * x;
        case Ease::OutCubic: {
            double y = x - 1;
            return y * y * y + 1;
        }
        case Ease::InOutCubic: {
            double y = x * 2;
            if (y < 1) return 0.5 * y * y * y;
            y -= 2;
            return 0.5 * (y * y * y + 2);
        }
        case Ease::InQuart: return x * x * x * x;
        case Ease::OutQuart: {
            double y = x - 1;
            return -(y * y * y * y - 1);
        }
        case Ease::InOutQuart: {
            double y = x * 2;
            if (y < 1) return 0.5 * y * y * y * y;
            y -= 2;
            return -0.5 * (y * y * y * y - 2);
        }
        case Ease::InQuint: return x * x * x * x * x;
        case Ease::OutQuint: {
            double y = x - 1;
            return y * y * y * y * y + 1;
        }
        case Ease::InOutQuint: {
            double y = x * 2;
            if (y < 1) return 0.5 * y * y * y * y * y;
            y -= 2;
            return 0.5 * (y * y * y * y * y + 2);
        }
        // The power alone would give 2^-10, about 0.001, at x = 0, so the end point is set apart;
        // the other exponential eases do the same where their power misses the end.
        case Ease::InExpo: return x == 0 ? 0 : std::pow(2, 10 * (x - 1));
        case Ease::OutExpo: return x == 1 ? 1 : 1 - std::pow(2, -10 * x);
        case Ease::InOutExpo: {
            if (x == 0) return 0;
            if (x == 1) return 1;
            double y = x * 2;
            if (y < 1) return 0.5 * std::pow(2, 10 * (y - 1));
            return 0.5 * (2 - std::pow(2, -10 * (y - 1)));
        }
        // The root needs x no larger than 1, which the time check in EaseEvaluate() ensures.
        case Ease::InCirc: return -(std::sqrt(1 - x * x) - 1);
        case Ease::OutCirc: {
            double y = x - 1;
            return std::sqrt(1 - y * y);
        }
        case Ease::InOutCirc: {
            double y = x * 2;
            if (y < 1) return -0.5 * (std::sqrt(1 - y * y) - 1);
            y -= 2;
            return 0.5 * (std::sqrt(1 - y * y) + 1);
        }
        // Negative while x is below overshoot / (overshoot + 1), about 0.63 for the default
        // overshoot: this is the pull back before the move. At x = 1 the bracket is 1 whatever the
        // overshoot.
        case Ease::InBack: return x * x * ((overshoot + 1) * x - overshoot);
        case Ease::OutBack: {
            double y = x - 1;
            return y * y * ((overshoot + 1) * y + overshoot) + 1;
        }
        case Ease::InOutBack: {
            double s = overshoot * 1.525;
            double y = x * 2;
            if (y < 1) return 0.5 * (y * y * ((s + 1) * y - s));
            y -= 2;
            return 0.5 * (y * y * ((s + 1) * y + s) + 2);
        }
        case Ease::InElastic: {
            if (x == 0) return 0;
            if (x == 1) return 1;
            ElasticShape e = Elastic(d, overshoot, period, 0.3);
            // Runs from -1 to 0; times d it becomes seconds again, to match the shift and the
            // period.
            double y = x - 1;
            return -(e.a * std::pow(2, 10 * y) * std::sin((y * d - e.s) * kTwoPi / e.p));
        }
        case Ease::OutElastic: {
            if (x == 0) return 0;
            if (x == 1) return 1;
            ElasticShape e = Elastic(d, overshoot, period, 0.3);
            return e.a * std::pow(2, -10 * x) * std::sin((x * d - e.s) * kTwoPi / e.p) + 1;
        }
        case Ease::InOutElastic: {
            if (x == 0) return 0;
            if (x == 1) return 1;
            ElasticShape e = Elastic(d, overshoot, period, 0.3 * 1.5);
            // Runs from -1 to 1. At 0 the swing is -1, so the first half arrives at 0.5 and the
            // second leaves from -0.5 + 1 = 0.5.
            double y = x * 2 - 1;
            if (y < 0) return -0.5 * (e.a * std::pow(2, 10 * y) * std::sin((y * d - e.s) * kTwoPi / e.p));
            return e.a * std::pow(2, -10 * y) * std::sin((y * d - e.s) * kTwoPi / e.p) * 0.5 + 1;
        }
        case Ease::InBounce: return InBounce(x);
        case Ease::OutBounce: return OutBounce(x);
        case Ease::InOutBounce:
            if (x < 0.5) return InBounce(x * 2) * 0.5;
            return OutBounce(x * 2 - 1) * 0.5 + 0.5;
        case Ease::Flash: return FlashWave(x, overshoot);
        // The weight of the wave against the straight progress is x here, 1 - x for OutFlash, and
        // for InOutFlash a tent that is 1 at x = 0.5 and 0 at both ends. The wave and the progress
        // are both 1 at the end, so each mix lands on 1.
        case Ease::InFlash: {
            double w = FlashWave(x, overshoot);
            return x + (w - x) * x;
        }
        case Ease::OutFlash: {
            double w = FlashWave(x, overshoot);
            return x + (w - x) * (1 - x);
        }
        case Ease::InOutFlash: {
            double w = FlashWave(x, overshoot);
            return x + (w - x) * (1 - std::fabs(2 * x - 1));
        }
    }
    // Reached for a value outside the enum, which then eases like OutQuad.
    return -x * (x - 2);
}

}  // namespace

float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    // The end is tested before the start, so a duration of 0 gives 1 even at time 0. The negated
    // comparison also catches a NaN duration, just as the next line turns a NaN time into 0.
    if (!(duration > 0) || time >= duration) return 1.0f;
    if (!(time > 0)) return 0.0f;
    return static_cast<float>(Evaluate(ease, time, duration, overshootOrAmplitude, period));
}

// Returns string literals, so the pointer stays valid and must not be freed.
const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Unset: return "Unset";
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
        case Ease::Flash: return "Flash";
        case Ease::InFlash: return "InFlash";
        case Ease::OutFlash: return "OutFlash";
        case Ease::InOutFlash: return "InOutFlash";
    }
    return "Unknown";
}

}  // namespace qm
