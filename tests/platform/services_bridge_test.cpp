#include <gtest/gtest.h>

#include <thread>

#include "platform/device/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/JavaBridge.h"
#include "platform/core/Log.h"
#include "platform/device/MessageReceiver.h"

using namespace qm;

namespace {

constexpr double kDt = 1.0 / 60.0;
const char* const kUtil = "com.util.JsUtil";

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        // Handlers, recorded calls and queued messages outlive the fixture object. The exact count
        // of 7 calls in the first test holds only if the record starts empty.
        JavaBridge::Reset();
        DeviceServices::InstallFrameHooks();
    }
    void TearDown() override {
        JavaBridge::Reset();
        Engine::ResetAll();
    }
};

TEST_F(JavaBridgeTest, CallsReachTheirHandlersAndAreRecorded) {
    JavaBridge::SetHandler(kUtil, "getIngterValue", [](const JavaBridge::Args& a) -> JavaValue {
        // std::get throws if the argument is not held as a std::string, so a right answer also
        // shows that it arrived with its type.
        return std::get<std::string>(a.at(0)) == "isOpenPay" ? 1 : 0;
    });
    JavaBridge::SetHandler(kUtil, "getBooleanValue", [](const JavaBridge::Args&) -> JavaValue { return true; });
    JavaBridge::SetHandler(kUtil, "getStringValue", [](const JavaBridge::Args&) -> JavaValue { return std::string("v"); });
    JavaBridge::SetSingletonHandler("com.util.KovaAPI", "getInstance", "login",
                                    [](const JavaBridge::Args&) -> JavaValue { return 42; });

    // The fallback -1 is neither of the handler's answers, 1 and 0, so a call that missed its
    // handler cannot pass.
    EXPECT_EQ(JavaBridge::CallStaticInt(kUtil, "getIngterValue", {std::string("isOpenPay")}, -1), 1);
    EXPECT_EQ(JavaBridge::CallStaticInt(kUtil, "getIngterValue", {std::string("other")}, -1), 0);
    EXPECT_TRUE(JavaBridge::CallStaticBool(kUtil, "getBooleanValue", {std::string("k")}));
    EXPECT_EQ(JavaBridge::CallStaticString(kUtil, "getStringValue", {std::string("k")}), "v");
    EXPECT_EQ(JavaBridge::CallSingletonInt("com.util.KovaAPI", "getInstance", "login"), 42);
    // The same method name as a static call is another method.
    EXPECT_EQ(JavaBridge::CallStaticInt("com.util.KovaAPI", "login", {}, -1), -1);
    JavaBridge::CallStatic(kUtil, "showPauseAd", {true, 0.5f});

    const auto& calls = JavaBridge::Calls();
    // Calls without a handler are recorded too. Indexes 0 to 3 are the static util calls, 4 is the
    // singleton login, 5 the static login nobody handles, and 6 showPauseAd, which has no handler
    // either.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[4].singleton, "getInstance");
    EXPECT_EQ(calls[6].method, "showPauseAd");
    // Variants compare by held type first and then by value, so this also fails if the bool or the
    // float was turned into another type on the way.
    EXPECT_EQ(calls[6].args, (JavaBridge::Args{true, 0.5f}));
    EXPECT_EQ(JavaBridge::CountCalls(kUtil, "getIngterValue"), 2);
}

TEST_F(JavaBridgeTest, MissingHandlersWrongTypesAndFailuresGiveTheFallback) {
    // The text "7" is not parsed into a number when an int is asked for: the caller gets its
    // fallback 9 and a warning is logged.
    JavaBridge::SetHandler(kUtil, "getValue2", [](const JavaBridge::Args&) -> JavaValue { return std::string("7"); });
    JavaBridge::SetHandler(kUtil, "throws", [](const JavaBridge::Args&) -> JavaValue {
        throw std::runtime_error("no activity");
    });
    // An empty JavaValue counts as no answer, so the bool call below yields its fallback true.
    JavaBridge::SetHandler(kUtil, "nothing", [](const JavaBridge::Args&) -> JavaValue { return {}; });
    LogCapture log;
    EXPECT_EQ(JavaBridge::CallStaticInt(kUtil, "unknown", {}, 9), 9);
    // A missing handler is an ordinary case and leaves no log line. This has to be checked before
    // the calls below, which do log.
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(JavaBridge::CallStaticInt(kUtil, "getValue2", {}, 9), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "JAVA CALL RETURNED ANOTHER TYPE: com.util.JsUtil#getValue2"));
    // The exception stops at the bridge: the caller sees just the fallback, and the exception's
    // text ends up at the end of the log line.
    EXPECT_EQ(JavaBridge::CallStaticString(kUtil, "throws", {}, "fb"), "fb");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "JAVA CALL FAILED: com.util.JsUtil#throws: no activity"));
    EXPECT_TRUE(JavaBridge::CallStaticBool(kUtil, "nothing", {}, true));
    // Removing a handler.
    JavaBridge::SetHandler(kUtil, "getValue2", nullptr);
    // Were the handler still set, this would give "7", because a string is now the type asked for.
    EXPECT_EQ(JavaBridge::CallStaticString(kUtil, "getValue2", {}, "none"), "none");
}

TEST_F(JavaBridgeTest, MessagesArriveAtTheNextFrameOnTheNamedObject) {
    auto canvas = GameObject::Create("Canvas");
    // The receiver sits below Canvas, so the test can address it by its bare name as well as by
    // the path "Canvas/androidReceiverObj".
    auto receiverObj = GameObject::Create("androidReceiverObj", canvas.Get());
    auto* receiver = receiverObj->AddComponent<MessageReceiver>();
    // Two receivers on one object both get each message, in the order in which they were added.
    auto* second = receiverObj->AddComponent<MessageReceiver>();
    std::vector<std::string> got;
    receiver->On("ReceiverResult", [&](const std::string& t) { got.push_back("first:" + t); });
    second->On("ReceiverResult", [&](const std::string& t) { got.push_back("second:" + t); });

    // A reply sent from inside a Java call (a handler), as the SDK does.
    JavaBridge::SetHandler(kUtil, "callPay", [](const JavaBridge::Args& a) -> JavaValue {
        JavaBridge::SendMessage("androidReceiverObj", "ReceiverResult",
                                "{\"code\":1,\"flag\":true,\"action_id\":" + std::to_string(std::get<int>(a[0])) + "}");
        return {};
    });
    // The 3 travels as an int argument into the handler and returns as action_id in the reply text
    // checked below.
    JavaBridge::CallStatic(kUtil, "callPay", {3});
    EXPECT_TRUE(got.empty());  // never inside the call
    Engine::Frame(kDt);
    EXPECT_EQ(got, (std::vector<std::string>{"first:{\"code\":1,\"flag\":true,\"action_id\":3}",
                                             "second:{\"code\":1,\"flag\":true,\"action_id\":3}"}));

    // Sent during a frame: delivered in the following one, in order.
    got.clear();
    receiver->On("Chain", [&](const std::string& t) {
        got.push_back(t);
        // Sending from inside a delivery adds to the queue while it is being worked off. The new
        // message must wait for the next frame, or two handlers answering each other could keep
        // one frame going forever.
        if (t == "1") JavaBridge::SendMessage("Canvas/androidReceiverObj", "Chain", "2");
    });
    JavaBridge::SendMessage("androidReceiverObj", "Chain", "1");
    Engine::Frame(kDt);
    // The first frame delivers "1", whose handler queues "2"; the second frame delivers "2".
    EXPECT_EQ(got, (std::vector<std::string>{"1"}));
    Engine::Frame(kDt);
    EXPECT_EQ(got, (std::vector<std::string>{"1", "2"}));
}

TEST_F(JavaBridgeTest, UndeliverableMessagesAreLoggedAndDropped) {
    auto obj = GameObject::Create("Receiver");
    auto* r = obj->AddComponent<MessageReceiver>();
    int calls = 0;
    r->On("Throws", [&](const std::string&) {
        ++calls;
        throw std::runtime_error("bad json");
    });
    auto hidden = GameObject::Create("Hidden");
    hidden->AddComponent<MessageReceiver>()->On("M", [&](const std::string&) { ++calls; });
    // An inactive object is treated like a missing one, hence the "NOT FOUND" warning for Hidden
    // below.
    hidden->SetActive(false);

    LogCapture log;
    // Four messages fail in four ways within one frame. The one to Hidden comes after the throwing
    // handler, so its warning shows that an exception does not stop the rest of the queue.
    JavaBridge::SendMessage("Nobody", "M", "x");
    JavaBridge::SendMessage("Receiver", "Unknown", "x");
    JavaBridge::SendMessage("Receiver", "Throws", "x");
    JavaBridge::SendMessage("Hidden", "M", "x");
    Engine::Frame(kDt);
    // Both handlers share the counter: 1 is the handler that threw, and a delivery to Hidden would
    // make it 2.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MESSAGE TARGET NOT FOUND: Nobody.M"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MESSAGE NOT RECEIVED: Receiver.Unknown"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MESSAGE HANDLER FAILED: Throws: bad json"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MESSAGE TARGET NOT FOUND: Hidden.M"));
    // Failed messages are not kept for another try.
    EXPECT_EQ(JavaBridge::PendingMessages(), 0);

    // A destroyed receiver object no longer gets messages.
    Destroy(obj.Get());
    Engine::Frame(kDt);  // the destroy takes effect at the end of this frame
    JavaBridge::SendMessage("Receiver", "Throws", "x");
    Engine::RunFrames(2, kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(JavaBridgeTest, MessagesFromAnotherThreadAreDeliveredOnTheMainThread) {
    auto obj = GameObject::Create("Receiver");
    const auto mainThread = std::this_thread::get_id();
    int onMain = 0, total = 0;
    obj->AddComponent<MessageReceiver>()->On("M", [&](const std::string&) {
        // The counters need no lock because the handler runs inside Engine::Frame on the test's
        // thread. A delivery on the sending thread would raise total but not onMain.
        ++total;
        onMain += std::this_thread::get_id() == mainThread;
    });
    std::thread java([] {
        for (int i = 0; i < 200; ++i) JavaBridge::SendMessage("Receiver", "M", std::to_string(i));
    });
    // Joining first guarantees that the 200 messages are queued before the frame runs, so a single
    // frame must deliver them all.
    java.join();
    Engine::Frame(kDt);
    EXPECT_EQ(total, 200);
    EXPECT_EQ(onMain, 200);
}

}  // namespace
