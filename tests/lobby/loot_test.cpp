// Quick loot, video loot, the loot refresh and the level-mode row on the map as the lobby
// scene builds it, for the team player of the heroes' fixtures (eight Forest levels won with
// three stars, every drop available).
#include <gtest/gtest.h>

#include <chrono>

#include "data/ColorList.h"
#include "data/GameSession.h"
#include "data/LevelData.h"
#include "data/LevelDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "framework/time/LocalDateTime.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "lobby/loot/Quillmoor_ModeButtonMgr.h"
#include "lobby/loot/UI_LootRefresh.h"
#include "lobby/loot/UI_ZoneLoot.h"
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_StarNode.h"
#include "platform/ui/Sprite.h"
#include "lobby/map/UI_ZonePopup.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/ResultsRegistration.h"
#include "results/UI_ResultsPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/UI_MessagePopup.h"
#include "shell/state/StateManager.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tests/heroes/lobby_heroes_support.h"
#include "tests/lobby/level_node_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

void SetClock(const LocalDateTime& local) {
    const std::int64_t ms = local.ToInstant();
    OrsinaSDK_TimeTool::SetDeviceClock(
        [ms] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)); });
}

class LootTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        RegisterResults();
        Quillmoor_VideoTime::ResetForTests();
    }
    void TearDown() override {
        GeneralManager::AdsWaived = nullptr;
        Quillmoor_VideoTime::ResetForTests();
        LobbyHeroesTest::TearDown();
    }
    void Enter() {
        LevelDB::Init();
        EnterLobby("team_player.sql");
        // The month card waives the video: PlayAd answers at once, as the Java side off the
        // device does, and the month-card offer is never shown.
        GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
        GeneralManager::AdsWaived = [] { return true; };
    }
    static UI_ZonePopup& Map() { return *UI_ZonePopup::Instance().Get(); }
    static UI_ZoneLoot& Loot() { return *UI_ZoneLoot::Instance().Get(); }
    static UI_LootRefresh& Refresh() { return *UI_LootRefresh::Instance().Get(); }
    static bool Shown(const Handle<GameObject>& h) { return h.Get() && h.Get()->ActiveInHierarchy(); }

    // Lobby -> map -> Forest's chapters -> the details of the level at index `level`.
    void OpenLevel(int level) {
        if (StateManager::ScreenState() != SS::Levels) {
            StateManager::GoTo(SS::Zone);
            Frames(5);
            Map().MainClicked();
            Frames(5);
        }
        UI_StarNode* node = LevelNode(Map(), level);
        if (!node) {
            ADD_FAILURE() << "no node for level " << level;
            return;
        }
        node->OnClick();
        Frames(3);
    }
    void Back() {
        Map().BackClicked();
        Frames(3);
    }
    static int Energy() { return UserProfile::Energy(); }
    static int VideosToday() { return Quillmoor_VideoTime::GetInstance().LootADTime(); }
    static std::size_t FollowUps() { return Quillmoor_DataUpLoading::GetInstance().Reports("QuickLoot").size(); }
};

TEST(LootCountdown, HoursMinutesAndSecondsInTwoDigits) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{9 * 3600 + 5 * 60 + 7, "09:05:07"}, {0, "00:00:00"},       {59.9, "00:00:59"},
                 {86399, "23:59:59"},                {86400 + 7200, "26:00:00"}, {-3, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(UI_ZoneLoot::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(LootTest, QuickLootPaysEnergyAndVideoLootDoesNot) {
    Enter();
    OpenLevel(6);
    ASSERT_EQ(StateManager::ScreenState(), SS::LevelDetails);
    EXPECT_FALSE(Shown(Map().TeamBtsNode)) << "a three-star level offers the loot, not Play";
    EXPECT_TRUE(Shown(Loot().lootButton));
    const int cost = UI_ZonePopup::SelectedLevelData->EnergyCost;
    ASSERT_GT(cost, 0);

    // Too little energy: the out-of-energy dialog, nothing looted.
    UserProfile::SetEnergy(cost - 1);
    Loot().OnLootClicked();
    Frames(3);
    EXPECT_FALSE(Loot().LootClicked);
    EXPECT_FALSE(UI_ResultsPopup::Instance);
    ASSERT_TRUE(UI_ConfirmationPopup::Instance());
    EXPECT_TRUE(UI_ConfirmationPopup::Instance()->IsOn());
    UI_ConfirmationPopup::Instance()->OnCancelClicked();
    Frames(30);

    // Enough: the results popup spends the cost and marks the drop taken.
    UserProfile::SetEnergy(cost + 5);
    Loot().OnLootClicked();
    Frames(3);
    EXPECT_TRUE(Loot().LootClicked);
    Loot().OnLootClicked();  // a second press while the loot is under way is ignored
    Frames(3);
    EXPECT_EQ(Energy(), 5);
    EXPECT_FALSE(UserProfile::GetCurrentLevelProgress().DropAvailable);
    Seconds(6);
    EXPECT_FALSE(Loot().LootClicked) << "the reveal's end ends the loot";
    EXPECT_TRUE(Loot().CollectFlag());
    EXPECT_TRUE(Shown(Loot().collectButton));
    EXPECT_TRUE(Shown(Refresh().refreshButton)) << "a taken drop offers the refresh";
    ASSERT_TRUE(UI_StarNode::SelectedNode);
    EXPECT_FALSE(UI_StarNode::SelectedNode->MyNodeData->IsDropAvailable) << "the looted level's node";
    EXPECT_TRUE(UI_StarNode::SelectedNode->DropCheckmark->gameObject().ActiveSelf());
    Loot().OnCollectClicked();
    Frames(10);
    EXPECT_EQ(StateManager::ScreenState(), SS::Levels);

    // A video loot with less energy than the cost: free, and one more video counted.
    OpenLevel(7);
    UserProfile::SetEnergy(0);
    Loot().videoLootClicked();
    Seconds(1.5f);
    EXPECT_EQ(VideosToday(), 1);
    EXPECT_TRUE(UI_ResultsPopup::Instance);
    EXPECT_EQ(Energy(), 0);
    EXPECT_FALSE(GeneralManager::IsVideoLoot) << "the results popup spends the flag";
}

TEST_F(LootTest, FollowUpIsReportedOnceByTheFirstPressAfterTheLoot) {
    Enter();
    OpenLevel(6);
    Loot().OnLootClicked();
    Seconds(6);
    const std::size_t before = FollowUps();
    Back();
    EXPECT_EQ(FollowUps(), before + 1);
    ASSERT_FALSE(GeneralManager::IsLoot);
    OpenLevel(6);
    Back();
    EXPECT_EQ(FollowUps(), before + 1) << "a second Back reports nothing";
}

TEST_F(LootTest, TheDailyCapShowsTheCountdownUntilMidnight) {
    SetClock(LocalDateTime::FromFields(2026, 5, 1, 23, 59, 56));
    Enter();
    Quillmoor_VideoTime::GetInstance().SetLootADTime(Tuning::LootADGetMaxNum - 1);
    OpenLevel(6);
    EXPECT_TRUE(Shown(Loot().videoButton));

    // The last video of the day: the countdown replaces the button at once.
    Loot().videoLootClicked();
    Seconds(1.2f);
    EXPECT_EQ(VideosToday(), Tuning::LootADGetMaxNum);
    EXPECT_TRUE(Loot().CountdownRunning());
    // Computed from the clock at the success (4 s to midnight), then counted on frame time.
    EXPECT_NEAR(Loot().SecondsToMidnight(), 4.0 - 0.17, 0.05);
    Back();
    UserProfile::RefreshDrop(Enums::StageType::Forest, 6);  // the loot took the drop

    // A later opening reads the clock again.
    SetClock(LocalDateTime::FromFields(2026, 5, 1, 21, 0, 0));
    OpenLevel(6);
    EXPECT_TRUE(Loot().CountdownRunning());
    EXPECT_NEAR(Loot().SecondsToMidnight(), 3 * 3600, 0.2);
    EXPECT_FALSE(Shown(Loot().videoButton));
    EXPECT_TRUE(Shown(Loot().countdownButton));
    EXPECT_EQ(Loot().countdownLabel.Get()->Text(), "02:59:59");
    Back();

    // Two seconds before midnight: the label reaches 00:00:00 and the count is back to 0.
    SetClock(LocalDateTime::FromFields(2026, 5, 1, 23, 59, 58));
    OpenLevel(6);
    EXPECT_NEAR(Loot().SecondsToMidnight(), 2 - 0.05, 0.05);
    EXPECT_EQ(Loot().countdownLabel.Get()->Text(), "00:00:01");
    EXPECT_EQ(VideosToday(), Tuning::LootADGetMaxNum);
    Seconds(1.1f);
    EXPECT_FALSE(Loot().CountdownRunning());
    EXPECT_EQ(VideosToday(), 0);
    EXPECT_TRUE(Shown(Loot().videoButton));
    EXPECT_FALSE(Shown(Loot().countdownButton));
}

TEST_F(LootTest, OneWaitingVideoLootsOnceAndNotAfterTheDetailsClose) {
    Enter();
    OpenLevel(6);
    // The advert is still out: the first answer is held back by the test.
    Loot().videoLootClicked();
    GeneralManager::AdSuccessful = false;
    GeneralManager::WaitForAds = true;
    Seconds(0.2f);
    Loot().videoLootClicked();  // a second request while the first waits
    GeneralManager::AdSuccessful = false;
    GeneralManager::WaitForAds = true;
    Seconds(1.5f);
    EXPECT_TRUE(Loot().VideoLootPending());
    GeneralManager::AdSuccessful = true;
    GeneralManager::WaitForAds = false;
    Seconds(0.5f);
    EXPECT_EQ(VideosToday(), 1) << "one answer, one loot";
    Seconds(6);
    Back();

    // Leaving the details drops the waiting video: its late answer loots nothing.
    OpenLevel(7);
    Loot().videoLootClicked();
    GeneralManager::AdSuccessful = false;
    GeneralManager::WaitForAds = true;
    Seconds(0.5f);
    Back();
    EXPECT_FALSE(Loot().VideoLootPending());
    GeneralManager::AdSuccessful = true;
    GeneralManager::WaitForAds = false;
    Seconds(2);
    EXPECT_EQ(VideosToday(), 1);
    EXPECT_FALSE(UI_ResultsPopup::Instance);
}

TEST_F(LootTest, RefreshPriceGrowsPerDropKindAndTheLightResetEmptiesIt) {
    Enter();
    OpenLevel(6);
    const Enums::LevelDrop kind = GameSession::SelectedLevelDrop;
    const int base = Tuning::RefreshLootCost;
    UserProfile::SetGems(base + 2 * base + 3 * base);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(Tuning::GetRefreshLootCost(), n * base) << "refresh " << n;
        EXPECT_EQ(Refresh().gemCostLabels[0].Get()->Text(), std::to_string(n * base));
        UserProfile::ClaimDrop(GameSession::CurrentStage, GameSession::CurrentLevelIndex);
        Refresh().RefreshLoot();
        Frames(10);
        EXPECT_TRUE(UserProfile::GetCurrentLevelProgress().DropAvailable);
    }
    EXPECT_EQ(UserProfile::Gems(), 0) << "exactly the price leaves nothing";

    // One gem short: the out-of-gems dialog, nothing spent, counted or given back.
    UserProfile::SetGems(4 * base - 1);
    UserProfile::ClaimDrop(GameSession::CurrentStage, GameSession::CurrentLevelIndex);
    Refresh().RefreshLoot();
    Frames(5);
    EXPECT_EQ(UserProfile::Gems(), 4 * base - 1);
    EXPECT_EQ(Tuning::GetRefreshLootCost(), 4 * base);
    EXPECT_FALSE(UserProfile::GetCurrentLevelProgress().DropAvailable);
    EXPECT_TRUE(UI_ConfirmationPopup::Instance()->IsOn());

    // Another drop kind has its own count; the Normal reset keeps the count, the light one empties it.
    GameSession::SelectedLevelDrop = kind == Enums::LevelDrop::gold_2x ? Enums::LevelDrop::xp_2x : Enums::LevelDrop::gold_2x;
    EXPECT_EQ(Tuning::GetRefreshLootCost(), base);
    GameSession::SelectedLevelDrop = kind;
    UserProfile::ResetNormalLootTimer(false);
    EXPECT_EQ(Tuning::GetRefreshLootCost(), 4 * base);
    UserProfile::ResetLootTimer(false);
    EXPECT_EQ(Tuning::GetRefreshLootCost(), base);
}

TEST_F(LootTest, PriceLabelsTurnRedWithTheGemBalance) {
    Enter();
    OpenLevel(6);
    const int price = Tuning::GetRefreshLootCost();
    UserProfile::SetGems(price);
    Frames(1);
    EXPECT_EQ(Refresh().gemCostLabels[0].Get()->GetColor(), ColorList::GemFontColor());
    UserProfile::SetGems(price - 1);
    Frames(1);
    EXPECT_EQ(Refresh().gemCostLabels[0].Get()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Refresh().gemCostLabels[3].Get()->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(LootTest, TwoPressRefreshWaitsHalfASecondForItsSecondPress) {
    Enter();
    OpenLevel(6);
    UserProfile::SetGems(100);
    UserProfile::ClaimDrop(GameSession::CurrentStage, GameSession::CurrentLevelIndex);
    Refresh().RefreshLootSecondary();
    EXPECT_TRUE(Refresh().RefreshToConfirm());
    Seconds(0.2f);
    Refresh().RefreshLootSecondary();  // inside the lock: ignored
    Frames(2);
    EXPECT_EQ(UserProfile::Gems(), 100);
    Seconds(0.5f);
    Refresh().RefreshLootSecondary();
    Frames(5);
    EXPECT_FALSE(Refresh().RefreshToConfirm());
    EXPECT_EQ(UserProfile::Gems(), 100 - Tuning::RefreshLootCost);
    EXPECT_TRUE(UserProfile::GetCurrentLevelProgress().DropAvailable);
}

// ---- Level-mode row ----

class ModeRowTest : public LootTest {
protected:
    // The row as the map builds it; shown here even where the map hides it, to press it.
    Orsina::Quillmoor_ModeButtonMgr& Row() {
        GameObject* o = Map().levelModeRow.Get();
        o->SetActive(true);
        Frames(1);
        return *o->GetComponent<Orsina::Quillmoor_ModeButtonMgr>();
    }
    static GameObject* Button(Orsina::Quillmoor_ModeButtonMgr& row, const char* name) { return row.GetTutorialButton(name); }
    static std::string MessageShown() {
        GameObject* o = Find("UI Root/Camera/PopupNest/MessagePopup");
        UI_MessagePopup* m = o ? o->GetComponent<UI_MessagePopup>() : nullptr;
        return m ? m->_message : std::string();
    }
};

TEST_F(ModeRowTest, PressesByModeAndNormalUnlock) {
    Enter();
    StateManager::GoTo(SS::Zone);
    Frames(5);
    EXPECT_FALSE(Map().levelModeRow.Get()->ActiveSelf()) << "no row before the Normal mode opens";
    Orsina::Quillmoor_ModeButtonMgr& row = Row();
    ASSERT_EQ(row._buttons.size(), 5u);
    // Before the Normal mode opens only Easy is available, and other presses do nothing.
    ASSERT_FALSE(UserProfile::LevelNormalUnlock());
    for (const char* name : {"normal", "difficult", "nightmare", "hell"}) {
        EXPECT_TRUE(Button(row, name)->Child(2)->ActiveSelf()) << name << " shows its lock";
        row.ChangeClick(std::any(Button(row, name)));
        Frames(2);
        EXPECT_EQ(Quillmoor_UserDataMgr::GetInstance().LevelModeIndex(), Enums::LevelMode::Easy) << name;
        EXPECT_EQ(MessageShown(), "") << name;
    }
    EXPECT_FALSE(Button(row, "easy")->Child(2)->ActiveSelf());
}

TEST_F(ModeRowTest, NormalOpenSwitchesAndAnswersTheLaterModes) {
    const int saved = Tuning::LightModeMaxLevel;
    Tuning::LightModeMaxLevel = 8;  // the team player's eight light levels open the Normal mode
    Enter();
    if (!UserProfile::LevelNormalUnlock()) {
        Tuning::LightModeMaxLevel = saved;
        GTEST_SKIP() << "the feature switch \"Normal\" is off in the shipped tables";
    }
    StateManager::GoTo(SS::Zone);
    Frames(5);
    EXPECT_TRUE(Map().levelModeRow.Get()->ActiveSelf()) << "light book, island view, Normal open";
    Orsina::Quillmoor_ModeButtonMgr& row = Row();
    int raised = 0;
    auto sub = Events::Instance()->UI_On_LevelMode.Subscribe([&] { ++raised; });
    row.ChangeClick(std::any(Button(row, "normal")));
    Frames(2);
    EXPECT_EQ(Quillmoor_UserDataMgr::GetInstance().LevelModeIndex(), Enums::LevelMode::Normal);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(row._nowIndex, 1);
    row.ChangeClick(std::any(Button(row, "normal")));
    EXPECT_EQ(raised, 1) << "pressing the selected mode again does nothing";

    struct Case {
        const char* button;
        const char* message;
    } cases[] = {{"difficult", "lockChapter"}, {"nightmare", "comesoon"}, {"hell", "comesoon"}};
    for (const Case& c : cases) {
        row.ChangeClick(std::any(Button(row, c.button)));
        Frames(3);
        EXPECT_EQ(MessageShown(), LanguageManager::Get(c.message)) << c.button;
        EXPECT_EQ(Quillmoor_UserDataMgr::GetInstance().LevelModeIndex(), Enums::LevelMode::Normal) << c.button;
        if (GameObject* m = Find("UI Root/Camera/PopupNest/MessagePopup")) Destroy(m);
        Frames(2);
    }
    // A change made elsewhere repaints the row through the notice.
    UserProfile::ChangeLevelMode(Enums::LevelMode::Easy);
    Frames(1);
    EXPECT_EQ(row._nowIndex, 0);
    Tuning::LightModeMaxLevel = saved;
}

}  // namespace
}  // namespace qm::test
