/*
 * Blends From and To at the eased factor into a world or local position, exact at factors 0 and 1.
 */
#include "platform/tween/TweenPosition.h"

#include "platform/core/GameObject.h"

namespace qm {

void TweenPosition::OnSample(float eased, bool /*finished*/) {
    Vec3 v = eased == 1.0f ? to_ : eased == 0.0f ? from_ : from_ + (to_ - from_) * eased;
    if (worldSpace_) {
        transform().SetPosition(v);
    } else {
        transform().SetLocalPosition(v);
    }
}

}  // namespace qm
