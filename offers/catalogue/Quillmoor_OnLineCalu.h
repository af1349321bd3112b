#pragma once
#include "framework/core/StandInCalls.h"

namespace qm {

// The online-time ticker of the lobby and the new-day resets of the offers and advert counters.
// Stand-in until its subsystem is built: each call is only recorded in StandInCalls under
// "Quillmoor_OnLineCalu.<method>".
class Quillmoor_OnLineCalu {
public:
    static Quillmoor_OnLineCalu& Instance() {
        static Quillmoor_OnLineCalu instance;
        return instance;
    }
    void InitInfo() { StandInCalls::Record("Quillmoor_OnLineCalu.InitInfo"); }
};

}  // namespace qm
