#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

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

TEST_F(PreferencesTest, PauseAndQuitSave) {
    ASSERT_TRUE(Preferences::Open(path_));
    Preferences::SetInt("k", 1);
    Engine::NotifyPause(false);  // resuming does not save
    EXPECT_EQ(Preferences::PendingChanges(), 1);
    Engine::NotifyPause(true);
    EXPECT_EQ(Preferences::PendingChanges(), 0);
    Preferences::SetInt("k", 2);
    Engine::NotifyQuit();
    EXPECT_EQ(Preferences::PendingChanges(), 0);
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
        {"foreign table",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(x)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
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
        // The fresh store works.
        Preferences::SetString("after", "ok");
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(path_));
        EXPECT_EQ(Preferences::GetString("after"), "ok");
        Preferences::Close();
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

// A child process writes and saves in a loop and is killed at arbitrary moments. Each
// reopen must open cleanly and hold at least every value of the last save the child
// reported complete, with the counter and its text always from the same save.
TEST_F(PreferencesTest, KilledWriterLeavesTheLastCompletedSave) {
    std::mt19937 rng(1234);
    int lastSeen = -1;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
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
                Preferences::SetString("text", std::string(1000 + (i % 7) * 3000, static_cast<char>('a' + i % 26)) +
                                                   std::to_string(i));
                Preferences::SetFloat("half", static_cast<float>(i) / 2.0f);
                if (!Preferences::Save()) ::_exit(4);
                if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(5);
            }
        }
        ::close(fds[1]);
        // Let a random number of saves complete, then kill without warning.
        const int wanted = std::uniform_int_distribution<int>(1, 40)(rng);
        int reported = -1;
        for (int got = 0; got < wanted;) {
            int v = 0;
            if (::read(fds[0], &v, sizeof v) != sizeof v) break;
            reported = v;
            ++got;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int v = 0; ::read(fds[0], &v, sizeof v) == sizeof v;) reported = v;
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
        EXPECT_EQ(Preferences::GetString("text"),
                  std::string(1000 + (counter % 7) * 3000, static_cast<char>('a' + counter % 26)) +
                      std::to_string(counter));
        EXPECT_EQ(Preferences::GetFloat("half"), static_cast<float>(counter) / 2.0f);
        lastSeen = counter;
    }
}

}  // namespace
