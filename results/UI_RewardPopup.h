#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The reward popup that grants and reveals claimed or bought contents. Until it is built this
// holds only the open popup, if any, which the top bar's counters read before taking a tap.
class UI_RewardPopup {
public:
    static inline Handle<Component> Instance;

    static void Reset() { Instance.Reset(); }
};

}  // namespace qm
