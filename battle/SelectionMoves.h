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

}  // namespace qm
