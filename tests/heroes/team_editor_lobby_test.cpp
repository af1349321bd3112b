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
#include "lobby/UI_MainScreen.h"
#include "lobby/map/UI_LevelInfo.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
constexpr const char* kPower = "UI Root/Camera/TeamPopup/TeamPopupFader/teamTrayNode/powerStatFader/Power";
constexpr const char* kCounter = "UI Root/Camera/PowerUI/Fader/Power";

// The editor is built with the lobby scene, so the tests can read it before its screen is opened.
// Two teams matter: editor->deck is the working one that drags change, UserProfile::Deck() the
// stored one, which waits for Confirm.
class TeamEditorLobbyTest : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        // The last level details shown may have left a quick loot behind.
        UI_LevelInfo::IsQuickLoot = false;
        // A failed ASSERT inside EnterLobby returns from that helper alone; the check on editor
        // below then keeps the test body from running without an editor.
        EnterLobby("team_player.sql");
        editor = UI_TeamPopup::Instance().Get();
        ASSERT_TRUE(editor);
    }
    // The editor is entered by way of the level details, with no frame between the two changes;
    // the 1.5 seconds let the entry finish before tiles are dragged or labels read.
    void OpenEditor() {
        StateManager::GoTo(S::LevelDetails);
        StateManager::GoTo(S::Team);
        Seconds(1.5f);
    }
    void TearDown() override {
        UI_LevelInfo::IsQuickLoot = false;
        LobbyHeroesTest::TearDown();
    }
    // Team slots count up from 0 and box places down from -1, so -1 is the front of the box.
    // Yields null when no tile with data stands there, hence the callers' checks.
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
    // Hero 0 is a real member of this team, so one 0 is right; a fourth place padded with 0 would
    // make it two.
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
    // True while the working team differs from the stored one; Confirm makes it false by storing,
    // Close by reverting.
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
    // Without this, a drop that missed would leave both teams equal, and the checks after Close
    // would pass with nothing reverted.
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
    // One frame is too short for a count, so finding the dark power here shows the jump.
    Frames(1);
    EXPECT_EQ(Text(kCounter), std::to_string(PowerCount::CalculatePower(true, 0)));
    // Were the two powers equal, the label would match without having changed.
    EXPECT_NE(PowerCount::CalculatePower(true, 0), PowerCount::CalculatePower(false, 0));
}

TEST_F(TeamEditorLobbyTest, AStallOrHeroesScreenClearsTheBlackoutByTheLobbysOriginOrAPayScreen) {
    struct Case {
        const char* name;
        S origin;    // UI_MainScreen::StateOrigin
        S previous;  // the state just left
        S screen;    // the state entered
        bool clears;
    };
    // The origin decides for stalls and the heroes screen: rows three and four have Stall and
    // Heroes as the state just left, yet the origins None and Zone keep the blackout. The pay
    // screen clears it even with origin None, coming from the lobby.
    const Case cases[] = {
        {"a chain begun on the heroes screen", S::Heroes, S::MainLobby, S::Stall, true},
        {"a chain begun on a stall", S::Stall, S::Zone, S::Heroes, true},
        {"the state just left is no origin", S::None, S::Stall, S::Stall, false},
        {"a chain begun on the map", S::Zone, S::Heroes, S::Heroes, false},
        {"a pay screen over the lobby", S::None, S::MainLobby, S::KeyStorePay, true},
    };
    Sprite* blackout = editor->teamBlackout.Get();
    ASSERT_TRUE(blackout);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fade begun by the case before could go on lowering the alpha that the next line sets
        // to 1.
        Tweens::Kill(&blackout->gameObject());
        blackout->SetAlpha(1);
        UI_MainScreen::SetStateOrigin(c.origin);
        StateManager::SetPreviousState(c.previous);
        StateManager::SetScreenState(c.screen);
        // The states are set by hand and come first, since the outcome depends on what they hold
        // when the event is raised.
        Events::Instance()->UI_On_Stall.Raise(true);
        Seconds(0.5f);
        EXPECT_EQ(blackout->Alpha(), c.clears ? 0.0f : 1.0f);
    }
}

TEST_F(TeamEditorLobbyTest, TheHeroBoxRestsAtItsFirstTileWhenBuiltAndWhenAHeroJoinsIt) {
    ScrollView* view = editor->scrollView.Get();
    ASSERT_TRUE(view);
    Panel* panel = view->GetPanel();
    ASSERT_TRUE(panel);
    auto expectAtRest = [&] {
        EXPECT_EQ(view->transform().LocalPosition(), Vec3(-271.5f, 101, 0));
        EXPECT_EQ(panel->ClipOffset(), Vec2(54.5f, 0));
        UI_CharacterWidget* first = BoxTile();
        ASSERT_TRUE(first);
        EXPECT_TRUE(panel->IsVisible(first->transform().Position()));
    };
    expectAtRest();
    // Scrolled away, then a newly unlocked hero joins the front of the box.
    panel->MoveRelative({-300, 0});
    std::shared_ptr<HeroData> outside;
    for (const auto& h : HeroDB::GetAllData())
        if (h && std::find(editor->deck->begin(), editor->deck->end(), h->Index) == editor->deck->end()) outside = h;
    ASSERT_TRUE(outside);
    editor->AddHeroToTopDeck(outside->Index);
    expectAtRest();
    ASSERT_TRUE(BoxTile());
    // Compares the pointers: the front tile must hold the very HeroData object that HeroDB handed
    // out, not an equal copy.
    EXPECT_EQ(BoxTile()->Data, outside);
}

TEST_F(TeamEditorLobbyTest, SlotsStandHalfATileGapApartInTheirRowAndUnderTheirTiles) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const auto& slots = dark ? editor->slots_Dark : editor->slots;
        const auto& tiles = dark ? editor->cacWidgets_Dark : editor->cacWidgets;
        ASSERT_EQ(slots.size(), 5u);
        ASSERT_GE(tiles.size(), 5u);
        const float x0 = slots[0]->transform().LocalPosition().x;
        for (std::size_t i = 0; i < 5; ++i) {
            // Slot 4 thus stands 4 * 58 = 232 from slot 0. Slots and tiles are compared by world
            // position and scale, since local values count from their own parents; the first five
            // tiles in the list are the slots' partners.
            EXPECT_EQ(slots[i]->transform().LocalPosition().x - x0, 58.0f * static_cast<float>(i)) << i;
            EXPECT_NEAR(slots[i]->transform().Position().x, tiles[i]->transform().Position().x, 0.01f) << i;
            EXPECT_NEAR(slots[i]->transform().LossyScale().x, tiles[i]->transform().LossyScale().x, 0.001f) << i;
        }
    }
}

TEST_F(TeamEditorLobbyTest, TheLevelDetailsShowTheTeamTrayUnlessTheLevelInfoOffersAQuickLoot) {
    for (bool quickLoot : {false, true}) {
        SCOPED_TRACE(quickLoot ? "quick loot" : "a level to play");
        // Set before the state change, so that the flag is in place when the level details open.
        UI_LevelInfo::IsQuickLoot = quickLoot;
        StateManager::GoTo(S::LevelDetails);
        Seconds(1);
        ASSERT_TRUE(editor->TeamPopupFader);
        EXPECT_EQ(editor->TeamPopupFader->Alpha(), quickLoot ? 0.0f : 1.0f);
        // Back to the lobby, so that the second pass enters the level details afresh instead of
        // asking for the state it is already in.
        StateManager::GoTo(S::MainLobby);
        Seconds(1);
    }
}

}  // namespace
}  // namespace qm::test
