#pragma once
#include <vector>

#include "data/Enums.h"

namespace qm {

// One offer of the arena shop's stock as the profile draws, saves and books it: the price in
// arena coins, the amount granted, the item (kind, index and price tier) and whether it was
// bought in this run. The arena screen's offer (UI_ArenaShopItem) shows one and names this
// type UI_ArenaShopItem::Data. Two offers are equal when every field is.
struct ArenaShopItemData {
    int Price = 999;
    int Amount = 1;
    int TierArrayIndex = 0;
    Enums::ItemType Type = Enums::ItemType::None;
    int ItemIndex = 0;
    bool Purchased = false;

    // Prices and amounts of one item kind, by tier.
    struct ArrayTable {
        std::vector<int> _Prices;
        std::vector<int> _Amounts;
    };

    bool operator==(const ArenaShopItemData&) const = default;
};

}  // namespace qm
