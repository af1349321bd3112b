// The publisher layer's online configuration and compliance screens against a publisher
// server on 127.0.0.1: reply tables (valid, malformed, failing, hostile), the identity
// number test, the privacy and real-name decisions, the single-login check and redeem codes
// whose reply is lost.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "platform/core/Application.h"
#include "framework/storage/FrameworkSettings.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "sdk/CDKeyManager.h"
#include "sdk/compliance/CheckMultipleLogin.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"
#include "sdk/compliance/OrsinaSDK_Yinsi.h"
#include "sdk/compliance/OrsinaSDK_verified.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

class Compliance : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        server = std::make_unique<TestServer>([this](const LoopbackRequest& req, LoopbackResponse& res) {
            std::lock_guard<std::mutex> lock(mutex);
            for (const auto& [prefix, answer] : answers)
                if (req.path.find(prefix) != std::string::npos) {
                    res.status = answer.first;
                    res.body = answer.second;
                }
        });
        GameConfig::SetServerRoot(server->Root());
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        base = std::make_shared<OrsinaSDKBase>();
        Facade().SetSdk(base);
        base->isProtocol = 1;  // no dialogs unless a test asks for them
        base->isVerified = false;
        CDKeyManager::Reset();
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::Reset();
        CDKeyManager::Reset();
        HttpClient::Reset();
        server.reset();
        SdkTest::TearDown();
    }
    void Answer(const std::string& prefix, int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex);
        answers[prefix] = {status, std::move(body)};
    }
    bool Settle(std::size_t requests) {
        bool ok = RunFramesUntil([&] { return server->Seen().size() >= requests; });
        for (int i = 0; i < 10; ++i) {
            HttpClient::WaitForActivity(5);
            Frames(1);
        }
        return ok;
    }
    static GameObject* Dialog(const char* name) { return GameObject::Find(std::string(name) + "(Clone)"); }

    std::vector<std::string> LogLines() {
        std::lock_guard<std::mutex> lock(logMutex);
        return logLines;
    }

    std::unique_ptr<TestServer> server;
    std::mutex logMutex;
    std::vector<std::string> logLines;
    std::shared_ptr<OrsinaSDKBase> base;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> answers;
};

std::string Reply(const std::string& gameConfig, const std::string& adConfig =
                      R"({"awardid":[],"bid":["B1"],"spoid":[],"boxPort":[],"wxVideoId":"W1"})") {
    return R"({"code":200,"msg":"ok","data":{"archivesVersion":3,"adConfig":)" + adConfig +
           R"(,"gameConfig":)" + gameConfig + "}}";
}

// ---- Online configuration ----

struct ConfigCase {
    const char* name;
    int httpStatus;
    std::string body;
    bool ok;
    bool audit;          // review mode afterwards
    bool gameData;       // cloud-archive switch afterwards
    int spotInterval;
    bool track;
    const char* videoIdAfterFailure = "";  // the advert ids applied before a failure
};

TEST_F(Compliance, AnUnreadableReplyChangesNoSwitchAndAnIncompleteOneIsAppliedUpToItsGap) {
    const std::string good =
        R"({"serverVersoin":"2","isOpenVideo":"1","trackNum":"100","isbn":"A~B","ad_track_log":true,"isOpenPay":0,)"
        R"("isprotocol":1,"isVerified":false,"spot_Interval":"30","AgeAppropriate":2,"onFileIntervalTime":90,)"
        R"("ascribeto":{"isopen":1,"adcount":3},"isGameData":"1"})";
    const std::vector<ConfigCase> cases = {
        {"valid", 200, Reply(good), true, false, true, 30, true},
        {"version below the game's is review mode", 200, Reply(R"({"serverVersoin":"0"})"), true, true, true, 0, false},
        {"version equal to the game's is not", 200, Reply(R"({"serverVersoin":"1"})"), true, false, true, 0, false},
        {"empty version is review mode, missing isGameData is on, bad spot interval is 0", 200,
         Reply(R"({"serverVersoin":"","spot_Interval":"abc"})"), true, true, true, 0, false},
        {"isGameData 0 turns the archive off", 200, Reply(R"({"serverVersoin":"5","isGameData":"0"})"), true, false,
         false, 0, false},
        {"non-numeric version", 200, Reply(R"({"serverVersoin":"v2"})"), false, true, false, 60, false},
        {"no bid array", 200, Reply(good, R"({"awardid":[],"spoid":[],"boxPort":[],"wxVideoId":"W9"})"), false, true,
         false, 60, false, "W9"},
        {"no awardid array", 200, Reply(good, R"({"bid":[],"spoid":[],"boxPort":[],"wxVideoId":"W8"})"), false, true,
         false, 60, false, "W8"},
        {"no gameConfig", 200, R"({"code":200,"data":{"adConfig":{"wxVideoId":"W7","awardid":["A7"],"bid":[],)"
                                R"("spoid":[],"boxPort":[]}}})", false, true, false, 60, false, "A7"},
        {"empty adConfig", 200, R"({"code":200,"data":{"adConfig":{}}})", false, true, false, 60, false},
        {"mistyped advert array", 200, Reply(good, R"({"awardid":[1],"bid":[],"spoid":[],"boxPort":[],"wxVideoId":"W6"})"),
         false, true, false, 60, false},
        {"mistyped switch", 200, Reply(R"({"isOpenPay":"0"})"), false, true, false, 60, false},
        {"server code", 200, R"({"code":403,"msg":"no"})", false, true, false, 60, false},
        {"HTTP failure", 500, "oops", false, true, false, 60, false},
        {"not JSON", 200, "<html>", false, true, false, 60, false},
        {"hostile nesting", 200, std::string(5000, '[') , false, true, false, 60, false},
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrsinaSDK_GlobalValue::Reset();
        OrsinaSDK_ConfigData::Reset();
        base = std::make_shared<OrsinaSDKBase>();
        base->isProtocol = 1;
        base->isVerified = false;
        Facade().SetSdk(base);
        Facade().SetIsGameData(false);
        OrsinaSDKManager* m = &Facade();
        Answer("/mini/login/login", c.httpStatus, c.body);
        int answers = 0;
        bool result = !c.ok;
        const std::size_t before = server->Seen().size();
        m->initOnlineData([&](bool ok) {
            ++answers;
            result = ok;
        });
        ASSERT_TRUE(Settle(before + 1));
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(result, c.ok);
        EXPECT_EQ(OrsinaSDK_GlobalValue::isAudit(), c.audit);
        EXPECT_EQ(m->isGameData(), c.gameData);
        EXPECT_EQ(m->spot_Interval(), c.ok ? c.spotInterval : m->spot_Interval());
        EXPECT_EQ(base->Leveltrack, c.ok ? c.track : true);
        if (!c.ok) {
            EXPECT_EQ(OrsinaSDK_ConfigData::adUnitIds().wxVideoId, c.videoIdAfterFailure);
            EXPECT_EQ(base->isProtocol, 1) << "the game configuration is not reached";
        }
    }
    const SeenRequest last = server->Seen().back();
    EXPECT_EQ(last.target, "/mini/login/login?dataVersion=0&gameVersion=" + std::to_string(base->GetGameVersion()));
}

// Every failed request is reported once to the publisher's event batch with its code (0
// transport, -1 unreadable or incomplete, else the server's) and the reply text; a good
// reply reports nothing.
TEST_F(Compliance, AFailedConfigurationIsReportedWithItsCodeAndText) {
    std::vector<std::pair<int, std::string>> reports;
    OrsinaSDKManager::loginErrorReport = [&](int code, const std::string& msg) { reports.emplace_back(code, msg); };
    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::optional<int> code;  // none: nothing reported
        bool textIsBody;
    };
    const std::vector<Case> cases = {
        {"good", 200, Reply(R"({"serverVersoin":"2"})"), std::nullopt, false},
        {"transport", 500, "oops", 0, false},
        {"server code", 200, R"({"code":403,"msg":"no"})", 403, true},
        {"not JSON", 200, "<html>", -1, true},
        {"no bid array", 200, Reply("{}", R"({"awardid":[],"spoid":[],"boxPort":[]})"), -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        Answer("/mini/login/login", c.httpStatus, c.body);
        const std::size_t before = server->Seen().size();
        Facade().initOnlineData(nullptr);
        ASSERT_TRUE(Settle(before + 1));
        ASSERT_EQ(reports.size(), c.code ? 1u : 0u);
        if (!c.code) continue;
        EXPECT_EQ(reports[0].first, *c.code);
        if (c.textIsBody) EXPECT_EQ(reports[0].second, c.body);
        else EXPECT_FALSE(reports[0].second.empty());
    }
    OrsinaSDKManager::loginErrorReport = nullptr;
}

// ---- Identity numbers ----

TEST(IdentityNumber, TheLocalTestFollowsTheStandardsRules) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"11010519491231002X", true},  {"11010519491231002x", true},  {"110105194912310021", false},
        {"11010519491231003X", false}, {"10010519491231002X", false}, {"110105194902300010", false},
        {"1101051949123100", false},   {"11010519491231002", false},  {"110105491231002", true},
        {"100105491231002", false},    {"110105490230002", false},    {"", false},
        {"11010519491231002Y", false}, {"1101051949123100 X", false},
    };
    for (const auto& [id, ok] : cases) EXPECT_EQ(OrsinaSDK_verified::CheckIDCard(id), ok) << id;
}

// ---- Privacy consent ----

TEST_F(Compliance, PrivacyConsentDecisions) {
    int closed = 0;
    auto closeCB = [&] { ++closed; };
    base->isProtocol = 1;
    Facade().showYSConfirm(1, nullptr, closeCB);
    EXPECT_EQ(closed, 1) << "protocol off: no dialog";
    EXPECT_EQ(Dialog("yinsiConfirm"), nullptr);

    // Refusal with the question: the dialog closes and runs its close action, and the
    // question stays on screen, over everything, until it is answered.
    base->isProtocol = 0;
    std::vector<bool> notices;
    Subscription sub = OrsinaSDK_Yinsi::ConsentChanged().Subscribe([&](bool v) { notices.push_back(v); });
    Facade().showYSConfirm(1, nullptr, closeCB);
    GameObject* dialog = Dialog("yinsiConfirm");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*dialog, "panel/confirm/no"));
    Frames(1);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Dialog("yinsiConfirm"), nullptr);
    GameObject* question = Dialog("yinsiConfirmQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->FindChild("bg")->GetComponent<BoxCollider2D>(), nullptr) << "the question blocks the game";
    EXPECT_FALSE(OrsinaSDK_Yinsi::ConsentGiven());
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*question, "panel/sure"));
    Frames(1);
    EXPECT_EQ(closed, 2) << "the close action ran once, with the dialog";
    EXPECT_EQ(Dialog("yinsiConfirmQuestion"), nullptr);
    EXPECT_TRUE(OrsinaSDK_Yinsi::ConsentGiven());
    EXPECT_EQ(notices, std::vector<bool>{true});

    // Consent given: type 1 runs the close action at once; type 2 still shows the policy and
    // closes completely with it.
    Facade().showYSConfirm(1, nullptr, closeCB);
    EXPECT_EQ(closed, 3);
    Facade().showYSConfirm(2, nullptr, closeCB);
    dialog = Dialog("yinsiConfirm");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*dialog, "panel/ysNd/closeYS"));
    Frames(1);
    EXPECT_EQ(closed, 4);
    EXPECT_EQ(Dialog("yinsiConfirm"), nullptr);
}

TEST_F(Compliance, ARefusalWithoutTheQuestionQuitsInsteadOfPlaying) {
    base->isProtocol = 5;
    int closed = 0;
    Facade().showYSConfirm(1, nullptr, [&] { ++closed; });
    GameObject* dialog = Dialog("yinsiConfirm");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*dialog, "panel/confirm/no"));
    Frames(1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(OrsinaSDK_Yinsi::ConsentGiven());
}

// ---- Real-name verification ----

TEST_F(Compliance, OnlyTheServicesAnswerCountsAsVerified) {
    base->isVerified = true;
    int finished = 0;
    Facade().verifiedCloseCB = [&] { ++finished; };
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool verified;
    };
    const Case cases[] = {
        {"verified", 200, R"({"data":{"authenticationStatus":0}})", true},
        {"verifying", 200, R"({"data":{"authenticationStatus":1}})", true},
        {"not verified", 200, R"({"data":{"authenticationStatus":2}})", false},
        {"server failure", 500, "", false},
        {"unreadable", 200, "{", false},
        {"status as text", 200, R"({"data":{"authenticationStatus":"0"}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        Answer("authenticationQuery", c.status, c.body);
        const std::size_t before = server->Seen().size();
        Facade().showVerified();
        ASSERT_TRUE(Settle(before + 1));
        EXPECT_EQ(finished, c.verified ? 1 : 0);
        GameObject* dialog = Dialog("verifiedDia");
        EXPECT_EQ(dialog != nullptr, !c.verified);
        if (dialog) Destroy(dialog);
        Frames(1);
    }
}

TEST_F(Compliance, TheIdentityCheckGoesOnlyToASecureRootAndClosesOnlyOnSuccess) {
    base->isVerified = true;
    int finished = 0;
    Facade().verifiedCloseCB = [&] { ++finished; };
    Answer("authenticationQuery", 200, R"({"data":{"authenticationStatus":2}})");
    Facade().showVerified();
    ASSERT_TRUE(Settle(1));
    GameObject* dialog = Dialog("verifiedDia");
    ASSERT_NE(dialog, nullptr);
    dialog->FindChild("panel/nickName")->GetComponent<InputField>()->SetValue("张三");
    dialog->FindChild("panel/verNumber")->GetComponent<InputField>()->SetValue("11010519491231002X");

    EXPECT_FALSE(OrsinaSDK_verified::IsSecureRoot("http://publisher.example/"));
    EXPECT_TRUE(OrsinaSDK_verified::IsSecureRoot("https://publisher.example/"));

    Answer("authenticationCheck", 200, R"({"data":{"authenticationStatus":2}})");
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*dialog, "panel/confirm"));
    ASSERT_TRUE(Settle(2));
    EXPECT_EQ(finished, 0) << "a rejected check keeps the dialog";
    ASSERT_NE(Dialog("verifiedDia"), nullptr);
    const SeenRequest check = server->Seen().back();
    EXPECT_EQ(check.body, R"({"idNum":"11010519491231002X","realName":"张三","uuid":""})");

    Answer("authenticationCheck", 200, R"({"data":{"authenticationStatus":0}})");
    ASSERT_TRUE(OrsinaSDK_DialogKit::Click(*Dialog("verifiedDia"), "panel/confirm"));
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Dialog("verifiedDia"), nullptr);
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("11010519491231002X"), std::string::npos) << line;
        EXPECT_EQ(line.find("张三"), std::string::npos) << line;
    }
}

// ---- Single-login check ----

TEST_F(Compliance, TheSingleLoginCheckLogsOutOnTheServicesExplicitWordWhateverTheCode) {
    Preferences::SetString(CheckMultipleLogin::kTokenPref, "tok&secret");
    int logouts = 0;
    CheckMultipleLogin::SetLogoutHook([&] { ++logouts; });
    struct Case {
        const char* body;
        bool logout;
    };
    const Case cases[] = {
        {R"({"code":500,"msg":"err"})", false}, {R"({"code":200})", false},
        {R"({"code":200,"data":true})", false}, {R"({"code":500,"data":5})", false},
        {"not json", false},                    {R"({"code":500,"data":false})", true},
        {R"({"code":200,"data":0})", true},     {R"({"code":200,"data":false})", true},
    };
    std::size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        logouts = 0;
        Handle<GameObject> obj = GameObject::Create("CheckMultipleLogin");
        auto* check = obj->AddComponent<CheckMultipleLogin>();
        Frames(2);
        EXPECT_EQ(server->Seen().size(), seen) << "the first check waits 20 s";
        Answer("/mini/token/check", 200, c.body);
        check->CheckMultip();
        ASSERT_TRUE(Settle(++seen));
        EXPECT_EQ(logouts, c.logout ? 1 : 0);
        EXPECT_EQ(check->timerId() == 0, c.logout) << "the check stops with the logout only";
        EXPECT_EQ(server->Seen().back().target, "/mini/token/check?token=tok%26secret");
        Destroy(obj.Get());
        Frames(1);
    }
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("tok&secret"), std::string::npos) << line;
    CheckMultipleLogin::SetLogoutHook(nullptr);
}

// The first check runs 20 s after the component starts; with no token stored it asks with
// an empty token and the answer decides.
TEST_F(Compliance, TheSingleLoginCheckFirstAsksAfterTwentySecondsWithAnEmptyTokenWhenNoneIsStored) {
    Answer("/mini/token/check", 200, R"({"code":200,"data":true})");
    Handle<GameObject> obj = GameObject::Create("CheckMultipleLogin");
    auto* check = obj->AddComponent<CheckMultipleLogin>();
    const int perSecond = static_cast<int>(1.0f / kFrame + 0.5f);
    Frames(perSecond * 20 - 2);
    HttpClient::WaitForActivity(5);
    Frames(1);
    EXPECT_TRUE(server->Seen().empty()) << "not before 20 s";
    Frames(3);
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(server->Seen().back().target, "/mini/token/check?token=");
    EXPECT_FALSE(check->loggedOut());
    Destroy(obj.Get());
}

// ---- Redeem codes ----

TEST_F(Compliance, ARedeemedCodeIsGrantedOnceWhateverTheServiceAnswersLater) {
    using Err = OrsinaSDKCdkeyErr;
    std::vector<std::string> results;
    auto redeem = [&](const std::string& code) {
        CDKeyManager::Instance().ReqCdkey(
            code, [&](const RedeemCodeDataContent& c) { results.push_back("ok " + std::to_string(c.goodsNum)); },
            [&](Err e) { results.push_back("err " + std::to_string(static_cast<int>(e))); });
    };
    const std::string accepted = R"({"code":200,"data":{"type":0,"redeemStatus":0,"goodsNum":5,"uniqueId":3}})";
    // A gateway failure is a request error; a JSON failure code means the code is refused.
    Answer("/or/redeem/updateStatus", 502, "");
    redeem("GIFT2024");
    ASSERT_TRUE(Settle(1));
    Answer("/or/redeem/updateStatus", 200, R"({"code":500,"msg":"refused"})");
    redeem("GIFT2024");
    ASSERT_TRUE(Settle(2));
    Answer("/or/redeem/updateStatus", 200, accepted);
    redeem("GIFT2024");
    ASSERT_TRUE(Settle(3));
    // A reply repeated for a code already given grants nothing again.
    redeem("GIFT2024");
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(results, (std::vector<std::string>{"err 1", "err 2", "ok 5", "err 2"}));
    for (const SeenRequest& req : server->Seen())
        EXPECT_EQ(req.target, "/or/redeem/updateStatus?code=GIFT2024&uuid=&openId=");
    EXPECT_TRUE(CDKeyManager::WasRedeemed("GIFT2024"));
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

std::string PagePng(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 250, 240, 255));
    std::vector<char> buf(1 << 18);
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    IMG_SavePNG_RW(s, rw, 0);
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buf.data(), static_cast<std::size_t>(size));
}

// The user agreement's pages are drawn from the downloaded pictures, one under the other;
// data that is not a picture ends the chain like a failed download, and the pages before
// it stay.
TEST_F(Compliance, TheAgreementPagesAreDrawnUntilOneCannotBe) {
    ASSERT_TRUE(FrameworkSettings::LoadText(R"({"publisher":{"DocServer":")" + server->Root() + R"("}})"));
    Answer("agreement_1.jpg", 200, PagePng(560, 300));
    Answer("agreement_2.jpg", 200, PagePng(560, 200));
    Answer("agreement_3.jpg", 200, "<html>not a picture</html>");
    base->isProtocol = 0;
    Facade().showYSConfirm(3, nullptr, nullptr);
    GameObject* dialog = Dialog("yinsiConfirm");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Settle(3));
    GameObject* content = dialog->FindChild("panel/userDescNd/content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->ChildCount(), 2);
    int heights = 0;
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto* page = content->Child(i)->GetComponent<TextureWidget>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->ImageBitmap(), nullptr);
        EXPECT_EQ(page->Width(), 560);
        EXPECT_EQ(page->GetPivot(), Pivot::BottomLeft);
        heights += page->Height();
    }
    EXPECT_EQ(heights, 500);
    EXPECT_EQ(content->GetComponent<Sprite>()->Height(), 500);
    const auto seen = server->Seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[2].target.find("agreement_3.jpg"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
