#pragma once
#include <array>
#include <variant>
#include <vector>

#include "data/Enums.h"

namespace qm {

// One campaign level or one arena floor. Records are shared: the tables hand them out
// by reference and the arena screens write ArenaIndex and ArenaState on arena floors.
class LevelData {
public:
    // The level's drop: a level drop in the campaign books, an item kind on arena floors.
    using DropValue = std::variant<std::monostate, Enums::LevelDrop, Enums::ItemType>;

    int GridType = 0;
    int EnergyCost = 0;
    // 0 = none; n > 0 = the first clear awards the chest of ChestTypes value n - 1.
    int ForceChest = 0;
    DropValue Drop;
    // [0] = most turns that still earn 2 stars, [1] = most turns that earn 3 stars.
    std::array<int, 2> StarRequirements{0, 0};
    float AttackBoost = 1.0f;
    float HealthBoost = 1.0f;
    int GlobalIndex = 0;
    int DropAmount = 1;
    bool IsDark = false;
    int ArenaIndex = 0;
    Enums::FloorState ArenaState = Enums::FloorState::Completed;
    Enums::EnemyType BossType = Enums::EnemyType::None;
    std::vector<std::vector<Enums::EnemyType>> Waves;

    bool IsBoss() const { return BossType != Enums::EnemyType::None; }

    // The drop as a level drop (None when the record holds an item kind or nothing).
    Enums::LevelDrop DropLevelDrop() const {
        if (auto d = std::get_if<Enums::LevelDrop>(&Drop)) return *d;
        return Enums::LevelDrop::None;
    }
    // The drop as an item kind (None when the record holds a level drop or nothing).
    Enums::ItemType DropItemType() const {
        if (auto d = std::get_if<Enums::ItemType>(&Drop)) return *d;
        return Enums::ItemType::None;
    }
};

}  // namespace qm
