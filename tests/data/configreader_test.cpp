/*
 * These tests pin down how ConfigReader turns table text into rows, from splitting lines and cells
 * and reading text resources up to three parsers and the remote replacement of single rows. The
 * parsers take the first line as titles, skip two more header lines and differ in strictness:
 * ParseToList keeps rows of uneven width, ParseConfig drops them and gives unreadable cells an
 * empty value, and ParseByAttribute returns nothing after the first error. Resource overrides and
 * remote settings are global, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"

namespace qm {
namespace {

class ConfigReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        Resources::ClearOverrides();
        RemoteSettings::Clear();
    }
    void TearDown() override {
        Resources::ClearOverrides();
        RemoteSettings::Clear();
        // One test points the root at the fixture folder; putting it back here covers that test
        // even when it stops early on an ASSERT.
        Resources::SetRoot(QM_RESOURCE_DIR);
    }
    ConfigReader& reader = ConfigReader::Instance();
};

// ---- Line and cell rules shared by every table ----

TEST_F(ConfigReaderTest, LinesEndAtLfCrOrBoth) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line end closes a line and does not open a new one. That is why "a\nb\n" has two lines, a
    // lone "\n" has one empty line and empty text has none.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const auto& c : cases) {
        auto lines = ConfigReader::SplitLines(c.text);
        // The pieces are copied into strings so that they can be compared with the expected list.
        std::vector<std::string> got(lines.begin(), lines.end());
        EXPECT_EQ(got, c.lines) << testing::PrintToString(c.text);
    }
}

TEST_F(ConfigReaderTest, CellsSplitOnPlainCommasAndKeepEmptyCells) {
    struct Case {
        std::string line;
        std::vector<std::string> cells;
    };
    // The number of cells is the number of commas plus one, so even an empty line has one cell and
    // a trailing comma adds an empty one.
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {",", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {" a , b ", {" a ", " b "}},    // no trimming
        {"\"x,y\"", {"\"x", "y\""}},    // no quoting
    };
    // The list starts with leftovers and is reused for every case: the call has to replace its
    // content, not append to it.
    std::vector<std::string_view> views{"left", "from", "before"};
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigReader::SplitCells(c.line), c.cells) << c.line;
        ConfigReader::SplitCells(c.line, views);
        // The views point into c.line, so they are compared while that string is alive.
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.cells) << "as views: " << c.line;
    }
}

// ---- ReadJsonByResources ----

TEST_F(ConfigReaderTest, ReadsTextResourcesWithoutLeadingByteOrderMarks) {
    // The text opens with two byte order marks, and both have to go. The lookup below spells the
    // name in lower case, so names match without regard to case.
    Resources::SetOverride("Data/Test/One", "\xEF\xBB\xBF\xEF\xBB\xBF{\"a\":1}");
    Resources::SetOverride("Data/Test/Bad", std::string("ok\xFF!", 4));
    Resources::SetOverride("Data/Test/Empty", "");
    LogCapture log;
    EXPECT_EQ(reader.ReadJsonByResources("data/test/one"), "{\"a\":1}");
    EXPECT_EQ(reader.ReadJsonByResources("Data/Test/Bad"), "ok\xEF\xBF\xBD!");  // invalid byte replaced
    // Neither the removed marks nor the replaced byte is logged.
    EXPECT_TRUE(log.Lines().empty());

    // An empty resource gives only the warning, while a missing one further down gives an error as
    // well; the returned text is empty in both cases.
    EXPECT_EQ(reader.ReadJsonByResources("Data/Test/Empty"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "file not exit or empty"));
    EXPECT_FALSE(log.Contains("not found json file"));

    // Without this the warning left by the empty resource would satisfy the check for the missing
    // one.
    log.Clear();
    EXPECT_EQ(reader.ReadJsonByResources("Data/Test/Missing"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not found json file"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "file not exit or empty"));
}

// Bytes that are not UTF-8 each read as U+FFFD, wherever they stand among runs of plain text
// (short runs, long ones, a bad byte inside eight plain ones); valid sequences stay.
TEST_F(ConfigReaderTest, ReadTextReplacesEachByteThatIsNotUtf8) {
    // U+FFFD written as its three UTF-8 bytes.
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        std::string text, read;
    };
    // Each bad byte gets its own mark, so a four-byte sequence past the limit yields four marks
    // and not one. Some literals are split after an escape because a hex escape swallows every hex
    // digit that follows: \x80 directly before "eight888" would take the e along.
    const Case cases[] = {
        {"abcdefghij\xFF" "klmnopqrstu", "abcdefghij" + bad + "klmnopqrstu"},
        {"seven77\x80" "eight888", "seven77" + bad + "eight888"},
        {"12345678\xC3\xA9" "12345678", "12345678\xC3\xA9" "12345678"},
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xC0\xAF", bad + bad},               // overlong
        {"\xED\xA0\x80", bad + bad + bad},     // surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // past U+10FFFF
        {"abc\xE2\x82", "abc" + bad + bad},     // cut short at the end
        {"\xEF\xBB\xBF" "0123456789abcdef\xC3", "0123456789abcdef" + bad},
    };
    for (const Case& c : cases) {
        Resources::SetOverride("Data/Test/Clean", c.text);
        EXPECT_EQ(reader.ReadJsonByResources("Data/Test/Clean"), c.read) << c.text;
    }
}

TEST_F(ConfigReaderTest, ReadsAFixtureFileFromTheResourceTree) {
    Resources::SetRoot(std::string(QM_TEST_DIR) + "/data/fixtures");
    Resources::Rescan();
    const std::string text = reader.ReadJsonByResources("D1_CRLF_TABLE");
    ASSERT_FALSE(text.empty());
    // A byte order mark left in place would fill these three characters and would also become part
    // of the first title.
    EXPECT_EQ(text.substr(0, 3), "id,");  // the mark is gone
    auto rows = reader.ParseToList(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("name"), "Basil");
    EXPECT_EQ(rows[1].at("name"), "");
    EXPECT_EQ(rows[1].at("weight"), "20");
}

// ---- ParseToList ----

TEST_F(ConfigReaderTest, ParseToListSkipsHeaderLinesBlankLinesAndRowsWithoutFirstCell) {
    // Of the lines after the header, the blank one and the one with an empty first cell are
    // dropped. A first cell holding a single space is not empty, because nothing is trimmed here,
    // so that row stays.
    const std::string table =
        "\xEF\xBB\xBFid,name,value\n"
        "skipped,header,one\n"
        "skipped,header,two\n"
        "1,a,10\n"
        "\n"
        ",,\n"
        " ,spaced,\n"
        "2,b,20\n";
    LogCapture log;
    auto rows = reader.ParseToList(table, "Fixture");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ConfigRow{{"id", "1"}, {"name", "a"}, {"value", "10"}}));
    // The trailing comma of that line supplies the empty value cell.
    EXPECT_EQ(rows[1], (ConfigRow{{"id", " "}, {"name", "spaced"}, {"value", ""}}));
    EXPECT_EQ(rows[2].at("id"), "2");
    // Dropped lines leave no trace in the log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ConfigReaderTest, ParseToListWarnsPerSurplusCellAndKeepsShortRows) {
    const std::string table = "a,b,c\r\nx\r\ny\r\n1,2,3,4,5\r\n6,7\r\n";
    LogCapture log;
    auto rows = reader.ParseToList(table, "Fixture");
    ASSERT_EQ(rows.size(), 2u);
    // The fourth and fifth cells have no title and are left out, with one warning each, which
    // makes the two counted below.
    EXPECT_EQ(rows[0], (ConfigRow{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    // A short row simply lacks the key "c"; it is not filled with an empty string, and it causes
    // no warning. A reader that uses at() on such a column would throw.
    EXPECT_EQ(rows[1], (ConfigRow{{"a", "6"}, {"b", "7"}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("The table format error"));
    EXPECT_TRUE(log.Contains("Fixture, line 4"));
}

TEST_F(ConfigReaderTest, ParseToListOfNothingOrRepeatedTitles) {
    LogCapture log;
    EXPECT_TRUE(reader.ParseToList("").empty());
    // Titles without data are no error; the list is just empty.
    EXPECT_TRUE(reader.ParseToList("a,b\n-\n-\n").empty());
    auto rows = reader.ParseToList("k,k\n-\n-\nfirst,second\n", "Twice");
    ASSERT_EQ(rows.size(), 1u);
    // The leftmost of two columns with the same title wins.
    EXPECT_EQ(rows[0].at("k"), "first");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeated title"));
}

// ---- ParseConfig ----

struct SwitchRow {
    // The defaults differ from what an empty or unreadable cell converts to (0, empty text,
    // false), so a test can tell a field that was written from one that was left alone.
    int id = -1;
    std::string name = "unset";
    float weight = -1.0f;
    bool status = true;
    std::vector<int> list{7};  // no conversion for this type: gets its empty value
    // No title is bound to this field, so parsing must leave it at 99.
    int untouched = 99;

    // Each entry ties a column title to a member; the member's type decides how the cell is
    // converted.
    static void DescribeFields(ConfigFields<SwitchRow>& f) {
        f.Property("id", &SwitchRow::id)
            .Property("name", &SwitchRow::name)
            .Property("weight", &SwitchRow::weight)
            .Property("status", &SwitchRow::status)
            .Property("list", &SwitchRow::list);
    }
};

TEST_F(ConfigReaderTest, ParseConfigConvertsTrimmedCellsIntoNamedProperties) {
    // Titles are trimmed as well, so " id " still finds its property. The column Other has no
    // property and is ignored.
    const std::string table =
        " id , name ,weight,status,list,Other\n"
        "int,string,float,bool,list,x\n"
        "-,-,-,-,-,-\n"
        " 12 , Basil ,1.5,TRUE,1,zz\n"
        "abc,,1e2,no,,\n"
        "-7,x,\"3\",False,,\n";
    auto rows = reader.ParseConfig<SwitchRow>(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 12);
    // The spaces are removed by ParseConfig itself; ParseValue for strings, tested further down,
    // returns its text unchanged.
    EXPECT_EQ(rows[0].name, "Basil");
    EXPECT_FLOAT_EQ(rows[0].weight, 1.5f);
    EXPECT_TRUE(rows[0].status);
    EXPECT_TRUE(rows[0].list.empty());
    EXPECT_EQ(rows[0].untouched, 99);
    EXPECT_EQ(rows[1].id, 0);  // letters give 0
    EXPECT_EQ(rows[1].name, "");
    EXPECT_FLOAT_EQ(rows[1].weight, 100.0f);
    EXPECT_FALSE(rows[1].status);  // anything but true/false gives false
    EXPECT_EQ(rows[2].id, -7);
    // Quotes are ordinary characters, so "3" in quotes is not a number and gives 0.
    EXPECT_FLOAT_EQ(rows[2].weight, 0.0f);
    EXPECT_FALSE(rows[2].status);
}

TEST_F(ConfigReaderTest, ParseConfigLineRules) {
    const std::string lf = "id,name\nh1,h1\nh2,h2\n1,a\n2,b\n";
    const std::string crlf = "id,name\r\nh1,h1\r\nh2,h2\r\n1,a\r\n2,b\r\n";
    // Blank lines in LF text are dropped before the header is counted, so the titles may stand on
    // the third line. The last row needs no line end.
    const std::string blankFirst = "\n\nid,name\nh1,h1\n\nh2,h2\n1,a\n\n2,b";
    for (const std::string& text : {lf, crlf, blankFirst}) {
        auto rows = reader.ParseConfig<SwitchRow>(text);
        ASSERT_EQ(rows.size(), 2u) << testing::PrintToString(text);
        EXPECT_EQ(rows[0].id, 1);
        EXPECT_EQ(rows[1].name, "b");
    }
    // With CR LF a blank line is a piece holding one CR and counts as one of the two header
    // lines; with LF only it is dropped, so the next line becomes a header line.
    auto crBlank = reader.ParseConfig<SwitchRow>("id,name\r\n\r\nh1,h1\r\n1,a\r\n2,b\r\n");
    ASSERT_EQ(crBlank.size(), 2u);
    EXPECT_EQ(crBlank[0].id, 1);
    auto lfBlank = reader.ParseConfig<SwitchRow>("id,name\n\nh1,h1\n1,a\n2,b\n");
    // The blank line is gone, so h1,h1 and 1,a are taken as the two header lines and only row 2 is
    // left. In the CR LF text above, the blank line and h1,h1 fill those places and both rows
    // survive.
    ASSERT_EQ(lfBlank.size(), 1u);
    EXPECT_EQ(lfBlank[0].id, 2);
}

TEST_F(ConfigReaderTest, ParseConfigSkipsRowsOfAnotherWidth) {
    LogCapture log;
    // Two titles demand exactly two cells. The rows with one and with three cells are dropped
    // whole, each with a warning that names its line, where ParseToList would keep both.
    auto rows = reader.ParseConfig<SwitchRow>("id,name\n-\n-\n1\n2,b\n3,c,extra\n", "Switches");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Switches, line 4"));
    EXPECT_TRUE(log.Contains("Switches, line 6"));
    EXPECT_TRUE(reader.ParseConfig<SwitchRow>("").empty());
}

TEST_F(ConfigReaderTest, ParseValueByTargetType) {
    struct IntCase {
        const char* text;
        int value;
    };
    // Spaces around the number and one sign are accepted. Anything else gives 0, including a value
    // one past the int range, which is neither wrapped nor clamped. The smallest int is written as
    // a subtraction because 2147483648 does not fit an int literal.
    const IntCase ints[] = {{"12", 12}, {" 12 ", 12}, {"+5", 5}, {"-5", -5}, {"--5", 0}, {"1.5", 0},
                            {"", 0},    {"x", 0},     {"2147483647", 2147483647}, {"2147483648", 0},
                            {"-2147483648", -2147483647 - 1}};
    for (const auto& c : ints) EXPECT_EQ(ConfigReader::ParseValue<int>(c.text), c.value) << c.text;
    struct FloatCase {
        const char* text;
        float value;
    };
    // Commas between digits are skipped, so 1,000.5 reads as 1000.5. An unfinished exponent gives
    // 0, and so does 1e99, which is beyond the float range, instead of infinity.
    const FloatCase floats[] = {{"1.5", 1.5f}, {" -2.25 ", -2.25f}, {".5", 0.5f}, {"1e3", 1000.0f},
                                {"2.5E-1", 0.25f}, {"1,000.5", 1000.5f}, {"abc", 0.0f}, {"1e", 0.0f},
                                {"1.2.3", 0.0f}, {"", 0.0f}, {"1e99", 0.0f}};
    // The optional can be dereferenced even for "abc": unreadable text gives a value of 0. Only a
    // type without a conversion, such as double below, gives no value at all.
    for (const auto& c : floats) EXPECT_FLOAT_EQ(*ConfigReader::ParseValue<float>(c.text), c.value) << c.text;
    EXPECT_EQ(ConfigReader::ParseValue<bool>("tRuE"), true);
    EXPECT_EQ(ConfigReader::ParseValue<bool>("False"), false);
    EXPECT_EQ(ConfigReader::ParseValue<bool>("1"), false);
    EXPECT_EQ(ConfigReader::ParseValue<std::string>(" as is "), " as is ");
    EXPECT_FALSE(ConfigReader::ParseValue<double>("1.0").has_value());
}

// ---- ParseByAttribute ----

struct PriceRow {
    int level = 0;
    float odds = 0.0f;
    bool dark = false;
    std::string label;
    Enums::ItemType kind = Enums::ItemType::None;
    std::vector<int> amounts;

    // Every piece must be a number, since std::stoi throws on an empty or non-numeric one.
    std::vector<int> ParseAmounts(const std::string& cell) {
        std::vector<int> out;
        for (const auto& piece : ConfigReader::SplitCells(cell)) out.push_back(std::stoi(piece));
        return out;
    }
    // Cells use dashes; the proc swaps them for commas first.
    std::vector<int> ParseDashes(const std::string& cell) {
        // A comma inside a cell would already have split the row, so lists are written with
        // dashes: 1-2-3 becomes 1,2,3 and then {1, 2, 3}. A minus sign would be swapped too, so
        // the amounts have to be non-negative.
        std::string c = cell;
        for (char& ch : c)
            if (ch == '-') ch = ',';
        return ParseAmounts(c);
    }

    static void DescribeFields(ConfigFields<PriceRow>& f) {
        // A mark with a title alone converts by the member's type. The one for amounts also names
        // a proc and passes the method, since the cell needs its own parsing.
        f.Csv({"level"}, &PriceRow::level)
            .Csv({"odds"}, &PriceRow::odds)
            .Csv({"dark"}, &PriceRow::dark)
            .Csv({"label"}, &PriceRow::label)
            .Csv({"kind"}, &PriceRow::kind)
            .Csv({"amounts", "ParseDashes"}, &PriceRow::amounts, &PriceRow::ParseDashes);
    }
};

TEST_F(ConfigReaderTest, ParseByAttributeFillsMarkedFields) {
    // The columns stand in another order than the fields and are found by title. The column
    // "unused" is bound to nothing and does no harm.
    const std::string table =
        "label,level,odds,dark,kind,amounts,unused\r\n"
        "h,h,h,h,h,h,h\r\n"
        "h,h,h,h,h,h,h\r\n"
        "first, 3 ,0.25,true,Gems,1-2-3,\r\n"
        "\r\n"
        ",4,1,False,9,5,x\r\n";
    // The stale text shows that a successful parse clears the error string.
    std::string error = "stale";
    auto rows = reader.ParseByAttribute<PriceRow>(table, "Prices", &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].label, "first");
    EXPECT_EQ(rows[0].level, 3);
    EXPECT_FLOAT_EQ(rows[0].odds, 0.25f);
    EXPECT_TRUE(rows[0].dark);
    EXPECT_EQ(rows[0].kind, Enums::ItemType::Gems);
    EXPECT_EQ(rows[0].amounts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rows[1].label, "");  // an empty first cell is a row here
    EXPECT_EQ(rows[1].kind, Enums::ItemType::ArenaCoins);  // a number gives that member
    EXPECT_FALSE(rows[1].dark);
}

TEST_F(ConfigReaderTest, ParseByAttributeStopsAtTheFirstError) {
    const std::string header = "label,level,odds,dark,kind,amounts\nh\nh\n";
    struct Case {
        std::string text;
        std::string error;
        std::string where;
    };
    const Case cases[] = {
        {"label,level,,dark,kind,amounts\nh\nh\n", "TITLES EMPTY OR REPEATED", "line 1"},
        {"label,level,level,odds,dark,kind,amounts\n", "TITLES EMPTY OR REPEATED", "line 1"},
        {"label,level,dark,kind,amounts\nh\nh\n", "COLUMN MISSING: odds", "line 1"},
        {header + "a,1,1,true,Gems,1\nb,2,1,true,Gems\n", "CELL MISSING: amounts", "line 5"},
        {header + "a,x,1,true,Gems,1\n", "DOES NOT CONVERT: level", "line 4"},
        {header + "a,1,1,yes,Gems,1\n", "DOES NOT CONVERT: dark", "line 4"},
        {header + "a,1,1,true,gems,1\n", "DOES NOT CONVERT: kind", "line 4"},  // letter case counts
        {"", "NO TITLE LINE", "line 1"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        std::string error;
        auto rows = reader.ParseByAttribute<PriceRow>(c.text, "Prices", &error);
        EXPECT_TRUE(rows.empty()) << c.text;
        // Only a part of the message is compared, so it may carry more text around it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.where)) << c.text;
    }
}

// ---- Remote row overrides ----

TEST_F(ConfigReaderTest, RowOverrideNeedsTheSameWidthAndKeyCell) {
    // The row has four cells, the last one empty, and a remote text has to keep that trailing
    // comma to match: Blob,11,21 has only three cells.
    const std::vector<std::string> row = {"Blob", "10", "20", ""};
    struct Case {
        const char* remote;  // nullptr: no key
        bool replaced;
    };
    const Case cases[] = {
        {nullptr, false},
        {"", false},
        {"Blob,11,21,", true},
        {"Blob,11,21", false},       // one cell fewer
        {"Blob,11,21,,", false},     // one cell more
        {"Slime,11,21,", false},     // another key cell
        {"Blob,11,21,x", true},
    };
    for (const auto& c : cases) {
        // Clearing first makes sure the nullptr case really runs without a key and not with the
        // value of the case before.
        RemoteSettings::Clear();
        if (c.remote) RemoteSettings::Set("Blob_DB", c.remote);
        std::vector<std::string> cells = row;
        EXPECT_EQ(ConfigReader::ApplyRowOverride(cells, "Blob_DB", 0), c.replaced) << (c.remote ? c.remote : "-");
        if (c.replaced)
            EXPECT_EQ(cells, ConfigReader::SplitCells(c.remote));
        else
            EXPECT_EQ(cells, row);
        // The same row as views of its line.
        std::vector<std::string_view> views(row.begin(), row.end());
        // This string receives the remote text when a replacement happens, so that the views have
        // an owner, and it must live as long as they are read. When nothing is replaced it is left
        // untouched.
        std::string held = "kept";
        EXPECT_EQ(ConfigReader::ApplyRowOverride(views, "Blob_DB", 0, held), c.replaced) << (c.remote ? c.remote : "-");
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.replaced ? ConfigReader::SplitCells(c.remote) : row);
        EXPECT_EQ(held, c.replaced ? std::string(c.remote) : "kept");
    }
    RemoteSettings::Set("Blob_DB", "Blob,1,2,3");
    std::vector<std::string> cells = row;
    // The remote row has the right width, but column 7 does not exist in a row of four, so the
    // call refuses instead of reading past the end.
    EXPECT_FALSE(ConfigReader::ApplyRowOverride(cells, "Blob_DB", 7));  // key column outside the row
    std::vector<std::string_view> views(row.begin(), row.end());
    std::string held;
    EXPECT_FALSE(ConfigReader::ApplyRowOverride(views, "Blob_DB", 7, held));
}

}  // namespace
}  // namespace qm
