#pragma once
#include "data/Enums.h"

namespace qm {

// One prize entry as the profile books it (ClaimPrizes): the item's kind, which item, and how
// many. The results, chest and offer screens show such entries through UI_RewardItem, which
// names this type UI_RewardItem::Data.
struct RewardItemData {
    Enums::ItemType ItemType = Enums::ItemType::None;
    // The item's level drop; for tokens and figurines the hero index, for spirit rain its
    // kind.
    Enums::LevelDrop LevelDrop = static_cast<Enums::LevelDrop>(0);
    int Amount = 0;

    bool operator==(const RewardItemData&) const = default;
};

}  // namespace qm
