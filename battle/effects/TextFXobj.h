#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/tween/AnimationCurve.h"

namespace qm {

class CopyMap;
class Label;
class Sprite;
class Widget;

// One pooled letter of the battle's big texts: a layered label set (index 0 the front,
// index 1 the back label) with its glow under a fading widget, and the curves its letter
// follows in and out.
class TextFXobj : public Cloneable<TextFXobj, Behaviour> {
public:
    Handle<Widget> Alpha;
    std::vector<Handle<Label>> TextFXlabels;
    Handle<Sprite> Glow;
    AnimationCurve AlphaCurve;
    AnimationCurve MoveCurve;

    void RemapReferences(const CopyMap& map) override;
};

}  // namespace qm
