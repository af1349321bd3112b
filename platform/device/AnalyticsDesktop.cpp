#include "platform/device/AnalyticsDesktop.h"

#include <algorithm>

#include "platform/device/AnalyticsRecorder.h"
#include "platform/core/Log.h"

namespace qm {

AnalyticsDesktop::AnalyticsDesktop(std::string serviceName) : name_(std::move(serviceName)) {}

Json AnalyticsDesktop::Properties(const Json& properties, const char* call) const {
    if (properties.is_object()) return properties;
    if (!properties.is_null()) Log::Warning("ANALYTICS PROPERTIES ARE NOT AN OBJECT: " + name_ + "." + call);
    return Json::object();
}

void AnalyticsDesktop::Start(std::string_view appId, std::string_view serverUrl) {
    started_ = true;
    AnalyticsRecorder::Record(name_, "start", {{"appId", std::string(appId)}, {"serverUrl", std::string(serverUrl)}});
}

void AnalyticsDesktop::Login(std::string_view accountId) {
    account_ = std::string(accountId);
    AnalyticsRecorder::Record(name_, "login", {{"accountId", account_}});
}

void AnalyticsDesktop::Logout() {
    account_.clear();
    AnalyticsRecorder::Record(name_, "logout");
}

void AnalyticsDesktop::EnableAutoTrack(int eventMask) {
    AnalyticsRecorder::Record(name_, "autoTrack", {{"mask", eventMask}});
}

void AnalyticsDesktop::SetSuperProperties(const Json& properties) {
    const Json add = Properties(properties, "superProperties");
    for (const auto& [k, v] : add.items()) super_[k] = v;
    AnalyticsRecorder::Record(name_, "superProperties", {{"properties", super_}});
}

void AnalyticsDesktop::UnsetSuperProperty(std::string_view name) {
    super_.erase(std::string(name));
    AnalyticsRecorder::Record(name_, "superProperties", {{"properties", super_}});
}

void AnalyticsDesktop::ClearSuperProperties() {
    super_ = Json::object();
    AnalyticsRecorder::Record(name_, "superProperties", {{"properties", super_}});
}

void AnalyticsDesktop::Track(std::string_view eventName, const Json& properties) {
    if (eventName.empty()) {
        Log::Warning("ANALYTICS EVENT WITHOUT NAME SKIPPED: " + name_);
        return;
    }
    // The super properties first, then the event's own, which win on a shared key.
    Json merged;
    if (super_.empty() && properties.is_object()) {
        merged = properties;
    } else if (properties.is_object()) {
        // The event's keys are distinct, so each is looked for among the super properties only:
        // a shared one takes the event's value in its place, the others follow in their order.
        merged = super_;
        auto& members = merged.get_ref<Json::object_t&>();
        const std::size_t supers = members.size();
        members.reserve(supers + properties.size());
        for (const auto& member : properties.get_ref<const Json::object_t&>()) {
            const std::string& key = member.first;
            const auto shared = std::find_if(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(supers),
                                             [&key](const auto& m) { return m.first == key; });
            if (shared != members.begin() + static_cast<std::ptrdiff_t>(supers)) shared->second = member.second;
            else members.emplace_back(key, member.second);
        }
    } else {
        merged = super_;
        (void)Properties(properties, "track");  // says what was wrong with them
    }
    Json data = Json::object();
    data["event"] = std::string(eventName);
    data["properties"] = std::move(merged);
    if (!account_.empty()) data["accountId"] = account_;
    AnalyticsRecorder::Record(name_, "track", std::move(data));
}

void AnalyticsDesktop::UserSet(const Json& properties) {
    AnalyticsRecorder::Record(name_, "userSet", {{"properties", Properties(properties, "userSet")}});
}

}  // namespace qm
