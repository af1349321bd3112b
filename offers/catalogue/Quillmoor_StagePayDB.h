#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The stored states of the stage packs, by pack id. Stand-in until the paid-offer
// catalogue is built: the states live for the run only.
class Quillmoor_StagePayDB {
public:
    // The stored state of a stage pack; -1 when nothing is stored; 2 once bought.
    static int GetSimpleStateStagePay(int index);
    static void SetSimpleStateStagePay(int index, int state);
    // Loads the table; recorded in StandInCalls until the catalogue is built.
    static void Init() { StandInCalls::Record("Quillmoor_StagePayDB.Init"); }
    static void ResetForTests();
};

}  // namespace qm
