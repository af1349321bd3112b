/*
 * Exercises OrsinaSDK_WebRequest over real sockets against a server that runs inside the test. The
 * fixture's handler picks an answer by path and the server records what arrived, while callbacks
 * write into shared Reply objects as the test pumps frames. Relative URLs go through the root
 * given to GameConfig, so that root must be set before a request is made, and StartPublisher has
 * to come first where identity headers matter. Get and Post report true for an error, whereas
 * UploadByPut reports true for success.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/net/OrsinaSDK_WebRequest.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"
#include "tests/framework/framework_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using Names = std::vector<std::string>;

// Outcome of one request as its callback saw it. The flag is kept raw because its meaning depends
// on the call that was made. The counter exposes a second delivery, which the called flag alone
// would hide.
struct Reply {
    bool called = false;
    bool flag = false;
    std::string text;
    int calls = 0;
};

// The lambda holds its own shared pointer, so the Reply stays alive even if the callback comes
// after the test body has returned. A reference to a local would dangle in a test that stops
// waiting early.
OrsinaSDK_WebRequest::TextCallback Into(std::shared_ptr<Reply> r) {
    return [r](bool flag, const std::string& text) {
        r->called = true;
        r->flag = flag;
        r->text = text;
        ++r->calls;
    };
}

class HttpTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        DeviceServices::InstallFrameHooks();
        server_ = std::make_unique<TestServer>([this](const LoopbackRequest& req, LoopbackResponse& res) {
            // The comparison is with the whole request target, query included, so "/mini/fail?x=1"
            // would fall through to the default reply. The "/mini" part is what the client puts
            // between the server root and a relative path.
            if (req.path == "/mini/fail") {
                res.status = 500;
                res.body = "{\"code\":500,\"msg\":\"server body\"}";
            } else if (req.path == "/mini/missing") {
                res.status = 404;
                res.body = "not here";
            } else if (req.path == "/mini/hang") {
                // Answers only when the test lets it go (or after 10 s).
                std::unique_lock<std::mutex> lock(hangMutex_);
                // The predicate covers both a spurious wake-up and a release that came before the
                // wait began. The mutex is given up while waiting, so Release can take it.
                hangCv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
                res.body = "too late";
            } else if (req.path == "/mini/slow") {
                // Long enough for a test to cancel the request while it is still unanswered.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                res.body = "late";
            } else {
                res.body = reply_;
            }
        });
        // The port is known only once the server exists, so the root can't be set any earlier.
        GameConfig::SetServerRoot(server_->Root());
    }
    void TearDown() override {
        // Releasing first frees a handler that may still be waiting, which could otherwise keep
        // its thread for up to 10 s. The client is then reset while the server still exists, so no
        // request is left running against a server that is gone.
        Release();
        HttpClient::Reset();
        server_.reset();
        DeviceServices::RemoveFrameHooks();
        FrameworkTest::TearDown();
    }
    // The publisher start-up's part: the base platform and the player's identity.
    void StartPublisher() {
        // These values reappear in the umid, uuid and openid headers, and the log test searches
        // for them, so a change here must be carried into those expectations.
        GameConfig::SetEditorUMID("zplot_3a7c29e0d4b81f6e05c9a7d2");
        OrsinaSDKManager* m = OrsinaSDKManager::GetInstance();
        m->SetSdk(std::make_shared<OrsinaSDKBase>());
        m->SetOpenid_uuid("player-uuid-7");
        m->SetOpenID("open-id-9");
    }
    OrsinaSDK_WebRequest& web() { return *OrsinaSDK_WebRequest::GetInstance(); }
    bool Wait(const std::shared_ptr<Reply>& r) {
        // Gives up after the default 600 frames and returns false, hence the ASSERT_TRUE around
        // the calls: the checks after it would read an unfilled Reply.
        return RunFramesUntil([&] { return r->called; });
    }

    void Release() {
        {
            // Setting the flag under the mutex closes the gap between a handler's check and its
            // sleep, where a notification would be lost. It stays set, so a later hang request in
            // the same test is answered at once.
            std::lock_guard<std::mutex> lock(hangMutex_);
            released_ = true;
        }
        hangCv_.notify_all();
    }

    std::mutex hangMutex_;
    std::condition_variable hangCv_;
    bool released_ = false;
    // Reset explicitly in TearDown, not left to member destruction: reply_ is declared after it
    // and would be destroyed first, while the handler reads it.
    std::unique_ptr<TestServer> server_;
    std::string reply_ = "{\"code\":200,\"msg\":\"ok\",\"data\":{}}";
};

TEST_F(HttpTest, RelativeGetCarriesTheCommonHeadersToServerRootMiniAndPath) {
    StartPublisher();
    auto r = std::make_shared<Reply>();
    web().Get("/archives/getArchivesPro?gameVersion=1&archiveVersion=0", Into(r));
    EXPECT_FALSE(r->called);  // never inside the call
    ASSERT_TRUE(Wait(r));
    EXPECT_FALSE(r->flag);
    EXPECT_EQ(r->text, reply_);

    auto seen = server_->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/mini/archives/getArchivesPro?gameVersion=1&archiveVersion=0");
    // HeaderNames() keeps the order of arrival, so this checks the sequence as well as the set.
    EXPECT_EQ(seen[0].HeaderNames(), (Names{"channel", "platform", "umid", "uuid", "device", "openid", "Content-Type"}));
    EXPECT_EQ(seen[0].Header("channel"), "base");
    EXPECT_EQ(seen[0].Header("platform"), "1");
    EXPECT_EQ(seen[0].Header("umid"), "zplot_3a7c29e0d4b81f6e05c9a7d2");
    EXPECT_EQ(seen[0].Header("uuid"), "player-uuid-7");
    // The value is two literal quote characters, not an empty header.
    EXPECT_EQ(seen[0].Header("device"), "\"\"");
    EXPECT_EQ(seen[0].Header("openid"), "open-id-9");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
}

TEST_F(HttpTest, EveryRequestGetsTheHeadersInOrderAndTheFiveSecondTimeOut) {
    StartPublisher();
    HttpRequest request;
    // A value other than the default shows that Optimset overwrites what the caller set: 60
    // becomes 5.
    request.timeoutSeconds = 60;
    web().Optimset(request);
    EXPECT_EQ(request.timeoutSeconds, 5.0);
    std::vector<std::pair<std::string, std::string>> expected = {
        {"channel", "base"},      {"platform", "1"},      {"umid", "zplot_3a7c29e0d4b81f6e05c9a7d2"},
        {"uuid", "player-uuid-7"}, {"device", "\"\""},     {"openid", "open-id-9"},
        {"Content-Type", "application/json"}};
    EXPECT_EQ(request.headers, expected);
}

TEST_F(HttpTest, BeforeThePublisherStartUpOnlyTheContentTypeIsSent) {
    auto r = std::make_shared<Reply>();
    // Root() ends with a slash, so the path is added without one. The last argument marks the URL
    // as absolute, which also keeps "mini" out of it.
    web().Get(server_->Root() + "tool/ping", Into(r), true);
    ASSERT_TRUE(Wait(r));
    auto seen = server_->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "/tool/ping");  // an absolute URL is used unchanged
    EXPECT_EQ(seen[0].HeaderNames(), (Names{"Content-Type"}));
}

TEST_F(HttpTest, PostsSendTextAndOrderedDictionaryBodies) {
    StartPublisher();
    auto text = std::make_shared<Reply>();
    auto dict = std::make_shared<Reply>();
    web().Post("/event/report", std::string("{\"eventId\":63}"), Into(text));
    // The body must keep this insertion order. A sorted container would put archivesContent first
    // and break the exact text comparison below.
    StringDictionary body{{"archivesVersion", "3"}, {"gameVersion", "1"}, {"archivesContent", "xyz"}};
    web().Post("/archives/updateArchives", body, Into(dict), false, {{"Content-Type", "text/plain"}, {"X-Trace", "t1"}});
    // Headers before abs: an absolute URL, the same JSON body.
    auto headersFirst = std::make_shared<Reply>();
    web().Post(server_->Root() + "or/query", body, Into(headersFirst), OrsinaSDK_WebRequest::Headers{{"X-Trace", "t2"}}, true);
    ASSERT_TRUE(Wait(text));
    ASSERT_TRUE(Wait(dict));
    ASSERT_TRUE(Wait(headersFirst));
    EXPECT_FALSE(text->flag);
    EXPECT_FALSE(dict->flag);
    EXPECT_FALSE(headersFirst->flag);

    auto seen = server_->Seen();
    ASSERT_EQ(seen.size(), 3u);
    // The three requests are in flight together, so their order of arrival is not fixed and each
    // is recognised by its target.
    for (const auto& s : seen) {
        if (s.target == "/or/query") {
            EXPECT_EQ(s.method, "POST");
            EXPECT_EQ(s.body, R"({"archivesVersion":"3","gameVersion":"1","archivesContent":"xyz"})");
            EXPECT_EQ(s.Header("Content-Type"), "application/json");
            EXPECT_EQ(s.Header("X-Trace"), "t2");
        } else if (s.target == "/mini/event/report") {
            EXPECT_EQ(s.method, "POST");
            EXPECT_EQ(s.body, "{\"eventId\":63}");
            EXPECT_EQ(s.Header("Content-Type"), "application/json");
            EXPECT_EQ(s.Header("uuid"), "player-uuid-7");
        } else {
            EXPECT_EQ(s.target, "/mini/archives/updateArchives");
            EXPECT_EQ(s.body, R"({"archivesVersion":"3","gameVersion":"1","archivesContent":"xyz"})");
            // An extra header of the same name replaces the common one.
            EXPECT_EQ(s.Header("Content-Type"), "text/plain");
            EXPECT_EQ(s.Header("X-Trace"), "t1");
        }
    }
}

TEST_F(HttpTest, FailuresReachTheCallbackAsTheErrorFlagWithADescription) {
    StartPublisher();
    struct Case {
        const char* name;
        std::string url;
        bool abs;
    };
    // A port with nobody listening: bind one and close it again.
    const int closedPort = TestServer::ClosedPort();
    const std::vector<Case> cases = {
        {"server error 500", "/fail", false},
        {"not found 404", "/missing", false},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/mini/x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = std::make_shared<Reply>();
        web().Get(c.url, Into(r), c.abs);
        ASSERT_TRUE(Wait(r));
        EXPECT_TRUE(r->flag);
        EXPECT_FALSE(r->text.empty());
        EXPECT_EQ(r->text.find("server body"), std::string::npos);  // the description, not the body
        // A failure must be reported once, not once for the status and again for the end of the
        // transfer.
        EXPECT_EQ(r->calls, 1);
    }
}

TEST_F(HttpTest, ARequestWithoutAnAnswerTimesOutAfterFiveSeconds) {
    auto r = std::make_shared<Reply>();
    // Wall-clock time is measured because frames advance engine time by a fixed 1/60 s: 3000
    // frames are 50 s to the engine, however long they really take.
    const auto start = std::chrono::steady_clock::now();
    web().Get("/hang", Into(r));
    // The client's time-out is real time: run frames until the reply, bounded well past 5 s.
    ASSERT_TRUE(RunFramesUntil([&] { return r->called; }, 3000));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(r->flag);
    EXPECT_NE(r->text.find("time-out"), std::string::npos) << r->text;
    // Not earlier than the 5 s; a longer time-out would exhaust the bounded frame loop.
    EXPECT_GT(waited, 4.5);
    Release();
}

TEST_F(HttpTest, PutReportsSuccessAndAlwaysTheBodyWithItsOwnContentTypeOnly) {
    StartPublisher();
    auto ok = std::make_shared<Reply>();
    auto missing = std::make_shared<Reply>();
    web().UploadByPut("/upload", "payload", Into(ok));
    web().UploadByPut("/missing", "payload", Into(missing));
    ASSERT_TRUE(Wait(ok));
    ASSERT_TRUE(Wait(missing));
    // Both replies carry the body here, even the 404, where Get would hand over a description. The
    // two flags are therefore the opposite of what Get would give.
    EXPECT_TRUE(ok->flag);  // success flag
    EXPECT_EQ(ok->text, reply_);
    EXPECT_FALSE(missing->flag);
    EXPECT_EQ(missing->text, "not here");
    for (const auto& s : server_->Seen()) {
        EXPECT_EQ(s.method, "PUT");
        EXPECT_EQ(s.body, "payload");
        // StartPublisher has run, yet no identity header appears: a PUT skips the common set.
        EXPECT_EQ(s.HeaderNames(), (Names{"Content-Type"}));
        EXPECT_EQ(s.Header("Content-Type"), "text/json;charset=utf-8");
    }
}

TEST_F(HttpTest, LogLinesNameUrlsAndHeadersButNeverIdentityOrQueryValues) {
    StartPublisher();
    // Capture begins after StartPublisher, so lines written during the start-up don't count in the
    // checks below.
    LogCapture log;
    auto r = std::make_shared<Reply>();
    web().Get("/or/redeem/updateStatus?code=ABCDEF12&uuid=player-uuid-7&openId=open-id-9", Into(r), false,
              {{"X-Sign", "secret-sign"}});
    ASSERT_TRUE(Wait(r));
    EXPECT_TRUE(log.Contains("------------------------ url"));
    EXPECT_TRUE(log.Contains("updateStatus?code=***&uuid=***&openId=***"));
    EXPECT_TRUE(log.Contains("key:X-Sign"));
    EXPECT_TRUE(log.Contains("请求完成"));
    // The list mixes query values, a header value and the beginning of the umid, so even a
    // shortened umid in the log would be noticed.
    for (const char* hidden : {"ABCDEF12", "player-uuid-7", "open-id-9", "secret-sign", "zplot_"})
        EXPECT_FALSE(log.Contains(hidden)) << hidden;
    // Masking touches the log text only; the server still receives the real value.
    EXPECT_EQ(server_->Seen().at(0).Header("X-Sign"), "secret-sign");
}

TEST_F(HttpTest, TheServerTimeRequestWritesNoLogLinesAndTakesNoExtraHeaders) {
    StartPublisher();
    LogCapture log;
    auto r = std::make_shared<Reply>();
    web().Get(OrsinaSDK_WebRequest::ServerTimeUrl(), Into(r), true, {{"X-Extra", "1"}});
    ASSERT_TRUE(Wait(r));
    EXPECT_TRUE(log.Lines().empty());
    auto seen = server_->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "//tool/time");
    EXPECT_EQ(seen[0].Header("X-Extra"), "<none>");
    EXPECT_EQ(seen[0].Header("uuid"), "player-uuid-7");
}

TEST_F(HttpTest, RemoveGetCancelsARunningRequestWithoutCallingBack) {
    auto r = std::make_shared<Reply>();
    web().Get("/slow", Into(r));
    web().RemoveGet("/slow");
    // Cancelled right after it was queued, well within the server's 300 ms delay. A false result
    // means that 60 frames passed without a callback.
    EXPECT_FALSE(RunFramesUntil([&] { return r->called; }, 60));
    // A finished request is left alone.
    auto done = std::make_shared<Reply>();
    web().Get("/done", Into(done));
    ASSERT_TRUE(Wait(done));
    web().RemoveGet("/done");
    EXPECT_EQ(done->calls, 1);
}

TEST_F(HttpTest, BytesAreDeliveredInMemoryAndAFailingCallbackIsLogged) {
    bool failed = true;
    std::string content;
    bool called = false;
    // The lambda captures locals by reference, which works because the test waits for it before
    // going on. On success the error pointer is null, and the body pointer is checked before it is
    // read.
    web().GetBytes("/bytes", [&](bool isError, const std::string* error, const std::string* body) {
        called = true;
        failed = isError;
        EXPECT_EQ(error, nullptr);
        if (body) content = *body;
    });
    ASSERT_TRUE(RunFramesUntil([&] { return called; }));
    EXPECT_FALSE(failed);
    EXPECT_EQ(content, reply_);

    LogCapture log;
    auto after = std::make_shared<Reply>();
    // An exception in one callback must not stop the delivery of others. The second request proves
    // that, and the log is polled because the two may finish in either order.
    web().Get("/x", [](bool, const std::string&) { throw std::runtime_error("callback broke"); });
    web().Get("/y", Into(after));
    ASSERT_TRUE(Wait(after));
    EXPECT_TRUE(RunFramesUntil([&] { return log.Contains(LogLevel::Error, "callback broke"); }));
}

}  // namespace
}  // namespace qm::test
