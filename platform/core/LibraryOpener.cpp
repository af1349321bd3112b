/*
 * Runs each given function on a detached thread that first waits at one process-wide gate, which
 * SetHeld closes and opens.
 */
#include "platform/core/LibraryOpener.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qm {

namespace {

struct Hold {
    std::mutex lock;
    std::condition_variable changed;
    bool held = false;
};

Hold& TheHold() {
    static Hold* const hold = new Hold;  // used by detached threads: never destroyed
    return *hold;
}

}  // namespace

void LibraryOpener::Start(std::function<void()> open) {
    std::thread([open = std::move(open)] {
        Hold& h = TheHold();
        {
            std::unique_lock<std::mutex> g(h.lock);
            // The condition is tested before sleeping, so an open gate causes no wait and an
            // earlier release is not missed.
            h.changed.wait(g, [&] { return !h.held; });
        }
        open();
    }).detach();
}

void LibraryOpener::SetHeld(bool held) {
    Hold& h = TheHold();
    {
        std::lock_guard<std::mutex> g(h.lock);
        h.held = held;
    }
    h.changed.notify_all();
}

}  // namespace qm
