#pragma once
#include <string>

#include "data/Enums.h"

namespace qm {

// One enemy type's row of the enemy table: base statistics, colour and sprite prefix.
class EnemyData {
public:
    Enums::EnemyType Type = Enums::EnemyType::None;
    Enums::TileType TileType = Enums::TileType::None;
    // Sprite-name prefix of the enemy's frames; also the row's override key.
    std::string Prefix;
    int Damage = 0;
    int HealthCap = 0;
    // Turns of the enemy's attack countdown.
    int AttackPace = 0;
};

}  // namespace qm
