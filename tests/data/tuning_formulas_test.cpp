/*
 * Pins the balance formulas with lists of inputs and expected results. The Tuning functions take
 * part of their input as arguments and the rest from shared state: the fake player record,
 * GameSession and the current arena floor, which the tests set before the call. Some tests also
 * change Tuning's static values, which the fixture puts back to their defaults before and after
 * each test.
 */
#include <set>

#include "data/LevelData.h"
#include "tests/data/tuning_fixture.h"

namespace qm {
namespace {

using IT = Enums::ItemType;

// ---- Battle and board ----

TEST_F(TuningTest, MatchBonusHeartLimitAndBadLuck) {
    const std::pair<int, float> bonus[] = {{0, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.1f}, {5, 2.0f}, {7, 2.0f}};
    for (auto [size, factor] : bonus) EXPECT_FLOAT_EQ(Tuning::GetMatchBonus(size), factor) << size;

    EXPECT_EQ(Tuning::GetHeartTurnMax(0), 2);
    EXPECT_EQ(Tuning::GetHeartTurnMax(3), 2);
    EXPECT_EQ(Tuning::GetHeartTurnMax(4), 1);

    const std::pair<int, int> luck[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {4, 2}, {8, 5}, {9, 9}, {10, 20}, {30, 20}};
    for (auto [count, modifier] : luck) {
        // The count is no argument but is read from GameSession, so it must be set before the
        // call. Counts outside the list take its nearest end: -3 gives 0, and 30 gives the same 20
        // as 10.
        GameSession::MatchCount = count;
        EXPECT_EQ(Tuning::GetBadLuckModifier(), modifier) << count;
    }
    // An empty list has no entry to fall back on, so the answer is 0.
    Tuning::badLuckModifiers.clear();
    EXPECT_EQ(Tuning::GetBadLuckModifier(), 0);
}

TEST_F(TuningTest, FlyingIconsFollowTheQuinticEase) {
    struct Case {
        IT type;
        int amount;
        int icons;
    };
    // t = amount / scale, e = 1 + (t - 1)^5 clamped to 0 ... 1, icons = trunc(6 + 18 e):
    // t = 0.5 gives 6 + 18 x 0.96875 = 23.4 -> 23; t = 0.1 gives 6 + 18 x 0.40951 = 13.4 -> 13.
    const Case cases[] = {
        {IT::Gold, 0, 6},     {IT::Gold, 3500, 23},  {IT::Gold, 7000, 24},  {IT::Gold, 70000, 24},
        {IT::Gold, -7000, 6}, {IT::Gems, 250, 13},   {IT::XP, 50, 23},      {IT::Energy, 20, 13},
        {IT::DarkGold, 100, 13}, {IT::Token, 10, 13}, {IT::Figurine, 3, 3}, {IT::Figurine, 40, 40},
    };
    // The clamp matters at both ends: t = -1 gives 1 + (-2)^5 = -31, raised to 0 for 6 icons, and
    // t = 10 gives 1 + 9^5, lowered to 1 for 24. Figurines bypass the formula and show their own
    // number.
    for (const auto& c : cases)
        EXPECT_EQ(Tuning::GetFXParticleAmount(c.type, c.amount), c.icons) << Enums::ToString(c.type) << " " << c.amount;
}

// ---- Shop and prices ----

TEST_F(TuningTest, MissingGoldCostsGemsAtTheRateOfThePackageBelow) {
    const std::pair<int, int> gold[] = {{0, 1},        {1, 1},         {1000, 40},     {2000, 80},
                                        {40000, 1600}, {49999, 2000},  {50000, 600},   {60000, 720},
                                        {500000, 5400}, {600000, 6480}, {-50, 1}};
    // The default rates are 40 gems per 1000 gold below 50000, 12 at 50000 and 10.8 at 500000. The
    // whole amount takes the new rate, so 49999 gold costs 2000 gems and 50000 costs 600. The
    // result is at least 1, also for 0 and negative amounts.
    for (auto [coins, gems] : gold) EXPECT_EQ(Tuning::GetPriceOfCoinConversion(coins), gems) << coins;
    // Halves go to the even neighbour: at a rate of 0.5, 5 gold gives 2.5 -> 2 and 7 gives 3.5 -> 4.
    Tuning::ShopCoinPackages_0 = 100;
    // Amounts below this package's 100 gold still use its rate, 50 / 100 = 0.5.
    Tuning::ShopCoinPackagesPrices_0 = 50;
    EXPECT_EQ(Tuning::GetPriceOfCoinConversion(5), 2);
    EXPECT_EQ(Tuning::GetPriceOfCoinConversion(7), 4);

    const std::pair<int, int> dark[] = {{100, 24}, {500, 120}, {4999, 1200}, {5000, 800}, {80000, 11520}};
    // Dark gold has its own rates: 4999 x 0.24 = 1199.76 rounds to 1200, while 5000 x 0.16 = 800.
    for (auto [coins, gems] : dark) EXPECT_EQ(Tuning::GetPriceOfDarkCoinConversion(coins), gems) << coins;
}

TEST_F(TuningTest, SpeedUpEvoAndSpicePrices) {
    EXPECT_EQ(Tuning::GetSpeedUpCost(1000), 35);  // trunc(40 x 0.75) + 5
    EXPECT_EQ(Tuning::GetSpeedUpCost(0), 5);      // trunc(1 x 0.75) + 5

    const std::pair<int, int> evo[] = {{0, 27}, {4, 31}, {5, 41}, {9, 45}, {20, 121}, {24, 125}, {100, 201}};
    // Prices rise by 1 per index inside a group of five and jump between groups, as from 31 at
    // index 4 to 41 at index 5. Past 20 they go on by ones: 121 + 80 = 201 for index 100.
    for (auto [index, gems] : evo) EXPECT_EQ(Tuning::GetEvoPrice(index), gems) << index;

    const std::pair<int, int> spice[] = {{0, 9}, {1, 14}, {4, 42}};  // trunc(27 x .35), trunc(41 x .35), trunc(121 x .35)
    // A spice index uses the evo price five times as far along: spice 1 takes evo 5 with 41, and
    // spice 4 takes evo 20 with 121.
    for (auto [index, gems] : spice) EXPECT_EQ(Tuning::GetSpicePrice(index), gems) << index;
}

TEST_F(TuningTest, FigurinesToUnlockByTierWithTheReducedHeroes) {
    using T = Enums::HeroTier;
    const int panda = Enums::ToInt(Enums::LevelDrop::token_DARK_Panda);
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(Enums::ToInt(T::Stock), 0), 5);
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(Enums::ToInt(T::Legendary), 0), 25);
    // The panda lowers the Legendary 25 to 20, while under tier None it stays at 0 instead of
    // going below.
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(Enums::ToInt(T::Legendary), panda), 20);
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(Enums::ToInt(T::Rare),
                                                       Enums::ToInt(Enums::LevelDrop::token_DARK_Walrus)), 10);
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(Enums::ToInt(T::None), 0), 0);
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(Enums::ToInt(T::None), panda), 0);
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(9, 0), 0);  // no such tier
}

TEST_F(TuningTest, MarketFormulas) {
    EXPECT_EQ(Tuning::GetRefreshLootCost(), 10);
    record.lootRefreshCounter = 2;
    EXPECT_EQ(Tuning::GetRefreshLootCost(), 30);

    const std::pair<int, int> rolls[] = {{0, 3}, {4, 3}, {5, 2}, {9, 2}, {10, 1}, {19, 1}, {20, 0}, {60, 0}};
    for (auto [locked, n] : rolls) EXPECT_EQ(Tuning::GetEnergyMarketRolls(locked), n) << locked;

    record.xpLevel = 2;
    EXPECT_FALSE(Tuning::IsMarketUnlocked());
    record.xpLevel = 3;
    EXPECT_TRUE(Tuning::IsMarketUnlocked());
}

// ---- Rewards, stalls and arena ----

TEST_F(TuningTest, HeroXpAndRewardPieces) {
    EXPECT_EQ(Tuning::GetHeroXpReward(1), 10);
    EXPECT_EQ(Tuning::GetHeroXpReward(6), 35);

    struct Case {
        IT type;
        int total;
        std::set<int> pieces;
    };
    const Case cases[] = {
        {IT::Token, 1, {1}},           {IT::Token, 4, {1}},          {IT::Token, 5, {2, 3}},
        {IT::Token, 10, {2, 3}},       {IT::Token, 11, {3, 4, 5}},   {IT::Token, 20, {3, 4, 5}},
        {IT::Token, 21, {4, 5, 6, 7}}, {IT::Token, 100, {4, 5, 6, 7}}, {IT::Token, 101, {7, 8, 9}},
        {IT::Spice, 5, {1, 2}},        {IT::Spice, 6, {2, 3}},       {IT::Spice, 30, {4, 5}},
        {IT::Spice, 31, {6, 7}},       {IT::Material, 4, {1}},       {IT::Material, 5, {2}},
        {IT::Material, 19, {3}},       {IT::Material, 20, {4}},      {IT::Gold, 5000, {1}},
    };
    Random::Seed(3);
    for (const auto& c : cases) {
        std::set<int> seen;
        // The result is random, so 200 draws are collected. Comparing sets checks both ways: no
        // count outside the expected ones turns up, and each expected one does. The fixed seed
        // makes the draws repeatable.
        for (int i = 0; i < 200; ++i) seen.insert(Tuning::GetRewardDistributionMax(c.type, c.total));
        EXPECT_EQ(seen, c.pieces) << Enums::ToString(c.type) << " " << c.total;
    }
}

TEST_F(TuningTest, GiftChancesAreZeroInTheDarkBook) {
    EXPECT_FLOAT_EQ(Tuning::GetGiftEnergyChance(), 0.175f);
    EXPECT_FLOAT_EQ(Tuning::GetGiftGemChance(), 0.125f);
    GameSession::DarkMode = true;
    EXPECT_FLOAT_EQ(Tuning::GetGiftEnergyChance(), 0.0f);
    EXPECT_FLOAT_EQ(Tuning::GetGiftGemChance(), 0.0f);
}

TEST_F(TuningTest, StallXpLevelForTheNextStar) {
    struct Case {
        int stars, index, level;
    };
    // Stars outside 1 to 5 give 0. Place 0 at one star also gives 0, while at two stars it gives
    // the base of 7; place 2 then needs 2 x 0.15 x 7 + 7 = 9.1 -> 9.
    const Case cases[] = {{-1, 3, 0}, {0, 0, 0},  {1, 0, 0},  {1, 1, 4},   {2, 2, 9},  {2, 0, 7},
                          {3, 5, 17}, {5, 29, 74}, {6, 4, 0}, {7, 0, 0}};
    // 3 stars, place 5: 5 x 0.15 x 10 + 10 = 17.5 -> 17; 5 stars, place 29: 29 x .15 x 14 + 14 = 74.9 -> 74.
    for (const auto& c : cases)
        EXPECT_EQ(Tuning::GetStoreXpLevelRequired(c.stars, c.index), c.level) << c.stars << " stars, place " << c.index;
}

TEST_F(TuningTest, ArenaFloorRewardsByBossFlagAndArenasBeaten) {
    auto floor = std::make_shared<LevelData>();
    CurrentArenaFloor::Set(floor);
    record.arenaProgress = 3;
    EXPECT_EQ(Tuning::GetArenaXPReward(), 10 + 3 * 5);
    EXPECT_EQ(Tuning::GetArenaGoldReward(false), 100 + 3 * 100);
    // True gives a tenth of the amount: 400 becomes 40 here, and 3250 becomes 325 on the boss
    // floor.
    EXPECT_EQ(Tuning::GetArenaGoldReward(true), 40);
    EXPECT_EQ(Tuning::GetArenaGemsReward(), 20);
    EXPECT_EQ(Tuning::GetArenaEnergyReward(), 20);
    EXPECT_EQ(Tuning::GetArenaFigurinesReward(), 1);
    EXPECT_EQ(Tuning::GetArenaTokensReward(), 3);
    EXPECT_EQ(Tuning::ArenaTokensRewardQuantity(), 1);

    // The floor object is shared, so changing it here reaches Tuning without another Set.
    floor->BossType = Enums::EnemyType::ArenaBoss_Fox;
    EXPECT_EQ(Tuning::GetArenaXPReward(), 140);
    EXPECT_EQ(Tuning::GetArenaGoldReward(false), 3250);
    EXPECT_EQ(Tuning::GetArenaGoldReward(true), 325);
    EXPECT_EQ(Tuning::GetArenaGemsReward(), 65);
    EXPECT_EQ(Tuning::GetArenaEnergyReward(), 65);
    EXPECT_EQ(Tuning::GetArenaFigurinesReward(), 3);
    EXPECT_EQ(Tuning::GetArenaTokensReward(), 5);
    EXPECT_EQ(Tuning::ArenaTokensRewardQuantity(), 2);
}

TEST_F(TuningTest, ArenaCoinPrizesByRank) {
    struct Case {
        int index, arena, coins;
    };
    // Ranks count from 0: rank 9 still has a prize, while 10 and -1 give 0.
    const Case cases[] = {{0, 0, 25}, {0, 1, 30}, {1, 0, 50}, {2, 1, 95}, {9, 2, 1200}, {10, 0, 0}, {-1, 0, 0}};
    // Rank 2, one arena: (80 + 15) / 5 = 19 -> x 5 = 95; a remainder is dropped: (25 + 3 x 5) / 5 = 8.
    for (const auto& c : cases) EXPECT_EQ(Tuning::GetArenaCoinPrize(c.index, c.arena), c.coins) << c.index;
    Tuning::ArenaCoinPrizes[0] = 27;
    EXPECT_EQ(Tuning::GetArenaCoinPrize(0, 0), 25);  // 27 / 5 = 5 -> 25
    // Rank 5 still has a base prize but no longer an increment, so the shorter array sets the
    // limit.
    Tuning::ArenaCoinPrizesIncremental.resize(5);
    EXPECT_EQ(Tuning::GetArenaCoinPrize(5, 0), 0);  // beyond the shorter array
}

}  // namespace
}  // namespace qm
