#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class CopyMap;
class Sprite;

// One pooled flying icon (loot coin, enemy bubble, tile icon, reward icon): the icon, the
// glow behind it and its shadow, all children of the pooled object.
class CollectionFXobj : public Cloneable<CollectionFXobj, Behaviour> {
public:
    Handle<Sprite> Icon;
    Handle<Sprite> Glow;
    Handle<Sprite> Shadow;

    void RemapReferences(const CopyMap& map) override;
};

}  // namespace qm
