/*
 * Forwards events and user properties to the primary analytics service, while start-up and login
 * only leave a record of the call.
 */
#include "reporting/TAManager.h"

#include <string>

#include "platform/device/Analytics.h"
#include "framework/core/StandInCalls.h"

namespace qm {

void TAManager::Init() { StandInCalls::Record("TAManager.Init"); }

void TAManager::Login() { StandInCalls::Record("TAManager.Login"); }

void TAManager::SendEventWithoutProperties(std::string_view eventName) { Analytics::Primary().Track(eventName); }

void TAManager::SendEvent(const Json& properties) {
    std::string name;
    // A missing entry or one that is not text leaves the name empty, and the event is still
    // tracked under that empty name.
    if (const Json* n = JsonUtil::Member(properties, "eventName"); n && n->is_string()) name = n->get<std::string>();
    Analytics::Primary().Track(name, properties);
}

void TAManager::UserSet(std::string_view key, int value) {
    Json p = Json::object();
    p[std::string(key)] = value;
    Analytics::Primary().UserSet(p);
}

void TAManager::UserSet(std::string_view key, std::string_view value) {
    Json p = Json::object();
    p[std::string(key)] = std::string(value);
    Analytics::Primary().UserSet(p);
}

}  // namespace qm
