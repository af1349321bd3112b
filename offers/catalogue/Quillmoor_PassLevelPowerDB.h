#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The level-skip power table (the team power a month-card skip asks per level). Stand-in until
// its subsystem is built: each call is only recorded in StandInCalls under
// "Quillmoor_PassLevelPowerDB.<method>".
class Quillmoor_PassLevelPowerDB {
public:
    static Quillmoor_PassLevelPowerDB& GetInstance() {
        static Quillmoor_PassLevelPowerDB instance;
        return instance;
    }
    void Init() { StandInCalls::Record("Quillmoor_PassLevelPowerDB.Init"); }
};

}  // namespace qm
