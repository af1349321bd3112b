#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The gold gift offer's table and state. Stand-in until its subsystem is built: each call is
// only recorded in StandInCalls under "Quillmoor_GoldGradePayDB.<method>".
class Quillmoor_GoldGradePayDB {
public:
    static Quillmoor_GoldGradePayDB& GetInstance() {
        static Quillmoor_GoldGradePayDB instance;
        return instance;
    }
    void Init() { StandInCalls::Record("Quillmoor_GoldGradePayDB.Init"); }
};

}  // namespace qm
