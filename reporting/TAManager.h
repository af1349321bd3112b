#pragma once
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The wrapper of the first analytics service: events tracked by name with their
// properties, and user properties. Until event reporting is built it carries only the
// calls the player profile makes, straight to the analytics service.
class TAManager {
public:
    // Tracks the event named by the "eventName" entry with the whole dictionary as its
    // properties.
    static void SendEvent(const Json& properties);
    // Sets one user property.
    static void UserSet(std::string_view key, int value);
    static void UserSet(std::string_view key, std::string_view value);
};

}  // namespace qm
