// The second platform variant against a publisher server on 127.0.0.1: its orders, its pay
// results (granted only after the order service confirms the payment, once per order id,
// acknowledged after the grant is on the disk), the return to the foreground and its advert
// messages.
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "sdk/OrsinaSDKForOppo.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::string>;
using Order = OrsinaSDKBase::saveLocalOrderInfo;

// Fixture that plays the parties around the platform object: a local server for the order service,
// host for the messages sent to the host app, and payOutAwarding for the game's grant of replayed
// orders. Grant completions are stored instead of run, so a test can look at the records between a
// grant and its completion.
class OppoPlatform : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        server = std::make_unique<TestServer>([this](const LoopbackRequest& req, LoopbackResponse& res) {
            // The request handler reads answers and Set() changes it in the middle of a test, so
            // both take the mutex.
            std::lock_guard<std::mutex> lock(mutex);
            // The loop has no break, so the last matching prefix wins. The map is sorted and a
            // longer prefix sorts after the shorter one it extends, so the more specific answer is
            // used. A path with no match keeps the response as the server passed it in.
            for (const auto& [prefix, answer] : answers)
                if (req.path.rfind(prefix, 0) == 0) {
                    res.status = answer.first;
                    res.body = answer.second;
                }
        });
        GameConfig::SetServerRoot(server->Root());
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        oppo = std::make_shared<OrsinaSDKForOppo>();
        oppo->baseOpenId = "player-open-id";
        oppo->SetHostLink([this](const std::string& m) { host.push_back(m); });
        Facade().SetSdk(oppo);
        Facade().payOutAwarding = [this](int action, const std::string& order, std::function<void()> done) {
            replays.push_back(std::to_string(action) + " " + order);
            replayDone.push_back(std::move(done));
        };
        OrsinaSDK_ConfigData::adUnitIds().oppoId_SDK = "app-77";
        // These defaults let a payment go through from creation to acknowledgement; a test
        // replaces an answer by calling Set again with the same prefix. The cpOrderId value
        // contains quote characters of its own, which the tests expect to be gone from the stored
        // order id.
        Set("/mini/order/unifyCreateOrder", 200,
            R"({"code":200,"data":{"cpOrderId":"\"CP-1\"","timestamp":1700000000,"paySign":"sig","orderNo":"N9"}})");
        Set("/mini/order/updateOrderStatus", 200, R"({"code":200,"msg":"ok"})");
        Set("/mini/order/queryOrderStatus", 200, R"({"code":200,"data":{"payCode":"SUCCESS"}})");
    }
    void TearDown() override {
        HttpClient::Reset();
        // The server has to go here and not with the fixture. It is declared before mutex and
        // answers, so the destructor would destroy those two first while the handler could still
        // use them.
        server.reset();
        SdkTest::TearDown();
    }
    void Set(const std::string& prefix, int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex);
        answers[prefix] = {status, std::move(body)};
    }
    // Waits until the server has seen n requests in total since it started, not n new ones;
    // callers that want one more pass Seen().size() + 1. The 20 extra rounds give replies time to
    // be handled and let an unwanted further request show up before the test counts.
    bool Settle(std::size_t n) {
        bool ok = RunFramesUntil([&] { return server->Seen().size() >= n; });
        for (int i = 0; i < 20; ++i) {
            HttpClient::WaitForActivity(5);
            Frames(1);
        }
        return ok;
    }
    Lines Targets() {
        Lines out;
        // Without a '?' find gives npos, and substr then keeps the whole target.
        for (const SeenRequest& r : server->Seen()) out.push_back(r.method + " " + r.target.substr(0, r.target.find('?')));
        return out;
    }
    // Each record is written as "id:state " with a trailing space, so one order reads "CP-1:buy "
    // and an empty string means that no order is recorded.
    std::string States() {
        std::string out;
        for (const Order& o : oppo->ReadOrders()) out += o.orderId + ":" + o.state + " ";
        return out;
    }
    // One payment of pay id 5 up to its created order; its grant waits in `done`.
    void Pay() {
        oppo->CallPay(
            5,
            [this](std::function<void()> d) {
                grants.push_back("success");
                done.push_back(std::move(d));
            },
            [this](std::function<void()>) { grants.push_back("fail"); },
            [this](const std::string& id) { created.push_back(id); });
        // A failed ASSERT leaves only this helper and the calling test goes on. The count of 1 is
        // a total, so Pay() must make the first request of its test.
        ASSERT_TRUE(Settle(1));
    }
    static std::string Result(bool succ, const std::string& orderId) {
        Json j = Json::object();
        j["isSucc"] = succ;
        j["orderId"] = orderId;
        return j.dump();
    }

    std::unique_ptr<TestServer> server;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> answers;
    std::shared_ptr<OrsinaSDKForOppo> oppo;
    Lines host, grants, created, replays;
    std::vector<std::function<void()>> done, replayDone;
};

TEST_F(OppoPlatform, AnOrderIsCreatedOnTheServiceRecordedAsBuyAndHandedToTheHost) {
    Pay();
    ASSERT_FALSE(server->Seen().empty());
    const SeenRequest create = server->Seen()[0];
    EXPECT_EQ(create.method, "POST");
    EXPECT_EQ(create.target, "/mini/order/unifyCreateOrder");
    const Json body = Json::parse(create.body);
    Lines keys;
    for (const auto& [k, v] : body.items()) keys.push_back(k);
    // The order of the fields is checked too: sorted keys would put actionId before appId.
    EXPECT_EQ(keys, (Lines{"appId", "count", "currency", "actionId", "userInfo"}));
    EXPECT_EQ(body["appId"], "app-77");
    EXPECT_EQ(body["count"], "1");
    EXPECT_EQ(body["currency"], "CNY");
    EXPECT_EQ(body["actionId"], "5");
    EXPECT_EQ(create.Header("openid"), "player-open-id") << "replaces the common header of that name";
    EXPECT_EQ(create.Header("engineVersion"), OrsinaSDKForOppo::kEngineVersion);
    EXPECT_FALSE(create.Header("gameVersion").empty());
    EXPECT_TRUE(oppo->isPaying);
    EXPECT_EQ(States(), "CP-1:buy ");
    EXPECT_EQ(created, Lines{"CP-1"});
    ASSERT_EQ(host.size(), 1u);
    // The host gets cpOrderId with its inner quotes, just as the service sent it, while the record
    // and the created callback hold the bare CP-1.
    EXPECT_EQ(host[0],
              R"({"CallType":"CallPay","timestamp":1700000000,"paySign":"sig","orderNo":"N9","appId":"app-77","cpOrderId":"\"CP-1\""})");
    EXPECT_TRUE(grants.empty()) << "nothing is granted before the host's result";
}

// A reply that was received but holds no usable order ends the payment at once, whereas the 502
// leaves isPaying set. In neither case is there a record, a created callback or a message to the
// host.
TEST_F(OppoPlatform, ACreateOrderReplyWithoutAnOrderRecordsNothing) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool stillPaying;  // no reply at all: the 5 s overlay ends the wait
    };
    const Case cases[] = {
        {"refused", 200, R"({"code":500,"msg":"库存不足"})", false},
        {"no order id", 200, R"({"code":200,"data":{}})", false},
        {"unreadable", 200, "<html>", false},
        {"server error", 502, "bad gateway", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row the same start, whatever the row before left in isPaying.
        oppo->isPaying = false;
        const std::size_t seen = server->Seen().size();
        Set("/mini/order/unifyCreateOrder", c.status, c.body);
        oppo->CallPay(5, nullptr, nullptr, [this](const std::string& id) { created.push_back(id); });
        ASSERT_TRUE(Settle(seen + 1));
        EXPECT_EQ(oppo->isPaying, c.stillPaying);
        EXPECT_EQ(States(), "");
        EXPECT_TRUE(created.empty());
        EXPECT_TRUE(host.empty());
    }
}

// The host's word alone grants nothing: the order service is asked first, and only its
// "paid" lets the grant run; the grant is acknowledged once it is on the disk.
TEST_F(OppoPlatform, AReportedPaymentIsGrantedOnlyAfterTheServiceConfirmsIt) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool granted;
    };
    // The rows share one payment, so the confirmed one must come last: it uses the payment up. The
    // "refused" row carries payCode SUCCESS under code 500, which shows that both values have to
    // be right before anything is granted.
    const Case cases[] = {
        {"not paid", 200, R"({"code":200,"data":{"payCode":"NOTPAY"}})", false},
        {"refused", 200, R"({"code":500,"data":{"payCode":"SUCCESS"}})", false},
        {"server down", 503, "unavailable", false},
        {"unreadable", 200, "{", false},
        {"paid", 200, R"({"code":200,"data":{"payCode":"SUCCESS"}})", true},
    };
    Pay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("/mini/order/queryOrderStatus", c.status, c.body);
        const std::size_t seen = server->Seen().size();
        oppo->CallPayBack(Result(true, "CP-1"));
        ASSERT_TRUE(Settle(seen + 1));
        EXPECT_EQ(server->Seen()[seen].target, "/mini/order/queryOrderStatus?orderSn=CP-1&channel=oppo&sourceType=3");
        // grants is not cleared between rows, so it also proves that no earlier row granted
        // anything late.
        EXPECT_EQ(grants, c.granted ? Lines{"success"} : Lines{});
        EXPECT_FALSE(oppo->isPaying);
        if (!c.granted) {
            EXPECT_EQ(States(), "CP-1:buy ") << "kept for the next order check";
        }
    }
    EXPECT_FALSE(OrsinaSDK_GrantedOrders::WasGranted("CP-1")) << "not before the game's grant is done";
    // Taken before the completion runs, because the acknowledgement it triggers is the next
    // request and is looked up at this index.
    const std::size_t seen = server->Seen().size();
    ASSERT_EQ(done.size(), 1u);
    // No frame runs between the completion and the next two checks, so the ledger entry and the
    // change from buy to give are made within this call. The record goes away only after the
    // service has answered the PUT.
    done[0]();
    EXPECT_TRUE(OrsinaSDK_GrantedOrders::WasGranted("CP-1"));
    EXPECT_EQ(States(), "CP-1:give ") << "give until the service acknowledges";
    ASSERT_TRUE(Settle(seen + 1));
    EXPECT_EQ(Targets()[seen], "PUT /mini/order/updateOrderStatus");
    EXPECT_EQ(States(), "");
    EXPECT_EQ(OrsinaSDK_GrantedOrders::StateOf("CP-1"), OrsinaSDK_GrantedOrders::State::Acknowledged);
}

TEST_F(OppoPlatform, RepeatedForeignAndStaleResultsGrantNothingMore) {
    Pay();
    oppo->CallPayBack(Result(true, "CP-1"));
    oppo->CallPayBack(Result(true, "CP-1"));  // while the first confirmation is open
    // Two requests are the order's creation and one query. The second result arrived while that
    // query was open and must not start another, as a second confirmation could grant the order
    // twice.
    ASSERT_TRUE(Settle(2));
    const Lines targets = Targets();
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "GET /mini/order/queryOrderStatus"), 1);
    ASSERT_EQ(done.size(), 1u);
    done[0]();
    done[0]();  // a completion run twice delivers once
    // Creation, query and one acknowledgement make three.
    ASSERT_TRUE(Settle(3));
    const std::size_t seen = server->Seen().size();

    // The same result again, an order this device never created, and a late failure of
    // the granted order: no query, no grant, no lost record.
    oppo->CallPayBack(Result(true, "CP-1"));
    oppo->CallPayBack(Result(true, "FORGED-9"));
    // Here isSucc is a string and not a boolean. Whatever it is read as, it must not undo the
    // acknowledged state of CP-1.
    oppo->CallPayBack(R"({"isSucc":"true","orderId":"CP-1"})");
    oppo->CallPayBack("not json");
    // The result is ignored because these messages need not cause any request. The loop below
    // accepts other requests, such as a further acknowledgement, but no new status query.
    Settle(seen + 1);
    for (std::size_t i = seen; i < server->Seen().size(); ++i)
        EXPECT_NE(server->Seen()[i].target.rfind("/mini/order/queryOrderStatus", 0), 0u) << server->Seen()[i].target;
    EXPECT_EQ(grants, Lines{"success"}) << "the payment's callbacks answered once";
    EXPECT_EQ(done.size(), 1u);
    EXPECT_TRUE(replays.empty());
    EXPECT_EQ(OrsinaSDK_GrantedOrders::StateOf("CP-1"), OrsinaSDK_GrantedOrders::State::Acknowledged);
}

TEST_F(OppoPlatform, AFailedPaymentDropsItsBuyRecordAtOnce) {
    Pay();
    // The id comes back with quotes around it and still has to match the record CP-1. No frames
    // run before the checks, so the record is dropped within the call, without asking the service.
    oppo->CallPayBack(Result(false, "\"CP-1\""));
    EXPECT_EQ(States(), "");
    EXPECT_EQ(grants, Lines{"fail"});
    EXPECT_FALSE(oppo->isPaying);
}

TEST_F(OppoPlatform, TheForegroundReconcilesOnlyWithoutAnOpenPaymentAndOnceReissueIsAllowed) {
    // Stands for an order left over from an earlier run: it is written straight to the local
    // records, with no CallPay and so no callbacks waiting for it.
    oppo->addOrderBOBaseLocal(Order("OLD-1", "订单名称", 8, "buy"));
    oppo->ReturnBack();
    Frames(3);
    EXPECT_TRUE(server->Seen().empty()) << "re-issue not yet allowed";

    Facade().CanStartReplacementOrder();
    // The baseline is taken after re-issue is allowed, so a request made by that call itself is
    // not put down to ReturnBack.
    const std::size_t afterStart = server->Seen().size();
    oppo->isPaying = true;
    oppo->ReturnBack();
    Frames(3);
    EXPECT_EQ(server->Seen().size(), afterStart) << "a payment is open";

    oppo->isPaying = false;
    oppo->ReturnBack();
    ASSERT_TRUE(Settle(afterStart + 1));
    EXPECT_EQ(server->Seen().back().target, "/mini/order/queryOrderStatus?orderSn=OLD-1&channel=oppo&sourceType=2");
    // Statue "2" confirms through the replacement-order panel before the grant.
    Facade().ConfirmReplacementOrderPanel();
    Frames(60);
    // With no payment callbacks for OLD-1, the grant goes through payOutAwarding with the action
    // id 8 from the stored record.
    EXPECT_EQ(replays, Lines{"8 OLD-1"});
}

TEST_F(OppoPlatform, HostMessagesAndAdvertResults) {
    OrsinaSDK_ConfigData::adUnitIds().oppoBannerId = "b1";
    OrsinaSDK_ConfigData::adUnitIds().oppoVideoId = "v1";
    OrsinaSDK_ConfigData::adUnitIds().oppoSpotADId = "s1";
    oppo->ad_track_log = false;
    int banner = 0, video = 0, videoFailed = 0;
    oppo->Init();
    oppo->showBanner([&] { ++banner; });
    oppo->hideBanner();
    oppo->showRewardVideo([&] { ++video; }, [&] { ++videoFailed; });
    oppo->showSpotByPause();
    EXPECT_EQ(host, (Lines{R"({"CallType":"login"})", R"({"CallType":"showBanner","oppoBannerId":"b1"})",
                           R"({"CallType":"hideBanner"})", R"({"CallType":"showRewardVideo","oppoVideoId":"v1"})",
                           R"({"CallType":"showSpot","oppoSpotADId":"s1"})"}));
    oppo->BannerSuccess();
    oppo->VideoSuccess();
    oppo->VideoSuccess();  // a repeated message rewards once
    oppo->VideoFail();
    oppo->showSpotSuccess();
    EXPECT_EQ(banner, 1);
    EXPECT_EQ(video, 1);
    // The success has already used up the video request, so the later failure finds no callback to
    // run.
    EXPECT_EQ(videoFailed, 0);
    OrsinaSDK_StorageMgr& s = OrsinaSDK_StorageMgr::GetInstance();
    EXPECT_EQ(s.GetInt("showcount_banner", 0, true), 1);
    // The counter stands at 2 although the reward ran once, so it must not be read as the number
    // of rewards.
    EXPECT_EQ(s.GetInt("showcount_video", 0, true), 2);
    EXPECT_EQ(s.GetInt("showcount_spot", 0, true), 1);
    EXPECT_EQ(oppo->GetPlatformString(), "oppo");
    oppo->isOpenPayParam = false;
    EXPECT_FALSE(oppo->isOpenPay());
    // The editor test switch overrides isOpenPayParam, which is still false here.
    OrsinaSDK_GlobalValue::SetIsEditorTest(true);
    EXPECT_TRUE(oppo->isOpenPay());
}

}  // namespace
}  // namespace qm::test
