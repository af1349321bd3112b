/*
 * Checks when sequences written with co_await run, resume and end while a component owns them. A
 * body runs inside StartCoroutine up to its first wait, and later Engine::Frame calls resume it,
 * so a sequence that ticks before waiting has ticked n + 1 times after n frames. The bodies report
 * through pointers to locals of the test, which must therefore outlive the sequences that write to
 * them. Teardown is observed through locals with destructors inside the sequence bodies, and
 * Scheduler::ActiveCount shows whether anything is left. The expected frame numbers fit a kFrame
 * of one sixtieth of a second.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "tests/platform/core_test_support.h"

namespace qm::test {
namespace {

class RoutineTest : public CoreTest {};

struct Host : Behaviour {};

// Records the frame at which a wait ends.
Routine WaitGameSeconds(float s, long long* resumedAt) {
    co_await Wait::Seconds(s);
    *resumedAt = Time::FrameCount();
}

Routine WaitRealSeconds(float s, long long* resumedAt) {
    co_await Wait::RealSeconds(s);
    *resumedAt = Time::FrameCount();
}

struct WaitCase {
    float seconds;
    long long framesLater;  // frames after the starting frame
};

TEST_F(RoutineTest, WaitsShorterEqualAndLongerThanTheFrameTime) {
    // The count is the wait divided by the frame time, rounded up, and at least one: 0.02 s is 1.2
    // frames and takes 2, while 0 s still takes 1. Exact multiples such as 1/60 and 2/60 would
    // take a frame too many if an elapsed time equal to the wait did not count as enough.
    const WaitCase cases[] = {
        {0.0f, 1}, {0.001f, 1}, {1.0f / 60.0f, 1}, {0.02f, 2}, {2.0f / 60.0f, 2}, {0.5f, 30}, {1.0f, 60},
    };
    for (const auto& c : cases) {
        Engine::ResetAll();
        auto obj = GameObject::Create("Host");
        auto* host = obj->AddComponent<Host>();
        Engine::Frame(kFrame);
        long long started = Time::FrameCount();
        long long resumed = -1;
        host->StartCoroutine(WaitGameSeconds(c.seconds, &resumed));
        // The limit of 200 frames ends the loop if the wait never does; resumed then stays -1 and
        // the comparison fails instead of the test hanging.
        for (int i = 0; i < 200 && resumed < 0; ++i) Engine::Frame(kFrame);
        EXPECT_EQ(resumed - started, c.framesLater) << "wait of " << c.seconds << " s";
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    long long game = -1, real = -1;
    host->StartCoroutine(WaitGameSeconds(0.1f, &game));
    host->StartCoroutine(WaitRealSeconds(0.1f, &real));
    // Both waits are already pending here, with no frame run yet, so the game wait gathers no time
    // at all over the next 30 frames.
    Time::SetTimeScale(0);
    Engine::RunFrames(30, kFrame);
    EXPECT_EQ(game, -1);
    EXPECT_EQ(real, 6);
    Time::SetTimeScale(1);
    Engine::RunFrames(10, kFrame);
    // Frame 30 was the last one at scale zero, so the wait can end only after it; the 10 further
    // frames leave room for the 6 it needs.
    EXPECT_GT(game, 30);
}

Routine Append(std::vector<int>* out, int id, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        out->push_back(id);
        co_await Wait::NextFrame();
    }
}

TEST_F(RoutineTest, SequencesResumeInTheOrderTheySuspended) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    std::vector<int> order;
    for (int id = 1; id <= 4; ++id) host->StartCoroutine(Append(&order, id, 3));
    // The first round is pushed while the sequences start, the next two in frames 1 and 2, and in
    // frame 3 the loops run out. Resuming in any other order would break the repeating 1 to 4.
    Engine::RunFrames(3, kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
}

Routine WaitThenFlag(bool* flag, float s) {
    co_await Wait::Seconds(s);
    *flag = true;
}

TEST_F(RoutineTest, ShorterWaitStartedLaterStillResumesByTime) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    bool slow = false, fast = false;
    host->StartCoroutine(WaitThenFlag(&slow, 0.5f));
    host->StartCoroutine(WaitThenFlag(&fast, 0.1f));
    Engine::RunFrames(7, kFrame);
    EXPECT_TRUE(fast);
    EXPECT_FALSE(slow);
}

// A local whose destructor shows whether the frame was torn down.
struct Sentinel {
    int* count;
    ~Sentinel() { ++*count; }
};

Routine Forever(int* destroyed, int* ticks) {
    Sentinel s{destroyed};
    for (;;) {
        ++*ticks;
        co_await Wait::NextFrame();
    }
}

TEST_F(RoutineTest, DeactivationAndDestructionStopSequencesAndRunLocalDestructors) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    int destroyed = 0, ticks = 0;
    host->StartCoroutine(Forever(&destroyed, &ticks));
    Engine::RunFrames(3, kFrame);
    EXPECT_EQ(ticks, 4);
    obj->SetActive(false);
    // No frame runs between the deactivation and this check, so the teardown must happen inside
    // SetActive.
    EXPECT_EQ(destroyed, 1);
    Engine::RunFrames(3, kFrame);
    EXPECT_EQ(ticks, 4);

    obj->SetActive(true);
    host->StartCoroutine(Forever(&destroyed, &ticks));
    Destroy(obj.Get());
    Engine::Frame(kFrame);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Scheduler::ActiveCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    obj->SetActive(false);
    int destroyed = 0, ticks = 0;
    LogCapture log;
    // The routine object is created before StartCoroutine can refuse it, so its body must not
    // begin until it is accepted.
    auto h = host->StartCoroutine(Forever(&destroyed, &ticks));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(destroyed, 0);  // the body never ran, so its local never existed
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

Routine Child(std::vector<std::string>* log, Sentinel* keep) {
    (void)keep;
    log->push_back("child-start");
    co_await Wait::Seconds(0.1f);
    log->push_back("child-end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent-start");
    // Awaiting a Routine runs the child at once up to its own first wait, in the same call, and
    // suspends the parent until the child's body ends.
    co_await Child(log, nullptr);
    log->push_back("parent-end");
}

TEST_F(RoutineTest, NestedSequenceResumesTheParentAfterItEnds) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    std::vector<std::string> log;
    auto h = host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    Engine::RunFrames(10, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
    EXPECT_FALSE(h.IsRunning());
}

Routine NestedForever(int* destroyed, int* ticks) { co_await Forever(destroyed, ticks); }

TEST_F(RoutineTest, StoppingByHandleTearsDownNestedFrames) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    int destroyed = 0, ticks = 0;
    // The handle names the outer sequence, yet the sentinel lives in the inner frame, so the count
    // rises only if stopping destroys the awaited frame too.
    auto h = host->StartCoroutine(NestedForever(&destroyed, &ticks));
    Engine::RunFrames(2, kFrame);
    host->StopCoroutine(h);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h.IsRunning());
    Engine::RunFrames(2, kFrame);
    EXPECT_EQ(ticks, 3);
}

Routine Throws(bool* after) {
    // Waiting first moves the throw into a frame's pass, where the scheduler resumes the sequence,
    // rather than into the StartCoroutine call.
    co_await Wait::NextFrame();
    throw std::runtime_error("sequence exploded");
    *after = true;
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatSequence) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    bool after = false;
    std::vector<int> order;
    LogCapture log;
    auto bad = host->StartCoroutine(Throws(&after));
    // Started after the throwing sequence, so it is resumed behind it in the same pass; its three
    // entries show that the exception did not cut that pass short.
    host->StartCoroutine(Append(&order, 1, 3));
    Engine::RunFrames(3, kFrame);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sequence exploded"));
    EXPECT_EQ(order.size(), 3u);
}

// A sequence that deactivates its own object: it is torn down once it yields control.
struct SelfStopper : Behaviour {
    int* destroyed;
    explicit SelfStopper(int* d) : destroyed(d) {}
    Routine Run() {
        Sentinel s{destroyed};
        co_await Wait::NextFrame();
        // The object is deactivated while this very body is running. A coroutine may be destroyed
        // only while suspended, so its frame has to stay until the next co_await, where the
        // sentinel's destructor then runs.
        gameObject().SetActive(false);
        co_await Wait::NextFrame();
        ADD_FAILURE() << "resumed after its object was deactivated";
    }
};

TEST_F(RoutineTest, SequenceDeactivatingItsOwnObjectStopsSafely) {
    int destroyed = 0;
    auto obj = GameObject::Create("Host");
    auto* s = obj->AddComponent<SelfStopper>(&destroyed);
    s->StartCoroutine(s->Run());
    Engine::RunFrames(3, kFrame);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Scheduler::ActiveCount(), 0u);
}

Routine UntilFlag(bool* flag, bool* done) {
    co_await Wait::Until([flag] { return *flag; });
    *done = true;
}

Routine WaitOther(RoutineHandle other, bool* done) {
    co_await Wait::For(other);
    *done = true;
}

Routine EndOfFrameMark(std::vector<std::string>* log) {
    co_await Wait::EndOfFrame();
    log->push_back("end-of-frame");
}

struct LateLogger : Behaviour {
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("late"); }
};

TEST_F(RoutineTest, PredicateOtherSequenceAndEndOfFrameWaits) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    bool flag = false, untilDone = false, otherDone = false;
    auto waiter = host->StartCoroutine(UntilFlag(&flag, &untilDone));
    host->StartCoroutine(WaitOther(waiter, &otherDone));
    Engine::RunFrames(5, kFrame);
    EXPECT_FALSE(untilDone);
    flag = true;
    Engine::Frame(kFrame);
    EXPECT_TRUE(untilDone);
    Engine::Frame(kFrame);
    EXPECT_TRUE(otherDone);

    std::vector<std::string> log;
    obj->AddComponent<LateLogger>()->log = &log;
    Engine::Frame(kFrame);
    // Drops the line of the frame just run, so that the log holds a single frame's order: the
    // end-of-frame wait resumes after LateUpdate.
    log.clear();
    host->StartCoroutine(EndOfFrameMark(&log));
    Engine::Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end-of-frame"}));
}


// Waits that end in one frame resume in the order they suspended, those still waiting keep
// theirs ahead of the ones that suspended meanwhile, and a sequence that resets the scheduler
// ends that frame's pass: the sequences it dropped never resume.
Routine LogWhen(std::vector<std::string>* log, std::string name, const bool* flag, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        // With no flag the loop logs once a frame; with one it logs when the flag is seen true.
        // The wait comes first, so nothing is logged on starting.
        if (flag) co_await Wait::Until([flag] { return *flag; });
        else co_await Wait::NextFrame();
        log->push_back(name);
    }
}
Routine ResetWhen(std::vector<std::string>* log, const bool* flag) {
    co_await Wait::Until([flag] { return *flag; });
    log->push_back("reset");
    Scheduler::Reset();
}

TEST_F(RoutineTest, ThoseStillWaitingKeepTheirPlaceAndAResetEndsThePass) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    std::vector<std::string> log;
    bool open = false, reset = false;
    host->StartCoroutine(LogWhen(&log, "a", &open, 1));
    host->StartCoroutine(LogWhen(&log, "tick", nullptr, 3));
    host->StartCoroutine(LogWhen(&log, "b", &open, 1));
    host->StartCoroutine(LogWhen(&log, "c", &open, 1));
    // The queue starts as a, tick, b, c. In both frames a, b and c stay, while tick runs and
    // suspends again at the end, leaving a, b, c, tick.
    Engine::RunFrames(2, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick"}));
    log.clear();
    open = true;
    Engine::Frame(kFrame);
    // The tick suspended again behind b and c in each frame before: they come first now.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "tick"}));

    log.clear();
    open = false;
    host->StartCoroutine(LogWhen(&log, "d", &open, 1));
    host->StartCoroutine(ResetWhen(&log, &reset));
    // This wait turns true together with the reset but stands behind it in the queue, so the reset
    // drops it before its turn.
    host->StartCoroutine(LogWhen(&log, "e", &reset, 1));
    Engine::Frame(kFrame);
    reset = true;
    open = true;
    Engine::RunFrames(3, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "reset"}));
    EXPECT_EQ(Scheduler::ActiveCount(), 0u);
}

// Ticks every frame until stopped, noting its name when its frame is torn down.
struct NamedEnd {
    std::vector<std::string>* log;
    std::string name;
    ~NamedEnd() { log->push_back(name); }
};
Routine TickNamed(std::vector<std::string>* log, std::string name, int* ticks) {
    NamedEnd end{log, name};
    for (;;) {
        ++*ticks;
        co_await Wait::NextFrame();
    }
}

TEST_F(RoutineTest, StoppingOneOwnersSequencesLeavesTheOthersAndStopsOldestFirst) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    auto* hostA = a->AddComponent<Host>();
    auto* hostB = b->AddComponent<Host>();
    std::vector<std::string> ended;
    int ticksA = 0, ticksB = 0;
    // Interleaved, so that each owner's sequences sit between the other's.
    hostA->StartCoroutine(TickNamed(&ended, "a1", &ticksA));
    hostB->StartCoroutine(TickNamed(&ended, "b1", &ticksB));
    hostA->StartCoroutine(TickNamed(&ended, "a2", &ticksA));
    hostB->StartCoroutine(TickNamed(&ended, "b2", &ticksB));
    hostA->StartCoroutine(TickNamed(&ended, "a3", &ticksA));
    EXPECT_EQ(Scheduler::ActiveCount(), 5u);
    hostB->StopAllCoroutines();
    EXPECT_EQ(ended, (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(hostA->RunningCoroutines(), 3);
    EXPECT_EQ(hostB->RunningCoroutines(), 0);
    EXPECT_EQ(Scheduler::ActiveCount(), 3u);
    Engine::Frame(kFrame);
    // Three ticks on starting plus three from the frame; B's two were stopped before the frame, so
    // their count stays at the 2 from starting.
    EXPECT_EQ(ticksA, 6);
    EXPECT_EQ(ticksB, 2);
    hostB->StartCoroutine(TickNamed(&ended, "b3", &ticksB));
    hostA->StopAllCoroutines();
    EXPECT_EQ(ended, (std::vector<std::string>{"b1", "b2", "a1", "a2", "a3"}));
    Engine::Frame(kFrame);
    EXPECT_EQ(ticksB, 4);
    EXPECT_EQ(Scheduler::ActiveCount(), 1u);
    hostB->StopAllCoroutines();  // before the log goes
    EXPECT_EQ(ended.back(), "b3");
}

// Holds a local of `Size` bytes filled with its mark across two waits, then says whether every
// byte still holds it.
template <std::size_t Size>
Routine HoldPattern(unsigned char mark, int* intact) {
    // The array is used after a wait, so it has to live in the coroutine frame and makes that
    // frame larger than Size bytes. Another frame laid over it while it waits would change the
    // marks.
    std::array<unsigned char, Size> bytes;
    bytes.fill(mark);
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    bool same = true;
    for (unsigned char b : bytes) same = same && b == mark;
    if (same) ++*intact;
}

TEST_F(RoutineTest, FramesOfEndedSequencesServeTheNextOnesOfEverySize) {
    auto obj = GameObject::Create("Host");
    auto* host = obj->AddComponent<Host>();
    int intact = 0;
    // Three rounds, each started after the last ended, so the later rounds run in the frames
    // the earlier ones gave back; small, middling and larger-than-kept frames side by side.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i) {
            // Marks stay in range, the largest being 2 * 60 + 19 + 2 = 141, and no two rounds
            // share one: they span 0 to 21, 60 to 81 and 120 to 141. Bytes left by an earlier
            // round can't pass for the current one's.
            const auto mark = static_cast<unsigned char>(round * 60 + i);
            host->StartCoroutine(HoldPattern<16>(mark, &intact));
            host->StartCoroutine(HoldPattern<400>(static_cast<unsigned char>(mark + 1), &intact));
            host->StartCoroutine(HoldPattern<3000>(static_cast<unsigned char>(mark + 2), &intact));
        }
        Engine::RunFrames(3, kFrame);
        EXPECT_EQ(Scheduler::ActiveCount(), 0u);
    }
    EXPECT_EQ(intact, 3 * 20 * 3);
}

}  // namespace
}  // namespace qm::test
