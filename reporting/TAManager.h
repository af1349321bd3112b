#pragma once
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The wrapper of the first analytics service: events tracked by name with their
// properties, and user properties. Until event reporting is built it carries only the
// calls the player profile and the start-up make: events and user properties go straight
// to the analytics service; the service's start-up and login are only recorded
// (StandInCalls "TAManager.Init", "TAManager.Login").
class TAManager {
public:
    static void Init();
    static void Login();
    // Tracks an event without properties.
    static void SendEventWithoutProperties(std::string_view eventName);
    // Tracks the event named by the "eventName" entry with the whole dictionary as its
    // properties.
    static void SendEvent(const Json& properties);
    // Sets one user property.
    static void UserSet(std::string_view key, int value);
    static void UserSet(std::string_view key, std::string_view value);
};

}  // namespace qm
