// The numbers of hero growth apart from the screens: the roster's listing and order, the
// multi-level choice and its prices, the XP of upgrades, the token sale, where an unlocked
// hero joins, and how many spirit levels one purchase may buy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/SpiritDB.h"
#include "data/Tuning.h"
#include "platform/core/Resources.h"
#include "heroes/details/HeroGrowth.h"
#include "heroes/roster/RosterOrder.h"
#include "heroes/spirit/SpiritRules.h"
#include "tutorial/TutorialManager.h"
#include "tests/profile/profile_test_support.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

using Tier = Enums::HeroTier;

// Each test writes hero and spirit state straight into the profile, then compares what the rules
// return; the helpers turn heroes into plain table indices, so a failed comparison prints as a
// list of numbers.
class GrowthRulesTest : public ProfileTest {
protected:
    // The profile write comes first because UpdateStats is handed the whole progress read back
    // from the profile, and the rules under test look at the HeroData objects.
    static void Own(int index, int stars, int level) {
        UserProfile::SetHeroProgress(index, {stars, level});
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    }
    // Returns -1 when the table has fewer than skip + 1 heroes of the tier. The tier test must
    // stay left of the decrement: && then lowers skip on matching heroes only, so skip = 1 passes
    // over the first match and returns the second.
    static int FirstOfTier(Tier tier, int skip = 0) {
        for (const auto& h : HeroDB::GetAllData())
            if (h->Tier == tier && skip-- == 0) return h->Index;
        return -1;
    }
    static std::vector<int> Indices(const RosterOrder::Heroes& heroes) {
        std::vector<int> out;
        for (const auto& h : heroes) out.push_back(h->Index);
        return out;
    }
    // Builds the list anew on each call, so one test can ask before and after a profile change.
    static bool Listed(int index) {
        const std::vector<int> v = Indices(RosterOrder::Light());
        return std::find(v.begin(), v.end(), index) != v.end();
    }
};

TEST_F(GrowthRulesTest, ALegendaryHeroIsListedOnlyOnceMoreThanOneEpicHeroIsOpen) {
    const int legendary = FirstOfTier(Tier::Legendary), epic1 = FirstOfTier(Tier::Epic), epic2 = FirstOfTier(Tier::Epic, 1);
    ASSERT_GE(legendary, 0);
    // Also covers epic1: a second Epic hero cannot be found unless a first one was.
    ASSERT_GE(epic2, 0);
    Own(epic1, 1, 1);
    EXPECT_FALSE(Listed(legendary)) << "one Epic hero";
    // Ready to unlock counts as open.
    auto second = HeroDB::GetData(epic2);
    // Exactly the cost, the smallest stock meant to count. The hero gets no stars and stays
    // locked.
    UserProfile::SetFigurines(epic2, second->FigCost());
    EXPECT_TRUE(Listed(legendary)) << "two Epic heroes";
}

TEST_F(GrowthRulesTest, ReadyToUnlockComesFirstAndShortLockedHeroesAfterEveryUnlockedOne) {
    const RosterOrder::Heroes all = HeroDB::GetAllData();
    Own(all[0]->Index, 3, 40);
    Own(all[1]->Index, 1, 5);
    const int ready = all[2]->Index, shortOne = all[3]->Index;
    UserProfile::SetFigurines(ready, HeroDB::GetData(ready)->FigCost());
    // The order expected below needs 4 to be less than this hero's unlock cost; at or above it the
    // hero would be ready and would compete for the first place.
    UserProfile::SetFigurines(shortOne, 4);
    const std::vector<int> order = Indices(RosterOrder::Light());
    // Stops the test before order[0] to order[3] are read from a shorter list.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], ready);
    EXPECT_EQ(order[1], all[0]->Index) << "the stronger unlocked hero";
    EXPECT_EQ(order[2], all[1]->Index);
    EXPECT_EQ(order[3], shortOne) << "4 figurines lead the locked heroes";
}

TEST_F(GrowthRulesTest, EqualKeysKeepTheTablesOrder) {
    // The HeroData is copied, not just the pointer, so the new indices never reach the table's own
    // hero. The three copies differ in Index alone.
    auto a = std::make_shared<HeroData>(*HeroDB::GetAllData()[5]);
    auto b = std::make_shared<HeroData>(*a);
    auto c = std::make_shared<HeroData>(*a);
    a->Index = 901;
    b->Index = 902;
    c->Index = 903;
    RosterOrder::Heroes heroes{a, b, c};
    RosterOrder::Sort(heroes);
    EXPECT_EQ(Indices(heroes), (std::vector<int>{901, 902, 903}));
}

TEST_F(GrowthRulesTest, TheMultiLevelChoiceAndWhatALevelUpAsks) {
    const int i = HeroDB::GetAllData()[1]->Index;
    Own(i, 1, 5);
    // Refers to the object HeroDB holds, not a copy: the later Own call raises this same hero to
    // level 17, and h shows it without a new lookup.
    const HeroData& h = *HeroDB::GetData(i);
    const int cost = h.TokenCost();
    struct Case {
        const char* name;
        int tokens, counter, multiMax, needed;
        std::vector<int> prices;
        int price;
    };
    // The coin price of a step is 150 + 75 x the level it starts from: 525, 600, 675 and 750 for
    // levels 5 to 8. The price list holds running sums, 525, 1125, 1800 and 2550, so a counter of
    // 2 reads the second entry, 1125.
    const int p5 = 150 + 75 * 5, p6 = 150 + 75 * 6, p7 = 150 + 75 * 7, p8 = 150 + 75 * 8;
    // The maximum is the number of whole level costs in the tokens, so the odd token in 4 x cost +
    // 1 buys nothing. With one level or none affordable the price list is empty, the price falls
    // back to CoinCost, and the ask is still for one full level.
    const Case cases[] = {
        {"tokens for exactly one level", cost, 1, 1, cost, {}, h.CoinCost()},
        {"four levels chosen of four", 4 * cost + 1, 4, 4, 4 * cost, {p5, p5 + p6, p5 + p6 + p7, p5 + p6 + p7 + p8},
         p5 + p6 + p7 + p8},
        {"two of four chosen", 4 * cost, 2, 4, 2 * cost, {p5, p5 + p6, p5 + p6 + p7, p5 + p6 + p7 + p8}, p5 + p6},
        {"no tokens", 0, 1, 0, cost, {}, h.CoinCost()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeroGrowth::Choice choice = HeroGrowth::MultiLevel(h, c.tokens);
        EXPECT_EQ(choice.multiMax, c.multiMax);
        EXPECT_EQ(choice.multiPrices, c.prices);
        const HeroGrowth::Ask ask = HeroGrowth::LevelUpAsk(h, choice, c.counter);
        EXPECT_EQ(ask.needed, c.needed);
        EXPECT_EQ(ask.price, c.price);
    }
    // The cap bounds the choice: 3 levels left at level 17 of 20.
    Own(i, 1, 17);
    // Tokens for a hundred levels, so only the cap can hold the answer down.
    EXPECT_EQ(HeroGrowth::MultiLevel(h, 100 * cost).multiMax, 3);
}

TEST_F(GrowthRulesTest, ALockedHeroUnlocksWithFigurinesAlone) {
    const HeroData& h = *HeroDB::GetAllData()[4];
    ASSERT_TRUE(h.IsLocked());
    const HeroGrowth::Ask ask = HeroGrowth::LevelUpAsk(h, HeroGrowth::MultiLevel(h, 0), 1);
    // For a locked hero the needed amount counts figurines, set by tier and index, and not
    // level-up tokens.
    EXPECT_EQ(ask.needed, Tuning::GetHeroUnlockFigurineRequirement(h.TierValue(), h.Index));
    EXPECT_EQ(ask.price, 0) << "whatever the cost label shows";
}

TEST_F(GrowthRulesTest, UpgradeXpAndTokenSaleByTheDefaults) {
    // Copied by value, so the star and tier changes below stay out of the table that other tests
    // read.
    HeroData two = *HeroDB::GetAllData()[1];
    two.Stars = 2;
    // The base fits 10 plus 5 for each star past the first: 15 at two stars, 25 at four.
    EXPECT_EQ(HeroGrowth::XpReward(two, 3, false, false), 45);  // (10 + 5) x 3
    HeroData four = two;
    four.Stars = 4;
    EXPECT_EQ(HeroGrowth::XpReward(four, 1, false, true), 250);  // (10 + 15) x 10
    HeroData rare = two;
    rare.Tier = Tier::Rare;
    // Keeps the two stars of its source, hence the base of 15.
    EXPECT_EQ(HeroGrowth::XpReward(rare, 1, true, false), 120);  // 15 x 2 x 2 x 2
    HeroData epic = two;
    epic.Tier = Tier::Epic;
    // Works out at 300 gold and 6 XP a token for this Epic hero.
    const HeroGrowth::Sale sale = HeroGrowth::TokenSale(epic, 10);
    EXPECT_EQ(sale.gold, 3000);
    EXPECT_EQ(sale.xp, 60);
}

TEST_F(GrowthRulesTest, AnUnlockedHeroStaysOutOfTheTeamByTheForestRecords) {
    // The pairs sit on both sides of each limit: slot 4 opens at 23 entries and slot 3 at 6, while
    // slots 1 and 2 take the hero even with none.
    struct Case {
        int slot, forest;
        bool out;
    } cases[] = {{4, 22, true}, {4, 23, false}, {3, 5, true}, {3, 6, false}, {2, 0, false}, {1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(HeroGrowth::StaysOut(c.slot, c.forest), c.out) << "slot " << c.slot << ", " << c.forest << " entries";
}

TEST_F(GrowthRulesTest, SpiritPurchasesStayInsideTheTableAndThePaidRows) {
    SpiritDB::Init();
    const auto& rows = SpiritDB::spiritDatas();
    ASSERT_GE(rows.size(), 6u);
    // The cases are worked out from these two costs, so a changed table stops here rather than
    // failing with puzzling counts. Row n sits at index n - 1, and a spirit at level 4 pays row 4
    // first: 12 rain covers 5 + 7, while 11 leaves 6 after row 4, one too few for row 5.
    ASSERT_EQ(rows[3].RainCost, 5);
    ASSERT_EQ(rows[4].RainCost, 7);
    const int rain = Enums::ToInt(Enums::LevelDrop::spriter_00_rain);
    struct Case {
        const char* name;
        int level, rain, multiMax;
    } cases[] = {
        {"two rows of 5", 1, 10, 2},
        {"the rain pays rows 4 and 5 (5 + 7)", 4, 12, 2},
        {"one short of the second row", 4, 11, 1},
        {"no rain", 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rain is added to the stock, not set, so without a new run the 10 of the first case would
        // still be there for the second.
        FreshRun();
        UserProfile::SetSpriterLevel(c.level);
        if (c.rain > 0) UserProfile::AddSpriterRains(rain, c.rain, false);
        // The next break also bounds a purchase. It is asked for here, after the level is set,
        // because it depends on that level.
        EXPECT_EQ(SpiritRules::MultiMax(), std::min(c.multiMax, SpiritDB::GetLevelForToNextBreak()));
    }
    // The spirit's level never passes the last row, whatever the rain in stock.
    FreshRun();
    UserProfile::AddSpriterRains(rain, 1000000, false);
    // The level equals the row count, so the spirit stands on the last row and a million rain buys
    // nothing.
    UserProfile::SetSpriterLevel(static_cast<int>(rows.size()));
    EXPECT_EQ(SpiritRules::LevelsLeft(), 0);
    EXPECT_EQ(SpiritRules::MultiMax(), 0);
    UserProfile::SetSpriterLevel(static_cast<int>(rows.size()) - 1);
    EXPECT_EQ(SpiritRules::LevelsLeft(), 1);
    EXPECT_LE(SpiritRules::MultiMax(), 1);
}

// A row the rain cannot pay does not end the walk: the rows after it that the rest still pays
// count too, so a purchase may be offered more levels than the rain pays in a row (it then
// meets the rain shortfall screen).
TEST_F(GrowthRulesTest, TheSpiritLevelCountSkipsARowTheRainCannotPay) {
    const TempDir dir;
    const std::filesystem::path tables = dir.Path() / "data" / "datacsv";
    std::filesystem::create_directories(tables);
    {
        // The inner block closes the stream, which flushes the rows to disk before Init reads
        // them.
        std::ofstream out(tables / "Fairy.csv");
        // Three heading lines, then five data rows. Row 2 is the dear one, and row 4 alone is
        // marked as a stage. Each case has less than 5 rain left after row 3, so row 4 is never
        // paid.
        out << "LvId,AtkInc,RecInc,HpInc,RainCost,GoldCost,Color,NameId,Model,Name,IsStage,GiftLevel\n"
               "int,int,int,int,int,int,int,int,text,text,int,int\n"
               "level,attack,recovery,health,rain,gold,colour,name,model,name,stage,gift\n"
               "1,1,1,1,5,100,0,1,Fairy,A,0,1\n"
               "2,1,1,1,20,100,0,1,Fairy,A,0,1\n"
               "3,1,1,1,5,100,0,1,Fairy,A,0,1\n"
               "4,1,1,1,5,100,0,1,Fairy,A,1,1\n"
               "5,1,1,1,5,100,0,1,Fairy,A,0,1\n";
    }
    // The table is read once and kept; the other tables still come from the game's resources.
    const std::string root = Resources::Root();
    Resources::SetRoot(dir.Path().string());
    // Drops the table kept from an earlier Init; otherwise the next line would not read the file
    // written above.
    SpiritDB::ResetForTests();
    SpiritDB::Init();
    // Restored before the assertion, which leaves the test at once on failure and would otherwise
    // strand later tests on the temporary folder.
    Resources::SetRoot(root);
    ASSERT_EQ(SpiritDB::spiritDatas().size(), 5u);
    const int rain = Enums::ToInt(Enums::LevelDrop::spriter_00_rain);
    struct Case {
        const char* name;
        int rain, multiMax;
    } cases[] = {
        {"rows 1 and 3 paid, row 2 skipped (5 + 5 of 12)", 12, 2},
        {"rows 1 and 2 paid (5 + 20)", 25, 2},
        {"all three ordinary rows (5 + 20 + 5)", 30, 3},
        {"only row 1", 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun();
        UserProfile::SetSpriterLevel(1);
        UserProfile::AddSpriterRains(rain, c.rain, false);
        EXPECT_EQ(SpiritRules::MultiMax(), c.multiMax);
    }
    // Lets go of the five-row table, so the next Init reads the game's own again.
    SpiritDB::ResetForTests();
}

// While tutorials are available, the level-up lesson's hero 0 leads the roster once the flow
// has moved on from Upgrade_05 (the lesson finishes the flow before it opens the roster).
TEST_F(GrowthRulesTest, TheLevelUpLessonPutsHero0FirstAfterItsFlowStep) {
    const RosterOrder::Heroes all = HeroDB::GetAllData();
    ASSERT_EQ(all[0]->Index, 0);
    Own(0, 1, 1);
    const int ready = all[2]->Index;
    // A ready hero normally leads the roster, so hero 0 can come first only through the lesson's
    // rule.
    UserProfile::SetFigurines(ready, HeroDB::GetData(ready)->FigCost());
    using Flow = Enums::TutorialFlow;
    struct Case {
        const char* name;
        bool available;
        Flow previous, now;
        bool heroZeroFirst;
    } cases[] = {
        {"the lesson finished its step", true, Flow::Upgrade_05, Flow::Finished, true},
        {"tutorials not available", false, Flow::Upgrade_05, Flow::Finished, false},
        {"the step still running", true, Flow::Tokens_04, Flow::Upgrade_05, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialManager::SetIsTutorialAvailable(c.available);
        // Set twice on purpose: the first value becomes the step just left when the second
        // arrives, and the rule looks at the move between them.
        TutorialManager::SetTutorialFlow(c.previous);
        TutorialManager::SetTutorialFlow(c.now);
        const std::vector<int> order = Indices(RosterOrder::Light());
        ASSERT_GE(order.size(), 2u);
        EXPECT_EQ(order[0] == 0, c.heroZeroFirst);
    }
    // The flag is shared static state and would carry over into later tests.
    TutorialManager::SetIsTutorialAvailable(false);
}

}  // namespace
}  // namespace qm::test
