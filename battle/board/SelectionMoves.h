#pragma once

namespace qm {

// How a board tile is shown to the player that selects it: plain, picked as the first tile
// of a swap, or set apart while another tile is picked.
enum class SelectionState { Normal = 0, Selected = 1, Unselected = 2 };

// The directions of a swap on the board. Up is towards the higher rows (row 0 is the bottom
// row); Cancel and None name no neighbour.
enum class SelectionMoves {
    Right = 0,
    Left = 1,
    Up = 2,
    Down = 3,
    UpLeft = 4,
    UpRight = 5,
    DownLeft = 6,
    DownRight = 7,
    Cancel = 8,
    None = 9,
};

// The column and row steps of a swap direction (none for Cancel and None).
struct MoveStep {
    int column = 0, row = 0;
};
constexpr MoveStep StepOf(SelectionMoves move) {
    switch (move) {
        case SelectionMoves::Right: return {1, 0};
        case SelectionMoves::Left: return {-1, 0};
        case SelectionMoves::Up: return {0, 1};
        case SelectionMoves::Down: return {0, -1};
        case SelectionMoves::UpLeft: return {-1, 1};
        case SelectionMoves::UpRight: return {1, 1};
        case SelectionMoves::DownLeft: return {-1, -1};
        case SelectionMoves::DownRight: return {1, -1};
        default: return {0, 0};
    }
}

}  // namespace qm
