#pragma once
#include "platform/core/Vec.h"

namespace qm {

// Position offsets. The screen forms take screen pixels and convert them into the UI's world
// units: with L and S the longer and the shorter side of the screen that ScreenX reports,
// p pixels become p / (L / S) x 2 / S world units (that is, 2 p / L). The local forms add
// the units unchanged.
class VectorX {
public:
    static Vec3 AddOffset(float x, float y, Vec3 pos);
    static Vec3 AddOffsetX(float x, Vec3 pos);
    static Vec3 AddOffsetY(float y, Vec3 pos);
    static Vec3 LocalOffset(int x, int y, Vec3 pos);
    static Vec3 LocalOffsetX(int x, Vec3 pos);
    static Vec3 LocalOffsetY(int y, Vec3 pos);
};

}  // namespace qm
