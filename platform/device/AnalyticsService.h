#pragma once
#include <string>
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// An analytics service as the game drives it: start, log-in, automatic events, super
// properties (sent with every event), events with properties, and user properties.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Start(std::string_view appId, std::string_view serverUrl) = 0;
    virtual void Login(std::string_view accountId) = 0;
    virtual void Logout() = 0;
    virtual void EnableAutoTrack(int eventMask) = 0;
    virtual void SetSuperProperties(const Json& properties) = 0;
    virtual void UnsetSuperProperty(std::string_view name) = 0;
    virtual void ClearSuperProperties() = 0;
    // The properties are taken over (a caller that keeps them passes a copy).
    virtual void Track(std::string_view eventName, Json properties = Json::object()) = 0;
    virtual void UserSet(Json properties) = 0;
};

}  // namespace qm
