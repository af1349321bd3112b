/*
 * Drops the fractions of local x and y, so 3.8 becomes 3 and -3.8 becomes -3.
 */
#include "battle/effects/TweenRounder.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace qm {

void TweenRounder::LateUpdate() {
    Transform& t = transform();
    const Vec3 p = t.LocalPosition();
    t.SetLocalPosition({std::trunc(p.x), std::trunc(p.y), 0});
}

}  // namespace qm
