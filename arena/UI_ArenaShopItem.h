#pragma once
#include <vector>

#include "data/Enums.h"

namespace qm {

// One offer of the arena shop. Until the arena is built only the offer's data, which the
// player profile draws and saves, is known.
class UI_ArenaShopItem {
public:
    struct Data {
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

        bool operator==(const Data&) const = default;
    };
};

}  // namespace qm
