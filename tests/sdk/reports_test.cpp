// Progress, checkpoint, advert and content-check requests against a publisher server on
// 127.0.0.1: their addresses and bodies byte for byte, their switches and the level clock.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::string>;

class Reports : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        server = std::make_unique<TestServer>([](const LoopbackRequest& req, LoopbackResponse& res) {
            res.status = 200;
            res.body = req.path.find("msgSecCheck") != std::string::npos
                           ? R"({"code":200,"data":{"result":{"label":100}}})"
                           : R"({"code":200})";
        });
        GameConfig::SetServerRoot(server->Root());
        base = std::make_shared<OrsinaSDKBase>();
        base->haveTrack = true;
        Facade().SetSdk(base);
        OrsinaSDK_TimeTool::SetDeviceClock([this] { return clock; });
    }
    void TearDown() override {
        OrsinaSDK_TimeTool::ResetDeviceClock();
        HttpClient::Reset();
        server.reset();
        SdkTest::TearDown();
    }
    // Every request the server saw as "METHOD target body", once the answers are in.
    Lines Seen(std::size_t n) {
        RunFramesUntil([&] { return server->Seen().size() >= n; });
        for (int i = 0; i < 5; ++i) {
            HttpClient::WaitForActivity(5);
            Frames(1);
        }
        Lines out;
        for (const SeenRequest& r : server->Seen()) out.push_back(r.method + " " + r.target + " " + r.body);
        return out;
    }
    // The same in a fixed order: requests under way together may reach the server in any order.
    Lines SeenSorted(std::size_t n) {
        Lines out = Seen(n);
        std::sort(out.begin(), out.end());
        return out;
    }
    void Advance(std::chrono::milliseconds ms) { clock += ms; }
    static std::string Stored(const char* key) { return OrsinaSDK_StorageMgr::GetInstance().GetString(key, "", true); }

    std::unique_ptr<TestServer> server;
    std::shared_ptr<OrsinaSDKBase> base;
    std::chrono::system_clock::time_point clock{std::chrono::seconds(1700000000)};
};

TEST_F(Reports, LevelRecordsCarryTheWholeSecondsOfTheLevelAndPairAStartWithOneEnd) {
    const std::string version = std::to_string(base->GetGameVersion());
    Facade().DotGameStart("light_Forest", 3, true);
    EXPECT_EQ(Stored("logCurLvStatue"), "开始");
    Advance(std::chrono::milliseconds(90600));
    Facade().DotGameFinish("light_Forest", 3, true);
    EXPECT_EQ(Stored("logCurLvStatue"), "过关");
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetInt("logCurLv", 0, true), 3);
    EXPECT_EQ(Stored("logCurLvModel"), "light_Forest");
    Facade().DotGameFail("light_Forest", 3, true);  // no start since the win: not sent
    EXPECT_EQ(Stored("logCurLvStatue"), "失败");
    Facade().DotGameStart("dark_Snow", 12, true);
    Advance(std::chrono::milliseconds(900));
    Facade().DotGameFail("dark_Snow", 12, true);
    const Lines seen = SeenSorted(4);
    Lines expected = {
        R"(POST /mini/events/levelRecord {"gameVersion":")" + version +
            R"(","level":"3","model":"light_Forest","time":"0","type":"0"})",
        R"(POST /mini/events/levelRecord {"gameVersion":")" + version +
            R"(","level":"3","model":"light_Forest","time":"90","type":"1"})",
        R"(POST /mini/events/levelRecord {"gameVersion":")" + version +
            R"(","level":"12","model":"dark_Snow","time":"0","type":"0"})",
        R"(POST /mini/events/levelRecord {"gameVersion":")" + version +
            R"(","level":"12","model":"dark_Snow","time":"0","type":"2"})",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
}

TEST_F(Reports, TheSwitchesStopTheirRecords) {
    struct Case {
        bool haveTrack, levelTrack, adTrack;
        Lines paths;
    };
    const std::vector<Case> cases = {
        {false, true, false, {}},
        {true, false, false, {"/mini/events/customCheckpointRecord"}},
        {true, true, false, {"/mini/events/levelRecord", "/mini/events/customCheckpointRecord"}},
        {false, false, true, {"/mini/events/adRecord"}},
    };
    std::size_t before = 0;
    for (const Case& c : cases) {
        base->haveTrack = c.haveTrack;
        base->Leveltrack = c.levelTrack;
        base->ad_track_log = c.adTrack;
        Facade().DotGameStart("light_Beach", 1, false);
        Facade().CustomEventDot("shop_open");
        Facade().adTrackPust("request", "video", "unit-1");
        // A marker request closes each case, so that the requests before it are all in.
        Facade().mediaCheckAsync("end");
        const Lines seen = Seen(before + c.paths.size() + 1);
        Lines paths;
        for (std::size_t i = before; i < seen.size(); ++i) {
            const std::string& line = seen[i];
            const std::size_t a = line.find(' ') + 1;
            const std::string target = line.substr(a, line.find(' ', a) - a);
            if (target.find("mediaCheckAsync") == std::string::npos) paths.push_back(target);
        }
        std::sort(paths.begin(), paths.end());
        Lines want = c.paths;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(paths, want);
        before = seen.size();
    }
}

TEST_F(Reports, CheckpointAdvertAndContentRequestsSendTheirBodiesAndAddresses) {
    base->ad_track_log = true;
    Facade().gameMain();
    Facade().CustomEventDot("chest_open");
    Facade().adTrackPust("show", "banner_sys", "ad-7");
    Facade().mediaCheckAsync("a b&c");
    bool accepted = false;
    Facade().msgSecCheck("你好 world", [&](bool ok) { accepted = ok; });
    const Lines seen = SeenSorted(5);
    const std::string now = std::to_string(1700000000);
    Lines expected = {
        R"(POST /mini/events/customCheckpointRecord {"event":"MainScene","gameVersion":"-1","time":")" + now +
            R"(","type":"-1"})",
        R"(POST /mini/events/customCheckpointRecord {"event":"chest_open","gameVersion":"-1","time":")" + now +
            R"(","type":"-1"})",
        R"(POST /mini/events/adRecord {"action":"show","clickLocation":"","location":"","advertId":"ad-7","type":"banner_sys"})",
        "GET /app/three/mediaCheckAsync?media_url=a%20b%26c ",
        "GET /app/three/msgSecCheck?content=%E4%BD%A0%E5%A5%BD%20world ",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(accepted);
}

TEST_F(Reports, TheAttributionLoginsRunOncePerInstallAndPayEventsNeedTheSwitch) {
    Lines second;
    Facade().secondAnalyticsEvent = [&](const Json& e) { second.push_back(JsonUtil::GetString(e, "eventName")); };
    Lines first;
    ArchiveHooks::Reports reports;
    reports.event = [&](const Json& e) { first.push_back(e.dump()); };
    ArchiveHooks::SetReports(std::move(reports));
    base->haveTrack = false;
    Facade().DotGameStart("light_Forest", 1, true);
    Facade().gameMain();
    EXPECT_EQ(second, (Lines{"zidingyizhuce", "zidinyjihuo"})) << "once per install";
    // Without the online configuration's switch a pay event only logs.
    Facade().gameCommonEvents("70001", "O1", 5, 6, "", "");
    EXPECT_TRUE(first.empty());
    Facade().ascribeto = OrsinaSDKManager::Ascribeto{1, 0};
    Facade().gameCommonEvents("70001", "O1", 5, 6, "", "");
    EXPECT_EQ(first, Lines{R"({"eventName":"PayEvent","eventCode":"70001","payAmount":6,"payActionId":5})"});
    EXPECT_EQ(second.back(), "PayEvent");
}

// The interstitial attribution counts only for a player with a platform id, keeps its count
// in the publisher storage (so the archive carries it) and, with the switch on and no limit
// set, reports the first five interstitials as 60001 to 60005.
TEST_F(Reports, TheInterstitialAttributionCountsInThePublisherStorageAndReportsTheFirstFive) {
    auto reported = [](const LogCapture& log) {
        Lines codes;
        const std::string prefix = "[OrsinaSDK]     gameCommonEvents1 进来 eventCode:";
        for (const auto& line : log.Lines())
            if (line.text.rfind(prefix, 0) == 0) codes.push_back(line.text.substr(prefix.size(), 5));
        return codes;
    };
    auto archived = [] { return OrsinaSDK_OnFileMgr::Instance().GetDataByKey("orsina_showspotcount"); };
    Facade().ascribeto = OrsinaSDKManager::Ascribeto{1, 0};
    {
        LogCapture log;
        Facade().gameCommonEventsSpot();
        EXPECT_TRUE(reported(log).empty()) << "no platform id, nothing counted";
        EXPECT_FALSE(archived().has_value());
    }
    base->baseOpenId = "player-1";
    LogCapture log;
    for (int i = 0; i < 7; ++i) Facade().gameCommonEventsSpot();
    EXPECT_EQ(reported(log), (Lines{"60001", "60002", "60003", "60004", "60005"}));
    EXPECT_EQ(archived(), std::optional<std::string>("7"));
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetInt("orsina_showspotcount", 0, false), 7);
}

// An attribution token is kept once under its name and never replaced; the test routine
// makes the channel-two login again with its test token.
TEST_F(Reports, AClueTokenIsKeptOnceAndTheTestRoutineLogsInAgain) {
    EXPECT_EQ(Facade().GetClueToken("clue"), "");
    Facade().SetClueToken("", "clue");
    EXPECT_FALSE(OrsinaSDK_StorageMgr::GetInstance().JudgeHasKey("clue", false)) << "an empty token is not kept";
    {
        LogCapture log;
        Facade().SetClueToken("abc", "clue");
        EXPECT_TRUE(log.Contains("  设置的数值：abc  之前的数值："));
    }
    Facade().SetClueToken("def", "clue");
    EXPECT_EQ(Facade().GetClueToken("clue"), "abc");
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetString("clue", "", false), "abc");

    auto loggedIn = [] { return OrsinaSDK_StorageMgr::GetInstance().GetBool("GY_10001", false, false); };
    Lines channels;
    OrsinaSDKManager::analyticsUserSet = [&](const std::string& key, const std::string& value) {
        channels.push_back(key + "=" + value);
    };
    base->haveTrack = false;
    base->baseOpenId = "player-1";
    Facade().gameCommonEventsLogin();
    EXPECT_FALSE(loggedIn()) << "no token, no channel-two login";
    EXPECT_TRUE(channels.empty());
    LogCapture log;
    Facade().eventTest();
    EXPECT_EQ(base->clue_token, OrsinaSDKManager::kTestClueToken);
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(channels, Lines{"buy_channel=jl"});
    EXPECT_TRUE(log.Contains("gameCommonEvents1 进来 eventCode:10001"));
    log.Clear();
    Facade().eventTest();
    EXPECT_TRUE(log.Contains("gameCommonEvents1 进来 eventCode:10001")) << "the routine clears the flag first";
    // Channel one logs in once, when the platform has its token.
    channels.clear();
    base->gdt_vid = "vid-1";
    Facade().gameCommonEventsLogin();
    Facade().gameCommonEventsLogin();
    EXPECT_EQ(channels, Lines{"buy_channel=gdt"});
    EXPECT_TRUE(OrsinaSDK_StorageMgr::GetInstance().GetBool("GDT_10001", false, false));
}

}  // namespace
}  // namespace qm::test
