/*
 * Takes the command line from its arguments to a run that can start: Parse fills a LaunchOptions
 * and answers Ok, Help or Error with a reason, CheckFiles then holds the named files against the
 * disk, and PrepareDataDir makes the data folder. The parsing tests need no files, while the
 * LaunchFiles fixture builds a small tree in the temporary folder and deletes it after each test.
 * Error texts are compared word for word or by their beginning, so a change of wording has to be
 * made here too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using R = LaunchOptions::ParseResult;

TEST(LaunchOptionsTest, GoodCommandLinesFillTheOptions) {
    LaunchOptions o;
    std::string error;
    // The files named here need not exist: Parse judges only the text, and the disk is left to
    // CheckFiles. ASSERT stops the test on a refusal, before the optional values below are
    // dereferenced.
    ASSERT_EQ(LaunchOptions::Parse({"--headless", "--frames", "120", "--fixed-dt", "0.02", "--seed", "7", "--screen",
                                    "640x1136", "--lang", "ChineseSimplified", "--log", "--data-dir", "/tmp/q",
                                    "--scene", "9", "--script", "s.txt", "--screenshot", "out.png", "--java-double", "replay",
                                    "--java-video", "skipped"},
                                   o, error),
              R::Ok)
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(*o.fixedDt, 0.02);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.screenWidth, 640);
    EXPECT_EQ(o.screenHeight, 1136);
    EXPECT_EQ(o.language, "ChineseSimplified");
    EXPECT_TRUE(o.log);
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(*o.scene, 9);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.javaDouble, "replay");
    EXPECT_EQ(o.javaVideo, "skipped");
}

// One object is carried through three states, showing the order of precedence: a given step wins,
// then 1/60 when headless, and otherwise the result is empty.
TEST(LaunchOptionsTest, FrameTimeDefaultsToOneSixtiethOnlyWhenHeadless) {
    LaunchOptions o;
    EXPECT_FALSE(o.EffectiveFixedDt());
    o.headless = true;
    EXPECT_DOUBLE_EQ(*o.EffectiveFixedDt(), 1.0 / 60.0);
    // The step is set while headless is still true, so this shows it replacing the 1/60 default.
    o.fixedDt = 0.1;
    EXPECT_DOUBLE_EQ(*o.EffectiveFixedDt(), 0.1);
}

TEST(LaunchOptionsTest, DeviceLanguageComesFromTheLocale) {
    // The encoding after the dot does not count, and the region matters for Chinese: CN and SG
    // give simplified, TW traditional. The language code is compared whole, so kok_IN is not taken
    // for Korean by its first two letters. An unknown code, "C", "POSIX" and an empty locale fall
    // back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
        {"en_US.UTF-8", "English"},           {"C", "English"},               {"", "English"},
        {"ja_JP.UTF-8", "Japanese"},          {"de", "German"},               {"pt_BR", "Portuguese"},
        {"it_IT", "Italian"},                 {"kok_IN", "English"},          {"POSIX", "English"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LaunchOptions::LanguageFromLocale(locale), language) << locale;
}

TEST(LaunchOptionsTest, BadOptionsAndValuesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* prefix;  // the error starts with it
    };
    // A value is its own argument, so --frames=5 is an unknown option. A following argument that
    // is itself an option, such as --headless or -h, is not swallowed as the value, yet a leading
    // dash alone does not make an option: -3 gets as far as the number check and is refused there.
    // 4294967296 is one past the largest 32-bit seed, and 0x100 as a screen size splits at the x
    // into a width of 0, below the least 16.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--java-video", "halfway"}, "--java-video needs finished or skipped, got 'halfway'"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--frames=5"}, "unknown option '--frames=5'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--script", "--headless"}, "option --script needs a value, got the option --headless"},
        {{"--data-dir", "-h"}, "option --data-dir needs a value, got the option -h"},
        // Whole numbers: trailing text, signs, blanks, overflow and the range.
        {{"--frames", "x"}, "--frames needs a whole number from 0 to 100000000, got 'x'"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames", "10abc"}, "--frames needs a whole number"},
        {{"--frames", "+5"}, "--frames needs a whole number"},
        {{"--frames", " 5"}, "--frames needs a whole number"},
        {{"--frames", "3e9"}, "--frames needs a whole number"},
        {{"--frames", "100000001"}, "--frames needs a whole number"},
        {{"--frames", "99999999999999999999"}, "--frames needs a whole number"},
        {{"--frames", ""}, "--frames needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed needs a whole number"},
        {{"--seed", "12junk"}, "--seed needs a whole number"},
        {{"--scene", "one"}, "--scene needs a scene number"},
        {{"--scene", "-1"}, "--scene needs a scene number"},
        {{"--scene", "1001"}, "--scene needs a scene number"},
        // Seconds: not finite, out of range, trailing text, hexadecimal.
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds from 0.0001 to 1, got '0'"},
        {{"--fixed-dt", "abc"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "nan"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "inf"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "-0.1"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "1e-300"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "1e400"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "1.5"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "0.016x"}, "--fixed-dt needs seconds"},
        {{"--fixed-dt", "0x1p-4"}, "--fixed-dt needs seconds"},
        // Screen sizes.
        {{"--screen", "720"}, "--screen needs WIDTHxHEIGHT in pixels, 16 to 16384 each, got '720'"},
        {{"--screen", "0x100"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "72ax1280"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "720x"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "720x1280x3"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "-720x1280"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "16385x100"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "99999999999999999999x5"}, "--screen needs WIDTHxHEIGHT"},
        // Empty texts and file names.
        {{"--lang", ""}, "--lang needs a language name"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--script", ""}, "--script needs a file name"},
        {{"--config", ""}, "--config needs a file name"},
        {{"--remote-settings", ""}, "--remote-settings needs a file name"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so neither a value nor an error text left by the one before can
        // decide the result.
        LaunchOptions o;
        std::string error;
        EXPECT_EQ(LaunchOptions::Parse(c.args, o, error), R::Error) << c.args[0];
        // rfind with position 0 can match only at the very start, which makes this a "starts with"
        // check; the table may then leave out the end of a message.
        EXPECT_EQ(error.rfind(c.prefix, 0), 0u) << error;
    }
    LaunchOptions o;
    std::string error;
    // Help is a result of its own, apart from Ok, and is returned even after other options were
    // read without complaint.
    EXPECT_EQ(LaunchOptions::Parse({"--frames", "5", "--help"}, o, error), R::Help);
}

TEST(LaunchOptionsTest, RangeEndsAreAccepted) {
    LaunchOptions o;
    std::string error;
    // Both ends of a range belong to it: the refusal table has 100000001 frames, a seed of
    // 4294967296 and a width of 16385, each one past what is accepted here or in the height.
    ASSERT_EQ(LaunchOptions::Parse({"--frames", "100000000", "--seed", "4294967295", "--fixed-dt", "0.0001",
                                    "--screen", "16x16384", "--scene", "0"},
                                   o, error),
              R::Ok)
        << error;
    EXPECT_EQ(o.frames, 100000000);
    EXPECT_EQ(*o.seed, 4294967295u);
    EXPECT_DOUBLE_EQ(*o.fixedDt, 0.0001);
    EXPECT_EQ(o.screenWidth, 16);
    EXPECT_EQ(o.screenHeight, 16384);
    // Parses into the same object again, so the 0 frames must really be written over the 100000000
    // from before, and the step goes from its lower end to its upper one.
    ASSERT_EQ(LaunchOptions::Parse({"--fixed-dt", "1", "--frames", "0"}, o, error), R::Ok) << error;
    EXPECT_DOUBLE_EQ(*o.fixedDt, 1.0);
    EXPECT_EQ(o.frames, 0);
}

TEST(LaunchOptionsTest, ErrorsQuoteAShortPrintableCopyOfTheInput) {
    // Long or unprintable input is sent through different messages: the unknown option, the number
    // check and the screen check each have to shorten and escape what they quote.
    const std::vector<std::vector<std::string>> cases = {
        {std::string("--") + std::string(5000, 'y')},
        {"--frames", std::string(5000, '7')},
        {"--screen", "\x1b[2J\a" + std::string(300, 'x')},
        {"bad\nline\r\x7f"},
    };
    for (const auto& args : cases) {
        LaunchOptions o;
        std::string error;
        ASSERT_EQ(LaunchOptions::Parse(args, o, error), R::Error);
        // Twice the quoting limit leaves room for the fixed words around the quote, while 5000
        // characters copied whole would go far past it.
        EXPECT_LT(error.size(), 2 * Log::kQuoteChars) << error;
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        for (char c : error) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << error;
    }
    LaunchOptions o;
    std::string error;
    ASSERT_EQ(LaunchOptions::Parse({"bad\nline\x1b"}, o, error), R::Error);
    // Each control byte becomes four visible characters: the newline, byte 0x0A, is printed as a
    // backslash followed by x0A. The doubled backslash is only how the literal spells one.
    EXPECT_EQ(error, "unknown option 'bad\\x0Aline\\x1B'");
}

// A folder with one readable file, one sub-folder and one file in place of a folder.
class LaunchFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("qm_launch_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by a run that broke off is removed before the
        // tree is built.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "folder");
        // Each stream is a temporary that closes at the end of its statement, so the contents are
        // on file before a test reads them.
        std::ofstream(dir_ / "file.json") << "{}";
        std::ofstream(dir_ / "cut.json") << "{\"a\": [1, ";
        std::ofstream(dir_ / "list.json") << "[1, 2]";
        // The x is the seventh byte, counted from 1, which is where the "at byte 7" in the table
        // below comes from.
        std::ofstream(dir_ / "bad.json") << "{\"a\": x}";
    }
    void TearDown() override {
        // Only one test makes the locked folder. With the error_code form its absence in the
        // others is noted in ec instead of thrown.
        std::error_code ec;
        fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(dir_);
    }
    std::string P(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(LaunchFiles, FilesThatCannotServeAreRefusedBeforeTheRun) {
    struct Case {
        // A pointer to member lets one loop fill whichever option the row is about.
        std::string LaunchOptions::*field;
        std::string path;
        std::string error;  // empty: accepted
    };
    const std::string file = P("file.json");
    // Inputs must exist, while a screenshot is still to be written, so for a missing one its
    // folder is checked instead. That is why a path running through file.json "does not exist" as
    // a script but gives "is not a folder" as a screenshot. /dev/zero exists and is no folder, yet
    // is refused because it is not a regular file.
    const std::vector<Case> cases = {
        {&LaunchOptions::script, file, ""},
        {&LaunchOptions::script, P("folder"), "--script file '" + P("folder") + "' is a folder, not a file"},
        {&LaunchOptions::script, P("missing.script"), "--script file '" + P("missing.script") + "' does not exist"},
        {&LaunchOptions::script, file + "/x", "--script file '" + file + "/x' does not exist"},
        {&LaunchOptions::script, "/dev/zero", "--script file '/dev/zero' is not a file"},
        {&LaunchOptions::config, file, ""},
        {&LaunchOptions::config, P("folder"), "--config file '" + P("folder") + "' is a folder, not a file"},
        {&LaunchOptions::config, P("missing.json"), "--config file '" + P("missing.json") + "' does not exist"},
        {&LaunchOptions::remoteSettings, file, ""},
        {&LaunchOptions::remoteSettings, P("folder"),
         "--remote-settings file '" + P("folder") + "' is a folder, not a file"},
        {&LaunchOptions::remoteSettings, P("missing.json"),
         "--remote-settings file '" + P("missing.json") + "' does not exist"},
        // A settings file must hold one JSON object; a script is only read line by line.
        {&LaunchOptions::config, P("cut.json"), "--config file '" + P("cut.json") + "' is not JSON (it ends too early)"},
        {&LaunchOptions::config, P("bad.json"), "--config file '" + P("bad.json") + "' is not JSON (at byte 7)"},
        {&LaunchOptions::config, P("list.json"), "--config file '" + P("list.json") + "' is not a JSON object"},
        {&LaunchOptions::remoteSettings, P("cut.json"),
         "--remote-settings file '" + P("cut.json") + "' is not JSON (it ends too early)"},
        {&LaunchOptions::remoteSettings, P("list.json"),
         "--remote-settings file '" + P("list.json") + "' is not a JSON object"},
        {&LaunchOptions::script, P("cut.json"), ""},
        {&LaunchOptions::screenshot, P("shot.png"), ""},
        {&LaunchOptions::screenshot, file, ""},  // replaced at the end of the run
        {&LaunchOptions::screenshot, P("folder"), "--screenshot file '" + P("folder") + "' is a folder, not a file"},
        {&LaunchOptions::screenshot, P("folder") + "/", "--screenshot file '" + P("folder") + "/' names a folder"},
        {&LaunchOptions::screenshot, P("nowhere/shot.png"), "--screenshot folder '" + P("nowhere") + "' does not exist"},
        {&LaunchOptions::screenshot, file + "/shot.png", "--screenshot folder '" + file + "' is not a folder"},
        {&LaunchOptions::screenshot, "/proc/self/shot.png", "--screenshot folder '/proc/self' cannot be written ("},
    };
    for (const auto& c : cases) {
        LaunchOptions o;
        // Only this field is set; the others keep their defaults, so the answer belongs to this
        // path alone.
        o.*c.field = c.path;
        std::string error;
        EXPECT_EQ(o.CheckFiles(error), c.error.empty()) << c.path << ": " << error;
        // Compared over the expected length only, which lets the /proc/self row stop at the
        // bracket and leave the system's reason open. For an accepted row both sides are empty
        // here, so the result of CheckFiles is what decides.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
}

TEST_F(LaunchFiles, AFileItsOwnerCannotReadIsRefused) {
    // File permissions do not hold the superuser back, so the refusal could not be brought about.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    fs::create_directories(dir_ / "locked");
    std::ofstream(dir_ / "locked" / "s.script") << "quit\n";
    // The rights are taken from the file, not from its folder, so it can still be found and the
    // message is "cannot be read" rather than "does not exist".
    fs::permissions(dir_ / "locked" / "s.script", fs::perms::none);
    LaunchOptions o;
    o.script = P("locked/s.script");
    std::string error;
    EXPECT_FALSE(o.CheckFiles(error));
    EXPECT_EQ(error, "--script file '" + o.script + "' cannot be read (Permission denied)");
}

TEST_F(LaunchFiles, DataFolderIsCreatedOrRefusedOrReportedUnwritable) {
    std::string error, warning;
    // Neither new nor deeper exists yet, so the missing parent has to be made along with the
    // folder itself.
    EXPECT_TRUE(LaunchOptions::PrepareDataDir(P("new/deeper"), error, warning)) << error;
    EXPECT_TRUE(fs::is_directory(dir_ / "new" / "deeper"));
    EXPECT_EQ(warning, "");

    // A file stands where the folder should be, first as the last part of the path and then as a
    // parent. Both are refused, and only the text before the system's own reason is compared.
    EXPECT_FALSE(LaunchOptions::PrepareDataDir(P("file.json"), error, warning));
    EXPECT_EQ(error.rfind("cannot create the data folder '" + P("file.json") + "': ", 0), 0u) << error;
    EXPECT_FALSE(LaunchOptions::PrepareDataDir(P("file.json") + "/sub", error, warning));
    EXPECT_EQ(error.rfind("cannot create the data folder", 0), 0u) << error;

    // Not even the superuser writes here: the run goes on and is told so once.
    error.clear();
    // A folder that exists but takes no files is no error: the call still returns true and the
    // reason goes into warning, not error.
    EXPECT_TRUE(LaunchOptions::PrepareDataDir("/proc/self", error, warning)) << error;
    EXPECT_EQ(warning.rfind("the data folder '/proc/self' cannot be written (", 0), 0u) << warning;
    // The warning also has to tell the player the consequence, so this part of its wording is
    // fixed as well.
    EXPECT_NE(warning.find("not kept"), std::string::npos) << warning;
}

}  // namespace
}  // namespace qm
