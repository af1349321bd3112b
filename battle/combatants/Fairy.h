#pragma once
#include <string>

#include "battle/effects/FrameAnimator.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class Sprite;
class SpriteAnimation;
class TweenPosition;

// A small animated character placed in scenes and templates. It idles at IdleFPS frames a
// second from its creation on; every time it is shown it plays its entrance from the start:
// it fades in, vanishes in a puff, plays its attack frames once and then idles again, with
// its bobbing tween paused while it attacks. Hiding it stops the entrance where it is.
class Fairy : public Cloneable<Fairy, FrameAnimator> {
public:
    static inline int IdleFPS = 7;
    static inline int attackFPS = 16;

    // Set in the template.
    Handle<TweenPosition> idleTween;
    Handle<SpriteAnimation> FXanim;  // carried by the template; the code does not use it
    Handle<Sprite> glow;
    Handle<Sprite> sprite;
    std::string FairyPrefix = "Fairy";

    Routine Entrance();
    void RemapReferences(const CopyMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace qm
