#pragma once
#include "platform/core/Behaviour.h"
#include "framework/core/StandInCalls.h"

namespace qm {

// The attribution service's scene component, created by the start-up on an object named
// after it. Stand-in until event reporting is built: its creation is only recorded
// (StandInCalls "AttributionManager.Awake").
class AttributionManager : public Cloneable<AttributionManager, Behaviour> {
public:
    static constexpr const char* kObjectName = "AttributionManager";

protected:
    void Awake() override { StandInCalls::Record("AttributionManager.Awake"); }
};

}  // namespace qm
