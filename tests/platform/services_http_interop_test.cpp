// The HTTP client against a server we did not write: chunked replies, keep-alive, bodies
// and statuses as another implementation sends them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LibraryOpener.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/HttpClient.h"
#include "platform/device/HttpLibrary.h"

namespace qm {
namespace {

// Runs an httplib server on its own thread while the test's thread runs the frames in which the
// client answers. The server lives for one test and listens on a free loopback port, so tests do
// not share a port or routes.
class HttpInterop : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        HttpClient::Reset();
        DeviceServices::InstallFrameHooks();
        server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // httplib calls the provider again and again with the number of body bytes sent so
            // far. Offsets 0, 1000 and 2000 give blocks of 'a', 'b' and 'c', and offset 3000 ends
            // the body.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 3000) {
                    sink.done();
                    return true;
                }
                std::string part(1000, static_cast<char>('a' + offset / 1000));
                sink.write(part.data(), part.size());
                return true;
            });
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Tag") + ":" + req.body, "text/plain");
        });
        server_.Get("/teapot", [](const httplib::Request&, httplib::Response& res) {
            res.status = 418;
            res.set_content("short and stout", "text/plain");
        });
        // Binding happens before the thread starts, so port_ is set by the time Url is used and is
        // not written while another thread runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop to come up. The bound of 2000 keeps a server that never starts
        // from hanging the suite here.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::yield();
    }
    void TearDown() override {
        HttpClient::Reset();
        DeviceServices::RemoveFrameHooks();
        server_.stop();
        // listen_after_bind returns once the server has been stopped, so the join has to follow
        // stop(). The thread must be joined before the fixture goes, as destroying a joinable
        // std::thread ends the program.
        thread_.join();
        Engine::ResetAll();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    HttpResult Fetch(HttpRequest r) {
        HttpResult got;
        bool done = false;
        HttpClient::Send(std::move(r), [&](const HttpResult& res) {
            got = res;
            done = true;
        });
        // The callback runs inside Engine::Frame, so waiting without frames would never end.
        // WaitForActivity gives the network time between them instead of spinning.
        for (int i = 0; i < 3000 && !done; ++i) {
            Engine::Frame(1.0 / 60.0);
            HttpClient::WaitForActivity(5);
        }
        EXPECT_TRUE(done);
        return got;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(HttpInterop, ChunkedBodiesPostsAndErrorStatuses) {
    HttpRequest get;
    get.url = Url("/chunked");
    HttpResult chunked = Fetch(get);
    EXPECT_FALSE(chunked.isError) << chunked.error;
    EXPECT_EQ(chunked.status, 200);
    // The chunks are joined and their framing is gone: the body is exactly 3000 bytes.
    EXPECT_EQ(chunked.body, std::string(1000, 'a') + std::string(1000, 'b') + std::string(1000, 'c'));

    HttpRequest post;
    post.method = "POST";
    post.url = Url("/echo");
    post.body = "{\"eventId\":63}";
    post.headers = {{"X-Tag", "t7"}, {"Content-Type", "application/json"}};
    HttpResult echoed = Fetch(post);
    EXPECT_FALSE(echoed.isError) << echoed.error;
    EXPECT_EQ(echoed.body, "t7:{\"eventId\":63}");

    HttpRequest teapot;
    teapot.url = Url("/teapot");
    HttpResult refused = Fetch(teapot);
    EXPECT_TRUE(refused.isError);
    // An error status still reports the number the server sent, here along with an error text.
    EXPECT_EQ(refused.status, 418);
    EXPECT_FALSE(refused.error.empty());
}

// Set in the process the test below starts: one in which the HTTP library is not open yet.
constexpr const char* kLibraryOpening = "QM_TEST_HTTP_LIBRARY_OPENING";

// Requests sent while the library is being opened beside the start-up wait in the client
// without holding up a frame, each as it was asked for, and go out once the library is open;
// a request no library could send is refused at once as before.
TEST_F(HttpInterop, RequestsSentWhileTheLibraryOpensGoOutOnceItIs) {
    // Without the variable, the test starts its own program again with the variable set and judges
    // the result. A fresh process is needed because an earlier test in this one may already have
    // opened the library.
    if (!std::getenv(kLibraryOpening)) {
        const std::filesystem::path out =
            std::filesystem::temp_directory_path() / ("qm_http_opening_" + std::to_string(::getpid()) + ".txt");
        // The shell puts the variable in front of the command for the child alone. /proc/self/exe
        // leads to the running test program, and the filter keeps the child to this one test.
        const std::string cmd = std::string(kLibraryOpening) + "=1 \"" +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                "\" --gtest_filter=HttpInterop.RequestsSentWhileTheLibraryOpensGoOutOnceItIs > \"" +
                                out.string() + "\" 2>&1";
        // std::system returns the raw wait status, which is 0 only if the child exited normally
        // with code 0. Its captured output becomes the failure message.
        const int code = std::system(cmd.c_str());
        std::ifstream in(out);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(out);
        EXPECT_EQ(code, 0) << text;
        return;
    }
    // From here on the code runs in the child. Holding the opener keeps the library closed until
    // the test lets go, so the waiting phase does not depend on timing.
    LibraryOpener::SetHeld(true);
    OpenInBackground<HttpLibrary>();
    ASSERT_EQ(HttpLibrary::IfOpen(), nullptr);

    std::vector<std::string> answers;
    for (const char* tag : {"first", "second", "dropped"}) {
        HttpRequest post;
        post.method = "POST";
        post.url = Url("/echo");
        post.body = std::string("body of ") + tag;
        post.headers = {{"X-Tag", tag}};
        const HttpHandle h = HttpClient::Send(post, [&answers](const HttpResult& r) {
            answers.push_back(r.isError ? r.error : r.body);
        });
        // A request cancelled while it waits must not be sent later: its callback would add a
        // fourth answer.
        if (std::string(tag) == "dropped") HttpClient::Cancel(h);
    }
    HttpRequest bad;
    bad.url = Url("/echo");
    bad.headers = {{"X-Tag", "two\r\nlines"}};
    HttpClient::Send(bad, [&answers](const HttpResult& r) { answers.push_back(r.error); });
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0 / 60.0);
    // The line break in the header can be refused without the library, so this answer arrives
    // while the other requests still wait.
    EXPECT_EQ(answers, std::vector<std::string>{"invalid header X-Tag"});
    // "first" and "second" are waiting; the cancelled and the refused request no longer count.
    EXPECT_EQ(HttpClient::ActiveCount(), 2);
    EXPECT_EQ(HttpLibrary::IfOpen(), nullptr) << "no frame opened the library itself";

    LibraryOpener::SetHeld(false);
    for (int i = 0; i < 3000 && answers.size() < 3; ++i) {
        Engine::Frame(1.0 / 60.0);
        HttpClient::WaitForActivity(5);
    }
    ASSERT_EQ(answers.size(), 3u);
    // Sorting starts after index 0, so the check still proves that the refusal came first.
    std::sort(answers.begin() + 1, answers.end());  // the two go out together: either may answer first
    EXPECT_EQ(answers, (std::vector<std::string>{"invalid header X-Tag", "first:body of first", "second:body of second"}));
    EXPECT_EQ(HttpClient::ActiveCount(), 0);
}

}  // namespace
}  // namespace qm
