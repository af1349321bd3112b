#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The growth funds' tables and state. Stand-in until its subsystem is built: each call is only
// recorded in StandInCalls under "GrowthFundDB.<method>".
class GrowthFundDB {
public:
    static void Init() { StandInCalls::Record("GrowthFundDB.Init"); }
    // Whether every fund reward has been taken; none is taken until the funds are built.
    static bool GetIsGetAll() {
        StandInCalls::Record("GrowthFundDB.GetIsGetAll");
        return false;
    }
    // Opens the fund rewards of the XP levels now reached (after a level-up).
    static void CheckData() { StandInCalls::Record("GrowthFundDB.CheckData"); }
};

}  // namespace qm
