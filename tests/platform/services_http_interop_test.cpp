// The HTTP client against a server we did not write: chunked replies, keep-alive, bodies
// and statuses as another implementation sends them.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/device/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/device/HttpClient.h"

namespace qm {
namespace {

class HttpInterop : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        HttpClient::Reset();
        DeviceServices::InstallFrameHooks();
        server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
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
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::yield();
    }
    void TearDown() override {
        HttpClient::Reset();
        DeviceServices::RemoveFrameHooks();
        server_.stop();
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
    EXPECT_EQ(refused.status, 418);
    EXPECT_FALSE(refused.error.empty());
}

}  // namespace
}  // namespace qm
