#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The desktop record of every analytics call: one JSON object per line appended to
// analytics.jsonl in the data folder, {"time":..., "service":..., "call":..., ...}, and
// the most recent records in memory for tests. Only what the caller passes is written:
// no device identifier is added.
class AnalyticsRecorder {
public:
    static bool Open(const std::string& filePath);
    static void Close();
    static bool IsOpen();

    // data's members follow "time", "service" and "call" (taken over, not copied, when the
    // caller hands it over).
    static void Record(std::string_view service, std::string_view call, Json data = Json::object());

    static const std::deque<Json>& Recent();  // up to 500, oldest first
    // The recent records of one service (and call, when given).
    static std::vector<Json> Find(std::string_view service, std::string_view call = {});
    static void ClearRecent();
    static void Reset();  // closes and forgets (tests)
};

}  // namespace qm
