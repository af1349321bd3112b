#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The evolution gift offer's table and state. Stand-in until its subsystem is built: each call
// is only recorded in StandInCalls under "Quillmoor_EvoGradePayDB.<method>".
class Quillmoor_EvoGradePayDB {
public:
    static Quillmoor_EvoGradePayDB& GetInstance() {
        static Quillmoor_EvoGradePayDB instance;
        return instance;
    }
    void Init() { StandInCalls::Record("Quillmoor_EvoGradePayDB.Init"); }
};

}  // namespace qm
