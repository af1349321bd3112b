/*
 * Holds one step of a shared animation counter and gives it back once, however the holder ends.
 * CounterOf looks up the counter's address at the moment of use, and the held flag moves along
 * with the lease, so that a moved-from lease gives nothing back.
 */
#include "battle/board/BoardCounterLease.h"

#include <utility>

#include "battle/combatants/Enemy.h"
#include "battle/board/GameManager.h"

namespace qm {

namespace {
int* CounterOf(GameManager* board, BoardCounterLease::Counter counter) {
    using C = BoardCounterLease::Counter;
    // The enemies' counter is static, so it is still lowered when the board has gone.
    if (counter == C::EnemyAnimation) return &Enemy::EnemyAnimationCounter;
    if (!board) return nullptr;
    switch (counter) {
        case C::BringingDown: return &board->BringingDownCounter;
        case C::ClaimingTile: return &board->ClaimingTileCounter;
        case C::AnimatingBoard: return &board->AnimatingBoardCounter;
        default: return nullptr;
    }
}
}  // namespace

BoardCounterLease::BoardCounterLease(Counter counter, bool raise)
    : board_(GameManager::Instance()), counter_(counter), held_(true) {
    if (!raise) return;
    if (int* c = CounterOf(board_.Get(), counter_)) ++*c;
}

BoardCounterLease BoardCounterLease::Take(Counter counter) { return BoardCounterLease(counter, true); }

BoardCounterLease BoardCounterLease::Adopt(Counter counter) { return BoardCounterLease(counter, false); }

BoardCounterLease::BoardCounterLease(BoardCounterLease&& other) noexcept
    : board_(std::move(other.board_)), counter_(other.counter_), held_(std::exchange(other.held_, false)) {}

BoardCounterLease& BoardCounterLease::operator=(BoardCounterLease&& other) noexcept {
    if (this != &other) {
        // The count held so far is returned first; overwriting it would leave its counter raised
        // for good.
        Release();
        board_ = std::move(other.board_);
        counter_ = other.counter_;
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

void BoardCounterLease::Release() {
    if (!held_) return;
    held_ = false;
    if (int* c = CounterOf(board_.Get(), counter_)) --*c;
}

}  // namespace qm
