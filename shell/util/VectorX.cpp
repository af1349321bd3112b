/*
 * Shifts positions by screen pixels or by local units; the one-axis forms pass 0 for the other
 * axis, and z is kept.
 */
#include "shell/util/VectorX.h"

#include <algorithm>

#include "shell/util/ScreenX.h"

namespace qm {

namespace {
float ToWorld(float pixels) {
    const float w = static_cast<float>(ScreenX::Width()), h = static_cast<float>(ScreenX::Height());
    const float longer = std::max(w, h), shorter = std::min(w, h);
    // A screen side of 0 gives no offset instead of a division by zero.
    if (shorter <= 0) return 0;
    // On 1080 x 1920, 96 pixels give 96 / 1.778 = 54, and 54 x 2 / 1080 = 0.1.
    return pixels / (longer / shorter) * 2 / shorter;
}
}  // namespace

Vec3 VectorX::AddOffset(float x, float y, Vec3 pos) { return {pos.x + ToWorld(x), pos.y + ToWorld(y), pos.z}; }
Vec3 VectorX::AddOffsetX(float x, Vec3 pos) { return AddOffset(x, 0, pos); }
Vec3 VectorX::AddOffsetY(float y, Vec3 pos) { return AddOffset(0, y, pos); }
Vec3 VectorX::LocalOffset(int x, int y, Vec3 pos) {
    return {pos.x + static_cast<float>(x), pos.y + static_cast<float>(y), pos.z};
}
Vec3 VectorX::LocalOffsetX(int x, Vec3 pos) { return LocalOffset(x, 0, pos); }
Vec3 VectorX::LocalOffsetY(int y, Vec3 pos) { return LocalOffset(0, y, pos); }

}  // namespace qm
