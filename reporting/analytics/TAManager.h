#pragma once
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The wrapper of the analytics service (Analytics::Primary): the game tracks events by name
// with their properties and sets user properties through it, never through the service.
//
// Init starts the service with the app id and server address of the framework settings
// (section "analytics", "appId" and "serverUrl"; empty when the settings hold none, which
// leaves the events on this device). Login logs in with the platform user id, switches on the
// automatic events of application start, end and installation (mask 35) and sets the super
// properties "channel", "platform", "umid" and "uuid" from the publisher facade. Neither value
// is ever logged.
class TAManager {
public:
    static constexpr int kAutoTrackMask = 35;  // start 1, end 2, installation 32

    static void Init();
    static void Login();
    // Tracks the event named by the text of the "eventName" entry, with the whole dictionary
    // (that entry included) as its properties. A dictionary without a name is logged and
    // skipped. The properties are taken over (a caller that keeps them passes a copy).
    static void SendEvent(Json properties);
    // The same for a text-to-text dictionary.
    static void SendEvent(const TextDictionary& dict);
    // Tracks the named event with an empty property set.
    static void SendEventWithoutProperties(std::string_view eventName);
    static void UserSet(Json properties);
    static void UserSet(std::string_view key, int value);
    static void UserSet(std::string_view key, std::string_view value);
};

}  // namespace qm
