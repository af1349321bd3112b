/*
 * Checks the arithmetic of a single hero: stats by level and stars, boosts, prices, readiness and
 * power, with the flat filler hero as a contrast. Most tests build a HeroData by hand and call
 * UpdateHeroStats before they read the results. What the player owns comes from the fixture's
 * FakePlayerRecord, which the formulas ask on each call, so a test can change a field and see the
 * answer change. Order of rounding matters in many cases, and the numbers are chosen to show it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "tests/data/fake_player_record.h"

namespace qm {
namespace {

class HeroFormulas : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        Resources::SetRoot(QM_TEST_DIR "/data/fixtures/d2a_root");
        Tuning::ResetToDefaults();
        HeroDB::Reset();
        WhispData::Reset();
    }
    void TearDown() override {
        HeroDB::Reset();
        Resources::SetRoot(QM_RESOURCE_DIR);
        Engine::ResetAll();
    }
    // As a member it is installed before SetUp runs and removed after TearDown, so the resets on
    // both sides already see this record.
    test::FakePlayerRecord record;
    // The six numbers are minimum and maximum pairs for damage, recovery and health, in that
    // order.
    static HeroData Hero(int starStart, int starMax) {
        HeroData h;
        h.LoadStats({100, 1500, 20, 300, 300, 4500});
        h.StarStart = starStart;
        h.StarMax = starMax;
        h.Tier = Enums::HeroTier::Rare;
        return h;
    }
};

TEST_F(HeroFormulas, BattleStatsTruncateTheAmuletStatThenRoundTheBoost) {
    HeroData h = Hero(1, 4);
    h._damage = 101;
    h.SetAmuletBoost(1.5f);
    h.damageBoost = 1.25f;
    // 101 x 1.5 = 151.5 is cut to 151. The boost then works on that whole number: 151 x 1.25 =
    // 188.75, rounded to 189.
    EXPECT_EQ(h.DamageAmu(), 151);
    EXPECT_EQ(h.Damage(), 189);
}

TEST_F(HeroFormulas, StatsByLevelAndStars) {
    // Level 71 of 140 at one star: lerp(100, 1500, 0.5) = 800; two stars: trunc(1.25 x 800).
    HeroData h = Hero(1, 4);
    h.UpdateHeroStats(1, 71, false);
    EXPECT_EQ(h._damage, 800);
    // Level and range stay the same; the second star alone multiplies by 1.25 once, and a one-star
    // hero is not multiplied at all.
    h.UpdateHeroStats(2, 71, false);
    EXPECT_EQ(h._damage, 1000);
    EXPECT_EQ(h.Stars, 2);
    EXPECT_EQ(h.LevelMax(), 2 * Tuning::HeroMaxLevelPerStar);
}

// A row from the remote settings may hold stats near the int range: each float is
// range-checked as it becomes an int, so a stat stops at the range's end, never wraps.
TEST_F(HeroFormulas, StatsPastTheIntRangeStopAtItsEnd) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Floats just below 2^31 lie 128 apart, so 2147483584 is halfway and rounds up to 2^31, one
    // more than an int can hold. All three values therefore leave the range as soon as they become
    // floats.
    for (const int damage : {2147483584, 2147483600, kMax}) {
        SCOPED_TRACE(damage);
        HeroData h;
        h.LoadStats({damage, damage, 20, 300, 300, 4500});
        h.StarStart = 1;
        h.StarMax = 4;
        h.Tier = Enums::HeroTier::Rare;
        h.UpdateHeroStats(4, 71, false);
        EXPECT_EQ(h._damage, kMax);
        h.SetAmuletBoost(1.5f);
        EXPECT_EQ(h.DamageAmu(), kMax);
        h.damageBoost = 2.0f;
        EXPECT_EQ(h.Damage(), kMax);
        // Power weighs damage eight times, so a sum kept in an int would overflow; a wrapped
        // result could turn negative.
        EXPECT_GT(h.StockPower, 0);
    }
}

TEST_F(HeroFormulas, LockedHeroUsesItsStartStars) {
    HeroData h = Hero(2, 5);
    // Minus one stands for a hero not owned. Stars reads 0, while the level limits come from the
    // start stars: 2 stars give a start of one star's levels and a cap of two.
    h.UpdateHeroStats(-1, h.LevelStart(), false);
    EXPECT_EQ(h.Stars, 0);
    EXPECT_TRUE(h.IsLocked());
    EXPECT_EQ(h.LevelStart(), Tuning::HeroMaxLevelPerStar);
    EXPECT_EQ(h.LevelMax(), 2 * Tuning::HeroMaxLevelPerStar);
    EXPECT_TRUE(h.EvoRequirements.empty());
    EXPECT_EQ(h.TokenCost(), h.FigCost());
    EXPECT_EQ(h.CoinCost(), Tuning::HeroUnlockCoinCostByStars[0]);
}

TEST_F(HeroFormulas, PricesReadinessAndLeaderBoosts) {
    HeroData h = Hero(1, 4);
    h.Index = 3;
    h.UpdateHeroStats(4, 80, false);
    // The add-on counts stars beyond the first, so four stars pay it three times.
    EXPECT_EQ(h.TokenCost(), Tuning::TokenCostBase + 3 * Tuning::TokenCostsAddOnByStars);
    EXPECT_EQ(h.CoinCost(), Tuning::LevelCostBase + Tuning::LevelCostIncreasePerLevel * 80);
    EXPECT_TRUE(h.IsMaxedOut());
    EXPECT_FALSE(h.IsSellingTokens());
    // Index ties the hero to its entry in the record. Being maxed out is not enough to sell: there
    // must be tokens left over.
    record.tokens[3] = 2;
    EXPECT_TRUE(h.IsSellingTokens());

    // At its level cap with nothing required and stars below the maximum: ready to evolve.
    HeroData e = Hero(1, 4);
    e.UpdateHeroStats(2, 40, false);
    e.EvoRequirements.clear();
    EXPECT_TRUE(e.IsReadyToEvolve());
    e.EvoRequirements = {{Enums::Evos::Evo_Red_00, 3}};
    EXPECT_FALSE(e.IsReadyToEvolve());
    // Owned evos are read from the record at the call, so readiness changes without another stat
    // update.
    record.evos[Enums::Evos::Evo_Red_00] = 3;
    EXPECT_TRUE(e.IsReadyToEvolve());

    HeroData leader = Hero(1, 4);
    leader.MyLeaderSkill.Type = Enums::LeaderSkillType::Health;
    leader.MyLeaderSkill.Value = 1.3f;
    leader.MyLeaderSkill.ReachClass = Enums::HeroClass::Pirate;
    HeroData pirate = Hero(1, 4);
    pirate.Class = Enums::HeroClass::Pirate;
    HeroData royal = Hero(1, 4);
    royal.Class = Enums::HeroClass::Royal;
    pirate.CheckForBoosts(leader);
    // The leader reaches Pirate only, so the same call leaves the Royal hero without a boost.
    royal.CheckForBoosts(leader);
    EXPECT_FLOAT_EQ(pirate.healthBoost, 1.3f);
    EXPECT_TRUE(pirate.IsBoosted());
    EXPECT_FALSE(royal.IsBoosted());
}

TEST_F(HeroFormulas, FillerHeroIsFlatAndCheap) {
    auto whisp = WhispData::GetWhispData(2);
    ASSERT_TRUE(whisp);
    EXPECT_EQ(whisp->TileType, Enums::TileType::Blue);
    EXPECT_TRUE(whisp->IsWhisp());
    EXPECT_EQ(whisp->Damage(), 50);
    EXPECT_EQ(whisp->Health(), 50);
    EXPECT_EQ(whisp->TokenCost(), 1);
    EXPECT_EQ(whisp->CoinCost(), 1);
    EXPECT_FALSE(whisp->IsReadyToUnlock());
    HeroData leader = Hero(1, 4);
    leader.MyLeaderSkill.Type = Enums::LeaderSkillType::Attack;
    leader.MyLeaderSkill.Value = 2.0f;
    leader.MyLeaderSkill.ReachTile = Enums::TileType::Blue;
    // The leader reaches Blue, the filler's own tile, and still the boost stays at 1: fillers
    // ignore leader skills.
    whisp->CheckForBoosts(leader);
    EXPECT_FLOAT_EQ(whisp->damageBoost, 1.0f);
    // Blue is listed after the single GetWhispData(2) above, although the record's deck is empty.
    EXPECT_EQ(WhispData::WhispTypesInDeck(), (std::vector<Enums::TileType>{Enums::TileType::Blue}));
    EXPECT_EQ(WhispData::GetWhispData(5), nullptr);
}

TEST_F(HeroFormulas, XpDamageBonusAndPowerRounding) {
    record.xpLevel = 1;  // a player's first level (the profile holds 0 until it loads)
    EXPECT_FLOAT_EQ(HeroData::XpDmgBonus(), 1.0f);
    record.xpLevel = 3;
    EXPECT_FLOAT_EQ(HeroData::XpDmgBonus(), 1.1f);

    // (8 x 116 + 3 x 0 + 1 x 2) / 4 = 232.5 -> 232; (8 x 116 + 6) / 4 = 233.5 -> 234.
    HeroData h = Hero(1, 4);
    h.SetAmuletBoost(1.0f);
    h._damage = 116;
    h._recovery = 0;
    h._hp = 2;
    // Both sums end in .5 and go to the even neighbour. Rounding halves up would give 233 here.
    EXPECT_EQ(h.PowerAmu(), 232);
    h._hp = 6;
    EXPECT_EQ(h.PowerAmu(), 234);
}

TEST_F(HeroFormulas, StockPowerUsesTheStartLevelOverTwentyPerMaxStarAndTheStartStarsAsExponent) {
    // t = 1 / (20 x 4); m = 1.25^1: damage trunc(1.25 x trunc(117.5)) = 146, recovery
    // trunc(1.25 x 23) = 28, health trunc(1.25 x 352) = 440; (8 x 146 + 3 x 28 + 440) / 4 = 423.
    HeroData h = Hero(1, 4);
    // The exponent is the start stars, not stars minus one as in UpdateHeroStats, so even a
    // one-star hero gets the factor 1.25 once.
    h.CalculateStockPower();
    EXPECT_EQ(h.StockPower, 423);
    // A record computed once keeps its stock power through later stat updates.
    h.UpdateHeroStats(3, 50, false);
    EXPECT_EQ(h.StockPower, 423);
}

}  // namespace
}  // namespace qm
