#pragma once
#include <condition_variable>
#include <mutex>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm {

// Where the threads that draw a frame hand work and answers to one another: a thread waits
// until a condition on shared state holds, and the others change that state only through
// Change, which wakes the waiters. A waiter spins a little before it sleeps: work is handed
// over about every millisecond, and waking a sleeping thread can cost about as much. Only a
// little: on a machine whose cores are busy, a spinning thread takes the time of the one it
// waits for.
class HandOff {
public:
    // Waits until `ready()` holds; it reads atomics that only change inside Change.
    template <typename Ready>
    void Await(Ready ready) {
        for (int i = 0; i < kSpins; ++i) {
            if (ready()) return;
#if defined(__SSE2__)
            _mm_pause();
#endif
        }
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, ready);
    }
    // Runs `change()` under the lock, then wakes every waiter.
    template <typename Update>
    void Change(Update change) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            change();
        }
        changed_.notify_all();
    }

private:
    static constexpr int kSpins = 2000;
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace qm
