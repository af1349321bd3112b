#pragma once
#include <string>

#include "platform/device/Json.h"
#include "framework/core/StandInCalls.h"

namespace qm {

// The wrapper of the second analytics service. Stand-in until its subsystem is built: each call
// is only recorded in StandInCalls under "GEManager.<method>".
class GEManager {
public:
    static void Init() { StandInCalls::Record("GEManager.Init"); }
    // An event of the second service; recorded as "GEManager.SendEvent <eventName>".
    static void SendEvent(const Json& properties) {
        const auto name = properties.find("eventName");
        StandInCalls::Record("GEManager.SendEvent " +
                             (name != properties.end() && name->is_string() ? name->get<std::string>() : std::string()));
    }
};

}  // namespace qm
