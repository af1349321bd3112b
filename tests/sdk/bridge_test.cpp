// The Java bridge both ways through a stand-in of the phone's Java side: every call with its
// arguments, the fixed texts and defaults of failed calls, and every reply code, including
// late, repeated and malformed replies.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/OrsinaSDK_Loading.h"
#include "platform/device/Preferences.h"
#include "platform/ui/EventTrigger.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk_test_support.h"

namespace qm::test {
namespace {

using Util = OrsinaSDK_AndroidUtil;
using Lines = std::vector<std::string>;

class Bridge : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        OnAndroid();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        Util::GetInstance();
        ArchiveHooks::Reports reports;
        reports.event = [this](const Json& p) { events.push_back(JsonUtil::GetString(p, "eventName")); };
        ArchiveHooks::SetReports(std::move(reports));
        JavaBridge::ClearCalls();
    }
    // A payment whose handlers write into the journal and keep the completion action.
    void Pay(int payId) {
        Util::CallPay(
            payId,
            [this, payId](std::function<void()> done) {
                journal.push_back("paid " + std::to_string(payId));
                completion = std::move(done);
            },
            [this, payId](std::function<void()> action) {
                journal.push_back("failed " + std::to_string(payId) + (action ? " with action" : ""));
            },
            nullptr);
    }
    void Video() {
        Util::callRewardedVideo(Util::ACTION_AD_WATCH,
                                std::make_shared<OrsinaSDK_WatchingVedio>([this] { journal.push_back("watched"); },
                                                                          [this] { journal.push_back("not watched"); }),
                                false);
    }
    void RegisterGrant() {
        Facade().payOutAwarding = [this](int action, const std::string& order, std::function<void()> done) {
            journal.push_back("grant " + std::to_string(action) + " " + order);
            grants.push_back(std::move(done));
        };
    }
    static int PayBacks() { return JavaBridge::CountCalls(Util::kJsUtilClass, "callPayBack"); }

    Lines journal;
    Lines events;
    std::function<void()> completion;
    std::vector<std::function<void()>> grants;
};

TEST_F(Bridge, EveryCallReachesItsJavaMethodWithItsArguments) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string expected;
    };
    OrsinaSDKForAndroid android;
    const std::vector<Case> cases = {
        {"banner show", [&] { android.showBanner(); }, "callAndroid(2102)"},
        {"banner hide", [&] { android.hideBanner(); }, "callAndroid(2103)"},
        {"rate", [] { Util::callAndroid(Util::ACTION_RATE); }, "callAndroid(1201)"},
        {"payment", [this] { Pay(7); }, "callPay(7)"},
        {"rewarded video", [this] { Video(); }, "callPay(2200)"},
        {"delivered", [] { Util::callPayBack(); }, "callPayBack(1)"},
        {"pause advert", [&] { android.showSpotByPause(); }, "showPauseAd(true,300f)"},
        {"result advert", [&] { android.showSpotByFinish(); }, "showResultAd(true,300f)"},
        {"other advert", [&] { android.showSpotOther(); }, "showOtherSpotsAd(\"Other\")"},
        {"remove adverts", [&] { android.RemoveAD(); }, "openAd(1)"},
        {"level start", [&] { android.DotGameStart("light_Forest", 3); }, "callLevel(\"light_Forest\",3,0)"},
        {"level win", [&] { android.DotGameFinish("dark_Beach", 4); }, "callLevel(\"dark_Beach\",4,1)"},
        {"level fail", [&] { android.DotGameFail("light_Snow", 5); }, "callLevel(\"light_Snow\",5,2)"},
        {"checkpoint", [&] { android.CustomEventDot("MainScene"); }, "gameEvent(\"MainScene\")"},
        {"bool switch", [&] { android.getBoolValue("isVerified", false); }, "getBooleanValue(\"isVerified\")"},
        {"int switch", [] { Util::getIntValue("rate_index", 3); }, "getIngterValue(\"rate_index\")"},
        {"value switch", [&] { android.isOpen("trackNum"); }, "getValue2(\"trackNum\")"},
        {"text value", [&] { android.GetStringValue("isbn"); }, "getStringValue(\"isbn\")"},
        {"player id", [] { Util::GetOpenID(); }, "getValue2(\"openid\")"},
        {"vibrate", [] { Util::Vibrate(40); }, "Vibrate(40)"},
        {"native view", [] { Util::showNativeView(120); }, "showNativeView(120f)"},
        {"close native view", [] { Util::closeNativeView(); }, "closeNativeView()"},
        {"lobby notice", [] { Facade().CanStartReplacementOrder(); }, "gameMain()"},
        {"header", [&] { android.getHeader(); }, "getHeader()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JavaBridge::ClearCalls();
        c.call();
        EXPECT_EQ(JavaSide::JsCalls(), Lines{c.expected});
    }
}

TEST_F(Bridge, AFailedJavaCallLogsItsFixedTextAndGivesItsDefault) {
    struct Case {
        const char* method;
        std::function<void()> call;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"showNativeView", [] { Util::showNativeView(1); }, "没有相应的安卓方法2"},
        {"showPauseAd", [] { Util::showPauseAd(true, 300); }, "没有相应的安卓方法3"},
        {"openAd", [] { Util::RemoveAD(); }, "没有相应的安卓方法openAD"},
        {"showResultAd", [] { Util::showResultAd(true, 300); }, "没有相应的安卓方法5"},
        {"closeNativeView", [] { Util::closeNativeView(); }, "没有相应的安卓方法6"},
        {"callLevel", [] { Util::Dotting("m", 1, 0); }, "没有相应的安卓方法11"},
        {"showOtherSpotsAd", [] { Util::showSpotOther(); }, "没有相应的安卓方法---showOtherSpotsAd"},
        {"gameEvent", [] { Util::CustomEventDot("x"); }, "自定义打点事件失败"},
        {"callAndroid", [] { Util::callAndroid(2102); }, "callAndroid 2102 error"},
        {"callPay", [this] { Pay(9); }, "callAndroid CallPay9 error"},
        {"callPayBack", [] { Util::callPayBack(); }, "callpayBack------error"},
        {"callPay", [this] { Video(); }, "没有相应的安卓方法12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        java.failing = {c.method};
        LogCapture log;
        c.call();
        EXPECT_TRUE(log.Contains(c.text));
    }
    // Reads give their defaults.
    java.failing = {"getBooleanValue", "getIngterValue", "getValue2", "getStringValue", "getHeader"};
    java.booleans["k"] = false;
    java.integers["k"] = 9;
    LogCapture log;
    EXPECT_TRUE(Util::getBoolValue("k", true));
    EXPECT_TRUE(log.Contains("没有相应的安卓方法8"));
    EXPECT_EQ(Util::getIntValue("k", 4), 4);
    EXPECT_TRUE(log.Contains("没有相应的安卓方法7"));
    EXPECT_EQ(Util::isOpenInt("k"), -1);
    EXPECT_EQ(Util::GetStringValue("k"), "");
    EXPECT_EQ(Util::GetOpenID(), std::nullopt);
    EXPECT_EQ(Util::getHeader(), "");
}

TEST_F(Bridge, AFailedPaymentCallShowsNoOverlayAndAFailedVideoCallClosesVideos) {
    java.failing = {"callPay"};
    Pay(3);
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
    Video();
    EXPECT_FALSE(OrsinaSDK_GlobalValue::isOpenVedio());
    EXPECT_TRUE(journal.empty());
    // A call that works shows the overlay for the answer.
    java.failing.clear();
    Pay(3);
    EXPECT_TRUE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
}

TEST_F(Bridge, VideoRepliesReachThePendingRequestOnce) {
    struct Case {
        const char* name;
        bool pending;
        std::string reply;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"watched", true, R"({"code":2200,"flag":1})", {"watched"}},
        {"closed", true, R"({"code":2200,"flag":0})", {"not watched"}},
        {"empty object: a failed video", true, "{}", {"not watched"}},
        {"no video pending", false, R"({"code":2200,"flag":1})", {}},
        {"malformed", true, "{code:", {}},
        {"not an object", true, "[2200]", {}},
        {"empty text", true, "", {}},
        {"another code", true, R"({"code":1201,"flag":1})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Util::ResetForTests();
        Util::GetInstance();
        if (c.pending) Video();
        JavaSide::Reply(c.reply);
        EXPECT_TRUE(journal.empty()) << "a reply arrives in a later frame";
        Frames(1);
        EXPECT_EQ(journal, c.expected);
        // A repeated reply finds nothing pending.
        JavaSide::Reply(c.reply);
        Frames(2);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(Bridge, APaymentReplyIsTakenOnceByThePaymentItNames) {
    // Every failure reply is reported, the one that reaches no payment too.
    struct Case {
        const char* name;
        std::vector<std::string> replies;
        Lines expected;
        Lines events;
    };
    const std::vector<Case> cases = {
        {"paid", {JavaSide::Pay(1, 5)}, {"paid 5"}, {}},
        {"paid without a pay id", {JavaSide::Pay(1)}, {"paid 5"}, {}},
        {"failed", {JavaSide::Pay(0, 5)}, {"failed 5"}, {"android_pay_error"}},
        {"repeated", {JavaSide::Pay(1, 5), JavaSide::Pay(1, 5), JavaSide::Pay(0, 5)}, {"paid 5"}, {"android_pay_error"}},
        {"for another product", {JavaSide::Pay(1, 6)}, {}, {}},
        {"failed for another product", {JavaSide::Pay(0, 6)}, {}, {"android_pay_error"}},
        {"unknown flag", {JavaSide::Pay(3, 5)}, {}, {}},
        {"malformed", {R"({"code":100,"flag":)"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        events.clear();
        Pay(5);
        for (const std::string& r : c.replies) JavaSide::Reply(r);
        Frames(2);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(events, c.events);
        Util::ResetForTests();
        Util::GetInstance();
    }
    // A late reply after the payment was answered reaches no later purchase.
    journal.clear();
    Pay(5);
    JavaSide::Reply(JavaSide::Pay(0, 5));
    Frames(2);
    Pay(8);
    JavaSide::Reply(JavaSide::Pay(1, 5));
    Frames(2);
    EXPECT_EQ(journal, Lines{"failed 5"});
    JavaSide::Reply(JavaSide::Pay(1, 8));
    Frames(2);
    EXPECT_EQ(journal, (Lines{"failed 5", "paid 8"}));
}

TEST_F(Bridge, APaidOrderIsAcknowledgedWhenTheGameHasGrantedItOnce) {
    Pay(5);
    JavaSide::Reply(JavaSide::Pay(1, 5));
    Frames(2);
    ASSERT_TRUE(completion);
    EXPECT_EQ(PayBacks(), 0) << "the Java side hears of the delivery only once it is granted";
    EXPECT_TRUE(events.empty());
    completion();
    completion();
    EXPECT_EQ(PayBacks(), 1);
    EXPECT_EQ(events, Lines{"android_pay_suc"});
}

TEST_F(Bridge, AReplayedOrderIsGrantedOnceAndAcknowledgedAfterTheGrant) {
    RegisterGrant();
    // The Java side replays an order until it hears of its delivery.
    JavaSide::Reply(JavaSide::Pay(2, 12, "\"ORD-1\""));
    JavaSide::Reply(JavaSide::Pay(2, 12, "ORD-1"));
    Frames(2);
    EXPECT_EQ(journal, Lines{"grant 12 ORD-1"});
    EXPECT_EQ(PayBacks(), 0);
    grants[0]();
    grants[0]();
    EXPECT_EQ(PayBacks(), 1);
    // Replayed again after its delivery: only acknowledged.
    JavaSide::Reply(JavaSide::Pay(2, 12, "ORD-1"));
    Frames(2);
    EXPECT_EQ(journal, Lines{"grant 12 ORD-1"});
    EXPECT_EQ(PayBacks(), 2);
    EXPECT_TRUE(OrsinaSDK_GrantedOrders::WasGranted("ORD-1"));
    // A replay without an order id carries the placeholder and is not kept as granted.
    JavaSide::Reply(JavaSide::Pay(2, 13));
    Frames(2);
    EXPECT_EQ(journal.back(), std::string("grant 13 ") + Util::kReplayOrderIdPlaceholder);
    grants.back()();
    EXPECT_EQ(PayBacks(), 3);
    EXPECT_FALSE(OrsinaSDK_GrantedOrders::WasGranted(Util::kReplayOrderIdPlaceholder));
}

TEST_F(Bridge, AReplayWithoutAGrantRoutineIsNeitherDeliveredNorAcknowledged) {
    JavaSide::Reply(JavaSide::Pay(2, 12, "ORD-2"));
    Frames(2);
    EXPECT_EQ(PayBacks(), 0);
    EXPECT_FALSE(OrsinaSDK_GrantedOrders::WasGranted("ORD-2"));
}

TEST_F(Bridge, TheReceiverTellsTheDataSdkOfPausesAfterTheFirstNoticeAndOfTheQuit) {
    Util::GetInstance();
    Frames(1);  // the receiver hears the application's notices once it has started
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    Engine::NotifyPause(true);
    Engine::NotifyQuit();
    EXPECT_EQ(JavaSide::KovaCalls(), (Lines{"onResume()", "onPause()", "gameexit()"}));
    // With the data SDK switched off nothing reaches it.
    JavaBridge::ClearCalls();
    OrsinaSDK_ConfigData::SetIsKovaDot(false);
    Util::KovaEventDot("e");
    Util::KovaCallPayDot("12345", "5", 6);
    EXPECT_TRUE(JavaSide::KovaCalls().empty());
    OrsinaSDK_ConfigData::SetIsKovaDot(true);
    Util::KovaCallPayDot("12345", "5", 6);
    EXPECT_EQ(JavaSide::KovaCalls(), Lines{"pay(\"12345\",\"5\",6)"});
}

TEST_F(Bridge, AWatchedVideoOfTheAndroidPlatformAlsoTellsTheDataSdk) {
    OrsinaSDKForAndroid android;
    android.showRewardVideo([this] { journal.push_back("rewarded"); }, [this] { journal.push_back("no reward"); });
    EXPECT_TRUE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
    JavaSide::Reply(R"({"code":2200,"flag":1,"action_id":-1})");
    Frames(2);
    EXPECT_EQ(journal, Lines{"rewarded"});
    EXPECT_EQ(JavaSide::KovaCalls(), Lines{"event(\"激励视频展示完成\")"});
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
}

class BridgeOffThePhone : public SdkTest {};

TEST_F(BridgeOffThePhone, AVideoSucceedsAtOnceAPaymentDoesNothingAndReadsGiveDefaults) {
    java.Install();  // even with a Java side registered, nothing is called off the phone
    Lines journal;
    Util::callRewardedVideo(Util::ACTION_AD_WATCH,
                            std::make_shared<OrsinaSDK_WatchingVedio>([&] { journal.push_back("watched"); },
                                                                      [&] { journal.push_back("not watched"); }),
                            true);
    EXPECT_EQ(journal, Lines{"watched"});
    Util::CallPay(5, [&](std::function<void()>) { journal.push_back("paid"); },
                  [&](std::function<void()>) { journal.push_back("failed"); }, nullptr);
    Frames(5);
    EXPECT_EQ(journal, Lines{"watched"});
    EXPECT_TRUE(Util::PayPending());
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
    EXPECT_TRUE(Util::getBoolValue("x", true));
    EXPECT_EQ(Util::getIntValue("x", 4), 4);
    EXPECT_EQ(Util::isOpenInt("x"), -1);
    EXPECT_EQ(Util::GetStringValue("x"), "");
    EXPECT_EQ(Util::GetOpenID(), std::nullopt);
    EXPECT_TRUE(JavaBridge::Calls().empty());
}

// The rate prompt decides by its stored counters: it shows on the requests past
// "rate_index" that fall one after a multiple of "rate_interval" (defaults 3 and 3), never
// again once rated, and not at all from the fifth showing on; every request is counted. The
// result advert after it is sent without its native view when the prompt showed.
TEST_F(Bridge, TheRatePromptShowsByItsCountersAndItsYesButtonRates) {
    struct Case {
        const char* name;
        int reqCount, isShow, showRateCount;
        bool shown;
        int isShowAfter;
    };
    // The calls that act (the switch reads left out).
    auto sent = [] {
        Lines out;
        for (const std::string& call : JavaSide::JsCalls())
            if (call.rfind("get", 0) != 0) out.push_back(call);
        return out;
    };
    const std::vector<Case> cases = {
        {"before rate_index", 1, 0, 0, false, 0},
        {"at rate_index", 3, 0, 0, false, 0},
        {"first due request", 4, 0, 0, true, 0},
        {"between", 5, 0, 0, false, 0},
        {"next due request", 7, 0, 0, true, 0},
        {"rated before", 4, 1, 0, false, 1},
        {"shown five times", 4, 0, 5, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::SetInt("rate_reqcount", c.reqCount);
        Preferences::SetInt("isShow", c.isShow);
        Preferences::SetInt("showRateCount", c.showRateCount);
        Handle<GameObject> panel = GameObject::Create("RatePanel");
        panel->SetActive(false);
        Handle<GameObject> frame = GameObject::Create("Comment", panel.Get());
        GameObject::Create("Yes", frame.Get());
        GameObject::Create("No", frame.Get());
        JavaBridge::ClearCalls();
        Util::showResultAd(panel.Get(), true, 300);
        EXPECT_EQ(panel->ActiveSelf(), c.shown);
        EXPECT_EQ(sent(), Lines{c.shown ? "showResultAd(false,0)" : "showResultAd(true,300f)"});
        EXPECT_EQ(Preferences::GetInt("rate_reqcount", 0), c.reqCount + 1);
        EXPECT_EQ(Preferences::GetInt("isShow", 0), c.isShowAfter);
        if (c.shown) {
            std::vector<OrsinaSDK_AdType> raised;
            Util::Existing()->_eventInterface.Add([&](OrsinaSDK_AdType t) { raised.push_back(t); });
            JavaBridge::ClearCalls();
            panel->FindChild("Comment/Yes")->GetComponent<EventTrigger>()->onClick.Execute();
            EXPECT_EQ(sent(), Lines{"callAndroid(1201)"});
            EXPECT_EQ(raised, std::vector<OrsinaSDK_AdType>{OrsinaSDK_AdType::Active_showRate});
            EXPECT_FALSE(panel->ActiveSelf());
            EXPECT_EQ(Preferences::GetInt("isShow", 0), 1);
            Util::Existing()->_eventInterface.Clear();
        }
        Destroy(panel);
    }
    // The Java side's own counters, when it has them.
    java.integers["rate_index"] = 10;
    java.integers["rate_interval"] = 4;
    Preferences::SetInt("rate_reqcount", 4);
    Preferences::SetInt("isShow", 0);
    Preferences::SetInt("showRateCount", 0);
    EXPECT_FALSE(Util::ShowRate(nullptr));
    java.booleans["isShowRate"] = false;
    Preferences::SetInt("rate_reqcount", 14);
    Handle<GameObject> panel = GameObject::Create("RatePanel");
    EXPECT_FALSE(Util::ShowRate(panel.Get())) << "the Java side turned the prompt off";
    EXPECT_EQ(Preferences::GetInt("rate_reqcount", 0), 15);
    // Its result advert failing with and without the prompt.
    java.failing = {"showResultAd"};
    LogCapture log;
    Util::showResultAd(panel.Get(), true, 300);
    EXPECT_TRUE(log.Contains("没有相应的安卓方法5"));
    java.booleans["isShowRate"] = true;
    Preferences::SetInt("rate_reqcount", 14);
    GameObject::Create("Yes", GameObject::Create("Comment", panel.Get()).Get());
    Util::showResultAd(panel.Get(), true, 300);
    EXPECT_TRUE(log.Contains("没有相应的安卓方法4"));
}

}  // namespace
}  // namespace qm::test
