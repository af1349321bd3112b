#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// An empty component of the boot scene whose only role is its static flag, the fourth gate
// flag of the start-up ("adverts prepared"). Only the start-up sets the flag.
class Quillmoor_ADS : public Cloneable<Quillmoor_ADS, Behaviour> {
public:
    static inline bool isPrepareOver = false;

    static void Reset() { isPrepareOver = false; }
};

}  // namespace qm
