#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The rewarded-video counters. Stand-in until its subsystem is built: each call is only
// recorded in StandInCalls under "Quillmoor_VideoTime.<method>".
class Quillmoor_VideoTime {
public:
    static Quillmoor_VideoTime& GetInstance() {
        static Quillmoor_VideoTime instance;
        return instance;
    }
    void InitData() { StandInCalls::Record("Quillmoor_VideoTime.InitData"); }
};

}  // namespace qm
