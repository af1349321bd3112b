#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace qm {

// The team's colour counts and the hero part of the turn's round report, as the battle's
// set-up, the attack plan and the heroes share them: tileColorDic holds the number of team
// heroes per tile colour (filled at set-up), heroHit one entry per team hero for the turn
// (the hero's index as decimal text mapped to its damage, and "color" mapped to its tile
// colour), appended by the attack queue and read by the round report.
//
// These are the global manager's battle report statics; they live here until the global
// manager holds them, and keep their names so that moving them changes no caller's logic.
class HeroTurnReport {
public:
    static inline std::map<Enums::TileType, int> tileColorDic;
    static inline std::vector<std::map<std::string, int>> heroHit;

    // The team's heroes of that colour; 0 for a colour with none.
    static int GetDeckHeroSameColorInt(Enums::TileType type) {
        auto it = tileColorDic.find(type);
        return it == tileColorDic.end() ? 0 : it->second;
    }

    static void Reset() {
        tileColorDic.clear();
        heroHit.clear();
    }
};

}  // namespace qm
