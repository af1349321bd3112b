// The heap's touched reserve: what the heap grows by is touched by the end of the frame, so the
// main thread's allocations take pages the process already holds (no page faults), while pages
// nobody has touched fault (the measure sees faults). Where another allocator stands in for
// the C library's (a sanitizer build), the reserve does nothing and the case says so.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/HeapReserve.h"

namespace qm::test {
namespace {

constexpr std::size_t kBlock = 64u << 10;  // from the heap, under the C library's 128 KB mapping threshold
constexpr std::size_t kPage = 4096;

long ThreadFaults() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt + u.ru_majflt;
}

// Takes `bytes` in blocks, writing a byte of every page; returns the page faults it took.
long TakeAndTouch(std::vector<void*>& blocks, std::size_t bytes) {
    const long before = ThreadFaults();
    for (std::size_t taken = 0; taken < bytes; taken += kBlock) {
        auto* p = static_cast<volatile char*>(std::malloc(kBlock));
        for (std::size_t at = 0; at < kBlock; at += kPage) p[at] = 1;
        blocks.push_back(const_cast<char*>(p));
    }
    return ThreadFaults() - before;
}

TEST(HeapReserve, WhatTheHeapGrowsByIsTouchedByTheFramesEnd) {
    HeapReserve::Configure();
    if (!HeapReserve::Active()) GTEST_SKIP() << "the C library's allocator is not the one in use";
    std::vector<void*> blocks;
    blocks.reserve(1024);
    Engine::Frame(1.0 / 60);
    HeapReserve::WaitForTouched();
    // Taken until the heap grows: by its need and the reserve beyond it.
    const void* end = sbrk(0);
    while (sbrk(0) == end && blocks.size() < 512) TakeAndTouch(blocks, kBlock);
    ASSERT_NE(sbrk(0), end);
    ASSERT_GE(HeapReserve::FreeTop(), HeapReserve::kReserve * 3 / 4);
    // Before the frame's end nobody has touched the new pages.
    const long fresh = static_cast<long>((512u << 10) / kPage);
    EXPECT_GE(TakeAndTouch(blocks, 512u << 10), fresh / 2) << "of " << fresh << " pages";
    Engine::Frame(1.0 / 60);
    HeapReserve::WaitForTouched();
    // A few faults may be the test's own first use of its code and stack.
    const long touched = static_cast<long>(HeapReserve::FreeTop() * 3 / 4 / kPage);
    EXPECT_LE(TakeAndTouch(blocks, HeapReserve::FreeTop() * 3 / 4), touched / 20) << "of " << touched << " pages";
    for (void* p : blocks) std::free(p);
}

}  // namespace
}  // namespace qm::test
