#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// A marker the dark-mode layout carries beside the switch; it has no fields or behaviour.
class UI_DarkModeSideWidget : public Cloneable<UI_DarkModeSideWidget, Behaviour> {};

}  // namespace qm
