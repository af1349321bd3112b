/*
 * Starts the primary analytics service from the settings, ties it to the player at login and
 * passes on events and user properties. The SendEvent overloads meet in the Json one, which finds
 * the event's name. Login reads the publisher facade as it stands at that moment, so values that
 * change later need another Login to reach the super properties.
 */
#include "reporting/analytics/TAManager.h"

#include <string>

#include "framework/storage/FrameworkSettings.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {

void TAManager::Init() {
    const std::string appId = FrameworkSettings::GetString("analytics", "appId");
    const std::string serverUrl = FrameworkSettings::GetString("analytics", "serverUrl");
    // Missing settings are only logged; the service is started all the same, with the empty texts.
    if (appId.empty() || serverUrl.empty())
        Log::Info("TAManager: no analytics app id or server address in the settings; events stay on this device");
    Analytics::Primary().Start(appId, serverUrl);
}

void TAManager::Login() {
    OrsinaSDKManager* facade = OrsinaSDKManager::Existing();
    // The facade and its platform object can each be missing; the values taken from them then
    // become empty texts, so the four super properties are still set.
    const OrsinaSDKBase* platform = facade ? facade->sdk() : nullptr;
    AnalyticsService& service = Analytics::Primary();
    service.Login(facade ? facade->GetOpenID() : std::string());
    service.EnableAutoTrack(kAutoTrackMask);
    Json super = Json::object();
    super["channel"] = facade ? facade->platformString() : std::string();
    super["platform"] = facade ? facade->platform() : std::string();
    super["umid"] = platform ? platform->GetUMID() : std::string();
    super["uuid"] = facade ? facade->openid_uuid() : std::string();
    service.SetSuperProperties(super);
}

void TAManager::SendEvent(Json properties) {
    // Member is asked only about an object, so an array or a plain value ends in the warning
    // below.
    const Json* name = properties.is_object() ? JsonUtil::Member(properties, "eventName") : nullptr;
    if (!name || name->is_null()) {
        Log::Warning("TAManager: an event without \"eventName\" was skipped");
        return;
    }
    // The name is copied out here because the pointer leads into properties, which the next line
    // moves away. A name that is not text is tracked under its JSON dump.
    const std::string eventName = name->is_string() ? name->get<std::string>() : JsonUtil::Dump(*name);
    Analytics::Primary().Track(eventName, std::move(properties));
}

void TAManager::SendEvent(const TextDictionary& dict) {
    Json properties = Json::object();
    for (const auto& [key, value] : dict) properties[key] = value;
    SendEvent(std::move(properties));
}

void TAManager::SendEventWithoutProperties(std::string_view eventName) {
    Analytics::Primary().Track(eventName, Json::object());
}

void TAManager::UserSet(Json properties) { Analytics::Primary().UserSet(std::move(properties)); }

void TAManager::UserSet(std::string_view key, int value) {
    Json p = Json::object();
    // Appends the pair without looking for an existing key, which is enough because p was just
    // created empty.
    p.get_ref<Json::object_t&>().emplace_back(std::string(key), value);
    Analytics::Primary().UserSet(std::move(p));
}

void TAManager::UserSet(std::string_view key, std::string_view value) {
    Json p = Json::object();
    p.get_ref<Json::object_t&>().emplace_back(std::string(key), std::string(value));
    Analytics::Primary().UserSet(std::move(p));
}

}  // namespace qm
