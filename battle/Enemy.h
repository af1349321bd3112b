#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// A battle enemy. Until the battle is built this is only the component that the battle's
// notices carry: the event hub hands it on unchanged and reads nothing of it.
class Enemy : public Cloneable<Enemy, Behaviour> {
public:
    // Enemy-driven animations still running (attacks, hits, deaths, the clearing of
    // destructible tiles); the board's claims and the turn wait for 0.
    static inline int EnemyAnimationCounter = 0;
};

}  // namespace qm
