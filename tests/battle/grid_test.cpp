/*
 * Checks that the board's cells and the pooled tiles agree on where each tile is. Build runs the
 * scene until Grid::Cells and Grid::TilesList are filled, and the tests then free, move, swap and
 * replace tiles. The cells' handles say which tile sits where, and a tile's BoardIndex and IsLoose
 * must match them after each change. Tiles that leave the board stay in the pool as loose ones,
 * from which GetNewTile takes the first.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Templates.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

// The board after its first frame: cells and tiles exist, the intro has not run.
class GridTest : public BoardTest {
protected:
    void Build() {
        BuildScene();
        Frames(1);
        ASSERT_EQ(static_cast<int>(Grid::Cells.size()), Grid::CellCount);
    }
    // A battle started again on the plain board (for each case of a table).
    void ResetToPlainBoard() {
        // The reset comes first, then the art, weights and grid type. Callers run Build
        // afterwards, since this leaves no cells or tiles behind.
        ResetBattle();
        BoardArt::Register();
        LevelManager::SetTileWeights(TeamWeights());
        UseGridType(0);
    }
};

TEST_F(GridTest, CellsRunRowByRowFromTheBottomLeftWithOneNamedTileEach) {
    Build();
    EXPECT_EQ(Grid::TileSize, 90);
    EXPECT_EQ(static_cast<int>(Grid::TilesList.size()), 35);
    // The index is row * 7 + column, so row 2, column 3 is cell 17. At 90 units a step its tile
    // sits at (270, 180) within the grid.
    struct Case {
        int index, row, column;
        const char* name;
    };
    for (Case c : {Case{0, 0, 0, "Tile_0_0"}, Case{6, 0, 6, "Tile_0_6"}, Case{7, 1, 0, "Tile_1_0"},
                   Case{34, 4, 6, "Tile_4_6"}, Case{17, 2, 3, "Tile_2_3"}}) {
        SCOPED_TRACE(c.name);
        const GridCell& cell = *Grid::Cells[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(cell.Row, c.row);
        EXPECT_EQ(cell.Column, c.column);
        EXPECT_EQ(cell.Index(), c.index);
        Tile* tile = cell.Tile.Get();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->gameObject().Name(), c.name);
        EXPECT_EQ(tile->BoardIndex(), c.index);
        EXPECT_EQ(tile->Row(), c.row);
        EXPECT_EQ(tile->Column(), c.column);
        EXPECT_EQ(tile->transform().LocalPosition(), (Vec3{c.column * 90.0f, c.row * 90.0f, 0}));
        EXPECT_EQ(cell.Position, tile->transform().Position());
        EXPECT_EQ(tile->Position(), cell.Position);
        EXPECT_EQ(Grid::TilesList[static_cast<std::size_t>(c.index)].Get(), tile) << "pool in creation order";
    }
    EXPECT_EQ(grid->transform().LocalPosition(), (Vec3{-268, 62, 0}));
}

TEST_F(GridTest, TouchSquaresFollowTheScreenHeight) {
    struct Case {
        int screenHeight, side;
    };
    for (Case c : {Case{1280, 89}, Case{2560, 178}}) {
        SCOPED_TRACE(c.screenHeight);
        ResetToPlainBoard();
        // The width keeps the 720 by 1280 shape, so a height of 2560 gives 1440. The size must be
        // set before Build, which works out the touch squares.
        Application::SetScreenSize(c.screenHeight * 720 / 1280, c.screenHeight);
        Build();
        UIRoot* camera = root->GetComponent<UIRoot>();
        for (int index : {0, 20, 34}) {
            const GridCell& cell = *Grid::Cells[static_cast<std::size_t>(index)];
            EXPECT_EQ(cell.clickableSize, c.side);
            const Vec2 p = camera->WorldToScreen(cell.Position);
            // Whole-number division: a side of 89 gives 44, so the square starts 44 before the
            // cell's centre and ends 45 after it.
            const int h = c.side / 2;
            EXPECT_EQ(cell.ClickArea, (ScreenRect{p.x - h, p.y - h, static_cast<float>(c.side), static_cast<float>(c.side)}));
        }
    }
}

TEST_F(GridTest, AllTilesKeepsThirtyFiveEntriesWithNoneAtEmptyCells) {
    Build();
    for (int index : {3, 20, 34}) Grid::Cells[static_cast<std::size_t>(index)]->EmptyCell();
    // An entry's place is its cell index, so an empty cell must appear as null and must not shift
    // the entries after it.
    const Grid::TileArray tiles = Grid::AllTiles();
    ASSERT_EQ(tiles.size(), 35u);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(tiles[static_cast<std::size_t>(i)] == nullptr, i == 3 || i == 20 || i == 34) << i;
    int loose = 0;
    for (const auto& h : Grid::TilesList) loose += h->IsLoose() ? 1 : 0;
    EXPECT_EQ(loose, 3) << "loose tiles equal empty cells";
}

TEST_F(GridTest, SetCellMovesATileAndEmptiesOnlyItsFormerCell) {
    Build();
    // At takes the column first, so At(1, 0) is cell 1 in the bottom row.
    Tile* a = At(0, 0);
    Tile* b = At(1, 0);
    GridCell* target = Grid::Cells[8].get();
    Tile* c = target->Tile.Get();
    // Cell 8 is row 1, column 1. It is emptied first, so the move goes into a free cell and its
    // old tile c is loose for the second half of the test.
    Grid::Cells[8]->EmptyCell();
    ASSERT_TRUE(c->IsLoose());
    a->SetCell(target);
    EXPECT_EQ(Grid::GetCell(*a), target);
    EXPECT_EQ(Grid::AllTiles()[0], nullptr) << "former cell emptied";
    EXPECT_EQ(a->BoardIndex(), 8);
    // A loose tile moved into a cell empties nothing else.
    c->SetCell(Grid::Cells[0].get());
    EXPECT_EQ(c->BoardIndex(), 0);
    EXPECT_EQ(At(1, 0), b);
    EXPECT_EQ(At(1, 1), a);
    EXPECT_EQ(Grid::GetCell(*b)->Index(), 1);
    // Swapping exchanges the two cells.
    a->SwapTile(*b);
    // Before the swap a was in cell 8 and b in cell 1.
    EXPECT_EQ(a->BoardIndex(), 1);
    EXPECT_EQ(b->BoardIndex(), 8);
}

TEST_F(GridTest, ANewTileIsTheFirstLooseOneOfThePoolReinitialised) {
    Build();
    Tile* early = Grid::TilesList[4].Get();
    Tile* late = Grid::TilesList[30].Get();
    // Tile 30 is freed before tile 4, so the order of release and the order of the pool would give
    // different answers.
    late->DisableTile();
    // Gives the tile leftovers from an earlier life, all of which must be gone when it is handed
    // out as new.
    early->SetMultiplier(3);
    early->SetSpecialty(TS::Power);
    early->SetMatched(true);
    early->MatchIndex = 2;
    Grid::GetCell(*early)->EmptyCell();
    // Asking does not reserve the tile: until it is put in a cell, the next call finds the same
    // one again.
    Tile* fresh = Grid::GetNewTile();
    EXPECT_EQ(fresh, early) << "first loose tile in pool order, not the latest";
    EXPECT_EQ(fresh->Multiplier(), 1);
    EXPECT_EQ(fresh->Specialty(), TS::Standard);
    EXPECT_FALSE(fresh->Matched());
    EXPECT_EQ(fresh->MatchIndex, 0);
    EXPECT_EQ(fresh->TileSprite->Alpha(), 0) << "hidden until it drops";
    EXPECT_TRUE(fresh->IsLoose()) << "still loose until the refill places it";

    for (const auto& cell : Grid::Cells)
        if (cell->Tile.IsNull()) Grid::GetNewTile()->SetCell(cell.get());
    // Two tiles were loose and two cells empty, so the loop uses up the pool: 35 tiles in 35
    // cells.
    EXPECT_EQ(Grid::GetNewTile(), nullptr) << "no loose tile left";
}

// Every tile of the pool reports the cell that holds it (by the cells' own handles), or none.
void ExpectTilesReportTheirCells() {
    // The expected index is searched for in the cells and not asked of the tile, so a tile with an
    // outdated idea of its place cannot confirm itself. A loose tile must report -1.
    const Grid::TileArray onBoard = Grid::AllTiles();
    for (const auto& h : Grid::TilesList) {
        Tile* tile = h.Get();
        const auto at = std::find(onBoard.begin(), onBoard.end(), tile);
        const int index = at == onBoard.end() ? -1 : static_cast<int>(at - onBoard.begin());
        EXPECT_EQ(tile->BoardIndex(), index) << tile->gameObject().Name();
        EXPECT_EQ(tile->IsLoose(), index < 0) << tile->gameObject().Name();
    }
}

TEST_F(GridTest, ATileFoundLooseIsFoundInTheCellItIsPutInNext) {
    // Each way a tile goes back onto the board after the board has seen it loose. The tile
    // leaves cell 17 (row 2, column 3).
    enum class Way { MovedIn, GivenToANewCell, TakenByTheRefill };
    struct Case {
        Way way;
        const char* name;
        int landsAt;
    };
    // The refill closes the column up beneath its top cell and gives that one the loose tile.
    for (const Case c : {Case{Way::MovedIn, "moved in", 17}, Case{Way::GivenToANewCell, "given to a new cell", 17},
                         Case{Way::TakenByTheRefill, "taken by the refill", 4 * Grid::GridCols + 3}}) {
        SCOPED_TRACE(c.name);
        ResetToPlainBoard();
        Build();
        Tile* tile = Grid::Cells[17]->Tile.Get();
        tile->DisableTile();
        ASSERT_TRUE(tile->IsLoose());
        // This also asks the tile for its index while it is loose. If it remembered that answer,
        // the checks after the move would fail.
        ExpectTilesReportTheirCells();
        switch (c.way) {
            case Way::MovedIn: tile->SetCell(Grid::Cells[17].get()); break;
            // The new cell gets the tile through its constructor, without a SetCell call, and the
            // tile must still report cell 17.
            case Way::GivenToANewCell: Grid::Cells[17] = std::make_unique<GridCell>(2, 3, tile); break;
            // The tiles of cells 24 and 31 drop to 17 and 24, which leaves cell 31 at the top for
            // the loose tile.
            case Way::TakenByTheRefill: board->BringTilesDown(); break;
        }
        EXPECT_FALSE(tile->IsLoose());
        EXPECT_EQ(tile->BoardIndex(), c.landsAt);
        ExpectTilesReportTheirCells();
    }
}

TEST_F(GridTest, ATileThatLeavesTheBoardAfterAPoolSearchIsTheNextNewTile) {
    // The pool search has gone past an early tile of the pool (to a late loose one, which is
    // then put back); the early tile leaves the board in each way a cell lets go of a tile.
    enum class Way { Emptied, PutInPlace, CellRemade };
    struct Case {
        Way way;
        const char* name;
    };
    for (const Case c : {Case{Way::Emptied, "its cell emptied"}, Case{Way::PutInPlace, "another tile put in its place"},
                         Case{Way::CellRemade, "its cell made anew"}}) {
        SCOPED_TRACE(c.name);
        ResetToPlainBoard();
        Build();
        Tile* early = Grid::TilesList[4].Get();
        Tile* late = Grid::TilesList[30].Get();
        GridCell* lateCell = Grid::GetCell(*late);
        GridCell* earlyCell = Grid::GetCell(*early);
        lateCell->EmptyCell();
        // Tile 30 is the only loose one, so this search passes over tile 4. A later search that
        // carried on from here would miss it.
        ASSERT_EQ(Grid::GetNewTile(), late);
        late->SetCell(lateCell);
        switch (c.way) {
            case Way::Emptied: earlyCell->EmptyCell(); break;
            // Tile 30 moves into cell 4 and leaves its own cell empty, so tile 4 is the only loose
            // tile.
            case Way::PutInPlace: Grid::SetCell(earlyCell, late); break;
            // Replacing the cell object drops its tile without any call on the tile itself.
            case Way::CellRemade: Grid::Cells[4] = std::make_unique<GridCell>(0, 4, nullptr); break;
        }
        ASSERT_TRUE(early->IsLoose());
        EXPECT_EQ(Grid::GetNewTile(), early);
        ExpectTilesReportTheirCells();
    }
}

TEST_F(GridTest, TilesOfAColourInIndexOrder) {
    Build();
    // The rows are written from the top down, so the last string is row 0. H stands for Pink: the
    // one in the last string is cell 1, and the one ending the first string is cell 34.
    Paint({"R R Y B P G H",
           "Y B P G H R R",
           "B P G H R R Y",
           "P G H R R Y B",
           "G H R Y B P R"});
    EXPECT_EQ(Indexes(Grid::GetTilesByType(TT::Pink)), (std::vector<int>{1, 9, 17, 25, 34}));
    // A tile taken off the board keeps its place in the pool but must no longer be found by
    // colour.
    At(1, 0)->DisableTile();
    EXPECT_EQ(Indexes(Grid::GetTilesByType(TT::Pink)), (std::vector<int>{9, 17, 25, 34}));
}

TEST_F(GridTest, AMissingTileTemplateLeavesTheBoardWithoutTiles) {
    // The templates must go before Build, because the tiles are made during it.
    Templates::Reset();
    LogCapture log;
    Build();
    EXPECT_TRUE(Grid::TilesList.empty());
    // Build still finds the full number of entries, but each is null. Code that walks the cells
    // must therefore allow for a missing cell as well as for an empty one.
    for (const auto& cell : Grid::Cells) EXPECT_EQ(cell, nullptr);
    for (Tile* t : Grid::AllTiles()) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(Grid::GetNewTile(), nullptr);
    // Leaves time for the intro to run through, since the state only becomes Ready after it.
    Frames(300);
    EXPECT_EQ(GameManager::GameplayState(), GS::Ready) << "the empty board still opens";
}

}  // namespace
}  // namespace qm::test
