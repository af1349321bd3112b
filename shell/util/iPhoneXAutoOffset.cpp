/*
 * Sets y from a signed offset and puts x and z to 0.
 */
#include "shell/util/iPhoneXAutoOffset.h"

#include "platform/core/Transform.h"
#include "shell/boot/Boot.h"

namespace qm {

void iPhoneXAutoOffset::Start() {
    if (!Boot::IsiPhoneX()) return;
    float k = static_cast<float>(OffsetSize) / ResMultiplier;
    // None takes the top's sign: 58 with a multiplier of 1 gives y -58, and Bottom gives 58.
    if (TopOrBottom == Location::Bottom) k = -k;
    transform().SetLocalPosition({0, -k, 0});
}

}  // namespace qm
