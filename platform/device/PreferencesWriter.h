#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qm {

// The preference store's writer thread: a save on the main thread only hands its changes
// over (the store keeps them, merged, the newest value of a key winning) and wakes this
// thread, which commits whatever is handed over by then in one transaction. So no save
// waits for the disk, and saves that come faster than the disk takes them are written
// together instead of queueing up.
//
// What must be on the disk before the game goes on (a paid grant, the save on pause and
// quit) asks for it explicitly: WaitUntilWritten returns once everything handed over
// before the call has been committed, or a commit failed. A process killed between a
// hand-over and its commit loses that save: at most the hand-overs of the last moments, as
// long as one commit takes (a few milliseconds; a disk stalled by another writer makes it
// longer).
//
// The commit itself is the store's (the function given to Start), run on this thread
// only; it takes the handed-over changes under the store's own lock and gives them back
// when the transaction fails, so the next hand-over tries them again. The thread never
// writes to the log, which belongs to the main thread: the commit keeps its failure for the
// store to report. The public functions are for the main thread.
class PreferencesWriter {
public:
    // Commits what is handed over; false when the transaction failed.
    using Commit = std::function<bool()>;

    PreferencesWriter() = default;
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;
    ~PreferencesWriter() { Stop(); }

    // Starts the thread. False, with the reason, when it cannot: the store then commits in
    // its saves itself.
    bool Start(Commit commit, std::string& why);
    // Commits what is still handed over, then ends the thread.
    void Stop();
    bool Running() const { return thread_.joinable(); }

    // Something was handed over: commit it soon.
    void Wake();
    // Wakes the thread and blocks until everything handed over before this call has been
    // committed. False when that commit failed (the changes stay handed over).
    bool WaitUntilWritten();

private:
    void Run();

    Commit commit_;
    std::thread thread_;
    mutable std::mutex mutex_;  // guards the fields below
    std::condition_variable wake_, done_;
    unsigned long long asked_ = 0;  // hand-overs numbered as they come
    unsigned long long written_ = 0;  // the last hand-over that a commit has taken care of
    bool lastOk_ = true;  // whether that commit succeeded
    bool stopping_ = false;
};

}  // namespace qm
