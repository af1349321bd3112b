#pragma once
// The publisher's time service on 127.0.0.1 (the platform tests' loopback server) and helpers
// that drive the game clock through the frame loop at fixed frame times. The device clock is
// set by the test, never read from the machine.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "framework/storage/GameConfig.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/HttpClient.h"
#include "tests/platform/services_loopback_server.h"

namespace qm::test {

// Answers the server-time request with what the test set last: a time (code 200), any
// status and body, or nothing until released.
class TimeServer {
public:
    TimeServer()
        : server_(std::make_unique<LoopbackServer>([this](const LoopbackRequest&, LoopbackResponse& res) {
              std::unique_lock lock(mutex_);
              released_.wait(lock, [this] { return !holding_; });
              res.status = status_;
              res.body = answersTime_ ? R"({"msg":"ok","code":200,"data":)" + std::to_string(time_) + "}" : body_;
              res.contentType = "application/json";
          })) {
        GameConfig::SetServerRoot("http://127.0.0.1:" + std::to_string(server_->Port()) + "/");
        DeviceServices::InstallFrameHooks();
    }
    ~TimeServer() {
        Release();
        HttpClient::Reset();
        server_.reset();
        DeviceServices::RemoveFrameHooks();
        GameConfig::Reset();
    }
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // {"msg":"ok","code":200,"data":ms}: the server's time in milliseconds since 1970 (UTC),
    // as it stands when a request is answered.
    void AnswerTime(std::int64_t utcMilliseconds) {
        std::lock_guard lock(mutex_);
        status_ = 200;
        answersTime_ = true;
        time_ = utcMilliseconds;
    }
    // The server's time moves on (answers that follow carry it).
    void AdvanceTime(std::int64_t milliseconds) {
        std::lock_guard lock(mutex_);
        time_ += milliseconds;
    }
    std::int64_t ServerTime() {
        std::lock_guard lock(mutex_);
        return time_;
    }
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        answersTime_ = false;
        body_ = std::move(body);
    }
    // Requests wait for Release before they are answered.
    void Hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }
    int Requests() const { return server_->Requests(); }

private:
    std::unique_ptr<LoopbackServer> server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    int status_ = 200;
    bool answersTime_ = true;
    std::int64_t time_ = 0;
    std::string body_;
};

// Frames that count no time until no request is outstanding (the answers are delivered).
inline bool SettleRequests(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (HttpClient::ActiveCount() == 0) return true;
        HttpClient::WaitForActivity(5);
        Engine::Frame(0);
    }
    return HttpClient::ActiveCount() == 0;
}

// `frames` frames of `dt` seconds each.
inline void CountFrames(int frames, double dt) { Engine::RunFrames(frames, dt); }

// Time passes for the game and the server alike: frames of dt (at most `seconds` in all),
// each answered resync delivered before the next frame, so the clock stays on the server's time.
inline void RunClock(TimeServer& server, double seconds, double dt = 0.25) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) {
        server.AdvanceTime(static_cast<std::int64_t>(dt * 1000 + 0.5));
        Engine::Frame(dt);
        SettleRequests();
    }
}

// The device clock at a UTC instant, in milliseconds.
inline void SetDeviceMilliseconds(std::int64_t utcMilliseconds) {
    OrsinaSDK_TimeTool::SetDeviceClock(
        [utcMilliseconds] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(utcMilliseconds)); });
}

}  // namespace qm::test
