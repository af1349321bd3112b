#include "platform/device/AnalyticsRecorder.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

using Clock = std::chrono::system_clock;

// One record asked for: its time, names and data (or what makes the data).
struct Job {
    Clock::time_point time;
    std::string service, call;
    Json data;
    std::function<Json()> make;
};

// The records asked for and not made yet, and the thread that makes them. The main thread
// adds to jobs; the thread takes them all at once and makes them outside the lock.
struct Channel {
    std::mutex lock;
    std::condition_variable wake, idle;
    std::vector<Job> jobs;
    bool busy = false;  // the thread is making records it took
    bool stop = false;
    std::thread thread;
};

struct RecorderState {
    // Touched by the recorder's thread while it makes records, and by the main thread only
    // once it waited for them (Settle).
    std::FILE* file = nullptr;
    bool writeFailed = false;
    bool writeFailedUntold = false;  // a write of the thread's failed, not logged yet
    int droppedUntold = 0;           // records the thread could not make, not logged yet
    std::deque<Json> recent;
    // The lines of this frame not written yet, in the order they came.
    std::string pending;
    // The main thread's own.
    std::string path;
    long long pendingFrame = -1;  // the frame of the pending lines
    bool handed = false;          // records asked for since the last wait for them
    std::unique_ptr<Channel> channel;
    Subscription endOfFrame, pause, quit, durable;
    ~RecorderState() { StopThread(); }
    void StopThread() {
        if (!channel) return;
        {
            std::lock_guard<std::mutex> g(channel->lock);
            channel->stop = true;
        }
        channel->wake.notify_all();
        if (channel->thread.joinable()) channel->thread.join();
        channel.reset();
    }
};
RecorderState& S() {
    static RecorderState s;
    return s;
}

// Writes the lines kept so far in one write and one flush; false when that failed.
bool WriteLines(RecorderState& s) {
    bool ok = true;
    if (s.file && !s.pending.empty())
        ok = std::fwrite(s.pending.data(), 1, s.pending.size(), s.file) == s.pending.size() &&
             std::fflush(s.file) == 0;
    s.pending.clear();
    return ok;
}

// "yyyy-mm-ddThh:mm:ss.mmmZ". Events come in bursts, so the text up to the seconds is kept
// for the second it was made in and only the milliseconds are written anew. The recorder's
// thread's only.
std::string UtcText(Clock::time_point at) {
    using namespace std::chrono;
    static std::time_t cachedSecond = -1;
    static char cachedText[40] = {};
    const std::time_t t = Clock::to_time_t(at);
    const auto ms = duration_cast<milliseconds>(at.time_since_epoch()).count() % 1000;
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

// Makes one record (on the recorder's thread): the line, its text for the file, the copy in
// memory.
void Make(RecorderState& s, Job& job) {
    Json data = job.make ? job.make() : std::move(job.data);
    // The line's members are appended as they are: data's own are distinct, and those named
    // like the three set here are left out.
    Json line = Json::object();
    auto& members = line.get_ref<Json::object_t&>();
    members.reserve(3 + (data.is_object() ? data.size() : 1));
    members.emplace_back("time", UtcText(job.time));
    members.emplace_back("service", std::move(job.service));
    members.emplace_back("call", std::move(job.call));
    if (data.is_object()) {
        for (auto& [k, v] : data.get_ref<Json::object_t&>())
            if (k != "time" && k != "service" && k != "call") members.emplace_back(k, std::move(v));
    } else if (!data.is_null()) {
        members.emplace_back("data", std::move(data));
    }
    if (s.file) {
        s.pending += JsonUtil::Dump(line);
        s.pending.push_back('\n');
        if (s.pending.size() >= kPendingBytes && !WriteLines(s)) s.writeFailedUntold = true;
    }
    s.recent.push_back(std::move(line));
    if (s.recent.size() > kRecent) s.recent.pop_front();
}

void Work(RecorderState& s, Channel& c) {
    std::vector<Job> taken;
    std::unique_lock<std::mutex> g(c.lock);
    for (;;) {
        c.wake.wait(g, [&c] { return c.stop || !c.jobs.empty(); });
        if (c.jobs.empty()) return;  // stopped with nothing left to make
        taken.swap(c.jobs);
        c.busy = true;
        g.unlock();
        for (Job& job : taken) {
            // Nothing leaves the thread: a record that cannot be made is dropped, and told on
            // the main thread when it next waits for the records.
            try {
                Make(s, job);
            } catch (...) {
                ++s.droppedUntold;
            }
        }
        taken.clear();
        g.lock();
        c.busy = false;
        if (c.jobs.empty()) c.idle.notify_all();
    }
}

// Waits until the thread made every record asked for.
void WaitIdle(Channel& c) {
    std::unique_lock<std::mutex> g(c.lock);
    c.idle.wait(g, [&c] { return c.jobs.empty() && !c.busy; });
}

// The main thread's wait for the records it asked for, before it reads or writes what they made.
void Settle() {
    auto& s = S();
    if (!s.handed || !s.channel) return;
    WaitIdle(*s.channel);
    s.handed = false;
    if (s.droppedUntold > 0) {
        Log::Error("ANALYTICS RECORDS DROPPED: " + std::to_string(s.droppedUntold) + " could not be made");
        s.droppedUntold = 0;
    }
}

// A fork waits for the records asked for, so that the child has them; the child's copy of the
// thread does not exist, so it forgets it (never joined nor freed) and starts its own.
void BeforeFork() {
    if (S().channel) WaitIdle(*S().channel);
}
void InForkedChild() {
    auto& s = S();
    (void)s.channel.release();
    s.handed = false;
}

void Hand(Job job) {
    auto& s = S();
    if (!s.channel) {
        static const bool forkHandled = pthread_atfork(BeforeFork, nullptr, InForkedChild) == 0;
        (void)forkHandled;
        s.channel = std::make_unique<Channel>();
        Channel* c = s.channel.get();
        c->thread = std::thread([c] { Work(S(), *c); });
    }
    s.handed = true;
    {
        std::lock_guard<std::mutex> g(s.channel->lock);
        s.channel->jobs.push_back(std::move(job));
    }
    s.channel->wake.notify_one();
}

// Writes the kept lines (once the thread made them) in one write and one flush.
void WritePending() {
    auto& s = S();
    Settle();
    const bool failed = !WriteLines(s) || s.writeFailedUntold;
    s.writeFailedUntold = false;
    if (failed && !s.writeFailed) {
        s.writeFailed = true;  // said once, not on every event
        Log::Error("ANALYTICS RECORD WRITE FAILED: " + s.path);
    }
}

void Ask(std::string_view service, std::string_view call, Json data, std::function<Json()> make) {
    auto& s = S();
    if (s.file) {
        // A frame whose end was not seen (no frame hook) is written before the next one's.
        if (const long long frame = Time::FrameCount(); frame != s.pendingFrame) {
            WritePending();
            s.pendingFrame = frame;
        }
    }
    Hand(Job{Clock::now(), std::string(service), std::string(call), std::move(data), std::move(make)});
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
    Ask(service, call, std::move(data), nullptr);
}

void AnalyticsRecorder::RecordMade(std::string_view service, std::string_view call, std::function<Json()> make) {
    Ask(service, call, Json(), std::move(make));
}

const std::deque<Json>& AnalyticsRecorder::Recent() {
    Settle();
    return S().recent;
}

std::vector<Json> AnalyticsRecorder::Find(std::string_view service, std::string_view call) {
    std::vector<Json> out;
    for (const Json& r : Recent())
        if (r["service"] == service && (call.empty() || r["call"] == call)) out.push_back(r);
    return out;
}

void AnalyticsRecorder::ClearRecent() {
    Settle();
    S().recent.clear();
}

void AnalyticsRecorder::Reset() {
    Close();
    S().recent.clear();
    S().writeFailed = false;
}

}  // namespace qm
