// The saved text, byte for byte: the object form, every value encoding and nested grammar,
// with the examples the format is defined by.
#include <functional>
#include <string>

#include "framework/storage/ProfileJsonReader.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

using ET = Enums::EnemyType;
using ST = Enums::StageType;
using TM = Enums::TutorialMoment;

// The member of a saved text, as it stands between its quotes (escapes included).
std::string RawMember(const std::string& text, const std::string& key) {
    const std::string open = "\"" + key + "\":\"";
    const std::size_t at = text.find(open);
    if (at == std::string::npos) return "<missing>";
    std::size_t end = at + open.size();
    while (end < text.size() && !(text[end] == '"' && text[end - 1] != '\\')) ++end;
    return text.substr(at + open.size(), end - at - open.size());
}

class SaveFormat : public ProfileTest {};

// The profile before loading, as the writer has it: all 96 members in their order, joined
// by comma and blank, every value a string.
TEST_F(SaveFormat, TheInitialProfileIsWrittenMemberByMemberInOrder) {
    const std::string min = "01/01/0001 00:00:00";
    const std::string expected =
        "{\"normal_dropTime\":\"" + min + "\", \"stars_normal\":\"0\", \"chapterProgress_Normal\":\"0,0,0,0,0,0\", "
        "\"subLevels_Normal\":\"\", \"gemRewards_normal\":\"[  ]\", \"canGetFreeCardDay\":\"True\", \"nowTime\":\"\", "
        "\"totalPay\":\"0\", \"isGetFirstPay\":\"False\", \"isFirstCollectStoreOver\":\"False\", "
        "\"isFirstOpenStoreOver\":\"False\", \"isFirstNextLevelOver\":\"False\", \"levelStarLast\":\"-1\", "
        "\"levelIDLast\":\"0\", \"isGetFirstDouble\":\"False\", \"isFirstPrimmGuideOver\":\"False\", "
        "\"isFirstPopFirstPayOver\":\"False\", \"isFirstPopKeyStorePayOver\":\"False\", "
        "\"isFirstPopDailyTimePayOver\":\"False\", \"isFirstGemChestGuideOver\":\"False\", "
        "\"isFirstShootUpGuideOver\":\"False\", \"spriterLevel\":\"1\", \"energy\":\"0\", \"energytimer\":\"" +
        min + "\", \"bundletimer\":\"" + min + "\", \"hourlytimer\":\"" + min + "\", \"hourlytimer_Dark\":\"" + min +
        "\", \"dailytimer\":\"" + min + "\", \"arenaKeyTimer\":\"" + min + "\", \"droptimer\":\"" + min +
        "\", \"dark_droptimer\":\"" + min +
        "\", \"gold\":\"0\", \"dark_keys\":\"0\", \"dark_gemKeys\":\"0\", \"dark_superGemKeys\":\"0\", "
        "\"keys\":\"0\", \"gemKeys\":\"0\", \"superGemKeys\":\"0\", \"gems\":\"0\", \"xp\":\"0\", \"stars\":\"0\", "
        "\"stars_dark\":\"0\", \"xplevel\":\"0\", \"timesPlayed\":\"0\", \"chestLevel\":\"0\", "
        "\"chestCounter\":\"0\", \"chapterProgress\":\"0,0,0,0,0,0\", \"chapterProgress_Dark\":\"0,0,0,0,0,0\", "
        "\"subLevels\":\"\", \"subLevels_Dark\":\"\", \"spriterRains\":\"[  ]\", \"tokens\":\"[  ]\", "
        "\"figurines\":\"[  ]\", \"recipeItems\":\"[  ]\", \"evos\":\"[  ]\", \"evoCounter\":\"[  ]\", "
        "\"amulets\":\"[  ]\", \"restaurantStatus\":\"[  ]\", \"heroProgress\":\"[  ]\", \"deck\":\"\", "
        "\"darkdeck\":\"99,99,99,99,99\", \"arenadeck\":\"\", \"market\":\"\", \"darkmarket\":\"\", "
        "\"refreshTokens\":\"[  ]\", \"gemRewards_dark\":\"[  ]\", \"gemRewards\":\"[  ]\", "
        "\"chestLastNumList\":\"[  ]\", \"chestLastNumList_Dark\":\"[  ]\", \"doubleGems\":\"[  ]\", "
        "\"tutorialMoment\":\"None\", \"tutorialFlow\":\"Intro_00\", \"achievements\":\"None\", "
        "\"arenaKeys\":\"0\", \"arenaCoins\":\"0\", \"arenaProgress\":\"0\", \"arenaLevelProgress\":\"0\", "
        "\"arenaTimer\":\"" +
        min +
        "\", \"arenaShopItems\":\"[  ]\", \"arenaBonusColor\":\"0\", \"arenaBonusClass\":\"0\", "
        "\"darkgold\":\"0\", \"bundleDataIndex\":\"0\", \"bundleDataIndex_Dark\":\"0\", \"bundleType\":\"0\", "
        "\"bundleType_Dark\":\"0\", \"bundleHistory\":\"[  ]\", \"bundleHistory_Dark\":\"[  ]\", "
        "\"BundleChestIndex\":\"0\", \"BundleChestIndexDark\":\"0\", \"BundlePurchased\":\"False\", "
        "\"BundlePurchased_Dark\":\"False\", \"starterBundleAvailable\":\"True\", "
        "\"starterBundleAvailable_Dark\":\"True\", \"chestsOpenedCounter\":\"0\", \"isdiagonals\":\"False\"}";
    EXPECT_EQ(UserProfile::SaveText(), expected);
}

// The format's own examples, each as it stands in its member.
TEST_F(SaveFormat, NestedTextsMatchTheFormatsExamples) {
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, {{3, false}, {2, true}, {1, true}});
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Beach, {});
    UserProfile::SetTokens(5, 10);
    UserProfile::SetTokens(2, 4);
    UserProfile::SetEvo(Enums::Evos::Evo_Red_00, 3);
    UserProfile::CreateRestaurants();
    UserProfile::SetHeroProgress(0, {1, 1});
    UserProfile::SetTutorialMomentState(TM::FirstTreasureChest | TM::UnlockPrimm);
    UserProfile::NewChestLastNumList();
    UserProfile::SetTotalPay(6.5f);
    const std::string& text = UserProfile::SaveText();

    EXPECT_EQ(RawMember(text, "subLevels"), ",3,False_,2,True_,1,True_/");
    EXPECT_EQ(RawMember(text, "subLevels_Dark"), "");
    EXPECT_EQ(RawMember(text, "chestLastNumList"), R"([ \"0\", \"0\", \"0\" ])");
    EXPECT_EQ(RawMember(text, "tokens"), R"([ \"5,10\", \"2,4\" ])");
    EXPECT_EQ(RawMember(text, "evos"), R"([ \"Evo_Red_00,3\" ])");
    EXPECT_EQ(RawMember(text, "heroProgress"), R"([ \"0,1,1,\" ])");
    EXPECT_EQ(RawMember(text, "tutorialMoment"), "FirstTreasureChest, UnlockPrimm");
    EXPECT_EQ(RawMember(text, "darkdeck"), "99,99,99,99,99");
    EXPECT_EQ(RawMember(text, "totalPay"), "6.5");
    EXPECT_TRUE(RawMember(text, "restaurantStatus").starts_with(R"([ \"Blob,-1,01/01/0001 00:00:00,0\", )"));

    // The same texts on their own, with plain quotes.
    EXPECT_EQ(UserProfile::LevelProgressToString(false, Enums::LevelMode::Easy), ",3,False_,2,True_,1,True_/");
    EXPECT_EQ(UserProfile::BookToString(UserProfile::NewLevelProgress()), "");
    EXPECT_EQ(UserProfile::ListToString({0, 0, 0}), R"([ "0", "0", "0" ])");
    EXPECT_EQ(UserProfile::ListToString({}), "[  ]");
    EXPECT_EQ(UserProfile::HeroProgressToString(), R"([ "0,1,1," ])");
    EXPECT_TRUE(UserProfile::RestaurantToString().starts_with(R"([ "Blob,-1,01/01/0001 00:00:00,0", )"));

    UserProfile::SetChapterProgress(Enums::ModeType::Light, ST::Beach, 2);
    UserProfile::Save();
    EXPECT_EQ(RawMember(PreferenceCopy(), "chapterProgress"), "0,2,0,0,0,0");
}

// Every save writes the stalls as they are now, whichever of a stall's values changed since
// the last save (its stars, starting time or bubbles, the first stall's or the last's), in
// the profile's escaped quotes and in the plain text of their own.
TEST_F(SaveFormat, EverySaveWritesTheStallsAsTheyAreNow) {
    UserProfile::CreateRestaurants();
    StoreData& blob = *UserProfile::GetStoreData(ET::Blob);
    StoreData& raptor = *UserProfile::GetStoreData(ET::Raptor);
    const std::string min = "01/01/0001 00:00:00";
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string first, last;  // the first and the last stall's text
    };
    const Case cases[] = {
        {"as created", [] {}, "Blob,-1," + min + ",0", "Raptor,-1," + min + ",0"},
        {"the first stall's stars", [&blob] { blob.SetStars(3); }, "Blob,3," + min + ",0", "Raptor,-1," + min + ",0"},
        {"its starting time", [&blob] { blob.SetStartingTime(Date(2024, 3, 7, 14, 5, 9)); },
         "Blob,3,03/07/2024 14:05:09,0", "Raptor,-1," + min + ",0"},
        {"its bubbles", [&blob] { blob.SetEnemyBubbles(4); }, "Blob,3,03/07/2024 14:05:09,4",
         "Raptor,-1," + min + ",0"},
        {"the last stall's stars", [&raptor] { raptor.SetStars(2); }, "Blob,3,03/07/2024 14:05:09,4",
         "Raptor,2," + min + ",0"},
        {"a time one second later", [&blob] { blob.SetStartingTime(Date(2024, 3, 7, 14, 5, 10)); },
         "Blob,3,03/07/2024 14:05:10,4", "Raptor,2," + min + ",0"},
        {"nothing", [] {}, "Blob,3,03/07/2024 14:05:10,4", "Raptor,2," + min + ",0"},
    };
    // Saved twice after each change, then the plain text twice around one more change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        for (int pass = 0; pass < 2; ++pass) {
            const std::string inner = RawMember(UserProfile::SaveText(), "restaurantStatus");
            EXPECT_TRUE(inner.starts_with("[ \\\"" + c.first + "\\\", ")) << inner;
            EXPECT_TRUE(inner.ends_with(", \\\"" + c.last + "\\\" ]")) << inner;
        }
    }
    EXPECT_TRUE(UserProfile::RestaurantToString().starts_with("[ \"Blob,3,03/07/2024 14:05:10,4\", "));
    blob.SetEnemyBubbles(5);
    EXPECT_TRUE(UserProfile::RestaurantToString().starts_with("[ \"Blob,3,03/07/2024 14:05:10,5\", "));
}

TEST_F(SaveFormat, ValueEncodings) {
    struct Case {
        const char* name;
        void (*set)();
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"float 6.5", [] { UserProfile::SetTotalPay(6.5f); }, "totalPay", "6.5"},
        {"float 128", [] { UserProfile::SetTotalPay(128.0f); }, "totalPay", "128"},
        {"float past 7 digits", [] { UserProfile::SetTotalPay(12345678.0f); }, "totalPay", "1.234568E+07"},
        {"float below 0", [] { UserProfile::SetTotalPay(-3.0f); }, "totalPay", "0"},
        {"date-time", [] { UserProfile::SetBundleStartTime(Date(2024, 3, 7, 14, 5, 9)); }, "bundletimer",
         "03/07/2024 14:05:09"},
        {"an unset date-time after a set one", [] { UserProfile::SetBundleStartTime(Date(2024, 3, 7, 14, 5, 9)); },
         "hourlytimer", "01/01/0001 00:00:00"},
        {"date-time late evening", [] { UserProfile::SetArenaStartTime(Date(1999, 12, 31, 23, 59, 58)); },
         "arenaTimer", "12/31/1999 23:59:58"},
        {"negative int", [] { UserProfile::SetLevelStarLast(-1); }, "levelStarLast", "-1"},
        {"bool", [] { UserProfile::SetIsDiagonals(true); }, "isdiagonals", "True"},
        {"no flag", [] { UserProfile::SetAchievementRecord(Enums::Achievement::None); }, "achievements", "None"},
        {"flag without a name", [] { UserProfile::SetTutorialMomentState(static_cast<TM>(1 | 65536)); },
         "tutorialMoment", "65537"},
        {"enum name", [] { UserProfile::SetTutorialFlow(Enums::TutorialFlow::Battle_01); }, "tutorialFlow",
         "Battle_01"},
        {"enum number", [] { UserProfile::SetArenaBonusClass(Enums::HeroClass::Nomad); }, "arenaBonusClass", "5"},
        {"named pairs", [] { UserProfile::SetAmuletRawLevel(Enums::HeroClass::Royal, 2); }, "amulets",
         R"([ \"Royal,2\" ])"},
        {"arena team not chosen", [] { UserProfile::SetArenaDeck({}); }, "arenadeck", ""},
        {"team", [] { UserProfile::SetDeck({0, 12, 3}); }, "deck", "0,12,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Reset();
        c.set();
        EXPECT_EQ(RawMember(PreferenceCopy(), c.key), c.text);
    }
}

// A text value takes the JSON escapes of backslash, quote, backspace, tab, newline, form
// feed and carriage return; other control characters and bytes that are not UTF-8 are
// written so that the save stays readable; everything else goes as it is.
TEST_F(SaveFormat, TextsAreEscaped) {
    UserProfile::SetNowTime(std::string("a\\b\"c\bd\te\nf\fg\rh\x01i/j\xE4\xB8\xAD") + "\xFF" + "k");
    const std::string& text = PreferenceCopy();
    EXPECT_EQ(RawMember(text, "nowTime"), "a\\\\b\\\"c\\bd\\te\\nf\\fg\\rh\\u0001i/j\xE4\xB8\xAD\xEF\xBF\xBDk");
    const auto read = ProfileJsonReader::ReadObject(text);
    ASSERT_TRUE(read.complete);
    ASSERT_NE(read.Find("nowTime"), nullptr);
    EXPECT_EQ(*read.Find("nowTime"), "a\\b\"c\bd\te\nf\fg\rh\x01i/j\xE4\xB8\xAD\xEF\xBF\xBDk");
}

// A pair list lists its entries in the order they were added; a spent balance leaves its
// place free and the next new balance takes it, as earlier saves listed them.
TEST_F(SaveFormat, PairListsKeepTheOrderBalancesWereAdded) {
    UserProfile::SetTokens(5, 10);
    UserProfile::SetTokens(2, 4);
    UserProfile::SetTokens(9, 1);
    UserProfile::SetTokens(5, 0);   // spent: place 0 is free
    UserProfile::SetTokens(2, 0);   // place 1 is free, freed last
    UserProfile::SetTokens(7, 3);   // takes place 1
    UserProfile::SetTokens(8, 6);   // takes place 0
    UserProfile::SetTokens(2, 11);  // new at the end
    EXPECT_EQ(RawMember(PreferenceCopy(), "tokens"), R"([ \"8,6\", \"7,3\", \"9,1\", \"2,11\" ])");
}

TEST_F(SaveFormat, BookTextsReadBackByPosition) {
    struct Case {
        const char* text;
        std::vector<std::vector<UserProfile::LevelProgress>> stages;
    };
    const Case cases[] = {
        {"", {{}}},
        {",3,False_,2,True_,1,True_/", {{{3, false}, {2, true}, {1, true}}, {}}},
        {",3,True_//,1,True_", {{{3, true}}, {}, {{1, true}}}},
        {",2,true_,1,FALSE_", {{{2, true}, {1, false}}}},
        {"__,3,True___", {{{3, true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto book = UserProfile::LevelProgressFromString(c.text);
        ASSERT_TRUE(book.has_value());
        ASSERT_EQ(book->size(), c.stages.size());
        for (std::size_t k = 0; k < c.stages.size(); ++k) EXPECT_EQ(book->at(static_cast<ST>(k)), c.stages[k]);
    }
    for (const char* bad : {",x,True_", ",3,maybe_", ",3_", "/////////"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(UserProfile::LevelProgressFromString(bad).has_value());
    }
}

// A stored profile is read as the format's node tree: every value as text, an empty value
// read exactly like a missing member, blanks outside strings skipped.
TEST_F(SaveFormat, TheReaderKeepsValuesAsTextAndDropsEmptyOnes) {
    const auto obj = ProfileJsonReader::ReadObject(
        " { \"a\" : \"1\" ,\"b\":\"\", \"c\": 250, \"d\": true, \"e\": null, \"f\": [\"5,1\", \"\"], \"g\":\"\\u00e9\"}\n");
    EXPECT_TRUE(obj.complete);
    EXPECT_EQ(*obj.Find("a"), "1");
    EXPECT_EQ(obj.Find("b"), nullptr);
    EXPECT_EQ(*obj.Find("c"), "250");
    EXPECT_EQ(*obj.Find("d"), "true");
    EXPECT_EQ(obj.Find("e"), nullptr);
    EXPECT_EQ(*obj.Find("f"), "[\"5,1\", \"\"]");
    EXPECT_EQ(*obj.Find("g"), "\xC3\xA9");
    EXPECT_EQ(ProfileJsonReader::ReadArray(*obj.Find("f")), (std::vector<std::string>{"5,1"}));

    // Cut off: the members before the break are read, and the text is known to be damaged.
    const auto cut = ProfileJsonReader::ReadObject("{\"a\":\"1\", \"b\":\"2\", \"c\":\"3");
    EXPECT_TRUE(cut.isObject);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.members.size(), 2u);
    EXPECT_FALSE(ProfileJsonReader::ReadObject("not json").isObject);
    EXPECT_FALSE(ProfileJsonReader::ReadArray("[\"1\"").has_value());
}

}  // namespace
}  // namespace qm::test
