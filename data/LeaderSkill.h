#pragma once
#include <string>

#include "data/Enums.h"

namespace qm {

// A hero's leader skill: boosts one stat of the deck members it reaches (by colour or class).
class LeaderSkill {
public:
    Enums::LeaderSkillType Type = Enums::LeaderSkillType::None;
    // Multiplier: table percent / 100 + 1 (25 gives 1.25).
    float Value = 1.0f;
    Enums::TileType ReachTile = Enums::TileType::None;
    Enums::HeroClass ReachClass = Enums::HeroClass::None;
    bool IsDark = false;

    // Does the skill reach a hero of this colour and class?
    bool Reaches(Enums::TileType tile, Enums::HeroClass heroClass) const;
    // The skill's visible text ("skill_leader" with the stat, the reach and the percentage).
    std::string StringFormatted() const;
    std::string GetFormattedLeaderSkill() const { return StringFormatted(); }
};

}  // namespace qm
