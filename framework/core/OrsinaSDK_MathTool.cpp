/*
 * Stateless single-precision helpers for angles and vectors.
 */
#include "framework/core/OrsinaSDK_MathTool.h"

namespace qm {

float OrsinaSDK_MathTool::AngleToRadians(float angle) {
    // The quotient is computed in double and rounded to float once; 180 degrees gives about
    // 3.14159.
    constexpr float kDegToRad = static_cast<float>(3.14159265358979323846 / 180.0);
    return angle * kDegToRad;
}

float OrsinaSDK_MathTool::RadiansToAngle(float radians) {
    constexpr float kRadToDeg = 57.295776f;
    return radians * kRadToDeg;
}

Vec2 OrsinaSDK_MathTool::VecAdd(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace qm
