#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// Keeps its object on whole units: after every update and tween of the frame the local
// position becomes (x, y) truncated toward zero, with z at 0, so that what is drawn is the
// rounded position.
class TweenRounder : public Cloneable<TweenRounder, Behaviour> {
protected:
    void LateUpdate() override;
};

}  // namespace qm
