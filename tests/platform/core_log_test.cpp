/*
 * Checks the logger from two sides: how it turns raw bytes into printable text, and how it sends
 * lines to a file and to a sink. The file tests share a fixture that gives them an empty folder
 * and a sink collecting into a vector, so a test can compare what reached the file with what
 * reached the sink. The logger's state outlives a test, hence the reset in TearDown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

TEST(LogPrintable, ControlBytesAndBrokenUtf8AreEscapedWellFormedTextIsKept) {
    // Escaping goes byte by byte: C2 9B is well-formed UTF-8 but encodes the control U+009B, so
    // both bytes are escaped, while C2 A0 (U+00A0) passes. ED A0 80 would be the surrogate U+D800,
    // and F4 90 80 80 would be U+110000, one past the last code point.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, with (marks)!", "plain text, with (marks)!"},
        {"tab\there\nnew line\r", "tab\\x09here\\x0Anew line\\x0D"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
        {"caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x99\x82", "caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x99\x82"},
        {"c1 \xc2\x9b control", "c1 \\xC2\\x9B control"},
        {"\xc2\xa0no-break", "\xc2\xa0no-break"},
        {"lone \x80 continuation", "lone \\x80 continuation"},
        {"overlong \xc0\x80 and \xe0\x80\x80", "overlong \\xC0\\x80 and \\xE0\\x80\\x80"},
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"beyond \xf4\x90\x80\x80", "beyond \\xF4\\x90\\x80\\x80"},
        {"cut \xe4\xb8", "cut \\xE4\\xB8"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Log::Printable(in), out) << in;
}

TEST(LogPrintable, LongTextIsCutAfterMaxCharactersNeverInsideOne) {
    EXPECT_EQ(Log::Printable(std::string(500, 'a')), std::string(Log::kQuoteChars, 'a') + "...");
    EXPECT_EQ(Log::Printable(std::string(Log::kQuoteChars, 'a')), std::string(Log::kQuoteChars, 'a'));
    // The limit counts characters, not bytes: three characters of three bytes each, cut at 2,
    // leave six bytes and the dots.
    EXPECT_EQ(Log::Printable("\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad", 2), "\xe4\xb8\xad\xe4\xb8\xad...");
    // An escaped byte is one character of the input.
    EXPECT_EQ(Log::Printable("\n\n\n\n", 3), "\\x0A\\x0A\\x0A...");
    EXPECT_EQ(Log::Printable("", 3), "");
}

// A log file in a fresh folder; the logger back to its defaults afterwards.
class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qm_log_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "quillmoor.log").string();
        // The sink holds a pointer to this fixture, so it must not stay installed once the test is
        // over.
        Log::SetSink([this](LogLevel, const std::string& text) { sunk_.push_back(text); });
    }
    void TearDown() override {
        Log::Reset();
        fs::remove_all(dir_);
    }
    // A missing file reads as an empty string, just like an empty one.
    std::string Read() const {
        std::ifstream in(path_);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir_;
    std::string path_;
    std::vector<std::string> sunk_;
};

TEST_F(LogFile, EnabledLinesGoToTheFileAndTheSinkFromAnEmptyFile) {
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // OpenFile has to discard it.
    std::ofstream(path_) << "an older run\n";
    std::string error;
    ASSERT_TRUE(Log::OpenFile(path_, error)) << error;
    EXPECT_TRUE(Log::FileOpen());
    Log::Info("first");
    Log::SetEnabled(false);
    Log::Warning("not written");
    Log::SetEnabled(true);
    Log::Error("second");
    // Flushed line by line: readable while the file is open.
    EXPECT_EQ(Read(), "[info] first\n[error] second\n");
    // The sink gets the bare text; the level prefix appears only in the file.
    EXPECT_EQ(sunk_, (std::vector<std::string>{"first", "second"}));
    Log::CloseFile();
    EXPECT_FALSE(Log::FileOpen());
    Log::Info("after closing");
    EXPECT_EQ(Read(), "[info] first\n[error] second\n");
}

TEST_F(LogFile, AFileThatCannotBeOpenedSaysWhyAndTheSinkStillHearsTheLines) {
    std::string error;
    // A folder exists but cannot be opened for writing, so the system's own error text comes back.
    EXPECT_FALSE(Log::OpenFile(dir_.string(), error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_FALSE(Log::FileOpen());
    Log::Info("still heard");
    EXPECT_EQ(sunk_, (std::vector<std::string>{"still heard"}));
}

TEST_F(LogFile, ResetClosesTheFile) {
    std::string error;
    ASSERT_TRUE(Log::OpenFile(path_, error)) << error;
    Log::Reset();
    EXPECT_FALSE(Log::FileOpen());
    Log::SetSink([](LogLevel, const std::string&) {});
    Log::Info("after reset");
    EXPECT_EQ(Read(), "");
}

}  // namespace
}  // namespace qm
