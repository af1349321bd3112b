/*
 * Turns each analytics call into a record handed to AnalyticsRecorder, keeping only the account,
 * the super properties and a started flag between calls. Track and UserSet check their properties
 * at once and leave the building of the data to the recorder's thread. That thread never touches
 * the service object: what it needs travels inside the function, with the super properties shared
 * as an immutable set.
 */
#include "platform/device/AnalyticsDesktop.h"

#include <algorithm>

#include "platform/device/AnalyticsRecorder.h"
#include "platform/core/Log.h"

namespace qm {

namespace {
// The super properties first, then the event's own, which win on a shared key. The event's
// keys are distinct, so each is looked for among the super properties only: a shared one takes
// the event's value in its place, the others follow in their order.
Json Merged(const Json& super, Json properties) {
    // properties has to be an object by now, as get_ref below throws on another type; Track sees
    // to that through Properties.
    if (super.empty()) return properties;
    // A copy, since the same set may be held by other events still waiting and by the service
    // itself.
    Json merged = super;
    auto& members = merged.get_ref<Json::object_t&>();
    // Taken before anything is appended, so the search stays within the super properties. With
    // super {a:1, b:2} and event {b:3, c:4}, b is replaced in place and c appended: {a:1, b:3,
    // c:4}.
    const std::size_t supers = members.size();
    members.reserve(supers + properties.size());
    for (auto& member : properties.get_ref<Json::object_t&>()) {
        const std::string& key = member.first;
        const auto shared = std::find_if(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(supers),
                                         [&key](const auto& m) { return m.first == key; });
        if (shared != members.begin() + static_cast<std::ptrdiff_t>(supers)) shared->second = std::move(member.second);
        else members.emplace_back(key, std::move(member.second));
    }
    return merged;
}

// A record's data of one member.
Json One(const char* key, Json value) {
    Json data = Json::object();
    data.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
    return data;
}
}  // namespace

AnalyticsDesktop::AnalyticsDesktop(std::string serviceName) : name_(std::move(serviceName)) {}

Json AnalyticsDesktop::Properties(Json properties, const char* call) const {
    if (properties.is_object()) return properties;
    if (!properties.is_null()) Log::Warning("ANALYTICS PROPERTIES ARE NOT AN OBJECT: " + name_ + "." + call);
    return Json::object();
}

void AnalyticsDesktop::Start(std::string_view appId, std::string_view serverUrl) {
    // Kept for Started() only: no other call here depends on it, so an event tracked before Start
    // is recorded too.
    started_ = true;
    AnalyticsRecorder::Record(name_, "start", {{"appId", std::string(appId)}, {"serverUrl", std::string(serverUrl)}});
}

void AnalyticsDesktop::Login(std::string_view accountId) {
    account_ = std::string(accountId);
    AnalyticsRecorder::Record(name_, "login", {{"accountId", account_}});
}

void AnalyticsDesktop::Logout() {
    // Later events carry no accountId; those already tracked hold their own copy of the account.
    account_.clear();
    AnalyticsRecorder::Record(name_, "logout");
}

void AnalyticsDesktop::EnableAutoTrack(int eventMask) {
    AnalyticsRecorder::Record(name_, "autoTrack", {{"mask", eventMask}});
}

void AnalyticsDesktop::RecordSuperProperties() {
    // Records the whole set as it stands after the change, not just the part that changed.
    AnalyticsRecorder::Record(name_, "superProperties", One("properties", *super_));
}

void AnalyticsDesktop::SetSuperProperties(const Json& properties) {
    // Anything but an object adds nothing, yet the unchanged set is still recorded below.
    const Json add = Properties(properties, "superProperties");
    Json super = *super_;
    for (const auto& [k, v] : add.items()) super[k] = v;
    super_ = std::make_shared<const Json>(std::move(super));
    RecordSuperProperties();
}

void AnalyticsDesktop::UnsetSuperProperty(std::string_view name) {
    Json super = *super_;
    // An unknown name erases nothing; the set is replaced and recorded all the same.
    super.erase(std::string(name));
    super_ = std::make_shared<const Json>(std::move(super));
    RecordSuperProperties();
}

void AnalyticsDesktop::ClearSuperProperties() {
    super_ = std::make_shared<const Json>(Json::object());
    RecordSuperProperties();
}

void AnalyticsDesktop::Track(std::string_view eventName, Json properties) {
    if (eventName.empty()) {
        Log::Warning("ANALYTICS EVENT WITHOUT NAME SKIPPED: " + name_);
        return;
    }
    // Checked here (a warning says what was wrong with them); merged on the recorder's thread
    // with the super properties of now.
    properties = Properties(std::move(properties), "track");
    AnalyticsRecorder::RecordMade(
        name_, "track",
        [event = std::string(eventName), properties = std::move(properties), super = super_, account = account_]() mutable {
            Json data = Json::object();
            auto& members = data.get_ref<Json::object_t&>();
            members.reserve(3);
            members.emplace_back("event", std::move(event));
            members.emplace_back("properties", Merged(*super, std::move(properties)));
            if (!account.empty()) members.emplace_back("accountId", std::move(account));
            return data;
        });
}

void AnalyticsDesktop::UserSet(Json properties) {
    // Properties runs while the capture is made, so its warning is logged on the caller's thread.
    AnalyticsRecorder::RecordMade(name_, "userSet", [properties = Properties(std::move(properties), "userSet")]() mutable {
        return One("properties", std::move(properties));
    });
}

}  // namespace qm
