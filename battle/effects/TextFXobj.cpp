/*
 * Passes the widget, label and glow handles through the copy map; the two curves are copied
 * without remapping.
 */
#include "battle/effects/TextFXobj.h"

#include "platform/core/CopyMap.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace qm {

void TextFXobj::RemapReferences(const CopyMap& map) {
    Cloneable<TextFXobj, Behaviour>::RemapReferences(map);
    map.RemapInPlace(Alpha);
    for (Handle<Label>& l : TextFXlabels) map.RemapInPlace(l);
    map.RemapInPlace(Glow);
}

}  // namespace qm
