#pragma once
#include <memory>
#include <string>

#include "platform/device/AnalyticsService.h"

namespace qm {

// The desktop analytics service: each call goes to the AnalyticsRecorder under the
// service's name. Events carry the super properties merged under their own properties: the
// super properties as they were when the event was tracked, merged on the recorder's thread
// (the properties are checked, and a warning logged, on the caller's).
class AnalyticsDesktop : public AnalyticsService {
public:
    explicit AnalyticsDesktop(std::string serviceName);

    void Start(std::string_view appId, std::string_view serverUrl) override;
    void Login(std::string_view accountId) override;
    void Logout() override;
    void EnableAutoTrack(int eventMask) override;
    void SetSuperProperties(const Json& properties) override;
    void UnsetSuperProperty(std::string_view name) override;
    void ClearSuperProperties() override;
    void Track(std::string_view eventName, Json properties = Json::object()) override;
    void UserSet(Json properties) override;

    const std::string& ServiceName() const { return name_; }
    const Json& SuperProperties() const { return *super_; }
    const std::string& AccountId() const { return account_; }
    bool Started() const { return started_; }

private:
    // The properties when they are an object, else an empty object (and a warning unless null).
    Json Properties(Json properties, const char* call) const;
    void RecordSuperProperties();
    std::string name_;
    // Replaced, never changed in place: an event tracked holds the set it was tracked with.
    std::shared_ptr<const Json> super_ = std::make_shared<const Json>(Json::object());
    std::string account_;
    bool started_ = false;
};

}  // namespace qm
