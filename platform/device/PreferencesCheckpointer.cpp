#include "platform/device/PreferencesCheckpointer.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>

namespace qm {

namespace {

// One passive checkpoint. False on failure, with the error unless the journal was merely
// busy (another process checkpointing), which is tried again at the next request.
bool PassiveCheckpoint(sqlite3* db, int& frames, int& copied, std::string& error) {
    frames = copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    if (rc == SQLITE_OK) return true;
    if (rc != SQLITE_BUSY) error = sqlite3_errmsg(db);
    return false;
}

// Starts the fully copied journal over with a write of its own: rewriting the store's
// user version (unused by the store, kept as it is) is the smallest write there is.
// Whoever writes first after a complete checkpoint starts the journal over, and that
// writer flushes the journal's new header before anything else; this way it is this
// thread. Only called while no save can run.
bool StartJournalOver(sqlite3* db, std::string& error) {
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_stmt* st = nullptr;
        int version = 0;
        ok = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
             sqlite3_step(st) == SQLITE_ROW;
        if (ok) version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        const std::string set = "PRAGMA user_version=" + std::to_string(version);
        ok = ok && sqlite3_exec(db, set.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
             sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) {
            error = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    } else if (sqlite3_errcode(db) != SQLITE_BUSY) {
        error = sqlite3_errmsg(db);
    }
    return ok;
}

}  // namespace

bool PreferencesCheckpointer::Start(sqlite3* mainDb, const std::string& path, std::string& why) {
    Stop();
    // Measured in the store's pages; until the worker runs (or if it cannot), the main
    // connection checkpoints by itself at the same length.
    sqlite3_stmt* size = nullptr;
    int pageSize = 4096;
    if (sqlite3_prepare_v2(mainDb, "PRAGMA page_size", -1, &size, nullptr) == SQLITE_OK &&
        sqlite3_step(size) == SQLITE_ROW && sqlite3_column_int(size, 0) > 0)
        pageSize = sqlite3_column_int(size, 0);
    sqlite3_finalize(size);
    checkpointFrames_ = static_cast<int>(kCheckpointBytes / pageSize);
    limitFrames_ = static_cast<int>(kLimitBytes / pageSize);
    lastFrames_ = 0;
    sqlite3_wal_autocheckpoint(mainDb, checkpointFrames_);
    if (!sqlite3_threadsafe()) {
        why = "SQLite was built without threads";
        return false;
    }
    auto fail = [&] {
        why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    };
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return fail();
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_wal_autocheckpoint(db_, 0);
    // The checkpoints' flushes follow this connection's setting: NORMAL flushes the journal
    // before copying it and the store after, so a power cut cannot leave a torn store.
    // Starting the journal over here also cuts its file back to the size limit after a
    // burst of saves made it long.
    const std::string settings =
        "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=" + std::to_string(kLimitBytes);
    if (sqlite3_exec(db_, settings.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    // Reading the journal mode also opens the journal on this connection.
    sqlite3_stmt* mode = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &mode, nullptr) != SQLITE_OK) return fail();
    const bool stepped = sqlite3_step(mode) == SQLITE_ROW;
    const char* text = stepped ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : nullptr;
    const bool wal = text && std::string_view(text) == "wal";
    sqlite3_finalize(mode);
    if (!stepped) return fail();
    if (!wal) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        why = "the store is not in WAL mode";
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requested_ = busy_ = stopping_ = false;
        completed_ = 0;
        failure_.clear();
    }
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        why = std::string("no worker thread: ") + e.what();
        return false;
    }
    // Replaces the automatic checkpoint that would otherwise run inside the commit.
    mainDb_ = mainDb;
    sqlite3_wal_hook(mainDb_, &PreferencesCheckpointer::OnCommit, this);
    return true;
}

void PreferencesCheckpointer::Stop() {
    if (mainDb_) {
        sqlite3_wal_autocheckpoint(mainDb_, checkpointFrames_);
        mainDb_ = nullptr;
    }
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::unique_lock<std::mutex> PreferencesCheckpointer::HoldWrites() {
    // After the journal started over, the length seen last is out of date and the round
    // is over, so this returns at once.
    if (lastFrames_ >= limitFrames_) WaitUntilIdle();
    return std::unique_lock<std::mutex>(writeGate_);
}

int PreferencesCheckpointer::Completed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return completed_;
}

void PreferencesCheckpointer::WaitUntilIdle() {
    if (!Running()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !requested_ && !busy_; });
}

std::string PreferencesCheckpointer::TakeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string out;
    out.swap(failure_);
    return out;
}

int PreferencesCheckpointer::OnCommit(void* self, sqlite3*, const char*, int frames) {
    auto* c = static_cast<PreferencesCheckpointer*>(self);
    c->lastFrames_ = frames;
    if (frames < c->checkpointFrames_) return SQLITE_OK;
    std::lock_guard<std::mutex> lock(c->mutex_);
    if (!c->requested_) {
        c->requested_ = true;
        c->wake_.notify_one();
    }
    return SQLITE_OK;
}

void PreferencesCheckpointer::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        busy_ = true;
        lock.unlock();

        // The bulk of the copying and flushing runs beside the saves. Then, with saves
        // held back, a second pass copies what came in meanwhile (at the pace of a save per
        // frame, nothing) and the journal starts over.
        std::string error;
        int frames = 0, copied = 0;
        bool ok = PassiveCheckpoint(db_, frames, copied, error);
        if (ok) {
            std::lock_guard<std::mutex> gate(writeGate_);
            ok = PassiveCheckpoint(db_, frames, copied, error);
            if (ok && frames > 0 && copied == frames && StartJournalOver(db_, error)) {
                // Requests made before the journal started over are done with.
                std::lock_guard<std::mutex> relock(mutex_);
                requested_ = false;
            }
            ok = ok && error.empty();
        }

        lock.lock();
        busy_ = false;
        if (ok) ++completed_;
        if (!error.empty()) failure_ = std::move(error);
        idle_.notify_all();
    }
}

}  // namespace qm
