// Refill and the first board of the board manager: gravity with new tiles from above and,
// during play, the re-rolls of the new tiles' colours that make long chains of cascades less
// likely; the first board of a battle without a standing run, with a possible move and not
// too many hearts; and the renewal of the marks after a refill.
#include <algorithm>
#include <string>

#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/Tile.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/UserProfile.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
using TS = Enums::TileSpecialties;
using TT = Enums::TileType;

bool Contains(const GameManager::TileList& list, const Tile* tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}
}  // namespace

void GameManager::BringTilesDown() {
    TileList newTiles;
    LevelManager::ResetTileWeights();
    for (const auto& cell : qm::Grid::Cells) {
        if (!cell || !cell->Tile.IsNull()) continue;
        qm::Tile* tile = FindTopAvailableTile(cell->Row, cell->Column);
        const bool skyFall = tile == nullptr;
        if (skyFall) tile = qm::Grid::GetNewTile();
        if (!tile) continue;
        BringingDownCounter += 1;
        tile->SetCell(cell.get());
        StartCoroutine(tile->Drop(skyFall));
        if (skyFall && GameHasStarted) newTiles.push_back(tile);
    }
    if (!GameHasStarted || newTiles.empty()) return;

    // Re-rolls of the new tiles. The heart count and the permission carry over all attempts,
    // so no more than heartMax hearts are rolled in this refill.
    const int heartMax = Tuning::GetHeartTurnMax(static_cast<int>(qm::Grid::GetTilesByType(TT::Pink).size()));
    const int attempts = Tuning::GetBadLuckModifier() + 1;
    int heartsRolled = 0;
    bool heartsAllowed = true;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1) LevelManager::ResetTileWeights();
        for (qm::Tile* tile : newTiles) {
            tile->SetTileType(TT::Randomize, heartsAllowed);
            if (heartsAllowed && tile->TileType == TT::Pink) {
                heartsRolled += 1;
                heartsAllowed = heartsRolled < heartMax;
            }
        }
        const TileList matched = GetMatchedTiles(false, false);
        const bool newTileInRun =
            std::any_of(newTiles.begin(), newTiles.end(), [&](const qm::Tile* t) { return Contains(matched, t); });
        if (!newTileInRun) break;
    }
    for (qm::Tile* tile : newTiles) {
        BringingDownCounter += 1;
        StartCoroutine(tile->Drop(true));
    }
}

qm::Tile* GameManager::FindTopAvailableTile(int row, int column) {
    // Only the cells of the column from this row up are looked at.
    for (int r = row; r < qm::Grid::GridRows; ++r) {
        qm::Tile* tile = qm::Grid::TileAt(column + r * qm::Grid::GridCols);
        if (tile && (GameHasStarted || tile->Specialty() != TS::Destructible)) return tile;
    }
    return nullptr;
}

void GameManager::RenewBoard() {
    for (qm::Tile* tile : qm::Grid::AllTiles())
        if (tile) tile->Refresh();
    MatchedTilesCounter = 0;
}

int GameManager::FirstBoardHeartMax(int deckSize) {
    const Tuning::IntArray limits = Tuning::HeartStartMax();
    if (limits.empty()) return 0;
    const int last = static_cast<int>(limits.size()) - 1;
    const int index = deckSize - 3;
    if (index < 0 || index > last)
        Log::Warning("CleanFirstBoard: a deck of " + std::to_string(deckSize) +
                     " heroes has no heart limit of its own; the nearest deck size's limit applies");
    return limits[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void GameManager::CleanFirstBoard() {
    TileList matched = GetMatchedTiles(false, false);
    TileList hearts = qm::Grid::GetTilesByType(TT::Pink);
    const std::vector<int> deck = StateManager::IsArenaBattle() ? UserProfile::ArenaDeck() : UserProfile::Deck();
    const std::size_t heartMax = static_cast<std::size_t>(FirstBoardHeartMax(static_cast<int>(deck.size())));
    int pass = 1;
    bool forced = false;
    while (true) {
        bool tooMany = hearts.size() > heartMax;
        const bool bad = tooMany || !IsMatchingPossible() || IsThereAnyMatchOnBoard();
        if (pass >= 1000 || (!bad && !forced)) break;
        LevelManager::ResetTileWeights();
        if (pass % 5 == 0) {
            // Every few passes the whole board is dealt again.
            for (qm::Tile* tile : qm::Grid::AllTiles())
                if (tile && tile->Specialty() == TS::Standard) tile->SetTileType(TT::Randomize, pass < 100);
            forced = true;
        } else {
            while (pass <= 499 && tooMany) {
                const int pick = Random::Range(0, static_cast<int>(hearts.size()));
                hearts[static_cast<std::size_t>(pick)]->SetTileType(TT::Randomize, false);
                hearts.erase(hearts.begin() + pick);
                if (hearts.size() <= heartMax) {
                    matched = GetMatchedTiles(false, false);
                    tooMany = false;
                }
            }
            for (qm::Tile* tile : matched) tile->DisableTile();
            forced = false;
        }
        BringTilesDown();
        matched = GetMatchedTiles(false, false);
        hearts = qm::Grid::GetTilesByType(TT::Pink);
        pass += 1;
    }
    if (pass >= 500) Log::Warning("SAFETY REACHED: " + std::to_string(pass));
    RenewBoard();
}

}  // namespace qm
