#pragma once

namespace qm {

// Easing functions for hand-made animations: they map a linear progress s (0 ... 1) to an
// eased progress, by step, linear, sine and powers 2 to 5. Arguments are double precision,
// results single precision; nothing is allocated, so they are cheap enough for every frame.
// The sine curves compute in double precision with the single-precision constants Pi and
// HalfPi, which is what the tables of expected values were made with.
class Mathfxx {
public:
    enum class EasingType : int { Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6 };

    class MathHelper {
    public:
        static constexpr float Pi = 3.1415927f;
        static constexpr float HalfPi = 1.5707964f;
        // from + (to - from) x step, not clamped.
        static float Lerp(double from, double to, double step);
    };

    class Easing {
    public:
        // A type outside Step ... Quintic logs an error and eases linearly.
        static float EaseIn(double linearStep, EasingType type);
        static float EaseOut(double linearStep, EasingType type);
        static float EaseInOut(double linearStep, EasingType type);
        // easeInType for the first half (s < 0.5), easeOutType for the rest.
        static float EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType);
        // s + (e - s) x |acceleration|, e eased in (acceleration > 0) or out (< 0); s at 0.
        static float Ease(double linearStep, float acceleration, EasingType type);

        class Sine {
        public:
            static float EaseIn(double s);
            static float EaseOut(double s);
            static float EaseInOut(double s);
        };

        // The power curves for a whole power p; the "out" halves are computed as
        // sign x ((s - 1)^p + sign) with sign +1 for odd and -1 for even powers.
        class Power {
        public:
            static float EaseIn(double s, int power);
            static float EaseOut(double s, int power);
            static float EaseInOut(double s, int power);
        };

        // The power of Quadratic ... Quintic (2 ... 5); 0 for the other types.
        static int PowerOf(EasingType type);
    };
};

}  // namespace qm
