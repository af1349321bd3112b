#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// Whether the month card is active. Stand-in until the paid-offer catalogue is built:
// the flag lives for the run only.
class Quillmoor_MonthCardPayDB {
public:
    static bool getMonthCardPayState();
    static void setMonthCardPayState(bool active);
    // Loads the table; recorded in StandInCalls until the catalogue is built.
    static void Init() { StandInCalls::Record("Quillmoor_MonthCardPayDB.Init"); }
    static void ResetForTests();
};

}  // namespace qm
