#include "platform/core/Routine.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qm {

struct RoutineState {
    // The scheduler's own reference while the sequence is started and not yet ended, and its
    // neighbours in the list of those sequences (in the order they were started).
    std::shared_ptr<RoutineState> held;
    RoutineState* prev = nullptr;
    RoutineState* next = nullptr;
    const Behaviour* owner = nullptr;
    Routine::handle_type root;
    std::coroutine_handle<> resumePoint;
    WaitRequest wait;
    long long suspendFrame = 0;
    bool waiting = false;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

namespace {

struct SchedulerState {
    // Every started sequence that has not ended, oldest first, linked through the sequences
    // themselves: starting and ending one makes and frees no index entry, and a waiting
    // sequence finds its own state through the pointer its frame holds.
    RoutineState* first = nullptr;
    RoutineState* last = nullptr;
    std::size_t count = 0;
    ~SchedulerState() {
        // The list's own references go with it at exit, as an index's would.
        while (first) {
            RoutineState* st = first;
            first = st->next;
            st->prev = st->next = nullptr;
            st->held.reset();
        }
    }
    // How many of them each behaviour owns: every behaviour that is switched off or destroyed
    // stops its sequences, and most own none, so they need not look through every sequence.
    std::unordered_map<const Behaviour*, std::size_t> owned;
    std::vector<std::shared_ptr<RoutineState>> waiting;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame;
    unsigned resets = 0;  // Reset calls, so that a pass over the waiting list sees one made under it
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("TIMED SEQUENCE FAILED: ") + e.what());
    } catch (...) {
        Log::Error("TIMED SEQUENCE FAILED: unknown exception");
    }
}

void Link(const std::shared_ptr<RoutineState>& st) {
    SchedulerState& s = S();
    st->held = st;
    st->prev = s.last;
    st->next = nullptr;
    (s.last ? s.last->next : s.first) = st.get();
    s.last = st.get();
    ++s.count;
}

// Takes the state out of the list; the caller holds it, so it outlives its own reference.
bool Unlink(RoutineState& st) {
    if (!st.held) return false;
    SchedulerState& s = S();
    (st.prev ? st.prev->next : s.first) = st.next;
    (st.next ? st.next->prev : s.last) = st.prev;
    st.prev = st.next = nullptr;
    --s.count;
    st.held.reset();
    return true;
}

void DestroyState(const std::shared_ptr<RoutineState>& st) {
    if (st->done) return;
    st->done = true;
    st->waiting = false;
    auto root = std::exchange(st->root, {});
    if (Unlink(*st)) {
        auto it = S().owned.find(st->owner);
        if (it != S().owned.end() && --it->second == 0) S().owned.erase(it);
    }
    // Destroying the frame runs the local destructors of the sequence and of its nested steps.
    if (root) root.destroy();
}

void Resume(const std::shared_ptr<RoutineState>& st) {
    st->waiting = false;
    st->running = true;
    auto at = st->resumePoint;
    at.resume();
    st->running = false;
    if (st->stopRequested) {
        DestroyState(st);
        return;
    }
    if (st->root && st->root.done()) {
        if (st->root.promise().error) LogFailure(st->root.promise().error);
        DestroyState(st);
    }
}

bool Ready(RoutineState& st) {
    if (st.suspendFrame >= Time::FrameCount()) return false;
    switch (st.wait.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return Time::NowPrecise() + 1e-7 >= st.wait.target;
        case WaitKind::RealSeconds: return Time::RealtimePrecise() + 1e-7 >= st.wait.target;
        case WaitKind::Until: return st.wait.predicate && st.wait.predicate();
        case WaitKind::While: return !st.wait.predicate || !st.wait.predicate();
        case WaitKind::EndOfFrame: return false;
        case WaitKind::RoutineEnd: {
            auto other = st.wait.other.lock();
            return !other || other->done;
        }
        case WaitKind::Async: return !st.wait.operation || st.wait.operation->isDone;
        case WaitKind::Subject: {
            auto subject = st.wait.subject.lock();
            return !subject || !st.wait.finished || st.wait.finished(subject.get());
        }
    }
    return true;
}

}  // namespace

namespace {
// The frames of ended sequences, kept by size (in steps of kFrameStep bytes, up to
// kFrameClasses steps) for the next sequences of the thread: a refill starts a fall for each
// of a few dozen tiles at once, and each fall's frame would otherwise be a heap block.
// Each kept block holds the link to the next one of its size. Plain pointers and counts, so
// that the blocks kept outlive every frame, also those ended while the program exits.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 16;
constexpr int kFramesKept = 128;  // per size
struct RoutineFrames {
    void* kept[kFrameClasses];
    int count[kFrameClasses];
};
thread_local RoutineFrames routineFrames{};

std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c == 0 || c > kFrameClasses) return ::operator new(size);
    RoutineFrames& f = routineFrames;
    if (void* block = f.kept[c - 1]) {
        f.kept[c - 1] = *static_cast<void**>(block);
        --f.count[c - 1];
        return block;
    }
    return ::operator new(c * kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    RoutineFrames& f = routineFrames;
    if (c == 0 || c > kFrameClasses || f.count[c - 1] >= kFramesKept) {
        ::operator delete(frame);
        return;
    }
    *static_cast<void**>(frame) = f.kept[c - 1];
    f.kept[c - 1] = frame;
    ++f.count[c - 1];
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(handle_type h) noexcept {
    auto c = h.promise().continuation;
    if (c) return c;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done;
}

void WaitAwaiter::await_suspend(Routine::handle_type h) {
    Scheduler::Suspend(h.promise().state, h, std::move(request));
}

WaitAwaiter Wait::Seconds(float seconds) {
    WaitRequest r;
    r.kind = WaitKind::GameSeconds;
    r.seconds = seconds;
    return {std::move(r)};
}

WaitAwaiter Wait::RealSeconds(float seconds) {
    WaitRequest r;
    r.kind = WaitKind::RealSeconds;
    r.seconds = seconds;
    return {std::move(r)};
}

WaitAwaiter Wait::Until(std::function<bool()> predicate) {
    WaitRequest r;
    r.kind = WaitKind::Until;
    r.predicate = std::move(predicate);
    return {std::move(r)};
}

WaitAwaiter Wait::While(std::function<bool()> predicate) {
    WaitRequest r;
    r.kind = WaitKind::While;
    r.predicate = std::move(predicate);
    return {std::move(r)};
}

WaitAwaiter Wait::For(const RoutineHandle& other) {
    WaitRequest r;
    r.kind = WaitKind::RoutineEnd;
    r.other = other.State();
    return {std::move(r)};
}

WaitAwaiter Wait::For(AsyncOperationPtr operation) {
    WaitRequest r;
    r.kind = WaitKind::Async;
    r.operation = std::move(operation);
    return {std::move(r)};
}

WaitAwaiter Wait::Finished(std::weak_ptr<const void> subject, bool (*finished)(const void*)) {
    WaitRequest r;
    r.kind = WaitKind::Subject;
    r.subject = std::move(subject);
    r.finished = finished;
    return {std::move(r)};
}

RoutineHandle Scheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto st = std::make_shared<RoutineState>();
    st->owner = owner;
    st->root = routine.Release();
    st->root.promise().state = st.get();
    st->resumePoint = st->root;
    Link(st);
    ++S().owned[owner];
    RoutineHandle handle{std::weak_ptr<RoutineState>(st)};
    Resume(st);
    return handle;
}

void Scheduler::Suspend(RoutineState* raw, std::coroutine_handle<> at, WaitRequest request) {
    if (!raw) {
        Log::Error("TIMED SEQUENCE WAITED OUTSIDE THE SCHEDULER");
        return;
    }
    if (!raw->held) return;  // ended
    std::shared_ptr<RoutineState> st = raw->held;
    st->resumePoint = at;
    st->wait = std::move(request);
    st->suspendFrame = Time::FrameCount();
    st->waiting = true;
    if (st->wait.kind == WaitKind::GameSeconds) st->wait.target = Time::NowPrecise() + st->wait.seconds;
    if (st->wait.kind == WaitKind::RealSeconds) st->wait.target = Time::RealtimePrecise() + st->wait.seconds;
    if (st->wait.kind == WaitKind::EndOfFrame) {
        S().endOfFrame.push_back(st);
    } else {
        S().waiting.push_back(st);
    }
}

void Scheduler::Stop(const RoutineHandle& handle) {
    auto st = handle.State().lock();
    if (!st || st->done) return;
    if (st->running) {
        st->stopRequested = true;
    } else {
        DestroyState(st);
    }
}

void Scheduler::StopAll(const Behaviour* owner) {
    if (S().owned.find(owner) == S().owned.end()) return;
    // Oldest first, as the list holds them.
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (RoutineState* st = S().first; st; st = st->next)
        if (st->owner == owner) mine.push_back(st->held);
    for (auto& st : mine) Stop(RoutineHandle{std::weak_ptr<RoutineState>(st)});
}

int Scheduler::CountFor(const Behaviour* owner) {
    if (S().owned.find(owner) == S().owned.end()) return 0;
    int n = 0;
    for (const RoutineState* st = S().first; st; st = st->next)
        if (st->owner == owner && !st->done && !st->stopRequested) ++n;
    return n;
}

std::size_t Scheduler::ActiveCount() { return S().count; }

// The waiting list is worked through in place: the states taken out leave their slots empty,
// those that still wait close up behind the pass, and those that suspended during the pass
// (appended behind it) follow them; no state changes hands, so no count of references moves.
void Scheduler::ResumeFrame() {
    SchedulerState& s = S();
    const unsigned resets = s.resets;
    const std::size_t n = s.waiting.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> st = std::move(s.waiting[i]);
        if (!st || st->done || !st->waiting) continue;
        bool ready = false;
        try {
            ready = Ready(*st);
        } catch (const std::exception& e) {
            Log::Error(std::string("TIMED SEQUENCE FAILED: ") + e.what());
            DestroyState(st);
            continue;
        }
        if (s.resets != resets) return;  // the scheduler was reset from inside the wait's test
        if (ready) {
            Resume(st);
            if (s.resets != resets) return;  // or from inside the sequence
        } else {
            s.waiting[kept++] = std::move(st);
        }
    }
    for (std::size_t i = n; i < s.waiting.size(); ++i) s.waiting[kept++] = std::move(s.waiting[i]);
    s.waiting.resize(kept);
}

void Scheduler::ResumeEndOfFrame() {
    auto batch = std::move(S().endOfFrame);
    S().endOfFrame.clear();
    for (auto& st : batch) {
        if (st->done || !st->waiting) continue;
        Resume(st);
    }
}

void Scheduler::Reset() {
    std::vector<std::shared_ptr<RoutineState>> all;
    for (RoutineState* st = S().first; st; st = st->next) all.push_back(st->held);
    for (auto& st : all) DestroyState(st);
    S().owned.clear();
    S().waiting.clear();
    S().endOfFrame.clear();
    ++S().resets;
}

// Behaviour's sequence methods live here beside the scheduler.
Behaviour::~Behaviour() { Scheduler::StopAll(this); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!HasOwner() || !gameObject().ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("Timed sequence not started: its object is inactive");
        return {};
    }
    return Scheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    auto st = handle.State().lock();
    if (st && st->owner == this) Scheduler::Stop(handle);
}

void Behaviour::StopAllCoroutines() { Scheduler::StopAll(this); }
int Behaviour::RunningCoroutines() const { return Scheduler::CountFor(this); }

}  // namespace qm
