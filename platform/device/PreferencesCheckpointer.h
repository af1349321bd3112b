#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace qm {

// Copies the preference store's journal (WAL) back into the store file on a worker
// thread with a connection of its own, so that a commit of the preference writer only appends
// to the journal and never waits for a checkpoint or its flushes to the disk.
//
// The main connection's commits report the journal's length; once it holds
// kCheckpointBytes the worker runs a passive checkpoint, which neither waits for nor
// blocks a save. The journal can only start over (be written again from its beginning)
// once all of it has been copied while no save ran, and whoever writes first then
// flushes its new header to the disk. So each round ends holding the write gate, which
// every save takes for its transaction: a second pass copies what the saves added
// during the first (nothing at the pace of a save per frame) and the worker itself
// starts the journal over with a small write. A save waits only when it comes during
// that moment, or when saves have come faster than the disk takes the flushes: past
// kLimitBytes of journal a save first waits for the round under way to end, so the
// journal stays bounded.
//
// The worker never writes to the log, which belongs to the main thread: a failed
// checkpoint is kept for TakeFailure(). The public functions are for the main thread, except
// HoldWrites, for the thread that commits the saves.
class PreferencesCheckpointer {
public:
    static constexpr long kCheckpointBytes = 4L << 20;
    static constexpr long kLimitBytes = 2 * kCheckpointBytes;

    PreferencesCheckpointer() = default;
    PreferencesCheckpointer(const PreferencesCheckpointer&) = delete;
    PreferencesCheckpointer& operator=(const PreferencesCheckpointer&) = delete;
    ~PreferencesCheckpointer() { Stop(); }

    // Opens the worker's connection to the store at path (already open and in WAL mode on
    // mainDb), takes the automatic checkpoints off mainDb and starts the thread. False,
    // with the reason, when any step fails: mainDb then keeps its own automatic checkpoints.
    bool Start(sqlite3* mainDb, const std::string& path, std::string& why);
    // Ends the thread (a round under way finishes first) and closes its connection. The
    // main connection is left as it is; closing it copies whatever the journal still holds.
    void Stop();
    bool Running() const { return thread_.joinable(); }

    // Taken around each save's transaction (on the preference writer's thread); waits first for the round
    // under way when the last save left the journal past kLimitBytes.
    [[nodiscard]] std::unique_lock<std::mutex> HoldWrites();

    // Rounds that completed since Start.
    int Completed() const;
    // Blocks until no round is asked for or under way (tests and tools, never in a frame).
    void WaitUntilIdle();
    // The error of a failed round since the last call, or empty.
    std::string TakeFailure();

private:
    static int OnCommit(void* self, sqlite3* db, const char* schema, int frames);
    void Run();

    sqlite3* db_ = nullptr;      // the worker's connection
    sqlite3* mainDb_ = nullptr;  // the saves' connection, whose commits call OnCommit
    int checkpointFrames_ = 0;   // kCheckpointBytes and kLimitBytes in pages of the store
    int limitFrames_ = 0;
    int lastFrames_ = 0;  // the journal's length at the last save (the committing thread only)
    std::thread thread_;
    mutable std::mutex mutex_;  // guards the fields below
    std::condition_variable wake_, idle_;
    bool requested_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::string failure_;
    std::mutex writeGate_;
};

}  // namespace qm
