// The platform objects: the base platform of a development build and the Android one, their
// switches, the payment without a platform, the China check and the order user-info header.
#include <memory>
#include <string>
#include <vector>

#include "framework/net/OrsinaSDK_Base64.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::string>;

class PlatformObject : public SdkTest {};

TEST_F(PlatformObject, TheBasePaymentGrantsOnlyInBuildsWithTheDebugAids) {
    OrsinaSDKBase base;
    Lines journal;
    base.CallPay(
        42, [&](std::function<void()> done) { journal.push_back(done ? "paid with completion" : "paid"); },
        [&](std::function<void()>) { journal.push_back("refused"); }, [&](const std::string&) { journal.push_back("created"); });
#if QM_DEBUG_TOOLS
    EXPECT_EQ(journal, Lines{"paid with completion"});
#else
    EXPECT_EQ(journal, Lines{"refused"});
#endif
}

TEST_F(PlatformObject, TheBaseStartUpSetsItsTestValuesAndAChineseDeviceNeedsNoRequest) {
    Application::SetSystemLanguage("ChineseSimplified");
    OrsinaSDKBase base;
    base.Init();
    EXPECT_EQ(base.GetIsbnTest(), "版号测试版号测试\n版号测试版号测试\n版号测试版号测试");
    EXPECT_EQ(OrsinaSDK_ConfigData::orsina_AgeAppropriate(), 1);
    EXPECT_TRUE(base.ipFromChina);
    EXPECT_EQ(base.platform(), "1");
    EXPECT_EQ(base.GetPlatformString(), "base");
    EXPECT_FALSE(base.isShenhe());
    EXPECT_TRUE(base.isOpenPay());
    EXPECT_EQ(base.isOpen("any"), -1);
    EXPECT_FALSE(base.getBoolValue("any", true));
    bool rewarded = false;
    base.showRewardVideo([&] { rewarded = true; }, nullptr);
    EXPECT_TRUE(rewarded);
}

TEST_F(PlatformObject, TheChinaCheckAsksTheServerElsewhere) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool china;
    };
    const std::vector<Case> cases = {
        {"China", 200, R"({"code":200,"data":{"country":"中国"}})", true},
        {"elsewhere", 200, R"({"code":200,"data":{"country":"Deutschland"}})", false},
        {"server error", 500, R"({"data":{"country":"中国"}})", false},
        {"unreadable", 200, "中国", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server([&](const LoopbackRequest&, LoopbackResponse& res) {
            res.status = c.status;
            res.body = c.body;
        });
        GameConfig::SetServerRoot(server.Root());
        auto base = std::make_shared<OrsinaSDKBase>();
        Facade().SetSdk(base);
        base->checkIsChina();
        ASSERT_TRUE(RunFramesUntil([&] { return server.Seen().size() == 1; }));
        for (int i = 0; i < 20; ++i) {
            HttpClient::WaitForActivity(5);
            Frames(1);
        }
        EXPECT_EQ(server.Seen()[0].target, "/api/other/getAddr");
        EXPECT_EQ(base->ipFromChina, c.china);
        HttpClient::Reset();
    }
}

TEST_F(PlatformObject, TheOrderHeaderCarriesTheCountersInItsOrder) {
    OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
    OrsinaSDK_TimeTool::SetDeviceClock([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1650000000000)); });
    auto& s = OrsinaSDK_StorageMgr::GetInstance();
    s.SetInt("comeInGameTimes", 3, true);
    s.SetInt("logCurLv", 12, true);
    s.SetInt("showcount_video", 4, true);
    OrsinaSDKBase base;
    const std::string header = base.addHeadWhenCreatorOrder();
    const std::string expected =
        R"({"login":"3","firsttime":"1650000000000","lv":"12","dec":"开始","model":"默认模式",)"
        R"("currLvInfo":"[{\"model\":\"默认模式\",\"lv\":\"12\",\"dec\":\"开始\"}]",)"
        R"("showcount_spot":"0","showcount_video":"4","showcount_banner":"0","versionName":"1"})";
    EXPECT_EQ(base.creatorOderAddHeadStr, expected);
    EXPECT_EQ(OrsinaSDK_Base64::Base64Decrypt(header), expected);
    EXPECT_EQ(s.GetString("firsttime", "", true), "1650000000000") << "an absent first-launch time is stored";
}

TEST_F(PlatformObject, TheAndroidSwitchesAreAskedOfTheJavaSideAtEveryAsk) {
    OnAndroid();
    OrsinaSDKForAndroid android;
    JavaBridge::ClearCalls();
    EXPECT_FALSE(android.isShenhe()) << "an empty channel is no review";
    EXPECT_EQ(JavaSide::JsCalls(), Lines{"getStringValue(\"channel\")"});
    java.strings["channel"] = "huawei";
    java.booleans["isAudit"] = true;
    EXPECT_TRUE(android.isShenhe());
    struct Case {
        const char* name;
        std::optional<int> value;
        bool open;
    };
    for (const Case& c : {Case{"unreadable", std::nullopt, true}, Case{"open", 0, true}, Case{"closed", 1, false}}) {
        SCOPED_TRACE(c.name);
        if (c.value) java.integers["isOpenPay"] = *c.value;
        EXPECT_EQ(android.isOpenPay(), c.open);
    }
    JavaBridge::ClearCalls();
    android.checkPayOrder("1");
    EXPECT_TRUE(JavaBridge::Calls().empty()) << "the Java side keeps the orders";
}

}  // namespace
}  // namespace qm::test
