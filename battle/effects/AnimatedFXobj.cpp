/*
 * Sets up the frame animation on waking and, after a copy, points texture at the copy's own
 * sprite.
 */
#include "battle/effects/AnimatedFXobj.h"

#include "platform/core/CopyMap.h"
#include "platform/ui/Sprite.h"

namespace qm {

void AnimatedFXobj::Awake() { SetupFrameAnimator("", 0, true); }

void AnimatedFXobj::RemapReferences(const CopyMap& map) {
    Cloneable<AnimatedFXobj, FrameAnimator>::RemapReferences(map);
    map.RemapInPlace(texture);
}

}  // namespace qm
