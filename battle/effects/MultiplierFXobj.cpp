/*
 * Passes the alpha, glow and label handles through the copy map after the base class; a new handle
 * member needs the same.
 */
#include "battle/effects/MultiplierFXobj.h"

#include "platform/core/CopyMap.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace qm {

void MultiplierFXobj::RemapReferences(const CopyMap& map) {
    Cloneable<MultiplierFXobj, Behaviour>::RemapReferences(map);
    map.RemapInPlace(feedbackAlpha);
    map.RemapInPlace(feedbackGlow);
    for (Handle<Label>& l : feedbackLabel) map.RemapInPlace(l);
}

}  // namespace qm
