/*
 * Checks the game clock against a loopback time service whose answers the tests choose. Creating
 * the clock sends the first request; frames then add whole seconds to the last anchor, and a new
 * request goes out once 30 s have been counted. CountFrames advances that count, while
 * SettleRequests runs frames of zero length until the replies are in. What the server answers, or
 * that it holds back, therefore has to be set before the request it is meant for.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "framework/time/LocalDateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "tests/shell/server_clock_support.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

// The two instants lie 18 hours apart, so a result shows at once which clock it came from.
constexpr std::int64_t kDevice = 1719835200000;  // 2024-07-01 12:00:00 UTC
constexpr std::int64_t kServer = 1719900000000;  // 2024-07-02 06:00:00 UTC
constexpr std::int64_t kSecond = 1000;

LocalDateTime At(std::int64_t utcMilliseconds) { return LocalDateTime::FromInstant(utcMilliseconds); }

class ServerClockTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetDeviceMilliseconds(kDevice);
        server_ = std::make_unique<TimeServer>();
    }
    void TearDown() override {
        // The server goes first: its destructor resets the HTTP client and removes the frame hooks
        // before the shell is torn down.
        server_.reset();
        OrsinaSDK_TimeTool::ResetDeviceClock();
        ShellTest::TearDown();
    }
    Quillmoor_LoadTime* MakeClock() { return Quillmoor_LoadTime::Create().Get(); }
    std::unique_ptr<TimeServer> server_;
};

TEST_F(ServerClockTest, BeforeTheFirstAnswerTheDeviceTimeAtCreationCountsOn) {
    server_->Hold();
    Quillmoor_LoadTime* clock = MakeClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kDevice));
    SetDeviceMilliseconds(kDevice + 3600 * kSecond);  // later readings of the device do not count
    CountFrames(11, 0.25);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kDevice + 2 * kSecond));  // 2.75 s counted
    EXPECT_FALSE(clock->IsSynced());

    // Set before Release, because the held handler builds its reply when it wakes. The 2.75 s
    // counted so far are dropped: the time becomes kServer itself, not kServer + 2 s.
    server_->AnswerTime(kServer);
    server_->Release();
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer));
    EXPECT_TRUE(clock->IsSynced());
    EXPECT_EQ(server_->Requests(), 1);
}

TEST_F(ServerClockTest, AnAnswerIsTheTimeUntilAWholeSecondIsCounted) {
    server_->AnswerTime(kServer);
    Quillmoor_LoadTime* clock = MakeClock();
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer));
    EXPECT_EQ(clock->CountedSinceAnswer(), 0.0f);

    CountFrames(3, 0.333);  // 0.999 s
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer));
    // 0.999 + 0.25 = 1.249 s shows one second, and four more frames make 2.249 s and show two: the
    // fraction is carried on.
    CountFrames(1, 0.25);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer + kSecond));
    CountFrames(4, 0.25);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer + 2 * kSecond));
}

TEST_F(ServerClockTest, TheResyncGoesOutInTheFrameThatReachesThirtySeconds) {
    server_->AnswerTime(kServer);
    Quillmoor_LoadTime* clock = MakeClock();
    ASSERT_TRUE(SettleRequests());
    ASSERT_EQ(server_->Requests(), 1);

    // 119 x 0.25 = 29.75 s, and 0.15 more stays just short of the limit.
    CountFrames(119, 0.25);
    CountFrames(1, 0.15);  // 29.9 s
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(server_->Requests(), 1);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer + 29 * kSecond));

    // The answer lies before the clock's time: the clock steps back to it.
    server_->AnswerTime(kServer + 10 * kSecond);
    CountFrames(1, 0.25);  // 30.15 s: the request goes out, the count restarts at 0
    EXPECT_EQ(clock->CountedSinceRequest(), 0.0f);
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(server_->Requests(), 2);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer + 10 * kSecond));

    CountFrames(119, 0.25);
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(server_->Requests(), 2);
    // The limit is inclusive. 0.25 is exact in binary, so 120 frames add up to 30 without rounding
    // error.
    CountFrames(1, 0.25);  // exactly 30 s since the last request
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(server_->Requests(), 3);
}

TEST_F(ServerClockTest, AFailedFirstAnswerAnchorsToTheDeviceClockAndIsLogged) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"code other than 200", 200, R"({"msg":"busy","code":500,"data":1719900000000})", false},
        {"HTTP error", 503, "down", false},
        {"unreadable reply", 200, "<html>", false},
        {"nobody listening", 200, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old server has to be gone before the new one is made. A plain assignment would build
        // the new one first, and the old destructor would then reset the server root and remove
        // the frame hooks just installed.
        server_.reset();
        ResetShell();
        SetDeviceMilliseconds(kDevice);
        server_ = std::make_unique<TimeServer>();
        // Comes after the constructor, which sets a root of its own.
        if (c.refused) GameConfig::SetServerRoot("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/");
        server_->Answer(c.status, c.body);
        server_->Hold();
        LogCapture log;
        Quillmoor_LoadTime* clock = MakeClock();
        // 20 x 0.25 = 5 s are counted, but the expected time is 7.4 s after kDevice: the failure
        // anchors to the device clock of that moment and drops the count. A refused connection is
        // not held back, so frames run here could deliver its failure before the device clock is
        // moved.
        if (!c.refused) CountFrames(20, 0.25);  // counted while the answer is held back
        SetDeviceMilliseconds(kDevice + 7 * kSecond + 400);  // the device's time when the answer comes
        server_->Release();
        ASSERT_TRUE(SettleRequests());
        EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kDevice + 7 * kSecond + 400));
        EXPECT_EQ(clock->CountedSinceAnswer(), 0.0f);
        EXPECT_FALSE(clock->IsSynced());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "SERVER TIME NOT AVAILABLE: THE DEVICE CLOCK STANDS IN"));
    }
}

TEST_F(ServerClockTest, AfterAServerAnswerAFailedResyncKeepsCountingFromTheServersTime) {
    // The day's difference would expose a fall back to the device clock.
    SetDeviceMilliseconds(kServer + 86400 * kSecond);  // the device clock is a day ahead
    server_->AnswerTime(kServer);
    Quillmoor_LoadTime* clock = MakeClock();
    ASSERT_TRUE(SettleRequests());
    ASSERT_EQ(Quillmoor_LoadTime::Now(), At(kServer));

    server_->Answer(503, "down");
    LogCapture log;
    // The request leaves in frame 120, at exactly 30 s. Its failure keeps both anchor and count,
    // so 30 whole seconds show.
    CountFrames(121, 0.25);  // 30.25 s: the resync goes out and fails
    ASSERT_TRUE(SettleRequests());
    ASSERT_EQ(server_->Requests(), 2);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer + 30 * kSecond));
    EXPECT_TRUE(clock->IsSynced());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SERVER TIME NOT AVAILABLE: THE CLOCK COUNTS ON FROM THE LAST SERVER TIME"));
    CountFrames(3, 0.25);  // the quarter second left over still counts: 31 s
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer + 31 * kSecond));

    server_->AnswerTime(kServer + 40 * kSecond);
    // Counted from the last request, 1 + 3 + 117 = 121 frames make 30.25 s, so the next one leaves
    // in the last frame but one.
    CountFrames(117, 0.25);
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(server_->Requests(), 3);
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kServer + 40 * kSecond));
}

TEST_F(ServerClockTest, OneClockRunsForTheWholeGame) {
    EXPECT_EQ(Quillmoor_LoadTime::Now(), At(kDevice));  // no clock: the device's time
    server_->AnswerTime(kServer);
    Quillmoor_LoadTime* clock = MakeClock();
    EXPECT_EQ(Quillmoor_LoadTime::Create().Get(), clock);
    ASSERT_TRUE(SettleRequests());

    LogCapture log;
    GameObject* other = GameObject::Create("AnotherClock").Get();
    other->AddComponent<Quillmoor_LoadTime>();
    // The extra component removes itself in this frame; the request count of 1 below shows that it
    // sent none of its own.
    Frames(1);
    EXPECT_EQ(other->GetComponent<Quillmoor_LoadTime>(), nullptr);
    EXPECT_EQ(Quillmoor_LoadTime::Instance().Get(), clock);
    EXPECT_TRUE(log.Contains("A SECOND GAME CLOCK REMOVED ITSELF"));
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(server_->Requests(), 1);

    SceneManager::Register(1, "Lobby", [](Scene&) { GameObject::Create("Lobby"); });
    // The clock has to outlive a change of scene, as the same object and not as a new one.
    SceneManager::LoadSceneNow(1);
    Frames(1);
    EXPECT_EQ(Quillmoor_LoadTime::Instance().Get(), clock);
}

}  // namespace
}  // namespace qm::test
