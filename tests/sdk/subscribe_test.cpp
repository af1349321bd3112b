// The reminder messages: the once-a-day request test on the local date, the send operations
// that deliver nothing here, and the cancel and push requests against a publisher server on
// 127.0.0.1.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/device/Preferences.h"
#include "sdk/SubscribeManager.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

class Subscribe : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        SubscribeManager::Reset();
        server = std::make_unique<TestServer>([](const LoopbackRequest&, LoopbackResponse& res) {
            res.status = 200;
            res.body = R"({"code":200})";
        });
        GameConfig::SetServerRoot(server->Root());
    }
    void TearDown() override {
        OrsinaSDK_TimeTool::ResetDeviceClock();
        HttpClient::Reset();
        server.reset();
        SubscribeManager::Reset();
        SdkTest::TearDown();
    }
    std::unique_ptr<TestServer> server;
};

TEST_F(Subscribe, ARequestIsAllowedOncePerLocalDate) {
    OrsinaSDK_TimeTool::SetDeviceClock([] {
        return std::chrono::system_clock::time_point(std::chrono::seconds(1717243200));  // 2024-06-01 12:00 UTC
    });
    const std::string today = SubscribeManager::TodayText();
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today.substr(0, 7), "2024-06");
    struct Case {
        std::string stored;
        bool allowed;
    };
    const Case cases[] = {{"", true}, {today, false}, {"2024-05-31", true}, {"garbage", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Preferences::SetString(SubscribeManager::kLastRequestPref, c.stored);
        EXPECT_EQ(SubscribeManager::Instance().CanRequestSubscribeMessage(), c.allowed);
    }
}

TEST_F(Subscribe, RemindersDeliverNothingAndOnlyTheCancelReachesTheService) {
    SubscribeManager& m = SubscribeManager::Instance();
    m.ShopIncome = "shop_income-template-0123456789abcdefghijk";
    bool subscribed = false;
    m.RequestSubscribeMessage([&] { subscribed = true; });
    m.SendRecoverPower("30/30", "您的现在体力已满，快上线战斗吧。", 140);
    m.SendChest(2, "现在有免费开启的宝箱，快上线领取吧。", 60);
    m.SendShopIncome("x", 5);
    Frames(5);
    EXPECT_FALSE(subscribed);
    EXPECT_TRUE(server->Seen().empty());
    m.Cancel(m.ShopIncome);
    m.Cancel(m.Chest);  // no id set for this one: nothing to send
    ASSERT_TRUE(RunFramesUntil([&] { return !server->Seen().empty(); }));
    Frames(5);
    const auto seen = server->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/mini/subscribe/cancelSubscribe");
    EXPECT_EQ(seen[0].body, R"({"template_id":"shop_income-template-0123456789abcdefghijk"})");
    EXPECT_EQ(m.Requests(), (std::vector<std::string>{"RequestSubscribeMessage",
                                                      "SendRecoverPower 30/30 您的现在体力已满，快上线战斗吧。 140",
                                                      "SendChest 2 现在有免费开启的宝箱，快上线领取吧。 60",
                                                      "SendShopIncome x 5", "Cancel shop_income-template-0123456789abcdefghijk",
                                                      "Cancel "}));
}

TEST_F(Subscribe, APushSendsItsDataAsOneJsonText) {
    SubscribeManager::Instance().Push("tpl", {{"thing1", {{"value", "体力 \"满\""}}}, {"time2", {{"value", "20:00"}}}}, 90);
    ASSERT_TRUE(RunFramesUntil([&] { return !server->Seen().empty(); }));
    const SeenRequest push = server->Seen()[0];
    EXPECT_EQ(push.target, "/mini/subscribe/subscribeMessage");
    const Json body = Json::parse(push.body);
    EXPECT_EQ(body["template_id"], "tpl");
    EXPECT_EQ(body["expire"], "90");
    ASSERT_TRUE(body["data"].is_string());
    EXPECT_EQ(Json::parse(body["data"].get<std::string>()),
              Json::parse(R"({"thing1":{"value":"体力 \"满\""},"time2":{"value":"20:00"}})"));
}

}  // namespace
}  // namespace qm::test
