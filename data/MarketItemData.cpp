/*
 * Prices a market slot by counting the units already bought, so the cost climbs with each purchase
 * or follows a price table. The constructor loads the hero before UpdateStats, because token and
 * figurine prices depend on the hero's tier. UpdateStats and GetItemBudget share UnitPrice, which
 * works in light prices; the dark multiplier comes last. After Consumed changes, UpdateStats must
 * run again to renew Cost and ItemsLeft.
 */
#include "data/MarketItemData.h"

#include <algorithm>
#include <limits>

#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/Mathf.h"

namespace qm {

namespace {
// Clamps the index to the table's ends: index 5 in a three-entry table reads the third entry. An
// empty table gives 0.
int Entry(const std::vector<int>& values, int at) {
    if (values.empty()) return 0;
    return values[static_cast<std::size_t>(std::clamp(at, 0, static_cast<int>(values.size()) - 1))];
}
int Dark(long long price) {
    return Mathf::TruncToInt(static_cast<float>(price) * Tuning::ShopFigurineCost_Dark_Multiplier);
}
}  // namespace

MarketItemData::MarketItemData(Enums::ItemType type, int index, int consumed, int slot, bool isDark)
    : Type(type), Index(index), Consumed(consumed), Slot(slot), IsDark(isDark) {
    if (type != Enums::ItemType::Key) HeroData = HeroDB::GetData(index);
    UpdateStats();
}

int MarketItemData::TierNumber() const {
    if (!HeroData) return 0;
    const int t = HeroData->TierValue();
    // A hero without a tier prices like the first tier.
    return t >= 0 && t <= Enums::ToInt(Enums::HeroTier::Legendary) ? t : 0;
}

bool MarketItemData::UnitPrice(int bought, int& price) const {
    const int t = TierNumber();
    switch (Type) {
        case Enums::ItemType::Token:
            price = Entry(Tuning::ShopTokenCost(), t) + Tuning::ShopTokenCostIncremental * bought;
            return true;
        case Enums::ItemType::Figurine:
            price = Entry(Tuning::ShopFigurineCost(), t) + Entry(Tuning::ShopFigurineCostIncremental(), t) * bought;
            return true;
        case Enums::ItemType::Key:
        case Enums::ItemType::GemKey:
            // From the sixth unit on, the price stays at entry 5, or at the last entry of a
            // shorter table.
            price = Entry(Tuning::ShopKeyPrices(), std::min(bought, 5));
            return true;
        case Enums::ItemType::Energy:
            price = Tuning::MarketEnergyPrice * (1 + bought);
            return true;
        default: return false;
    }
}

void MarketItemData::UpdateStats() {
    int max = 0;
    switch (Type) {
        case Enums::ItemType::Token: max = Tuning::ShopTokenMax; break;
        case Enums::ItemType::Figurine: max = Tuning::ShopFigMax; break;
        case Enums::ItemType::Key:
        case Enums::ItemType::GemKey: max = Tuning::ShopKeyMax; break;
        case Enums::ItemType::Energy: max = Tuning::ShopEnergyMax; break;
        // Other kinds keep their current ItemsLeft and Cost.
        default: return;
    }
    int price = 0;
    UnitPrice(Consumed, price);
    ItemsLeft = std::max(0, max - Consumed);
    Cost = IsDark ? Dark(price) : price;
}

int MarketItemData::GetItemBudget(int amount) const {
    if (amount <= 0) return 0;
    long long sum = 0;
    // With Consumed 2 and amount 3, this adds the prices after 2, 3 and 4 bought units.
    for (int i = Consumed; i < Consumed + amount; ++i) {
        int price = 0;
        if (!UnitPrice(i, price)) return 0;
        sum += price;
    }
    // Dark totals are truncated once, after summing, so they can exceed the sum of separately
    // truncated units.
    return IsDark ? Dark(sum) : static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

}  // namespace qm
