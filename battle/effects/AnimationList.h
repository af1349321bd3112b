#pragma once
#include "platform/core/Behaviour.h"
#include "platform/tween/AnimationCurve.h"

namespace qm {

// The scene's library of animation curves. The scene sets the twelve instance curves (they
// start as the shared named curves of the same names); on creation each is copied into the
// class-wide curve of the same name without the underscore, which is what the animations
// read. The class-wide curves are empty until an AnimationList has been created.
class AnimationList : public Cloneable<AnimationList, Behaviour> {
public:
    AnimationList();

    AnimationCurve _Falling, _Elastic, _Shake, _TilePunch, _Blink, _Bridge, _Damage, _FlyCollectionMove,
        _FlyCollectionAlpha, _FlyCollectionScale, _BounceJump, _Chicane;

    static inline AnimationCurve Falling, Elastic, Shake, TilePunch, Blink, Bridge, Damage, FlyCollectionMove,
        FlyCollectionAlpha, FlyCollectionScale, BounceJump, Chicane;

    // Empties the class-wide curves (tests).
    static void Reset();

protected:
    void Awake() override;
};

}  // namespace qm
