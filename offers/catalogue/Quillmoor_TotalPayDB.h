#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The spend-milestone offer's table and state. Stand-in until its subsystem is built: each call
// is only recorded in StandInCalls under "Quillmoor_TotalPayDB.<method>".
class Quillmoor_TotalPayDB {
public:
    static void Init() { StandInCalls::Record("Quillmoor_TotalPayDB.Init"); }
};

}  // namespace qm
