#pragma once
#include <cstdint>

namespace qm {

// Number helpers with the game's rounding rules.
class Mathf {
public:
    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static int RoundToInt(double value);
    static int RoundToInt(float value);
    static double Round(double value);
    static float Round(float value);
    static std::int64_t RoundToInt64(double value);
    // Conversion without rounding: toward zero.
    static int TruncToInt(double value);
    static int FloorToInt(double value);
    static int CeilToInt(double value);
    static float Clamp(float value, float lo, float hi);
    static int Clamp(int value, int lo, int hi);
    static float Clamp01(float value);
    // Linear interpolation with the fraction clamped to 0 ... 1.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);
    static bool Approximately(float a, float b);
    static float MoveTowards(float current, float target, float maxDelta);
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
};

}  // namespace qm
