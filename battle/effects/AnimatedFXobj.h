#pragma once
#include <string>

#include "battle/effects/FrameAnimator.h"
#include "platform/core/Handle.h"

namespace qm {

class Sprite;

// One pooled sprite-sheet effect: a frame animator whose sprite (texture) shows the frames
// named Prefix + "_fx_" + frame at Speed frames a second, its parent scaled to Scale. The
// effects manager sets the three from the effect's type before each use; a type that sets
// nothing leaves what the last use (or the template) set.
class AnimatedFXobj : public Cloneable<AnimatedFXobj, FrameAnimator> {
public:
    Handle<Sprite> texture;
    std::string Prefix;
    int Speed = 20;
    float Scale = 1;

    void RemapReferences(const CopyMap& map) override;

protected:
    // Binds the sprite animation before the first use.
    void Awake() override;
};

}  // namespace qm
