/*
 * Checks how RemoteSettings loads JSON overrides at startup and how its typed getters treat values
 * they cannot convert. The store is reached through static calls, so state would carry from one
 * test to the next; the fixture clears it on both sides of a test and points the application at a
 * fresh temporary data folder. The load tests write files there, call LoadAtStartup and read back
 * values or captured logs, while the conversion tests pass JSON straight to LoadText.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

// The process id in the folder name keeps test processes running at the same time from deleting
// each other's files.
class RemoteSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        RemoteSettings::Clear();
        dir_ = fs::temp_directory_path() / ("qm_remote_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Application::SetDataDir(dir_.string());
    }
    void TearDown() override {
        RemoteSettings::Clear();
        fs::remove_all(dir_);
        Engine::ResetAll();
    }
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    fs::path dir_;
};

TEST_F(RemoteSettingsTest, StartupReadsTheDataFolderFileOrTheNamedOne) {
    // The text opens with a UTF-8 byte order mark, which the loader has to skip. Ratio is a quoted
    // number, yet GetFloat still reads it as 0.5.
    Write(dir_ / "remote-settings.json", "\xEF\xBB\xBF{\"EnergyFillerSecs\":300,\"Ratio\":\"0.5\",\"Name\":\"x\"}");
    Write(dir_ / "other.json", R"({"EnergyFillerSecs":60})");
    int updates = 0;
    auto sub = RemoteSettings::Updated().Subscribe([&] { ++updates; });

    RemoteSettings::LoadAtStartup(LaunchOptions{});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(RemoteSettings::GetInt("EnergyFillerSecs", 420), 300);
    EXPECT_EQ(RemoteSettings::GetFloat("Ratio", 1.0f), 0.5f);
    EXPECT_EQ(RemoteSettings::GetString("Name", ""), "x");
    EXPECT_EQ(RemoteSettings::GetInt("Name", 7), 7);

    LaunchOptions named;
    named.remoteSettings = (dir_ / "other.json").string();
    RemoteSettings::LoadAtStartup(named);
    EXPECT_EQ(RemoteSettings::GetInt("EnergyFillerSecs", 420), 60);
    // A load replaces the whole set instead of merging: Ratio came from the first file and is
    // absent from the second.
    EXPECT_FALSE(RemoteSettings::HasKey("Ratio"));
}

TEST_F(RemoteSettingsTest, MissingFileMeansNoOverrides) {
    // Seeding a value shows that loading with no file empties the store, not merely that it adds
    // nothing.
    RemoteSettings::Set("Left", 1);
    {
        LogCapture log;
        RemoteSettings::LoadAtStartup(LaunchOptions{});
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_FALSE(RemoteSettings::HasAny());
    }
    LaunchOptions named;
    named.remoteSettings = (dir_ / "absent.json").string();
    LogCapture log;
    RemoteSettings::LoadAtStartup(named);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "REMOTE SETTINGS FILE NOT FOUND"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(RemoteSettings::HasAny());
}

TEST_F(RemoteSettingsTest, MalformedFileLogsAnErrorAndMeansNoOverrides) {
    // Valid JSON whose root is not an object counts as malformed too. The NUL bytes need the
    // explicit length 3, because a plain literal would end at the first one and repeat the empty
    // case.
    const std::string bad[] = {"", "{", "{\"a\":1,}", "[1,2]", "null", "\"text\"", "12",
                               std::string("\x00\x01\x02", 3), "{\"a\":1}{\"b\":2}", "\xEF\xBB\xBF"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Seeded again on every pass, since the previous load emptied the store.
        RemoteSettings::Set("Stale", 5);
        Write(dir_ / "remote-settings.json", text);
        LogCapture log;
        RemoteSettings::LoadAtStartup(LaunchOptions{});
        EXPECT_TRUE(log.Contains(LogLevel::Error, "REMOTE SETTINGS MALFORMED"));
        EXPECT_FALSE(RemoteSettings::HasAny());
        EXPECT_EQ(RemoteSettings::GetInt("Stale", -1), -1);
    }
    // A folder in place of the file.
    fs::remove(dir_ / "remote-settings.json");
    // The loop's last file has to be removed first, as a directory cannot be created where a
    // regular file stands.
    fs::create_directories(dir_ / "remote-settings.json");
    LogCapture log;
    RemoteSettings::LoadAtStartup(LaunchOptions{});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(RemoteSettings::HasAny());
}

TEST_F(RemoteSettingsTest, TypedReadsFallBackOnValuesThatDoNotFit) {
    RemoteSettings::LoadText(
        R"({"big":3000000000,"text":"12","textBad":"12x","float":2.75,"nested":{"a":1},"flag":true,"huge":"1e999"})");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // 3000000000 exceeds the int maximum of 2147483647, so GetInt falls back while GetFloat
    // accepts it. 2.75 is not truncated to 2, and 1e999 overflows a float but remains readable as
    // text.
    for (const Case& c : {Case{"big", -1, 3e9f, "3000000000"}, Case{"text", 12, 12.0f, "12"},
                          Case{"textBad", -1, -1.0f, "12x"}, Case{"float", -1, 2.75f, "2.75"},
                          Case{"nested", -1, -1.0f, "fb"}, Case{"flag", -1, -1.0f, "true"},
                          Case{"huge", -1, -1.0f, "1e999"}, Case{"absent", -1, -1.0f, "fb"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(RemoteSettings::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(RemoteSettings::GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(RemoteSettings::GetString(c.key, "fb"), c.asString);
    }
}

TEST_F(RemoteSettingsTest, IntegersOutsideThirtyTwoBitsGiveTheFallbackAndAWarning) {
    // Plain truncation to 32 bits would turn 4294967297 into 1 and 18446744073709551615 into -1,
    // so a fallback of -5 cannot be mistaken for a wrapped result.
    RemoteSettings::LoadText(R"({"wraps":4294967297,"max":18446744073709551615,"low":-2147483649,)"
                             R"("text":"4294967297","edge":2147483647,"textEdge":"-2147483648"})");
    struct Case {
        const char* key;
        int expected;
        bool warns;
    };
    for (const Case& c : {Case{"wraps", -5, true}, Case{"max", -5, true}, Case{"low", -5, true},
                          Case{"text", -5, true}, Case{"edge", INT32_MAX, false}, Case{"textEdge", INT32_MIN, false}}) {
        SCOPED_TRACE(c.key);
        // A new capture per key keeps an earlier warning from satisfying a later check.
        LogCapture log;
        EXPECT_EQ(RemoteSettings::GetInt(c.key, -5), c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Warning, c.key), c.warns);
    }
}

}  // namespace
