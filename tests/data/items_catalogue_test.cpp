/*
 * Checks how the item catalogue turns a JSON array into answers by kind and name, by kind and
 * bound id, by name alone and by item id. The tests hand JSON text to the fixture's loader, which
 * puts it over the catalogue's data path and runs Init on the one shared instance. Because that
 * instance outlives a test, the fixture clears it and the resource overrides before and after each
 * one. A lookup that finds nothing answers 0.
 */
#include <gtest/gtest.h>

#include "data/Quillmoor_ItemForGame.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace qm {
namespace {

using Kind = Enums::ItemType;
using Pro = Enums::MatchDBItemPro;

// Gold has the usual single entry with bound id -1; Gems is written with bound id 0 only.
// "Warrior" names a figurine and, later in the file, a spice-kind entry.
constexpr const char* kCatalogue = R"([
  {"id": 1,  "enums": "Gold",             "propID": 1001, "bindID": -1, "isDark": 0},
  {"id": 2,  "enums": "Gems",             "propID": 1002, "bindID": 0,  "isDark": 0},
  {"id": 6,  "enums": "Warrior",          "propID": 2000, "bindID": 0,  "isDark": 0},
  {"id": 6,  "enums": "DARK_Owl",         "propID": 2066, "bindID": 66, "isDark": 1},
  {"id": 0,  "enums": "token_Warrior",    "propID": 3000, "bindID": 0,  "isDark": 0},
  {"id": 5,  "enums": "Warrior",          "propID": 4000, "bindID": 20, "isDark": 0},
  {"id": 14, "enums": "DarkGold",         "propID": 1014, "bindID": -1, "isDark": "1.0"},
  {"id": 13, "enums": "gemstone_00_opal", "propID": 5092, "bindID": 92, "isDark": 1.0},
  {"id": 1,  "enums": "Gold",             "propID": 1001, "bindID": -1, "isDark": 1},
  "not an entry"
])";

class ItemCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ClearOverrides();
        Quillmoor_ItemForGame::ResetForTests();
    }
    void TearDown() override {
        Resources::ClearOverrides();
        Quillmoor_ItemForGame::ResetForTests();
    }
    // The override has to be in place before Init, which reads the data path. The returned
    // reference is to the shared instance, so a second Load also changes what an earlier reference
    // answers.
    Quillmoor_ItemForGame& Load(const char* text) {
        Resources::SetOverride(Quillmoor_ItemForGame::DataPath, text);
        auto& catalogue = Quillmoor_ItemForGame::GetInstance();
        catalogue.Init();
        return catalogue;
    }
};

// The kind is the entry's "id" number, so the two "Warrior" entries stay apart: id 6 gives 2000 as
// a figurine and id 5 gives 4000 as a spice. Name and kind must both match, hence 0 for a figurine
// called "Gold".
TEST_F(ItemCatalogueTest, LooksUpItemIdsByKindAndName) {
    auto& c = Load(kCatalogue);
    struct Case {
        Kind kind;
        const char* name;
        int expected;
    } cases[] = {
        {Kind::Gold, "Gold", 1001},        {Kind::Figurine, "Warrior", 2000},
        {Kind::Spice, "Warrior", 4000},    {Kind::Token, "token_Warrior", 3000},
        {Kind::Figurine, "Gold", 0},       {Kind::Evo, "Evo_Red_00", 0},
        {Kind::Material, "gemstone_00_opal", 5092},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(c.GetItemIDByEnums(k.kind, k.name), k.expected);
    }
    // By name alone the earlier entry in the file wins.
    EXPECT_EQ(c.GetItemIDBySimpleEnums("Warrior"), 2000);
    EXPECT_EQ(c.GetItemIDBySimpleEnums("Nothing"), 0);
}

TEST_F(ItemCatalogueTest, SingleItemKindsIgnoreTheBoundId) {
    auto& c = Load(kCatalogue);
    struct Case {
        Kind kind;
        int bind;
        int expected;
    } cases[] = {
        {Kind::Gold, 7, 1001},       // the entry with bound id -1
        {Kind::Gems, 5, 1002},       // no -1 entry: bound id 0 instead
        {Kind::DarkGold, 0, 1014},
        {Kind::Figurine, 66, 2066},  // other kinds match exactly
        {Kind::Figurine, 7, 0},
        {Kind::Evo, 0, 0},           // a kind the catalogue lacks
    };
    for (const auto& k : cases) {
        // The trace shows the kind as its number, so both Figurine cases read 6; the expected
        // value tells them apart.
        SCOPED_TRACE(static_cast<int>(k.kind));
        EXPECT_EQ(c.GetItemIDByBindID(k.kind, k.bind), k.expected);
    }
}

// One method answers for several members, picked by the second argument. The 0 for the unknown
// item 9999 is also the kind number of token_Warrior, so a caller can't tell the two apart by the
// answer.
TEST_F(ItemCatalogueTest, AnswersTheKindDarkFlagAndBoundIdOfAnItem) {
    auto& c = Load(kCatalogue);
    EXPECT_EQ(c.GetGameItemEnumByItem(2066, Pro::id), 6);
    EXPECT_EQ(c.GetGameItemEnumByItem(2066, Pro::isDark), 1);
    EXPECT_EQ(c.GetGameItemEnumByItem(2066, Pro::bindID), 66);
    EXPECT_EQ(c.GetGameItemEnumByItem(2066, Pro::num), 0);
    EXPECT_EQ(c.GetGameItemEnumByItem(1001, Pro::bindID), -1);
    EXPECT_EQ(c.GetGameItemEnumByItem(9999, Pro::id), 0);
    // A dark flag that is not written as a whole number reads as 0.
    EXPECT_EQ(c.GetGameItemEnumByItem(1014, Pro::isDark), 0);
    EXPECT_EQ(c.GetGameItemEnumByItem(5092, Pro::isDark), 0);
}

// A member reads as a whole number when its text (a string as it is, any other value as JSON
// writes it) is one that fits 32 bits, else as 0.
TEST_F(ItemCatalogueTest, MembersReadAsWholeNumbersOnlyWhenWrittenAsOne) {
    struct Case {
        const char* value;  // as written in the file
        int read;
    };
    // The limits of 32 bits read as themselves and one step past either reads as 0. The text
    // decides, not the value: 1e2 equals 100 but reads as 0. The quotes inside a case make it a
    // JSON string.
    const Case cases[] = {{"0", 0},           {"7", 7},
                          {"-3", -3},         {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1}, {"2147483648", 0},
                          {"-2147483649", 0}, {"18446744073709551615", 0},
                          {"1.0", 0},         {"1e2", 0},
                          {"-0.0", 0},        {"\"+7\"", 7},
                          {"\"12abc\"", 0},   {"\" 5\"", 0},
                          {"true", 0},        {"null", 0},
                          {"[1]", 0},         {"{\"a\": 1}", 0}};
    std::string text = "[";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (i) text += ",";
        // The value goes in unquoted, just as the case writes it, into three members at once. Case
        // 1 gives {"id": 7, "enums": "E1", "propID": 101, "bindID": 7, "isDark": 7}. Item ids
        // differ per case, so no entry is dropped as a repeat.
        text += R"({"id": )" + std::string(cases[i].value) + R"(, "enums": "E)" + std::to_string(i) + R"(", "propID": )" +
                std::to_string(100 + i) + R"(, "bindID": )" + cases[i].value + R"(, "isDark": )" + cases[i].value + "}";
    }
    text += "]";
    auto& c = Load(text.c_str());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].value);
        const int item = static_cast<int>(100 + i);
        EXPECT_EQ(c.GetGameItemEnumByItem(item, Pro::isDark), cases[i].read);
        EXPECT_EQ(c.GetGameItemEnumByItem(item, Pro::id), cases[i].read);
        EXPECT_EQ(c.GetGameItemEnumByItem(item, Pro::bindID), cases[i].read);
    }
}

TEST_F(ItemCatalogueTest, RepeatedIdsAndStrayEntriesAreReportedAndTheFirstKept) {
    // The capture must exist before Load, since the warnings come while the catalogue is read.
    LogCapture log;
    auto& c = Load(kCatalogue);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeats an item id"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not an object"));
    EXPECT_EQ(c.GetGameItemEnumByItem(1001, Pro::isDark), 0);
    // Ten elements, less the second Gold entry and the stray string, leave 8.
    EXPECT_EQ(c.SourceData().size(), 8u);
}

TEST_F(ItemCatalogueTest, MissingOrMalformedCatalogueAnswersZero) {
    for (const char* text : {"", "{\"id\": 1}", "[{\"id\": 1,"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        // Without this reset, answers could be left over from the previous text. The capture is
        // also new in each round, so every text must raise an error of its own.
        Quillmoor_ItemForGame::ResetForTests();
        auto& c = Load(text);
        EXPECT_EQ(log.Count(LogLevel::Error) > 0, true);
        EXPECT_EQ(c.GetItemIDByEnums(Kind::Gold, "Gold"), 0);
        EXPECT_EQ(c.GetItemIDByBindID(Kind::Gold, -1), 0);
        EXPECT_EQ(c.GetItemIDBySimpleEnums("Gold"), 0);
    }
}

TEST_F(ItemCatalogueTest, ReloadingReplacesTheWholeCatalogue) {
    auto& c = Load(kCatalogue);
    // The result can be dropped because c already refers to the same instance. Gold is now gone,
    // and Gems answers 7 for bound id 3 through its new -1 entry.
    Load(R"([{"id": 2, "enums": "Gems", "propID": 7, "bindID": -1, "isDark": 0}])");
    EXPECT_EQ(c.GetItemIDByEnums(Kind::Gold, "Gold"), 0);
    EXPECT_EQ(c.GetItemIDByBindID(Kind::Gems, 3), 7);
}

}  // namespace
}  // namespace qm
