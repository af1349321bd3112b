// The goods list with its fallbacks (the service, the kept answer, the local table by
// channel) against a goods service on 127.0.0.1, and the local pay table.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_ResMgr.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Resources.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::string>;

// A platform object whose channel text the test chooses.
class ChannelPlatform : public OrsinaSDKBase {
public:
    explicit ChannelPlatform(std::string channel) : channel_(std::move(channel)) {}
    std::string GetPlatformString() const override { return channel_; }

private:
    std::string channel_;
};

class Goods : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        server = std::make_unique<TestServer>([this](const LoopbackRequest&, LoopbackResponse& res) {
            std::lock_guard<std::mutex> lock(mutex);
            res.status = status;
            res.body = body;
        });
        GameConfig::SetServerRoot(server->Root());
    }
    void TearDown() override {
        Resources::ClearOverrides();
        HttpClient::Reset();
        server.reset();
        SdkTest::TearDown();
    }
    void Answer(int s, std::string b) {
        std::lock_guard<std::mutex> lock(mutex);
        status = s;
        body = std::move(b);
    }
    // One goods request with its answer handled: what resolve received, if it was called.
    std::optional<std::string> Query() {
        std::optional<std::string> got;
        const std::size_t seen = server->Seen().size();
        Facade().queryGameGoods([&](const Json& info) { got = info.dump(); });
        RunFramesUntil([&] { return server->Seen().size() > seen; });
        for (int i = 0; i < 10; ++i) {
            HttpClient::WaitForActivity(5);
            Frames(1);
        }
        return got;
    }
    // A new run on a platform of this channel (the chosen local entry is memory of the run).
    void Fresh(const std::string& channel) {
        NewProcess();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        Facade().SetSdk(std::make_shared<ChannelPlatform>(channel));
    }
    static std::string Kept() {
        return OrsinaSDK_StorageMgr::GetInstance().GetString(OrsinaSDKManager::kGoodsStoreKey, "", true);
    }

    std::unique_ptr<TestServer> server;
    std::mutex mutex;
    int status = 500;
    std::string body;
};

TEST_F(Goods, TheServicesListIsKeptWithCode201AndAnsweredWhenTheServiceFails) {
    Facade().SetSdk(std::make_shared<ChannelPlatform>("base"));
    const std::string list = R"({"Platforms":["base"],"data":[{"price":6.0,"actionId":5,"productName":"gems"}],"code":200})";
    Answer(200, list);
    EXPECT_EQ(Query(), list);
    EXPECT_EQ(server->Seen().back().target, "/api/goods/queryGameGoods");
    const std::string kept = R"({"Platforms":["base"],"data":[{"price":6.0,"actionId":5,"productName":"gems"}],"code":201})";
    EXPECT_EQ(Kept(), kept);
    // Answers without a list fall back to the kept one, and leave it as it is.
    for (const auto& [s, b] : std::vector<std::pair<int, std::string>>{
             {500, "oops"}, {200, R"({"code":200,"data":[]})"}, {200, R"({"code":500,"data":[{"actionId":1}]})"}}) {
        SCOPED_TRACE(b);
        Answer(s, b);
        LogCapture log;
        EXPECT_EQ(Query(), kept);
        EXPECT_TRUE(log.Contains("请求后台商品数据失败  读取本地存储数据"));
        EXPECT_EQ(Kept(), kept);
    }
}

TEST_F(Goods, WithoutAnAnswerTheLocalTablesEntryIsChosenByChannel) {
    Resources::SetOverride("Quillmoor/config/queryGameGoods",
                           R"([{"Platforms":["common"],"code":1},{"Platforms":["oppo"],"code":2},)"
                           R"({"Platforms":["vivo","common"],"code":3},{"Platforms":["oppo"],"code":4}])");
    struct Case {
        const char* channel;
        int code;
    };
    for (const Case& c : {Case{"oppo", 2}, Case{"huawei", 3}}) {
        SCOPED_TRACE(c.channel);
        Fresh(c.channel);
        LogCapture log;
        std::optional<std::string> got = Query();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(JsonUtil::GetInt(JsonUtil::ParseQuietly(*got), "code"), c.code);
        EXPECT_TRUE(log.Contains("请求后台商品数据失败  读取本地json数据"));
        // The chosen entry is kept for the run: a changed table is not read again.
        Resources::SetOverride("Quillmoor/config/queryGameGoods", R"([{"Platforms":["common"],"code":9}])");
        EXPECT_EQ(Query(), got);
        Resources::SetOverride("Quillmoor/config/queryGameGoods",
                               R"([{"Platforms":["common"],"code":1},{"Platforms":["oppo"],"code":2},)"
                               R"({"Platforms":["vivo","common"],"code":3},{"Platforms":["oppo"],"code":4}])");
    }
    // No entry names the channel nor "common": the first.
    Fresh("base");
    Resources::SetOverride("Quillmoor/config/queryGameGoods", R"([{"Platforms":["oppo"],"code":7},{"code":8}])");
    EXPECT_EQ(JsonUtil::GetInt(JsonUtil::ParseQuietly(Query().value_or("{}")), "code"), 7);
}

TEST_F(Goods, WithoutAnyTableNothingIsResolved) {
    Facade().SetSdk(std::make_shared<ChannelPlatform>("base"));
    {
        LogCapture log;
        EXPECT_FALSE(Query().has_value());
        EXPECT_TRUE(log.Contains("请求后台商品数据失败  本地json数据不存在"));
    }
    Resources::SetOverride("Quillmoor/config/queryGameGoods", "[]");
    EXPECT_FALSE(Query().has_value()) << "an empty local list";
}

TEST_F(Goods, ThePayTableIsReadOnceFromTheSdkFolder) {
    {
        LogCapture log;
        EXPECT_EQ(Facade().getPayDataList(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "OrsinaSDK_PayData 文件不存在"));
    }
    Resources::SetOverride("OrsinaSDK/OrsinaSDK_PayData", R"({"action_id":1})");
    {
        LogCapture log;
        EXPECT_EQ(Facade().getPayDataList(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "OrsinaSDK_PayData 格式异常"));
    }
    Resources::SetOverride("OrsinaSDK/OrsinaSDK_PayData", R"([{"action_id":1,"productName":"gems","price":6}])");
    const Json* list = Facade().getPayDataList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(JsonUtil::GetString((*list)[0], "productName"), "gems");
    Resources::SetOverride("OrsinaSDK/OrsinaSDK_PayData", "[]");
    EXPECT_EQ(Facade().getPayDataList()->size(), 1u) << "read once";
}

}  // namespace
}  // namespace qm::test
