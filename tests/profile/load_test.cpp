// Loading: the new player, the round trip of a stored profile, the per-member defaults and
// the repairs the load makes of a stored profile, which is outside input.
#include "tests/reporting/report_views.h"
#include "framework/core/OrsinaSDK_EventCenter.h"
#include "profile/StoreData.h"
#include "tests/profile/late_game_profile.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

using ST = Enums::StageType;

class ProfileLoad : public ProfileTest {
protected:
    // A stored profile made of the new player's text with some members replaced, removed
    // (value nullptr) or added.
    static std::string NewPlayerWith(const std::vector<std::pair<std::string, const char*>>& changes) {
        UserProfile::Load();
        std::string text = UserProfile::SaveText();
        for (const auto& [key, value] : changes) {
            const std::string open = "\"" + key + "\":\"";
            std::size_t at = text.find(open);
            if (at != std::string::npos) {
                std::size_t end = at + open.size();
                while (!(text[end] == '"' && text[end - 1] != '\\')) ++end;
                std::size_t from = at, to = end + 1;
                if (text.compare(to, 2, ", ") == 0) to += 2;
                text.erase(from, to - from);
            }
            if (value) text.insert(1, open + value + "\", ");
        }
        return text;
    }
    static void LoadStored(const std::string& text) {
        FreshRun();
        Store(text);
        UserProfile::Load();
    }
};

TEST_F(ProfileLoad, ANewPlayerStartsWithTheStartingValues) {
    UserProfile::Init();
    EXPECT_EQ(UserProfile::Energy(), 30);
    EXPECT_EQ(UserProfile::Gold(), 250);
    EXPECT_EQ(UserProfile::DarkGold(), 1000);
    EXPECT_EQ(UserProfile::Gems(), 50);
    EXPECT_EQ(UserProfile::XPLevel(), 1);
    EXPECT_EQ(UserProfile::XP(), 0);
    EXPECT_EQ(UserProfile::SpriterLevel(), 1);
    EXPECT_TRUE(UserProfile::IsDiagonals());
    EXPECT_EQ(UserProfile::ArenaKeys(), 5);
    EXPECT_EQ(UserProfile::LevelStarLast(), -1);
    EXPECT_TRUE(UserProfile::CanGetFreeCardDay());
    EXPECT_EQ(UserProfile::EnergyTime(), ProfileText::MinDateTime());
    EXPECT_EQ(UserProfile::DropTime(Enums::ModeType::Light), Date(2024, 3, 7, 14, 5, 9));
    ASSERT_EQ(UserProfile::Stores().size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(UserProfile::Stores()[i].Type, StoreData::StoreTypes()[i]);
        EXPECT_EQ(UserProfile::Stores()[i].Stars(), -1);
    }
    // The shipped table starts the Warrior, the Ninja and Black Beard.
    EXPECT_EQ(UserProfile::Deck(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(UserProfile::GetHeroProgress().size(), 3u);
    EXPECT_EQ(UserProfile::GetHeroProgress().at(0), UserProfile::HeroProgress(1, 1));
    ASSERT_NE(UserProfile::GetMarketItemData(2), nullptr);
    EXPECT_EQ(UserProfile::GetMarketItemData(2)->Type, Enums::ItemType::Key);  // a first draw offers a key
    EXPECT_EQ(UserProfile::GetDarkMarketItemData(0), nullptr);
    EXPECT_EQ(UserProfile::ChestLastNumList(false), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(UserProfile::ChestLastNumList(true), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(UserProfile::DoubleGemList(), (std::vector<int>(6, 0)));
    EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Light), UserProfile::NewLevelProgress());
    EXPECT_EQ(ReportViews::NewUserEntries(), 1);
    EXPECT_TRUE(UserProfile::LastLoadRepairs().empty());
    EXPECT_FALSE(Preferences::HasKey(UserProfile::BackupKey));
    // Saved once, to both stores.
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
    EXPECT_EQ(PublisherCopy(), UserProfile::SaveText());
    EXPECT_EQ(Preferences::GetInt("QUILL_MOOR_SAVE"), 100000);
}

// Loading a saved profile and saving it again gives the same text, for a new player and for
// a late-game player with every list full.
TEST_F(ProfileLoad, AStoredProfileReadsBackMemberByMember) {
    UserProfile::Init();
    const std::string fresh = UserProfile::SaveText();
    LoadStored(fresh);
    EXPECT_TRUE(UserProfile::LastLoadRepairs().empty());
    EXPECT_EQ(ReportViews::NewUserEntries(), 1);  // not a new player again
    // A new player has no dark market and no shop bundle; the first load of the stored
    // profile draws the market and starts the first bundle cycle (the light starter pack, now),
    // and everything else reads back as it was.
    const std::string again = UserProfile::SaveText();
    std::string expected = fresh;
    const std::vector<std::pair<std::string, std::string>> drawn = {
        {"\"darkmarket\":\"\"", "\"darkmarket\":\"" + UserProfile::DarkMarketToString() + "\""},
        {"\"bundletimer\":\"01/01/0001 00:00:00\"", "\"bundletimer\":\"03/07/2024 14:05:09\""},
        {"\"bundleDataIndex\":\"0\"", "\"bundleDataIndex\":\"-1\""},
        {"\"bundleType\":\"0\"", "\"bundleType\":\"1\""},
        {"\"starterBundleAvailable\":\"True\"", "\"starterBundleAvailable\":\"False\""},
    };
    for (const auto& [before, after] : drawn) {
        ASSERT_NE(expected.find(before), std::string::npos) << before;
        expected.replace(expected.find(before), before.size(), after);
    }
    EXPECT_EQ(again, expected);
    LoadStored(again);
    EXPECT_EQ(UserProfile::SaveText(), again);

    const std::string late = LateGameProfile::Text();
    LoadStored(late);
    EXPECT_TRUE(UserProfile::LastLoadRepairs().empty());
    EXPECT_EQ(UserProfile::SaveText(), late);
    EXPECT_EQ(PreferenceCopy(), late);
    EXPECT_EQ(UserProfile::Gold(), 1234567);
    EXPECT_EQ(UserProfile::XPLevel(), 60);
    EXPECT_EQ(UserProfile::TotalPay(), 1234.5f);
    EXPECT_EQ(UserProfile::StarCount(Enums::ModeType::Normal), 820);
    EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Light).at(ST::Desert).size(), 58u);
    EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Dark).size(), 6u);
    EXPECT_EQ(UserProfile::GetHeroProgress().size(), 61u);
    EXPECT_EQ(UserProfile::GetTokens(87), 97);
    EXPECT_EQ(UserProfile::GetRecipeItem(Enums::LevelDrop::ingredient_04_Curry), 4);
    EXPECT_EQ(UserProfile::GetEvo(Enums::Evos::Evo_Green_05), 32);
    EXPECT_EQ(UserProfile::GetAmuletRawLevel(Enums::HeroClass::Nomad), 9);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Raptor)->Stars(), 6);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Raptor)->StartingTime(), Date(2024, 3, 7, 13, 0, 0));
    EXPECT_EQ(UserProfile::ArenaShopItems().size(), 8u);
    EXPECT_EQ(UserProfile::GetDarkMarketItemData(2)->Type, Enums::ItemType::Energy);
    EXPECT_EQ(UserProfile::BundleChestIndex(), 3);  // five bought, the tier stops at 3
    EXPECT_TRUE(UserProfile::IsDarkModeUnlocked());
}

// Members missing from an older save take their defaults; only the setter defaults go
// through the setters (the top bar and the analytics property see them).
TEST_F(ProfileLoad, MissingMembersTakeTheirDefaults) {
    ShownCounters hud;
    const std::string text = NewPlayerWith({{"gold", nullptr}, {"energytimer", nullptr}, {"droptimer", nullptr},
                                            {"arenaKeys", nullptr}, {"chestLastNumList", "[  ]"},
                                            {"chestLastNumList_Dark", "[ \\\"4\\\", \\\"1\\\" ]"},
                                            {"spriterLevel", "0"}, {"gems", nullptr}});
    AnalyticsRecorder::ClearRecent();
    OrsinaSDK_TimeTool::SetDeviceClock([] { return ClockAt(2024, 5, 1, 8, 0, 0); });
    LoadStored(text);
    EXPECT_EQ(UserProfile::Gold(), 250);
    EXPECT_EQ(hud.Shown("UpdateGold"), 250);
    EXPECT_EQ(UserProperty("gold"), std::vector<Json>{250});
    EXPECT_EQ(UserProfile::Gems(), 50);
    EXPECT_EQ(UserProfile::EnergyTime(), ProfileText::MinDateTime());
    EXPECT_EQ(UserProfile::DropTime(Enums::ModeType::Light), Date(2024, 5, 1, 8, 0, 0));
    EXPECT_EQ(UserProfile::ArenaKeys(), 5);
    EXPECT_EQ(UserProfile::ChestLastNumList(false), (std::vector<int>{0, 0, 0}));
    // The chest screens count three pages: the missing page starts at 0.
    EXPECT_EQ(UserProfile::ChestLastNumList(true), (std::vector<int>{4, 1, 0}));
    UserProfile::SetChestLastNum(2, 6, false, true);
    EXPECT_EQ(UserProfile::GetChestLastNum(2, true), 6);
    EXPECT_EQ(UserProfile::SpriterLevel(), 1);
    EXPECT_TRUE(UserProfile::LastLoadRepairs().empty());
}

TEST_F(ProfileLoad, AShortStallListIsCompletedWithLockedStalls) {
    std::string stalls = "[ ";
    for (int i = 0; i < 25; ++i)
        stalls += std::string(i ? ", " : "") + "\\\"" + Enums::ToString(StoreData::StoreTypes()[i]) +
                  ",2,01/01/0001 00:00:00,3\\\"";
    stalls += " ]";
    LoadStored(NewPlayerWith({{"restaurantStatus", stalls.c_str()}}));
    ASSERT_EQ(UserProfile::Stores().size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(UserProfile::Stores()[i].Type, StoreData::StoreTypes()[i]);
        EXPECT_EQ(UserProfile::Stores()[i].Stars(), i < 25 ? 2 : -1);
        EXPECT_EQ(UserProfile::Stores()[i].EnemyBubbles(), i < 25 ? 3 : 0);
    }
}

// A returning player who has not cleared the first level has at least the 30 energy the
// first battle needs, and keeps more when it was stored.
TEST_F(ProfileLoad, APlayerBeforeTheFirstClearHasAtLeastThirtyEnergy) {
    LoadStored(NewPlayerWith({{"energy", "100"}}));
    EXPECT_EQ(UserProfile::Energy(), 100);
    LoadStored(NewPlayerWith({{"energy", "5"}}));
    EXPECT_EQ(UserProfile::Energy(), 30);
    LoadStored(NewPlayerWith({{"energy", "5"}, {"subLevels", ",3,True_"}}));
    EXPECT_EQ(UserProfile::Energy(), 5);
}

// The Normal book is read and written whatever the "Normal" switch says, so a save made while
// the switch is off keeps it.
TEST_F(ProfileLoad, TheNormalBookSurvivesASaveWhileItsSwitchIsOff) {
    Resources::SetOverride("data_A/datacsv/ContorllerLimit",
                           "id,name,actionType,status,parameterType,giftID,star\n"
                           "int,string,string,bool,string,int,int\n"
                           "ID,Name,Kind,On,Param,Gift,Star\n"
                           "1,Normal,mode,false,none,0,0\n");
    Quillmoor_ControllerDB::Instance().Init();
    ASSERT_FALSE(Quillmoor_ControllerDB::Instance().JudgeLimit("Normal"));
    LoadStored(NewPlayerWith({{"subLevels_Normal", ",3,True_,2,False_"}, {"stars_normal", "5"}}));
    UserProfile::SetGold(1);  // a save while the switch is off
    FreshRun();
    UserProfile::Load();
    EXPECT_EQ(UserProfile::StarCount(Enums::ModeType::Normal), 5);
    EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Normal).at(ST::Forest),
              (std::vector<UserProfile::LevelProgress>{{3, true}, {2, false}}));
}

TEST_F(ProfileLoad, TheStarRepairRaisesALowCounterOnly) {
    LoadStored(NewPlayerWith({{"subLevels", ",3,True_,2,True_/,3,True_"}, {"stars", "4"}}));
    UserProfile::DisparityCheck();
    EXPECT_EQ(UserProfile::StarCount(), 8);
    EXPECT_NE(PreferenceCopy().find("\"stars\":\"8\""), std::string::npos);
    LoadStored(NewPlayerWith({{"subLevels", ",3,True_"}, {"stars", "40"}}));
    UserProfile::DisparityCheck();
    EXPECT_EQ(UserProfile::StarCount(), 40);
}

// Setters that give defaults during the load would save a half-read profile; the load saves
// once, at its end.
TEST_F(ProfileLoad, NothingIsSavedHalfWayThroughALoad) {
    const std::string stored = NewPlayerWith({{"gold", nullptr}, {"gems", nullptr}, {"energy", nullptr},
                                              {"xp", nullptr}, {"xplevel", nullptr}, {"market", nullptr},
                                              {"heroProgress", nullptr}});
    FreshRun();
    Store(stored);
    std::vector<std::string> seen;
    auto record = [&] {
        seen.push_back(Preferences::GetString(UserProfile::UserKey));
        seen.push_back(Preferences::GetString(UserProfile::UserSelfKey));
    };
    {
        auto sub = OrsinaSDK_EventCenter::GetInstance().Subscribe(OrsinaSDK_StorageMgr::ON_STORAGE_CHANGE, record);
        UserProfile::Load();
    }
    ASSERT_FALSE(seen.empty());
    for (const std::string& text : seen) EXPECT_TRUE(text == stored || text == UserProfile::SaveText());
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
    EXPECT_EQ(UserProfile::Gold(), 250);
    EXPECT_EQ(UserProfile::XPLevel(), 1);
}

}  // namespace
}  // namespace qm::test
