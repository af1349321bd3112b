#pragma once
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The engine's own analytics: custom events with an optional dictionary of values,
// recorded as service "engine".
class AnalyticsEngine {
public:
    enum class Result { Ok, InvalidData };
    static Result CustomEvent(std::string_view name, const Json& values = Json::object());
};

}  // namespace qm
