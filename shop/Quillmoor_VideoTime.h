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
    // Whether the shop's free gold or a chest's free video can be taken: never, until the
    // rewarded-video timers are built.
    bool GoldFreeGet() const { return false; }
    bool GoldChestADTimeGetRedDot() const { return false; }
    bool GemChestADTimeGetRedDot() const { return false; }
    bool DarkGoldChestADTimeGetRedDot() const { return false; }
    bool DarkGemChestADTimeGetRedDot() const { return false; }
};

}  // namespace qm
