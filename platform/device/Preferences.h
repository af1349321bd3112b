#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace qm {

// The engine's key-value preferences: text, 32-bit int and 32-bit float values by key.
// Values live in memory; Save() hands the keys changed since the last save to a writer
// thread, which commits everything handed over in one transaction to an SQLite file (WAL),
// so a process killed at any moment leaves the store as of its last completed commit, and
// the main thread never waits for the disk. A commit only appends to the journal: copying
// the journal back into the file (the checkpoint, with its flushes to the disk) happens on
// a worker thread of its own. What must survive a kill before the game goes on (a paid
// grant, the save on pause and quit) waits for the commit with WaitForWrites(); any other
// save reaches the file a moment after Save() returns (one commit: milliseconds). Each key
// keeps the type it was last set with: reading it as another type gives the fallback.
// Without an open file the store is memory only and Save() keeps nothing.
class Preferences {
public:
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Hands every change since the last save over to the writer. False when an earlier
    // commit failed (logged): its changes stay handed over and go with this save.
    static bool Save();
    // Blocks until everything saved before the call is committed to the file (as long as one
    // commit takes). False when the commit failed (logged): the changes stay handed over and
    // the next save tries again. For the saves that must be durable before the game goes on.
    static bool WaitForWrites();
    // Raised as WaitForWrites begins, so that other records the game keeps reach their
    // files at the same moments.
    static Signal<>& DurableWait();

    // How the last Open left the store.
    enum class Access {
        Writable,  // the file is attached: saves reach it
        ReadOnly,  // the file was read but cannot be written: the values are in memory, saves keep nothing
        Memory,    // no file, nothing read (OpenInMemory, or a missing file in a folder that cannot take one)
        Refused,   // a file is there but cannot serve: nothing was read and nothing is ever written to it
    };

    // Opens (or creates) the store file and loads it; saves happen at pause and quit too.
    // A file that does not hold a database, or whose pages are damaged, is moved aside as
    // "<file>.corrupt-<time>" (nothing deleted) and a fresh store starts. A store that is
    // not damaged is never moved aside, converted or replaced: one that can be read but not
    // written (a read-only file or folder) opens ReadOnly; one that cannot be opened or read
    // (a link to nothing, a folder, no read permission, held by another process), that is not
    // a preference store (another program's database), or that holds values of a kind this
    // build does not know (a newer version's) is Refused, and the store runs in memory
    // without its values. False unless the file is attached (Writable).
    static bool Open(const std::string& filePath);
    static Access OpenAccess();
    // What the player must be told about the last Open, in one line (the file, what was
    // found and what the run does about it); empty when the store opened as it should.
    static const std::string& OpenNotice();
    static void OpenInMemory();
    // Saves, commits and stops the writer, stops the checkpoint worker, then closes the file.
    static void Close();

    static bool IsOpen();                 // a file is attached
    static const std::string& FilePath();  // empty in memory
    static int PendingChanges();           // keys written or deleted since the last save
    static int KeyCount();

    // The worker's checkpoints: how many completed since Open, and a wait until every save
    // is committed and no round is asked for or under way (tests and tools; never from a frame).
    static int CheckpointsCompleted();
    static void WaitForCheckpoints();
    // Transactions the writer committed since Open (tests and benchmarks); a wait with
    // nothing handed over commits none.
    static int WritesCommitted();
};

}  // namespace qm
