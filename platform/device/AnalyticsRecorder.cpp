#include "platform/device/AnalyticsRecorder.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Log.h"

namespace qm {

namespace {
constexpr std::size_t kRecent = 500;

struct RecorderState {
    std::FILE* file = nullptr;
    std::string path;
    bool writeFailed = false;
    std::deque<Json> recent;
};
RecorderState& S() {
    static RecorderState s;
    return s;
}

// "yyyy-mm-ddThh:mm:ss.mmmZ". Events come in bursts, so the text up to the seconds is kept
// for the second it was made in and only the milliseconds are written anew.
std::string UtcNow() {
    using namespace std::chrono;
    static std::time_t cachedSecond = -1;
    static char cachedText[40] = {};
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (t != cachedSecond) {
        std::tm tm{};
        gmtime_r(&t, &tm);
        std::strftime(cachedText, sizeof cachedText, "%Y-%m-%dT%H:%M:%S", &tm);
        cachedSecond = t;
    }
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", cachedText, static_cast<int>(ms));
    return out;
}
}  // namespace

bool AnalyticsRecorder::Open(const std::string& filePath) {
    Close();
    auto& s = S();
    s.file = std::fopen(filePath.c_str(), "ab");
    if (!s.file) {
        Log::Error("ANALYTICS RECORD CANNOT BE OPENED: " + filePath);
        return false;
    }
    s.path = filePath;
    s.writeFailed = false;
    return true;
}

void AnalyticsRecorder::Close() {
    auto& s = S();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path.clear();
}

bool AnalyticsRecorder::IsOpen() { return S().file != nullptr; }

void AnalyticsRecorder::Record(std::string_view service, std::string_view call, Json data) {
    auto& s = S();
    Json line = Json::object();
    line["time"] = UtcNow();
    line["service"] = std::string(service);
    line["call"] = std::string(call);
    if (data.is_object()) {
        for (auto& [k, v] : data.items())
            if (k != "time" && k != "service" && k != "call") line[k] = std::move(v);
    } else if (!data.is_null()) {
        line["data"] = std::move(data);
    }
    if (s.file) {
        std::string text = JsonUtil::Dump(line);
        text.push_back('\n');
        if ((std::fwrite(text.data(), 1, text.size(), s.file) != text.size() || std::fflush(s.file) != 0) &&
            !s.writeFailed) {
            s.writeFailed = true;  // said once, not on every event
            Log::Error("ANALYTICS RECORD WRITE FAILED: " + s.path);
        }
    }
    s.recent.push_back(std::move(line));
    if (s.recent.size() > kRecent) s.recent.pop_front();
}

const std::deque<Json>& AnalyticsRecorder::Recent() { return S().recent; }

std::vector<Json> AnalyticsRecorder::Find(std::string_view service, std::string_view call) {
    std::vector<Json> out;
    for (const Json& r : S().recent)
        if (r["service"] == service && (call.empty() || r["call"] == call)) out.push_back(r);
    return out;
}

void AnalyticsRecorder::ClearRecent() { S().recent.clear(); }

void AnalyticsRecorder::Reset() {
    Close();
    S().recent.clear();
    S().writeFailed = false;
}

}  // namespace qm
