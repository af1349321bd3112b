#pragma once

namespace qm {

// The state of one day slot of the seven-day check-in.
enum class OrsinaSDK_CHECK_IN_STATE {
    CHECKED = 0,   // checked in
    CHECKING = 1,  // the slot that today's check-in fills
    UN_CHECK = 2,  // still ahead
};

}  // namespace qm
