#pragma once
#include <cstddef>

namespace qm {

// Keeps the main heap's free top touched, so that a frame's allocations take memory the
// process already holds instead of faulting in fresh pages one by one (each fault is a few
// microseconds here: a wave's hundred tweens faulted a dozen pages and doubled that frame).
//
// Rules it keeps:
// - Configure, at the process start, has the heap grow by kReserve bytes more than it needs
//   each time it grows, and keep up to kKeptFree bytes free at its top instead of giving back
//   everything above the C library's 128 KB (which made a burst of allocations after each
//   burst of frees fault its pages in again). Setting either also fixes the C library's
//   threshold for blocks mapped on their own, which it would otherwise raise after the first
//   such block is freed: 128 KB unless the caller sets it (the headless runs set 256 KB).
// - Keep, at the end of every frame, looks whether the heap has grown since (the heap's end,
//   which the C library keeps at hand: no system call) and has a thread of its own touch the
//   new pages, so the main thread goes on at once. Touching never changes a byte, it only maps
//   the pages in; pages already in use are left as they are.
// - In a process that was not configured (tests, tools), under a sanitizer's allocator, and
//   where the kernel cannot populate ahead (said once in the log), Keep does nothing: the
//   frames pay their own faults.
class HeapReserve {
public:
    // What the heap grows by beyond its need, for the frames that follow: the first battle's
    // heap grows by some 1.5 MB, most of it early on.
    static constexpr std::size_t kReserve = 2u << 20;
    // Free bytes the heap keeps at its top before giving memory back to the system.
    static constexpr std::size_t kKeptFree = 8u << 20;

    static void Configure();
    // Whether Configure took effect (the C library's own allocator, in a configured process).
    static bool Active();
    static void Keep();
    // Waits until the pages handed over last are touched (for tests and benchmarks).
    static void WaitForTouched();
    // The free bytes at the heap's top, as the C library reports them (0 where unknown).
    static std::size_t FreeTop();
};

}  // namespace qm
