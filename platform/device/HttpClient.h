#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

namespace qm {

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT, DELETE, HEAD
    std::string url;             // http:// or https:// only
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 5.0;  // whole request, connect included
};

// isError: the request failed (network error, time-out, refused) or the server answered
// with status 400 or above; error describes which. The body is kept in every case.
struct HttpResult {
    long status = 0;
    std::string body;
    bool isError = false;
    std::string error;
};

class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(std::uint64_t id) : id(id) {}
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
};

// HTTP requests on the main thread: requests run in libcurl's multi interface, which
// Poll() drives once per frame (the EarlyUpdate hook installed at start-up), so no
// thread of ours is involved and every callback runs on the main thread, inside Poll,
// never inside Send. TLS certificates and host names are always verified. A request sent while
// the HTTP library is still being opened beside the start-up waits in the client, without
// holding up the frame, and goes out at the first poll after the library is open.
class HttpClient {
public:
    static HttpHandle Send(HttpRequest request, std::function<void(const HttpResult&)> done);
    // done is not called after a cancel.
    static void Cancel(const HttpHandle& h);
    // Finished (answered, failed or cancelled).
    static bool IsDone(const HttpHandle& h);
    // The result after done, until the next frame's poll; nullptr otherwise.
    static const HttpResult* Result(const HttpHandle& h);
    // co_await HttpClient::Await(h); then read Result(h) in the same frame.
    static WaitAwaiter Await(const HttpHandle& h);
    static void Poll();
    // Blocks at most maxMilliseconds until a running request has network activity
    // (tools, tests and benchmarks that drive frames faster than real time).
    static void WaitForActivity(int maxMilliseconds);
    static int ActiveCount();
    // Cancels everything (tests, shutdown).
    static void Reset();
};

}  // namespace qm
