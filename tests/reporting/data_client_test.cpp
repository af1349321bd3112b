// The data-reporting client against a transport double: signature texts, the ids, the
// consent gate, the attempts rule, the data-log timer in real time and what never reaches a
// log line or a body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "reporting/datasdk/IdTool.h"
#include "reporting/datasdk/NetworkTypeTools.h"
#include "reporting/datasdk/PembraData.h"
#include "reporting/datasdk/PembraMain.h"
#include "reporting/datasdk/PembraRequest.h"
#include "reporting/datasdk/PembradataConfig.h"
#include "reporting/datasdk/SignTool.h"
#include "reporting/datasdk/TimeStampTool.h"
#include "reporting/datasdk/TimeTool.h"
#include "reporting/datasdk/UrlSignTool.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

// The last test searches urls, bodies and log lines for these two texts verbatim, so they have to
// be values that nothing else in the traffic would produce by chance.
constexpr const char* kSecret = "MARKERSECRET0123456789abcdef0000";
constexpr const char* kAddress = "10.9.8.7";

// Replaces the client's clock, address source and transport. Requests are recorded and stay
// unanswered until a test calls Answer, so each test decides when and how a reply arrives.
class DataClientTest : public FrameworkTest {
protected:
    struct Sent {
        std::string url;
        std::string body;
    };
    void SetUp() override {
        FrameworkTest::SetUp();
        // IdTool and TimeTool keep their values in static state, so a value from an earlier test
        // would otherwise be used here.
        IdTool::Reset();
        TimeTool::Reset();
        PembradataConfig c;
        c.enabled = true;
        c.host = "https://data.example/sdk/v1";
        c.appId = "APPID0000000000000000000000000001";
        c.appSecret = kSecret;
        c.packageName = "com.example.game";
        c.channelIdType = PembradataConfig::EChannelId::OPPO;
        c.debug = true;
        PembradataConfig::Set(c);
        // The clock reads nowMs_ at each call, so a test moves time by changing that member.
        TimeStampTool::SetClock([this] { return nowMs_; });
        PembraData::SetAddressSource([] { return std::string(kAddress); });
        // Nothing is answered here: the reply callback is stored beside its url, in sending order,
        // for Answer to call later.
        PembraRequest::SetTransport([this](const std::string& url, const std::string& body, PembraRequest::Reply reply) {
            sent_.push_back({url, body});
            replies_.push_back({url, std::move(reply), false});
        });
    }
    void TearDown() override {
        // The client goes while the transport double still takes its closing reports.
        if (PembraData* client = PembraData::Existing()) {
            // Destroy is followed by a frame, after which the closing reports have been sent and
            // Existing() is null. The transport and the config must still be in place at that
            // point.
            Destroy(&client->gameObject());
            Engine::Frame(0.1);
        }
        // The clock and transport lambdas capture this fixture, so they have to be removed before
        // it is destroyed.
        NetworkTypeTools::SetReachability(nullptr);
        PembraRequest::SetTransport(nullptr);
        PembraData::SetAddressSource(nullptr);
        TimeStampTool::SetClock(nullptr);
        PembraMain::SetConsent(nullptr);
        PembradataConfig::Reset();
        IdTool::Reset();
        TimeTool::Reset();
        FrameworkTest::TearDown();
    }
    // Answers the oldest unanswered request to the endpoint (any, when empty); false when
    // none waits.
    bool Answer(const std::string& endpoint, bool done, const std::string& text) {
        // Indexed on purpose: a reply may make the client send again, which appends to replies_
        // and can invalidate iterators and references.
        for (std::size_t i = 0; i < replies_.size(); ++i) {
            // An empty endpoint is found at position 0 of any url, which is how it matches every
            // request.
            if (replies_[i].answered || replies_[i].url.find(endpoint) == std::string::npos) continue;
            // Marked before the call, so a nested Answer could not pick the same request twice.
            replies_[i].answered = true;
            // Copied out of the vector, because the callback may cause a push_back that relocates
            // the element while it is still running.
            auto reply = replies_[i].reply;
            reply(done, text);
            return true;
        }
        return false;
    }
    void AnswerAll(bool done, const std::string& text) {
        // Also answers the requests that the replies themselves cause; it ends because the client
        // stops asking after a bounded number of attempts.
        while (Answer("", done, text)) {
        }
    }
    int SentTo(const std::string& endpoint) const {
        int n = 0;
        // rfind with position 0 is a starts-with test, and its bool adds 0 or 1 to the count.
        for (const Sent& s : sent_) n += s.url.rfind("https://data.example/sdk/v1" + endpoint, 0) == 0;
        return n;
    }
    // Milliseconds, deliberately not a whole second: 1700000000600 ms is 1700000000.6 s, which
    // rounds up to 1700000001.
    double nowMs_ = 1700000000600.0;
    std::vector<Sent> sent_;
    struct Waiting {
        std::string url;
        PembraRequest::Reply reply;
        // Answered entries stay in the list and are skipped, so the order of the rest is kept.
        bool answered;
    };
    std::vector<Waiting> replies_;
};

TEST_F(DataClientTest, SignaturesAreTheDigestsEndsOfTheSourceInItsOrder) {
    // The MD5 of "abc" is 900150983cd24fb0d6963f7d28e17f72; its first four digits 9001 and last
    // four 7f72 make the signature.
    EXPECT_EQ(SignTool::GetSign("abc"), "90017f72");
    // Stored straight into the preferences; after the reset in SetUp, IdTool has no id in memory
    // and reads this one.
    Preferences::SetString(IdTool::UserIdKey, "u1");
    EXPECT_EQ(UrlSignTool::UserSource("1700000000"),
              std::string("appId=APPID0000000000000000000000000001&channelId=OPPO&userId=u1&accountType=registered"
                          "&postTime=1700000000&appSecret=") + kSecret);
    // The init source has neither userId nor accountType, since it is signed without a user.
    EXPECT_EQ(UrlSignTool::InitSource("1700000000"),
              std::string("appId=APPID0000000000000000000000000001&channelId=OPPO&postTime=1700000000&appSecret=") +
                  kSecret);
    // The secret enters the digest alone; the url carries just the signature.
    EXPECT_EQ(UrlSignTool::GetLoginUrl("1700000000"),
              "https://data.example/sdk/v1/login/" + SignTool::GetSign(UrlSignTool::UserSource("1700000000")));
    // A value that would change the signed text's shape signs nothing and sends nothing.
    IdTool::Reset();
    // The & and = in this id would add a second appSecret field to the signed text, so the url
    // comes back empty. The reset above is needed, or the remembered "u1" would be used instead.
    Preferences::SetString(IdTool::UserIdKey, "u1&appSecret=x");
    EXPECT_EQ(UrlSignTool::GetSessiongUrl("1700000000"), "");
    // The channel's name is appended to the configured package name.
    EXPECT_EQ(PembradataConfig::Instance().PackageName(), "com.example.game.OPPO");
}

TEST_F(DataClientTest, IdsComeFromTheDeviceOrAreARandomInstallIdKeptInThePreferences) {
    IdTool::SetDeviceIdentifier([] { return std::string("abc"); });
    EXPECT_EQ(IdTool::GetUserId(), "abc");
    EXPECT_EQ(IdTool::GetDeviceId(), "abc");
    // Asking for an id also stores it, which the read-back at the end of this test relies on.
    EXPECT_EQ(Preferences::GetString(IdTool::UserIdKey), "abc");
    EXPECT_EQ(Preferences::GetString(IdTool::DeviceIdKey), "abc");

    // Source, memory and preferences all have to be emptied; any one of them left in place would
    // give "abc" again.
    IdTool::SetDeviceIdentifier(nullptr);
    IdTool::Reset();
    Preferences::DeleteAll();
    const std::string user = IdTool::GetUserId();
    EXPECT_EQ(user.size(), 16u);
    EXPECT_EQ(user.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Without a device identifier the device id is derived from the user id, so the two stay tied
    // to one install.
    EXPECT_EQ(IdTool::GetDeviceId(), IdTool::Md5Middle(user));
    // Drops the copy in memory but not the preferences, so an equal id must have come from there.
    IdTool::Reset();
    EXPECT_EQ(IdTool::GetUserId(), user) << "read back from the preferences";
}

TEST_F(DataClientTest, TimesRoundHalvesToEven) {
    nowMs_ = 43200600.0;  // 12:00:00.6
    EXPECT_EQ(TimeStampTool::GetTimeStampSecond(), "43201");
    TimeTool::CreateTime();
    // 90.5 s have passed and the even neighbour is 90; one second later 91.5 s gives 92. Rounding
    // halves up would give 91 and 92, truncating 90 and 91.
    nowMs_ += 90500.0;
    EXPECT_EQ(TimeTool::DurationTime(), 90);
    nowMs_ += 1000.0;
    EXPECT_EQ(TimeTool::DurationTime(), 92);
}

TEST_F(DataClientTest, NothingStartsWithoutConsentAndTheBodySignsItsOwnPostTime) {
    GameObject::Create("Main")->AddComponent<PembraMain>();
    Engine::Frame(0.1);
    EXPECT_TRUE(sent_.empty()) << "no consent hook: no consent";
    bool consent = false;
    // The flag is captured by reference, so the same hook changes its answer once consent is set
    // to true below.
    PembraMain::SetConsent([&consent] { return consent; });
    Engine::Frame(0.1);
    EXPECT_TRUE(sent_.empty());
    consent = true;
    Engine::Frame(0.1);
    ASSERT_EQ(SentTo("/match/"), 1);
    const Json body = Json::parse(sent_[0].body);
    // The signature is rebuilt from the time found in the body. Had the url been signed with a
    // different time than the one sent, the two urls would differ.
    const std::string postTime = body["postTime"];
    EXPECT_EQ(sent_[0].url, UrlSignTool::GetInitUrl(postTime));
    Engine::Frame(0.1);
    EXPECT_EQ(SentTo("/match/"), 1) << "started once";
}

TEST_F(DataClientTest, InitRetriesOnAThreeAtMostThreeTimesAndTheSessionStartsOnce) {
    PembraData* client = PembraData::Instance();
    client->Init();
    // The first send plus two repeats make three; the third reply, though the same, causes no
    // fourth.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Answer("/match/", true, "{\"code\":300}"));  // asks again each time
    EXPECT_EQ(SentTo("/match/"), 3);
    // Each of the three answered inits was followed by a login.
    EXPECT_EQ(SentTo("/login/"), 3);
    ASSERT_TRUE(Answer("/login/", true, "{\"code\":3}"));  // a login reply with a 3 is not sent again
    EXPECT_EQ(SentTo("/login/"), 3);
    // One answered login is enough to start the session, while two more still wait.
    EXPECT_TRUE(client->startSession());
    // Fails the two logins still waiting, to show that a failure does not lead back to init
    // either.
    AnswerAll(false, "");
    EXPECT_EQ(SentTo("/match/"), 3) << "no fourth init";
}

TEST_F(DataClientTest, DataLogsFollowTheRealTimeClockAndCarryEmptyQueues) {
    PembradataConfig c = PembradataConfig::Instance();
    // Set before the client is created, so that its timer works with two seconds.
    c.logTime = 2;
    PembradataConfig::Set(c);
    PembraData* client = PembraData::Instance();
    // Logs in directly, leaving init out, since the session alone is what the timer needs here.
    client->APILogin();
    ASSERT_TRUE(Answer("/login/", true, "{}"));
    ASSERT_TRUE(client->startSession());
    Engine::Frame(0.5);  // sets the target 2 s of real time ahead
    // The loop below runs frames only while another half second would still fall short of this
    // target, so no data log may have gone out when it ends.
    const int target = client->targetTimer();
    ASSERT_GT(target, 0);
    while (Time::RealtimePrecise() + 0.5 < target) Engine::Frame(0.5);
    EXPECT_EQ(SentTo("/datalog/"), 0);
    Engine::Frame(0.5);  // the first frame at or after the target
    ASSERT_EQ(SentTo("/datalog/"), 1);
    const Json log = Json::parse(sent_.back().body);
    // An empty queue is sent as an empty array, not left out.
    EXPECT_EQ(log["paymentInfoList"], Json::array());
    EXPECT_EQ(log["eventInfoList"], Json::array());
    EXPECT_EQ(log["relevantInfo"]["deviceInfo"]["wifiMacAddress"], kAddress);
}

TEST_F(DataClientTest, TheClosingDataLogAndSessionReportGoOutWhetherOrNotTheSessionStarted) {
    for (const bool sessionStarted : {true, false}) {
        SCOPED_TRACE(sessionStarted ? "session running" : "init not yet answered");
        // Replies left from the previous pass belong to a client that is already destroyed, so
        // they must not be answered in this one.
        sent_.clear();
        replies_.clear();
        PembraData* client = PembraData::Instance();
        client->Init();
        // In the second pass init stays unanswered, so there is no login and no session.
        if (sessionStarted) AnswerAll(true, "{}");
        ASSERT_EQ(client->startSession(), sessionStarted);
        const std::size_t before = sent_.size();
        Destroy(&client->gameObject());
        Engine::Frame(0.1);
        // Exactly two requests follow the destruction, the data log first and the session report
        // second.
        ASSERT_EQ(sent_.size(), before + 2);
        EXPECT_EQ(sent_[before].url.rfind("https://data.example/sdk/v1/datalog/", 0), 0u);
        EXPECT_EQ(sent_[before + 1].url.rfind("https://data.example/sdk/v1/session/", 0), 0u);
        const Json session = Json::parse(sent_[before + 1].body);
        EXPECT_TRUE(session.contains("duration"));
        // With the old client gone, the next pass's Instance() creates a new one.
        EXPECT_EQ(PembraData::Existing(), nullptr);
    }
}

TEST_F(DataClientTest, TheDeviceFactsNameTheNetworkByReachabilityAndTheLocationUnknown) {
    using R = NetworkTypeTools::Reachability;
    const std::vector<std::pair<R, std::string>> cases = {
        {R::ReachableViaCarrierDataNetwork, "mobile network"},
        {R::ReachableViaLocalAreaNetwork, "Wifi"},
        {R::NotReachable, "no network"},
        {R::Unknown, ""},
    };
    PembraData* client = PembraData::Instance();
    for (const auto& [reachability, text] : cases) {
        SCOPED_TRACE(text);
        // The init-capture is needed because C++17 does not allow a structured binding to be
        // captured directly.
        NetworkTypeTools::SetReachability([r = reachability] { return r; });
        EXPECT_EQ(NetworkTypeTools::GetNetworkType(), text);
        // Each login builds its device facts anew, so one client can show all four states.
        client->APILogin();
        const Json device = Json::parse(sent_.back().body)["relevantInfo"]["deviceInfo"];
        EXPECT_EQ(device["netType"], text);
        EXPECT_EQ(device["location"], "unknown");
    }
    NetworkTypeTools::SetReachability(nullptr);
    // Without a source the text is empty, the same as for Unknown.
    EXPECT_EQ(NetworkTypeTools::GetNetworkType(), "") << "this machine reports no reachability";
}

TEST_F(DataClientTest, NoLogLineOrBodyHoldsTheSecretAndNoLogLineAnIdOrAddress) {
    // Opened before the client exists, so lines written during its creation are captured too.
    LogCapture log;
    PembraData* client = PembraData::Instance();
    client->Init();
    // Answers init and then the login that init's reply sends.
    AnswerAll(true, "{\"code\":0}");
    client->APIDatalog();
    client->APISession();
    AnswerAll(true, "{}");
    // Init, login, data log and session; fewer would leave one kind of request unchecked.
    ASSERT_GE(sent_.size(), 4u);
    const std::string user = IdTool::GetUserId();
    const std::string device = IdTool::GetDeviceId();
    // Urls and bodies are checked for the secret only: ids and the address are part of what the
    // client reports, as wifiMacAddress shows.
    for (const Sent& s : sent_) {
        EXPECT_EQ(s.url.find(kSecret), std::string::npos);
        EXPECT_EQ(s.body.find(kSecret), std::string::npos);
    }
    for (const auto& line : log.Lines()) {
        for (const std::string& marker : {std::string(kSecret), user, device, std::string(kAddress)})
            EXPECT_EQ(line.text.find(marker), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace qm::test
