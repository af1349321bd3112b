/*
 * Checks a custom event's name and values, then passes it to the recorder under the "engine"
 * source.
 */
#include "platform/AnalyticsEngine.h"

#include "platform/AnalyticsRecorder.h"
#include "platform/Log.h"

namespace qm {

AnalyticsEngine::Result AnalyticsEngine::CustomEvent(std::string_view name, const Json& values) {
    // Null values count as "no values" and are recorded as an empty object; an array, string or
    // number is refused with a warning.
    if (name.empty() || !(values.is_object() || values.is_null())) {
        Log::Warning("ENGINE ANALYTICS EVENT INVALID: " + std::string(name));
        return Result::InvalidData;
    }
    AnalyticsRecorder::Record("engine", "customEvent",
                              {{"event", std::string(name)}, {"values", values.is_null() ? Json::object() : values}});
    return Result::Ok;
}

}  // namespace qm
