#pragma once
#include "shell/StandInCalls.h"

namespace qm {

// The wrapper of the second analytics service. Stand-in until its subsystem is built: each call
// is only recorded in StandInCalls under "GEManager.<method>".
class GEManager {
public:
    static void Init() { StandInCalls::Record("GEManager.Init"); }
};

}  // namespace qm
