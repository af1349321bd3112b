#pragma once
#include <deque>
#include <functional>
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
//
// As a phone's analytics SDK does, the recorder makes its records on a thread of its own: a
// call hands its data over (the time is taken then) and returns, and the thread builds the
// line, its text for the file and the copy kept in memory, in the order the calls came.
// Whoever reads what was recorded (Recent, Find, the file at the moments above) first waits
// for every record asked for before, so readers see the same records as if each call had made
// its own. A forked child starts a thread of its own on its first call.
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
    // The same with data made by make on the recorder's thread, after every record asked for
    // before: make may use only what it holds (it runs while the caller goes on).
    static void RecordMade(std::string_view service, std::string_view call, std::function<Json()> make);

    static const std::deque<Json>& Recent();  // up to 500, oldest first
    // The recent records of one service (and call, when given).
    static std::vector<Json> Find(std::string_view service, std::string_view call = {});
    static void ClearRecent();
    static void Reset();  // closes and forgets (tests)
};

}  // namespace qm
