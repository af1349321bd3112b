#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The first-pay offer's table and state. Stand-in until its subsystem is built: each call is
// only recorded in StandInCalls under "Quillmoor_FirstPayDB.<method>".
class Quillmoor_FirstPayDB {
public:
    static void Init() { StandInCalls::Record("Quillmoor_FirstPayDB.Init"); }
};

}  // namespace qm
