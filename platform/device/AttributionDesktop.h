#pragma once
#include <memory>

#include "platform/device/AttributionService.h"

namespace qm {

// The desktop attribution service: records each call as service "attribution".
// Attribution::Get() is the game's instance.
class AttributionDesktop : public AttributionService {
public:
    void Init(std::string_view appKey) override;
    void SetUserId(std::string_view userId) override;
    void TrackEvent(std::string_view eventName, const Json& values = Json::object()) override;
};

}  // namespace qm
