#pragma once
#include "battle/board/SelectionMoves.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Tile;

// Turns touches on the board into swaps. A player swaps a tile with a neighbour by tapping
// the tile and then the neighbour, or by pressing the tile and swiping towards the
// neighbour; with the diagonal option on (UserProfile::IsDiagonals) the four diagonal
// neighbours count as well. A swipe between a straight and a diagonal direction is decided
// by its angle and, in the uncertain middle, by which of the two swaps would make a match.
// It only decides the direction: the swap is GameManager::PlayTileMove.
//
// Rules it keeps:
// - Touches are ignored while the board is busy (SelectionIsBlocked), while the pause popup
//   is shown and before the board's intro has run.
// - One decided swipe ends the selection, swap or not; a second tap on the selected tile,
//   or a release away from it, deselects it.
// - Thresholds are screen pixels: a swipe is decided once the press has travelled more than
//   SwipeDistance along its main axis.
class SelectionManager : public Behaviour {
public:
    static Handle<SelectionManager> Instance();

    // True while a board animation runs (GameManager::IsAnimating), while a swap is played,
    // or while the board's state is not Ready.
    static bool SelectionIsBlocked();
    // Drops the current selection of the scene's input (the board calls it before every
    // claim and after every swap).
    static void CancelSelection();
    // Right <-> Left, Up <-> Down, UpLeft <-> DownRight, UpRight <-> DownLeft; None otherwise.
    static SelectionMoves GetOppositeDirection(SelectionMoves move);
    // Would swapping the tile that way make a match? The cells are exchanged and back.
    static bool IsThisMoveAMatch(Tile& tile, SelectionMoves move);

    bool Selecting = false;
    Handle<Tile> SelectedTile;
    bool TileAlreadySelected = false;
    // Screen position (pixels, origin bottom-left) at which the selected tile was pressed.
    Vec3 ClickPos{0, 0, 0};
    int SwipeDistance = 28;
    bool DEBUG_IT = false;

    void SelectTile(Tile& tile);
    void Cancel();
    void TryTileSwap(Tile& tile);
    void SwapTileMove(SelectionMoves move);
    // The direction from the selected tile to a neighbouring tile.
    SelectionMoves DefineDirectionOfAdjacents(const Tile& tile) const;
    // The direction a swipe of d pixels from the selected tile decides, or None; `decided`
    // is false while the press has not travelled far enough.
    SelectionMoves DecideSwipe(Vec3 d, bool& decided) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Release();
    void SwipeCheck();
};

}  // namespace qm
