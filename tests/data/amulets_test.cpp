/*
 * Checks how an amulet's level, tier, price, boost and material needs follow from one raw level
 * per hero class, and how chests draw materials. Tests that need a table install its text as a
 * resource override and run AmuletDB::Init, while raw levels and stock come from a fake player
 * record. The raw level has to be in the record before the stats are loaded from it. Upgrades are
 * judged by the requests the record has logged. Table, overrides and random source are shared by
 * the whole program, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/AmuletDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "tests/data/amulet_table_support.h"
#include "tests/data/fake_player_record.h"
#include "tests/data/no_shipped_resources.h"

namespace qm {
namespace {

using test::NoShippedResources;

using Drop = Enums::LevelDrop;
using Class = Enums::HeroClass;
using Tier = Enums::MaterialTiers;

// The default of 90 rows covers six classes; the coverage test passes 21 and 91 to try both ends.
std::string Table(int rows = 90) { return test::AmuletTable(rows); }

class AmuletTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after each test, so neither leftovers from elsewhere nor this test's own
    // table reach the next one.
    static void Reset() {
        Resources::ClearOverrides();
        AmuletDB::ResetForTests();
        Random::Reset();
    }
    // The override has to be in place before Init, which reads the table from that path.
    static void Load(const std::string& text = Table()) {
        Resources::SetOverride(AmuletDB::DataPath, text);
        AmuletDB::Init();
    }
    // Load must have run, since the pointer from GetData is used unchecked. The result refers to
    // the one Royal record in the table, so a second call also changes what an earlier reference
    // shows.
    AmuletData& Royal(int raw) {
        record.amulets[Class::Royal] = raw;
        AmuletData* a = AmuletDB::GetData(Class::Royal);
        a->LoadStats(Class::Royal);
        return *a;
    }
    test::FakePlayerRecord record;
};

TEST_F(AmuletTest, LevelArithmeticCostsAndBoostsByRawLevel) {
    Load();
    // A tier spans five raw levels: raw 23 is four full tiers plus 3, so Diamond, level 3, shown
    // as IV. The boost starts at 1.10 and grows by 0.02 a level but by 0.10 at a tier step, so raw
    // 4 has 1.18 and raw 5 has 1.28. The cost is 0 when locked, at a tier's last level and at the
    // maximum.
    struct Case {
        int raw;
        int level;
        Enums::AmuletTier tier;
        const char* formatted;
        bool leveledOut, maxedOut;
        int cost;
        float boost, next;
    } cases[] = {
        {-1, 0, Enums::AmuletTier::Stone, "I", false, false, 0, 1.00f, 1.10f},
        {0, 0, Enums::AmuletTier::Stone, "I", false, false, 200, 1.10f, 1.12f},
        {1, 1, Enums::AmuletTier::Stone, "II", false, false, 300, 1.12f, 1.14f},
        {4, 4, Enums::AmuletTier::Stone, "V", true, false, 0, 1.18f, 1.28f},
        {5, 0, Enums::AmuletTier::Bronze, "I", false, false, 1400, 1.28f, 1.30f},
        {23, 3, Enums::AmuletTier::Diamond, "IV", false, false, 12500, 1.88f, 1.90f},
        {24, 4, Enums::AmuletTier::Diamond, "V", true, true, 0, 1.90f, 1.90f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("raw " + std::to_string(c.raw));
        const AmuletData& a = Royal(c.raw);
        EXPECT_EQ(a.IsLocked(), c.raw < 0);
        EXPECT_EQ(a.Level(), c.level);
        EXPECT_EQ(a.Tier(), c.tier);
        EXPECT_EQ(a.LevelFormatted(), c.formatted);
        EXPECT_EQ(a.IsLeveledOut(), c.leveledOut);
        EXPECT_EQ(a.IsMaxedOut(), c.maxedOut);
        EXPECT_EQ(a.UpgradeCost(), c.cost);
        EXPECT_FLOAT_EQ(a.GetBoost(false), c.boost);
        // Passing true asks for the boost after the next upgrade; at raw 24 there is none, so the
        // current 1.90 comes back.
        EXPECT_FLOAT_EQ(a.GetBoost(true), c.next);
    }
}

TEST_F(AmuletTest, RequirementsAndReadinessOfTheNextUpgrade) {
    Load();
    // A locked amulet asks for the needs of raw level 0.
    EXPECT_EQ(Royal(-1).AmuletRequirements(), (AmuletDB::Materials{{Drop::gemstone_00_emerald, 1}}));
    // The needs are those of the level being reached: from raw 4 that is raw 5, so 5 + 1 emeralds
    // and the 2 onyx of the tier step.
    EXPECT_EQ(Royal(4).AmuletRequirements(),
              (AmuletDB::Materials{{Drop::gemstone_00_emerald, 6}, {Drop::gemstone_02_onyx, 2}}));
    EXPECT_TRUE(AmuletDB::GetMaterialsRequirements(Class::Royal, 24).empty());  // beyond the last level

    AmuletData& a = Royal(4);
    record.recipeItems[Drop::gemstone_00_emerald] += 6;
    // One onyx short first, then exactly enough, which shows that every material counts and that
    // the exact amount suffices.
    record.recipeItems[Drop::gemstone_02_onyx] += 1;
    EXPECT_FALSE(a.IsReadyToUpgrade());
    record.recipeItems[Drop::gemstone_02_onyx] += 1;
    EXPECT_TRUE(a.IsReadyToUpgrade());
    EXPECT_FALSE(Royal(24).IsReadyToUpgrade());  // maxed out, whatever the stock

    // Other classes need nothing, so they are always ready; the garbled cell reads as none.
    record.amulets[Class::Pirate] = -1;
    EXPECT_TRUE(AmuletDB::GetData(Class::Pirate)->IsReadyToUpgrade());
    // From raw -1 the level reached is 0, the column that holds the garbled cell.
    EXPECT_TRUE(AmuletDB::GetMaterialsRequirements(Class::Pirate, -1).empty());
}

// What the profile is asked to spend for an upgrade (the spending itself is the profile's,
// tested with it): refused without the materials or the dark gold; at a tier step no gold.
TEST_F(AmuletTest, AnUpgradeAsksTheRecordForItsMaterialsAndPrice) {
    Load();
    // One below the price of 200, with more emeralds than the 2 needed, so the gold alone causes
    // the refusal.
    record.darkGold = 199;
    record.recipeItems[Drop::gemstone_00_emerald] = 10;
    EXPECT_FALSE(Royal(0).Upgrade());  // Stone I -> II costs 200
    EXPECT_TRUE(record.upgradedAmulets.empty());

    record.darkGold = 200;
    EXPECT_TRUE(Royal(0).Upgrade());
    record.recipeItems[Drop::gemstone_02_onyx] = 2;
    EXPECT_TRUE(Royal(4).Upgrade());  // Stone V -> Bronze I: materials only
    record.recipeItems.clear();
    EXPECT_FALSE(Royal(1).Upgrade());  // no emeralds left
    // Asserted because the two entries are indexed below; it also shows that the last refusal
    // logged nothing.
    ASSERT_EQ(record.upgradedAmulets.size(), 2u);
    const auto& first = record.upgradedAmulets[0];
    EXPECT_EQ(first.heroClass, Class::Royal);
    EXPECT_EQ(first.requirements, (AmuletDB::Materials{{Drop::gemstone_00_emerald, 2}}));
    EXPECT_EQ(first.price, 200);
    EXPECT_TRUE(first.payDarkGold);
    const auto& step = record.upgradedAmulets[1];
    EXPECT_EQ(step.requirements, (AmuletDB::Materials{{Drop::gemstone_00_emerald, 6}, {Drop::gemstone_02_onyx, 2}}));
    EXPECT_EQ(step.price, 0);
    EXPECT_FALSE(step.payDarkGold);
}

TEST_F(AmuletTest, GemstoneTiersAndValues) {
    struct Case {
        Drop drop;
        bool material, gold;
        Tier tier;
    } cases[] = {
        {Drop::gemstone_00_emerald, true, false, Tier::StandardCommon},
        {Drop::gemstone_00_opal, true, false, Tier::StandardCommon},
        {Drop::gemstone_01_amethyst, true, false, Tier::StandardRare},
        {Drop::gemstone_01_malachite, true, false, Tier::StandardRare},
        {Drop::gemstone_02_onyx, true, true, Tier::GoldCommon},
        {Drop::gemstone_02_turquoise, true, true, Tier::GoldCommon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.drop));
        EXPECT_EQ(AmuletDB::IsDropMaterial(c.drop), c.material);
        EXPECT_EQ(AmuletDB::IsMaterialGold(c.drop), c.gold);
        EXPECT_EQ(AmuletDB::GetMaterialTier(c.drop), c.tier);
        // A gold material is worth 100 more than its amount, so 3 becomes 103; the others keep 3.
        EXPECT_EQ(AmuletDB::GetMaterialValue(c.drop, 3), c.gold ? 103 : 3);
    }
    LogCapture log;
    // Drops that are no gemstones get a plain false, while asking for their tier falls back to
    // StandardCommon with a warning.
    EXPECT_FALSE(AmuletDB::IsDropMaterial(Drop::gold_2x));
    EXPECT_FALSE(AmuletDB::IsMaterialGold(Drop::spriter_00_rain));
    EXPECT_EQ(AmuletDB::GetMaterialTier(Drop::token_Fox), Tier::StandardCommon);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GetMaterialTier PROBLEMO: token_Fox"));
}

TEST_F(AmuletTest, TierDrawFollowsTheChestWeights) {
    // The cases sit on both sides of each limit. Chest 0 gives 0-49 common, 50-79 rare and 80-86
    // gold, weights of 50, 30 and 7. The clamped cases would differ otherwise: 49 is gold in chest
    // 2 but common in chest 0.
    struct Case {
        int chest, r;
        Tier tier;
    } cases[] = {
        {0, 0, Tier::StandardCommon}, {0, 49, Tier::StandardCommon}, {0, 50, Tier::StandardRare},
        {0, 79, Tier::StandardRare},  {0, 80, Tier::GoldCommon},      {0, 86, Tier::GoldCommon},
        {1, 35, Tier::StandardCommon}, {1, 36, Tier::StandardRare},   {1, 61, Tier::GoldCommon},
        {2, 48, Tier::StandardRare},  {2, 49, Tier::GoldCommon},
        {5, 49, Tier::GoldCommon},    {-1, 79, Tier::StandardRare},  // clamped to chests 2 and 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chest) + " / " + std::to_string(c.r));
        EXPECT_EQ(AmuletDB::TierForDraw(c.chest, c.r), c.tier);
    }

    std::map<Tier, int> wins;
    // 8700 draws are 100 times the total weight of 87, hence the expected 5000, 3000 and 700. The
    // tolerances are at least five standard deviations wide, so chance alone hardly ever fails the
    // test.
    for (int i = 0; i < 8700; ++i) {
        auto list = AmuletDB::GetMaterialDrawList(0);
        ASSERT_EQ(list.size(), 5u);
        Tier t = AmuletDB::GetMaterialTier(list[0]);
        // The tier is drawn once per list, so all five materials share it.
        for (Drop d : list) EXPECT_EQ(AmuletDB::GetMaterialTier(d), t);
        ++wins[t];
    }
    EXPECT_NEAR(wins[Tier::StandardCommon], 5000, 250);
    EXPECT_NEAR(wins[Tier::StandardRare], 3000, 250);
    EXPECT_NEAR(wins[Tier::GoldCommon], 700, 150);
}

TEST_F(AmuletTest, OnlyClassesTheTableCoversGetAnAmulet) {
    LogCapture log;
    // Row 20, the last one here, is the garbled Pirate row, so Pirate still gets an amulet and the
    // class after it gets none.
    Load(Table(21));
    EXPECT_NE(AmuletDB::GetData(Class::Royal), nullptr);
    EXPECT_NE(AmuletDB::GetData(Class::Pirate), nullptr);
    EXPECT_EQ(AmuletDB::GetData(Class::Samurai), nullptr);
    EXPECT_EQ(AmuletDB::GetAllData().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"x\" is no amount"));

    log.Clear();
    Load(Table(91));  // the 91st row belongs to no class
    EXPECT_EQ(AmuletDB::GetAllData().size(), 6u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AmuletDB problemo -> !_materialsReq.ContainsKey(heroClass)"));
    EXPECT_TRUE(AmuletDB::GetMaterialsRequirements(Class::None, 0).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AMULET PROBLEMO"));
}

TEST_F(AmuletTest, MissingTableLeavesNoAmulets) {
    // Must exist before Init, so that no real table is found in place of the missing override.
    NoShippedResources none;
    LogCapture log;
    AmuletDB::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AMULETDB IS NULL!"));
    EXPECT_EQ(AmuletDB::GetData(Class::Royal), nullptr);
    EXPECT_TRUE(AmuletDB::GetAllData().empty());
    EXPECT_TRUE(AmuletDB::GetMaterialsRequirements(Class::Royal, 0).empty());
}

// A hero holds its class amulet by the class, so a reload of the table (which makes every
// amulet record anew) or an emptied table is what the hero's boost reads next, never the
// record it saw before.
TEST_F(AmuletTest, AHeroReadsItsAmuletFromTheTableAsItIsAfterAReload) {
    record.darkModeUnlocked = true;
    record.amulets[Class::Royal] = 0;
    Load();
    HeroData hero;
    hero.Class = Class::Royal;
    hero.UpdateHeroStats(1, 1, true);
    ASSERT_EQ(hero.Amulet(), AmuletDB::GetData(Class::Royal));
    EXPECT_FLOAT_EQ(hero.amuletBoost(), 1.10f);
    EXPECT_FLOAT_EQ(hero.GetAmuletBoostMultiplier(), 1.10f);

    // Changed before the reload, because Init takes the raw level from the record.
    record.amulets[Class::Royal] = 5;
    Load();  // the same table again, read with the upgraded amulet
    EXPECT_EQ(hero.Amulet(), AmuletDB::GetData(Class::Royal));
    // The multiplier follows the new table at once, whereas amuletBoost() is asked only after
    // UpdateHeroStats has run again.
    EXPECT_FLOAT_EQ(hero.GetAmuletBoostMultiplier(), 1.28f);
    hero.UpdateHeroStats(1, 1, true);
    EXPECT_FLOAT_EQ(hero.amuletBoost(), 1.28f);

    AmuletDB::ResetForTests();
    EXPECT_EQ(hero.Amulet(), nullptr);
    EXPECT_FLOAT_EQ(hero.GetAmuletBoostMultiplier(), 1.0f) << "no amulet in the table, no boost";
}

}  // namespace
}  // namespace qm
