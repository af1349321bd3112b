/*
 * After a copy, points the glow and however many label layers there are at the copy's own
 * children.
 */
#include "battle/effects/DamageFXobj.h"

#include "platform/core/CopyMap.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace qm {

void DamageFXobj::RemapReferences(const CopyMap& map) {
    Cloneable<DamageFXobj, Behaviour>::RemapReferences(map);
    for (Handle<Label>& l : DamageFXlabels) map.RemapInPlace(l);
    map.RemapInPlace(Glow);
}

}  // namespace qm
