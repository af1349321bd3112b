/*
 * Prices single market units, prices several units at once and fills shop bundles against a table
 * of four heroes. SetUp installs that table and loads HeroDB from it, because slots and bundles
 * are built from hero ids or hero rows. The fake player record in the fixture supplies the chest
 * and purchase state that bundles look at without being handed it.
 */
#include <gtest/gtest.h>

#include "data/BundleData.h"
#include "data/HeroDB.h"
#include "data/MarketItemData.h"
#include "data/Tuning.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "tests/data/fake_player_record.h"

namespace qm {
namespace {

using IT = Enums::ItemType;

// Heroes 0 (Common), 1 (Rare), 2 (Legendary) light, 70 (Legendary) dark.
const char* kHeroes =
    "t\nt\n"
    "Red,Royal,1,2,1,2,1,2,x,A,a,a,0,0,1,4,1,Attack,0,None,None,0,Common,\n"
    "Red,Royal,1,2,1,2,1,2,x,B,b,b,0,1,1,4,1,Attack,0,None,None,0,Rare,\n"
    "Red,Royal,1,2,1,2,1,2,x,C,c,c,0,2,1,4,1,Attack,0,None,None,0,Legendary,\n"
    "Red,Royal,1,2,1,2,1,2,x,D,d,d,0,70,1,4,1,Attack,0,None,None,0,Legendary,dark\n";

class Market : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        Resources::SetRoot(QM_TEST_DIR "/data/fixtures/d2a_root");
        Resources::ClearOverrides();
        Tuning::ResetToDefaults();
        // The override has to stand before Init, which loads the table behind DataPath.
        Resources::SetOverride(HeroDB::DataPath, kHeroes);
        HeroDB::Init();
    }
    void TearDown() override {
        HeroDB::Reset();
        Resources::ClearOverrides();
        // The root is shared by the whole process, so it goes back to the normal folder for tests
        // that run later.
        Resources::SetRoot(QM_RESOURCE_DIR);
        Engine::ResetAll();
    }
    test::FakePlayerRecord record;
};

TEST_F(Market, SlotPricesAndUnitsLeft) {
    struct Case {
        IT type;
        int hero, consumed;
        bool dark;
        int cost, left;
    } cases[] = {
        {IT::Token, 1, 2, false, 350, 8},        // Rare token: 200 + 75 x 2
        {IT::Key, 0, 7, false, 10500, 0},        // the last key price repeats
        {IT::GemKey, 0, 1, false, 1750, 4},
        {IT::Energy, 0, 0, true, 1500, 10},      // trunc(5000 x 0.3)
        {IT::Figurine, 2, 0, true, 24000, 3},    // 80000 gold or 24000 dark gold
        {IT::Figurine, 0, 1, false, 10000, 2},
    };
    for (const auto& c : cases) {
        MarketItemData slot(c.type, c.hero, c.consumed, 0, c.dark);
        EXPECT_EQ(slot.Cost, c.cost) << Enums::ToString(c.type) << " " << c.consumed;
        // Cost is the price of the next unit: a key slot with 7 used has 0 left and still quotes
        // 10500.
        EXPECT_EQ(slot.ItemsLeft, c.left) << Enums::ToString(c.type) << " " << c.consumed;
    }
}

TEST_F(Market, BudgetOfSeveralUnits) {
    MarketItemData common(IT::Figurine, 0, 1, 0, false);
    // One figurine is already used, so the sum starts at the second price. Two units are left at
    // this point, yet three are priced: the budget is not cut to ItemsLeft.
    EXPECT_EQ(common.GetItemBudget(3), 10000 + 15000 + 20000);
    EXPECT_EQ(common.GetItemBudget(0), 0);
    EXPECT_EQ(common.GetItemBudget(-2), 0);
    MarketItemData darkTokens(IT::Token, 1, 0, 0, true);
    // The dark factor gives 475 x 0.3 = 142.5, cut to 142.
    EXPECT_EQ(darkTokens.GetItemBudget(2), static_cast<int>((200 + 275) * 0.3f));
    // Gem keys are priced like keys, not given away.
    MarketItemData gemKeys(IT::GemKey, 0, 4, 0, false);
    EXPECT_EQ(gemKeys.GetItemBudget(3), 7500 + 10500 + 10500);
    MarketItemData bubbles(IT::Bubble, 0, 0, 0, false);
    EXPECT_EQ(bubbles.GetItemBudget(2), 0);
}

TEST_F(Market, FigurineBundlesByTier) {
    BundleData rare(HeroDB::GetData(1));
    EXPECT_EQ(rare.BundleType, Enums::BundleTypes::Fig);
    EXPECT_EQ(rare.FigReward, 10);
    EXPECT_EQ(rare.EnergyReward, 100);
    EXPECT_EQ(rare.GoldReward, 30000);
    EXPECT_EQ(rare.GemCost, 2000 + 75 * 10);
    EXPECT_EQ(rare.BundleNameID, "shop_bundle_1");

    // The dark reward is drawn while the bundle is built, so the seed is set first; 8 figurines
    // cost 15000 gems and 9 cost 15750.
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        Random::Seed(seed);
        BundleData dark(HeroDB::GetData(70));
        EXPECT_TRUE(dark.IsDark);
        EXPECT_EQ(dark.BundleNameID, "dark_shop_bundle_3");
        EXPECT_TRUE(dark.FigReward == 8 || dark.FigReward == 9) << dark.FigReward;
        EXPECT_EQ(dark.GemCost, 9000 + 750 * dark.FigReward);
    }
}

TEST_F(Market, StarterAndChestBundlesAndSoldOut) {
    BundleData starter(true, true);
    EXPECT_EQ(starter.BundleType, Enums::BundleTypes::Starter);
    EXPECT_EQ(starter.BundleIndex, -1);
    EXPECT_EQ(starter.EnergyReward, 200);
    EXPECT_EQ(starter.GoldReward, 1000);
    EXPECT_EQ(starter.GemReward, 800);
    EXPECT_EQ(starter.GemCost, 0);
    EXPECT_EQ(starter.BundleNameID, "dark_shop_bundle_starter");

    // Set before the bundle is built, since the index ends up in BundleIndex and in the name
    // suffix.
    record.bundleChestIndex = 2;
    BundleData chest(false, false);
    EXPECT_EQ(chest.BundleType, Enums::BundleTypes::Chest);
    EXPECT_EQ(chest.BundleIndex, 2);
    EXPECT_EQ(chest.GoldReward, 100000);
    EXPECT_EQ(chest.GemReward, 6500);
    EXPECT_EQ(chest.BundleNameID, "shop_bundle_2");

    EXPECT_FALSE(chest.SoldOut());
    // SoldOut looks at the record at the time of the call, so the chest built earlier changes its
    // answer; the starter ignores this flag.
    record.bundlePurchased = true;
    EXPECT_TRUE(chest.SoldOut());
    EXPECT_FALSE(starter.SoldOut());
}

}  // namespace
}  // namespace qm
