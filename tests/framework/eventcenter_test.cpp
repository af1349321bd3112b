/*
 * Pins down how the event bus delivers named events: in order of addition, by exact name, and to
 * the listeners present when the raise began. Listeners append to a journal or bump a counter, so
 * both order and number of calls can be compared. Removal works by owner key, by returned id, or
 * by the end of a Subscription. A name also carries a payload kind, which outlives the removal of
 * listeners and is dropped by Clear. The bus is one shared instance, which the base fixture
 * resets.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_EventCenter.h"
#include "platform/core/Log.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

using Journal = std::vector<std::string>;

class EventCenterTest : public FrameworkTest {
protected:
    OrsinaSDK_EventCenter& bus() { return OrsinaSDK_EventCenter::GetInstance(); }
};

TEST_F(EventCenterTest, RaisesNamedEventsWithAndWithoutPayloadInOrderOfAddition) {
    Journal j;
    bus().EventTrigger("ON_COIN_CHANGE");  // nobody listens yet: nothing happens
    EXPECT_FALSE(bus().HasEntry("ON_COIN_CHANGE"));

    bus().AddEventListener("ON_COIN_CHANGE", [&j] { j.push_back("a"); });
    bus().AddEventListener("ON_COIN_CHANGE", [&j] { j.push_back("b"); });
    // The payload is turned into a whole number for the journal: 0.9f * 10 gives 9, hence "p9".
    bus().AddEventListener<float>("progressUpdate", [&j](float p) { j.push_back("p" + std::to_string(int(p * 10))); });
    bus().EventTrigger("ON_COIN_CHANGE");
    bus().EventTrigger("progressUpdate", 0.9f);
    bus().EventTrigger("on_coin_change");  // names are case-sensitive
    EXPECT_EQ(j, (Journal{"a", "b", "p9"}));
}

TEST_F(EventCenterTest, AListenerAddedTwiceRunsTwiceAndEachRemovalTakesOneAddition) {
    int calls = 0;
    int owner = 0;  // the listener's owner as its key
    auto listener = [&calls] { ++calls; };
    // The same callable is added twice under one key. Unlike the test-mode listeners of
    // OrsinaSDK_GlobalValue, duplicates are kept, so one raise counts 2.
    bus().AddEventListener("musTogChange", listener, &owner);
    bus().AddEventListener("musTogChange", listener, &owner);
    bus().EventTrigger("musTogChange");
    EXPECT_EQ(calls, 2);

    bus().RemoveEventListener("musTogChange", &owner);
    bus().EventTrigger("musTogChange");
    // One of the two additions is gone, so the raise adds a single call: 2 + 1 = 3.
    EXPECT_EQ(calls, 3);

    bus().RemoveEventListener("musTogChange", &owner);
    bus().RemoveEventListener("musTogChange", &owner);  // nothing left: no effect
    bus().RemoveEventListener("neverAdded", &owner);
    bus().EventTrigger("musTogChange");
    EXPECT_EQ(calls, 3);
    // The emptied name keeps its entry.
    EXPECT_TRUE(bus().HasEntry("musTogChange"));
    EXPECT_EQ(bus().ListenerCount("musTogChange"), 0u);

    // By id and by scoped subscription.
    auto id = bus().AddEventListener("soundTogChange", listener);
    {
        Subscription sub = bus().Subscribe("soundTogChange", listener);
        // Both the listener held by id and the scoped one run: 3 + 2 = 5. The scoped one ends with
        // the block, the other at the removal by id, so the last raise leaves 5.
        bus().EventTrigger("soundTogChange");
        EXPECT_EQ(calls, 5);
    }
    bus().RemoveEventListener("soundTogChange", id);
    bus().EventTrigger("soundTogChange");
    EXPECT_EQ(calls, 5);
}

TEST_F(EventCenterTest, ARaiseCallsTheListenersAsTheyStoodWhenItBegan) {
    Journal j;
    // Captured by reference and filled in only after the first listener is added; that is early
    // enough, since the listener reads it during a raise.
    OrsinaSDK_EventCenter::ListenerId second = 0;
    bus().AddEventListener("ON_STORAGE_CHANGE", [&] {
        j.push_back("first");
        bus().RemoveEventListener("ON_STORAGE_CHANGE", second);
        bus().AddEventListener("ON_STORAGE_CHANGE", [&j] { j.push_back("added"); });
    });
    second = bus().AddEventListener("ON_STORAGE_CHANGE", [&j] { j.push_back("second"); });

    bus().EventTrigger("ON_STORAGE_CHANGE");
    EXPECT_EQ(j, (Journal{"first", "second"}));  // removal and addition wait for the next raise
    j.clear();
    // "first" runs again here: its removal now finds nothing to remove, and it adds one more
    // "added" listener, which this raise does not call yet.
    bus().EventTrigger("ON_STORAGE_CHANGE");
    EXPECT_EQ(j, (Journal{"first", "added"}));
}

TEST_F(EventCenterTest, ANameKeepsTheKindOfItsFirstListenerUntilClear) {
    LogCapture log;
    int plain = 0;
    float last = 0;
    bus().AddEventListener("ON_CHECK_IN", [&plain] { ++plain; });
    // The inner call adds a listener and its id goes straight to the removal, so the name has seen
    // a removal but still holds the plain listener.
    bus().RemoveEventListener("ON_CHECK_IN", bus().AddEventListener("ON_CHECK_IN", [] {}));

    // Another kind under the same name is refused and changes nothing.
    EXPECT_EQ(bus().AddEventListener<float>("ON_CHECK_IN", [&last](float v) { last = v; }), 0u);
    // Id 0 marked the refusal, so the float raise finds no float listener and last stays 0; the
    // plain listener is not called either, as plain reaches only 1 below.
    bus().EventTrigger("ON_CHECK_IN", 2.0f);
    EXPECT_EQ(last, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ON_CHECK_IN"));
    bus().EventTrigger("ON_CHECK_IN");
    EXPECT_EQ(plain, 1);

    bus().Clear();
    bus().EventTrigger("ON_CHECK_IN");
    EXPECT_EQ(plain, 1);
    // After Clear the name is free again, and the first listener added now fixes its kind as
    // float.
    bus().AddEventListener<float>("ON_CHECK_IN", [&last](float v) { last = v; });
    bus().EventTrigger("ON_CHECK_IN", 2.0f);
    EXPECT_EQ(last, 2.0f);
}

TEST_F(EventCenterTest, AFailingListenerIsLoggedAndTheRestStillRun) {
    LogCapture log;
    Journal j;
    bus().AddEventListener("ON_COIN_CHANGE", [] { throw std::runtime_error("bad listener"); });
    // Added after the throwing listener, so it runs only if the exception is caught per listener
    // and does not end the raise.
    bus().AddEventListener("ON_COIN_CHANGE", [&j] { j.push_back("after"); });
    bus().EventTrigger("ON_COIN_CHANGE");
    EXPECT_EQ(j, (Journal{"after"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad listener"));
}

}  // namespace
}  // namespace qm::test
