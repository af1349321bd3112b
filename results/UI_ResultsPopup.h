#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The results screen of a battle. Until it is built this holds only the open popup, if any,
// which the board reads when the application returns.
class UI_ResultsPopup {
public:
    static inline Handle<Component> Instance;

    static void Reset() { Instance.Reset(); }
};

}  // namespace qm
