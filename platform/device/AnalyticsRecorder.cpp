#include "platform/device/AnalyticsRecorder.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"

namespace qm {

namespace {
constexpr std::size_t kRecent = 500;
// Lines kept for the file past this size are written at once, whatever the frame.
constexpr std::size_t kPendingBytes = 256 * 1024;

struct RecorderState {
    std::FILE* file = nullptr;
    std::string path;
    bool writeFailed = false;
    std::deque<Json> recent;
    // The lines of this frame not written yet, in the order they came, and that frame.
    std::string pending;
    long long pendingFrame = -1;
    Subscription endOfFrame, pause, quit, durable;
};
RecorderState& S() {
    static RecorderState s;
    return s;
}

// Writes the kept lines in one write and one flush.
void WritePending() {
    auto& s = S();
    if (s.pending.empty()) return;
    if (s.file && (std::fwrite(s.pending.data(), 1, s.pending.size(), s.file) != s.pending.size() ||
                   std::fflush(s.file) != 0) &&
        !s.writeFailed) {
        s.writeFailed = true;  // said once, not on every event
        Log::Error("ANALYTICS RECORD WRITE FAILED: " + s.path);
    }
    s.pending.clear();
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
    std::string out;
    out.reserve(32);
    out.append(cachedText).push_back('.');
    const int m = static_cast<int>(ms);
    out.push_back(static_cast<char>('0' + m / 100));
    out.push_back(static_cast<char>('0' + m / 10 % 10));
    out.push_back(static_cast<char>('0' + m % 10));
    out.push_back('Z');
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
    // A frame's records reach the file together at its end; before that when the process
    // may be stopped (a pause, the quit) or the game waits for what must be durable.
    s.endOfFrame = Engine::AddPhaseHook(FramePhase::EndOfFrame, WritePending);
    s.pause = Application::PauseChanged().Subscribe([](bool paused) {
        if (paused) WritePending();
    });
    s.quit = Application::Quitting().Subscribe(WritePending);
    s.durable = Preferences::DurableWait().Subscribe(WritePending);
    return true;
}

void AnalyticsRecorder::Close() {
    auto& s = S();
    WritePending();
    for (Subscription* sub : {&s.endOfFrame, &s.pause, &s.quit, &s.durable}) sub->Reset();
    s.pendingFrame = -1;
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path.clear();
}

bool AnalyticsRecorder::IsOpen() { return S().file != nullptr; }

void AnalyticsRecorder::Flush() { WritePending(); }

void AnalyticsRecorder::Record(std::string_view service, std::string_view call, Json data) {
    auto& s = S();
    // The line's members are appended as they are: data's own are distinct, and those named
    // like the three set here are left out.
    Json line = Json::object();
    auto& members = line.get_ref<Json::object_t&>();
    members.reserve(3 + (data.is_object() ? data.size() : 1));
    members.emplace_back("time", UtcNow());
    members.emplace_back("service", std::string(service));
    members.emplace_back("call", std::string(call));
    if (data.is_object()) {
        for (auto& [k, v] : data.get_ref<Json::object_t&>())
            if (k != "time" && k != "service" && k != "call") members.emplace_back(k, std::move(v));
    } else if (!data.is_null()) {
        members.emplace_back("data", std::move(data));
    }
    if (s.file) {
        // A frame whose end was not seen (no frame hook) is written before the next one's.
        if (const long long frame = Time::FrameCount(); frame != s.pendingFrame) {
            WritePending();
            s.pendingFrame = frame;
        }
        s.pending += JsonUtil::Dump(line);
        s.pending.push_back('\n');
        if (s.pending.size() >= kPendingBytes) WritePending();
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
