/*
 * Decides from the board's shared state whether picking is blocked, and resets picked tiles by
 * walking the grid.
 */
#include "battle/SelectionManager.h"

#include "battle/GameManager.h"
#include "battle/Grid.h"
#include "battle/Tile.h"

namespace qm {

bool SelectionManager::SelectionIsBlocked() {
    const GameManager* board = GameManager::Instance().Get();
    // With no board alive, the two statics still decide.
    return (board && board->IsAnimating()) || GameManager::AnimatingTileMove ||
           GameManager::GameplayState() != Enums::GameplayState::Ready;
}

void SelectionManager::CancelSelection() {
    for (Tile* tile : Grid::AllTiles())
        if (tile && tile->State != SelectionState::Normal) tile->SetState(SelectionState::Normal);
}

}  // namespace qm
