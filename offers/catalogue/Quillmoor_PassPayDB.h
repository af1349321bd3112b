#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The battle pass's table and state. Stand-in until its subsystem is built: each call is only
// recorded in StandInCalls under "Quillmoor_PassPayDB.<method>".
class Quillmoor_PassPayDB {
public:
    static void Init() { StandInCalls::Record("Quillmoor_PassPayDB.Init"); }
};

}  // namespace qm
