#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The desktop record of every analytics call: one JSON object per line appended to
// analytics.jsonl in the data folder, {"time":..., "service":..., "call":..., ...}, and
// the most recent records in memory for tests. Only what the caller passes is written:
// no device identifier is added. The lines of a frame are written to the file together,
// in the order they came, at the frame's end, and before that at a pause, at the quit, at a
// wait for durable preferences (Preferences::WaitForWrites) and at Close: a process killed
// otherwise loses at most the records of the frame under way.
class AnalyticsRecorder {
public:
    static bool Open(const std::string& filePath);
    static void Close();
    static bool IsOpen();
    // Writes the lines not written yet.
    static void Flush();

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
