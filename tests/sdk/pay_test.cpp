// Payments and rewarded videos of the facade through the Java side of the phone: the
// refusals, the pay results by flag, the ledger of paid orders across replies and restarts,
// and the debounce and overlay of videos.
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/OrsinaSDK_Loading.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk_test_support.h"

namespace qm::test {
namespace {

using Util = OrsinaSDK_AndroidUtil;
using Lines = std::vector<std::string>;

// Fixture for one game process on the phone. Paid and replayed orders put their grants into
// pending, and GrantAll() runs them later, which leaves room for repeated replies or a restart
// between hand-over and grant. journal holds what the game was told, events the reported event
// names and acks the acknowledgements that got through.
class Pay : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartPhone();
    }
    // The facade and the receiver of one process on the phone.
    void StartPhone() {
        // Tests call this again after NewProcess() or after removing the grant routine, so
        // whatever a process needs to take payments has to be set up here and not in SetUp.
        OnAndroid();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        Facade().SetSdk(std::make_shared<OrsinaSDKForAndroid>());
        Util::GetInstance();
        // The acknowledgements that reach the Java side.
        JavaBridge::SetHandler(Util::kJsUtilClass, "callPayBack", [this](const JavaBridge::Args&) -> JavaValue {
            // Throwing before the count means that acks holds only the acknowledgements that
            // reached the Java side.
            if (javaDown) throw std::runtime_error("the Java side is gone");
            ++acks;
            return {};
        });
        ArchiveHooks::Reports reports;
        reports.event = [this](const Json& p) { events.push_back(JsonUtil::GetString(p, "eventName")); };
        ArchiveHooks::SetReports(std::move(reports));
        // The game's grant routine: grants (a count per order in the preferences, not
        // committed by itself) and runs the completion when the test says.
        Facade().payOutAwarding = [this](int action, const std::string& order, std::function<void()> done) {
            journal.push_back("handed " + std::to_string(action) + " " + order);
            // The order id is copied into the closure because it has to outlive this call. The
            // count goes up before the completion runs, so the grant is already in the preferences
            // when the completion leads to an acknowledgement.
            pending.push_back([order, done = std::move(done)] {
                Preferences::SetInt("granted_" + order, Preferences::GetInt("granted_" + order, 0) + 1);
                if (done) done();
            });
        };
    }
    // Returns whether the facade accepted the request, which says nothing about the payment's
    // outcome; that arrives in journal as "paid N" or "failed N".
    bool Buy(int payId) {
        return Facade().CallPay(
            payId,
            [this, payId](std::function<void()> done) {
                journal.push_back("paid " + std::to_string(payId));
                if (done) {
                    pending.push_back([done = std::move(done)] {
                        // The success callback is not given an order id, so purchases answered
                        // live share the key granted_live, while replayed orders are counted under
                        // their own id.
                        Preferences::SetInt("granted_live", Preferences::GetInt("granted_live", 0) + 1);
                        done();
                    });
                } else {
                    // An empty completion is a valid case, seen in test mode: nothing is queued,
                    // so GrantAll() has nothing to run for it.
                    journal.push_back("no completion");
                }
            },
            [this, payId](std::function<void()>) { journal.push_back("failed " + std::to_string(payId)); });
    }
    void GrantAll() {
        // The list is moved out first, so a grant that queues another one does not change the
        // vector being looped over; the new entry waits for the next GrantAll().
        std::vector<std::function<void()>> now = std::move(pending);
        pending.clear();
        for (auto& f : now) f();
    }
    // Reads the bridge's call log, which tests empty with ClearCalls(); acks is a count of the
    // fixture's own and is not touched by that.
    static int PayBacks() { return JavaBridge::CountCalls(Util::kJsUtilClass, "callPayBack"); }
    static int JavaPays() { return JavaBridge::CountCalls(Util::kJsUtilClass, "callPay"); }
    // Rounds to the nearest frame. At 64 frames a second, 2.05 s is 131.2 and gives 131 frames,
    // just past the 128 of a 2 s debounce.
    static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    Lines journal;
    Lines events;
    std::vector<std::function<void()>> pending;
    int acks = 0;
    bool javaDown = false;
};

TEST_F(Pay, RefusedRequestsCallNothingAndReachNoJava) {
    struct Case {
        const char* name;
        bool routine;
        int isOpenPay;  // the Java switch, 0 opens payments
        bool debounced;
    };
    const std::vector<Case> cases = {
        {"no grant routine", false, 0, false},
        {"payments closed", true, 1, false},
        {"within the debounce", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        java.integers["isOpenPay"] = c.isOpenPay;
        if (!c.routine) Facade().payOutAwarding = nullptr;
        if (c.debounced) Facade().DOAdAndCallPayStart(2);
        JavaBridge::ClearCalls();
        journal.clear();
        EXPECT_FALSE(Buy(5));
        // No request went out, so even a paid reply with the right pay id must find nothing to
        // answer.
        JavaSide::Reply(JavaSide::Pay(1, 5));
        Frames(2);
        EXPECT_EQ(JavaPays(), 0);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(Util::PayPending());
        // Undoes what the row changed: this ends the debounce, and StartPhone() puts the grant
        // routine back.
        Facade().DOAdAndCallPayCallBack();
        StartPhone();
    }
}

TEST_F(Pay, EachPayResultFlagDoesWhatItsRowSays) {
    struct Case {
        const char* name;
        std::string reply;  // empty: no reply
        Lines told;         // what the game is told (and the grants handed over)
        Lines eventsAfterGrant;
        int payBacksBeforeGrant;
        int payBacksAfterGrant;
        bool debounceEndsAtOnce;
    };
    // In the replay row pay id 5 is pending while the reply is for 7. It therefore goes to
    // payOutAwarding as "handed 7 R-1", and the purchase callback is not run. Only the failed row
    // frees the debounce early; a paid reply leaves it to run its 2 s.
    const std::vector<Case> cases = {
        {"paid", JavaSide::Pay(1, 5, "P-1"), {"paid 5"}, {"android_pay_suc"}, 0, 1, false},
        {"failed", JavaSide::Pay(0, 5), {"failed 5"}, {"android_pay_error"}, 0, 0, true},
        {"replayed order", JavaSide::Pay(2, 7, "R-1"), {"handed 7 R-1"}, {}, 0, 1, false},
        {"another flag", JavaSide::Pay(4, 5), {}, {}, 0, 0, false},
        {"no reply", "", {}, {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        events.clear();
        JavaBridge::ClearCalls();
        ASSERT_TRUE(Buy(5));
        EXPECT_EQ(JavaPays(), 1);
        EXPECT_TRUE(OrsinaSDK_Loading::GetInstance()->GetIsShow()) << "the overlay covers the wait";
        EXPECT_FALSE(Facade().canClickADAndPay());
        if (!c.reply.empty()) JavaSide::Reply(c.reply);
        Frames(2);
        EXPECT_EQ(journal, c.told);
        EXPECT_EQ(PayBacks(), c.payBacksBeforeGrant) << "nobody hears of a delivery before its grant";
        EXPECT_EQ(Facade().canClickADAndPay(), c.debounceEndsAtOnce);
        GrantAll();
        EXPECT_EQ(PayBacks(), c.payBacksAfterGrant);
        EXPECT_EQ(events, c.eventsAfterGrant);
        Seconds(2.05f);
        EXPECT_TRUE(Facade().canClickADAndPay()) << "the debounce ends after its 2 s";
        // Several rows leave payment 5 unanswered, so the receiver is built anew and the next row
        // does not start with a payment still pending.
        Util::ResetForTests();
        Util::GetInstance();
    }
}

TEST_F(Pay, TwoPaymentsASecondApartSendOnlyTheFirst) {
    ASSERT_TRUE(Buy(5));
    Seconds(1.0f);
    EXPECT_FALSE(Buy(6));
    // 64 and 67 frames make 131 since the first payment. The refused attempt in between did not
    // restart the debounce, or this purchase would be refused as well.
    Seconds(1.05f);
    EXPECT_TRUE(Buy(6)) << "2 s after the first";
    EXPECT_EQ(JavaPays(), 2);
    // A failed payment frees the next one at once.
    JavaSide::Reply(JavaSide::Pay(0, 6));
    Frames(1);
    EXPECT_TRUE(Buy(7));
}

TEST_F(Pay, OffThePhoneAPaymentStartsTheDebounceAndDoesNothingElse) {
    Application::SetPlatform(RuntimePlatform::Desktop);
    JavaBridge::ClearCalls();
    // Returns true although no callback will follow, so a caller must not take true as a sign that
    // an answer is on its way.
    EXPECT_TRUE(Buy(5));
    Frames(2);
    EXPECT_FALSE(Facade().canClickADAndPay());
    EXPECT_TRUE(JavaBridge::Calls().empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
}

#if QM_DEBUG_TOOLS
TEST_F(Pay, TestModeSucceedsAtOnceEvenWithPaymentsClosedButNotWhenRefused) {
    OrsinaSDK_GlobalValue::SetIsTestVideo(true);
    java.integers["isOpenPay"] = 1;
    EXPECT_TRUE(Facade().isOpenPay());
    EXPECT_TRUE(Buy(5));
    EXPECT_EQ(journal, (Lines{"paid 5", "no completion"}));
    EXPECT_EQ(JavaPays(), 0);
    EXPECT_FALSE(Buy(5)) << "within the debounce";
    // The debounce is ended first, so that the next refusal can only come from the missing grant
    // routine.
    Facade().DOAdAndCallPayCallBack();
    Facade().payOutAwarding = nullptr;
    EXPECT_FALSE(Buy(5)) << "no grant routine";
    EXPECT_EQ(journal.size(), 2u);
    OrsinaSDK_GlobalValue::SetIsTestVideo(false);
}
#endif

// The ledger across replies and restarts. Steps: "buy N", a Java reply "paid N ID" (flag 1)
// or "replay N ID" (flag 2), "grant" (the game grants what it was handed and runs the
// completions), "restart" (a new process on the same preferences), "java-down" / "java-up"
// (the acknowledgement call fails, as when the process dies right before it).
TEST_F(Pay, APaidOrderIsGrantedOnceAndAcknowledgedOnlyAfterItsGrantIsSaved) {
    struct Case {
        const char* name;
        Lines steps;
        int handed;     // grants handed to the game (fresh ones)
        int granted;    // the grant counts of every order, summed
        int payBacks;   // acknowledgements that reached the Java side
    };
    // In "killed before the grant" the first hand-over dies with its process and the replay hands
    // the order over again: two handed, one granted, one acknowledged. With java-down the grant is
    // saved but its acknowledgement fails, so the replay only acknowledges. After a delivery each
    // replay is acknowledged again, hence 1 + 2 = 3, whereas a repeated flag 1 reply with no
    // purchase pending is not.
    const std::vector<Case> cases = {
        {"paid, granted", {"buy 5", "paid 5 O1", "grant"}, 1, 1, 1},
        {"paid reply repeated", {"buy 5", "paid 5 O1", "paid 5 O1", "grant", "paid 5 O1"}, 1, 1, 1},
        {"replayed after its delivery: acknowledged only",
         {"buy 5", "paid 5 O1", "grant", "replay 5 O1", "replay 5 O1"}, 1, 1, 3},
        {"the same order's reply for a later purchase grants nothing",
         {"buy 5", "paid 5 O1", "grant", "restart", "buy 5", "paid 5 O1"}, 1, 1, 2},
        {"replayed twice before its grant", {"replay 5 O1", "replay 5 O1", "grant"}, 1, 1, 1},
        {"reply for another product", {"buy 5", "paid 6 O2", "grant"}, 0, 0, 0},
        {"reply with nothing pending", {"paid 5 O3", "grant"}, 0, 0, 0},
        {"a reply that never comes", {"buy 5", "grant", "restart"}, 0, 0, 0},
        {"killed before the grant: granted at the replay",
         {"buy 5", "paid 5 O1", "restart", "replay 5 O1", "grant"}, 2, 1, 1},
        {"killed between the saved grant and its acknowledgement",
         {"java-down", "buy 5", "paid 5 O1", "grant", "restart", "java-up", "replay 5 O1", "grant"}, 1, 1, 1},
        {"a granted order replayed in a later run", {"replay 9 O4", "grant", "restart", "replay 9 O4"}, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the ledger and the grant counts of the row before. This must not happen at a
        // "restart" step, where the preferences are what carries over.
        Preferences::DeleteAll();
        NewProcess();
        StartPhone();
        journal.clear();
        pending.clear();
        acks = 0;
        javaDown = false;
        for (const std::string& step : c.steps) {
            std::istringstream in(step);
            std::string verb, order;
            // Steps with fewer words leave the rest unset: "grant" gives id 0 and an empty order,
            // and "buy 5" an empty order. Those branches do not use the missing values.
            int id = 0;
            in >> verb >> id >> order;
            if (verb == "buy") {
                // Ends any debounce, so that a second "buy" in the same row is not refused for
                // coming too soon.
                Facade().DOAdAndCallPayCallBack();
                ASSERT_TRUE(Buy(id));
            } else if (verb == "paid" || verb == "replay") {
                JavaSide::Reply(JavaSide::Pay(verb == "paid" ? 1 : 2, id, order));
                Frames(2);
            } else if (verb == "grant") {
                GrantAll();
            } else if (verb == "restart") {
                NewProcess();
                // Grants that were handed over but not run are lost with the process; keeping them
                // would let a dead process still grant.
                pending.clear();
                StartPhone();
            } else if (verb == "java-down" || verb == "java-up") {
                javaDown = verb == "java-down";
            }
        }
        int handed = 0;
        // Live purchases log "paid N" and replays "handed N ID"; both are hand-overs of a grant,
        // so both are counted.
        for (const std::string& line : journal)
            if (line.rfind("handed", 0) == 0 || line.rfind("paid", 0) == 0) ++handed;
        int granted = Preferences::GetInt("granted_live", 0);
        for (const char* o : {"O1", "O2", "O3", "O4"}) granted += Preferences::GetInt(std::string("granted_") + o, 0);
        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(granted, c.granted);
        EXPECT_EQ(acks, c.payBacks);
        // Each row must end with no granted order still waiting for its acknowledgement, including
        // the rows in which nothing was granted.
        EXPECT_TRUE(OrsinaSDK_GrantedOrders::Unacknowledged().empty());
    }
}

// With a ledger that cannot be parsed there is no telling whether O1 was granted before. Granting
// could pay out twice and acknowledging could lose the order, so neither happens, and the stored
// text is not overwritten.
TEST_F(Pay, AnUnreadableLedgerHoldsEveryOrderBackAndIsKept) {
    Preferences::SetString(OrsinaSDK_GrantedOrders::kLedgerKey, "{not json");
    JavaSide::Reply(JavaSide::Pay(2, 5, "O1"));
    Frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(PayBacks(), 0) << "the Java side keeps the order";
    EXPECT_EQ(Preferences::GetString(OrsinaSDK_GrantedOrders::kLedgerKey), "{not json");
}

// ---- Rewarded videos ----

class Video : public Pay {
protected:
    bool Watch() {
        return Facade().showRewardVideo([this] { journal.push_back("watched"); },
                                        [this] { journal.push_back("not watched"); });
    }
    // The message carries a flag but nothing that names a video, so an answer belongs to whichever
    // request is pending at the time.
    static void Answer(int flag) { JavaSide::Reply(R"({"code":2200,"flag":)" + std::to_string(flag) + "}"); }
};

TEST_F(Video, AVideoAnswersOnceThroughTheJavaSideAndEndsTheDebounceWithItsAnswer) {
    struct Case {
        int flag;
        Lines told;
        Lines kova;
    };
    // Only flag 1 counts as watched. Flag 3 is treated like 0, so an unknown flag gives no reward.
    const std::vector<Case> cases = {
        {1, {"watched"}, {"event(\"激励视频展示完成\")"}},
        {0, {"not watched"}, {}},
        {3, {"not watched"}, {}},
    };
    OrsinaSDK_ConfigData::SetIsKovaDot(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        journal.clear();
        JavaBridge::ClearCalls();
        ASSERT_TRUE(Watch());
        // Videos go out through the same Java method as payments, so the payment counter also
        // counts video requests.
        EXPECT_EQ(JavaPays(), 1);
        EXPECT_TRUE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
        EXPECT_TRUE(OrsinaSDKManager::RewardVideoPending());
        EXPECT_FALSE(Watch()) << "refused while the first plays (debounce)";
        Answer(c.flag);
        Frames(1);
        EXPECT_EQ(journal, c.told);
        EXPECT_EQ(JavaSide::KovaCalls(), c.kova);
        EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
        EXPECT_FALSE(OrsinaSDKManager::RewardVideoPending());
        EXPECT_TRUE(Facade().canClickADAndPay()) << "an answer ends the debounce at once";
        Answer(c.flag);
        Frames(1);
        EXPECT_EQ(journal, c.told) << "a repeated answer finds nothing";
    }
}

TEST_F(Video, AVideoRequestWithoutAnAnswerIsReplacedByTheNextAfterTheDebounce) {
    ASSERT_TRUE(Watch());
    Seconds(2.05f);
    ASSERT_TRUE(Watch());
    // Two requests were made and one answer comes. The second request has replaced the callbacks
    // of the first, so a single "watched" is logged and not two.
    Answer(1);
    Frames(1);
    EXPECT_EQ(journal, Lines{"watched"}) << "one answer, one action";
    Seconds(6.0f);
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
}

TEST_F(Video, OffThePhoneAVideoSucceedsWithinTheCall) {
    Application::SetPlatform(RuntimePlatform::Desktop);
    ASSERT_TRUE(Watch());
    EXPECT_EQ(journal, Lines{"watched"});
    // No frame has run since Watch(), so the debounce ended within the call. A payment off the
    // phone differs: it leaves the debounce running.
    EXPECT_TRUE(Facade().canClickADAndPay());
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
}

#if QM_DEBUG_TOOLS
TEST_F(Video, TestModeSucceedsAtOnceAndKeepsTheDebounce) {
    OrsinaSDK_GlobalValue::SetIsTestVideo(true);
    ASSERT_TRUE(Watch());
    EXPECT_EQ(journal, Lines{"watched"});
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
    EXPECT_EQ(JavaPays(), 0);
    // The reward came within the call but the debounce still holds, unlike off the phone, so the
    // next video has to wait the full 2 s.
    EXPECT_FALSE(Watch()) << "a second call within 2 s";
    Seconds(2.05f);
    EXPECT_TRUE(Watch());
    OrsinaSDK_GlobalValue::SetIsTestVideo(false);
}
#endif

}  // namespace
}  // namespace qm::test
