#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class CopyMap;
class Label;
class Sprite;
class Widget;

// One pooled multiplier label: a layered label set with its glow under a widget whose alpha
// fades the whole.
class MultiplierFXobj : public Cloneable<MultiplierFXobj, Behaviour> {
public:
    Handle<Widget> feedbackAlpha;
    Handle<Sprite> feedbackGlow;
    std::vector<Handle<Label>> feedbackLabel;

    void RemapReferences(const CopyMap& map) override;
};

}  // namespace qm
