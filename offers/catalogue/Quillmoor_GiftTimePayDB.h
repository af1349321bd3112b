#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The stored states of the timed gifts, by gift index. Stand-in until the paid-offer
// catalogue is built: the states live for the run only.
class Quillmoor_GiftTimePayDB {
public:
    // The stored state of a timed gift; -1 when nothing is stored; 2 once bought.
    static int GetSimpleStateGiftTimePay(int index);
    static void SetSimpleStateGiftTimePay(int index, int state);
    // Loads the table; recorded in StandInCalls until the catalogue is built.
    static void Init() { StandInCalls::Record("Quillmoor_GiftTimePayDB.Init"); }
    static void ResetForTests();
};

}  // namespace qm
