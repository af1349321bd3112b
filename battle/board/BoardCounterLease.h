#pragma once
#include "platform/core/Handle.h"

namespace qm {

class GameManager;

// One count of a board animation counter held by a running sequence. The board waits for
// its counters to reach 0 (GameManager's falling, claiming and board counters, and the
// enemies' counter), so every count taken must be given back exactly once: the lease gives
// it back when Release is called or, at the latest, when the lease goes away, which is also
// when a sequence is stopped before its end. A count on a board that has gone is dropped
// with it.
class BoardCounterLease {
public:
    enum class Counter { BringingDown, ClaimingTile, AnimatingBoard, EnemyAnimation };

    BoardCounterLease() = default;
    // Raises the counter of the current board now.
    static BoardCounterLease Take(Counter counter);
    // Holds a count the caller has raised already.
    static BoardCounterLease Adopt(Counter counter);

    BoardCounterLease(BoardCounterLease&& other) noexcept;
    BoardCounterLease& operator=(BoardCounterLease&& other) noexcept;
    BoardCounterLease(const BoardCounterLease&) = delete;
    BoardCounterLease& operator=(const BoardCounterLease&) = delete;
    ~BoardCounterLease() { Release(); }

    // Lowers the counter now; later calls do nothing.
    void Release();
    bool Held() const { return held_; }

private:
    BoardCounterLease(Counter counter, bool raise);
    Handle<GameManager> board_;
    Counter counter_ = Counter::ClaimingTile;
    bool held_ = false;
};

}  // namespace qm
