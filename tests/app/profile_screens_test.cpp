// The screens that show the player profile follow its changes: the top bar's counters, the
// map's cost labels, the offer grid, the lobby's level-up screen and badges, the growth fund,
// the open team editor and the hub's level-mode notice, each reached through the profile's
// notices as the game wires them.
#include "framework/core/StandInCalls.h"
#include "heroes/team/UI_TeamPopup.h"
#include "lobby/UI_MainScreen.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "platform/core/GameObject.h"
#include "profile/ProfileState.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "tests/app/profile_screens_support.h"
#include "tests/profile/economy_test_support.h"
#include "tests/profile/progress_test_support.h"

namespace qm::test {
namespace {

using Item = Enums::ItemType;
using Drop = Enums::LevelDrop;
using LM = Enums::LevelMode;

class ValueRules : public WithScreens<ProfileTest> {};

// The top bar shows the stored (clamped) value; gold and gems set their analytics user
// property; the offer grid
// refreshes after the total paid is saved.
TEST_F(ValueRules, TopBarMapAndAnalyticsFollowTheStoredValue) {
    auto bar = GameObject::Create("HUD");
    UI_HUD* hud = bar->AddComponent<UI_HUD>();

    UserProfile::SetGold(-20);
    UserProfile::SetGems(75);
    UserProfile::SetDarkGold(300);
    UserProfile::SetEnergy(-1);
    UserProfile::SetXP(-4);
    EXPECT_EQ(hud->Shown("UpdateGold"), 0);
    EXPECT_EQ(hud->Shown("UpdateGems"), 75);
    EXPECT_EQ(hud->Shown("UpdateDarkGold"), 300);
    EXPECT_EQ(hud->Shown("UpdateEnergy"), 0);
    EXPECT_EQ(hud->Shown("UpdateXP"), -4);
    EXPECT_EQ(UserProperty("gold"), std::vector<Json>{0});
    EXPECT_EQ(UserProperty("gem"), std::vector<Json>{75});

    // Keys, the XP level and the other values have no counter routine.
    const int started = hud->RoutinesStarted();
    UserProfile::SetKeys(3);
    UserProfile::SetXPLevel(4);
    UserProfile::SetTotalPay(6.0f);
    EXPECT_EQ(hud->RoutinesStarted(), started);
    // The change of the total paid reaches the right grid's refresh, which counts the first payment.
    EXPECT_EQ(Quillmoor_FirstPayDB::getFirstPayLocal(), 1);

    // Without a bar or map the values are still stored, reported and saved.
    DestroyImmediate(bar.Get());
    UserProfile::SetGold(40);
    EXPECT_EQ(UserProfile::Gold(), 40);
    EXPECT_EQ(UserProperty("gold").back(), 40);
    EXPECT_NE(PreferenceCopy().find("\"gold\":\"40\""), std::string::npos);
}

// Setting XP opens the lobby's level-up screen when the XP reaches the level's need, the
// lobby is there and no tutorial runs.
TEST_F(ValueRules, XpThatReachesTheLevelsNeedOpensTheLevelUpScreen) {
    auto lobby = GameObject::Create("Lobby");
    UI_MainScreen* main = lobby->AddComponent<UI_MainScreen>();
    UserProfile::SetXPLevel(2);  // needs 150
    EXPECT_EQ(UserProfile::XpRequired(), 150);
    UserProfile::SetXP(149);
    EXPECT_FALSE(UserProfile::IsLevelingUp());
    EXPECT_EQ(main->LevelUpScreensOpened(), 0);
    UserProfile::SetXP(150);
    EXPECT_TRUE(UserProfile::IsLevelingUp());
    EXPECT_EQ(main->LevelUpScreensOpened(), 1);
    TutorialManager::SetTutorialMoment(Enums::TutorialMoment::Quickloot);
    UserProfile::SetXP(400);
    EXPECT_EQ(main->LevelUpScreensOpened(), 1);
}

class XpLevels : public WithScreens<ProgressTest> {
protected:
    static void Stand(int level, int xp, int energy, int gems, int keys) {
        ProfileState& s = Profile();
        s.xplevel = level;
        s.xp = xp;
        s.energy = energy;
        s.gems = gems;
        s.keys = keys;
    }
};

TEST_F(XpLevels, TheLobbyLevelUpRefreshesTheLobbyAndTheGameplayOneDoesNot) {
    StandInCalls::Clear();
    auto lobby = GameObject::Create("Lobby");
    UI_MainScreen* screen = lobby->AddComponent<UI_MainScreen>();
    // A fund with a reward level at XP level 4: the lobby level-up opens it.
    const char* fund = "id,level,type,cheapPrice,expensivePrice,freeID,freeNum,cheapId,cheapNum,expensiveId,expensiveNum\n-\n-\n"
                       "1,4,0,1,2,3001,10,3001,30,3001,60\n";
    Stand(3, 240, 10, 0, 0);
    GrowthFundDB::InitFromText(fund);
    ASSERT_TRUE(UserProfile::LevelUpXP());
    EXPECT_EQ(screen->ShopAndChestChecks(), 1);
    EXPECT_EQ(GrowthFundDB::GetGrowthFundRewardState(0, 4, 0), 1);

    Stand(3, 240, 10, 0, 0);
    UserProfile::setOtherLocalStorage(GrowthFundDB::kState, "");
    GrowthFundDB::InitFromText(fund);
    ForgetReports();
    EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::LevelUpXPInGameplay()); }), 1);
    EXPECT_EQ(UserProfile::XPLevel(), 4);
    EXPECT_EQ(UserProfile::XP(), 15);
    EXPECT_EQ(UserProfile::Energy(), 43);
    EXPECT_EQ(screen->ShopAndChestChecks(), 1);
    EXPECT_EQ(GrowthFundDB::GetGrowthFundRewardState(0, 4, 0), 0) << "the gameplay level-up leaves the funds";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Gem", "userSet:xpLevel=4", "Energy"}));
}

class Chests : public WithScreens<EconomyTest> {};

TEST_F(Chests, ClaimedXpLevelsUpLikeAnyOtherXp) {
    auto* lobby = GameObject::Create("MainScreen")->AddComponent<UI_MainScreen>();
    const int need = UserProfile::XpRequired();
    UserProfile::ClaimPrizes({{Item::XP, Drop{}, need - 1}});
    EXPECT_EQ(UserProfile::XP(), need - 1);
    EXPECT_EQ(lobby->LevelUpScreensOpened(), 0);
    // Below the requirement the staged XP report goes out at once.
    const auto xp = Reports("Xp");
    ASSERT_EQ(xp.size(), 1u);
    EXPECT_EQ(xp[0].args[0], need - 1);
    EXPECT_EQ(xp[0].args[2], Id(DataUpEnums::AddPotID::ArenaWinChest));
    EXPECT_EQ(GeneralManager::XpAddPotID, DataUpEnums::AddPotID::None);

    UserProfile::ClaimPrizes({{Item::XP, Drop{}, 1}});
    EXPECT_TRUE(UserProfile::IsLevelingUp());
    EXPECT_EQ(lobby->LevelUpScreensOpened(), 1) << "the claim opens the level-up like any XP";
    EXPECT_TRUE(UserProfile::LevelUpXP());
    EXPECT_EQ(UserProfile::XPLevel(), 2);
}

class Decks : public WithScreens<ProgressTest> {};

TEST_F(Decks, StoringATeamRefreshesAnOpenTeamEditorAndSavesOnce) {
    auto editorObject = GameObject::Create("Team");
    UI_TeamPopup* editor = editorObject->AddComponent<UI_TeamPopup>();
    EXPECT_EQ(SavesOf([] { UserProfile::SetDeck({2, 0}); }), 1);
    ASSERT_TRUE(editor->deck);
    EXPECT_EQ(*editor->deck, (std::vector<int>{2, 0}));
    UserProfile::SetDarkDeck({63, 99, 99, 99, 99});
    ASSERT_TRUE(editor->darkdeck);
    EXPECT_EQ(*editor->darkdeck, (std::vector<int>{63, 99, 99, 99, 99}));
    EXPECT_EQ(*editor->deck, (std::vector<int>{2, 0})) << "a dark team never reaches the light working team";
    EXPECT_NE(PreferenceCopy().find("\"deck\":\"2,0\""), std::string::npos);
}

class Campaign : public WithScreens<ProgressTest> {};

TEST_F(Campaign, ChangingTheLevelModeRaisesItsNoticeAndSavesNoProfile) {
    auto hub = GameObject::Create("Events");
    Events* events = hub->AddComponent<Events>();
    int raised = 0;
    auto subscription = events->UI_On_LevelMode.Subscribe([&] { ++raised; });
    EXPECT_EQ(SavesOf([] { UserProfile::ChangeLevelMode(LM::Normal); }), 0);
    EXPECT_EQ(Quillmoor_UserDataMgr::GetInstance().LevelModeIndex(), LM::Normal);
    EXPECT_EQ(raised, 1);
    UserProfile::ChangeLevelMode(LM::Normal);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace qm::test
