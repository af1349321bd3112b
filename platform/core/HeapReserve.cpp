#include "platform/core/HeapReserve.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

// The C library's own allocator, not a sanitizer's in its place (each compiler's own word).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(QM_UNDER_ADDRESS_SANITIZER)
#define QM_HEAP_RESERVE 1
#else
#define QM_HEAP_RESERVE 0
#endif

#if QM_HEAP_RESERVE
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/core/Log.h"

namespace qm {
namespace {

#if QM_HEAP_RESERVE
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// The toucher: one thread that maps in the pages of the ranges it is handed (a range handed
// while the last is still waiting joins it).
struct Toucher {
    std::mutex m;
    std::condition_variable wake, done;
    char* begin = nullptr;
    std::size_t length = 0;
    bool busy = false;
    pid_t owner = 0;  // the process the thread runs in (a forked child starts its own)
    bool failed = false;
    std::atomic<bool> configured{false};
    char* touchedEnd = nullptr;  // the heap's end when its pages were last handed over (main thread)
};

Toucher& T() {
    // Never destroyed: the thread may still be waiting when the process ends.
    static Toucher* t = new Toucher();
    return *t;
}

void Work(Toucher& t) {
    std::unique_lock lock(t.m);
    for (;;) {
        t.wake.wait(lock, [&t] { return t.length != 0; });
        char* begin = t.begin;
        const std::size_t length = t.length;
        t.length = 0;
        t.busy = true;
        lock.unlock();
        // Pages already mapped are left alone; a range the heap has since given back is
        // refused, which only means there is nothing to touch there any more.
        const bool refused = madvise(begin, length, MADV_POPULATE_WRITE) != 0 && errno == EINVAL;
        lock.lock();
        t.busy = false;
        if (refused && !t.failed) {
            t.failed = true;
            Log::Warning("HEAP RESERVE NOT TOUCHED: the kernel cannot populate pages ahead (" +
                         std::string(std::strerror(EINVAL)) + ")");
        }
        if (t.length == 0) t.done.notify_all();
    }
}

// Starts the thread in this process (a forked child has none of its parent's threads).
void StartHere(Toucher& t) {
    if (t.owner == getpid()) return;
    t.owner = getpid();
    t.length = 0;
    t.busy = false;
    std::thread(Work, std::ref(t)).detach();
}

void Hand(char* begin, std::size_t length) {
    Toucher& t = T();
    std::lock_guard lock(t.m);
    if (t.failed) return;
    StartHere(t);
    if (t.length != 0) {
        char* const end = std::max(t.begin + t.length, begin + length);
        begin = std::min(t.begin, begin);
        length = static_cast<std::size_t>(end - begin);
    }
    t.begin = begin;
    t.length = length;
    t.wake.notify_one();
}
#endif

}  // namespace

void HeapReserve::Configure() {
#if QM_HEAP_RESERVE
    mallopt(M_TOP_PAD, static_cast<int>(kReserve));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFree));
    std::lock_guard lock(T().m);
    T().configured = true;
    // Started now, before the start-up opens libraries beside itself: a thread started while
    // one is being opened waits for the whole opening.
    StartHere(T());
#endif
}

bool HeapReserve::Active() {
#if QM_HEAP_RESERVE
    return T().configured;
#else
    return false;
#endif
}

std::size_t HeapReserve::FreeTop() {
#if QM_HEAP_RESERVE
    return mallinfo2().keepcost;
#else
    return 0;
#endif
}

void HeapReserve::Keep() {
#if QM_HEAP_RESERVE
    Toucher& t = T();
    if (!t.configured) return;
    char* end = static_cast<char*>(sbrk(0));
    if (end == t.touchedEnd || end == reinterpret_cast<char*>(-1)) return;
    if (t.touchedEnd && end < t.touchedEnd) {
        // Given back: what grows again from here is new.
        t.touchedEnd = end;
        return;
    }
    // The first time, the free top as it stands; then what the heap has grown by.
    char* from = t.touchedEnd ? t.touchedEnd : end - FreeTop();
    t.touchedEnd = end;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(from) & ~(pageSize - 1);
    const auto until = reinterpret_cast<std::uintptr_t>(end);
    if (begin < until) Hand(reinterpret_cast<char*>(begin), until - begin);
#endif
}

void HeapReserve::WaitForTouched() {
#if QM_HEAP_RESERVE
    Toucher& t = T();
    std::unique_lock lock(t.m);
    if (t.owner != getpid()) return;
    t.done.wait(lock, [&t] { return t.length == 0 && !t.busy; });
#endif
}

}  // namespace qm
