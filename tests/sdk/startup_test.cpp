// The publisher start-up: its callbacks in their order and once, the launch counters, the
// first-launch stamp, the player's identity, and what a desktop and a phone start with.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_OnFileBase.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

class Startup : public SdkTest {
protected:
    // The boot's calling order: archive callback, privacy action, initialised callback, Init.
    void Register() {
        OrsinaSDK_CommonInit::SetGetOnLineGameDataCallBack([this](OrsinaSDKGetArchivesStatue s, const std::string& t) {
            journal.push_back("archive " + std::to_string(static_cast<int>(s)) + " " + t);
        });
        Facade().yinsiCloseCB = [this] { journal.push_back("privacy"); };
        OrsinaSDK_CommonInit::SetSDKInitCallBack([this](bool ok) {
            journal.push_back(std::string("initialised ") + (ok ? "true" : "false"));
        });
    }
    void Start() {
        Register();
        OrsinaSDK_CommonInit::Init("Quillmoor", std::make_shared<OrsinaSDK_OnFileBase>(), false);
    }
    static int Launches() { return OrsinaSDK_StorageMgr::GetInstance().GetInt("comeInGameTimes", 0, true); }

    std::vector<std::string> journal;
};

TEST_F(Startup, InitAnswersInItsOrderBeforeItReturnsAndOnlyOnce) {
    Start();
    EXPECT_EQ(journal, (std::vector<std::string>{"privacy", "archive 1 原生平台存档暂未开发", "initialised true"}));
    EXPECT_EQ(OrsinaSDK_GlobalValue::GameName(), "Quillmoor");
    EXPECT_EQ(OrsinaSDK_GlobalValue::CoinType(), OrsinaSDK_CoinAniNodeType::Spread);
    EXPECT_EQ(Launches(), 1);
    ASSERT_NE(dynamic_cast<OrsinaSDKForAndroid*>(Facade().sdk()), nullptr);
    EXPECT_NE(Facade().onFileBase(), nullptr);
    EXPECT_NE(OrsinaSDKTimer::instance(), nullptr) << "the timer service runs on the framework canvas";
    EXPECT_NE(GameObject::Find(OrsinaSDK_AndroidUtil::kReceiverObjectName), nullptr);

    // A second Init reloads the framework coin balance, but counts no launch and calls no
    // callback, even newly registered ones.
    OrsinaSDK_StorageMgr::GetInstance().SetString(OrsinaSDK_GlobalValue::Key_Gold, "7", false);
    journal.clear();
    Start();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Launches(), 1);
    EXPECT_FLOAT_EQ(OrsinaSDK_CoinData::coin(), 7.0f);
}

TEST_F(Startup, CallbacksRunOnceAndARegistrationAfterInitIsNeverCalled) {
    // A callback that registers a new one keeps it: the slot was cleared before the call.
    OrsinaSDK_CommonInit::SetSDKInitCallBack([this](bool) {
        journal.push_back("first");
        OrsinaSDK_CommonInit::SetSDKInitCallBack([this](bool) { journal.push_back("second"); });
    });
    OrsinaSDK_CommonInit::Init("Quillmoor", nullptr, false);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    OrsinaSDK_CommonInit::Init("Quillmoor", nullptr, false);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    EXPECT_TRUE(OrsinaSDK_CommonInit::isInitOver());
}

TEST_F(Startup, TheLaunchCounterGrowsByOnePerRunAndTheIdentityStays) {
    Start();
    const std::string identity = Facade().openid_uuid();
    ASSERT_EQ(identity.size(), 32u);
    EXPECT_EQ(identity.find_first_not_of(OrsinaSDKManager::kIdentityAlphabet), std::string::npos);
    EXPECT_EQ(Preferences::GetString(OrsinaSDKManager::kOpenIdUuidKey), identity);
    EXPECT_EQ(OrsinaSDK_ConfigData::openid_uuid(), identity);
    // Not part of the cloud archive: only the raw preference holds it.
    EXPECT_FALSE(OrsinaSDK_StorageMgr::GetInstance().GetAllKey().Contains(OrsinaSDKManager::kOpenIdUuidKey));
    for (int run = 2; run <= 4; ++run) {
        NewProcess();
        Start();
        EXPECT_EQ(Launches(), run);
        EXPECT_EQ(Facade().openid_uuid(), identity);
        EXPECT_EQ(OrsinaSDK_ConfigData::openid_uuid(), identity);
    }
}

TEST_F(Startup, EveryInstallDrawsItsOwnIdentity) {
    std::set<std::string> seen;
    for (int install = 0; install < 20; ++install) {
        Preferences::OpenInMemory();
        NewProcess();
        Start();
        const std::string id = Facade().openid_uuid();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of(OrsinaSDKManager::kIdentityAlphabet), std::string::npos);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(Startup, TheRemovedAdvertsFlagIsReadUnderEitherKey) {
    struct Case {
        const char* name;
        bool plain, prefixed, expected;
    };
    for (const Case& c : {Case{"none", false, false, false}, Case{"plain key", true, false, true},
                          Case{"prefixed key", false, true, true}}) {
        SCOPED_TRACE(c.name);
        Preferences::OpenInMemory();
        NewProcess();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        if (c.plain) OrsinaSDK_StorageMgr::GetInstance().SetBool("isRemovedAD", true, false);
        if (c.prefixed) OrsinaSDK_StorageMgr::GetInstance().SetBool("isRemovedAD", true, true);
        Preferences::SetInt(OrsinaSDKManager::kOnlineVersionKey, 12);
        Start();
        EXPECT_EQ(Facade().isRemovedAD(), c.expected);
        EXPECT_EQ(Facade().dataVersion(), 12);
    }
}

// The default of the framework coin balance is kept as the text of the number given, one
// that reads back as the same number.
TEST_F(Startup, TheInitialGoldIsKeptAsTheTextOfItsNumber) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{100.0f, "100"}, Case{12.5f, "12.5"}, Case{1234567.0f, "1234567"}, Case{0.1f, "0.1"}}) {
        SCOPED_TRACE(c.text);
        OrsinaSDK_CommonInit::SetInitGold(c.value);
        EXPECT_EQ(OrsinaSDK_CoinData::CoinInitVal(), c.text);
    }
    OrsinaSDK_CommonInit::SetInitGold(250);
    EXPECT_EQ(OrsinaSDK_CoinData::CoinInitVal(), "250");
}

TEST_F(Startup, OnADesktopEveryJavaReadGivesItsDefault) {
    Start();
    EXPECT_TRUE(JavaBridge::Calls().empty()) << "no Java is called off the phone";
    EXPECT_TRUE(OrsinaSDK_GlobalValue::isOpenVedio());
    EXPECT_FALSE(OrsinaSDK_GlobalValue::isAudit()) << "the platform init turns review mode off";
    EXPECT_EQ(Facade().platformString(), "");
    EXPECT_EQ(Facade().platform(), "2");
    EXPECT_EQ(Facade().GetOpenID(), "");
    OrsinaSDKBase& sdk = *Facade().sdk();
    EXPECT_EQ(sdk.isProtocol, -1);
    EXPECT_EQ(OrsinaSDK_ConfigData::orsina_AgeAppropriate(), -1);
    EXPECT_FALSE(sdk.haveTrack);
    EXPECT_FALSE(sdk.Leveltrack);
    EXPECT_FALSE(sdk.isVerified);
    EXPECT_EQ(sdk.isbn, "");
    EXPECT_TRUE(sdk.isOpenPay());
    EXPECT_FALSE(sdk.isShenhe());
    EXPECT_EQ(Facade().checkTimes(), 2) << "the platform init counts two order-check requests";
}

TEST_F(Startup, OnThePhoneTheSwitchesComeFromTheJavaSideAndTheSecretStaysOutOfTheLog) {
    OnAndroid();
    OrsinaSDK_ConfigData::SetKovaAppID("APPID0123456789ABCDEFGHIJKLMNOPQ");
    OrsinaSDK_ConfigData::SetKovaAppSecret("0123456789abcdef0123456789abcdef");
    java.booleans = {{"isAudit", true}, {"isOpenVideo", false}, {"isVerified", true}};
    java.value2 = {{"openid", std::string("platform-user-5")}, {"isProtocol", 0}, {"AgeAppropriate", 12},
                   {"trackNum", 100}, {"isAudit", 0}};
    java.strings = {{"channel", "huawei"}, {"isbn", "ISBN 978"}};
    LogCapture log;
    Log::SetEnabled(true);
    Start();
    Log::Reset();
    EXPECT_FALSE(OrsinaSDK_GlobalValue::isOpenVedio());
    EXPECT_TRUE(OrsinaSDK_GlobalValue::isAudit()) << "getValue2(isAudit) 0 means review mode";
    EXPECT_EQ(Facade().GetOpenID(), "platform-user-5");
    EXPECT_EQ(Facade().platformString(), "huawei");
    OrsinaSDKBase& sdk = *Facade().sdk();
    EXPECT_EQ(sdk.isProtocol, 0);
    EXPECT_EQ(OrsinaSDK_ConfigData::orsina_AgeAppropriate(), 12);
    EXPECT_TRUE(sdk.haveTrack);
    EXPECT_TRUE(sdk.Leveltrack);
    EXPECT_TRUE(sdk.isVerified);
    EXPECT_EQ(sdk.isbn, "ISBN 978");
    // The data SDK starts with the publisher's credentials from the settings, once.
    EXPECT_EQ(JavaSide::KovaCalls(),
              (std::vector<std::string>{"init(\"APPID0123456789ABCDEFGHIJKLMNOPQ\",\"0123456789abcdef0123456789abcdef\")",
                                        "login()"}));
    EXPECT_FALSE(log.Contains("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(log.Contains("APPID0123456789ABCDEFGHIJKLMNOPQ"));
}

// The first-launch stamp and the identity's way to the publisher's server.
class StartupServer : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        server = std::make_unique<TestServer>([this](const LoopbackRequest& req, LoopbackResponse& res) {
            if (req.path.find("/tool/time") != std::string::npos) {
                res.status = timeStatus;
                res.body = R"({"code":200,"msg":"ok","data":1700000000123})";
            } else {
                res.body = R"({"code":200})";
            }
        });
        GameConfig::SetServerRoot(server->Root());
        OrsinaSDK_TimeTool::SetDeviceClock([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1600000000456)); });
    }
    void TearDown() override {
        HttpClient::Reset();
        server.reset();
        Startup::TearDown();
    }
    static std::string FirstTime() { return OrsinaSDK_StorageMgr::GetInstance().GetString("firsttime", "", true); }
    static bool HasFirstTime() { return OrsinaSDK_StorageMgr::GetInstance().JudgeHasKey("firsttime", true); }

    std::unique_ptr<TestServer> server;
    int timeStatus = 200;
};

TEST_F(StartupServer, TheFirstLaunchTimeIsTheServersOrElseTheDevicesAndIsWrittenOnce) {
    for (int status : {200, 500}) {
        SCOPED_TRACE(status);
        Preferences::OpenInMemory();
        NewProcess();
        timeStatus = status;
        Start();
        EXPECT_FALSE(HasFirstTime()) << "the answer arrives later";
        ASSERT_TRUE(RunFramesUntil([] { return HasFirstTime(); }));
        EXPECT_EQ(FirstTime(), status == 200 ? "1700000000123" : "1600000000456");
    }
    // A later run neither asks again nor changes it.
    const std::size_t asked = server->Seen().size();
    NewProcess();
    Start();
    Frames(10);
    EXPECT_EQ(server->Seen().size(), asked);
    EXPECT_EQ(FirstTime(), "1600000000456");
}

TEST_F(StartupServer, TheIdentityTravelsAsTheUuidHeaderOfEveryRequest) {
    Start();
    bool answered = false;
    OrsinaSDK_WebRequest::GetInstance()->Get("/probe", [&](bool, const std::string&) { answered = true; });
    ASSERT_TRUE(RunFramesUntil([&] { return answered; }));
    // The start-up's own requests may still be arriving: read the probe itself.
    const auto seen = server->Seen();
    const auto probe = std::find_if(seen.begin(), seen.end(), [](const auto& r) { return r.target.find("/probe") != std::string::npos; });
    ASSERT_NE(probe, seen.end());
    EXPECT_EQ(probe->Header("uuid"), Facade().openid_uuid());
    EXPECT_EQ(probe->Header("platform"), "2");
}

}  // namespace
}  // namespace qm::test
