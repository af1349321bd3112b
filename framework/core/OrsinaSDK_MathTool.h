#pragma once
#include "platform/core/Vec.h"

namespace qm {

// Angle conversions and a vector sum, in single precision.
class OrsinaSDK_MathTool {
public:
    // angle times the float nearest to pi / 180.
    static float AngleToRadians(float angle);
    // radians times 57.295776f.
    static float RadiansToAngle(float radians);
    static Vec2 VecAdd(Vec2 a, Vec2 b);
};

}  // namespace qm
