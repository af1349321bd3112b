#pragma once
#include <string>

#include "data/Enums.h"
#include "platform/core/Vec.h"

namespace qm {

// Where the hero screens' pictures live and the few colours the hero art shares: the
// heroes' own atlas (tiles, slots, stars, pins, the team editor's frames) and the combatant
// atlas whose portraits, tile icons and tile frames the battle draws too.
class HeroArt {
public:
    static constexpr const char* kAtlas = "HeroesAtlas";
    static constexpr const char* kCombatantAtlas = "CombatantAtlas";
    static constexpr Color kInk{0.16f, 0.12f, 0.2f, 1};

    // "red", "yellow", ... for the progress bars' sprite names.
    static std::string ColourName(Enums::TileType colour);
};

}  // namespace qm
