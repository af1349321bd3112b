#pragma once
// A publisher server stand-in on 127.0.0.1 for the framework's HTTP tests: the platform
// tests' loopback server (threads of its own inside the test), recording every request
// with its headers in the order they arrived on the wire.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/device/HttpClient.h"
#include "tests/platform/services_loopback_server.h"

namespace qm::test {

struct SeenRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // without the transport's own

    std::string Header(const std::string& name) const {
        for (const auto& [n, v] : headers)
            if (n == name) return v;
        return "<none>";
    }
    std::vector<std::string> HeaderNames() const {
        std::vector<std::string> names;
        for (const auto& h : headers) names.push_back(h.first);
        return names;
    }
};

class TestServer {
public:
    using Handler = std::function<void(const LoopbackRequest&, LoopbackResponse&)>;

    explicit TestServer(Handler handler)
        : handler_(std::move(handler)),
          server_(std::make_unique<LoopbackServer>([this](const LoopbackRequest& req, LoopbackResponse& res) {
              SeenRequest seen;
              seen.method = req.method;
              seen.target = req.path;
              seen.body = req.body;
              for (const auto& [n, v] : req.headers)
                  if (!IsTransportHeader(n)) seen.headers.emplace_back(n, v);
              {
                  std::lock_guard<std::mutex> lock(mutex_);
                  seen_.push_back(std::move(seen));
              }
              handler_(req, res);
          })) {}
    ~TestServer() { server_.reset(); }

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(server_->Port()) + "/"; }
    std::vector<SeenRequest> Seen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

    static bool IsTransportHeader(const std::string& name) {
        for (const char* t : {"Host", "Accept", "Accept-Encoding", "Content-Length", "User-Agent", "Connection", "Expect"})
            if (SameName(name, t)) return true;
        return false;
    }
    static bool SameName(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
        return true;
    }

    // A loopback port with nobody listening.
    static int ClosedPort() { return ClosedLoopbackPort(); }

private:
    Handler handler_;
    std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    std::unique_ptr<LoopbackServer> server_;
};

// Runs frames at a fixed frame time until done() holds, at most maxFrames.
inline bool RunFramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        HttpClient::WaitForActivity(5);
        Engine::Frame(1.0 / 60.0);
    }
    return done();
}

}  // namespace qm::test
