#pragma once
#include "platform/core/Vec.h"

namespace qm {

// The primary pointer (the first touch on a phone, the mouse in a window) as four plain
// questions, so that screens and the tutorial all ask in one way. It holds no state.
class PressUtil {
public:
    // Held now.
    static bool GetPress();
    // Went down in this frame.
    static bool GetPressDown();
    // Released in this frame.
    static bool GetPressUp();
    // Its position in screen pixels (origin bottom-left), z 0.
    static Vec3 PressPosition();
};

}  // namespace qm
