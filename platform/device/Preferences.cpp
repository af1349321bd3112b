#include "platform/device/Preferences.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <atomic>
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
    Preferences::Access access = Preferences::Access::Memory;
    std::string notice;  // what the last Open must tell the player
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
    // Transactions the writer committed since Open: a wake with nothing handed over writes none.
    std::atomic<int> transactions{0};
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

void UseLargePages(sqlite3* db, const std::string& path, bool empty) {
    if (QueryInt(db, "PRAGMA page_size", kPageSize) == kPageSize) return;
    const char* sql = empty
                          ? "PRAGMA page_size=65536"
                          : "PRAGMA journal_mode=DELETE; PRAGMA page_size=65536; VACUUM";
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK ||
        QueryInt(db, "PRAGMA page_size", 0) != kPageSize)
        Log::Warning("PREFERENCES STORE KEEPS ITS PAGE SIZE: " + path + ": " + SqliteError(db));
}

// Why a file cannot serve as the store, as the open found it.
enum class OpenOutcome {
    Ok,
    Damaged,   // not a database, or its pages are damaged: kept aside, a fresh store starts
    ReadOnly,  // a store of ours that cannot be written
    Refused,   // cannot be opened or read, not ours, or holding what this build cannot read
};

OpenOutcome Failed(std::string& why) {
    auto& s = S();
    const int code = s.db ? sqlite3_extended_errcode(s.db) : SQLITE_NOMEM;
    why = SqliteError(s.db);
    const bool readOnly = s.db && sqlite3_db_readonly(s.db, "main") == 1;
    CloseDb();
    switch (code & 0xff) {
        // Only a file that is no database, or whose pages are damaged, is damaged: a store
        // that is locked, unreachable or write-protected is the player's and stays as it is.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return OpenOutcome::Damaged;
        case SQLITE_READONLY: return OpenOutcome::ReadOnly;
        default: return readOnly ? OpenOutcome::ReadOnly : OpenOutcome::Refused;
    }
}

// An empty file, or one whose only table is prefs(key, type, value), is a store of ours;
// any other schema belongs to another program (or to a version that keeps more) and is
// never converted.
OpenOutcome CheckSchema(std::string& why) {
    auto& s = S();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT type, name FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK)
        return Failed(why);
    bool prefs = false;
    std::string other;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const std::string type = t ? t : "", name = n ? n : "";
        if (type == "table" && name == "prefs")
            prefs = true;
        else if (!(type == "index" && name == "sqlite_autoindex_prefs_1") && other.empty())
            other = type + " " + name;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Failed(why);
    if (!other.empty()) {
        why = "it is not a preference store of this game (it holds the " + Log::Printable(other, 60) + ")";
        CloseDb();
        return OpenOutcome::Refused;
    }
    if (!prefs) return OpenOutcome::Ok;
    std::string columns;
    if (sqlite3_prepare_v2(s.db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &st, nullptr) !=
        SQLITE_OK)
        return Failed(why);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        columns += columns.empty() ? "" : ",";
        columns += n ? n : "";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return Failed(why);
    if (columns != "key,type,value") {
        why = "it is not a preference store of this game (its prefs table has the columns " +
              Log::Printable(columns, 60) + ")";
        CloseDb();
        return OpenOutcome::Refused;
    }
    return OpenOutcome::Ok;
}

bool HasPrefsTable(sqlite3* db) {
    return QueryInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", 0) > 0;
}

// A quick integrity check reads every page, so a damaged file shows here and not later.
OpenOutcome CheckIntegrity(std::string& why) {
    auto& s = S();
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return Failed(why);
    const int rc = sqlite3_step(check);
    const char* verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    const std::string verdictText = verdict ? verdict : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return Failed(why);
    if (verdictText != "ok") {
        why = "integrity check: " + verdictText;
        CloseDb();
        return OpenOutcome::Damaged;
    }
    return OpenOutcome::Ok;
}

// Every row into out. A row of a type this build does not know (a newer version's) refuses
// the store: a save over it could replace a value that was never read.
OpenOutcome ReadRows(std::map<std::string, Value, std::less<>>& out, std::string& why) {
    auto& s = S();
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, type, value FROM prefs", -1, &read, nullptr) != SQLITE_OK)
        return Failed(why);
    out.clear();
    int rc;
    int unknown = 0;
    std::string firstUnknown;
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
            default:
                if (unknown++ == 0) firstUnknown = std::move(key);
                break;
        }
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) return Failed(why);
    if (unknown) {
        why = "it holds " + std::to_string(unknown) + " value(s) of a kind this version cannot read (the first: " +
              Log::Printable(firstUnknown, 60) + "), perhaps written by a newer version";
        out.clear();
        CloseDb();
        return OpenOutcome::Refused;
    }
    return OpenOutcome::Ok;
}

// Opens the file, checks it and reads every row; otherwise says why the file cannot
// serve as a store.
OpenOutcome OpenAndLoad(const std::string& path, std::map<std::string, Value, std::less<>>& out,
                        std::string& why) {
    auto& s = S();
    int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Failed(why);
    sqlite3_busy_timeout(s.db, 2000);
    for (auto step : {CheckIntegrity, CheckSchema})
        if (OpenOutcome o = step(why); o != OpenOutcome::Ok) return o;
    // A write-protected file opens for reading only: it is read, never written.
    if (sqlite3_db_readonly(s.db, "main") == 1) {
        CloseDb();
        return OpenOutcome::ReadOnly;
    }
    // Reading first: nothing is converted or written before the rows are known to be ours.
    out.clear();
    if (HasPrefsTable(s.db))
        if (OpenOutcome o = ReadRows(out, why); o != OpenOutcome::Ok) return o;
    // A new store (no page written yet) holds nothing to lose: its first pages, written as it
    // turns to WAL mode and takes its table, are not flushed to the disk (the flushes of the
    // rollback journal and of the new journal's header, tens of milliseconds on the main
    // thread at a new install's start). The process killed meanwhile still leaves them
    // written; a power cut may leave a file that is not a store yet, which the next open keeps
    // aside before it starts afresh.
    const bool fresh = QueryInt(s.db, "PRAGMA page_count", 0) == 0;
    UseLargePages(s.db, path, fresh);
    if (fresh) sqlite3_exec(s.db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    char* err = nullptr;
    // What a save promises is that once Save() has returned, the save survives the
    // process being killed at any moment. In WAL mode with synchronous=NORMAL a commit has
    // written the journal file, without flushing it to the disk, when Save() returns: the
    // written data sits in the operating system's cache, which outlives the process, so
    // that promise needs no flush. A power cut may take the last saves back, never tear the
    // store (the checkpoints flush the journal before copying it). FULL would flush at
    // every commit, milliseconds on the main thread for nothing this store promises.
    if (sqlite3_exec(s.db,
                     "PRAGMA journal_mode=WAL;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL,"
                     " type INTEGER NOT NULL, value);"
                     "PRAGMA synchronous=NORMAL",
                     nullptr, nullptr, &err) != SQLITE_OK) {
        sqlite3_free(err);
        out.clear();
        return Failed(why);
    }
    if (!Prepare(s.db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
                       " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 s.upsert) ||
        !Prepare(s.db, "DELETE FROM prefs WHERE key = ?1", s.remove) ||
        !Prepare(s.db, "DELETE FROM prefs", s.removeAll) || !Prepare(s.db, "BEGIN IMMEDIATE", s.begin) ||
        !Prepare(s.db, "COMMIT", s.commit) || !Prepare(s.db, "ROLLBACK", s.rollback)) {
        out.clear();
        return Failed(why);
    }
    return OpenOutcome::Ok;
}

// The path as an SQLite URI file name (every byte but the unreserved ones escaped).
std::string UriOf(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri;
}

// Reads a store that cannot be written, without writing anything next to it. A store left in
// WAL mode needs its shared-memory file, which a write-protected folder cannot take; when no
// journal is left beside it (all of it is in the file) it is read as an unchanging file.
OpenOutcome LoadReadOnly(const std::string& path, std::map<std::string, Value, std::less<>>& out,
                         std::string& why) {
    auto& s = S();
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool journal = fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0;
    OpenOutcome outcome = OpenOutcome::Refused;
    for (const bool immutable : {false, true}) {
        if (immutable && journal) break;
        const std::string name = immutable ? UriOf(path) + "?mode=ro&immutable=1" : path;
        int rc = sqlite3_open_v2(name.c_str(), &s.db, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0),
                                 nullptr);
        outcome = rc == SQLITE_OK ? CheckIntegrity(why) : Failed(why);
        if (outcome == OpenOutcome::Ok) outcome = CheckSchema(why);
        if (outcome == OpenOutcome::Ok) {
            // An empty file has no table yet: nothing to read.
            if (!HasPrefsTable(s.db)) {
                out.clear();
                CloseDb();
                return OpenOutcome::Ok;
            }
            outcome = ReadRows(out, why);
        }
        CloseDb();
        if (outcome == OpenOutcome::Ok) break;
    }
    // Nothing is ever moved aside or written here: damage in a store that cannot be written
    // refuses it.
    return outcome == OpenOutcome::Ok ? OpenOutcome::Ok : OpenOutcome::Refused;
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
// The new name, or empty when the store could not be moved.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path, ec)) return {};
    std::string target = path + ".corrupt-" + TimeStamp();
    for (int n = 1; fs::exists(target, ec); ++n) target = path + ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("PREFERENCES STORE COULD NOT BE MOVED ASIDE: " + path + ": " + ec.message());
        return {};
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    Log::Error("PREFERENCES STORE MOVED ASIDE: " + target);
    return target;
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
        s.transactions.fetch_add(1, std::memory_order_relaxed);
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

Signal<>& Preferences::DurableWait() {
    static Signal<> signal;
    return signal;
}

bool Preferences::WaitForWrites() {
    DurableWait().Raise();
    auto& s = S();
    if (!s.db) return true;
    const bool ok = s.writer.Running() ? s.writer.WaitUntilWritten() : CommitHandedOver();
    LogWriteFailure();
    return ok;
}

int Preferences::WritesCommitted() { return S().transactions.load(std::memory_order_relaxed); }

bool Preferences::Open(const std::string& filePath) {
    Close();
    auto& s = S();
    namespace fs = std::filesystem;
    std::map<std::string, Value, std::less<>> loaded;
    std::string why;
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(filePath, ec);
    const fs::file_status target = fs::status(filePath, ec);
    const std::string folder = fs::path(filePath).parent_path().empty() ? std::string(".")
                                                                         : fs::path(filePath).parent_path().string();
    const bool folderWritable = ::access(folder.c_str(), W_OK | X_OK) == 0;
    OpenOutcome outcome;
    if (fs::is_symlink(link) && !fs::exists(target)) {
        why = "it is a link to nothing";
        outcome = OpenOutcome::Refused;
    } else if (fs::exists(target) && !fs::is_regular_file(target)) {
        why = "it is not a file";
        outcome = OpenOutcome::Refused;
    } else if (fs::exists(target) && ::access(filePath.c_str(), R_OK) != 0) {
        why = std::string("it cannot be read (") + std::strerror(errno) + ")";
        outcome = OpenOutcome::Refused;
    } else if (!fs::exists(target) && !folderWritable) {
        // Nothing there to read, nowhere to make a store: the run keeps its values in memory.
        why = fs::exists(folder) ? "its folder cannot be written" : "its folder does not exist";
        Log::Error("PREFERENCES STORE NOT AVAILABLE, KEPT IN MEMORY: " + filePath + ": " + why);
        s.access = Access::Memory;
        s.notice.clear();
        SubscribeLifecycle();
        return false;
    } else if (fs::exists(target) && (!folderWritable || ::access(filePath.c_str(), W_OK) != 0)) {
        outcome = OpenOutcome::ReadOnly;
    } else {
        outcome = OpenAndLoad(filePath, loaded, why);
        if (outcome == OpenOutcome::Damaged) {
            Log::Error("PREFERENCES STORE UNREADABLE: " + filePath + ": " + why);
            const std::string kept = MoveAside(filePath);
            if (kept.empty()) {
                outcome = OpenOutcome::Refused;
                why += "; it could not be kept aside";
            } else {
                s.notice = "the preference store " + Log::Printable(filePath) + " is damaged (" +
                           Log::Printable(why, 80) + "): it is kept as " + Log::Printable(kept) +
                           " and a new store is started";
                outcome = OpenAndLoad(filePath, loaded, why);
            }
        }
    }
    if (outcome == OpenOutcome::ReadOnly) {
        outcome = LoadReadOnly(filePath, loaded, why);
        if (outcome == OpenOutcome::Ok) {
            Log::Error("PREFERENCES STORE CANNOT BE WRITTEN, READ ONLY: " + filePath);
            s.values = std::move(loaded);
            s.access = Access::ReadOnly;
            s.notice = "the preference store " + Log::Printable(filePath) +
                       " cannot be written: the game plays what it holds and keeps nothing of this run";
            SubscribeLifecycle();
            return false;
        }
    }
    const bool ok = outcome == OpenOutcome::Ok;
    if (!ok) {
        Log::Error("PREFERENCES STORE REFUSED, NOTHING WRITTEN TO IT: " + filePath + ": " + why);
        s.access = Access::Refused;
        s.notice = "the preference store " + Log::Printable(filePath) + " cannot be used: " + Log::Printable(why, 160);
        loaded.clear();
    } else {
        s.access = Access::Writable;
    }
    // Without the worker the saves keep running the checkpoints themselves: slower, still safe.
    if (ok && !s.checkpointer.Start(s.db, filePath, why))
        Log::Warning("PREFERENCES CHECKPOINTS RUN IN THE SAVES: " + filePath + ": " + why);
    s.transactions = 0;
    if (ok && !s.writer.Start(CommitHandedOver, why))
        Log::Warning("PREFERENCES SAVES WAIT FOR THE DISK: " + filePath + ": " + why);
    s.values = ok ? std::move(loaded) : decltype(loaded){};
    s.dirty.clear();
    s.clearAll = false;
    s.path = ok ? filePath : std::string();
    SubscribeLifecycle();
    return ok;
}

Preferences::Access Preferences::OpenAccess() { return S().access; }
const std::string& Preferences::OpenNotice() { return S().notice; }

void Preferences::OpenInMemory() {
    Close();
    SubscribeLifecycle();
}

void Preferences::Close() {
    auto& s = S();
    if (s.db) Save();
    s.access = Access::Memory;
    s.notice.clear();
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
