#include <string>
#include <algorithm>
#include <mutex>
#include <vector>

#include "framework/net/OrsinaSDK_HttpHelper.h"
#include "tests/framework/fw2_test_support.h"
#include "tests/platform/services_loopback_server.h"

namespace qm::test {

using Fw2HttpHelper = Fw2Test;

TEST_F(Fw2HttpHelper, CookieTextsAndUrlEncoding) {
    auto cookies = OrsinaSDK_HttpHelper::ConvertCookieString(" sid = abc ; path=/; ; a=1, b=2; Domain=x.com; bad; c=d=e; EXPIRES=Wed");
    std::vector<std::string> got;
    for (const auto& c : cookies) got.push_back(c.name + "=" + c.value);
    EXPECT_EQ(got, (std::vector<std::string>{"sid=abc", "a=1", "b=2"}));
    EXPECT_EQ(OrsinaSDK_HttpHelper::UrlEncode("a b/\n"), "%61%20%62%2f%a");
    EXPECT_EQ(OrsinaSDK_HttpHelper::UrlEncode("码"), "%e7%a0%81");
    EXPECT_EQ(OrsinaSDK_HttpHelper::HostOf("https://user@api.example.com:8443/mini/x?y=1"), "api.example.com");
}

TEST_F(Fw2HttpHelper, BlockingRequestsKeepCookiesAndHeaders) {
    std::mutex m;
    std::string seenCookie, seenBody, seenAgent, seenReferer, seenHeader;
    LoopbackServer server([&](const LoopbackRequest& req, LoopbackResponse& res) {
        std::lock_guard lock(m);
        if (req.path == "/login") {
            // The test server writes no headers of its own choosing; the cookie rides on
            // the content type line.
            res.contentType = "text/plain\r\nSet-Cookie: sid=s42; Path=/";
            res.body = "welcome";
        } else if (req.path == "/echo") {
            seenCookie = req.Header("Cookie");
            seenBody = req.body;
            seenAgent = req.Header("User-Agent");
            seenReferer = req.Header("Referer");
            seenHeader = req.Header("uuid");
            res.body = "ok:" + req.body;
        } else {
            res.status = 500;
        }
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());

    OrsinaSDK_HttpHelper http;
    EXPECT_NE(std::find(OrsinaSDK_HttpHelper::UserAgents().begin(), OrsinaSDK_HttpHelper::UserAgents().end(), http.useragent()),
              OrsinaSDK_HttpHelper::UserAgents().end());
    http.AddHeader("uuid", "first");
    http.AddHeader("uuid", "player-1");  // replaces
    EXPECT_EQ(http.HttpGet(base + "/login"), "welcome");
    ASSERT_EQ(http.cookiecollection().size(), 1u);
    EXPECT_EQ(http.cookiecollection()[0].domain, "127.0.0.1");
    EXPECT_EQ(http.HttpPost(base + "/echo", "  {\"a\":1}\n"), "ok:{\"a\":1}");
    {
        std::lock_guard lock(m);
        EXPECT_EQ(seenCookie, "sid=s42");
        EXPECT_EQ(seenBody, "{\"a\":1}");
        EXPECT_EQ(seenAgent, http.useragent());
        EXPECT_EQ(seenReferer, base + "/echo");
        EXPECT_EQ(seenHeader, "player-1");
    }

    LogCapture logs;
    EXPECT_EQ(http.HttpGet(base + "/fail"), "");
    EXPECT_TRUE(logs.Contains("HttpGet Error: "));
    EXPECT_TRUE(http.HttpGetMine(base + "/fail").empty());
    // Only web addresses are fetched.
    EXPECT_EQ(http.HttpGet("file:///etc/hostname"), "");
    http.InitCookie();
    EXPECT_TRUE(http.cookiecollection().empty());
    EXPECT_TRUE(http.headers().empty());
}

}  // namespace qm::test
