#pragma once
#include "platform/core/Routine.h"

namespace qm {

// The heroes' attack phase of a turn, started by the attack notice: the heroes whose colour
// scored attack one after another with the plan worked out for all of them at once
// (LevelManager::CalculateAttackData), Tuning::AttackOverlapDelay apart. It holds one count
// of Hero::HeroAnimationCounter from its first resumed frame until 1 s after the last hero
// was started, so the turn waits for the whole phase.
//
// A hero whose plan has no target (no enemy is active) is passed over: it neither strikes
// nor waits its turn.
class HeroAttackQueue {
public:
    // The sequence; the caller starts it on a behaviour of the battle scene.
    static Routine Play();
};

}  // namespace qm
