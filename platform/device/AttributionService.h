/*
 * Defines the calls an attribution backend must answer, so Attribution can hold one implementation
 * or another behind the same reference.
 */
#pragma once
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The install-attribution service.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Init(std::string_view appKey) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void TrackEvent(std::string_view eventName, const Json& values = Json::object()) = 0;
};

}  // namespace qm
