// Order reconciliation of the base platform against a publisher server on 127.0.0.1: the
// single-order query, the status update, the batch query, replays, and two checks of one
// order at the same time.
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/net/OrsinaSDK_MD5.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "sdk_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using Order = OrsinaSDKBase::saveLocalOrderInfo;
using Lines = std::vector<std::string>;

struct Answer {
    int status = 200;
    std::string body;
};

class Reconciliation : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        server = std::make_unique<TestServer>([this](const LoopbackRequest& req, LoopbackResponse& res) {
            Answer a;
            {
                std::unique_lock<std::mutex> lock(mutex);
                held.wait_for(lock, std::chrono::seconds(10), [this] { return !hold; });
                for (const auto& [prefix, answer] : answers)
                    if (req.path.rfind(prefix, 0) == 0) a = answer;
            }
            res.status = a.status;
            res.body = a.body;
        });
        GameConfig::SetServerRoot(server->Root());
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        base = std::make_shared<OrsinaSDKBase>();
        Facade().SetSdk(base);
        Facade().payOutAwarding = [this](int action, const std::string& order, std::function<void()> done) {
            grants.push_back(std::to_string(action) + " " + order);
            pendingDone.push_back(std::move(done));
        };
        Set("/mini/order/updateOrderStatus", 200, R"({"code":200,"msg":"ok"})");
        Facade().ascribeto = OrsinaSDKManager::Ascribeto{1, 0};
        ArchiveHooks::Reports reports;
        reports.event = [this](const Json& p) { analytics.push_back(p.dump()); };
        ArchiveHooks::SetReports(std::move(reports));
        Set("/api/goods/getGameGoodsByAIdUnSec", 200, R"({"code":200,"data":{"price":6.9}})");
    }
    void TearDown() override {
        Release();
        HttpClient::Reset();
        server.reset();
        SdkTest::TearDown();
    }
    void Set(const std::string& prefix, int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex);
        answers[prefix] = {status, std::move(body)};
    }
    void Hold() {
        std::lock_guard<std::mutex> lock(mutex);
        hold = true;
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            hold = false;
        }
        held.notify_all();
    }
    static std::string Paid() { return R"({"code":200,"data":{"payCode":"SUCCESS"}})"; }
    // Frames until the server has seen n requests and their answers have been handled.
    bool Settle(std::size_t n) {
        bool ok = RunFramesUntil([&] { return server->Seen().size() >= n; });
        for (int i = 0; i < 20; ++i) {
            HttpClient::WaitForActivity(5);
            Frames(1);
        }
        return ok;
    }
    std::size_t Count(const std::string& target) {
        const Lines t = Targets();
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), target));
    }
    Lines Targets() {
        Lines out;
        for (const SeenRequest& r : server->Seen()) out.push_back(r.method + " " + r.target);
        return out;
    }
    std::string States() {
        std::string out;
        for (const Order& o : base->ReadOrders()) out += o.orderId + ":" + o.state + " ";
        return out;
    }
    static std::string Query(const std::string& id, const std::string& statue = "3") {
        return "GET /mini/order/queryOrderStatus?orderSn=" + id + "&channel=base&sourceType=" + statue;
    }
    static std::string Update(const std::string& encodedId, const std::string& plainId) {
        return "PUT /mini/order/updateOrderStatus?orderSn=" + encodedId + "&status=4&sign=" +
               OrsinaSDK_MD5::MD5Php(OrsinaSDK_MD5::MD5Php(plainId + "4")) + "&channel=base";
    }

    std::unique_ptr<TestServer> server;
    std::mutex mutex;
    std::condition_variable held;
    bool hold = false;
    std::map<std::string, Answer> answers;
    // The analytics pay events of one code, amount and pay id.
    std::size_t PayEvents(const std::string& code, int payId, int amount) const {
        const std::string event = R"({"eventName":"PayEvent","eventCode":")" + code + R"(","payAmount":)" +
                                  std::to_string(amount) + R"(,"payActionId":)" + std::to_string(payId) + "}";
        return static_cast<std::size_t>(std::count(analytics.begin(), analytics.end(), event));
    }

    std::shared_ptr<OrsinaSDKBase> base;
    Lines analytics;
    Lines grants;
    std::vector<std::function<void()>> pendingDone;
};

TEST_F(Reconciliation, TheStoreKeepsOneRecordPerOrderIdAndItsStates) {
    base->addOrderBOBaseLocal(Order("\"A1\"", "gems", 5, "buy"));
    base->addOrderBOBaseLocal(Order("A1", "gems again", 6, "buy"));
    base->addOrderBOBaseLocal(Order("B2", "pass", 7, "buy"));
    EXPECT_EQ(States(), "A1:buy B2:buy ");
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetString("orsina_OrderBO", "", true),
              R"([{"orderId":"A1","name":"gems","action_id":5,"state":"buy"},{"orderId":"B2","name":"pass","action_id":7,"state":"buy"}])");
    EXPECT_EQ(base->getActionIDByOrderID("\"B2\""), 7);
    EXPECT_EQ(base->getActionIDByOrderID("C3"), -1);
    base->setOrderBOBaseLocal("A1", "give");
    EXPECT_EQ(base->getOrderLocalStatus("A1"), "give");
    const std::string before = OrsinaSDK_StorageMgr::GetInstance().GetString("orsina_OrderBO", "", true);
    base->setOrderBOBaseLocal("unknown", "give");
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetString("orsina_OrderBO", "", true), before);
    base->setOrderBOBaseLocal("B2", "cancel");
    base->setOrderBOBaseLocal("A1", "giveLog");
    EXPECT_EQ(States(), "");
    // A store that cannot be read is left as it is.
    OrsinaSDK_StorageMgr::GetInstance().SetString("orsina_OrderBO", "[{broken", true);
    base->addOrderBOBaseLocal(Order("D4", "x", 1, "buy"));
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetString("orsina_OrderBO", "", true), "[{broken");
}

TEST_F(Reconciliation, ASingleQueryGrantsAPaidOrderAndDropsAnUnpaidOne) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string statesAfter;
        Lines grants;
    };
    const std::vector<Case> cases = {
        {"paid", 200, Paid(), "#:buy ", {"5 #"}},
        {"not paid", 200, R"({"code":200,"data":{"payCode":"NOTPAY"}})", "", {}},
        {"refused", 200, R"({"code":500,"data":{"payCode":"SUCCESS"}})", "", {}},
        {"server error", 500, "oops", "#:buy ", {}},
        {"not json", 200, "<html>", "#:buy ", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case its own order: the one granted stays granted.
        const std::string id = "A" + std::to_string(++n);
        auto replace = [&](std::string text) {
            if (std::size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, id);
            return text;
        };
        OrsinaSDK_StorageMgr::GetInstance().SetString("orsina_OrderBO", "", true);
        grants.clear();
        Set("/mini/order/queryOrderStatus", c.status, c.body);
        base->addOrderBOBaseLocal(Order(id, "gems", 5, "buy"));
        const std::size_t seen = server->Seen().size();
        base->checkPayOrder("3");
        ASSERT_TRUE(Settle(seen + 1));
        EXPECT_EQ(Targets()[seen], Query(id));
        EXPECT_EQ(States(), replace(c.statesAfter));
        Lines expected;
        for (const std::string& g : c.grants) expected.push_back(replace(g));
        EXPECT_EQ(grants, expected);
    }
}

TEST_F(Reconciliation, AGrantedOrderIsReportedAndLeavesTheStoreWhenTheServerAcknowledges) {
    Set("/mini/order/queryOrderStatus", 200, Paid());
    base->addOrderBOBaseLocal(Order("A&1?x", "gems", 5, "buy"));
    base->checkPayOrder("3");
    ASSERT_TRUE(Settle(2));  // the query and the goods lookup of the pay event
    ASSERT_EQ(grants, Lines{"5 A&1?x"});
    EXPECT_EQ(Targets()[0], Query("A%261%3Fx"));
    EXPECT_EQ(PayEvents("70001", 5, 6), 1u);
    pendingDone[0]();
    EXPECT_EQ(States(), "A&1?x:give ");
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(Targets()[2], Update("A%261%3Fx", "A&1?x"));
    EXPECT_EQ(States(), "");
    EXPECT_TRUE(OrsinaSDK_GrantedOrders::WasGranted("A&1?x"));
}

TEST_F(Reconciliation, AFailedAcknowledgementIsSentAgainByTheNextCheckWithoutABuyRecord) {
    Set("/mini/order/updateOrderStatus", 200, R"({"code":500,"msg":"later"})");
    base->addOrderBOBaseLocal(Order("G1", "gems", 5, "give"));
    base->addOrderBOBaseLocal(Order("G2", "gems", 5, "give"));
    base->checkPayOrder("1");
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(Targets(), Lines{Update("G1", "G1")});
    EXPECT_EQ(States(), "G1:give G2:give ");
    Set("/mini/order/updateOrderStatus", 200, R"({"code":200,"msg":"ok"})");
    base->checkPayOrder("1");
    ASSERT_TRUE(Settle(2));
    EXPECT_EQ(States(), "G2:give ");
    EXPECT_TRUE(grants.empty());
    // An empty store sends nothing at all.
    OrsinaSDK_StorageMgr::GetInstance().SetString("orsina_OrderBO", "", true);
    base->checkPayOrder("1");
    Settle(2);
    EXPECT_EQ(server->Seen().size(), 2u);
}

TEST_F(Reconciliation, OneCallChecksOnlyTheFirstOpenBuyRecord) {
    Set("/mini/order/queryOrderStatus", 500, "");
    base->addOrderBOBaseLocal(Order("A1", "a", 5, "buy"));
    base->addOrderBOBaseLocal(Order("B2", "b", 6, "buy"));
    base->checkPayOrder("3");
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(Targets(), Lines{Query("A1")});
    base->checkPayOrder("3");
    ASSERT_TRUE(Settle(2));
    EXPECT_EQ(Targets()[1], Query("A1")) << "a failed query keeps its record first in line";
}

TEST_F(Reconciliation, TwoChecksOfOneOrderNeverOpenTwoQueriesNorGrantTwice) {
    Set("/mini/order/queryOrderStatus", 200, Paid());
    base->addOrderBOBaseLocal(Order("A1", "a", 5, "buy"));
    Hold();
    base->checkPayOrder("3");
    base->checkPayOrder("3");  // the first query is still open
    Release();
    ASSERT_TRUE(Settle(2));
    EXPECT_EQ(Count(Query("A1")), 1u);
    ASSERT_EQ(grants, Lines{"5 A1"});
    // While the game has not finished granting, a new check asks nothing.
    const std::size_t seen = server->Seen().size();
    base->checkPayOrder("3");
    Settle(seen);
    EXPECT_EQ(server->Seen().size(), seen);
    pendingDone[0]();
    pendingDone[0]();  // a completion run twice reports once
    ASSERT_TRUE(Settle(seen + 1));
    EXPECT_EQ(Count(Update("A1", "A1")), 1u);
    // The same order recorded again later (a replayed creation) is never granted again.
    base->addOrderBOBaseLocal(Order("A1", "a", 5, "buy"));
    base->checkPayOrder("3");
    ASSERT_TRUE(Settle(seen + 2));
    EXPECT_EQ(grants, Lines{"5 A1"});
    EXPECT_EQ(Targets().back(), Update("A1", "A1"));
    EXPECT_EQ(PayEvents("70001", 5, 6), 1u);
}

TEST_F(Reconciliation, WithStatue1ThePaidOrderWaitsForTheReplacementPanel) {
    Set("/mini/order/queryOrderStatus", 200, Paid());
    base->addOrderBOBaseLocal(Order("A1", "a", 5, "buy"));
    int opened = 0;
    Facade().startShowReplacementOrderPanelAct = [&] { ++opened; };
    base->checkPayOrder("1");
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Facade().isShowReplacementOrderPanel());
    EXPECT_TRUE(grants.empty());
    Facade().ConfirmReplacementOrderPanel();
    EXPECT_TRUE(grants.empty()) << "granted when the panel has closed";
    Frames(30);
    EXPECT_EQ(grants, Lines{"5 A1"});
    EXPECT_FALSE(Facade().isShowReplacementOrderPanel());
    Facade().ConfirmReplacementOrderPanel();
    Frames(30);
    EXPECT_EQ(grants, Lines{"5 A1"});
}

TEST_F(Reconciliation, TheBatchQueryNeverGrantsAnOrderAgain) {
    // An acknowledged record kept by an older store.
    OrsinaSDK_StorageMgr::GetInstance().SetString(
        "orsina_OrderBO", R"([{"orderId":"L1","name":"a","action_id":5,"state":"giveLog"}])", true);
    Set("/mini/app/payment/batchQueryOrderStatus", 200,
        R"({"code":200,"data":[{"orderSn":"X9","orderStatus":2},{"orderSn":"L1","orderStatus":6}]})");
    base->checkPayOrder("1");
    ASSERT_TRUE(Settle(1));
    ASSERT_EQ(Targets(), Lines{"POST /mini/app/payment/batchQueryOrderStatus"});
    EXPECT_EQ(server->Seen()[0].body, R"(["L1"])");
    EXPECT_FALSE(Facade().isShowReplacementOrderPanel());
    EXPECT_TRUE(grants.empty());

    // A re-issue of an order recorded as paid while the batch query was out goes through the
    // panel and is granted once.
    Set("/mini/app/payment/batchQueryOrderStatus", 200, R"({"code":200,"data":[{"orderSn":"P2","orderStatus":6}]})");
    Hold();
    base->checkPayOrder("1");
    base->addOrderBOBaseLocal(Order("P2", "b", 6, "buy"));
    Release();
    ASSERT_TRUE(Settle(2));
    EXPECT_TRUE(Facade().isShowReplacementOrderPanel());
    Facade().ConfirmReplacementOrderPanel();
    Facade().ConfirmReplacementOrderPanel();
    Frames(30);
    EXPECT_EQ(grants, Lines{"6 P2"});
    EXPECT_FALSE(Facade().canClickADAndPay()) << "pay and video are locked for 5 s";
    // A re-issue naming an order the store does not know shows its panel and, when the
    // panel has closed, grants nothing.
    Set("/mini/app/payment/batchQueryOrderStatus", 200, R"({"code":200,"data":[{"orderSn":"Z0","orderStatus":6}]})");
    pendingDone[0]();
    Settle(server->Seen().size());
    const std::size_t seen = server->Seen().size();
    OrsinaSDK_StorageMgr::GetInstance().SetString(
        "orsina_OrderBO", R"([{"orderId":"L1","name":"a","action_id":5,"state":"giveLog"}])", true);
    base->checkPayOrder("1");
    ASSERT_TRUE(Settle(seen + 1));
    EXPECT_TRUE(Facade().isShowReplacementOrderPanel());
    LogCapture log;
    Facade().ConfirmReplacementOrderPanel();
    Frames(30);
    EXPECT_FALSE(Facade().isShowReplacementOrderPanel());
    EXPECT_TRUE(log.Contains("  本地actionid没有获取到"));
    EXPECT_EQ(grants, Lines{"6 P2"});
    EXPECT_FALSE(OrsinaSDK_GrantedOrders::IsOpen("Z0")) << "a later re-issue of it is looked at again";
}

TEST_F(Reconciliation, TheFacadeRunsTheOrderCheckOnTheThirdRequestOnly) {
    base->addOrderBOBaseLocal(Order("G1", "gems", 5, "give"));
    Facade().checkPayOrder("1");
    Facade().checkPayOrder("1");
    Settle(0);
    EXPECT_TRUE(server->Seen().empty());
    Facade().checkPayOrder("1");
    ASSERT_TRUE(Settle(1));
    Facade().checkPayOrder("1");
    Settle(1);
    EXPECT_EQ(server->Seen().size(), 1u);
}

}  // namespace
}  // namespace qm::test
