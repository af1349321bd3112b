#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The boot scene's start-up object. So far it holds only the notch-screen flag that the
// edge fitters and screens read: true only in the editor for a 640 x 1386 screen, so no
// device run sets it.
class Boot : public Cloneable<Boot, Behaviour> {
public:
    static bool IsiPhoneX();
    static void SetIsiPhoneX(bool value);

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
