#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The key store's light and dark tables and state. Stand-in until its subsystem is built: each
// call is only recorded in StandInCalls under "Quillmoor_KeyStorePayDB.<method>".
class Quillmoor_KeyStorePayDB {
public:
    static void Init() { StandInCalls::Record("Quillmoor_KeyStorePayDB.Init"); }
    static void InitDark() { StandInCalls::Record("Quillmoor_KeyStorePayDB.InitDark"); }
};

}  // namespace qm
