/*
 * Turns presses into swap directions, frame by frame. Update finds the pressed tile and selects
 * it, and while Selecting is set it hands each frame to either Release or SwipeCheck. SelectedTile
 * outlives a plain tap, so a later press can reach TryTileSwap, whereas a decided swipe goes
 * through DecideSwipe. Both routes end in SwapTileMove followed by Cancel, in that order, because
 * the swap reads the selection that Cancel clears.
 */
#include "battle/board/SelectionManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/board/Tile.h"
#include "battle/popups/UI_PausePopup.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "profile/UserProfile.h"
#include "shell/util/PressUtil.h"

namespace qm {

namespace {
using SM = SelectionMoves;

Handle<SelectionManager>& Slot() {
    static Handle<SelectionManager> instance;
    return instance;
}

const char* MoveName(SM move) {
    switch (move) {
        case SM::Right: return "Right";
        case SM::Left: return "Left";
        case SM::Up: return "Up";
        case SM::Down: return "Down";
        case SM::UpLeft: return "UpLeft";
        case SM::UpRight: return "UpRight";
        case SM::DownLeft: return "DownLeft";
        case SM::DownRight: return "DownRight";
        case SM::Cancel: return "Cancel";
        default: return "None";
    }
}

// How straight a swipe of these rounded sizes is: 1 along an axis, 0 on the diagonal
// (10 when one size is zero, so a pure axis swipe is never read as diagonal).
float SwipeRatio(int ax, int ay) {
    // Also keeps two zero sizes from dividing zero by zero below.
    if (ax == 0 || ay == 0) return 10.0f;
    // Sizes 40 and 30 give (40 - 30) / 40 = 0.25, nearer the diagonal than the axis.
    return static_cast<float>(std::max(ax, ay) - std::min(ax, ay)) / static_cast<float>(std::max(ax, ay));
}
}  // namespace

Handle<SelectionManager> SelectionManager::Instance() { return Slot(); }

// The instance that woke last is the one the static calls reach.
void SelectionManager::Awake() { Slot() = GetHandle<SelectionManager>(); }

void SelectionManager::OnDestroy() {
    // Clears the slot only while it still refers to this object, so a newer instance stays
    // registered when an older one goes.
    if (Slot().Get() == this) Slot().Reset();
}

// Without a board the animation test counts as false, but the two class-wide conditions still
// apply.
bool SelectionManager::SelectionIsBlocked() {
    const GameManager* board = GameManager::Instance().Get();
    return (board && board->IsAnimating()) || GameManager::AnimatingTileMove ||
           GameManager::GameplayState() != Enums::GameplayState::Ready;
}

void SelectionManager::CancelSelection() {
    if (SelectionManager* input = Instance().Get()) input->Cancel();
}

// The tile gets its normal look back before the handle is dropped, since afterwards nothing here
// could reach it. Clearing TileAlreadySelected makes the next selected tile start as a first tap.
void SelectionManager::Cancel() {
    Selecting = false;
    if (Tile* tile = SelectedTile.Get()) tile->SetState(SelectionState::Normal);
    SelectedTile.Reset();
    TileAlreadySelected = false;
}

SM SelectionManager::GetOppositeDirection(SM move) {
    switch (move) {
        case SM::Right: return SM::Left;
        case SM::Left: return SM::Right;
        case SM::Up: return SM::Down;
        case SM::Down: return SM::Up;
        case SM::UpLeft: return SM::DownRight;
        case SM::DownRight: return SM::UpLeft;
        case SM::UpRight: return SM::DownLeft;
        case SM::DownLeft: return SM::UpRight;
        default: return SM::None;
    }
}

bool SelectionManager::IsThisMoveAMatch(Tile& tile, SM move) {
    if (!tile.CanSwipe(move)) return false;
    Tile* other = tile.GetTileByMove(move);
    if (!other) return false;
    // The match test reads the board as it stands, so the swap is really made and then undone. The
    // second swap has to run whatever the test finds; returning between the two would leave the
    // trial move on the board.
    tile.SwapTile(*other);
    const bool match = GameManager::AreAnyOfTheseTilesMatching({&tile, other});
    tile.SwapTile(*other);
    return match;
}

void SelectionManager::SelectTile(Tile& tile) {
    SelectedTile = tile.GetHandle<Tile>();
    tile.SetState(SelectionState::Selected);
    // SwipeCheck measures its travel from this point.
    ClickPos = PressUtil::PressPosition();
}

void SelectionManager::TryTileSwap(Tile& tile) {
    const Tile* selected = SelectedTile.Get();
    const bool neighbour =
        selected && (UserProfile::IsDiagonals() ? selected->IsSurroundingTile(&tile) : selected->IsAdjacentToTile(&tile));
    if (neighbour) {
        // The direction and the swap both depend on SelectedTile, so Cancel may only come after
        // them.
        SwapTileMove(DefineDirectionOfAdjacents(tile));
        Cancel();
        return;
    }
    // A tile that is no neighbour becomes the new selection instead, and Selecting lets the same
    // press go on as a swipe.
    Cancel();
    SelectTile(tile);
    Selecting = true;
}

void SelectionManager::SwapTileMove(SM move) {
    GameManager* board = GameManager::Instance().Get();
    Tile* tile = SelectedTile.Get();
    if (!board || !tile) return;
    // The tile is passed along as an argument, so the callers can cancel the selection straight
    // afterwards.
    board->StartCoroutine(board->PlayTileMove(tile, move));
}

SM SelectionManager::DefineDirectionOfAdjacents(const Tile& tile) const {
    const Tile* selected = SelectedTile.Get();
    if (!selected) return SM::None;
    const int row = tile.Row(), column = tile.Column();
    // Rows count upwards from the bottom: from a selected tile at row 2, column 3, a tile at row
    // 3, column 2 lies UpLeft.
    if (row > selected->Row()) return column > selected->Column() ? SM::UpRight : column < selected->Column() ? SM::UpLeft : SM::Up;
    if (row < selected->Row())
        return column > selected->Column() ? SM::DownRight : column < selected->Column() ? SM::DownLeft : SM::Down;
    return column <= selected->Column() ? SM::Left : SM::Right;
}

SM SelectionManager::DecideSwipe(Vec3 d, bool& decided) const {
    decided = false;
    Tile* tile = SelectedTile.Get();
    if (!tile) return SM::None;
    const int ax = Mathf::RoundToInt(std::fabs(d.x)), ay = Mathf::RoundToInt(std::fabs(d.y));
    const float distance = static_cast<float>(SwipeDistance);
    SM main;
    // The rounded sizes pick the main axis, with a tie going to the vertical one, while the
    // distance test uses the unrounded travel. With the default distance, exactly 28 pixels is
    // still undecided.
    if (ax > ay) {
        if (d.x > distance) main = SM::Right;
        else if (d.x < -distance) main = SM::Left;
        else return SM::None;
    } else {
        if (d.y > distance) main = SM::Up;
        else if (d.y < -distance) main = SM::Down;
        else return SM::None;
    }
    // From here on even a None result counts as decided, so SwipeCheck ends the selection instead
    // of waiting for more travel.
    decided = true;
    const float ratio = SwipeRatio(ax, ay);
    const float tolerance = Tuning::SwipeDiagonalTolerance;
    if (ratio >= 1 - tolerance) {
        if (DEBUG_IT) Log::Info("0");
        return main;
    }
    SM candidate;
    switch (main) {
        // The smaller component picks the side: d = (40, -30) has main Right and candidate
        // DownRight, with a ratio of 0.25.
        case SM::Right: candidate = d.y > 0 ? SM::UpRight : SM::DownRight; break;
        case SM::Left: candidate = d.y > 0 ? SM::UpLeft : SM::DownLeft; break;
        case SM::Up: candidate = d.x < 0 ? SM::UpLeft : SM::UpRight; break;
        default: candidate = d.x < 0 ? SM::DownLeft : SM::DownRight; break;
    }
    if (tile->CanSwipe(candidate)) {
        if (ratio <= tolerance) {
            if (DEBUG_IT) Log::Info("A");
            return candidate;
        }
        // Between the two clear zones, a match made by just one of the swaps decides. If both or
        // neither match, the angle alone decides through the tie breaker.
        const bool diagonalMatches = IsThisMoveAMatch(*tile, candidate);
        const bool straightMatches = IsThisMoveAMatch(*tile, main);
        if (diagonalMatches != straightMatches) {
            if (DEBUG_IT) Log::Info("B");
            return diagonalMatches ? candidate : main;
        }
        if (DEBUG_IT) Log::Info("C");
        return ratio < Tuning::SwipeDiagonalTieBreaker ? candidate : main;
    }
    if (DEBUG_IT) Log::Info("D");
    // A clearly diagonal swipe where no diagonal swap is possible is not made a straight one.
    return ratio < tolerance ? SM::None : main;
}

void SelectionManager::Update() {
    if (UI_PausePopup::IsOn) return;
    if (SelectionIsBlocked() || !GameManager::GameHasStarted) return;
    if (Selecting) {
        // The release is tested first, so travel that arrives in the same frame as the release is
        // not read as a swipe.
        if (PressUtil::GetPressUp()) Release();
        else SwipeCheck();
        return;
    }
    if (!PressUtil::GetPressDown()) return;
    // The pressed tile is the one in the first cell whose touch square holds the press (one
    // pass over the cells; asking each tile would look its cell up once per tile).
    const Vec3 at = PressUtil::PressPosition();
    Tile* pressed = nullptr;
    // An empty cell under the press does not stop the search, because the loop breaks only once a
    // tile has been found.
    for (const auto& cell : Grid::Cells)
        if (cell && cell->ClickArea.Contains({at.x, at.y}) && (pressed = cell->Tile.Get())) break;
    if (!pressed || !pressed->Selectable()) return;
    Tile* selected = SelectedTile.Get();
    if (!selected) {
        SelectTile(*pressed);
        Selecting = true;
    } else if (selected == pressed) {
        // TileAlreadySelected is left as it was, so if an earlier tap set it, the coming release
        // deselects the tile.
        Selecting = true;
    } else {
        TryTileSwap(*pressed);
    }
}

// The first release over the tile keeps it selected and only sets TileAlreadySelected, which lets
// the next press choose a neighbour. With the flag already set, the release cancels.
void SelectionManager::Release() {
    if (Tile* tile = SelectedTile.Get()) {
        if (!tile->IsHoveredOver() || TileAlreadySelected) Cancel();
        else TileAlreadySelected = true;
    }
    Selecting = false;
}

void SelectionManager::SwipeCheck() {
    Tile* tile = SelectedTile.Get();
    if (!tile) return;
    const Vec3 p = PressUtil::PressPosition();
    const Vec3 d{p.x - ClickPos.x, p.y - ClickPos.y, 0};
    bool decided = false;
    const SM move = DecideSwipe(d, decided);
    // Too little travel leaves the selection untouched, and the next frame measures again from the
    // same ClickPos.
    if (!decided) return;
    if (tile->CanSwipe(move)) {
        if (DEBUG_IT) {
            const int ax = Mathf::RoundToInt(std::fabs(d.x)), ay = Mathf::RoundToInt(std::fabs(d.y));
            Log::Info("-> absX: " + std::to_string(ax) + " - absY: " + std::to_string(ay) +
                      " swipeRatio: " + std::to_string(SwipeRatio(ax, ay)) + " FinalDirection: " + MoveName(move));
        }
        SwapTileMove(move);
    }
    // Reached also when the tile cannot move that way, so a refused swipe needs a fresh press.
    Cancel();
}

}  // namespace qm
