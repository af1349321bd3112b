#pragma once
// The registration of the folders whose popups a battle opens (its pause and revive popups,
// the results, the arena results and the gem shop of a revive), as the game's start-up does
// it: the battle tests' set-ups call it before they register the popup templates.
#include "arena/ArenaRegistration.h"
#include "battle/BattleRegistration.h"
#include "results/ResultsRegistration.h"
#include "shop/ShopRegistration.h"

namespace qm::test {

inline void RegisterBattleScreens() {
    RegisterBattle();
    RegisterResults();
    RegisterArena();
    RegisterShop();
}

}  // namespace qm::test
