#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Widget;

// Sizes the two blackout bars to the screen on its first frame: the node moves `offset`
// units down, the top bar is half the screen height plus `offset` plus `aditionalOffset`
// high, the bottom bar half the height minus both, and both are as wide as the screen.
// Half the height is an integer half (truncated).
class UI_BlackoutSupport : public Cloneable<UI_BlackoutSupport, Behaviour> {
public:
    Handle<Widget> top;
    Handle<Widget> bottom;
    int offset = 60;
    // Moves the split between the bars upwards.
    int aditionalOffset = 0;

protected:
    void Start() override;
};

}  // namespace qm
