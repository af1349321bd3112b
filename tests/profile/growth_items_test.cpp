// Amulets, spirit, evo materials and recipe items: grants and spends with their reports, the
// stalls' evo counter, and the refusal of an upgrade the player cannot pay for.
#include "data/AmuletDB.h"
#include "data/AmuletData.h"
#include "data/HeroDB.h"
#include "profile/ProfileState.h"
#include "tests/profile/progress_test_support.h"

namespace qm::test {
namespace {

using Drop = Enums::LevelDrop;
using Class = Enums::HeroClass;
using Evo = Enums::Evos;

constexpr int kRain = 103;  // spriter_00_rain

// The tests compare whole report lists, so an extra, missing or reordered report fails as well as
// a wrong number. Within a balance report the amount is followed later by the balance before and
// after it.
class GrowthItems : public ProgressTest {};

TEST_F(GrowthItems, AnAmuletStartsAtLevelZeroAndRisesByOne) {
    // -1 means the amulet is not owned yet; level 0 is already an owned amulet, so the first
    // upgrade is what grants it.
    EXPECT_EQ(UserProfile::GetAmuletLv(Class::Royal), -1);
    EXPECT_EQ(SavesOf([] { UserProfile::UpgradeAmulet(Class::Royal); }), 1);
    EXPECT_EQ(UserProfile::GetAmuletLv(Class::Royal), 0);
    UserProfile::UpgradeAmulet(Class::Royal);
    EXPECT_EQ(UserProfile::GetAmuletRawLevel(Class::Royal), 1);
    const int royal = Enums::ToInt(Class::Royal);
    // The first two numbers are the level before and after, and the grant is reported as a rise
    // from -1 to 0.
    EXPECT_EQ(Reports(), (std::vector<Report>{{"MaterialUp", {-1, 0, 0, 1000, royal}, ""},
                                              {"MaterialUp", {0, 1, 0, 1000, royal}, ""}}));
}

// The amulet upgrade spends its gemstones (reported with the amulet's levels) and dark gold
// and saves once; without all of them nothing is spent and the stored text stays.
TEST_F(GrowthItems, AnAmuletUpgradeIsPaidInFullOrRefused) {
    AmuletDB::Init();
    UserProfile::SetAmuletRawLevel(Class::Royal, 0);
    AmuletData& amulet = *AmuletDB::GetData(Class::Royal);
    amulet.LoadStats(Class::Royal);
    // Needs and price are copied while the amulet is at level 0, because the paid case raises the
    // level and the checks after it still need the old cost.
    const std::map<Drop, int> needs = amulet.AmuletRequirements();
    const int price = amulet.UpgradeCost();
    ASSERT_FALSE(needs.empty());
    ASSERT_GT(price, 0);

    struct Case {
        const char* name;
        int gemstoneShort, darkGoldShort;
        bool upgrades;
    };
    // The paid case must stay last: the two refusals leave the amulet at level 0, where the copied
    // cost applies.
    for (const Case& c : {Case{"a gemstone short", 1, 0, false}, Case{"dark gold short", 0, 1, false},
                          Case{"paid", 0, 0, true}}) {
        SCOPED_TRACE(c.name);
        bool first = true;
        for (const auto& [gemstone, amount] : needs) {
            // Each gemstone gets one more than needed, except that a shortage hits the first one
            // only: amount + 1 - 2 leaves it one short. The others stay sufficient, so a partial
            // spend would be noticed.
            Profile().recipeItems.Set(Enums::ToInt(gemstone), amount + 1 - (first ? c.gemstoneShort * 2 : 0));
            first = false;
        }
        Profile().darkgold = price - c.darkGoldShort;
        // The balances above are written straight into the profile, so they have to be saved
        // before the stored text is taken for comparison.
        UserProfile::Save();
        ForgetReports();
        const std::string text = PreferenceCopy();
        EXPECT_EQ(SavesOf([&] { EXPECT_EQ(amulet.Upgrade(), c.upgrades); }), c.upgrades ? 1 : 0);
        // The upgrade clears its cost id whether it is paid or refused, so the id cannot end up on
        // a later spend.
        EXPECT_EQ(PendingReports::materialCostPotID, Cost::None);
        if (!c.upgrades) {
            EXPECT_EQ(PreferenceCopy(), text);
            EXPECT_TRUE(Reports().empty());
            EXPECT_EQ(UserProfile::GetAmuletLv(Class::Royal), 0);
            continue;
        }
        EXPECT_EQ(UserProfile::GetAmuletLv(Class::Royal), 1);
        EXPECT_EQ(UserProfile::DarkGold(), 0);
        const int royal = Enums::ToInt(Class::Royal);
        std::vector<Report> want;
        // The reports are expected in the key order of the map, with the spare gemstone as the
        // balance left and the levels 0 and 1 at the end. The dark gold spend adds no report of
        // its own.
        for (const auto& [gemstone, amount] : needs) {
            EXPECT_EQ(UserProfile::GetRecipeItem(gemstone), 1);
            want.push_back({"Material",
                            {Enums::ToInt(gemstone), -amount, I(Cost::AmuletUpgrade), 0, amount + 1, 1, royal, 0, 1},
                            ""});
        }
        want.push_back({"MaterialUp", {0, 1, 0, 1000, royal}, ""});
        EXPECT_EQ(Reports(), want);
    }
    // The amulet table is reached through static calls and was filled by this test, so it is reset
    // here for the tests that follow.
    AmuletDB::ResetForTests();
}

TEST_F(GrowthItems, RecipeItemsReportWithTheIdsStagedAndASpendIsAllOrNothing) {
    UserProfile::AddRecipeItem(Drop::ingredient_00_Basil, 3, true);  // nothing staged
    EXPECT_TRUE(Reports().empty());
    PendingReports::spiceAddPotID = Add::LevelWinChest;
    PendingReports::materialAddPotID = Add::ChestReward;
    // Both items must carry the staged ids, so the ids may be cleared only after the last item.
    // Each item is reported twice, once as Material and once as Spice, because both ids are
    // staged.
    UserProfile::AddRecipeItem(std::vector<std::pair<Drop, int>>{{Drop::ingredient_00_Basil, 2}, {Drop::gemstone_00_emerald, 1}},
                               true);
    const int basil = Enums::ToInt(Drop::ingredient_00_Basil);
    const int emerald = Enums::ToInt(Drop::gemstone_00_emerald);
    EXPECT_EQ(Reports(), (std::vector<Report>{
                             {"Material", {basil, 2, 0, I(Add::ChestReward), 3, 5}, ""},
                             {"Spice", {basil, 2, 0, I(Add::LevelWinChest), 3, 5}, ""},
                             {"Material", {emerald, 1, 0, I(Add::ChestReward), 0, 1}, ""},
                             {"Spice", {emerald, 1, 0, I(Add::LevelWinChest), 0, 1}, ""},
                         }));
    EXPECT_EQ(PendingReports::spiceAddPotID, Add::None);
    EXPECT_EQ(PendingReports::materialAddPotID, Add::None);

    // A stall upgrade's spices: one short and nothing is taken.
    ForgetReports();
    PendingReports::spiceCostPotID = Cost::StoreUpgrade;
    PendingReports::storeID = 3;
    PendingReports::storeBeforeLv = 1;
    PendingReports::storeAfterLv = 2;
    const std::string text = PreferenceCopy();
    // There is enough basil but no chili. Basil comes first in the list, so taking items one by
    // one while checking would already have spent it.
    EXPECT_FALSE(UserProfile::ConsumeRecipeItems({{Drop::ingredient_00_Basil, 5}, {Drop::ingredient_00_Chili, 1}}, true));
    EXPECT_EQ(PreferenceCopy(), text);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::ingredient_00_Basil), 5);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(PendingReports::spiceCostPotID, Cost::None);

    // The refusal cleared the cost id, so it is staged again. The stall id and levels are not, yet
    // the report below still carries 3, 1 and 2.
    PendingReports::spiceCostPotID = Cost::StoreUpgrade;
    EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::ConsumeRecipeItems({{Drop::ingredient_00_Basil, 5}}, true)); }), 1);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::ingredient_00_Basil), 0);
    // A balance that reaches 0 loses its entry instead of staying as a stored zero.
    EXPECT_FALSE(Profile().recipeItems.Contains(basil));
    EXPECT_EQ(Reports(), (std::vector<Report>{{"Spice", {basil, -5, I(Cost::StoreUpgrade), 0, 5, 0, 3, 1, 2}, ""}}));
}

// With the default 5, collections 1 to 4 count up and the fifth grants evo materials equal to
// the stall's star level.
TEST_F(GrowthItems, EveryFifthStallCollectionGrantsEvoMaterials) {
    std::vector<int> counters;
    for (int i = 0; i < 5; ++i) {
        // Only the fifth call returns true. It both resets the counter and grants the material,
        // and still saves just once.
        EXPECT_EQ(SavesOf([&] { EXPECT_EQ(UserProfile::AddToEvoCounter(Evo::Evo_Blue_01, 3), i == 4); }), 1);
        counters.push_back(UserProfile::GetEvoCounter(Evo::Evo_Blue_01));
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_FALSE(Profile().evoDropCounter.Contains(Evo::Evo_Blue_01));
    EXPECT_EQ(UserProfile::GetEvo(Evo::Evo_Blue_01), 3);
    // The test stages no id: the grant brings its own StoreCollect id and clears it afterwards.
    // The four calls before it report nothing.
    EXPECT_EQ(Reports(), (std::vector<Report>{{"Evo", {Enums::ToInt(Evo::Evo_Blue_01), 3, 0, I(Add::StoreCollect), 0, 3,
                                                       }, ""}}));
    EXPECT_EQ(PendingReports::evoAddPotID, Add::None);
    // Other kinds keep their own count.
    UserProfile::AddToEvoCounter(Evo::Evo_Red_00, 1);
    EXPECT_EQ(UserProfile::GetEvoCounter(Evo::Evo_Red_00), 1);
    EXPECT_EQ(UserProfile::GetEvoCounter(Evo::Evo_Blue_01), 0);
}

TEST_F(GrowthItems, EvoGrantsOfSeveralKindsReportEachAndSaveOnce) {
    // One staged id serves both kinds in the list and is cleared after the grant.
    PendingReports::evoAddPotID = Add::ConvertGemToEvos;
    EXPECT_EQ(SavesOf([] {
                  UserProfile::AddEvos({{Evo::Evo_Red_00, 2}, {Evo::Evo_Yellow_00, 1}}, true);
              }),
              1);
    EXPECT_EQ(Reports(), (std::vector<Report>{
                             {"Evo", {Enums::ToInt(Evo::Evo_Red_00), 2, 0, I(Add::ConvertGemToEvos), 0, 2}, ""},
                             {"Evo", {Enums::ToInt(Evo::Evo_Yellow_00), 1, 0, I(Add::ConvertGemToEvos), 0, 1}, ""},
                         }));
    EXPECT_EQ(PendingReports::evoAddPotID, Add::None);
}

TEST_F(GrowthItems, TheSpiritRisesForRainAndGoldOrNotAtAll) {
    UserProfile::SetSpriterLevel(5);
    PendingReports::spriterRainAddPotID = Add::SpriterRainPay;
    UserProfile::AddSpriterRains(kRain, 12, true);
    // Set directly so that no Gold report appears, then saved so that the stored text compared
    // below includes it.
    Profile().gold = 500;
    UserProfile::Save();
    EXPECT_EQ(Reports(), (std::vector<Report>{{"SpriterRains", {12, 0, I(Add::SpriterRainPay), 0, 12}, ""}}));

    struct Case {
        const char* name;
        int rain, gold;
    };
    // The player has 12 rains and 500 gold, so each case fails on one balance only. In the second
    // the 4 rains are available and must not be taken before the gold is found to be short.
    for (const Case& c : {Case{"rain short", 13, 100}, Case{"gold short", 4, 501}}) {
        SCOPED_TRACE(c.name);
        ForgetReports();
        const std::string text = PreferenceCopy();
        EXPECT_EQ(SavesOf([&] { EXPECT_FALSE(UserProfile::UpgradeSpriterMultipleLevels({{kRain, c.rain}}, 3, c.gold)); }),
                  0);
        EXPECT_EQ(PreferenceCopy(), text);
        EXPECT_TRUE(Reports().empty());
    }

    ForgetReports();
    // Three levels from 5 give 8, with 12 - 4 = 8 rains and 500 - 300 = 200 gold left. The rains,
    // the gold and the level share one save.
    EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::UpgradeSpriterMultipleLevels({{kRain, 4}}, 3, 300)); }), 1);
    EXPECT_EQ(UserProfile::SpriterLevel(), 8);
    EXPECT_EQ(UserProfile::GetSpriterRains(kRain), 8);
    EXPECT_EQ(UserProfile::Gold(), 200);
    // SpriterUp comes last because it carries the balances after both spends: 200 gold, and the
    // remaining rains by id in its text.
    EXPECT_EQ(Reports(), (std::vector<Report>{
                             {"SpriterRains", {-4, I(Cost::SpriterUpgrade), 0, 12, 8}, ""},
                             {"Gold", {-300, I(Cost::SpriterUpgrade), 0, 500, 200}, ""},
                             {"SpriterUp", {5, 8, 0, 1000, 200}, "{\"103\":8}"},
                         }));
}

}  // namespace
}  // namespace qm::test
