/*
 * Sets the object's local scale to the blend at the eased factor.
 */
#include "platform/tween/TweenScale.h"

#include "platform/core/GameObject.h"

namespace qm {

void TweenScale::OnSample(float eased, bool /*finished*/) {
    transform().SetLocalScale(eased == 1.0f ? to_ : eased == 0.0f ? from_ : from_ + (to_ - from_) * eased);
}

}  // namespace qm
