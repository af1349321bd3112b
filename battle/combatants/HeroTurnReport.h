#pragma once
#include <map>
#include <string>
#include <vector>

namespace qm {

// The hero part of the turn's round report: heroHit holds one entry per team hero for the
// turn (the hero's index as decimal text mapped to its damage, and "color" mapped to its tile
// colour), appended by the attack queue and read by the round report.
//
// The team's colour counts are not here: the level set-up fills the global manager's
// tileColorDic and every reader (the attack plan, the heroes' damage display) asks
// GeneralManager::GetDeckHeroSameColorInt, so there is one count for the whole battle.
//
// This is the global manager's battle report static; it lives here until the global
// manager holds it, and keeps its name so that moving it changes no caller's logic.
class HeroTurnReport {
public:
    static inline std::vector<std::map<std::string, int>> heroHit;

    static void Reset() {
        heroHit.clear();
    }
};

}  // namespace qm
