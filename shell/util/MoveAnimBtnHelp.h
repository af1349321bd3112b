#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The press lock of a two-layer button: Pressed is set while the button's press animation
// runs, so a second press during it starts no second animation (see PopupHelper).
class MoveAnimBtnHelp : public Cloneable<MoveAnimBtnHelp, Behaviour> {
public:
    bool Clicking = false;  // kept for the templates; nothing sets or reads it
    bool Pressed = false;

    // Set-up hook; it has nothing to do.
    void Init() {}
};

}  // namespace qm
