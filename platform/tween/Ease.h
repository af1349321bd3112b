#pragma once

namespace qm {

// The easing functions of the tweens. Unset stands for the library default (OutQuad).
enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // The value flashes between its start and its end, landing on the end:
    // overshootOrAmplitude is the number of flashes (rounded, at least 1); Flash keeps the
    // flashes at full strength, OutFlash lets them fade out, InFlash lets them grow,
    // InOutFlash makes them strongest half way.
    Flash, InFlash, OutFlash, InOutFlash,
};

// What the tweens use when no ease was chosen.
inline constexpr Ease DefaultEase = Ease::OutQuad;
// Back eases overshoot by this much; elastic eases take it as their amplitude.
inline constexpr float DefaultOvershoot = 1.70158f;

// The eased fraction (0 at the start, 1 at the end; back and elastic eases leave 0 ... 1
// in between) after `time` of `duration` seconds. Time is clamped to 0 ... duration; a
// duration of 0 or less gives the end (1). Elastic eases take overshootOrAmplitude as their
// amplitude (below 1 counts as 1) and period in seconds (0 or less: 0.3 x duration,
// 0.45 x duration for InOutElastic). Every ease gives exactly 0 at the start and exactly 1
// at the end.
float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude = DefaultOvershoot,
                   float period = 0.0f);

// The ease's name as written in the enum ("OutQuad"); "Unknown" for a value outside it.
const char* EaseName(Ease ease);

}  // namespace qm
