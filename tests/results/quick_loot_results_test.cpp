// A quick loot's results over the map as the lobby scene builds them, for the team player of
// the heroes' fixtures (eight Forest levels won with three stars, every drop available): the
// level's enemies come as bubbles for their stalls, and the popup offers its single button.
#include <gtest/gtest.h>

#include <map>

#include "data/LevelDB.h"
#include "lobby/loot/UI_ZoneLoot.h"
#include "lobby/map/UI_ChapterPage.h"
#include "lobby/map/UI_LevelInfo.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"
#include "profile/UserProfile.h"
#include "results/ResultsRegistration.h"
#include "results/UI_ResultsPopup.h"
#include "shell/state/StateManager.h"
#include "tests/heroes/lobby_heroes_support.h"
#include "tests/lobby/level_node_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

class QuickLootResultsTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        RegisterResults();
    }
    // Lobby -> map -> Forest's chapters -> the details of the level at index `level`.
    void OpenLevel(int level) {
        StateManager::GoTo(SS::Zone);
        Frames(5);
        UI_ZonePopup::Instance()->MainClicked();
        Frames(5);
        UI_StarNode* node = LevelNode(*UI_ZonePopup::Instance().Get(), level);
        if (!node) {
            ADD_FAILURE() << "no node for level " << level;
            return;
        }
        node->OnClick();
        Frames(3);
    }
};

TEST_F(QuickLootResultsTest, AQuickLootBringsTheLevelsEnemiesAsBubblesOnce) {
    LevelDB::Init();
    EnterLobby("team_player.sql");
    OpenLevel(6);
    ASSERT_EQ(StateManager::ScreenState(), SS::LevelDetails);
    const std::map<Enums::EnemyType, int> enemies = UI_LevelInfo::CurrentEnemyList;
    ASSERT_FALSE(enemies.empty());
    std::map<Enums::EnemyType, int> before;
    for (const auto& [type, n] : enemies) before[type] = UserProfile::GetBubbles(type);
    UserProfile::SetEnergy(UI_ZonePopup::SelectedLevelData->EnergyCost + 5);

    UI_ZoneLoot::Instance()->OnLootClicked();
    Frames(3);
    auto* popup = dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(UI_ResultsPopup::QuickLoot);
    EXPECT_TRUE(popup->MainButton->ActiveSelf()) << "a quick loot's single button";
    EXPECT_FALSE(popup->LevelNextButton->ActiveSelf());
    Seconds(6);
    // Not doubled, and booked by the set-up alone (the reveal and its end add nothing).
    for (const auto& [type, n] : enemies) EXPECT_EQ(UserProfile::GetBubbles(type), before[type] + n) << Enums::ToString(type);
}

}  // namespace
}  // namespace qm::test
