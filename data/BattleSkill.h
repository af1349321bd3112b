#pragma once
#include <string>

#include "data/Enums.h"

namespace qm {

// A hero's battle skill, fixed by its colour and tier.
class BattleSkill {
public:
    BattleSkill() = default;
    BattleSkill(Enums::TileType colour, Enums::HeroTier tier);

    Enums::BattleSkillType Type = Enums::BattleSkillType::None;
    float Value = 0.0f;

    // The skill's visible text; empty for None.
    std::string StringFormatted() const;
    std::string GetFormattedBattleSkill() const { return StringFormatted(); }
};

}  // namespace qm
