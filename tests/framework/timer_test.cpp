#include <stdexcept>
#include <string>
#include <vector>

#include "framework/time/OrsinaSDKTimer.h"
#include "framework/time/OrsinaSDK_SchedulerMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

constexpr double kQuarter = 0.25;
constexpr double kSmall = 1.0 / 64.0;

class TimerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        host_ = GameObject::Create("OrsinaSDK_CanvasDontDestory");
        host_->AddComponent<OrsinaSDKTimer>();
    }
    // Runs frames of dt and returns the 1-based numbers of the frames in which *fires grew.
    std::vector<int> FramesWithFires(int frames, double dt, const int* fires) {
        std::vector<int> out;
        for (int i = 1; i <= frames; ++i) {
            int before = *fires;
            Engine::Frame(dt);
            for (int k = before; k < *fires; ++k) out.push_back(i);
        }
        return out;
    }
    Handle<GameObject> host_;
};

struct ScheduleCase {
    const char* name;
    float time;
    float repeatRate;
    int repeat;
    int frames;
    std::vector<int> expectedFrames;  // at 0.25 s per frame
};

TEST_F(TimerTest, FiresAfterItsDelayOnceOrRepeatedlyCountedInFrameTime) {
    const std::vector<ScheduleCase> cases = {
        // Once(1): counted 0.25, 0.5, 0.75, 1.0 -> the fourth sweep, then gone.
        {"once after 1 s", 1.0f, 1.0f, 1, 12, {4}},
        // No first delay: fires in the first sweep, then with the overshoot carried.
        {"endless 1 s without delay", 0.0f, 1.0f, 0, 12, {1, 4, 8, 12}},
        // Two fires: at 3 s and 4 s of counted time.
        {"two fires after 3 s", 3.0f, 1.0f, 2, 24, {12, 16}},
        {"three fires every 0.5 s", 0.5f, 0.5f, 3, 16, {2, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrsinaSDKTimer::ResetForTests();
        int fires = 0;
        OrsinaSDKTimer::Forever([&fires] { ++fires; }, c.time, c.repeatRate, c.repeat);
        EXPECT_EQ(FramesWithFires(c.frames, kQuarter, &fires), c.expectedFrames);
        if (c.repeat > 0) {
            EXPECT_EQ(OrsinaSDKTimer::ActiveCount(), 0u);
        }
    }
}

TEST_F(TimerTest, OnceIsForeverWithOneFire) {
    int fires = 0;
    OrsinaSDKTimer::Once(0.5f, [&fires] { ++fires; });
    EXPECT_EQ(FramesWithFires(8, kQuarter, &fires), (std::vector<int>{2}));
}

TEST_F(TimerTest, AFrameLongerThanSeveralPeriodsCatchesUpOneFirePerFrame) {
    int fires = 0;
    // Period 1/16 s; frames of 1/64 s fire every fourth frame.
    OrsinaSDKTimer::Forever([&fires] { ++fires; }, 0.0625f, 0.0625f, 0);
    EXPECT_EQ(FramesWithFires(8, kSmall, &fires), (std::vector<int>{4, 8}));

    // A quarter-second frame covers four periods: one fire in it and one in each of the
    // following small frames until the five periods of 0.3125 s are paid out.
    fires = 0;
    Engine::Frame(kQuarter);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(FramesWithFires(4, kSmall, &fires), (std::vector<int>{1, 2, 3, 4}));
    // Then the old rhythm, with no drift.
    fires = 0;
    EXPECT_EQ(FramesWithFires(8, kSmall, &fires), (std::vector<int>{4, 8}));
}

TEST_F(TimerTest, IdsStartAtOneAndRiseAcrossAllUsers) {
    EXPECT_EQ(OrsinaSDKTimer::Once(1, [] {}), 1);
    EXPECT_EQ(OrsinaSDKTimer::Forever([] {}, 1, 1, 0), 2);
    Engine::Frame(kQuarter);
    EXPECT_EQ(OrsinaSDKTimer::Once(1, [] {}), 3);
}

TEST_F(TimerTest, RemovedTimersNeverFireAgain) {
    // Removed before the first sweep (still pending): a stop-then-restart in one frame
    // leaves only the new timer.
    int firesA = 0, firesB = 0;
    int a = OrsinaSDKTimer::Forever([&firesA] { ++firesA; }, 0.25f, 0.25f, 0);
    OrsinaSDKTimer::removeTimer(a);
    OrsinaSDKTimer::Forever([&firesB] { ++firesB; }, 0.25f, 0.25f, 0);
    Engine::RunFrames(4, kQuarter);
    EXPECT_EQ(firesA, 0);
    EXPECT_EQ(firesB, 4);

    // Removed after it became active.
    int firesC = 0;
    int c = OrsinaSDKTimer::Forever([&firesC] { ++firesC; }, 0.25f, 0.25f, 0);
    Engine::RunFrames(2, kQuarter);
    OrsinaSDKTimer::removeTimer(c);
    Engine::RunFrames(4, kQuarter);
    EXPECT_EQ(firesC, 2);

    // Removing its own id from the callback.
    int firesD = 0;
    int d = 0;
    d = OrsinaSDKTimer::Forever([&] {
        ++firesD;
        OrsinaSDKTimer::removeTimer(d);
    }, 0.25f, 0.25f, 0);
    Engine::RunFrames(6, kQuarter);
    EXPECT_EQ(firesD, 1);

    // Unknown and dropped ids are ignored.
    OrsinaSDKTimer::removeTimer(9999);
    OrsinaSDKTimer::removeTimer(a);
}

TEST_F(TimerTest, TimersOfAnInactiveOrDestroyedOwnerAreDroppedWithoutFiring) {
    auto owner = GameObject::Create("Owner");
    auto child = GameObject::Create("Child", owner.Get());
    int ownerFires = 0, childFires = 0, goneFires = 0;
    auto gone = GameObject::Create("Gone");

    owner->SetActive(false);
    OrsinaSDKTimer::Forever([&] { ++ownerFires; }, 0.25f, 0.25f, 0, owner.Get());
    // Only the owner's own active flag counts: the child is inactive in the hierarchy but
    // switched on itself.
    OrsinaSDKTimer::Forever([&] { ++childFires; }, 0.25f, 0.25f, 0, child.Get());
    OrsinaSDKTimer::Forever([&] { ++goneFires; }, 0.25f, 0.25f, 0, gone.Get());
    Destroy(gone.Get());
    Engine::RunFrames(2, kQuarter);
    owner->SetActive(true);  // dropped for good: coming back does not revive it
    Engine::RunFrames(4, kQuarter);

    EXPECT_EQ(ownerFires, 0);
    EXPECT_EQ(goneFires, 0);
    EXPECT_EQ(childFires, 6);
}

TEST_F(TimerTest, AFailingCallbackIsLoggedAndDoesNotHoldUpTheOthers) {
    LogCapture log;
    int later = 0;
    int thrown = 0;
    OrsinaSDKTimer::Forever([&thrown] {
        ++thrown;
        throw std::runtime_error("boom");
    }, 0.25f, 0.25f, 1);
    OrsinaSDKTimer::Forever([&later] { ++later; }, 0.25f, 0.25f, 0);
    Engine::RunFrames(3, kQuarter);
    EXPECT_EQ(thrown, 1);  // counted as its one fire and removed
    EXPECT_EQ(later, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(TimerTest, CallbacksMayScheduleTimersThatStartCountingNextFrame) {
    std::vector<std::string> journal;
    OrsinaSDKTimer::Once(0.25f, [&journal] {
        journal.push_back("first");
        OrsinaSDKTimer::Forever([&journal] { journal.push_back("second"); }, 0.0f, 0.25f, 1);
    });
    Engine::Frame(kQuarter);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    Engine::Frame(kQuarter);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimerTest, NothingIsCountedWithoutARunningComponentAndPendingTimersWait) {
    int fires = 0;
    host_->SetActive(false);
    OrsinaSDKTimer::Once(0.25f, [&fires] { ++fires; });
    Engine::RunFrames(4, kQuarter);
    EXPECT_EQ(fires, 0);
    EXPECT_EQ(OrsinaSDKTimer::PendingCount(), 1u);
    host_->SetActive(true);
    Engine::Frame(kQuarter);
    EXPECT_EQ(fires, 1);
}

TEST_F(TimerTest, SchedulerStartsAfreshWithItsComponentAndRefusesWorkBeforeIt) {
    LogCapture log;
    EXPECT_EQ(OrsinaSDK_SchedulerMgr::scheduleOnce(0.25f, [] {}), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCHEDULER"));

    auto obj = GameObject::Create("Scheduler");
    obj->AddComponent<OrsinaSDK_SchedulerMgr>();
    int fires = 0;
    EXPECT_EQ(OrsinaSDK_SchedulerMgr::Schedule([&fires] { ++fires; }, 0.25f, 0.25f, 2), 1);
    int removed = OrsinaSDK_SchedulerMgr::scheduleOnce(0.25f, [&fires] { fires += 100; });
    OrsinaSDK_SchedulerMgr::Unschedule(removed);
    Engine::RunFrames(4, kQuarter);
    EXPECT_EQ(fires, 2);

    // A new component drops the old timers and numbers from 1 again.
    OrsinaSDK_SchedulerMgr::Schedule([&fires] { fires += 1000; }, 0.25f, 0.25f, 0);
    auto second = GameObject::Create("Scheduler2");
    second->AddComponent<OrsinaSDK_SchedulerMgr>();
    EXPECT_EQ(OrsinaSDK_SchedulerMgr::scheduleOnce(0.25f, [&fires] { fires += 10; }), 1);
    Engine::RunFrames(2, kQuarter);
    EXPECT_EQ(fires, 12);

    // Once the component is gone nothing would sweep the timers: work is refused again.
    log.Clear();
    Destroy(second);
    Engine::RunFrames(1, kQuarter);
    EXPECT_EQ(OrsinaSDK_SchedulerMgr::scheduleOnce(0.25f, [&fires] { fires += 10000; }), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCHEDULER"));
}

}  // namespace
}  // namespace qm::test
