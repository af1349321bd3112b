/*
 * Feeds script text and files to a ScriptRunner and checks its two stages separately. Loading
 * parses every line and refuses the whole script at a malformed one, so those tests need no scene.
 * Running plays the loaded steps frame by frame against live objects, which the tests hang under
 * the fixture's root so that paths such as 'UI Root/Status' find them. Failures are compared as
 * text, mostly in the form 's:LINE: step: reason', where s is the name passed to LoadText.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

TEST(ScriptLines, MalformedLinesRefuseTheScriptWithTheLinesError) {
    const std::pair<const char*, const char*> cases[] = {
        // Numbers out of range, not finite, not whole, or followed by more text.
        {"frames 3e9", "s:2: frames: needs a whole number of frames from 0 to 100000000, got '3e9'"},
        {"frames 100000001", "s:2: frames: needs a whole number of frames from 0 to 100000000, got '100000001'"},
        {"frames 1.5", "s:2: frames: needs a whole number of frames from 0 to 100000000, got '1.5'"},
        {"frames -1", "s:2: frames: needs a whole number of frames from 0 to 100000000, got '-1'"},
        {"frames", "s:2: frames: needs a whole number of frames from 0 to 100000000, got ''"},
        {"frames 2 3", "s:2: frames: needs a whole number of frames from 0 to 100000000, got '2 3'"},
        {"wait 1e400", "s:2: wait: needs a number of seconds from 0 to 86400, got '1e400'"},
        {"wait nan", "s:2: wait: needs a number of seconds from 0 to 86400, got 'nan'"},
        {"wait inf", "s:2: wait: needs a number of seconds from 0 to 86400, got 'inf'"},
        {"wait -1", "s:2: wait: needs a number of seconds from 0 to 86400, got '-1'"},
        {"wait 86401", "s:2: wait: needs a number of seconds from 0 to 86400, got '86401'"},
        {"wait 0.5s", "s:2: wait: needs a number of seconds from 0 to 86400, got '0.5s'"},
        {"wait 0x10", "s:2: wait: needs a number of seconds from 0 to 86400, got '0x10'"},
        {"wait 1 2", "s:2: wait: needs a number of seconds from 0 to 86400, got '1 2'"},
        {"tap 1e300 5", "s:2: tap: needs pixel numbers X Y from -16384 to 16384, got '1e300 5'"},
        {"tap 5 -16385", "s:2: tap: needs pixel numbers X Y from -16384 to 16384, got '5 -16385'"},
        {"tap 5 nan", "s:2: tap: needs pixel numbers X Y from -16384 to 16384, got '5 nan'"},
        {"tap 1 2 3", "s:2: tap: needs pixel numbers X Y from -16384 to 16384, got '1 2 3'"},
        {"drag 1 2 3 4 inf",
         "s:2: drag: needs pixel numbers X1 Y1 X2 Y2 from -16384 to 16384 and SECONDS from 0 to 86400, got '1 2 3 4 inf'"},
        {"drag 1 2 3 1e39 0.5", "got '1 2 3 1e39 0.5'"},
        {"drag 1 2 3 4 -0.5", "got '1 2 3 4 -0.5'"},
        {"drag 1 2 3 4 0.5 6", "got '1 2 3 4 0.5 6'"},
        {"drag 1 2 3 4", "s:2: drag: needs X1 Y1 X2 Y2 SECONDS"},
        // Missing, empty or extra arguments.
        {"key", "s:2: key: needs a key name"},
        {"key escape now", "s:2: key: needs one key name, got 'escape now'"},
        {"quit now", "s:2: quit: takes no arguments, got 'now'"},
        {"tap-object \"\"", "s:2: tap-object: needs PATH"},
        {"screenshot \"\"", "s:2: screenshot: needs FILE"},
        {"expect-text \"\" \"x\"", "s:2: expect-text: needs PATH TEXT"},
        {"expect-active \"\" true", "s:2: expect-active: needs PATH true|false"},
        {"expect-sprite \"UI Root/Star\"", "s:2: expect-sprite: needs PATH NAME"},
        {"expect-sprite \"UI Root/Star\" star off", "s:2: expect-sprite: needs PATH NAME"},
        {"tap \"1", "s:2: unclosed quote"},
        {"type \"\"", "s:2: type: needs TEXT"},
        {"type \"a\x01b\"", "s:2: type: needs TEXT without control characters"},
    };
    for (const auto& [line, error] : cases) {
        ScriptRunner run;
        // The bad line stands between two good ones, so the 2 in the expected errors shows that
        // lines are counted from 1 and that one bad line refuses a script that is otherwise fine.
        EXPECT_FALSE(run.LoadText(std::string("frames 1\n") + line + "\nquit\n", "s")) << line;
        EXPECT_TRUE(run.Failed());
        // A search and not a comparison, because some drag cases give only the tail of the
        // message, the quoted input.
        EXPECT_NE(run.Failure().find(error), std::string::npos) << run.Failure();
        EXPECT_EQ(run.ExitCode(), 1);
    }
}

TEST(ScriptLines, NumbersAtTheEndsOfTheirRangesAreKept) {
    ScriptRunner run;
    // Loaded but never run: the first step alone would last 100000000 frames. Each limit is
    // inclusive, and zero is a valid frame count, wait and drag time.
    ASSERT_TRUE(run.LoadText("frames 100000000\nframes 0\nwait 86400\nwait 0\ntap -16384 16384\n"
                             "drag 0.5 -2 16384 3 0\ndrag -16384 0 0 0 86400\nwait 1e-3\n",
                             "s"))
        << run.Failure();
    const std::vector<std::vector<double>> expected = {{1e8}, {0}, {86400}, {0}, {-16384, 16384}, {0.5, -2, 16384, 3, 0},
                                                       {-16384, 0, 0, 0, 86400}, {0.001}};
    // Must stop the test on a mismatch, since the loop below indexes the steps by the expected
    // count.
    ASSERT_EQ(run.Steps().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(run.Steps()[i].numbers, expected[i]) << i;
}

TEST(ScriptLines, FailureLinesQuoteAShortPrintableCopyOfTheInput) {
    const std::string longWord(5000, 'x');
    const std::string cases[] = {
        longWord + "\n",                                      // an unknown step
        "wait " + longWord + "\x1b[2J\n",                     // a bad number
        "key \x1b[31m" + longWord + "\n",                     // an unknown key
        "expect-active \"UI Root\" " + longWord + "\a\n",     // a bad flag
    };
    for (const auto& text : cases) {
        ScriptRunner run;
        EXPECT_FALSE(run.LoadText(text, "s"));
        const std::string& f = run.Failure();
        // The quoted input may take kQuoteChars; the 120 leaves room for the script name, line,
        // step and wording around it. A 5000-character word quoted whole would go far over.
        EXPECT_LT(f.size(), Log::kQuoteChars + 120) << f;
        // The cast keeps bytes above 0x7F from turning negative where char is signed, which would
        // make them count as control characters.
        for (char c : f) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << f;
    }
    ScriptRunner run;
    EXPECT_FALSE(run.LoadText("key \x1b[31m\n", "s"));
    // The single escape byte comes back as the four characters \x1B, while the printable '[31m'
    // after it stays as it was.
    EXPECT_EQ(run.Failure(), "s:1: key: unknown key '\\x1B[31m'");
}

// A folder holding script files.
class ScriptFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder. Ids
        // are reused, so a folder left by an earlier run is removed before this one is made.
        dir_ = fs::temp_directory_path() / ("qm_script_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const char* name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is handed out. Binary mode keeps each newline one byte, which the exact
        // sizes below rely on.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

TEST_F(ScriptFiles, FoldersMissingAndOversizedFilesAreRefused) {
    struct Case {
        std::string path;
        const char* why;  // empty: loads
    };
    // The line break and 'quit' are 5 bytes, so the file is exactly kMaxFileBytes long, the
    // largest size that loads. Its last line has no newline and must still be read.
    const std::string atLimit = Write("limit.script", std::string(ScriptRunner::kMaxFileBytes - 5, '#') + "\nquit");
    const Case cases[] = {
        {Write("ok.script", "frames 2\nquit\n"), ""},
        {atLimit, ""},
        {Write("big.script", std::string(ScriptRunner::kMaxFileBytes + 1, '#')), "is larger than 1048576 bytes"},
        {dir_.string(), "is a folder, not a file"},
        {(dir_ / "missing.script").string(), "cannot be read"},
    };
    for (const auto& c : cases) {
        ScriptRunner run;
        const bool loads = *c.why == '\0';
        EXPECT_EQ(run.LoadFile(c.path), loads) << c.path << ": " << run.Failure();
        if (loads) {
            // The last step being quit shows that the file was read to its end, not cut short at
            // the limit.
            EXPECT_EQ(run.Steps().back().op, "quit");
        } else {
            // Errors about the file itself name its path and carry no line number, unlike those
            // for a malformed line.
            EXPECT_EQ(run.Failure(), "script '" + c.path + "': " + c.why);
            EXPECT_TRUE(run.Steps().empty());
        }
    }
}

class ScriptRun : public UiTest {};

TEST_F(ScriptRun, ALongDragAtATinyFrameTimeKeepsItsFrameCount) {
    // 86400 seconds in frames of 86400 / 2^32 seconds is 2^32 frames, more than an int holds:
    // the drag is cut to the longest count and still runs, it does not end at once.
    ScriptRunner run;
    ASSERT_TRUE(run.LoadText("drag 10 10 20 20 86400\nquit\n", "s"));
    run.SetQuitAtEnd(false);
    // Narrowed to 32 bits, 2^32 frames would become 0: the drag would be over at once, quit would
    // follow and this would return true. Running out of the 30 frames allowed is therefore the
    // expected result.
    EXPECT_FALSE(run.RunToEnd(30, 86400.0 / 4294967296.0));
    EXPECT_EQ(run.Failure(), "s:1: drag: still running after 30 frames");
}

TEST_F(ScriptRun, AFailedExpectationQuotesTheLabelTextPrintably) {
    GameObject* status = GameObject::Create("Status", root).Get();
    status->AddComponent<Label>()->SetText("two\nlines");
    ScriptRunner run;
    ASSERT_TRUE(run.LoadText("expect-text \"UI Root/Status\" \"one line\"\n", "s"));
    EXPECT_FALSE(run.RunToEnd(10));
    // The label's line break is shown as the four characters \x0A, so the failure stays on one
    // line.
    EXPECT_EQ(run.Failure(), "s:1: expect-text: expected 'one line' at 'UI Root/Status', found 'two\\x0Alines'");
}

TEST_F(ScriptRun, ASpriteExpectationNamesThePictureFound) {
    GameObject::Create("Star", root)->AddComponent<Sprite>()->SetSpriteName("star_off");
    // An object without a Sprite, to tell 'has no sprite' apart from 'no object', which the path
    // 'UI Root/None' gives.
    GameObject::Create("Bare", root);
    const struct {
        const char* step;
        const char* failure;
    } cases[] = {
        {"expect-sprite \"UI Root/Star\" star_off", ""},
        {"expect-sprite \"UI Root/Star\" star_on", "s:1: expect-sprite: expected sprite 'star_on' at 'UI Root/Star', found 'star_off'"},
        {"expect-sprite \"UI Root/Bare\" star_on", "s:1: expect-sprite: 'UI Root/Bare' has no sprite"},
        {"expect-sprite \"UI Root/None\" star_on", "s:1: expect-sprite: no object at 'UI Root/None'"},
    };
    for (const auto& c : cases) {
        ScriptRunner run;
        ASSERT_TRUE(run.LoadText(std::string(c.step) + "\n", "s")) << c.step;
        // An empty failure text marks the case that passes; there the runner's own failure text
        // must be empty too.
        EXPECT_EQ(run.RunToEnd(10), *c.failure == 0) << c.step;
        EXPECT_EQ(run.Failure(), c.failure) << c.step;
    }
}

TEST_F(ScriptRun, TypedTextGoesToTheTappedTextField) {
    GameObject* box = GameObject::Create("Code", root).Get();
    // The collider takes its size from the widget, so the dimensions give the tap an area to hit.
    box->AddComponent<Widget>()->SetDimensions(300, 60);
    box->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    Label* shown = GameObject::Create("Label", box)->AddComponent<Label>();
    auto* field = box->AddComponent<InputField>();
    field->SetLabel(shown);
    ScriptRunner run;
    // The tap comes before the typing because it picks the field that receives the text. Unquoted
    // text keeps its inner space, and the label is checked as well as the value, since the label
    // is what the player sees.
    ASSERT_TRUE(run.LoadText("frames 1\ntap-object \"UI Root/Code\"\ntype AB 12\nframes 2\n"
                             "expect-text \"UI Root/Code/Label\" \"AB 12\"\n", "s"));
    EXPECT_TRUE(run.RunToEnd(30)) << run.Failure();
    EXPECT_EQ(field->Value(), "AB 12");

    // Keys in a row each arrive, and text typed after them comes after them.
    ScriptRunner again;
    // No tap here: the field is still the one chosen by the first script. Three backspaces take
    // 'AB 12' to 'AB' and C makes it 'ABC'; if the repeated key arrived only once, the result
    // would be 'AB 1C'.
    ASSERT_TRUE(again.LoadText("key backspace\nkey backspace\nkey backspace\ntype C\n", "s"));
    EXPECT_TRUE(again.RunToEnd(30)) << again.Failure();
    EXPECT_EQ(field->Value(), "ABC");
}

}  // namespace
}  // namespace qm::test
