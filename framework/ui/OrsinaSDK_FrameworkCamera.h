#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

namespace qm {

// The framework canvas's own camera: it draws only the framework layer over what the
// game's cameras drew, clearing nothing.
class OrsinaSDK_FrameworkCamera : public Cloneable<OrsinaSDK_FrameworkCamera, Behaviour> {
public:
    bool clearNothing = true;
    bool orthographic = true;
    float orthographicSize = 6.4f;
    int cullingMask = 0;
    float depth = 5;
};

}  // namespace qm
