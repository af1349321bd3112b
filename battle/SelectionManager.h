#pragma once

namespace qm {

// The board's touch input. Until taps and swipes are built this holds the two questions the
// board and the battle ask of it: whether the board is busy, and dropping the current pick.
class SelectionManager {
public:
    // True while a board animation runs (GameManager::IsAnimating), while a swap is played,
    // or while the board's state is not Ready.
    static bool SelectionIsBlocked();
    // Every picked tile of the board back to its plain look.
    static void CancelSelection();
};

}  // namespace qm
