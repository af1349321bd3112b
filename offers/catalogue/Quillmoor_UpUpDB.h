#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The upgrade offer's table and state. Stand-in until its subsystem is built: each call is only
// recorded in StandInCalls under "Quillmoor_UpUpDB.<method>".
class Quillmoor_UpUpDB {
public:
    static void Init() { StandInCalls::Record("Quillmoor_UpUpDB.Init"); }
};

}  // namespace qm
