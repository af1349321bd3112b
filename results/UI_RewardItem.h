#pragma once
#include "data/Enums.h"

namespace qm {

// One reward entry of the results, chest and offer screens. Until those screens are built
// only the entry's data, which the player profile books, is known.
class UI_RewardItem {
public:
    struct Data {
        Enums::ItemType ItemType = Enums::ItemType::None;
        // The item's level drop; for tokens and figurines the hero index, for spirit rain its
        // kind.
        Enums::LevelDrop LevelDrop = static_cast<Enums::LevelDrop>(0);
        int Amount = 0;

        bool operator==(const Data&) const = default;
    };
};

}  // namespace qm
