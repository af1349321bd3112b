/*
 * Punches the object's scale and, on completion, restores the scale read in Awake. Running
 * transform tweens are completed first, so punches do not pile up.
 */
#include "shell/util/PunchScaleHelp.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace qm {

void PunchScaleHelp::Awake() {
    _oldScale = transform().LocalScale();
    if (AwakePlay) Play();
}

void PunchScaleHelp::Play() {
    if (PunchScale == 0) return;
    Play(Vec3{1, 1, 1} * PunchScale, Duration, Vibrato, Elasticity);
}

void PunchScaleHelp::Play(Vec3 punch, float duration, int vibrato, float elasticity) {
    GameObject& go = gameObject();
    Tweens::Complete(&go, TweenPart::Transform);
    // The callback holds a handle because the object may be destroyed before the tween completes.
    Handle<GameObject> target = go.GetHandle();
    const Vec3 restore = _oldScale;
    Tweens::PunchScale(go, punch, duration, vibrato, elasticity)->OnComplete([target, restore] {
        if (GameObject* o = target.Get()) o->transform().SetLocalScale(restore);
    });
}

}  // namespace qm
