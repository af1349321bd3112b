// The bridge to the publisher's Java data SDK: the random identity it logs in with, the maps
// its events carry, and the calls each operation makes on the SDK's singleton.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/Preferences.h"
#include "reporting/datasdk/Quillmoor_PembraDataFunc.h"
#include "sdk/OrsinaSDKManager.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

using Bridge = Quillmoor_PembraDataFunc;

// Drives the bridge's static functions and then checks what they left behind: the identity stored
// in Preferences and the calls recorded by JavaBridge. Both stores outlive a single test, so the
// fixture empties the recorder and removes the stored identity before each test body runs.
// SdkCalls reduces the recording to method names for checking order, while Text unpacks single
// arguments for checking content.
class JavaDataBridgeTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        JavaBridge::Reset();
        Preferences::DeleteKey(OrsinaSDKManager::kOpenIdUuidKey);
    }
    void TearDown() override {
        JavaBridge::Reset();
        FrameworkTest::TearDown();
    }
    // The methods called on the SDK's singleton, in order.
    static std::vector<std::string> SdkCalls() {
        std::vector<std::string> out;
        for (const JavaCall& c : JavaBridge::Calls())
            if (c.className == Bridge::kClass && c.singleton == Bridge::kGetter) out.push_back(c.method);
        return out;
    }
    // An argument of another type yields a marker instead of throwing, so a mismatch shows up as a
    // readable failed comparison.
    static std::string Text(const JavaValue& v) {
        const std::string* s = std::get_if<std::string>(&v);
        return s ? *s : std::string("<not text>");
    }
};

TEST_F(JavaDataBridgeTest, TheIdentityIsKeptWhenHeldAndOtherwiseDrawnOnceFromTheLettersAndDigits) {
    // A held identity must come back unchanged and stay stored; a fresh draw here would overwrite
    // the one already in use.
    Preferences::SetString(OrsinaSDKManager::kOpenIdUuidKey, "held-by-the-publisher-layer");
    EXPECT_EQ(Bridge::getOpenId_uuid(), "held-by-the-publisher-layer");
    EXPECT_EQ(Preferences::GetString(OrsinaSDKManager::kOpenIdUuidKey, ""), "held-by-the-publisher-layer");

    // Without this deletion the held value would be returned again and nothing would be drawn.
    Preferences::DeleteKey(OrsinaSDKManager::kOpenIdUuidKey);
    Random::Seed(7);
    const std::string drawn = Bridge::getOpenId_uuid();
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(Bridge::kIdentityLength));
    // The cast matters because isalnum is undefined for negative char values.
    for (char c : drawn) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << drawn;
    EXPECT_EQ(Bridge::getOpenId_uuid(), drawn) << "stored, so the second call answers the same";
    EXPECT_EQ(Preferences::GetString(OrsinaSDKManager::kOpenIdUuidKey, ""), drawn);
}

TEST_F(JavaDataBridgeTest, EventsCarryTheirPairsInOrderAndEveryOperationCallsTheSingleton) {
    EXPECT_EQ(Bridge::dicToMap({}), "{}");
    TextDictionary info;
    // Inserting b before a separates insertion order from sorted order, which would give a first.
    info["b"] = "2";
    info["a"] = "1";
    EXPECT_EQ(Bridge::dicToMap(info), R"({"b":"2","a":"1"})") << "the dictionary's order, not sorted";

    Preferences::SetString(OrsinaSDKManager::kOpenIdUuidKey, "player-1");
    Bridge::PembraDataInit();
    Bridge::CustomDot("level_up", info);
    Bridge::VideoDot();
    Bridge::OnPause();
    Bridge::OnResume();
    Bridge::OnExit();
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"init", "login", "event", "event", "onPause", "onResume", "exit"}));
    std::vector<JavaCall> calls(JavaBridge::Calls().begin(), JavaBridge::Calls().end());
    // Seven calls in total equals the seven names above, so no call went to another class and
    // index 1 is the login. The size checks before indexing are ASSERTs, which stop the test
    // before an out-of-range read.
    ASSERT_EQ(calls.size(), 7u);
    ASSERT_EQ(calls[1].args.size(), 2u);
    EXPECT_EQ(Text(calls[1].args[0]), "player-1");
    EXPECT_EQ(Text(calls[1].args[1]), "REGISTERED");
    ASSERT_EQ(calls[2].args.size(), 2u);
    EXPECT_EQ(Text(calls[2].args[0]), "level_up");
    EXPECT_EQ(Text(calls[2].args[1]), R"({"b":"2","a":"1"})");
    ASSERT_EQ(calls[3].args.size(), 2u);
    EXPECT_EQ(Text(calls[3].args[0]), "激励视频展示完成");
    // Searching backwards from position 0 can match only at the start, so this pins the first key
    // and leaves its value open.
    EXPECT_EQ(Text(calls[3].args[1]).rfind(R"({"渠道":)", 0), 0u) << Text(calls[3].args[1]);
    EXPECT_TRUE(calls[4].args.empty());
}

}  // namespace
}  // namespace qm::test
