/*
 * After a copy, points the icon, glow and shadow handles at the copy's own sprites, not the
 * template's.
 */
#include "battle/effects/CollectionFXobj.h"

#include "platform/core/CopyMap.h"
#include "platform/ui/Sprite.h"

namespace qm {

void CollectionFXobj::RemapReferences(const CopyMap& map) {
    Cloneable<CollectionFXobj, Behaviour>::RemapReferences(map);
    map.RemapInPlace(Icon);
    map.RemapInPlace(Glow);
    map.RemapInPlace(Shadow);
}

}  // namespace qm
