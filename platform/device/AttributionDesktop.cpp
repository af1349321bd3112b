/*
 * Turns attribution calls into entries of the shared analytics recorder, copying string views into
 * owned strings; apart from that recorder it keeps no state.
 */
#include "platform/device/AttributionDesktop.h"

#include "platform/device/AnalyticsRecorder.h"
#include "platform/core/Log.h"

namespace qm {

void AttributionDesktop::Init(std::string_view appKey) {
    AnalyticsRecorder::Record("attribution", "init", {{"appKey", std::string(appKey)}});
}

void AttributionDesktop::SetUserId(std::string_view userId) {
    AnalyticsRecorder::Record("attribution", "userId", {{"userId", std::string(userId)}});
}

void AttributionDesktop::TrackEvent(std::string_view eventName, const Json& values) {
    if (eventName.empty()) {
        Log::Warning("ATTRIBUTION EVENT WITHOUT NAME SKIPPED");
        return;
    }
    // Values that are not a JSON object are recorded as an empty object, so "values" has one
    // shape.
    AnalyticsRecorder::Record("attribution", "track",
                              {{"event", std::string(eventName)}, {"values", values.is_object() ? values : Json::object()}});
}

}  // namespace qm
