/*
 * Sets the object's local z rotation to the blend at the eased factor.
 */
#include "platform/tween/TweenRotation.h"

#include "platform/core/GameObject.h"

namespace qm {

void TweenRotation::OnSample(float eased, bool /*finished*/) {
    transform().SetLocalRotationZ(eased == 1.0f ? to_ : eased == 0.0f ? from_ : from_ + (to_ - from_) * eased);
}

}  // namespace qm
