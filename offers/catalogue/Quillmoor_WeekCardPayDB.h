#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The week card's table and state. Stand-in until its subsystem is built: each call is only
// recorded in StandInCalls under "Quillmoor_WeekCardPayDB.<method>".
class Quillmoor_WeekCardPayDB {
public:
    static void Init() { StandInCalls::Record("Quillmoor_WeekCardPayDB.Init"); }
};

}  // namespace qm
