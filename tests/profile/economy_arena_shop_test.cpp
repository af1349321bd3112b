/*
 * Draws arena shop stocks from fixed random seeds and checks their make-up, order, prices and
 * purchases. A test opens a number of stalls, which sets the pools the draw picks from, then seeds
 * the generator, resets the stock and reads it back from the profile. The price tests compare each
 * offer with its kind's row in the tuning table, and the purchase tests follow coins, balances,
 * reports and the saved text. Stalls, pools and coins are written straight into the shared profile
 * state, so the stalls have to be set before a draw.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/Tuning.h"
#include "platform/core/Random.h"
#include "profile/ProfileState.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Item = Enums::ItemType;
using Drop = Enums::LevelDrop;
using Offer = ArenaShopItemData;

class ArenaShop : public EconomyTest {
protected:
    // The first n stalls open with one star, and the pools follow.
    static void OpenStalls(int n) {
        // Stalls from n onwards are set to -1, so a call with a smaller n closes what an earlier
        // call opened. The stars are written directly, hence the call that rebuilds the pools;
        // without it a draw could still use the pools of the earlier stall count.
        auto& stores = Profile().stores;
        for (int i = 0; i < static_cast<int>(stores.size()); ++i) stores[static_cast<std::size_t>(i)].SetStars(i < n ? 1 : -1);
        UserProfile::SetupPossibleDrops();
    }
    // The seed is set right before the reset, so the same seed on the same profile gives the same
    // stock and a failure can be repeated from the traced seed.
    static std::vector<Offer> Draw(std::uint32_t seed) {
        Random::Seed(seed);
        UserProfile::ResetArenaShopItems(true);
        return UserProfile::GetArenaShopItems();
    }
    static int Count(const std::vector<Offer>& stock, Item kind) {
        return static_cast<int>(std::count_if(stock.begin(), stock.end(), [&](const Offer& o) { return o.Type == kind; }));
    }
    // The place of a kind in the order the shop shows: energy is 0, figurines are 5. A kind
    // missing from the list gets 6 and so ranks behind all of them.
    static int KindRank(Item kind) {
        const std::vector<Item> order = {Item::Energy, Item::Spice, Item::Material, Item::Token, Item::Evo, Item::Figurine};
        return static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin());
    }
    static const Tuning::ArrayTable& Row(Item kind) { return Tuning::ArenaShopStats.at(kind); }
};

TEST_F(ArenaShop, ALightStockHasTwoEnergyOffersAndOneOfEachKind) {
    OpenStalls(10);
    ASSERT_FALSE(UserProfile::IsDarkModeUnlocked());
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        const auto stock = Draw(seed);
        ASSERT_EQ(stock.size(), 8u);
        EXPECT_EQ(stock[0].Type, Item::Energy);
        EXPECT_EQ(stock[0].Price, 300);
        EXPECT_EQ(stock[0].Amount, 30);
        EXPECT_EQ(stock[1].Type, Item::Energy);
        EXPECT_EQ(stock[1].Price, 800);
        EXPECT_EQ(stock[1].Amount, 80);
        for (Item kind : {Item::Token, Item::Figurine, Item::Spice, Item::Evo}) EXPECT_GE(Count(stock, kind), 1);
        EXPECT_EQ(Count(stock, Item::Material), 0) << "no dark offers while dark mode is locked";
        // Neighbours are compared by kind first and by price within a kind, with equal prices
        // allowed. The two energy offers share rank 0 and pass because 300 <= 800; the step from
        // energy to spice passes on rank 0 < 1, whatever the prices are.
        for (std::size_t i = 1; i < stock.size(); ++i) {
            const int a = KindRank(stock[i - 1].Type), b = KindRank(stock[i].Type);
            EXPECT_TRUE(a < b || (a == b && stock[i - 1].Price <= stock[i].Price)) << i;
        }
        // No save is asked for here, so equal texts show that the reset itself stored the new
        // stock.
        EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
    }
}

TEST_F(ArenaShop, EvoOffersNeedUnlockedStalls) {
    struct Case {
        int stalls;
        int minEvos, maxEvos;
    };
    // One stall gives no evo offer, three or four give exactly one, and with five a stock may hold
    // one to three. The bounds have to hold for each seed, not on average.
    for (const Case c : {Case{1, 0, 0}, Case{3, 1, 1}, Case{4, 1, 1}, Case{5, 1, 3}}) {
        OpenStalls(c.stalls);
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(std::to_string(c.stalls) + " stalls, seed " + std::to_string(seed));
            const int evos = Count(Draw(seed), Item::Evo);
            EXPECT_GE(evos, c.minEvos);
            EXPECT_LE(evos, c.maxEvos);
        }
    }
}

// The k-th offer of a kind in the draw costs k times its tier's price for k times the amount
// (spices and materials count together); dark figurine, material and token offers take 1.5
// times that, truncated.
TEST_F(ArenaShop, PricesRiseWithEachOfferOfAKind) {
    OpenStalls(10);
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    ASSERT_TRUE(UserProfile::IsDarkModeUnlocked());
    int darkFirstTokens = 0, materials = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const auto stock = Draw(seed);
        std::vector<int> spiceMultipliers;
        for (const Offer& o : stock) {
            // Energy is left out because its offers do not follow the multiplier rule; the light
            // stock test checks their fixed prices.
            if (o.Type == Item::Energy) continue;
            const auto& row = Row(o.Type);
            // One index picks both the price and the amount from the row, so it is checked against
            // the row's length before either is read.
            ASSERT_LT(o.TierArrayIndex, static_cast<int>(row._Prices.size())) << Enums::ToString(o.Type);
            const int base = row._Prices[static_cast<std::size_t>(o.TierArrayIndex)];
            const int baseAmount = row._Amounts[static_cast<std::size_t>(o.TierArrayIndex)];
            bool found = false;
            // The multiplier is found by trial from 1 upwards, and price and amount must both fit
            // the same k. With a base price of 25, k = 1 gives 25 for a light offer and 37 for a
            // dark one, as 37.5 is truncated.
            for (int k = 1; k <= 8 && !found; ++k) {
                const bool light = o.Price == k * base && o.Amount == k * baseAmount;
                // Spices and evos must be kept out of the dark rule: 1.5 times k = 2 equals 3, so
                // the third spice offer would match as a dark second one and be recorded as 2
                // instead of 3.
                const bool dark = o.Type != Item::Spice && o.Type != Item::Evo &&
                                  o.Price == static_cast<int>(static_cast<float>(k) * 1.5f * static_cast<float>(base)) &&
                                  o.Amount == static_cast<int>(static_cast<float>(k) * 1.5f * static_cast<float>(baseAmount));
                if (light || dark) {
                    found = true;
                    if (o.Type == Item::Spice || o.Type == Item::Material) spiceMultipliers.push_back(k);
                    if (dark && !light && k == 1 && o.Type == Item::Token) {
                        ++darkFirstTokens;
                        EXPECT_GE(o.ItemIndex, 63) << "a dark token";
                    }
                }
            }
            EXPECT_TRUE(found) << Enums::ToString(o.Type) << " " << o.Price << " for " << o.Amount;
            if (o.Type == Item::Material) ++materials;
        }
        // The stock is ordered by kind and not by draw, so the multipliers arrive mixed: spices at
        // 1 and 3 with a material at 2 are collected as 1, 3, 2. Sorted, they must run 1, 2, 3
        // with no gap or repeat.
        std::sort(spiceMultipliers.begin(), spiceMultipliers.end());
        for (std::size_t i = 0; i < spiceMultipliers.size(); ++i)
            EXPECT_EQ(spiceMultipliers[i], static_cast<int>(i) + 1) << "spices and materials share one count";
    }
    // The dark checks above run only when such offers turn up, so the 60 seeds together must have
    // produced some.
    EXPECT_GT(darkFirstTokens, 0);
    EXPECT_GT(materials, 0) << "dark spice slots become gemstones";
}

TEST_F(ArenaShop, EverySpiceHasARowOfThePriceTable) {
    OpenStalls(2);
    for (Drop spice : {Drop::ingredient_04_Wasabi, Drop::ingredient_04_Greenchilli, Drop::ingredient_04_Cloudberry,
                       Drop::ingredient_04_Curry, Drop::ingredient_01_Nutmeg, Drop::ingredient_00_Sage}) {
        SCOPED_TRACE(Enums::ToString(spice));
        const std::string name = Enums::ToString(spice);
        // The two digits after the 11 characters of "ingredient_" are the grade, and the grade is
        // the row index: "ingredient_04_Curry" gives 4, "ingredient_00_Sage" gives 0.
        const int grade = std::stoi(name.substr(11, 2));
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            // The pool is narrowed to one spice after the stalls are opened, because opening them
            // rebuilds it. Each spice offer must then cost the plain tier price, which also rules
            // out a second one at twice that price.
            Profile().ingPossibleDrops = {spice};
            for (const Offer& o : Draw(seed)) {
                if (o.Type != Item::Spice) continue;
                EXPECT_EQ(o.TierArrayIndex, grade);
                EXPECT_EQ(o.Price, Row(Item::Spice)._Prices[static_cast<std::size_t>(grade)]);
                EXPECT_EQ(o.Amount, 3);
            }
        }
    }
}

TEST_F(ArenaShop, ABoughtOfferStaysMarkedUntilTheNextRun) {
    OpenStalls(10);
    Draw(4);
    Profile().arenaCoins = 1000;
    UserProfile::Save();
    const auto stock = UserProfile::GetArenaShopItems();
    const Offer energy = stock[0];
    ASSERT_EQ(energy.Type, Item::Energy);
    const int before = UserProfile::Energy();
    ASSERT_TRUE(UserProfile::PurchaseArenaItem(energy));
    EXPECT_EQ(UserProfile::ArenaCoins(), 700);
    EXPECT_EQ(UserProfile::Energy(), before + 30);
    EXPECT_EQ(PendingReports::buyItemsIDList, (std::vector<int>{ItemId(Item::Energy, "Energy")}));
    const auto buy = Reports("ArenaStoreBuy");
    ASSERT_EQ(buy.size(), 1u);
    // The second value is the balance after the purchase, 1000 - 300 = 700, not the price; the
    // last is the amount bought.
    EXPECT_EQ(buy[0].args, (std::vector<int>{UserProfile::GetArenaLevelIndexID(), 700, ItemId(Item::Energy, "Energy"), 30}));
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());

    // Every visit shows the same stock with its mark.
    const auto again = UserProfile::GetArenaShopItems();
    ASSERT_EQ(again.size(), stock.size());
    EXPECT_TRUE(again[0].Purchased);
    for (std::size_t i = 1; i < again.size(); ++i) EXPECT_EQ(again[i], stock[i]);

    // Refused: bought already, more coins than held, not in the stock.
    Offer stranger = stock[1];
    stranger.ItemIndex += 1000;
    // Figurines come last and prices rise within a kind, so the last offer is the dearest
    // figurine. It is in the stock and not yet bought; the assertion makes sure that the 700 coins
    // left cannot pay for it.
    Offer dear = stock.back();
    ASSERT_GT(dear.Price, 700);
    for (const Offer& o : {again[0], dear, stranger}) {
        // The whole save text is compared, so a refused purchase may not alter any saved part of
        // the profile, not just the coins.
        const std::string text = UserProfile::SaveText();
        EXPECT_FALSE(UserProfile::PurchaseArenaItem(o));
        EXPECT_EQ(UserProfile::SaveText(), text);
        EXPECT_EQ(UserProfile::ArenaCoins(), 700);
    }

    UserProfile::CreateNewArena(true);
    for (const Offer& o : UserProfile::GetArenaShopItems()) EXPECT_FALSE(o.Purchased) << "a new run, a new stock";
}

TEST_F(ArenaShop, BoughtItemsReachTheirBalances) {
    OpenStalls(10);
    Profile().arenaCoins = 1'000'000;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Draw(seed);
        for (const Offer& o : UserProfile::GetArenaShopItems()) {
            SCOPED_TRACE(Enums::ToString(o.Type) + " " + std::to_string(o.ItemIndex));
            const int coins = UserProfile::ArenaCoins();
            int before = 0;
            // Reads the balance that belongs to the offer's kind, once before and once after the
            // purchase. Figurines and tokens of the hero are added together, so a figurine offer
            // passes whichever of the two it is credited as. A kind not listed reads -1 both times
            // and fails for any positive amount.
            auto balance = [&] {
                switch (o.Type) {
                    case Item::Token: return UserProfile::GetTokens(o.ItemIndex);
                    case Item::Figurine:
                        return UserProfile::GetFigurines(o.ItemIndex) + UserProfile::GetTokens(o.ItemIndex);
                    case Item::Spice: return UserProfile::GetRecipeItem(static_cast<Drop>(o.ItemIndex));
                    case Item::Evo: return UserProfile::GetEvo(static_cast<Enums::Evos>(o.ItemIndex));
                    case Item::Energy: return UserProfile::Energy();
                    default: return -1;
                }
            };
            before = balance();
            const auto& stock = Profile().arenaShopItems;
            // The purchase is given the entry found in the profile's own stock, and the test stops
            // if the offer is no longer there.
            const auto it = std::find(stock.begin(), stock.end(), o);
            ASSERT_NE(it, stock.end());
            ASSERT_TRUE(UserProfile::PurchaseArenaItem(*it));
            EXPECT_EQ(UserProfile::ArenaCoins(), coins - o.Price);
            EXPECT_GE(balance(), before + o.Amount);
        }
    }
}

}  // namespace
}  // namespace qm::test
