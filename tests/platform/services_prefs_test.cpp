#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"
#include "platform/device/PreferencesCheckpointer.h"
#include "platform/device/RemoteSettings.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

// A profile-sized text that differs from save to save.
std::string Profile(int i, std::size_t size = 200 * 1024) {
    return std::string(size, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

// Threads of this process, as the system lists them. A thread that was just joined can
// stay listed for a moment after the join returns, so this waits (by yielding) for the
// listing to settle on the expected number, and gives up with the last count.
int ThreadCount(int expected) {
    int n = 0;
    for (int tries = 0; tries < 100000; ++tries) {
        n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator("/proc/self/task")) ++n;
        if (n == expected) break;
        std::this_thread::yield();
    }
    return n;
}

int QueryInt(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    int out = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return out;
}

// Bytes of pages in the store's journal since it last started over, read by a checkpoint
// from a connection of the test's own.
long JournalBytes(const std::string& path) {
    sqlite3* db = nullptr;
    int frames = -1, copied = -1;
    // A first read opens the journal on the new connection.
    const bool opened =
        sqlite3_open(path.c_str(), &db) == SQLITE_OK && QueryInt(db, "SELECT count(*) FROM prefs") >= 0;
    const int pageSize = opened ? QueryInt(db, "PRAGMA page_size") : -1;
    if (opened) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    sqlite3_close(db);
    return frames < 0 ? -1 : static_cast<long>(frames) * pageSize;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        dir_ = fs::temp_directory_path() /
               ("qm_prefs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.db").string();
    }
    void TearDown() override {
        Preferences::Close();
        Engine::ResetAll();
        fs::remove_all(dir_);
    }

    // A store made afresh by another program: `sql`, then `unCheckpointed` left in its journal
    // when it closes.
    void MakeStore(const char* sql, const char* unCheckpointed = nullptr) {
        for (auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        if (unCheckpointed) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            ASSERT_EQ(sqlite3_exec(db, unCheckpointed, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(db);
    }

public:  // also for the case tables' functions
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }
    fs::path dir_;
    std::string path_;
};

TEST_F(PreferencesTest, TypedValuesRoundTripThroughTheFile) {
    ASSERT_TRUE(Preferences::Open(path_));
    const std::string big(20000, 'x');
    Preferences::SetString("name", "Ada \xE5\x90\x8D");
    Preferences::SetString("empty", "");
    Preferences::SetString("profile", big);
    Preferences::SetString(std::string_view("nul\0key", 7), std::string_view("a\0b", 3));
    Preferences::SetInt("max", std::numeric_limits<std::int32_t>::max());
    Preferences::SetInt("min", std::numeric_limits<std::int32_t>::min());
    Preferences::SetFloat("ratio", 0.1f);
    Preferences::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(Preferences::Save());
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("name"));

    ASSERT_TRUE(Preferences::Open(path_));
    EXPECT_EQ(Preferences::GetString("name"), "Ada \xE5\x90\x8D");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetString("profile"), big);
    EXPECT_EQ(Preferences::GetString(std::string_view("nul\0key", 7)), std::string("a\0b", 3));
    EXPECT_EQ(Preferences::GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Preferences::GetFloat("ratio"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
}

TEST_F(PreferencesTest, ReadingAsAnotherTypeGivesTheFallback) {
    Preferences::OpenInMemory();
    Preferences::SetString("s", "12");
    Preferences::SetInt("i", 7);
    Preferences::SetFloat("f", 2.5f);
    struct Case {
        const char* key;
        std::string asString;
        std::int32_t asInt;
        float asFloat;
    };
    for (const Case& c : {Case{"s", "12", -1, -1.0f}, Case{"i", "fb", 7, -1.0f}, Case{"f", "fb", -1, 2.5f},
                          Case{"missing", "fb", -1, -1.0f}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Preferences::GetString(c.key, "fb"), c.asString);
        EXPECT_EQ(Preferences::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Preferences::GetFloat(c.key, -1.0f), c.asFloat);
    }
    // Setting another type replaces the value and its type.
    Preferences::SetFloat("i", 1.5f);
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("i"), 1.5f);
}

TEST_F(PreferencesTest, DeletesReachTheFileOnlyAtSave) {
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetInt("c", 3);
    Preferences::Save();
    Preferences::DeleteKey("a");
    Preferences::DeleteKey("never-set");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("a", 9), 9);
    Preferences::Save();

    Preferences::DeleteAll();
    Preferences::SetInt("c", 30);  // written after the clear: kept
    EXPECT_EQ(Preferences::KeyCount(), 1);
    Preferences::Save();
    Preferences::Close();

    ASSERT_TRUE(Preferences::Open(path_));
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_EQ(Preferences::GetInt("c"), 30);
}

TEST_F(PreferencesTest, UnsavedChangesAreLostButSavedOnesStay) {
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("saved", 1);
    Preferences::Save();
    ASSERT_TRUE(Preferences::WaitForWrites());
    Preferences::SetInt("saved", 2);
    Preferences::SetInt("unsaved", 1);
    EXPECT_EQ(Preferences::PendingChanges(), 2);
    // Read the file from a second connection, as a restarted process would.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &st, nullptr), SQLITE_OK);
    std::vector<std::pair<std::string, int>> rows;
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_int(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{{"saved", 1}}));
}

// The value of key in the file, read from a connection of the test's own as a restarted
// process would read it; -1 when absent.
int StoredInt(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    int out = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// The save on pause and quit is on the disk when the notice returns: the game may be
// stopped for good right after it.
TEST_F(PreferencesTest, PauseAndQuitSaveToTheDisk) {
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("k", 1);
    Engine::NotifyPause(false);  // resuming does not save
    EXPECT_EQ(Preferences::PendingChanges(), 1);
    EXPECT_EQ(StoredInt(path_, "k"), -1);
    Engine::NotifyPause(true);
    EXPECT_EQ(Preferences::PendingChanges(), 0);
    EXPECT_EQ(StoredInt(path_, "k"), 1);
    Preferences::SetInt("k", 2);
    Engine::NotifyQuit();
    EXPECT_EQ(Preferences::PendingChanges(), 0);
    EXPECT_EQ(StoredInt(path_, "k"), 2);
}

// A save hands its changes to the writer and returns; while the disk cannot take them they
// wait, merged (the newest value of a key wins), and a failed commit keeps them for the
// next try: nothing handed over is lost while the process lives.
TEST_F(PreferencesTest, HandedOverSavesWaitForTheDiskAndTheNewestWins) {
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("k", 0);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(Preferences::WaitForWrites());
    // Another connection holds the store's write lock: the writer cannot commit.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &blocker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int i = 1; i <= 5; ++i) {
        Preferences::SetInt("k", i);
        Preferences::SetString("text", Profile(i));
        EXPECT_TRUE(Preferences::Save()) << "no commit has failed yet";
    }
    Preferences::DeleteKey("k");
    Preferences::SetInt("k", 6);
    EXPECT_TRUE(Preferences::Save());
    {
        LogCapture log;
        EXPECT_FALSE(Preferences::WaitForWrites());  // the lock outlasts the store's patience
        EXPECT_TRUE(log.Contains(LogLevel::Error, "PREFERENCES SAVE FAILED"));
    }
    EXPECT_EQ(StoredInt(path_, "k"), 0);
    ASSERT_EQ(sqlite3_exec(blocker, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(blocker);
    // Nothing changed since: the save still hands the kept changes over again.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Preferences::WaitForWrites());
    EXPECT_EQ(StoredInt(path_, "k"), 6);
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(path_));
    EXPECT_EQ(Preferences::GetInt("k"), 6);
    EXPECT_EQ(Preferences::GetString("text"), Profile(5));
}

TEST_F(PreferencesTest, DamagedStoreIsMovedAsideAndAFreshOneStarts) {
    struct Damage {
        const char* name;
        void (*apply)(const std::string& path);
    };
    const Damage damages[] = {
        {"garbage", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(5000, '\x5a'); }},
        {"truncated header",
         [](const std::string& p) { std::ofstream(p, std::ios::binary) << "SQLite format 3"; }},
        {"overwritten pages",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300)"
                          " INSERT INTO prefs SELECT 'k'||i, 0, hex(randomblob(200)) FROM n;",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(4096 * 3);
             f << std::string(4096, '\x7f');
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        for (auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        d.apply(path_);
        LogCapture log;
        EXPECT_TRUE(Preferences::Open(path_));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "PREFERENCES STORE MOVED ASIDE"));
        EXPECT_EQ(Preferences::KeyCount(), 0);
        ASSERT_EQ(MovedAside().size(), 1u);
        EXPECT_GT(fs::file_size(MovedAside()[0]), 0u);
        // The fresh store works, its checkpoints included.
        for (int i = 0; i < 30; ++i) {
            Preferences::SetString("after", Profile(i));
            EXPECT_TRUE(Preferences::Save());
            EXPECT_TRUE(Preferences::WaitForWrites());  // each save its own commit
        }
        Preferences::WaitForCheckpoints();
        EXPECT_GE(Preferences::CheckpointsCompleted(), 1);
        EXPECT_FALSE(log.Contains("CHECKPOINT"));
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(path_));
        EXPECT_EQ(Preferences::GetString("after"), Profile(29));
        Preferences::Close();
    }
}

// A store that is not damaged but cannot serve (another program's table of the same name,
// values of a kind this build does not know) is refused and left exactly as it was.
TEST_F(PreferencesTest, AStoreThatIsNotOursIsRefusedAndLeftAsItWas) {
    const char* schemas[] = {
        "CREATE TABLE prefs(x); INSERT INTO prefs VALUES(1)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        " CREATE TABLE other(y); INSERT INTO prefs VALUES('k', 0, 'v')",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        " INSERT INTO prefs VALUES('k', 0, 'v'); INSERT INTO prefs VALUES('newer', 9, x'00')",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        for (auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::ifstream before(path_, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
        LogCapture log;
        EXPECT_FALSE(Preferences::Open(path_));
        EXPECT_EQ(Preferences::OpenAccess(), Preferences::Access::Refused);
        EXPECT_FALSE(Preferences::OpenNotice().empty());
        EXPECT_EQ(Preferences::KeyCount(), 0);
        Preferences::SetString("k", "mine");
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
        std::ifstream after(path_, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), bytes);
        EXPECT_TRUE(MovedAside().empty());
    }
}

TEST_F(PreferencesTest, UnusableFolderKeepsValuesInMemory) {
    LogCapture log;
    EXPECT_FALSE(Preferences::Open((dir_ / "no" / "such" / "folder" / "prefs.db").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "KEPT IN MEMORY"));
    Preferences::SetInt("k", 5);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("k"), 5);
    EXPECT_FALSE(Preferences::IsOpen());
}

// Stores made with small pages (4 KB, as before) are rebuilt with large ones at open and
// keep their values, also the saves a killed process left in the journal only.
TEST_F(PreferencesTest, SmallPageStoreIsRebuiltWithLargePages) {
    for (const bool leftInJournal : {false, true}) {
        SCOPED_TRACE(leftInJournal ? "saves left in the journal" : "clean store");
        Preferences::Close();
        MakeStore("PRAGMA page_size=4096; PRAGMA journal_mode=WAL;"
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                  "INSERT INTO prefs VALUES('name', 0, 'Ada'), ('level', 1, 12), ('ratio', 2, 0.5);",
                  leftInJournal ? "UPDATE prefs SET value = 13 WHERE key = 'level'" : nullptr);
        ASSERT_EQ(fs::exists(path_ + "-wal"), leftInJournal);

        LogCapture log;
        ASSERT_TRUE(Preferences::Open(path_));
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
        EXPECT_EQ(Preferences::GetString("name"), "Ada");
        EXPECT_EQ(Preferences::GetInt("level"), leftInJournal ? 13 : 12);
        EXPECT_EQ(Preferences::GetFloat("ratio"), 0.5f);
        Preferences::SetString("profile", Profile(1));
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(QueryInt(db, "PRAGMA page_size"), 65536);
        EXPECT_EQ(QueryInt(db, "SELECT count(*) FROM prefs"), 4);
        sqlite3_close(db);
        ASSERT_TRUE(Preferences::Open(path_));
        EXPECT_EQ(Preferences::GetString("profile"), Profile(1));
    }
}

// The flushes to the disk SQLite asks for on the thread that installed this counter, through
// a file system that passes everything else on to the default one (installed as the default
// while it lives).
class FlushCounter {
public:
    FlushCounter() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "qm_flush_counter";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
        counting_ = std::this_thread::get_id();
    }
    ~FlushCounter() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    int Flushes() const { return flushes_.load(); }

private:
    struct File {
        sqlite3_file self;
        const sqlite3_io_methods* realMethods;
        FlushCounter* counter;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File& F(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* counter = static_cast<FlushCounter*>(vfs->pAppData);
        File& f = F(file);
        f.counter = counter;
        f.self.pMethods = nullptr;
        const int rc = counter->base_->xOpen(counter->base_, name, f.Real(), flags, outFlags);
        if (rc != SQLITE_OK || !f.Real()->pMethods) return rc;
        f.realMethods = f.Real()->pMethods;
        if (!counter->methodsSet_) {
            counter->methods_ = *f.realMethods;
            auto& m = counter->methods_;
            m.xClose = [](sqlite3_file* x) { return F(x).realMethods->xClose(F(x).Real()); };
            m.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) { return F(x).realMethods->xRead(F(x).Real(), b, n, o); };
            m.xWrite = [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
                return F(x).realMethods->xWrite(F(x).Real(), b, n, o);
            };
            m.xTruncate = [](sqlite3_file* x, sqlite3_int64 n) { return F(x).realMethods->xTruncate(F(x).Real(), n); };
            m.xSync = [](sqlite3_file* x, int flags) {
                if (std::this_thread::get_id() == F(x).counter->counting_) ++F(x).counter->flushes_;
                return F(x).realMethods->xSync(F(x).Real(), flags);
            };
            m.xFileSize = [](sqlite3_file* x, sqlite3_int64* n) { return F(x).realMethods->xFileSize(F(x).Real(), n); };
            m.xLock = [](sqlite3_file* x, int l) { return F(x).realMethods->xLock(F(x).Real(), l); };
            m.xUnlock = [](sqlite3_file* x, int l) { return F(x).realMethods->xUnlock(F(x).Real(), l); };
            m.xCheckReservedLock = [](sqlite3_file* x, int* r) { return F(x).realMethods->xCheckReservedLock(F(x).Real(), r); };
            m.xFileControl = [](sqlite3_file* x, int op, void* a) { return F(x).realMethods->xFileControl(F(x).Real(), op, a); };
            m.xSectorSize = [](sqlite3_file* x) { return F(x).realMethods->xSectorSize(F(x).Real()); };
            m.xDeviceCharacteristics = [](sqlite3_file* x) { return F(x).realMethods->xDeviceCharacteristics(F(x).Real()); };
            m.xShmMap = [](sqlite3_file* x, int i, int n, int e, void volatile** p) {
                return F(x).realMethods->xShmMap(F(x).Real(), i, n, e, p);
            };
            m.xShmLock = [](sqlite3_file* x, int o, int n, int fl) { return F(x).realMethods->xShmLock(F(x).Real(), o, n, fl); };
            m.xShmBarrier = [](sqlite3_file* x) { F(x).realMethods->xShmBarrier(F(x).Real()); };
            m.xShmUnmap = [](sqlite3_file* x, int d) { return F(x).realMethods->xShmUnmap(F(x).Real(), d); };
            m.xFetch = [](sqlite3_file* x, sqlite3_int64 o, int n, void** p) { return F(x).realMethods->xFetch(F(x).Real(), o, n, p); };
            m.xUnfetch = [](sqlite3_file* x, sqlite3_int64 o, void* p) { return F(x).realMethods->xUnfetch(F(x).Real(), o, p); };
            counter->methodsSet_ = true;
        }
        f.self.pMethods = &counter->methods_;
        return rc;
    }
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    bool methodsSet_ = false;
    std::thread::id counting_;
    std::atomic<int> flushes_{0};
};

// A new store holds nothing to lose: making it flushes nothing to the disk on the opening
// thread (a new install's start does not wait on the disk). A store that holds rows is still
// turned to WAL mode under a flushed journal, and saves reach the file either way.
TEST_F(PreferencesTest, ANewStoreIsMadeWithoutWaitingOnTheDisk) {
    {
        FlushCounter counter;
        ASSERT_TRUE(Preferences::Open(path_));
        EXPECT_EQ(counter.Flushes(), 0) << "a new store";
        Preferences::SetString("name", "Ada");
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
    }
    ASSERT_TRUE(Preferences::Open(path_));
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    Preferences::Close();

    MakeStore("PRAGMA page_size=65536; PRAGMA journal_mode=DELETE;"
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
              "INSERT INTO prefs VALUES('name', 0, 'Ada');");
    {
        FlushCounter counter;
        ASSERT_TRUE(Preferences::Open(path_));
        EXPECT_GT(counter.Flushes(), 0) << "a store with rows turned to WAL mode";
        EXPECT_EQ(Preferences::GetString("name"), "Ada");
        Preferences::Close();
    }
}

// A child process writes and saves in a loop and is killed at arbitrary moments; every
// third save it waits for the disk and reports the save durable. Each reopen must open
// cleanly and hold at least every value of the last save the child reported durable (the
// saves after it may be lost), with the counter and its text always from the same save. With
// profile-sized texts the child is killed only after its checkpoint worker has copied
// the journal into the store (and the journal has started over) a number of times, so
// the kills land before, during and after checkpoints.
TEST_F(PreferencesTest, KilledWriterLeavesTheLastCompletedSave) {
    struct Case {
        const char* name;
        int rounds;
        std::size_t (*textSize)(int i);
        int checkpointsBeforeKill;  // at least this many since the child opened the store
    };
    const Case cases[] = {
        {"small texts", 25, [](int i) -> std::size_t { return 1000 + (i % 7) * 3000; }, 0},
        {"profile texts across checkpoints", 12, [](int i) -> std::size_t { return 200 * 1024 + (i % 3) * 1000; },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::Close();
        for (auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        std::mt19937 rng(1234);
        int lastSeen = -1;
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            // No worker thread may run in this process while it forks: Close ends it.
            Preferences::Close();
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(fds[0]);
                Log::SetEnabled(false);
                if (!Preferences::Open(path_)) ::_exit(3);
                for (int i = Preferences::GetInt("counter", -1) + 1;; ++i) {
                    Preferences::SetInt("counter", i);
                    Preferences::SetString("text", Profile(i, c.textSize(i)));
                    Preferences::SetFloat("half", static_cast<float>(i) / 2.0f);
                    if (!Preferences::Save()) ::_exit(4);
                    if (i % 3) continue;
                    if (!Preferences::WaitForWrites()) ::_exit(4);
                    const int report[2] = {i, Preferences::CheckpointsCompleted()};
                    if (::write(fds[1], report, sizeof report) != sizeof report) ::_exit(5);
                }
            }
            ::close(fds[1]);
            // Let a random number of saves complete, then kill without warning.
            const int wanted = std::uniform_int_distribution<int>(1, 40)(rng);
            int reported = -1;
            for (int got = 0, checkpoints = 0; got < wanted || checkpoints < c.checkpointsBeforeKill;) {
                int report[2] = {};
                if (::read(fds[0], report, sizeof report) != sizeof report) break;
                reported = report[0];
                checkpoints = report[1];
                if (++got > 5000) {
                    ADD_FAILURE() << "only " << checkpoints << " checkpoints after " << got << " saves";
                    break;
                }
            }
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            for (int report[2] = {}; ::read(fds[0], report, sizeof report) == sizeof report;) reported = report[0];
            ::close(fds[0]);
            ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
            ASSERT_GE(reported, 0);

            LogCapture log;
            ASSERT_TRUE(Preferences::Open(path_));
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
            EXPECT_TRUE(MovedAside().empty());
            const int counter = Preferences::GetInt("counter", -1);
            EXPECT_GE(counter, reported);
            EXPECT_GE(counter, lastSeen);
            EXPECT_EQ(Preferences::GetString("text"), Profile(counter, c.textSize(counter)));
            EXPECT_EQ(Preferences::GetFloat("half"), static_cast<float>(counter) / 2.0f);
            lastSeen = counter;
        }
    }
}

// Commits only append to the journal; the worker copies it into the store, so the
// journal starts over instead of growing with every save. Commits back to back come
// faster than the disk takes the flushes, and still the journal file never grows far
// past its limit.
TEST_F(PreferencesTest, CheckpointsKeepTheJournalShort) {
    ASSERT_TRUE(Preferences::Open(path_));
    LogCapture log;
    constexpr int kSaves = 80;  // several times the checkpoint threshold in journal bytes
    std::uintmax_t largestJournal = 0;
    for (int i = 0; i < kSaves; ++i) {
        Preferences::SetString("profile", Profile(i));
        ASSERT_TRUE(Preferences::Save());
        ASSERT_TRUE(Preferences::WaitForWrites());  // each save its own commit, as a slow frame rate gives
        std::error_code ec;
        largestJournal = std::max(largestJournal, fs::file_size(path_ + "-wal", ec));
    }
    // The limit, the save that passed it and the worker's own small write.
    EXPECT_LT(largestJournal, static_cast<std::uintmax_t>(PreferencesCheckpointer::kLimitBytes + 512 * 1024));
    Preferences::WaitForCheckpoints();
    EXPECT_GE(Preferences::CheckpointsCompleted(), 1);
    // Once the worker is idle, at most the saves since its last pass remain in the
    // journal: less than the threshold, plus the save that follows. Without checkpoints
    // it would hold every save.
    // That save may itself start a round (the journal past the threshold): the journal is
    // read once the worker is idle again, and holds the save unless a round took it.
    const int roundsBefore = Preferences::CheckpointsCompleted();
    Preferences::SetString("profile", Profile(kSaves));
    ASSERT_TRUE(Preferences::Save());
    Preferences::WaitForCheckpoints();
    const long bytes = JournalBytes(path_);
    if (Preferences::CheckpointsCompleted() == roundsBefore) {
        EXPECT_GT(bytes, 0);
    } else {
        EXPECT_GE(bytes, 0);
    }
    EXPECT_LT(bytes, PreferencesCheckpointer::kCheckpointBytes + 512 * 1024);
    EXPECT_FALSE(log.Contains("CHECKPOINT"));
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(path_));
    EXPECT_EQ(Preferences::GetString("profile"), Profile(kSaves));
}

// The writer and the checkpoint worker run exactly while a file is open, whichever way the
// store ends, so no thread outlives a test or a stop of the device services.
TEST_F(PreferencesTest, StoreThreadsRunOnlyWhileAFileIsOpen) {
    const int base = ThreadCount(-1);
    constexpr int kOpen = 2;  // the writer and the checkpoint worker
    struct Case {
        const char* name;
        bool (*start)(PreferencesTest& t);
        int threadsAfterStart;
        void (*end)(PreferencesTest& t);
        int threadsAfterEnd;
    };
    auto openFile = [](PreferencesTest& t) { return Preferences::Open(t.path_); };
    const Case cases[] = {
        {"close", openFile, kOpen, [](PreferencesTest&) { Preferences::Close(); }, 0},
        {"in memory", openFile, kOpen, [](PreferencesTest&) { Preferences::OpenInMemory(); }, 0},
        {"reopen", openFile, kOpen, [](PreferencesTest& t) { Preferences::Open(t.path_); }, kOpen},
        {"unusable folder",
         [](PreferencesTest& t) { return !Preferences::Open((t.dir_ / "missing" / "prefs.db").string()); }, 0,
         [](PreferencesTest&) { Preferences::Close(); }, 0},
        {"damaged store moved aside",
         [](PreferencesTest& t) {
             std::ofstream(t.path_, std::ios::binary) << std::string(5000, '\x5a');
             return Preferences::Open(t.path_) && t.MovedAside().size() == 1;
         },
         kOpen, [](PreferencesTest&) { Preferences::Close(); }, 0},
        {"device services",
         [](PreferencesTest& t) {
             Application::SetDataDir(t.dir_.string());
             DeviceServices::Start(LaunchOptions{});
             return Preferences::IsOpen();
         },
         kOpen, [](PreferencesTest&) { DeviceServices::Stop(); }, 0},
    };
    Log::SetEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        ASSERT_TRUE(c.start(*this));
        EXPECT_EQ(ThreadCount(base + c.threadsAfterStart), base + c.threadsAfterStart);
        // Saves that ask for checkpoints keep the worker busy while it is told to stop.
        for (int i = 0; i < 25; ++i) {
            Preferences::SetString("profile", Profile(i));
            Preferences::Save();
        }
        c.end(*this);
        EXPECT_EQ(ThreadCount(base + c.threadsAfterEnd), base + c.threadsAfterEnd);
        Preferences::Close();
        EXPECT_EQ(ThreadCount(base), base);
    }
    Log::SetEnabled(true);
    AnalyticsRecorder::Reset();
    RemoteSettings::Clear();
}

}  // namespace
