/*
 * These tests check how chest tuning turns CSV rows into figure counts, tiers and rarity odds for
 * a stage, and how the player's heroes decide that stage. Calls that take a stage read the rows
 * already held in Tuning::ChestProbabilityData, so their tests run InitChestProbabilityData first;
 * the calls without a stage load the table themselves and work the stage out. Once loaded, the
 * rows stay even if the resource changes. The last section fills the hero table as well, to follow
 * the path from unlocked heroes to stage to counts and odds.
 */
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "tests/data/tuning_fixture.h"

namespace qm {
namespace {

using T = Enums::HeroTier;

// Binary mode keeps the line ends of the fixture as they are on disk. If the file cannot be opened
// the result is an empty string, and the failure shows up later as missing rows.
std::string FixtureText() {
    std::ifstream in(std::string(QM_TEST_DIR) + "/data/fixtures/d1_chest_probability.csv", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ChestProbabilityTest : public TuningTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it does to the resources can undo the override
        // that follows.
        TuningTest::SetUp();
        Resources::SetOverride(Tuning::DataPath, FixtureText());
    }
};

TEST_F(ChestProbabilityTest, TheTableLoadsOnceOnFirstUse) {
    EXPECT_TRUE(Tuning::ChestProbabilityData.empty());
    // No heroes loaded: fewer than 2 Rare heroes, stage "0".
    EXPECT_EQ(Tuning::GetChestLastestFigNum(), (Tuning::IntArray{10, 10, 5}));
    // Three stages with three box rows each.
    ASSERT_EQ(Tuning::ChestProbabilityData.size(), 9u);
    // From here a second load would find a single short row, so the unchanged answers and the row
    // count of 9 show that the resource is not read again.
    Resources::SetOverride(Tuning::DataPath, "stage,box\n-\n-\n0,0\n");
    EXPECT_EQ(Tuning::GetChestLastestFigTier(), (Tuning::TierArray{T::Rare, T::Epic, T::Epic}));
    EXPECT_EQ(Tuning::GetChestTierRarityOdds()[0], (Tuning::IntArray{0, 0, 15, 85}));
    EXPECT_EQ(Tuning::ChestProbabilityData.size(), 9u);  // kept for the run
}

TEST_F(ChestProbabilityTest, StageRowsGiveCountsTiersAndOddsLegendaryFirst) {
    Tuning::InitChestProbabilityData();
    EXPECT_EQ(Tuning::GetFigNums("1"), (Tuning::IntArray{12, 11, 6}));
    EXPECT_EQ(Tuning::GetFigTier("1"), (Tuning::TierArray{T::Rare, T::Epic, T::Legendary}));
    // One inner list per box, 0 to 2, and each adds up to 100: 5 + 10 + 25 + 60 for box 0.
    EXPECT_EQ(Tuning::GetOdds("1"), (Tuning::IntTable{{5, 10, 25, 60}, {0, 11, 39, 50}, {0, 20, 50, 30}}));
    EXPECT_EQ(Tuning::GetOdds("2")[2], (Tuning::IntArray{7, 18, 45, 30}));
    // A stage without rows: zeros and empty odds.
    EXPECT_EQ(Tuning::GetFigNums("7"), (Tuning::IntArray{0, 0, 0}));
    EXPECT_EQ(Tuning::GetOdds("7"), (Tuning::IntTable{{}, {}, {}}));
    EXPECT_EQ(Tuning::GetFigNums(" 1"), (Tuning::IntArray{0, 0, 0}));  // stages compare as text
}

TEST_F(ChestProbabilityTest, TableErrorsAreLoggedNotFatal) {
    // One fault per row: a count that is not a number, an image without a tier, a box number
    // outside 0 to 2, and a fourth row for a stage that may have three.
    Resources::SetOverride(Tuning::DataPath,
                           "stage,box,guaranteed,image,probability0,probability1,probability2,probability3\n-\n-\n"
                           "0,0,ten,2,85,15,0,0\n"
                           "0,2,5,9,35,65,0,0\n"
                           "0,3,5,3,35,65,0,0\n"
                           "0,1,5,3,35,65,0,0\n");
    Tuning::InitChestProbabilityData();
    // The capture starts after the load, so the errors checked below come from the queries and not
    // from reading the table.
    LogCapture log;
    // Counts and tiers follow the order of the rows, not the box numbers. The unreadable "ten"
    // becomes 0, and the rows for boxes 2 and 3 supply the two fives.
    EXPECT_EQ(Tuning::GetFigNums("0"), (Tuning::IntArray{0, 5, 5}));  // fourth row ignored
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more than three rows"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "guaranteed"));
    // Image 2 gives Rare and image 3 gives Epic; image 9 has no tier and falls back to Stock.
    EXPECT_EQ(Tuning::GetFigTier("0"), (Tuning::TierArray{T::Rare, T::Stock, T::Epic}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "image 9"));
    auto odds = Tuning::GetOdds("0");
    EXPECT_EQ(odds[0], (Tuning::IntArray{0, 0, 15, 85}));
    EXPECT_TRUE(odds[1].empty());  // no box 1 among the three rows kept
    // Odds are found by box number, so this is the second row, with its cells 35, 65, 0, 0 turned
    // round to put Legendary first.
    EXPECT_EQ(odds[2], (Tuning::IntArray{0, 0, 65, 35}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no box 1"));
}

TEST_F(ChestProbabilityTest, AMissingTableLeavesNoRows) {
    // Both sources have to go: the override from SetUp and the resource root, which is moved to a
    // folder without the table.
    Resources::ClearOverrides();
    Resources::SetRoot(std::string(QM_TEST_DIR) + "/data/fixtures/none");
    Resources::Rescan();
    LogCapture log;
    EXPECT_EQ(Tuning::GetChestLastestFigNum(), (Tuning::IntArray{0, 0, 0}));
    EXPECT_TRUE(Tuning::ChestProbabilityData.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not found json file"));
    // The checks above are EXPECT and not ASSERT, so this restore runs even when one of them
    // fails.
    Resources::SetRoot(QM_RESOURCE_DIR);
    Resources::Rescan();
}

TEST_F(ChestProbabilityTest, PlayerStageFromEpicAndRareHeroes) {
    struct Case {
        int epic, rare;
        const char* stage;
    };
    // Two Epic heroes give stage 2 whatever the Rare count; otherwise two Rare heroes give stage
    // 1; everything else listed is stage 0. So {1, 3} stops at stage 1, while {2, 0} reaches stage
    // 2 with no Rare hero.
    const Case cases[] = {{0, 0, "0"}, {0, 1, "0"}, {1, 3, "1"}, {0, 2, "1"}, {2, 0, "2"}, {5, 9, "2"}};
    for (const auto& c : cases) EXPECT_EQ(Tuning::ChestStageFor(c.epic, c.rare), c.stage) << c.epic << "/" << c.rare;
}

TEST_F(ChestProbabilityTest, GoldenChestLevelUpRequirement) {
    // The requirement is 10 x (level + 1), so level 3 needs 40 chests.
    const std::pair<int, int> levels[] = {{0, 10}, {1, 20}, {3, 40}};
    for (auto [level, chests] : levels) {
        record.chestLevel = level;
        EXPECT_EQ(Tuning::ShopGoldChestLevelUpRequirement(), chests) << level;
    }
}

TEST_F(ChestProbabilityTest, AssistanceFavoursABookWithManyLockedHeroes) {
    // A fixed seed makes the sampled shares repeatable. With 4000 draws the standard error is
    // below 0.01, well inside the 0.03 allowed further down.
    Random::Seed(11);
    auto share = [](int locked, int all) {
        int yes = 0;
        for (int i = 0; i < 4000; ++i) yes += Tuning::IsChestAssistanceEnabled(locked, all) ? 1 : 0;
        return yes / 4000.0;
    };
    // The cut-off comes before the formula: 0.9 x 0.05 + 0.1 would still give 0.145.
    EXPECT_EQ(share(5, 100), 0.0);     // below a tenth locked: never
    EXPECT_EQ(share(100, 100), 1.0);   // all locked: odds of 1
    EXPECT_EQ(share(0, 0), 0.0);       // an empty book
    EXPECT_NEAR(share(10, 100), 0.19, 0.03);  // 0.9 x 0.1 + 0.1
    EXPECT_NEAR(share(50, 100), 0.55, 0.03);
    // The draw comes from the engine generator: the same seed gives the same answers.
    Random::Seed(5);
    std::vector<bool> first;
    for (int i = 0; i < 20; ++i) first.push_back(Tuning::IsChestAssistanceEnabled(40, 100));
    Random::Seed(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Tuning::IsChestAssistanceEnabled(40, 100), first[i]);
    // The hero-table form with no heroes loaded counts an empty book.
    EXPECT_FALSE(Tuning::IsChestAssistanceEnabled(false));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// A hero row of the hero table: colour, class, stat ranges, name, prefix, unlock level,
// index, stars, odds, skill, tier and dark mark.
std::string HeroRow(int index, const std::string& tier, bool dark) {
    // The row has no line end, so the caller adds one. The index goes into the name, the prefix
    // and the index cell, which keeps the heroes apart.
    return "Red,Royal,100,1500,20,300,300,4500,x,Hero" + std::to_string(index) + ",zn,hero" + std::to_string(index) +
           ",1," + std::to_string(index) + ",1,4,10,Attack,25,Red,None,0," + tier + "," + (dark ? "dark" : "");
}

TEST_F(ChestProbabilityTest, ThePlayersStageCountsUnlockedHeroesOfBothBooks) {
    Resources::SetOverride(HeroDB::DataPath, "titles\ntypes\n" + HeroRow(0, "Epic", false) + "\n" +
                                                 HeroRow(1, "Epic", false) + "\n" + HeroRow(2, "Rare", false) +
                                                 "\n" + HeroRow(63, "Rare", true) + "\n");
    HeroDB::Init();
    // Four rows go in and three are counted here: the dark hero 63 is not among them.
    ASSERT_EQ(HeroDB::GetAllData().size(), 3u);
    auto unlock = [](std::map<int, HeroProgress> progress) { HeroDB::UpdateStats(progress); };

    EXPECT_EQ(Tuning::PlayerChestStage(), "0");
    EXPECT_EQ(Tuning::GetChestLastestFigNum(), (Tuning::IntArray{10, 10, 5}));
    // With every hero locked the odds are 1, so each of the repeated draws has to say yes.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Tuning::IsChestAssistanceEnabled(false));  // all locked
    unlock({{0, {1, 1}}, {2, {1, 1}}, {63, {1, 1}}});  // one Epic, a light and a dark Rare
    // Each book holds only one unlocked Rare hero, so stage 1 is reached only when the two books
    // are added together.
    EXPECT_EQ(Tuning::PlayerChestStage(), "1");
    EXPECT_EQ(Tuning::GetChestLastestFigNum(), (Tuning::IntArray{12, 11, 6}));
    unlock({{0, {1, 1}}, {1, {1, 1}}});
    EXPECT_EQ(Tuning::PlayerChestStage(), "2");
    EXPECT_EQ(Tuning::GetChestTierRarityOdds()[0], (Tuning::IntArray{1, 4, 15, 80}));

    // Assistance reads the locked share of each book: nothing of either is locked now.
    unlock({{0, {1, 1}}, {1, {1, 1}}, {2, {1, 1}}, {63, {1, 1}}});
    // A locked share of 0 is below the tenth that assistance needs, so no draw can say yes and one
    // call per book is enough.
    EXPECT_FALSE(Tuning::IsChestAssistanceEnabled(true));
    EXPECT_FALSE(Tuning::IsChestAssistanceEnabled(false));
}

}  // namespace
}  // namespace qm
