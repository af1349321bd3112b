// The arena lobby over the lobby scene as the game builds it: the arena team is a light team,
// so the team editor under the arena shows light mode while the game is in dark mode, and dark
// mode again once the arena is closed.
#include <gtest/gtest.h>

#include "arena/ArenaRegistration.h"
#include "arena/UI_ArenaPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "lobby/UI_MainScreen.h"
#include "shell/state/Events.h"
#include "platform/ui/Sprite.h"
#include "shell/state/StateManager.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

class ArenaOverLobby : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        RegisterArena();
    }
    void TearDown() override {
        StateManager::SetDarkMode(false);
        UI_ArenaPopup::Reset();
        LobbyHeroesTest::TearDown();
    }
    // The arena opened by a tap on the lobby's arena button (null when it did not open).
    UI_ArenaPopup* OpenArena() {
        GameObject* icon = Find("UI Root/Camera/MainScreen/Fader/ArenaWidget/Icon");
        if (!icon) return nullptr;
        Tap(*icon);
        Seconds(2);
        return UI_ArenaPopup::Instance().Get();
    }
};

TEST_F(ArenaOverLobby, TheTeamEditorShowsLightModeWhileTheArenaIsOpen) {
    // A player with dark mode unlocked and the arena open to them.
    EnterLobby("../../offers/fixtures/offer_player.sql");
    Seconds(4);
    ASSERT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
    ASSERT_TRUE(UserProfile::IsDarkModeUnlocked());
    ASSERT_TRUE(UserProfile::IsArenaPossible());
    UI_TeamPopup* team = UI_TeamPopup::Instance().Get();
    ASSERT_NE(team, nullptr);
    StateManager::SetDarkMode(true);
    team->OnDarkMode(true);
    ASSERT_EQ(team->teamBG->SpriteName(), "StoneBGframeDark");
    UI_ArenaPopup* lobby = OpenArena();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(team->teamBG->SpriteName(), "StoneBGframe") << "the arena team is light";
    lobby->BackPressed();
    Seconds(1);
    EXPECT_FALSE(UI_ArenaPopup::Instance());
    EXPECT_EQ(team->teamBG->SpriteName(), "StoneBGframeDark") << "dark again over the lobby";
}

// The hero details opened from the arena's team editor: the lobby steps aside and sends the
// hero screen back to the arena; when the arena's screen comes back, so does the lobby.
TEST_F(ArenaOverLobby, TheHeroDetailsReturnToTheArena) {
    EnterLobby("../../offers/fixtures/offer_player.sql");
    Seconds(4);
    UI_ArenaPopup* lobby = OpenArena();
    ASSERT_NE(lobby, nullptr);
    Events* hub = Events::Instance().Get();
    ASSERT_NE(hub, nullptr);
    hub->UI_LAUNCH_HEROINFO(true, HeroDB::GetData(0));
    EXPECT_TRUE(lobby->heroinfo);
    EXPECT_FALSE(lobby->WindowNode->ActiveInHierarchy());
    EXPECT_EQ(UI_MainScreen::StateOrigin(), Enums::ScreenState::Arena);
    hub->UI_LAUNCH_ARENA(true);
    EXPECT_FALSE(lobby->heroinfo);
    EXPECT_TRUE(lobby->WindowNode->ActiveInHierarchy());
}

}  // namespace
}  // namespace qm::test
