// Closing the store refreshes what a purchase in it may have changed: the lobby's team dot
// follows the heroes the player can now level up, even when nothing else redrew it.
#include <gtest/gtest.h>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "lobby/UI_MainScreen.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/StateManager.h"
#include "shop/ShopRegistration.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

class StoreClose : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        RegisterShop();
        PopupRegistry::RegisterTemplates();
        UI_ShopPopup::Reset();
    }
    void TearDown() override {
        UI_ShopPopup::Reset();
        LobbyHeroesTest::TearDown();
    }
};

TEST_F(StoreClose, LeavingTheShopRedrawsTheLobbysTeamDot) {
    EnterLobby("team_player.sql");
    UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
    ASSERT_NE(lobby, nullptr);
    Sprite* dot = lobby->teamNotification.Get();
    ASSERT_NE(dot, nullptr);
    ASSERT_FALSE(dot->gameObject().ActiveSelf()) << "the fixture's heroes have nothing to do";

    StateManager::GoTo(SS::Shop);
    Frames(3);
    ASSERT_TRUE(UI_NewStore::instance());
    ASSERT_TRUE(UI_ShopPopup::Instance());
    // A hero of the team gets what its next level costs while the store is open, as a market
    // purchase would give it.
    const int hero = UserProfile::Deck().front();
    const std::shared_ptr<HeroData> data = HeroDB::GetData(hero);
    ASSERT_TRUE(data);
    UserProfile::AddTokens(hero, data->TokenCost(), false);
    UserProfile::SetGold(UserProfile::Gold() + 1000000);
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    ASSERT_TRUE(data->IsReadyToLevelUp());

    StateManager::GoTo(SS::MainLobby);
    Seconds(1);
    EXPECT_FALSE(UI_NewStore::instance()) << "leaving the Shop state closes the store";
    EXPECT_TRUE(dot->gameObject().ActiveSelf()) << "the closed store redrew the team dot";
}

}  // namespace
}  // namespace qm::test
