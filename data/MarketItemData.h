#pragma once
#include <memory>

#include "data/Enums.h"
#include "data/HeroData.h"

namespace qm {

// One slot of the daily market: an item kind, the hero it belongs to, the units bought
// today and the escalating price of the next unit, in gold (light) or dark gold (dark).
class MarketItemData {
public:
    MarketItemData(Enums::ItemType type, int index, int consumed, int slot, bool isDark);

    Enums::ItemType Type = Enums::ItemType::None;
    int Index = 0;
    int Consumed = 0;
    int Cost = 0;
    int ItemsLeft = 0;
    int Slot = 0;
    // The hero of Index; null for key slots.
    std::shared_ptr<::qm::HeroData> HeroData;
    bool IsDark = false;

    // Recomputes ItemsLeft and Cost from Consumed.
    void UpdateStats();
    // The price of the next `amount` units together.
    int GetItemBudget(int amount) const;

private:
    // Light price of one unit after `bought` units; false for kinds without a price.
    bool UnitPrice(int bought, int& price) const;
    int TierNumber() const;
};

}  // namespace qm
