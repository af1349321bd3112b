#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class CopyMap;
class Label;
class Sprite;

// One pooled damage number or short battle word: a layered label set (index 0 the front
// label) over a glow.
class DamageFXobj : public Cloneable<DamageFXobj, Behaviour> {
public:
    std::vector<Handle<Label>> DamageFXlabels;
    Handle<Sprite> Glow;

    void RemapReferences(const CopyMap& map) override;
};

}  // namespace qm
