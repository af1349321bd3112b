/*
 * Fills the instance curves with the shared named curves, then publishes them class-wide when the
 * list wakes. The class-wide set is shared state: if a second list wakes, its curves replace those
 * of the first.
 */
#include "battle/effects/AnimationList.h"

namespace qm {

AnimationList::AnimationList()
    : _Falling(AnimationCurve::Named("Falling")),
      _Elastic(AnimationCurve::Named("Elastic")),
      _Shake(AnimationCurve::Named("Shake")),
      _TilePunch(AnimationCurve::Named("TilePunch")),
      _Blink(AnimationCurve::Named("Blink")),
      _Bridge(AnimationCurve::Named("Bridge")),
      _Damage(AnimationCurve::Named("Damage")),
      _FlyCollectionMove(AnimationCurve::Named("FlyCollectionMove")),
      _FlyCollectionAlpha(AnimationCurve::Named("FlyCollectionAlpha")),
      _FlyCollectionScale(AnimationCurve::Named("FlyCollectionScale")),
      _BounceJump(AnimationCurve::Named("BounceJump")),
      _Chicane(AnimationCurve::Named("Chicane")) {}

// Runs after the constructor, so a curve the scene has set by then is what gets published, and the
// named one otherwise.
void AnimationList::Awake() {
    Falling = _Falling;
    Elastic = _Elastic;
    Shake = _Shake;
    TilePunch = _TilePunch;
    Blink = _Blink;
    Bridge = _Bridge;
    Damage = _Damage;
    FlyCollectionMove = _FlyCollectionMove;
    FlyCollectionAlpha = _FlyCollectionAlpha;
    FlyCollectionScale = _FlyCollectionScale;
    BounceJump = _BounceJump;
    Chicane = _Chicane;
}

void AnimationList::Reset() {
    // A curve added to the class must be added here too, or it would outlive a reset.
    for (AnimationCurve* c : {&Falling, &Elastic, &Shake, &TilePunch, &Blink, &Bridge, &Damage, &FlyCollectionMove,
                              &FlyCollectionAlpha, &FlyCollectionScale, &BounceJump, &Chicane})
        *c = AnimationCurve();
}

}  // namespace qm
