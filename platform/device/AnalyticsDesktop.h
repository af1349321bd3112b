#pragma once
#include <string>

#include "platform/device/AnalyticsService.h"

namespace qm {

// The desktop analytics service: each call goes to the AnalyticsRecorder under the
// service's name. Events carry the super properties merged under their own properties.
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
    void Track(std::string_view eventName, const Json& properties = Json::object()) override;
    void UserSet(const Json& properties) override;

    const std::string& ServiceName() const { return name_; }
    const Json& SuperProperties() const { return super_; }
    const std::string& AccountId() const { return account_; }
    bool Started() const { return started_; }

private:
    Json Properties(const Json& properties, const char* call) const;
    std::string name_;
    Json super_ = Json::object();
    std::string account_;
    bool started_ = false;
};

}  // namespace qm
