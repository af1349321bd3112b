/*
 * Checks an engine event before recording it: an empty name, or values neither object nor null, is
 * logged and returned as InvalidData with nothing recorded, while null values are recorded as an
 * empty object.
 */
#include "platform/device/AnalyticsEngine.h"

#include "platform/device/AnalyticsRecorder.h"
#include "platform/core/Log.h"

namespace qm {

AnalyticsEngine::Result AnalyticsEngine::CustomEvent(std::string_view name, const Json& values) {
    if (name.empty() || !(values.is_object() || values.is_null())) {
        Log::Warning("ENGINE ANALYTICS EVENT INVALID: " + std::string(name));
        return Result::InvalidData;
    }
    AnalyticsRecorder::Record("engine", "customEvent",
                              {{"event", std::string(name)}, {"values", values.is_null() ? Json::object() : values}});
    return Result::Ok;
}

}  // namespace qm
