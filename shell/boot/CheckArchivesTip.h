#pragma once
#include "platform/core/Behaviour.h"

namespace qm::Orsina {

// A marker on the loading screen; it does nothing of its own.
class CheckArchivesTip : public Cloneable<CheckArchivesTip, Behaviour> {};

}  // namespace qm::Orsina
