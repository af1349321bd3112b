/*
 * Evaluates easing curves and blends them with linear progress. The public EaseIn, EaseOut and
 * EaseInOut settle Step, Linear and Sine in a switch, turn away unknown types, and send the rest
 * to the Power curves with the exponent from PowerOf. Ease sits on top and weights a curve by an
 * acceleration. Nothing clamps the input or keeps state.
 */
#include "battle/effects/Mathfxx.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace qm {

namespace {
using ET = Mathfxx::EasingType;

double HalfPiD() { return static_cast<double>(Mathfxx::MathHelper::HalfPi); }
double PiD() { return static_cast<double>(Mathfxx::MathHelper::Pi); }

// The jump includes the midpoint: 0.49 gives 0 and 0.5 gives 1, the same for in, out and in-out.
float StepOf(double s) { return s >= 0.5 ? 1.0f : 0.0f; }

// The bounds mirror the first and last enum values. A type added to the enum needs this range and
// PowerOf extended together, since power 0 would turn the curve into a constant 1.
bool Known(ET type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 6; }

void ReportUnknown(ET type) {
    Log::Error("Mathfxx: easing type " + std::to_string(static_cast<int>(type)) + " is not implemented; eased linearly");
}
}  // namespace

float Mathfxx::MathHelper::Lerp(double from, double to, double step) {
    return static_cast<float>(from + (to - from) * step);
}

int Mathfxx::Easing::PowerOf(EasingType type) {
    switch (type) {
        case ET::Quadratic: return 2;
        case ET::Cubic: return 3;
        case ET::Quartic: return 4;
        case ET::Quintic: return 5;
        default: return 0;
    }
}

float Mathfxx::Easing::Sine::EaseIn(double s) { return static_cast<float>(std::sin((s - 1) * HalfPiD()) + 1); }

float Mathfxx::Easing::Sine::EaseOut(double s) { return static_cast<float>(std::sin(s * HalfPiD())); }

// Runs the sine from -HalfPi to HalfPi, then shifts and halves its -1 to 1 range into 0 to 1; s =
// 0.25 gives about 0.146.
float Mathfxx::Easing::Sine::EaseInOut(double s) {
    return static_cast<float>((std::sin(s * PiD() - HalfPiD()) + 1) / 2);
}

float Mathfxx::Easing::Power::EaseIn(double s, int power) { return static_cast<float>(std::pow(s, power)); }

float Mathfxx::Easing::Power::EaseOut(double s, int power) {
    // The sign turns the curve upright for even powers: at s = 0.5, power 2 gives -(0.25 - 1) =
    // 0.75 and power 3 gives -0.125 + 1 = 0.875.
    const int sign = power % 2 == 0 ? -1 : 1;
    return static_cast<float>(sign * (std::pow(s - 1, power) + sign));
}

float Mathfxx::Easing::Power::EaseInOut(double s, int power) {
    // Doubling s lets each half run over a full unit. With power 2, s = 0.25 becomes 0.5 and gives
    // 0.125, while s = 0.75 becomes 1.5 and gives -0.5 x (0.25 - 2) = 0.875.
    s *= 2;
    if (s < 1) return static_cast<float>(std::pow(s, power) / 2);
    const int sign = power % 2 == 0 ? -1 : 1;
    return static_cast<float>(sign / 2.0 * (std::pow(s - 2, power) + 2 * sign));
}

float Mathfxx::Easing::EaseIn(double linearStep, EasingType type) {
    switch (type) {
        case ET::Step: return StepOf(linearStep);
        case ET::Linear: return static_cast<float>(linearStep);
        case ET::Sine: return Sine::EaseIn(linearStep);
        default: break;
    }
    if (!Known(type)) {
        ReportUnknown(type);
        return static_cast<float>(linearStep);
    }
    return Power::EaseIn(linearStep, PowerOf(type));
}

float Mathfxx::Easing::EaseOut(double linearStep, EasingType type) {
    switch (type) {
        case ET::Step: return StepOf(linearStep);
        case ET::Linear: return static_cast<float>(linearStep);
        case ET::Sine: return Sine::EaseOut(linearStep);
        default: break;
    }
    if (!Known(type)) {
        ReportUnknown(type);
        return static_cast<float>(linearStep);
    }
    return Power::EaseOut(linearStep, PowerOf(type));
}

float Mathfxx::Easing::EaseInOut(double linearStep, EasingType type) {
    switch (type) {
        case ET::Step: return StepOf(linearStep);
        case ET::Linear: return static_cast<float>(linearStep);
        case ET::Sine: return Sine::EaseInOut(linearStep);
        default: break;
    }
    if (!Known(type)) {
        ReportUnknown(type);
        return static_cast<float>(linearStep);
    }
    return Power::EaseInOut(linearStep, PowerOf(type));
}

float Mathfxx::Easing::EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType) {
    // Both halves come from full in-out curves. Linear, sine and power curves all pass through 0.5
    // at the midpoint, so they join there without a jump.
    return linearStep < 0.5 ? EaseInOut(linearStep, easeInType) : EaseInOut(linearStep, easeOutType);
}

float Mathfxx::Easing::Ease(double linearStep, float acceleration, EasingType type) {
    double eased = linearStep;
    if (acceleration > 0)
        eased = EaseIn(linearStep, type);
    else if (acceleration < 0)
        eased = EaseOut(linearStep, type);
    // With Quadratic at s = 0.5, acceleration 0.5 gives 0.5 + (0.25 - 0.5) x 0.5 = 0.375, and -0.5
    // gives 0.625. A magnitude above 1 overshoots the curve.
    return static_cast<float>(linearStep + (eased - linearStep) * std::fabs(static_cast<double>(acceleration)));
}

}  // namespace qm
