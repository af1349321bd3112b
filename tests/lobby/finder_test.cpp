// The item finder as the lobby builds it: its sections by book, the row that switches the level
// mode and opens the level, the notes for items found elsewhere, a locked row, and closing back
// to the lobby; for the team player of the heroes' fixtures (eight Forest levels won).
#include <gtest/gtest.h>

#include "data/AmuletDB.h"
#include "data/GameSession.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "lobby/ItemPopCell.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/map/MapArt.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "shell/state/StateManager.h"
#include "shell/util/TableView.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;
using LD = Enums::LevelDrop;

// Shares the steps the tests have in common: Enter prepares the player and the lobby, Open brings
// up the finder for an item, and Cell fetches a drawn row. Enter has to come first, as it loads
// the levels and builds the lobby that the others work on.
class FinderTest : public LobbyHeroesTest {
protected:
    void TearDown() override {
        // The limit is a static shared by the whole test program, so the value lowered by Enter is
        // put back before the base class cleans up.
        Tuning::LightModeMaxLevel = savedMax_;
        LobbyHeroesTest::TearDown();
    }
    // The team player; with normalOpen the Normal mode opens on the player's eight light levels
    // and the first Normal Forest level is won with two stars.
    bool Enter(bool normalOpen) {
        // Levels are loaded and the limit is lowered before the lobby is built. The Normal
        // progress is written after that, but before a finder opens, so its rows can show the
        // stars. The result is false only when Normal mode was asked for and is switched off; the
        // callers then skip their test.
        LevelDB::Init();
        if (normalOpen) Tuning::LightModeMaxLevel = 8;
        EnterLobby("team_player.sql");
        if (normalOpen) {
            if (!UserProfile::LevelNormalUnlock()) return false;
            UserProfile::UnlockNewMode();
            UserProfile::SetLevelProgress(Enums::ModeType::Normal, Enums::StageType::Forest, {{2, true}});
        }
        return true;
    }
    UI_ItemPopup& Open(LD drop) {
        // The drop travels with the state change and decides what the finder lists. The 40 frames
        // let it be built and settle. The returned reference lasts only as long as the finder,
        // which goes away after leaving the item details.
        StateManager::GoTo(SS::ItemDetails, drop);
        Frames(40);
        UI_ItemPopup* popup = UI_ItemPopup::Instance().Get();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // The drop of the first Forest level of the light book that is a hero token.
    static LD FirstForestToken() {
        // GetStage answers for the current light or dark mode, so this has to be called while the
        // light mode is on. It returns None when the stage is missing or has no token.
        const auto levels = LevelDB::GetStage(Enums::StageType::Forest);
        if (levels)
            for (const auto& row : *levels)
                if (Enums::IsDropToken(MapArt::DropOf(*row))) return MapArt::DropOf(*row);
        return LD::None;
    }
    // The drawn cell of row i, scrolled into view.
    static ItemPopCell* Cell(UI_ItemPopup& popup, int i) {
        // Rows out of view may have no cell, so the table jumps first and gets three frames to
        // draw. The result is null if the row still has none. Finish with one cell before asking
        // for the next, as that scrolls the table again.
        popup._tableView.Get()->JumpToIndex(i);
        Frames(3);
        GameObject* o = popup.GetTutorialItem(i);
        return o ? o->GetComponent<ItemPopCell>() : nullptr;
    }
    static UI_ZonePopup& Map() { return *UI_ZonePopup::Instance().Get(); }
    // Looks at the whole chain of parents, so a label that is active itself but sits under a
    // hidden parent counts as not shown. An empty handle counts as not shown too.
    static bool Shown(const Handle<Label>& h) { return h.Get() && h.Get()->gameObject().ActiveInHierarchy(); }

    // Taken when the fixture is constructed, before Enter can lower the limit.
    int savedMax_ = Tuning::LightModeMaxLevel;
};

TEST_F(FinderTest, ANormalOpenLightFinderListsBothBooksAndARowSwitchesTheMode) {
    if (!Enter(true)) GTEST_SKIP() << "the feature switch \"Normal\" is off in the shipped tables";
    const LD token = FirstForestToken();
    ASSERT_NE(token, LD::None);
    UI_ItemPopup& popup = Open(token);
    const auto& rows = popup.Rows();
    ASSERT_FALSE(rows.empty());
    // Easy first, then Normal; each section opens with its own stage headers.
    int firstNormal = -1, normalHeader = -1;
    // One pass finds the first Normal row, which should be the section's header, and the first
    // Normal level with stars, which is the one Enter marked as won.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (rows[i]->LevelMode == Enums::LevelMode::Normal && normalHeader < 0) normalHeader = i;
        if (rows[i]->LevelMode == Enums::LevelMode::Normal && !rows[i]->IsStage && rows[i]->StarProgress > 0 &&
            firstNormal < 0)
            firstNormal = i;
        // Comparing neighbours is enough: once a row is Normal, the next must be Normal too, so no
        // Easy row can follow anywhere below.
        if (i > 0 && rows[i - 1]->LevelMode == Enums::LevelMode::Normal) {
            EXPECT_EQ(rows[i]->LevelMode, Enums::LevelMode::Normal) << "row " << i << ": the sections interleave";
        }
    }
    // Above zero, not just found: at least one Easy row must come first.
    ASSERT_GT(normalHeader, 0);
    EXPECT_TRUE(rows[0]->IsStage);
    EXPECT_TRUE(rows[static_cast<std::size_t>(normalHeader)]->IsStage);
    ASSERT_GT(firstNormal, normalHeader) << "the won Normal level carries the token";

    ItemPopCell* easyHeader = Cell(popup, 0);
    ASSERT_NE(easyHeader, nullptr);
    EXPECT_EQ(easyHeader->type.Get()->Text(), "-" + LanguageManager::Get("levelModeEasy"));
    EXPECT_TRUE(easyHeader->type.Get()->gameObject().ActiveSelf());
    ItemPopCell* header = Cell(popup, normalHeader);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->type.Get()->Text(), "-" + LanguageManager::Get("levelModeNormal"));

    // The Normal row stores the Normal mode before its level details open.
    ASSERT_EQ(Quillmoor_UserDataMgr::GetInstance().LevelModeIndex(), Enums::LevelMode::Easy);
    Enums::LevelMode modeWhenDetailsOpened = Enums::LevelMode::Easy;
    // The mode is captured at the moment the details open. Reading it after the tap would also
    // pass if the mode were stored too late for the details to use it. The variable starts as
    // Easy, so a missing event fails the check as well.
    auto sub = Events::Instance()->UI_On_LevelDetails.Subscribe([&](bool on, std::shared_ptr<StarNodeData>) {
        if (on) modeWhenDetailsOpened = Quillmoor_UserDataMgr::GetInstance().LevelModeIndex();
    });
    ItemPopCell* row = Cell(popup, firstNormal);
    ASSERT_NE(row, nullptr);
    Tap(*row->_startGo.Get());
    Frames(10);
    EXPECT_EQ(StateManager::ScreenState(), SS::LevelDetails);
    EXPECT_EQ(modeWhenDetailsOpened, Enums::LevelMode::Normal);
    // This refers to a row owned by the finder, so it is used before the frames further down,
    // after which the finder is gone.
    const StarNodeData& picked = *rows[static_cast<std::size_t>(firstNormal)];
    EXPECT_EQ(GameSession::CurrentStage, picked.Stage);
    EXPECT_EQ(GameSession::CurrentLevelIndex, picked.LevelIndex);
    ASSERT_TRUE(UI_ZonePopup::SelectedLevelData);
    // Stage and index alone do not tell the books apart, so the record itself is compared with the
    // one looked up for Normal.
    EXPECT_EQ(UI_ZonePopup::SelectedLevelData, LevelDB::GetSubLevel(picked.Stage, picked.LevelIndex,
                                                                      Enums::LevelMode::Normal))
        << "the details show the Normal book's level";
    Frames(30);
    EXPECT_FALSE(UI_ItemPopup::Instance()) << "leaving the item details closes the finder";
}

TEST_F(FinderTest, DarkModeListsTheDarkBookAloneWithoutBookLabels) {
    if (!Enter(true)) GTEST_SKIP() << "the feature switch \"Normal\" is off in the shipped tables";
    // The mode changes before GetStage and Open are called, since both follow the current mode.
    StateManager::SetDarkMode(true);
    Frames(3);
    // A dark Forest level's drop.
    LD drop = LD::None;
    // Levels without a drop and multiplier drops are passed over, because the finder needs a
    // concrete item to list.
    if (const auto levels = LevelDB::GetStage(Enums::StageType::Forest))
        for (const auto& r : *levels)
            if (MapArt::DropOf(*r) != LD::None && !MapArt::IsMultiplierDrop(*r)) {
                drop = MapArt::DropOf(*r);
                break;
            }
    ASSERT_NE(drop, LD::None);
    UI_ItemPopup& popup = Open(drop);
    ASSERT_FALSE(popup.Rows().empty());
    // Rows of the dark book carry the Easy value as well, so the level mode cannot identify them;
    // IsDark on the level record is what proves the book, checked at the end.
    for (const auto& r : popup.Rows()) EXPECT_EQ(r->LevelMode, Enums::LevelMode::Easy);
    ItemPopCell* header = Cell(popup, 0);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->type.Get()->gameObject().ActiveSelf());
    // Row 0 is the stage header, so row 1 is the first level beneath it.
    ItemPopCell* level = Cell(popup, 1);
    ASSERT_NE(level, nullptr);
    const StarNodeData& r = *popup.Rows()[1];
    EXPECT_EQ(level->node.Get()->MyNodeData->MyLevelData, LevelDB::GetSubLevel(r.Stage, r.LevelIndex, Enums::LevelMode::Easy));
    EXPECT_TRUE(level->node.Get()->MyNodeData->MyLevelData->IsDark);
}

// Which note shows for the kind of item and the mode.
TEST_F(FinderTest, NotesForItemsFoundElsewhere) {
    // Without Normal mode Enter cannot fail, so its result needs no check here.
    Enter(false);
    LD plainGem = LD::None;
    // Picks the first material that is not gold, so the case does not depend on one particular
    // gem.
    for (LD d : Enums::Values<LD>())
        if (Enums::IsDropMaterial(d) && !AmuletDB::IsMaterialGold(d) && plainGem == LD::None) plainGem = d;
    ASSERT_NE(plainGem, LD::None);
    enum Note { NoNote, DarkOnly, LightOnly };
    struct Case {
        LD drop;
        bool dark;
        Note note;
    } cases[] = {{LD::ingredient_00_Basil, true, LightOnly}, {LD::ingredient_00_Basil, false, NoNote},
                 {plainGem, false, DarkOnly},                 {plainGem, true, NoNote},
                 {FirstForestToken(), false, NoNote}};
    for (const Case& c : cases) {
        // Each round starts from the lobby, and the mode is switched there before the finder opens
        // for the new item.
        StateManager::GoTo(SS::MainLobby);
        Frames(30);
        StateManager::SetDarkMode(c.dark);
        Frames(3);
        UI_ItemPopup& popup = Open(c.drop);
        const std::string what = std::string(Enums::ToString(c.drop)) + (c.dark ? " in dark mode" : " in light mode");
        // Both labels are checked in every case, so a wrong note showing next to the right one
        // fails too. An ingredient gets its note in dark mode, a gem in light mode.
        EXPECT_EQ(Shown(popup.lightModeOnlyLabel), c.note == LightOnly) << what;
        EXPECT_EQ(Shown(popup.darkModeOnlyLabel), c.note == DarkOnly) << what;
        EXPECT_FALSE(Shown(popup.chestsOnlyLabel)) << what;
        // The finder is closed and given time to disappear, so that the next Open does not pick up
        // the old one.
        popup.OnCloseClicked();
        Frames(30);
    }
}

TEST_F(FinderTest, ALockedRowOnlyShakesItsLock) {
    Enter(false);
    UI_ItemPopup& popup = Open(FirstForestToken());
    int locked = -1;
    // Zero stars marks a level the player has not won; headers are skipped because they are not
    // levels.
    for (int i = 0; i < static_cast<int>(popup.Rows().size()); ++i)
        if (!popup.Rows()[i]->IsStage && popup.Rows()[i]->StarProgress == 0) {
            locked = i;
            break;
        }
    ASSERT_GE(locked, 0) << "the token drops beyond the player's eight levels too";
    ItemPopCell* cell = Cell(popup, locked);
    ASSERT_NE(cell, nullptr);
    // Remembered before the click, so the check below can show that a locked row does not select
    // its level.
    const auto level = GameSession::CurrentLevelIndex;
    cell->OnClick();
    Frames(5);
    // Five frames fall inside the punch, while the scale is away from 1. After a longer wait it
    // could be back at rest and the check would fail.
    EXPECT_NE(cell->node.Get()->LockSprite.Get()->gameObject().transform().LocalScale().x, 1.0f) << "the lock punches";
    EXPECT_EQ(StateManager::ScreenState(), SS::ItemDetails);
    EXPECT_EQ(GameSession::CurrentLevelIndex, level);
    EXPECT_TRUE(UI_ItemPopup::Instance());
}

// A level opened from a finder over the hero roster: Back from its details returns to the finder
// with the same item, and the finder's Close then returns to the roster.
TEST_F(FinderTest, BackFromALevelOfARosterFinderReturnsToTheFinder) {
    Enter(false);
    // The roster is entered first so that the finder has it as the place to return to, instead of
    // the lobby.
    StateManager::GoTo(SS::Heroes);
    Frames(30);
    const LD token = FirstForestToken();
    UI_ItemPopup& popup = Open(token);
    int won = -1;
    // Looks for a level with stars, because a locked row would not open its details.
    for (int i = 0; i < static_cast<int>(popup.Rows().size()); ++i)
        if (!popup.Rows()[i]->IsStage && popup.Rows()[i]->StarProgress > 0) {
            won = i;
            break;
        }
    ASSERT_GE(won, 0) << "the token drops in one of the player's eight won levels";
    ItemPopCell* row = Cell(popup, won);
    ASSERT_NE(row, nullptr);
    Tap(*row->_startGo.Get());
    Frames(30);
    ASSERT_EQ(StateManager::ScreenState(), SS::LevelDetails);
    Map().BackClicked();
    Frames(40);
    EXPECT_EQ(StateManager::ScreenState(), SS::ItemDetails);
    ASSERT_TRUE(UI_ItemPopup::Instance());
    // The item has to survive the trip through the level details, although the finder was closed
    // on the way and built again.
    EXPECT_EQ(UI_ItemPopup::LevelDrop(), token);
    // The finder is fetched anew because the earlier reference belongs to the one that closed when
    // the level opened.
    UI_ItemPopup::Instance().Get()->OnCloseClicked();
    Frames(40);
    EXPECT_EQ(StateManager::ScreenState(), SS::Heroes);
}

TEST_F(FinderTest, ClosingAStallFinderReturnsToTheLobbyAndResetsTheIslands) {
    Enter(false);
    // Without a drop the finder opens in its ingredient form, titled with the level selection text
    // instead of an item name.
    UI_ItemPopup& popup = Open(LD::None);
    EXPECT_TRUE(popup.isIngredient);
    EXPECT_TRUE(UI_ItemPopup::BubbleScreenWasLoaded);
    EXPECT_EQ(UI_MainScreen::StateOrigin(), SS::ItemDetails);
    EXPECT_EQ(popup.itemNameLabels[0].Get()->Text(), LanguageManager::Get("level_levelselect"));
    // A level opened from the finder moved the map's focus; the close brings it back.
    UI_ZonePopup* map = UI_ZonePopup::Instance().Get();
    ASSERT_NE(map, nullptr);
    const Enums::StageType before = UI_ZonePopup::FocusedStage;
    // Only the stage is filled in, which is enough to move the focus to the Beach.
    auto other = std::make_shared<StarNodeData>();
    other->Stage = Enums::StageType::Beach;
    map->NodeClickedFromItemPopup(other);
    // Makes sure the focus really moved; otherwise finding the old stage after the close would
    // prove nothing.
    ASSERT_EQ(UI_ZonePopup::FocusedStage, Enums::StageType::Beach);
    popup.OnCloseClicked();
    // No frames run between the close and these two checks, so the state and the focus must change
    // at once. Only the finder itself lingers until its closing sequence ends.
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_EQ(UI_ZonePopup::FocusedStage, before);
    Frames(40);
    EXPECT_FALSE(UI_ItemPopup::Instance()) << "the closing sequence destroys the finder";
}

}  // namespace
}  // namespace qm::test
