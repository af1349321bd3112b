#include "platform/device/Preferences.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/device/PreferencesCheckpointer.h"
#include "platform/device/PreferencesWriter.h"

namespace qm {

namespace {

enum ValueType : int { kString = 0, kInt = 1, kFloat = 2 };

using Value = std::variant<std::string, std::int32_t, float>;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    void Finalize() {
        if (stmt) sqlite3_finalize(stmt);
        stmt = nullptr;
    }
};

// Changes handed over to the writer and not committed yet: a clear of the whole store
// first, then each key's newest value (none: deleted).
struct HandOver {
    bool clearAll = false;
    std::map<std::string, std::optional<Value>, std::less<>> changes;
    bool Empty() const { return !clearAll && changes.empty(); }
};

struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> dirty;  // keys to write or delete at the next save
    bool clearAll = false;                     // DeleteAll since the last save
    sqlite3* db = nullptr;
    std::string path;
    Statement upsert, remove, removeAll, begin, commit, rollback;
    PreferencesCheckpointer checkpointer;  // runs while db is open, unless it could not start
    // Commits the hand-overs while db is open; without it the saves commit themselves. Once
    // it runs, db and the statements belong to its thread until it stops.
    PreferencesWriter writer;
    std::mutex handOverMutex;  // guards the three fields below
    HandOver handedOver;
    // The last committed hand-over, kept so that the next hand-over of those keys copies
    // into the buffers it holds: a profile-sized text then costs a copy, not an allocation
    // with its page faults (and the release on the writer's thread).
    HandOver spare;
    std::string writeFailure;  // the error of a failed commit, for the main thread to log
    Subscription pauseSub, quitSub;
};

PrefsState& S() {
    static PrefsState s;
    return s;
}

std::string SqliteError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool Prepare(sqlite3* db, const char* sql, Statement& out) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out.stmt, nullptr) == SQLITE_OK;
}

void LogWriteFailure();

void CloseDb() {
    auto& s = S();
    s.writer.Stop();
    LogWriteFailure();
    {
        std::lock_guard<std::mutex> lock(s.handOverMutex);
        s.handedOver = HandOver{};
        s.spare = HandOver{};
    }
    s.checkpointer.Stop();
    if (std::string failure = s.checkpointer.TakeFailure(); !failure.empty())
        Log::Warning("PREFERENCES CHECKPOINT FAILED: " + failure);
    for (Statement* st : {&s.upsert, &s.remove, &s.removeAll, &s.begin, &s.commit, &s.rollback}) st->Finalize();
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

int QueryInt(sqlite3* db, const char* sql, int fallback) {
    sqlite3_stmt* st = nullptr;
    int out = fallback;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return out;
}

// A profile-sized text takes four 64 KB pages instead of fifty 4 KB ones, so that a save
// is a few writes to the journal instead of a hundred. A store made with smaller pages
// is rebuilt once (VACUUM under a rollback journal, which keeps the store whole if the
// process dies meanwhile); when that cannot be done now the store goes on as it is.
constexpr int kPageSize = 65536;

void UseLargePages(sqlite3* db, const std::string& path) {
    if (QueryInt(db, "PRAGMA page_size", kPageSize) == kPageSize) return;
    const char* sql = QueryInt(db, "PRAGMA page_count", 0) == 0
                          ? "PRAGMA page_size=65536"
                          : "PRAGMA journal_mode=DELETE; PRAGMA page_size=65536; VACUUM";
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK ||
        QueryInt(db, "PRAGMA page_size", 0) != kPageSize)
        Log::Warning("PREFERENCES STORE KEEPS ITS PAGE SIZE: " + path + ": " + SqliteError(db));
}

enum class OpenOutcome { Ok, Damaged, Busy };

OpenOutcome Failed(std::string& why) {
    auto& s = S();
    int code = s.db ? sqlite3_errcode(s.db) : SQLITE_NOMEM;
    why = SqliteError(s.db);
    CloseDb();
    // A store held by another process is not damaged: never move it aside for that.
    return (code == SQLITE_BUSY || code == SQLITE_LOCKED) ? OpenOutcome::Busy : OpenOutcome::Damaged;
}

// Opens the file, checks it and reads every row; otherwise says why the file cannot
// serve as a store.
OpenOutcome OpenAndLoad(const std::string& path, std::map<std::string, Value, std::less<>>& out,
                        std::string& why) {
    auto& s = S();
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Failed(why);
    sqlite3_busy_timeout(s.db, 2000);
    // A quick integrity check reads every page, so a damaged file shows here and not later.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return Failed(why);
    rc = sqlite3_step(check);
    const char* verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    const bool healthy = verdict && std::string_view(verdict) == "ok";
    std::string verdictText = verdict ? verdict : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return Failed(why);
    if (!healthy) {
        why = "integrity check: " + verdictText;
        CloseDb();
        return OpenOutcome::Damaged;
    }
    UseLargePages(s.db, path);
    char* err = nullptr;
    // What a save promises is that once Save() has returned, the save survives the
    // process being killed at any moment. In WAL mode with synchronous=NORMAL a commit has
    // written the journal file, without flushing it to the disk, when Save() returns: the
    // written data sits in the operating system's cache, which outlives the process, so
    // that promise needs no flush. A power cut may take the last saves back, never tear the
    // store (the checkpoints flush the journal before copying it). FULL would flush at
    // every commit, milliseconds on the main thread for nothing this store promises.
    if (sqlite3_exec(s.db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL,"
                     " type INTEGER NOT NULL, value)",
                     nullptr, nullptr, &err) != SQLITE_OK) {
        sqlite3_free(err);
        return Failed(why);
    }
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &read, nullptr) != SQLITE_OK)
        return Failed(why);
    out.clear();
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(read, 0)));
        switch (sqlite3_column_int(read, 1)) {
            case kString: {
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(read, 2));
                out[key] = std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(read, 2)));
                break;
            }
            case kInt: out[key] = static_cast<std::int32_t>(sqlite3_column_int64(read, 2)); break;
            case kFloat: out[key] = static_cast<float>(sqlite3_column_double(read, 2)); break;
            default: Log::Warning("PREFERENCES ROW OF UNKNOWN TYPE SKIPPED: " + key); break;
        }
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) return Failed(why);
    if (!Prepare(s.db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
                       " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 s.upsert) ||
        !Prepare(s.db, "DELETE FROM prefs WHERE key = ?1", s.remove) ||
        !Prepare(s.db, "DELETE FROM prefs", s.removeAll) || !Prepare(s.db, "BEGIN IMMEDIATE", s.begin) ||
        !Prepare(s.db, "COMMIT", s.commit) || !Prepare(s.db, "ROLLBACK", s.rollback))
        return Failed(why);
    return OpenOutcome::Ok;
}

std::string TimeStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Keeps a damaged store (and its journal files) under a new name; nothing is deleted.
void MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::string target = path + ".corrupt-" + TimeStamp();
    for (int n = 1; fs::exists(target, ec); ++n) target = path + ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("PREFERENCES STORE COULD NOT BE MOVED ASIDE: " + path + ": " + ec.message());
        return;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    Log::Error("PREFERENCES STORE MOVED ASIDE: " + target);
}

void MarkDirty(std::string_view key) {
    auto& d = S().dirty;
    if (d.find(key) == d.end()) d.emplace(key);
}

template <class T>
void Set(std::string_view key, T value) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it != v.end()) {
        if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
        it->second = std::move(value);
    } else {
        v.emplace(std::string(key), std::move(value));
    }
    MarkDirty(key);
}

template <class T>
const T* Get(std::string_view key) {
    auto& v = S().values;
    auto it = v.find(key);
    return it == v.end() ? nullptr : std::get_if<T>(&it->second);
}

bool Step(Statement& st) {
    int rc = sqlite3_step(st.stmt);
    sqlite3_reset(st.stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

// The error of a failed commit, logged once on the main thread; false when there was one.
bool TakeWriteFailure(std::string& out) {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.handOverMutex);
    out.swap(s.writeFailure);
    s.writeFailure.clear();
    return out.empty();
}

void LogWriteFailure() {
    if (std::string failure; !TakeWriteFailure(failure)) Log::Error("PREFERENCES SAVE FAILED: " + failure);
}

bool WriteChange(const std::string& key, const std::optional<Value>& value) {
    auto& s = S();
    if (!value) {
        sqlite3_bind_text(s.remove.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const bool ok = Step(s.remove);
        sqlite3_clear_bindings(s.remove.stmt);
        return ok;
    }
    sqlite3_stmt* st = s.upsert.stmt;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 2, static_cast<int>(value->index()));
    if (auto* str = std::get_if<std::string>(&*value)) {
        sqlite3_bind_text(st, 3, str->data(), static_cast<int>(str->size()), SQLITE_STATIC);
    } else if (auto* i = std::get_if<std::int32_t>(&*value)) {
        sqlite3_bind_int(st, 3, *i);
    } else {
        sqlite3_bind_double(st, 3, static_cast<double>(std::get<float>(*value)));
    }
    const bool ok = Step(s.upsert);
    sqlite3_clear_bindings(st);
    return ok;
}

// Commits everything handed over in one transaction, on the writer's thread (or the main
// thread when there is no writer). A failed transaction gives its changes back, under any
// newer ones handed over meanwhile, so that the next hand-over tries them again.
bool CommitHandedOver() {
    auto& s = S();
    HandOver batch;
    {
        std::lock_guard<std::mutex> lock(s.handOverMutex);
        std::swap(batch, s.handedOver);
    }
    if (batch.Empty()) return true;
    std::unique_lock<std::mutex> gate;
    if (s.checkpointer.Running()) gate = s.checkpointer.HoldWrites();
    bool ok = Step(s.begin);
    const bool begun = ok;
    if (ok && batch.clearAll) ok = Step(s.removeAll);
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) ok = WriteChange(it->first, it->second);
    if (ok) ok = Step(s.commit);
    if (ok) {
        std::lock_guard<std::mutex> lock(s.handOverMutex);
        s.spare = std::move(batch);
        return true;
    }
    std::string error = SqliteError(s.db);
    if (begun) Step(s.rollback);
    std::lock_guard<std::mutex> lock(s.handOverMutex);
    HandOver& newer = s.handedOver;
    if (!newer.clearAll) {
        newer.changes.merge(batch.changes);  // keeps the newer value of a key handed over twice
        newer.clearAll = batch.clearAll;
    }
    s.writeFailure = std::move(error);
    return false;
}

void SubscribeLifecycle() {
    auto& s = S();
    // The game may be stopped for good while paused: what it had is on the disk first.
    s.pauseSub = Application::PauseChanged().Subscribe([](bool paused) {
        if (!paused) return;
        Preferences::Save();
        Preferences::WaitForWrites();
    });
    s.quitSub = Application::Quitting().Subscribe([] {
        Preferences::Save();
        Preferences::WaitForWrites();
    });
}

}  // namespace

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* v = Get<std::string>(key);
    return v ? *v : std::string(fallback);
}
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
    const std::int32_t* v = Get<std::int32_t>(key);
    return v ? *v : fallback;
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* v = Get<float>(key);
    return v ? *v : fallback;
}

bool Preferences::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return;
    v.erase(it);
    MarkDirty(key);
}

void Preferences::DeleteAll() {
    auto& s = S();
    s.values.clear();
    s.dirty.clear();
    s.clearAll = true;
}

bool Preferences::Save() {
    auto& s = S();
    if (!s.db) {
        s.dirty.clear();
        s.clearAll = false;
        return true;
    }
    if (std::string failure = s.checkpointer.TakeFailure(); !failure.empty())
        Log::Warning("PREFERENCES CHECKPOINT FAILED: " + failure);
    std::string failure;
    const bool noFailureBefore = TakeWriteFailure(failure);
    if (!noFailureBefore) Log::Error("PREFERENCES SAVE FAILED: " + failure);
    if (!s.dirty.empty() || s.clearAll) {
        std::lock_guard<std::mutex> lock(s.handOverMutex);
        HandOver& h = s.handedOver;
        if (s.clearAll) h = HandOver{true, {}};
        for (const std::string& key : s.dirty) {
            auto v = s.values.find(key);
            auto at = h.changes.find(key);
            if (at == h.changes.end()) {
                auto node = s.spare.changes.extract(key);
                at = node ? h.changes.insert(std::move(node)).position : h.changes.emplace(key, std::nullopt).first;
            }
            std::optional<Value>& change = at->second;
            if (v == s.values.end()) change.reset();
            else change = v->second;
        }
        s.dirty.clear();
        s.clearAll = false;
    } else {
        // Nothing new: only changes a failed commit gave back need the writer.
        std::lock_guard<std::mutex> lock(s.handOverMutex);
        if (s.handedOver.Empty()) return noFailureBefore;
    }
    if (s.writer.Running()) {
        s.writer.Wake();
        return noFailureBefore;
    }
    const bool ok = CommitHandedOver();
    LogWriteFailure();
    return ok;
}

bool Preferences::WaitForWrites() {
    auto& s = S();
    if (!s.db) return true;
    const bool ok = s.writer.Running() ? s.writer.WaitUntilWritten() : CommitHandedOver();
    LogWriteFailure();
    return ok;
}

int Preferences::WritesCommitted() { return S().writer.Committed(); }

bool Preferences::Open(const std::string& filePath) {
    Close();
    auto& s = S();
    std::map<std::string, Value, std::less<>> loaded;
    std::string why;
    OpenOutcome outcome = OpenAndLoad(filePath, loaded, why);
    if (outcome == OpenOutcome::Damaged) {
        Log::Error("PREFERENCES STORE UNREADABLE: " + filePath + ": " + why);
        MoveAside(filePath);
        outcome = OpenAndLoad(filePath, loaded, why);
    }
    const bool ok = outcome == OpenOutcome::Ok;
    if (!ok) Log::Error("PREFERENCES STORE NOT AVAILABLE, KEPT IN MEMORY: " + filePath + ": " + why);
    // Without the worker the saves keep running the checkpoints themselves: slower, still safe.
    if (ok && !s.checkpointer.Start(s.db, filePath, why))
        Log::Warning("PREFERENCES CHECKPOINTS RUN IN THE SAVES: " + filePath + ": " + why);
    if (ok && !s.writer.Start(CommitHandedOver, why))
        Log::Warning("PREFERENCES SAVES WAIT FOR THE DISK: " + filePath + ": " + why);
    s.values = ok ? std::move(loaded) : decltype(loaded){};
    s.dirty.clear();
    s.clearAll = false;
    s.path = ok ? filePath : std::string();
    SubscribeLifecycle();
    return ok;
}

void Preferences::OpenInMemory() {
    Close();
    SubscribeLifecycle();
}

void Preferences::Close() {
    auto& s = S();
    if (s.db) Save();
    CloseDb();
    s.pauseSub.Reset();
    s.quitSub.Reset();
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.path.clear();
}

bool Preferences::IsOpen() { return S().db != nullptr; }
const std::string& Preferences::FilePath() { return S().path; }
int Preferences::PendingChanges() { return static_cast<int>(S().dirty.size()) + (S().clearAll ? 1 : 0); }
int Preferences::KeyCount() { return static_cast<int>(S().values.size()); }
int Preferences::CheckpointsCompleted() { return S().checkpointer.Completed(); }
void Preferences::WaitForCheckpoints() {
    WaitForWrites();  // a commit still to come may ask for a round
    S().checkpointer.WaitUntilIdle();
}

}  // namespace qm
