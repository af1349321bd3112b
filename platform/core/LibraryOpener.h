#pragma once
#include <functional>

namespace qm {

// The thread that opens libraries beside the start-up (OpenInBackground in LibraryFunctions):
// one thread for all of them, opening them one after another in the order the start-up needs
// them, so that two openings do not take turns at the loader's lock and each is done as early
// as it can be.
class LibraryOpener {
public:
    // Runs `open` on a thread of its own and returns at once.
    static void Start(std::function<void()> open);
    // Tests: while held, a thread started by Start waits before it runs what it was given, so
    // that a library stays "being opened" for as long as a test needs it to.
    static void SetHeld(bool held);
};

}  // namespace qm
