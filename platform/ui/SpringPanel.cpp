/*
 * Closes a frame-time share of the remaining distance each Update; Begin reuses the object's one
 * component, so a new call redirects a running spring.
 */
#include "platform/ui/SpringPanel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/core/Time.h"

namespace qm {

SpringPanel* SpringPanel::Begin(GameObject* obj, Vec3 target, float strength) {
    if (!obj) return nullptr;
    SpringPanel* sp = obj->GetOrAddComponent<SpringPanel>();
    sp->target = target;
    sp->strength = strength;
    // Drops the previous run's callback; a caller sets its own on the returned component.
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

bool SpringPanel::Step(float dt) {
    if (!HasOwner()) return true;
    Vec3 before = transform().LocalPosition();
    float k = 1.0f - std::exp(-strength * dt);
    Vec3 after = before + (target - before) * k;
    bool arrived = (target - after).Length() < 0.1f;
    if (arrived) after = target;
    Vec3 d = after - before;
    if (Panel* p = gameObject().GetComponent<Panel>()) {
        p->MoveRelative({d.x, d.y});
    } else {
        transform().SetLocalPosition(after);
    }
    return arrived;
}

void SpringPanel::Update() {
    if (Step(Time::DeltaTime())) {
        SetEnabled(false);
        if (onFinished) {
            // Calling a copy lets the callback use Begin again, which clears onFinished while the
            // call is still running.
            auto f = onFinished;
            f();
        }
    }
}

}  // namespace qm
