#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace qm {

class Behaviour;
struct RoutineState;

// A timed sequence: a C++20 coroutine started on a behaviour.
//   Routine Blink() { co_await Wait::Seconds(0.5f); ... }
// Awaiting another Routine runs it as a nested step and resumes after it ends.
// Write sequences as member or free functions; avoid capturing lambdas as coroutines
// and reference parameters (the frame outlives the caller).
class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(handle_type h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        // Frames come from blocks kept by size for the thread (RoutineFrames).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    explicit Routine(handle_type h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool Valid() const { return static_cast<bool>(h_); }
    handle_type Release() { return std::exchange(h_, {}); }

    // Nested use: co_await Child();
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(handle_type parent) noexcept {
        h_.promise().continuation = parent;
        h_.promise().state = parent.promise().state;
        return h_;
    }
    void await_resume() {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    handle_type h_;
};

// A reference to a started sequence; reads as not running once it has ended or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineState>& State() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, RoutineEnd, Async, Subject };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    double target = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> other;
    AsyncOperationPtr operation;
    // Subject: done once the object is gone or finished says it is.
    std::weak_ptr<const void> subject;
    bool (*finished)(const void*) = nullptr;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h);
    void await_resume() const noexcept {}
};

// What a sequence can wait for.
class Wait {
public:
    static WaitAwaiter NextFrame() { return Of(WaitKind::NextFrame); }
    // Game time (scaled); a time scale of 0 holds it.
    static WaitAwaiter Seconds(float seconds);
    // Real time, unaffected by the time scale.
    static WaitAwaiter RealSeconds(float seconds);
    static WaitAwaiter Until(std::function<bool()> predicate);
    static WaitAwaiter While(std::function<bool()> predicate);
    static WaitAwaiter EndOfFrame() { return Of(WaitKind::EndOfFrame); }
    static WaitAwaiter For(const RoutineHandle& other);
    static WaitAwaiter For(AsyncOperationPtr operation);
    // Until the object is gone or finished(object) holds: Until with a test of one shared
    // object, which a sequence waiting for a tween's end makes without a heap block.
    static WaitAwaiter Finished(std::weak_ptr<const void> subject, bool (*finished)(const void*));

private:
    static WaitAwaiter Of(WaitKind kind) {
        WaitAwaiter w;
        w.request.kind = kind;
        return w;
    }
};

// Runs the sequences. Sequences suspended in one frame resume in the order they suspended.
class Scheduler {
public:
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Behaviour* owner);
    static int CountFor(const Behaviour* owner);
    static std::size_t ActiveCount();

    // Frame loop phases.
    static void ResumeFrame();
    static void ResumeEndOfFrame();

    static void Suspend(RoutineState* state, std::coroutine_handle<> at, WaitRequest request);
    // Stops every sequence (tests, shutdown).
    static void Reset();
};

}  // namespace qm
