// A stored profile is outside input: damaged texts and members, wrong types, huge and
// out-of-range numbers and bytes that are not UTF-8. Each is repaired alone, said in the
// load's repairs and the log, and the stored text is kept aside; the player's heroes, stalls
// and currencies are never lost to another member's damage.
#include <functional>

#include "profile/StoreData.h"
#include "tests/profile/late_game_profile.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

using ST = Enums::StageType;

// The text with one member's value replaced (value given as it stands inside the quotes).
std::string WithMember(std::string text, const std::string& key, const std::string& value) {
    const std::string open = "\"" + key + "\":\"";
    const std::size_t at = text.find(open);
    EXPECT_NE(at, std::string::npos) << key;
    std::size_t end = at + open.size();
    while (!(text[end] == '"' && text[end - 1] != '\\')) ++end;
    return text.replace(at + open.size(), end - at - open.size(), value);
}

// The text with one member's whole "key":"value" replaced by raw JSON.
std::string WithRawMember(std::string text, const std::string& key, const std::string& raw) {
    const std::string open = "\"" + key + "\":\"";
    const std::size_t at = text.find(open);
    std::size_t end = at + open.size();
    while (!(text[end] == '"' && text[end - 1] != '\\')) ++end;
    return text.replace(at, end + 1 - at, "\"" + key + "\":" + raw);
}

class ProfileRepair : public ProfileTest {
protected:
    static void LoadStored(const std::string& text) {
        FreshRun();
        Store(text);
        UserProfile::Load();
    }
    // What the late-game player owns, untouched by a repair elsewhere.
    // touched: the member the case damaged, whose value the case checks itself.
    static void ExpectHeroesStallsAndCurrencies(const std::string& touched) {
        EXPECT_EQ(UserProfile::GetHeroProgress().size(), 61u);
        ASSERT_EQ(UserProfile::Stores().size(), 30u);
        for (const StoreData& s : UserProfile::Stores()) EXPECT_EQ(s.Stars(), 6);
        if (touched != "gold") {
            EXPECT_EQ(UserProfile::Gold(), 1234567);
        }
        if (touched != "gems") {
            EXPECT_EQ(UserProfile::Gems(), 98765);
        }
        EXPECT_EQ(UserProfile::DarkGold(), 87654);
    }
};

TEST_F(ProfileRepair, DamagedMembersAreRepairedOneByOne) {
    const std::string late = LateGameProfile::Text();
    struct Case {
        const char* name;
        std::string stored;
        const char* repairedKey;  // nullptr: read as it stands, nothing to repair
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"number instead of text", WithRawMember(late, "gold", "250"), nullptr,
         [] { EXPECT_EQ(UserProfile::Gold(), 250); }},
        {"array instead of text", WithRawMember(late, "figurines", R"(["63,4", "64,2"])"), nullptr,
         [] { EXPECT_EQ(UserProfile::GetFigurines(64), 2); }},
        {"huge number", WithMember(late, "gold", "99999999999"), "gold",
         [] { EXPECT_EQ(UserProfile::Gold(), 250); }},
        {"no number", WithMember(late, "gems", "lots"), "gems", [] { EXPECT_EQ(UserProfile::Gems(), 50); }},
        {"negative balance", WithMember(late, "arenaCoins", "-50"), "arenaCoins",
         [] { EXPECT_EQ(UserProfile::ArenaCoins(), 0); }},
        {"negative keys", WithMember(late, "superGemKeys", "-1"), "superGemKeys",
         [] { EXPECT_EQ(UserProfile::SuperGemKeys(), 0); }},
        {"XP level above 99", WithMember(late, "xplevel", "150"), "xplevel",
         [] { EXPECT_EQ(UserProfile::XPLevel(), 99); }},
        {"XP level 0", WithMember(late, "xplevel", "0"), "xplevel", [] { EXPECT_EQ(UserProfile::XPLevel(), 1); }},
        {"total paid not a number", WithMember(late, "totalPay", "NaN"), "totalPay",
         [] { EXPECT_EQ(UserProfile::TotalPay(), 0.0f); }},
        {"negative total paid", WithMember(late, "totalPay", "-6.5"), "totalPay",
         [] { EXPECT_EQ(UserProfile::TotalPay(), 0.0f); }},
        {"text not UTF-8", WithMember(late, "nowTime", "03/07\xC3(2024"), "nowTime",
         [] { EXPECT_EQ(UserProfile::NowTime(), ""); }},
        {"entry not UTF-8", WithMember(late, "tokens", "[ \\\"5,1\xFF\\\", \\\"2,4\\\" ]"), "tokens", [] {
             EXPECT_EQ(UserProfile::GetTokens(5), 0);
             EXPECT_EQ(UserProfile::GetTokens(2), 4);
         }},
        {"negative token balance", WithMember(late, "tokens", R"([ \"5,-3\", \"2,4\" ])"), "tokens",
         [] { EXPECT_EQ(UserProfile::GetTokens(5), 0); }},
        {"repeated token key", WithMember(late, "tokens", R"([ \"2,4\", \"2,9\" ])"), "tokens",
         [] { EXPECT_EQ(UserProfile::GetTokens(2), 4); }},
        {"unknown evo name", WithMember(late, "evos", R"([ \"Evo_Pink_00,3\", \"Evo_Red_01,2\" ])"), "evos", [] {
             EXPECT_EQ(UserProfile::GetEvo(Enums::Evos::Evo_Red_01), 2);
             EXPECT_EQ(UserProfile::GetEvo(Enums::Evos::Evo_Red_00), 0);
         }},
        {"pair list not an array", WithMember(late, "recipeItems", "[ \\\"20,9\\\""), "recipeItems",
         [] { EXPECT_EQ(UserProfile::GetRecipeItem(Enums::LevelDrop::ingredient_00_Basil), 0); }},
        {"date-time out of the calendar", WithMember(late, "energytimer", "13/45/2024 25:00:00"), "energytimer",
         [] { EXPECT_EQ(UserProfile::EnergyTime(), ProfileText::MinDateTime()); }},
        {"loot timer not a date-time", WithMember(late, "droptimer", "yesterday"), "droptimer",
         [] { EXPECT_EQ(UserProfile::DropTime(Enums::ModeType::Light), Date(2024, 3, 7, 14, 5, 9)); }},
        {"unknown tutorial step", WithMember(late, "tutorialFlow", "Battle_99"), "tutorialFlow",
         [] { EXPECT_EQ(UserProfile::TutorialFlow(), Enums::TutorialFlow::Intro_00); }},
        {"unknown tutorial moment", WithMember(late, "tutorialMoment", "FirstTreasureChest, Bogus, DarkModeIntro"),
         "tutorialMoment", [] {
             EXPECT_EQ(UserProfile::TutorialMomentState(),
                       Enums::TutorialMoment::FirstTreasureChest | Enums::TutorialMoment::DarkModeIntro);
         }},
        {"unnamed moment bits", WithMember(late, "tutorialMoment", "65537"), nullptr,
         [] { EXPECT_EQ(Enums::ToInt(UserProfile::TutorialMomentState()), 65537); }},
        {"unknown colour number", WithMember(late, "arenaBonusColor", "42"), "arenaBonusColor",
         [] { EXPECT_EQ(UserProfile::ArenaBonusColor(), Enums::TileType::Red); }},
        {"market of one offer", WithMember(late, "market", ",0,5,2"), "market", [] {
             ASSERT_NE(UserProfile::GetMarketItemData(2), nullptr);
             EXPECT_EQ(UserProfile::GetMarketItemData(0)->Type, Enums::ItemType::Token);
         }},
        // Only the unreadable offer is drawn again: the others keep their kind and bought count.
        {"market with a bad count", WithMember(late, "darkmarket", ",0,63,x/,6,70,0/,8,0,2"), "darkmarket", [] {
             ASSERT_NE(UserProfile::GetDarkMarketItemData(0), nullptr);
             EXPECT_EQ(UserProfile::GetDarkMarketItemData(0)->Consumed, 0);
             EXPECT_EQ(Enums::ToInt(UserProfile::GetDarkMarketItemData(1)->Type), 6);
             EXPECT_EQ(UserProfile::GetDarkMarketItemData(1)->Index, 70);
             EXPECT_EQ(Enums::ToInt(UserProfile::GetDarkMarketItemData(2)->Type), 8);
             EXPECT_EQ(UserProfile::GetDarkMarketItemData(2)->Consumed, 2);
         }},
        // The team gets its empty default, which the first read rebuilds from the heroes owned.
        {"team with a bad entry", WithMember(late, "deck", "12,x,7"), "deck",
         [] { EXPECT_NE(UserProfile::Deck(), (std::vector<int>{12, 7})); }},
        {"pity list with a bad entry", WithMember(late, "chestLastNumList", R"([ \"3\", \"y\", \"7\" ])"),
         "chestLastNumList", [] { EXPECT_EQ(UserProfile::ChestLastNumList(false), (std::vector<int>{0, 0, 0})); }},
        {"reward list with a bad entry", WithMember(late, "gemRewards", R"([ \"3\", \"y\", \"7\" ])"), "gemRewards",
         [] { EXPECT_EQ(UserProfile::ChapterRewards(Enums::ModeType::Light), (std::vector<int>{3, 7})); }},
        {"book with a bad record", WithMember(late, "subLevels", ",3,True_,x,True_,2,False_/,1,True_"),
         "subLevels", [] {
             const auto& book = UserProfile::LevelBook(Enums::ModeType::Light);
             EXPECT_EQ(book.at(ST::Forest), (std::vector<UserProfile::LevelProgress>{{3, true}, {}, {2, false}}));
             EXPECT_EQ(book.at(ST::Beach).size(), 1u);
         }},
        {"book with stages past the last", WithMember(late, "subLevels_Dark", ",3,True_///////,2,True_"),
         "subLevels_Dark", [] { EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Dark).size(), 6u); }},
        {"shop offer malformed", WithMember(late, "arenaShopItems", R"([ \"300,5,0,20,0,0,\", \"7\" ])"),
         "arenaShopItems", [] { EXPECT_EQ(UserProfile::ArenaShopItems().size(), 1u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadStored(c.stored);
        if (c.repairedKey) {
            EXPECT_TRUE(Repaired(c.repairedKey));
            EXPECT_EQ(Preferences::GetString(UserProfile::BackupKey), c.stored);
        } else {
            EXPECT_TRUE(UserProfile::LastLoadRepairs().empty());
        }
        c.check();
        ExpectHeroesStallsAndCurrencies(c.repairedKey ? c.repairedKey : c.name == std::string("number instead of text") ? "gold" : "");
        // The repaired profile is what was saved, and it reads back without repairs.
        const std::string saved = PreferenceCopy();
        EXPECT_EQ(saved, UserProfile::SaveText());
        LoadStored(saved);
        EXPECT_TRUE(UserProfile::LastLoadRepairs().empty());
    }
}

// A hero or stall entry that cannot be read costs that entry only.
TEST_F(ProfileRepair, DamagedHeroAndStallEntriesCostThemselvesOnly) {
    const std::string late = LateGameProfile::Text();
    LoadStored(WithMember(late, "heroProgress", R"([ \"x,1,1,\", \"0,5,60,\", \"0,2,2,\", \"3,5\", \"7,5,67,\" ])"));
    EXPECT_TRUE(Repaired("heroProgress"));
    EXPECT_EQ(UserProfile::GetHeroProgress(),
              (std::map<int, UserProfile::HeroProgress>{{0, {5, 60}}, {7, {5, 67}}}));

    LoadStored(WithMember(late, "heroProgress", "garbage"));
    EXPECT_TRUE(Repaired("heroProgress"));
    EXPECT_EQ(UserProfile::GetHeroProgress().size(), 3u);  // the first team, unlocked anew
    EXPECT_EQ(UserProfile::Gold(), 1234567);

    // Records are matched to stalls by their type: out of order, of no stall type, twice,
    // or unreadable, no record lands on another stall.
    LoadStored(WithMember(late, "restaurantStatus",
                          R"([ \"Snake,4,01/01/0001 00:00:00,2\", \"Blob2,6,01/01/0001 00:00:00,0\", )"
                          R"(\"Blob,3,01/01/0001 00:00:00,-4\", \"Snake,6,01/01/0001 00:00:00,9\", )"
                          R"(\"Mushroom,5,sometime,0\" ])"));
    EXPECT_TRUE(Repaired("restaurantStatus"));
    ASSERT_EQ(UserProfile::Stores().size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(UserProfile::Stores()[i].Type, StoreData::StoreTypes()[i]);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Blob)->Stars(), 3);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Blob)->EnemyBubbles(), 0);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Mushroom)->Stars(), -1);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Snake)->Stars(), 4);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Snake)->EnemyBubbles(), 2);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Raptor)->Stars(), -1);
}

// A damaged winning copy gives way to an intact preference copy; with both damaged the
// members before the damage are read; a text that is no JSON at all is a new player. In
// every case the stored text is kept aside.
TEST_F(ProfileRepair, ADamagedStoredTextLosesNoMoreThanItMust) {
    const std::string late = LateGameProfile::Text();
    const std::string cut = late.substr(0, late.find("\"subLevels\":"));

    FreshRun();
    Store(late);
    Preferences::SetString(UserProfile::UserSelfKey, cut);
    Preferences::Save();
    UserProfile::Load();
    EXPECT_TRUE(Repaired("profile"));
    EXPECT_EQ(UserProfile::SaveText(), late);
    EXPECT_EQ(Preferences::GetString(UserProfile::BackupKey), cut);
    EXPECT_EQ(PublisherCopy(), late);

    LoadStored(cut);
    EXPECT_TRUE(Repaired("profile"));
    EXPECT_EQ(Preferences::GetString(UserProfile::BackupKey), cut);
    EXPECT_EQ(UserProfile::Gold(), 1234567);
    EXPECT_EQ(UserProfile::XPLevel(), 60);
    EXPECT_EQ(UserProfile::ChestLevel(), 4);
    EXPECT_EQ(UserProfile::Stores().size(), 30u);

    for (const std::string& bad : {std::string("not a profile"), std::string("\xFF\xFE{"), std::string("[1,2]")}) {
        SCOPED_TRACE(bad);
        LoadStored(bad);
        EXPECT_TRUE(Repaired("profile"));
        EXPECT_EQ(Preferences::GetString(UserProfile::BackupKey), bad);
        EXPECT_EQ(UserProfile::Gold(), 250);  // a new player
        EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
    }
}

}  // namespace
}  // namespace qm::test
