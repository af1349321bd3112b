/*
 * Tests the HTTP client end to end over loopback sockets: status handling, headers, bodies,
 * refusals, time-outs, cancelling, waiting in coroutines and broken replies. Requests are sent
 * from the test's thread and answered in callbacks that run inside Engine::Frame, so each test
 * must keep running frames, through Pump or Fetch, until its answer is there. The fixture's server
 * gives well-formed replies chosen by path, while RawServer sends fixed bytes for replies no
 * proper server would produce. The client's state is static and is reset around each test, before
 * the server it talks to goes away.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Behaviour.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/platform/services_loopback_server.h"

using namespace qm;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Runs frames until the condition holds; between frames it lets the network move on
// for a few milliseconds instead of spinning.
bool Pump(const std::function<bool()>& until, int maxFrames = 3000) {
    // 3000 rounds of up to 5 milliseconds make about 15 seconds of waiting, after which a lost
    // answer fails the test instead of hanging it.
    for (int i = 0; i < maxFrames; ++i) {
        Engine::Frame(kDt);
        // The condition is checked straight after the frame, before another one can run.
        // ResultStaysReadableUntilTheNextPoll depends on this, since the next frame drops the
        // result.
        if (until()) return true;
        HttpClient::WaitForActivity(5);
    }
    return false;
}

int ClosedPort() { return test::ClosedLoopbackPort(); }

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        HttpClient::Reset();
        DeviceServices::InstallFrameHooks();
        server_ = std::make_unique<test::LoopbackServer>(
            [this](const test::LoopbackRequest& req, test::LoopbackResponse& res) { Answer(req, res); });
        ASSERT_GT(server_->Port(), 0);
    }
    void TearDown() override {
        {
            // Setting the flag under the mutex keeps the waiting /slow handler from missing it
            // between its check and its sleep. It must happen before the server is destroyed, or a
            // pending /slow could hold things up for its full ten seconds.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        HttpClient::Reset();
        // server_ is declared before the mutex and the condition variable, so left to the
        // destructor it would go after them, although Answer uses both. The explicit reset ends it
        // first.
        server_.reset();
        Engine::ResetAll();
    }

    void Answer(const test::LoopbackRequest& req, test::LoopbackResponse& res) {
        if (req.path == "/ok") {
            res.body = "hello";
        } else if (req.path.rfind("/status/", 0) == 0) {
            // The prefix "/status/" is 8 characters long, so "/status/404" leaves "404" for both
            // the status and the body.
            res.status = std::stoi(req.path.substr(8));
            res.body = "status body " + req.path.substr(8);
        } else if (req.path == "/echo") {
            Json j;
            j["method"] = req.method;
            j["body"] = req.body;
            j["headers"] = Json::array();
            // Headers go back as a list of pairs, not as an object, so that a header sent twice
            // stays visible to the test.
            for (const auto& [k, v] : req.headers) j["headers"].push_back(Json::array({k, v}));
            res.body = j.dump();
            res.contentType = "application/json";
        } else if (req.path == "/large") {
            res.body.assign(8 * 1024 * 1024, 'L');
            // Every 4096 bytes a letter that changes from block to block marks the position, so a
            // lost or swapped block shows up and not just a wrong length.
            for (std::size_t i = 0; i < res.body.size(); i += 4096) res.body[i] = static_cast<char>('a' + (i / 4096) % 26);
        } else if (req.path == "/slow") {
            std::unique_lock lock(mutex_);
            // Holds the reply until TearDown releases it. The limit of ten seconds lets the
            // handler finish even if no release comes.
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.body = "late";
        } else {
            res.status = 404;
        }
    }
    std::string Url(const std::string& path) const { return server_->Url(path); }

    // Sends and runs frames until the answer; the callback must run exactly once.
    HttpResult Fetch(HttpRequest r) {
        int calls = 0;
        HttpResult got;
        HttpClient::Send(std::move(r), [&](const HttpResult& res) {
            ++calls;
            got = res;
        });
        EXPECT_TRUE(Pump([&] { return calls > 0; }));
        // One more frame after the answer gives a mistaken second callback the chance to show up
        // in the count.
        Engine::Frame(kDt);
        EXPECT_EQ(calls, 1);
        return got;
    }

    std::unique_ptr<test::LoopbackServer> server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST_F(HttpTest, StatusDecidesTheErrorFlag) {
    struct Case {
        std::string path;
        long status;
        bool isError;
        std::string error;
        std::string body;
    };
    // The limit lies between 399 and 400: below it a reply is no error, from it on the error reads
    // "HTTP" and the number while the body is still handed over. For 204 the server sets a body as
    // well, but such a reply carries none, so the client must report it empty.
    const Case cases[] = {
        {"/ok", 200, false, "", "hello"},
        {"/status/204", 204, false, "", ""},
        {"/status/399", 399, false, "", "status body 399"},
        {"/status/400", 400, true, "HTTP 400", "status body 400"},
        {"/status/404", 404, true, "HTTP 404", "status body 404"},
        {"/status/500", 500, true, "HTTP 500", "status body 500"},
        {"/status/503", 503, true, "HTTP 503", "status body 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRequest r;
        r.url = Url(c.path);
        HttpResult res = Fetch(r);
        EXPECT_EQ(res.status, c.status);
        EXPECT_EQ(res.isError, c.isError);
        EXPECT_EQ(res.error, c.error);
        EXPECT_EQ(res.body, c.body);
    }
}

TEST_F(HttpTest, MethodsBodiesAndHeadersReachTheServerAsSent) {
    struct Case {
        std::string method;
        std::string body;
    };
    // The name is one character of three bytes, so this body has 18 characters but 20 bytes.
    // Content-Length below must say 20.
    const std::string unicode = "{\"name\":\"\xE5\x90\x8D\",\"n\":1}";
    // POST and PUT with an empty body are cases of their own: they must still announce a length of
    // 0.
    for (const Case& c : {Case{"GET", ""}, Case{"POST", unicode}, Case{"POST", ""}, Case{"PUT", "put body"},
                          Case{"PUT", ""}, Case{"DELETE", ""}}) {
        SCOPED_TRACE(c.method + " '" + c.body + "'");
        HttpRequest r;
        r.method = c.method;
        r.url = Url("/echo");
        r.body = c.body;
        // A value made of two quote characters and an empty value must both arrive unchanged; the
        // empty one must not make the header vanish.
        r.headers = {{"Content-Type", "application/json;charset=utf-8"}, {"channel", "test"}, {"device", "\"\""},
                     {"openid", ""}};
        HttpResult res = Fetch(r);
        ASSERT_FALSE(res.isError) << res.error;
        auto j = JsonUtil::Parse(res.body);
        ASSERT_TRUE(j);
        EXPECT_EQ((*j)["method"], c.method);
        EXPECT_EQ((*j)["body"], c.body);
        std::map<std::string, std::vector<std::string>> h;
        // Values are collected per name, so a header sent twice gives a list of two and fails the
        // comparisons with a single value.
        for (const Json& pair : (*j)["headers"]) h[pair[0].get<std::string>()].push_back(pair[1].get<std::string>());
        using V = std::vector<std::string>;
        EXPECT_EQ(h["Content-Type"], V{"application/json;charset=utf-8"});
        EXPECT_EQ(h["channel"], V{"test"});
        EXPECT_EQ(h["device"], V{"\"\""});
        EXPECT_EQ(h["openid"], V{""});
        // With an Expect header a client may hold back the body until the server agrees, which
        // would delay the request. count is used because operator[] would add the name to the map.
        EXPECT_EQ(h.count("Expect"), 0u);
        if (c.method == "POST" || c.method == "PUT") {
            EXPECT_EQ(h["Content-Length"], V{std::to_string(c.body.size())});
        }
    }
}

TEST_F(HttpTest, RequestsThatCannotBeSentFailWithoutReachingTheNetwork) {
    struct Case {
        std::string name;
        HttpRequest request;
        std::string error;
    };
    auto with = [&](std::string method, std::string url, std::vector<std::pair<std::string, std::string>> headers) {
        HttpRequest r;
        r.method = std::move(method);
        r.url = std::move(url);
        r.headers = std::move(headers);
        return r;
    };
    // The header and method cases aim at the running server, so a request that did go out would
    // come back with a status other than 0.
    const Case cases[] = {
        {"header injection in value", with("GET", Url("/echo"), {{"a", "b\r\nX-Injected: 1"}}), "invalid header a"},
        {"header name with colon", with("GET", Url("/echo"), {{"a: b", "c"}}), "invalid header a: b"},
        {"empty header name", with("GET", Url("/echo"), {{"", "c"}}), "invalid header "},
        {"unknown method", with("GET /x HTTP/1.1\r\n", Url("/echo"), {}), "unsupported method"},
        {"file scheme", with("GET", "file:///etc/passwd", {}), "network error"},
        {"empty url", with("GET", "", {}), "network error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Starts as true so that a callback that never ran cannot pass the check below.
        bool calledInSend = true;
        int calls = 0;
        HttpResult got;
        bool sending = true;
        HttpClient::Send(c.request, [&](const HttpResult& r) {
            calledInSend = sending;
            ++calls;
            got = r;
        });
        sending = false;
        // Even a request refused at once is not answered inside Send. Callers can store the handle
        // and finish their own set-up before the callback runs in a later frame.
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(Pump([&] { return calls > 0; }));
        EXPECT_FALSE(calledInSend);
        EXPECT_TRUE(got.isError);
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.body, "");
        // Only the start of the text is compared, because further detail may follow it.
        EXPECT_EQ(got.error.rfind(c.error, 0), 0u) << got.error;
    }
}

TEST_F(HttpTest, TimeOutAndRefusedConnectionAreErrors) {
    HttpRequest slow;
    slow.url = Url("/slow");
    // The server holds /slow far longer than 0.2 seconds, so the client's own limit has to end the
    // request.
    slow.timeoutSeconds = 0.2;
    HttpResult res = Fetch(slow);
    EXPECT_TRUE(res.isError);
    EXPECT_EQ(res.error.rfind("time-out", 0), 0u) << res.error;

    HttpRequest refused;
    refused.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok";
    res = Fetch(refused);
    EXPECT_TRUE(res.isError);
    // No reply was received, so the status stays 0, which tells this failure apart from an HTTP
    // error status.
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.error.rfind("connection refused", 0), 0u) << res.error;
}

TEST_F(HttpTest, LargeBodiesBothWays) {
    HttpRequest down;
    down.url = Url("/large");
    HttpResult res = Fetch(down);
    ASSERT_FALSE(res.isError) << res.error;
    ASSERT_EQ(res.body.size(), 8u * 1024 * 1024);
    // Mark 27 is 'a' + 27 % 26, which is 'b', and the byte after it is filler again.
    EXPECT_EQ(res.body[4096 * 27], 'b');
    EXPECT_EQ(res.body[4096 * 27 + 1], 'L');

    HttpRequest up;
    up.method = "POST";
    up.url = Url("/echo");
    up.body.assign(3 * 1024 * 1024, 'u');
    // The ending differs from the filler, so a body cut short or padded with more of the same
    // cannot pass as complete.
    up.body += "end";
    res = Fetch(up);
    ASSERT_FALSE(res.isError) << res.error;
    auto j = JsonUtil::Parse(res.body);
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["body"].get<std::string>(), up.body);
}

TEST_F(HttpTest, CancelledRequestsNeverCallBack) {
    int slowCalls = 0, firstCalls = 0, secondCalls = 0;
    HttpRequest slow;
    slow.url = Url("/slow");
    HttpHandle h = HttpClient::Send(slow, [&](const HttpResult&) { ++slowCalls; });
    Engine::RunFrames(3, kDt);
    EXPECT_FALSE(HttpClient::IsDone(h));
    HttpClient::Cancel(h);
    // After a cancel the handle counts as done but has no result, so code waiting for IsDone must
    // still check Result for nullptr.
    EXPECT_TRUE(HttpClient::IsDone(h));
    EXPECT_EQ(HttpClient::Result(h), nullptr);

    // Each of two requests cancels the other when it answers: whether both answers land in
    // one poll or in two, exactly one callback runs.
    HttpRequest ok;
    ok.url = Url("/ok");
    // Both handles exist before either request is sent, because each callback captures the other
    // one by reference. They are filled in by the time a frame can run the callbacks.
    HttpHandle first, second;
    first = HttpClient::Send(ok, [&](const HttpResult&) {
        ++firstCalls;
        HttpClient::Cancel(second);
    });
    second = HttpClient::Send(ok, [&](const HttpResult&) {
        ++secondCalls;
        HttpClient::Cancel(first);
    });
    ASSERT_TRUE(Pump([&] { return firstCalls + secondCalls > 0; }));
    // Five further frames give the cancelled request time to call back by mistake.
    Engine::RunFrames(5, kDt);
    EXPECT_EQ(firstCalls + secondCalls, 1);
    EXPECT_EQ(slowCalls, 0);
    EXPECT_EQ(HttpClient::ActiveCount(), 0);
}

TEST_F(HttpTest, ResultStaysReadableUntilTheNextPoll) {
    HttpRequest r;
    r.url = Url("/ok");
    HttpHandle h;
    // The pointer is compared with nullptr but never followed, since what it points to is gone
    // after the next poll.
    const HttpResult* inCallback = nullptr;
    h = HttpClient::Send(r, [&](const HttpResult&) { inCallback = HttpClient::Result(h); });
    EXPECT_EQ(HttpClient::Result(h), nullptr);
    ASSERT_TRUE(Pump([&] { return HttpClient::IsDone(h); }));
    ASSERT_NE(inCallback, nullptr);
    ASSERT_NE(HttpClient::Result(h), nullptr);
    EXPECT_EQ(HttpClient::Result(h)->body, "hello");
    // The next frame's poll drops the result. The handle still counts as done, so done does not
    // imply that a result can be read.
    Engine::Frame(kDt);
    EXPECT_EQ(HttpClient::Result(h), nullptr);
    EXPECT_TRUE(HttpClient::IsDone(h));
    // A handle that was never given a request counts as done, so waiting for it ends at once.
    EXPECT_TRUE(HttpClient::IsDone(HttpHandle()));
}

class Fetcher : public Behaviour {
public:
    std::string url;
    // -1 means not answered yet; 0 would not do, because a request that failed without a reply
    // reports status 0.
    long status = -1;
    std::string body;
    int framesWaited = 0;
    Routine Run() {
        HttpRequest r;
        r.url = url;
        // Without a callback the answer is read through the handle.
        HttpHandle h = HttpClient::Send(r, nullptr);
        const long long start = Time::FrameCount();
        co_await HttpClient::Await(h);
        framesWaited = static_cast<int>(Time::FrameCount() - start);
        // The result must be read in the frame in which the wait ends, before the next poll drops
        // it. It can be nullptr, for instance after a cancel.
        if (const HttpResult* res = HttpClient::Result(h)) {
            status = res->status;
            body = res->body;
        }
    }
};

TEST_F(HttpTest, TimedSequencesAwaitTheAnswer) {
    auto obj = GameObject::Create("Fetcher");
    auto* f = obj->AddComponent<Fetcher>();
    f->url = Url("/status/201");
    // The url is set before the start because Run copies it into the request when it begins.
    f->StartCoroutine(f->Run());
    ASSERT_TRUE(Pump([&] { return f->status != -1; }));
    EXPECT_EQ(f->status, 201);
    EXPECT_EQ(f->body, "status body 201");
    // The answer cannot come in the frame that sent the request, so at least one frame passes in
    // the wait.
    EXPECT_GE(f->framesWaited, 1);
}

TEST_F(HttpTest, ExceptionInACallbackIsLoggedAndOthersStillRun) {
    HttpRequest r;
    r.url = Url("/ok");
    int after = 0;
    bool threw = false;
    // The two replies may arrive in either order: wait for both callbacks.
    HttpClient::Send(r, [&](const HttpResult&) {
        threw = true;
        throw std::runtime_error("boom");
    });
    HttpClient::Send(r, [&](const HttpResult&) { ++after; });
    // The capture can begin after the sends, as no callback runs before Pump starts the frames.
    LogCapture log;
    ASSERT_TRUE(Pump([&] { return after > 0 && threw; }));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HTTP CALLBACK FAILED: boom"));
}

// A server that answers every connection with fixed bytes and closes.
class RawServer {
public:
    explicit RawServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // The zeroed address leaves the port at 0, which asks the system for a free one.
        // getsockname below reads back the port that was chosen.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // The thread starts last, when the socket is listening and the members that Serve reads
        // are set.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawServer() {
        // The flag goes first, then shutting down the listening socket wakes the blocked accept,
        // which fails and lets Serve return. The join waits for that.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    int Port() const { return port_; }

private:
    void Serve() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string in;
            char buf[4096];
            // Reads up to the blank line that ends the request headers, so that the reply follows
            // a complete request. A client that closes early ends the loop too.
            while (in.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                in.append(buf, static_cast<std::size_t>(n));
            }
            // send may take just part of the data, so the loop goes on from the offset reached.
            // MSG_NOSIGNAL turns a connection the client has dropped into an error return; the
            // signal raised otherwise would end the test program.
            for (std::size_t off = 0; off < reply_.size();) {
                ssize_t n = ::send(c, reply_.data() + off, reply_.size() - off, MSG_NOSIGNAL);
                if (n <= 0) break;
                off += static_cast<std::size_t>(n);
            }
            ::shutdown(c, SHUT_WR);
            // Reads on until the client closes. Closing a socket with unread input can reset the
            // connection and destroy reply bytes the client has not read yet.
            while (::recv(c, buf, sizeof buf, 0) > 0) {
            }
            ::close(c);
        }
    }
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    // Written by the destructor's thread and read by the serving one.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST_F(HttpTest, BrokenRepliesAreErrorsNotCrashes) {
    struct Case {
        std::string name;
        std::string reply;
    };
    // Each reply breaks one rule. The first sends 9 of 100 promised bytes, and the cut chunk
    // announces hexadecimal 10, which is 16 bytes, and sends 3. The garbage starts with a zero
    // byte, so its length 15 is given explicitly, or the string would end up empty.
    const Case cases[] = {
        {"closes mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part"},
        {"nothing at all", ""},
        {"bad status line", "HTTX/9.9 two hundred\r\n\r\nbody"},
        {"garbage bytes", std::string("\x00\xff\x13\x37garbage\r\n\r\n", 15)},
        {"huge header", "HTTP/1.1 200 OK\r\nX-Big: " + std::string(400 * 1024, 'h') + "\r\nContent-Length: 2\r\n\r\nok"},
        {"broken chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nZZZ\r\nabc\r\n"},
        {"chunks cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc"},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nx"},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 9\r\n\r\nok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own server and port, and the server is gone before the next case
        // begins.
        RawServer raw(c.reply);
        HttpRequest r;
        r.url = "http://127.0.0.1:" + std::to_string(raw.Port()) + "/x";
        r.timeoutSeconds = 3;
        HttpResult res = Fetch(r);
        EXPECT_TRUE(res.isError);
        EXPECT_FALSE(res.error.empty());
        // The error must not be a time-out: the client has to give up because of the bytes or the
        // closed connection, not because the 3 seconds ran out.
        EXPECT_EQ(res.error.rfind("network error", 0), 0u) << res.error;
    }
}

}  // namespace
