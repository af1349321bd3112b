#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// Moves an edge widget out of the notch band on notch screens (Boot::IsiPhoneX): on its first
// frame a top widget is placed OffsetSize / ResMultiplier units down, a bottom widget the same
// amount up. The former local position is replaced, not shifted. Otherwise it does nothing.
class iPhoneXAutoOffset : public Cloneable<iPhoneXAutoOffset, Behaviour> {
public:
    enum class Location { None = 0, Top = 1, Bottom = 2 };

    // Height of the notch band in UI units; screens that shift widgets read it too.
    static inline int OffsetSize = 58;

    Location TopOrBottom = Location::None;
    float ResMultiplier = 1;

protected:
    void Start() override;
};

}  // namespace qm
