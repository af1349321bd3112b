#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// Moves a panel's object towards a target local position with a spring (frame-time based),
// keeping the panel's clip offset in step so the visible area stays put. Disables itself when
// it arrives, then calls onFinished.
class SpringPanel : public Cloneable<SpringPanel, Behaviour> {
public:
    Vec3 target{0, 0, 0};
    float strength = 10;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring on a panel's object.
    static SpringPanel* Begin(GameObject* panelObject, Vec3 target, float strength);
    // Steps the spring by dt seconds; true when it has arrived.
    bool Step(float dt);

protected:
    void Update() override;
};

}  // namespace qm
