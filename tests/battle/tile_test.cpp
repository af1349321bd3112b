/*
 * Checks the rules of a single tile: the weighted colour draw, what may be selected, matched or
 * moved, its neighbours and swipes, its sprites, enemy attacks and the way back to a loose tile.
 * The fixture builds the scene and runs one frame, after which At(column, row) finds tiles on a
 * board of 7 columns and 5 rows, with row 0 at the bottom. Several tests run a table of cases on
 * one tile, so each case first puts the tile into a known state. Settings such as dark mode,
 * diagonals and tile weights are static and shared by whatever runs after them.
 */
#include <string>
#include <vector>

#include "data/ColorList.h"
#include "platform/ui/SpriteAnimation.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

class TileTest : public BoardTest {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use the
    // pointers from At for cells on the board without checking them.
    void SetUp() override {
        BoardTest::SetUp();
        BuildScene();
        Frames(1);
        ASSERT_NE(At(0, 0), nullptr);
    }
};

using Weights = LevelManager::TileWeightTable;

TEST_F(TileTest, DrawnColoursLowerTheirWeightTowardsTen) {
    struct Case {
        const char* name;
        Weights table;
        std::vector<int> weightsAfterEachDraw;  // of the first entry
    };
    // The values fit 95% of the previous weight, rounded with halves going to the even number: 90
    // gives 85.5 and becomes 86, while 30 gives 28.5 and becomes 28. Rounding halves upwards would
    // break the second case. At 10 the weight stops falling.
    const Case cases[] = {
        {"a weight of 100", {{TT::Red, 100}}, {95, 90, 86, 82, 78}},
        {"a weight of 30", {{TT::Red, 30}}, {28, 27, 26}},
        {"a weight of 10 stays", {{TT::Red, 10}}, {10, 10, 10}},
        {"a weight of 11", {{TT::Red, 11}}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelManager::TileWeights = c.table;
        // With a single entry the draw can only give Red, so the weight is the one thing that
        // changes from draw to draw.
        for (int expected : c.weightsAfterEachDraw) {
            EXPECT_EQ(Tile::RandomTile(true), TT::Red);
            EXPECT_EQ(LevelManager::TileWeights[0].second, expected);
        }
    }
}

TEST_F(TileTest, AnUnusableWeightTableGivesRedWithAWarningAndStaysAsItIs) {
    // Three ways to have nothing to draw: no entries, weights that add up to 0, and only the
    // Randomize entry, which is no colour for a tile.
    const Weights cases[] = {{}, {{TT::Red, 0}, {TT::Blue, 0}}, {{TT::Randomize, 5}}};
    for (const Weights& table : cases) {
        LevelManager::TileWeights = table;
        // A new capture for each table: 40 draws may warn once, but the next table has to warn
        // again, so the warning cannot be given just once per run.
        LogCapture log;
        // A board fills itself from the table again and again: the table is told once.
        for (int i = 0; i < 40; ++i) EXPECT_EQ(Tile::RandomTile(false), TT::Red);
        EXPECT_EQ(log.Count("TILE WEIGHT PROBLEM"), 1);
        EXPECT_EQ(LevelManager::TileWeights, table);
    }
}

TEST_F(TileTest, TheDrawWalksTheTableInTheOrderItWasFilled) {
    // Find a seed whose first draw from [0, 2) is 0: the first entry of the table wins.
    std::uint32_t seed = 1;
    // Searching for the seed keeps the test independent of the numbers the generator gives for a
    // particular one. The loop has no upper limit and ends at the first seed that fits.
    for (;; ++seed) {
        Random::Seed(seed);
        if (Random::Range(0, 2) == 0) break;
    }
    for (auto [first, second] : {std::pair{TT::Green, TT::Red}, std::pair{TT::Red, TT::Green}}) {
        // The weights add up to 2, matching the Range(0, 2) used in the search. Seeding again
        // repeats the draw of 0, so swapping the entries must swap the result; a walk in colour
        // order would give the same colour both times.
        LevelManager::TileWeights = {{first, 1}, {second, 1}};
        Random::Seed(seed);
        EXPECT_EQ(Tile::RandomTile(true), first);
    }
}

TEST_F(TileTest, WhatASpecialtyAndAColourAllow) {
    struct Case {
        TT colour;
        TS specialty;
        bool matched;
        bool selectable, matchable, moveable;
    };
    // Being matched only takes away the selection. A locked tile keeps its place but can still be
    // part of a match, an exploding one can only move, and slime can be moved but never matched.
    // Locked brick, unlike a locked colour, does not match either.
    const Case cases[] = {
        {TT::Red, TS::Standard, false, true, true, true},
        {TT::Red, TS::Standard, true, false, true, true},
        {TT::Pink, TS::Power, false, true, true, true},
        {TT::Blue, TS::Skill, false, true, true, true},
        {TT::Green, TS::Locked, false, false, true, false},
        {TT::Green, TS::Destructible, false, false, false, false},
        {TT::Yellow, TS::Exploding, false, false, false, true},
        {TT::Slime, TS::Standard, false, true, false, true},
        {TT::Brick, TS::Locked, false, false, false, false},
        {TT::Brick, TS::Destructible, false, false, false, false},
    };
    Tile* t = At(2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.colour) + " " + Enums::ToString(c.specialty) + (c.matched ? " matched" : ""));
        // The tile is reused, so it returns to Standard before the new colour is set, and the
        // case's specialty is applied with that colour already in place.
        t->SetSpecialty(TS::Standard);
        t->TileType = c.colour;
        t->SetSpecialty(c.specialty);
        t->SetMatched(c.matched);
        EXPECT_EQ(t->Selectable(), c.selectable);
        EXPECT_EQ(t->IsMatchable(), c.matchable);
        EXPECT_EQ(t->IsMoveable(), c.moveable);
    }
}

TEST_F(TileTest, NeighboursStopAtTheEdgesOfTheBoard) {
    Tile* corner = At(0, 0);
    EXPECT_EQ(corner->LeftTile(), nullptr);
    EXPECT_EQ(corner->UnderTile(), nullptr);
    EXPECT_EQ(corner->LeftUpperTile(), nullptr);
    EXPECT_EQ(corner->LeftUnderTile(), nullptr);
    EXPECT_EQ(corner->RightUnderTile(), nullptr);
    EXPECT_EQ(corner->RightTile(), At(1, 0));
    EXPECT_EQ(corner->UpperTile(), At(0, 1));
    EXPECT_EQ(corner->RightUpperTile(), At(1, 1));
    Tile* top = At(3, 4);
    EXPECT_EQ(top->UpperTile(), nullptr);
    EXPECT_EQ(top->LeftUpperTile(), nullptr);
    EXPECT_EQ(top->LeftUnderTile(), At(2, 3));
    EXPECT_EQ(top->GetTileByMove(SelectionMoves::DownRight), At(4, 3));
    // Cancel and None name no direction, so they lead to no tile, just like a step off the board.
    EXPECT_EQ(top->GetTileByMove(SelectionMoves::Cancel), nullptr);
    EXPECT_EQ(top->GetTileByMove(SelectionMoves::None), nullptr);
    Tile* middle = At(3, 2);
    // A board index is row x 7 + column, so column 3 of row 2 is 17. Up and under are 17 + 7 and
    // 17 - 7, left and right are 17 - 1 and 17 + 1.
    EXPECT_EQ(Indexes(middle->AdjacentTiles()), (std::vector<int>{24, 10, 16, 18})) << "up, under, left, right";
    // Missing neighbours are left out and not returned as null, so the position in the list does
    // not tell the direction.
    EXPECT_EQ(Indexes(corner->AdjacentTiles()), (std::vector<int>{7, 1}));
    // A tile counts as adjacent to itself and as surrounding itself. A caller that wants only
    // other tiles has to exclude it.
    EXPECT_TRUE(middle->IsAdjacentToTile(middle));
    EXPECT_TRUE(middle->IsAdjacentToTile(At(3, 3)));
    EXPECT_FALSE(middle->IsAdjacentToTile(At(4, 3))) << "a diagonal is no adjacent tile";
    EXPECT_FALSE(middle->IsAdjacentToTile(nullptr));
    EXPECT_TRUE(middle->IsSurroundingTile(At(4, 3)));
    EXPECT_TRUE(middle->IsSurroundingTile(middle));
    EXPECT_FALSE(middle->IsSurroundingTile(At(5, 2)));
    EXPECT_FALSE(middle->IsSurroundingTile(nullptr));
}

TEST_F(TileTest, SwipesNeedASelectableNeighbourAndDiagonalsTheOption) {
    Tile* t = At(3, 2);
    EXPECT_TRUE(t->CanSwipeRight());
    EXPECT_FALSE(t->CanSwipeUpLeft()) << "diagonal option off";
    EXPECT_FALSE(t->CanSwipe(SelectionMoves::Cancel));
    EXPECT_FALSE(At(0, 0)->CanSwipeLeft()) << "off the board";
    // Column 4 is the right neighbour of the tile at column 3, so the swipe that was allowed above
    // is now refused because of the neighbour's state, not the tile's own.
    At(4, 2)->SetMatched(true);
    EXPECT_FALSE(t->CanSwipeRight()) << "a matched neighbour";
    At(2, 2)->SetSpecialty(TS::Locked);
    EXPECT_FALSE(t->CanSwipeLeft()) << "a locked neighbour";
    // The upper left and lower right neighbours were not changed above, so the option alone makes
    // these two swipes possible. It does not help the corner tile, which has no cell there.
    UserProfile::SetIsDiagonals(true);
    EXPECT_TRUE(t->CanSwipeUpLeft());
    EXPECT_TRUE(t->CanSwipeDownRight());
    EXPECT_FALSE(At(0, 0)->CanSwipeDownLeft());
}

TEST_F(TileTest, TheMultiplierStaysWithinOneAndTheMaximum) {
    Tile* t = At(1, 1);
    // Values outside 1 to 6 are pulled to the nearer end and not rejected: -3 is stored as 1 and 9
    // as 6.
    for (auto [set, stored] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{4, 4}, std::pair{6, 6}, std::pair{9, 6}}) {
        t->SetMultiplier(set);
        EXPECT_EQ(t->Multiplier(), stored) << set;
    }
}

TEST_F(TileTest, TheLookOfAColourNamesItsSprites) {
    struct Case {
        const char* name;
        TT colour;
        int multiplier;
        bool dark, diagonal;
        const char* body;
        const char* frame;
        const char* icon;
    };
    // Above multiplier 1 the body gets a fixed 1, while the icon gets the multiplier less one:
    // Blue with 3 has the body Tile_Blue1 and the icon Blue2. The _dark suffix goes on the body
    // only and stands before _diagonal, which goes on body and frame. The icon has neither.
    const Case cases[] = {
        {"plain", TT::Red, 1, false, false, "Tile_Red", "TileHighlight", "Red_tileicon_00"},
        {"power", TT::Blue, 3, false, false, "Tile_Blue1", "TileHighlight_special", "tile_icon_special_Blue2"},
        {"heart in a dark battle", TT::Pink, 1, true, false, "Tile_Pink_dark", "TileHighlight", "Pink_tileicon_00"},
        {"power, dark and diagonal", TT::Red, 2, true, true, "Tile_Red1_dark_diagonal", "TileHighlight_special_diagonal",
         "tile_icon_special_Red1"},
    };
    Tile* t = At(4, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode, option and multiplier are set before SetTileType, since the sprite names chosen
        // there depend on all three.
        StateManager::SetDarkMode(c.dark);
        UserProfile::SetIsDiagonals(c.diagonal);
        t->SetMultiplier(c.multiplier);
        t->SetTileType(c.colour, true);
        EXPECT_EQ(t->TileSprite->SpriteName(), c.body);
        EXPECT_EQ(t->HighlightFrame->SpriteName(), c.frame);
        EXPECT_EQ(t->Icon->SpriteName(), c.icon);
        EXPECT_TRUE(t->Icon->gameObject().ActiveSelf());
        EXPECT_EQ(t->TileSprite->Width(), t->TileSprite->NaturalWidth()) << "made pixel-perfect";
        if (c.multiplier > 1 && c.diagonal) {
            EXPECT_EQ(t->HighlightFrame->Width(), 44);
            EXPECT_EQ(t->HighlightFrame->Height(), 44);
        }
    }
    // Puts the static settings back so that the last case does not colour the checks below. The
    // multiplier returns to 1 because only the plain icon has an _off form.
    StateManager::SetDarkMode(false);
    UserProfile::SetIsDiagonals(false);
    LevelManager::SetUnlockedTiles({});
    t->SetMultiplier(1);
    t->SetTileType(TT::Green, true);
    EXPECT_EQ(t->Icon->SpriteName(), "Green_tileicon_00_off") << "no hero of the colour";
    // Brick and slime have one body sprite without a colour in its name, and no icon.
    for (auto [colour, body] : {std::pair{TT::Brick, "TileBlock"}, std::pair{TT::Slime, "splash_fx_08"}}) {
        t->SetTileType(colour, true);
        EXPECT_EQ(t->TileSprite->SpriteName(), body);
        EXPECT_FALSE(t->Icon->gameObject().ActiveSelf());
    }
}

TEST_F(TileTest, SpecialtiesShowTheirOverlayAndTheSameValueChangesNothing) {
    Tile* t = At(2, 3);
    Sprite* overlay = t->SpecialtySprite.Get();
    EXPECT_FALSE(overlay->gameObject().ActiveSelf());
    t->SetSpecialty(TS::Destructible);
    EXPECT_TRUE(overlay->gameObject().ActiveSelf());
    EXPECT_EQ(overlay->SpriteName(), "TileBloby_00");
    EXPECT_EQ(overlay->Alpha(), 1);
    ASSERT_NE(t->SpecialtyTween.Get(), nullptr);
    EXPECT_TRUE(t->SpecialtyTween->Enabled());
    EXPECT_EQ(t->SpecialtyTween->NamePrefix(), "TileBloby_");
    EXPECT_TRUE(t->SpecialtyTween->loop);
    // Leaving Destructible has to stop the looping tween, which would otherwise go on putting its
    // TileBloby_ sprites over the chain.
    t->SetSpecialty(TS::Locked);
    EXPECT_FALSE(t->SpecialtyTween->Enabled());
    EXPECT_EQ(overlay->SpriteName(), "TileSingleChain");
    // A name the tile never sets itself: if it survives the next call, the setter returned without
    // touching the sprite.
    overlay->SetSpriteName("marker");
    t->SetSpecialty(TS::Locked);
    EXPECT_EQ(overlay->SpriteName(), "marker") << "the same specialty again changes no sprite";
    t->SetSpecialty(TS::Standard);
    EXPECT_FALSE(overlay->gameObject().ActiveSelf());
    EXPECT_EQ(overlay->Alpha(), 0);
    // No SetTileType call follows, so these two setters alone have to bring the body sprite up to
    // date.
    t->SetMultiplier(2);
    t->SetSpecialty(TS::Power);
    EXPECT_EQ(t->TileSprite->SpriteName(), "Tile_" + Enums::ToString(t->TileType) + "1");
}

TEST_F(TileTest, EnemiesSlimeOrChainTheTilesTheyAttack) {
    struct Case {
        Enums::EnemyType enemy;
        TS before;
        TT colour;
        TS specialty;
        const char* overlay;  // null: hidden
    };
    using ET = Enums::EnemyType;
    // The enemies fall into three groups: some turn the tile into destructible slime, some chain
    // it and leave its colour, and the rest change nothing. Crab3 meets a tile that is already
    // locked. Setting Locked again would change no sprite and leave TileSingleChain, so the attack
    // has to put up the double chain itself.
    const Case cases[] = {
        {ET::Blob2, TS::Standard, TT::Slime, TS::Destructible, "TileBloby_00"},
        {ET::Ptero3, TS::Standard, TT::Slime, TS::Destructible, "TileBloby_00"},
        {ET::Boss_Frog, TS::Standard, TT::Slime, TS::Destructible, "TileBloby_00"},
        {ET::ArenaDuck3, TS::Standard, TT::Slime, TS::Destructible, "TileBloby_00"},
        {ET::ArenaBoss_Fish, TS::Standard, TT::Slime, TS::Destructible, "TileBloby_00"},
        {ET::Snake, TS::Standard, TT::Blue, TS::Locked, "TileDualChain"},
        {ET::Boss_Stego, TS::Standard, TT::Blue, TS::Locked, "TileDualChain"},
        {ET::ArenaCat2, TS::Standard, TT::Blue, TS::Locked, "TileDualChain"},
        {ET::ArenaBoss_Dog, TS::Standard, TT::Blue, TS::Locked, "TileDualChain"},
        {ET::Crab3, TS::Locked, TT::Blue, TS::Locked, "TileDualChain"},
        {ET::Bee, TS::Standard, TT::Blue, TS::Standard, nullptr},
        {ET::Boss_Dragon, TS::Standard, TT::Blue, TS::Standard, nullptr},
        {ET::ArenaBird, TS::Standard, TT::Blue, TS::Standard, nullptr},
    };
    Tile* t = At(5, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.enemy));
        // The case before may have left slime or a chain, so the tile goes back to a plain blue
        // one before it gets the starting specialty.
        t->SetSpecialty(TS::Standard);
        t->SetTileType(TT::Blue, true);
        t->SetSpecialty(c.before);
        t->UpdateTileAttack(c.enemy);
        EXPECT_EQ(t->TileType, c.colour);
        EXPECT_EQ(t->Specialty(), c.specialty);
        EXPECT_EQ(t->SpecialtySprite->gameObject().ActiveSelf(), c.overlay != nullptr);
        if (c.overlay) {
            EXPECT_EQ(t->SpecialtySprite->SpriteName(), c.overlay);
        }
    }
}

TEST_F(TileTest, InitClearsTheMarksAndHidesTheTileUntilItDrops) {
    // Every mark gets a value other than its default, so that a mark Refresh forgot would show.
    Tile* t = At(3, 3);
    t->SetMultiplier(4);
    t->SetSpecialty(TS::Power);
    t->SetMatched(true);
    t->Grouped = true;
    t->Shaking = true;
    t->MatchIndex = 3;
    t->Refresh();
    EXPECT_FALSE(t->Matched());
    EXPECT_FALSE(t->Grouped);
    EXPECT_FALSE(t->Shaking);
    EXPECT_EQ(t->MatchIndex, 0);
    EXPECT_EQ(t->Specialty(), TS::Power) << "a refresh keeps the specialty";
    // Goes further than Refresh: the tile also loses its cell, multiplier and specialty. Row,
    // column and index become -1, which no cell on the board has.
    t->DisableTile();
    EXPECT_TRUE(t->IsLoose());
    EXPECT_EQ(t->Row(), -1);
    EXPECT_EQ(t->Column(), -1);
    EXPECT_EQ(t->BoardIndex(), -1);
    EXPECT_EQ(t->Position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(t->Multiplier(), 1);
    EXPECT_EQ(t->Specialty(), TS::Standard);
    EXPECT_EQ(t->TileSprite->Alpha(), 0);
    // Kept to show that a second call on a loose tile does nothing, so disabling a tile twice does
    // no harm to its colour.
    const TT colour = t->TileType;
    t->DisableTile();
    EXPECT_EQ(t->TileType, colour) << "a loose tile is left as it is";
    t->SetCell(nullptr);
    EXPECT_TRUE(t->IsLoose());
}

TEST_F(TileTest, BridgesJoinMatchedNeighboursOfTheColourAboveAndToTheLeft) {
    // The first string is the top row, row 4. The four R stand in columns 1 and 2 of rows 3 and 2,
    // which are the four tiles marked as matched below.
    Paint({"G B G B G B G",
           "B R R B G B G",
           "G R R G B G B",
           "B G B G B G B",
           "G B G B G B G"});
    for (Tile* t : {At(1, 2), At(2, 2), At(1, 3), At(2, 3)}) t->SetMatched(true);
    Tile* t = At(2, 2);
    // Both bridges start invisible, so the full colour found afterwards must come from
    // ToggleBridge. The tile at (2, 2) looks up to (2, 3) and left to (1, 2), both matched and
    // red.
    t->BridgeUp->SetAlpha(0);
    t->BridgeLeft->SetAlpha(0);
    t->ToggleBridge(true);
    EXPECT_EQ(t->BridgeUp->GetColor(), ColorList::GetFontColor(TT::Red, 1));
    EXPECT_EQ(t->BridgeLeft->GetColor(), ColorList::GetFontColor(TT::Red, 1));
    Tile* unmatched = At(3, 2);
    unmatched->ToggleBridge(true);
    EXPECT_EQ(unmatched->BridgeLeft->Alpha(), 0) << "only a matched tile shows bridges";
    // Passing false hides both bridges even though the tile and its neighbours are still matched.
    t->ToggleBridge(false);
    EXPECT_EQ(t->BridgeUp->Alpha(), 0);
    EXPECT_EQ(t->BridgeLeft->Alpha(), 0);
}

}  // namespace
}  // namespace qm::test
