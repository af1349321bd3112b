// The team editor and the lobby's power counter as the lobby scene builds them, on the
// player of fixtures/team_player.sql: eight light heroes at one star and level 5, the light
// team 0,1,2, eight Light Forest levels won (four usable slots), dark mode open with the dark
// team 63 and four whisps.
#include <gtest/gtest.h>

#include "heroes/power/PowerCount.h"
#include "heroes/power/Quillmoor_PowerUI.h"
#include "heroes/team/UI_HeroSlot.h"
#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "shell/state/StateManager.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
constexpr const char* kPower = "UI Root/Camera/TeamPopup/TeamPopupFader/teamTrayNode/powerStatFader/Power";
constexpr const char* kCounter = "UI Root/Camera/PowerUI/Fader/Power";

class TeamEditorLobbyTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        EnterLobby("team_player.sql");
        editor = UI_TeamPopup::Instance().Get();
        ASSERT_TRUE(editor);
    }
    void OpenEditor() {
        StateManager::GoTo(S::LevelDetails);
        StateManager::GoTo(S::Team);
        Seconds(1.5f);
    }
    UI_CharacterWidget* BoxTile() {
        // The first position of the hero box.
        for (const auto& h : editor->cacWidgets)
            if (UI_CharacterWidget* t = h.Get(); t && t->Data && t->MySlot == -1) return t;
        return nullptr;
    }
    UI_TeamPopup* editor = nullptr;
};

TEST_F(TeamEditorLobbyTest, TheLobbyFillsTheShortTeamToItsUsableSlotsWithoutPadding) {
    // Four usable slots by the eight Forest records; the short team is filled from the
    // strongest heroes outside it and never padded with hero 0.
    ASSERT_TRUE(editor->deck);
    EXPECT_EQ(editor->deck->size(), 4u);
    EXPECT_EQ(UserProfile::Deck().size(), 4u);
    EXPECT_EQ(std::count(editor->deck->begin(), editor->deck->end(), 0), 1);
    ASSERT_EQ(editor->slots.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(editor->slots[static_cast<std::size_t>(i)]->PadlockShown(), i == 4) << i;
    OpenEditor();
    EXPECT_EQ(Text(kPower), std::to_string(PowerCount::CalculatePower(false, 0)));
}

TEST_F(TeamEditorLobbyTest, ADroppedHeroWaitsForConfirmAndTheLobbyCounterShowsTheNewPower) {
    const int before = PowerCount::CalculatePower(false, 0);
    EXPECT_EQ(Text(kCounter), std::to_string(before));
    OpenEditor();
    UI_CharacterWidget* tile = BoxTile();
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->Data);
    const int dropped = tile->Data->Index;
    ASSERT_TRUE(editor->slots[2]);
    const std::vector<int> stored = UserProfile::Deck();
    Drag(Point(tile->gameObject()), Point(editor->slots[2]->gameObject()), 20);
    Seconds(1);
    ASSERT_TRUE(editor->deck);
    ASSERT_GE(editor->deck->size(), 3u);
    EXPECT_EQ((*editor->deck)[2], dropped);
    EXPECT_EQ(UserProfile::Deck(), stored) << "the stored team waits for Confirm";
    EXPECT_TRUE(editor->DeckIsChanged());

    ASSERT_TRUE(editor->confirmButton);
    Tap(*editor->confirmButton.Get());
    Seconds(1);
    ASSERT_GE(UserProfile::Deck().size(), 3u);
    EXPECT_EQ(UserProfile::Deck()[2], dropped);
    EXPECT_FALSE(editor->DeckIsChanged());
    const int after = PowerCount::CalculatePower(false, 0);
    EXPECT_EQ(Text(kPower), std::to_string(after));
    // Back in the lobby the counter counts from the old power to the new one.
    StateManager::GoTo(S::MainLobby);
    Seconds(1.0f);
    EXPECT_EQ(Text(kCounter), std::to_string(before)) << "the count starts after the fade-in";
    Seconds(3);
    EXPECT_EQ(Text(kCounter), std::to_string(after));
}

TEST_F(TeamEditorLobbyTest, CloseRevertsTheWorkingTeamToTheStoredOne) {
    OpenEditor();
    UI_CharacterWidget* tile = BoxTile();
    ASSERT_TRUE(tile);
    const std::vector<int> stored = UserProfile::Deck();
    Drag(Point(tile->gameObject()), Point(editor->slots[1]->gameObject()), 20);
    Seconds(1);
    ASSERT_NE(*editor->deck, stored);
    Tap(*editor->closeButton.Get());
    Seconds(1);
    EXPECT_EQ(UserProfile::Deck(), stored);
    EXPECT_EQ(*editor->deck, stored);
    EXPECT_FALSE(editor->DeckIsChanged());
}

TEST_F(TeamEditorLobbyTest, TheCounterJumpsToTheDarkTeamsPowerWithoutCounting) {
    Seconds(3);
    StateManager::ToggleDarkMode(true);
    Frames(1);
    EXPECT_EQ(Text(kCounter), std::to_string(PowerCount::CalculatePower(true, 0)));
    EXPECT_NE(PowerCount::CalculatePower(true, 0), PowerCount::CalculatePower(false, 0));
}

}  // namespace
}  // namespace qm::test
