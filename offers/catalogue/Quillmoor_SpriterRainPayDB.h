#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The spirit-rain offer's table and state. Stand-in until its subsystem is built: each call is
// only recorded in StandInCalls under "Quillmoor_SpriterRainPayDB.<method>".
class Quillmoor_SpriterRainPayDB {
public:
    static Quillmoor_SpriterRainPayDB& GetInstance() {
        static Quillmoor_SpriterRainPayDB instance;
        return instance;
    }
    void Init() { StandInCalls::Record("Quillmoor_SpriterRainPayDB.Init"); }
};

}  // namespace qm
