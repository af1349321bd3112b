/*
 * Computes a hero's growth numbers without changing the hero; the Choice from MultiLevel is handed
 * on to LevelUpAsk.
 */
#include "heroes/details/HeroGrowth.h"

#include <algorithm>

#include "data/HeroData.h"
#include "data/Tuning.h"

namespace qm {

HeroGrowth::Choice HeroGrowth::MultiLevel(const HeroData& hero, int tokens) {
    Choice c;
    const int cost = hero.TokenCost();
    // A token cost of 0 gives 0 levels instead of a division by zero.
    c.multiMax = std::min(hero.LevelMax() - hero.Level, cost > 0 ? tokens / cost : 0);
    if (hero.IsUnlocked() && c.multiMax > 1) {
        int sum = 0;
        // Running sums: level costs of 100 and 120 give 100 and 220.
        for (int k = 0; k < c.multiMax; ++k) c.multiPrices.push_back(sum += hero.GetCoinCostByLevel(hero.Level + k));
    }
    return c;
}

HeroGrowth::Ask HeroGrowth::LevelUpAsk(const HeroData& hero, const Choice& choice, int counter) {
    Ask a;
    const bool several = choice.multiPrices.size() >= 2;
    a.needed = hero.TokenCost() * (hero.IsUnlocked() && several ? counter : 1);
    if (hero.IsUnlocked())
        a.price = several && counter >= 1 && counter <= static_cast<int>(choice.multiPrices.size())
                      ? choice.multiPrices[static_cast<std::size_t>(counter - 1)]
                      : hero.CoinCost();
    return a;
}

int HeroGrowth::XpReward(const HeroData& hero, int counter, bool unlocked, bool evolved) {
    // Tier 3 with 4 stars gives 24, and tier 0 counts as 1.
    const int m = unlocked ? std::max(hero.TierValue(), 1) * hero.Stars * 2 : 1;
    const int xp = Tuning::GetHeroXpReward(hero.Stars) * counter * m;
    return evolved ? xp * 10 : xp;
}

HeroGrowth::Sale HeroGrowth::TokenSale(const HeroData& hero, int tokens) {
    Sale s;
    const auto& prices = Tuning::TokenSellPrice;
    const int tier = hero.TierValue();
    // A tier outside the price table sells for 0, which makes the XP 0 too.
    const int price = tier >= 0 && tier < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(tier)] : 0;
    s.gold = tokens * price;
    s.xp = static_cast<int>(Tuning::TokenXPbasedOnGold * static_cast<float>(s.gold));
    return s;
}

bool HeroGrowth::StaysOut(int slot, int forestEntries) {
    return (slot == 4 && forestEntries < 23) || (slot == 3 && forestEntries < 6);
}

}  // namespace qm
