/*
 * Checks the shell's text conversions with tables of input and expected output: countdowns,
 * shortened numbers, Roman numerals, capital letters, integer lists and colour codes. The rows sit
 * on both sides of the points where a format changes, and at the limits of int. Each conversion is
 * a single static call; the day word also depends on the current language and remote settings, and
 * bad list items or colours are checked through the captured log as well as the result.
 */
#include <string>
#include <vector>

#include "shell/util/Core.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

class CoreFormats : public ShellTest {};

TEST_F(CoreFormats, TimerFromSecondsGivesCountdownTexts) {
    // The hour part appears only when it isn't zero: 273600 is 3 days and 14400 s, so "04:00:00"
    // follows the day, while 172801 leaves 1 s and gives "00:01". For -61, both -61 / 60 and -61 %
    // 60 are -1, hence "-01:-01".
    struct Case {
        int seconds;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "00:00"},
        {59, "00:59"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {86400, "24:00:00"},
        {172800, "48:00:00"},            // exactly two days: still hours
        {172801, "2d 00:01"},            // more than two days: the day part, no hour part
        {273600, "3d 04:00:00"},         // three days and four hours
        {3 * 86400 + 300, "3d 05:00"},   // three days and five minutes
        {2147483647, "24855d 03:14:07"},
        // Truncating arithmetic with the sign of the dividend, as the formats are written.
        {-1, "00:-01"},
        {-59, "00:-59"},
        {-61, "-01:-01"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::TimerFromSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(CoreFormats, TimerFromSecondsTakesTheDayWordOfTheLanguage) {
    LanguageManager::SetLanguage(LanguageManager::Locations::ChineseSimplified);
    EXPECT_EQ(Core::TimerFromSeconds(273600), "3天 04:00:00");
    // Set while Chinese is still active, so the result shows that a remote "day" value wins over
    // the language's own word.
    RemoteSettings::Set("day", Json("days"));
    EXPECT_EQ(Core::TimerFromSeconds(273600), "3days 04:00:00");
}

TEST_F(CoreFormats, AbbreviatedNumbers) {
    // The unit is chosen before rounding: 999999 is below a million, so it becomes 999.999
    // thousand and prints as "1000.0K". Without the decimal the division truncates, giving "999K"
    // and turning 1500 into "1K".
    struct Case {
        int number;
        bool showDecimal;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, true, "0"},
        {-5000, true, "-5000"},  // below 1,000: the plain number
        {999, true, "999"},
        {1000, true, "1.0K"},
        {1000, false, "1K"},
        {1250, true, "1.3K"},  // a half rounds away from zero
        {1500, true, "1.5K"},
        {1500, false, "1K"},
        {999999, true, "1000.0K"},
        {999999, false, "999K"},
        {1000000, false, "1M"},
        {1000000, true, "1.0M"},
        {2147483647, true, "2147.5M"},
        {2147483647, false, "2147M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Core::ConvertIntToAbbreviatedString(c.number, c.showDecimal), c.text) << c.number << " " << c.showDecimal;
}

TEST_F(CoreFormats, AbbreviatedDamage) {
    // The decimal comes and goes by range: 19999 still has one and rounds to "20.0K", but 20000
    // gives "20K". Exactly 1000000 is "1M", one more is "1.0M", and from 10000000 it is dropped
    // again.
    struct Case {
        int number;
        const char* text;
    };
    const std::vector<Case> cases = {
        {-5, "-5"},          {0, "0"},           {999, "999"},         {1000, "1.0K"},
        {19999, "20.0K"},    {20000, "20K"},     {999999, "999K"},     {1000000, "1M"},
        {1000001, "1.0M"},   {1500000, "1.5M"},  {9999999, "10.0M"},   {10000000, "10M"},
        {2147483647, "2147M"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::AbbreviateDamage(c.number), c.text) << c.number;
}

TEST_F(CoreFormats, RomanNumeralsWriteOneAsABar) {
    struct Case {
        int number;
        const char* text;
    };
    // Only the letter for one is replaced; the subtractive pairs stay, so 4 is "|V" and 1999 is M,
    // CM, XC and "|X".
    const std::vector<Case> cases = {
        {-5, ""},  {0, ""},      {1, "|"},    {3, "|||"},  {4, "|V"},      {5, "V"},
        {9, "|X"}, {14, "X|V"},  {40, "XL"},  {90, "XC"},  {400, "CD"},    {1999, "MCMXC|X"},
        {3888, "MMMDCCCLXXXV|||"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::ToRoman(c.number), c.text) << c.number;
}

TEST_F(CoreFormats, FirstLetterUpperCased) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The accented, Greek and Cyrillic first letters take more than one byte in UTF-8, so a whole
    // character must be converted, not the first byte. Digits and Chinese characters have no
    // capital and stay as they are.
    const std::vector<Case> cases = {
        {"", ""},         {"hero", "Hero"}, {"Hero", "Hero"}, {"i", "I"},        {"élan", "Élan"},
        {"ñu", "Ñu"},     {"ωμέγα", "Ωμέγα"}, {"мир", "Мир"}, {"1abc", "1abc"}, {"中文", "中文"},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::ChangeFirstLetterToUppercase(c.in), c.out) << c.in;
}

TEST_F(CoreFormats, IntegerListsRoundTrip) {
    struct Case {
        std::vector<int> values;
        const char* text;
    };
    // The smallest int is written as a subtraction because 2147483648 doesn't fit in an int before
    // the minus is applied.
    const std::vector<Case> cases = {
        {{}, ""}, {{3, 0, 12}, "3,0,12"}, {{-4}, "-4"}, {{2147483647, -2147483647 - 1}, "2147483647,-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Core::ConvertIntArrayToString(c.values), c.text);
        EXPECT_EQ(Core::GetIntArrayFromString(c.text), c.values) << c.text;
    }
}

TEST_F(CoreFormats, ListItemsThatAreNotIntegersReadAsZeroInTheirPlace) {
    struct Case {
        const char* text;
        std::vector<int> values;
        int warnings;
    };
    // A bad item keeps its place, so later values don't shift: "1,x,5" gives 1, 0, 5. A trailing
    // comma opens one more item, and a number too large for int also reads as 0.
    const std::vector<Case> cases = {
        {" 7 , +8", {7, 8}, 0},  // blanks and a plus sign, as the platform's integer reader takes them
        {"1,,2", {1, 0, 2}, 1},
        {"3,", {3, 0}, 1},
        {"1,x,5", {1, 0, 5}, 1},
        {"99999999999,4", {0, 4}, 1},
        {"1.5", {0}, 1},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row, so the count covers that row's warnings alone.
        LogCapture log;
        EXPECT_EQ(Core::GetIntArrayFromString(c.text), c.values) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.text;
    }
}

TEST_F(CoreFormats, HtmlColourCodes) {
    EXPECT_EQ(Core::GetColor("FF0000"), (Color{1, 0, 0, 1}));
    // Eight digits carry alpha last, and lower case is accepted: 80 in hex is 128. With six digits
    // alpha is full, as above.
    EXPECT_EQ(Core::GetColor("00ff0080"), Color::FromBytes(0, 255, 0, 128));
    for (const char* bad : {"", "FFF", "GG0000", "#FF0000", "FF00001"}) {
        LogCapture log;
        EXPECT_EQ(Core::GetColor(bad), Color::Clear()) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a colour code")) << bad;
    }
}

}  // namespace
}  // namespace qm::test
