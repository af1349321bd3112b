// Refill, first board and possible moves of the board manager, in the least form the claims
// and the opening of the board need: gravity with new tiles from above, a first board
// without standing runs, the search for a possible move and a plain re-deal when none is
// left. The hint widget is not shown yet.
#include "battle/GameManager.h"
#include "battle/Grid.h"
#include "battle/GridCell.h"
#include "battle/LevelManager.h"
#include "battle/Tile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qm {

namespace {
using TS = Enums::TileSpecialties;

// Turns a swipe into the same swap seen from the other tile: A moved Right onto B is B moved Left.
// A value outside the eight directions comes back unchanged.
SelectionMoves Opposite(SelectionMoves move) {
    switch (move) {
        case SelectionMoves::Right: return SelectionMoves::Left;
        case SelectionMoves::Left: return SelectionMoves::Right;
        case SelectionMoves::Up: return SelectionMoves::Down;
        case SelectionMoves::Down: return SelectionMoves::Up;
        case SelectionMoves::UpLeft: return SelectionMoves::DownRight;
        case SelectionMoves::UpRight: return SelectionMoves::DownLeft;
        case SelectionMoves::DownLeft: return SelectionMoves::UpRight;
        case SelectionMoves::DownRight: return SelectionMoves::UpLeft;
        default: return move;
    }
}

// The moveable tiles dealt at random to the cells that hold a moveable tile.
void RandomizeGrid() {
    // Both lists grow together, so there is one mover for each cell and the list of movers runs
    // empty just as the last cell is served.
    std::vector<GridCell*> cells;
    std::vector<Tile*> movers;
    for (const auto& cell : Grid::Cells) {
        Tile* tile = cell ? cell->Tile.Get() : nullptr;
        // Tiles that cannot move keep their cells and take no part in the deal.
        if (!tile || !tile->IsMoveable()) continue;
        cells.push_back(cell.get());
        movers.push_back(tile);
    }
    for (GridCell* cell : cells) {
        const int pick = Random::Range(0, static_cast<int>(movers.size()));
        Tile* tile = movers[static_cast<std::size_t>(pick)];
        // Removing the pick keeps a tile from being dealt to two cells.
        movers.erase(movers.begin() + pick);
        tile->SetCell(cell);
    }
}

Routine Shuffle(Handle<GameManager> self) {
    GameManager::SetGameplayState(Enums::GameplayState::Shuffling);
    GameManager* board = self.Get();
    if (!board) co_return;
    int attempts = 0;
    // Deals at least once, and again while the board has no possible move or already holds a
    // match. The cap of 100 ends the loop on boards where no deal works; the last deal then stays.
    do {
        RandomizeGrid();
        ++attempts;
    } while (attempts < 100 && (!board->IsMatchingPossible() || GameManager::IsThereAnyMatchOnBoard()));
    if (attempts >= 100) Log::Warning("SAFETY ShuffleBoardTiles: " + std::to_string(attempts));
    // Screen positions are set once, after the final deal, so rejected deals are never shown.
    for (Tile* tile : Grid::AllTiles())
        if (tile) tile->transform().SetPosition(tile->Position());
    co_await Wait::NextFrame();
    GameManager::SetGameplayState(Enums::GameplayState::Ready);
}
}  // namespace

// Each empty cell takes the nearest tile above it, or a new one if the column has none left. Lower
// rows have to come before higher ones in Cells: with rows 0 and 1 empty, row 0 takes the tile of
// row 2 and row 1 that of row 3, and the cells emptied this way are filled later in the same walk.
void GameManager::BringTilesDown() {
    // New tiles lower the weights as they draw colours, so each refill starts from the full table.
    LevelManager::ResetTileWeights();
    for (const auto& cell : qm::Grid::Cells) {
        if (!cell || !cell->Tile.IsNull()) continue;
        qm::Tile* tile = FindTopAvailableTile(cell->Row, cell->Column);
        const bool skyFall = tile == nullptr;
        if (skyFall) tile = qm::Grid::GetNewTile();
        if (!tile) continue;
        // Counted before Drop starts, so the counter already includes this tile when its routine
        // first runs.
        BringingDownCounter += 1;
        tile->SetCell(cell.get());
        StartCoroutine(tile->Drop(skyFall));
    }
}

// The search starts at the given row itself, which is empty when BringTilesDown asks, and goes
// upwards. The tiles are read afresh on each call, so moves made earlier in the same refill are
// seen.
qm::Tile* GameManager::FindTopAvailableTile(int row, int column) {
    const qm::Grid::TileArray tiles = qm::Grid::AllTiles();
    for (int r = row; r < qm::Grid::GridRows; ++r) {
        qm::Tile* tile = tiles[static_cast<std::size_t>(column + r * qm::Grid::GridCols)];
        // Before the game has started, destructible tiles are passed over and stay where the level
        // put them; afterwards they fall like the others.
        if (tile && (GameHasStarted || tile->Specialty() != TS::Destructible)) return tile;
    }
    return nullptr;
}

void GameManager::RenewBoard() {
    for (qm::Tile* tile : qm::Grid::AllTiles())
        if (tile) tile->Refresh();
    MatchedTilesCounter = 0;
}

// New tiles can form runs of their own, so removing and refilling repeats until a pass finds none,
// for at most 999 passes.
void GameManager::CleanFirstBoard() {
    for (int pass = 1; pass < 1000; ++pass) {
        const TileList matched = GetMatchedTiles(false, false);
        if (matched.empty()) break;
        LevelManager::ResetTileWeights();
        for (qm::Tile* tile : matched) tile->DisableTile();
        BringTilesDown();
    }
    RenewBoard();
}

// Tries each swap on the real board, tests both tiles at their new places and swaps back. With
// fullSearch the list holds every match found; without it the search stops at the first, which is
// enough to know that a move exists.
void GameManager::UpdateAllPossibleMatches(bool fullSearch) {
    AllPossibleMatches.clear();
    // Four directions cover all eight, since a swipe Left is the neighbour's swipe Right.
    static constexpr SelectionMoves kDirections[] = {SelectionMoves::Right, SelectionMoves::Up, SelectionMoves::UpRight,
                                                      SelectionMoves::UpLeft};
    for (qm::Tile* tile : qm::Grid::AllTiles()) {
        if (!tile) continue;
        for (SelectionMoves move : kDirections) {
            if (!tile->CanSwipe(move)) continue;
            qm::Tile* other = tile->GetTileByMove(move);
            // Swapping two tiles of one colour changes nothing, so such pairs are skipped.
            if (!other || !tile->IsMoveable() || !other->IsMoveable() || tile->TileType == other->TileType) continue;
            // Read before the swap, because an entry names the cell its tile starts from.
            const int mine = tile->BoardIndex(), theirs = other->BoardIndex();
            tile->SwapTile(*other);
            bool found = false;
            if (IsTileMatched(*tile)) {
                AllPossibleMatches.emplace_back(mine, move, tile);
                found = true;
            }
            if ((fullSearch || !found) && IsTileMatched(*other)) {
                AllPossibleMatches.emplace_back(theirs, Opposite(move), other);
                found = true;
            }
            // The swap is undone before the early return below; otherwise the search would leave
            // the board changed.
            tile->SwapTile(*other);
            if (found && !fullSearch) return;
        }
    }
}

// Replaces AllPossibleMatches with at most one entry, so a full list has to be built again after
// this call.
bool GameManager::IsMatchingPossible() {
    UpdateAllPossibleMatches(false);
    return !AllPossibleMatches.empty();
}

// Tests for a run of three through this tile only. The index is split by columns: with 6 columns,
// index 15 would be column 3, row 2. A tile without a place on the board has a negative index and
// never matches.
bool GameManager::IsTileMatched(const qm::Tile& tile) {
    const int index = tile.BoardIndex();
    if (index < 0) return false;
    const qm::Grid::TileArray tiles = qm::Grid::AllTiles();
    const int column = index % qm::Grid::GridCols, row = index / qm::Grid::GridCols;
    auto same = [&](int c, int r) {
        // Places beyond the border count as not matching, so the tests below need no edge cases.
        if (c < 0 || c >= qm::Grid::GridCols || r < 0 || r >= qm::Grid::GridRows) return false;
        const qm::Tile* t = tiles[static_cast<std::size_t>(c + r * qm::Grid::GridCols)];
        return t && t->TileType == tile.TileType;
    };
    // In each axis the tile can be the last, middle or first of three; longer runs always contain
    // one of these cases.
    return (same(column - 2, row) && same(column - 1, row)) || (same(column - 1, row) && same(column + 1, row)) ||
           (same(column + 1, row) && same(column + 2, row)) || (same(column, row - 2) && same(column, row - 1)) ||
           (same(column, row - 1) && same(column, row + 1)) || (same(column, row + 1) && same(column, row + 2));
}

void GameManager::CheckForSuggestion(bool) {}

void GameManager::CancelSuggestion() {}

Routine GameManager::ShuffleBoard() { return Shuffle(GetHandle<GameManager>()); }

}  // namespace qm
