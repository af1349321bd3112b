/*
 * Paints small boards from text pictures and checks how GameManager finds runs of equal tiles,
 * claims them and splits them into groups. A picture lists the board from its top row down, while
 * cell 0 is at the bottom left, so on these seven-wide boards the cell above index 3 is index 10.
 * The main test takes each picture along the path of a match: row and column checks, merged list,
 * the claim that sets the Matched flags, then the groups. The other tests take single steps of
 * that path with hand-made lists or marked tiles.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

using Indexes_t = std::vector<int>;

// A board whose cells exist, painted from a picture; nothing plays.
class MatchingTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildScene();
        Frames(1);
    }
    // Keeps the order of the tiles inside each group, so a comparison also fails when the right
    // tiles come back in another order.
    static std::vector<Indexes_t> GroupIndexes(const std::vector<GameManager::TileList>& groups) {
        std::vector<Indexes_t> out;
        for (const auto& g : groups) out.push_back(Indexes(g));
        return out;
    }
};

// Runs, the merged match list and the groups of the claim for each shape. Background: G and
// B alternate along rows and columns, so only the drawn shapes make runs.
TEST_F(MatchingTest, EveryShapeGivesItsRunsAndGroups) {
    // The lists rows and columns hold what the two checks return in scan order: rows from the
    // bottom up, columns from left to right. The merged list holds both without duplicates: in the
    // L, cell 0 belongs to {0, 1, 2} and to {0, 7, 14} but stands once in {0, 1, 2, 7, 14}.
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Indexes_t rows, columns, merged;
        std::vector<Indexes_t> groups;
    };
    // The expected group orders agree with a depth-first walk from the first matched tile that
    // tries the vertical neighbours, then left, then right. For the two touching runs it goes 0,
    // 1, up to 8, right to 9, down to 2, and back at 9 right to 10. Tiles of another colour end
    // the walk, so red 0, 1, 2 and yellow 7, 8, 9 stay two groups although they touch.
    const Case cases[] = {
        {"no run",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "B G B G B G B", "G B G B G B G"},
         {}, {}, {}, {}},
        {"a row of three",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "B G B G B G B", "R R R B G B G"},
         {0, 1, 2}, {}, {0, 1, 2}, {{0, 1, 2}}},
        {"a row of five",
         {"G B G B G B G", "B Y Y Y Y Y B", "G B G B G B G", "B G B G B G B", "G B G B G B G"},
         {22, 23, 24, 25, 26}, {}, {22, 23, 24, 25, 26}, {{22, 23, 24, 25, 26}}},
        {"a column of four",
         {"G B G B G B G", "B G B Y B G B", "G B G Y G B G", "B G B Y B G B", "G B G Y G B G"},
         {}, {3, 10, 17, 24}, {3, 10, 17, 24}, {{3, 10, 17, 24}}},
        {"an L: three across, two more above the left one",
         {"G B G B G B G", "B G B G B G B", "R B G B G B G", "R G B G B G B", "R R R B G B G"},
         {0, 1, 2}, {0, 7, 14}, {0, 1, 2, 7, 14}, {{0, 7, 14, 1, 2}}},
        {"a T with its stem down",
         {"G B G B G B G", "B G B G B G B", "G B P P P B G", "B G B P B G B", "G B G P G B G"},
         {16, 17, 18}, {3, 10, 17}, {3, 10, 16, 17, 18}, {{3, 10, 17, 16, 18}}},
        {"a cross",
         {"G B G B G B G", "B G B P B G B", "G B P P P B G", "B G B P B G B", "G B G B G B G"},
         {16, 17, 18}, {10, 17, 24}, {10, 16, 17, 18, 24}, {{10, 17, 24, 16, 18}}},
        {"two runs of one colour that touch",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "B R R R B G B", "R R R B G B G"},
         {0, 1, 2, 8, 9, 10}, {}, {0, 1, 2, 8, 9, 10}, {{0, 1, 8, 9, 2, 10}}},
        {"two runs of one colour apart",
         {"G B G B R R R", "B G B G B G B", "G B G B G B G", "B G B G B G B", "R R R B G B G"},
         {0, 1, 2, 32, 33, 34}, {}, {0, 1, 2, 32, 33, 34}, {{0, 1, 2}, {32, 33, 34}}},
        {"two colours side by side",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "Y Y Y G B G B", "R R R B G B G"},
         {0, 1, 2, 7, 8, 9}, {}, {0, 1, 2, 7, 8, 9}, {{0, 1, 2}, {7, 8, 9}}},
        {"columns only keep the column order",
         {"R B G B G B G", "R G B G B G B", "R Y G B G B G", "B Y B G B G B", "G Y G B G B G"},
         {}, {14, 21, 28, 1, 8, 15}, {14, 21, 28, 1, 8, 15}, {{14, 21, 28}, {1, 8, 15}}},
        {"a brick starts no run, the tiles after it do",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "B G B G B G B", "Xd R R R G B G"},
         {1, 2, 3}, {}, {1, 2, 3}, {{1, 2, 3}}},
        {"a locked tile matches",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "B G B G B G B", "Hl H H B G B G"},
         {0, 1, 2}, {}, {0, 1, 2}, {{0, 1, 2}}},
        {"destructible and exploding tiles start no run",
         {"Rd R R G B G B", "B G B G B G B", "G B G B G B G", "B G B G B G B", "Yx Y Y B G B G"},
         {}, {}, {}, {}},
        {"slime and bricks never match",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "S S S G B G B", "X X X B G B G"},
         {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paint(c.picture);
        EXPECT_EQ(Indexes(GameManager::RowCheck(true)), c.rows);
        EXPECT_EQ(Indexes(GameManager::ColCheck(true)), c.columns);
        EXPECT_EQ(GameManager::IsThereAnyMatchOnBoard(), !c.merged.empty());
        // Runs at {0, 1, 2} and {32, 33, 34} give just {0} here. A shape with column runs alone
        // gives an empty list, because RowCheck does not look at columns.
        const Indexes_t firstRow = c.rows.empty() ? Indexes_t{} : Indexes_t{c.rows.front()};
        EXPECT_EQ(Indexes(GameManager::RowCheck(false)), firstRow) << "a quick search gives the first run's first tile";
        // The second argument true only looks. This search has to come before the claim, or the
        // check that no tile is flagged would see the claim's flags.
        EXPECT_EQ(Indexes(GameManager::GetMatchedTiles(false, true)), c.merged);
        for (Tile* t : Grid::AllTiles()) EXPECT_FALSE(t->Matched()) << "a looking-only search flags nothing";
        // With false the same search claims its tiles. It must return the same list as the
        // looking-only one, and now sets Matched as well.
        const GameManager::TileList matched = GameManager::GetMatchedTiles(false, false);
        EXPECT_EQ(Indexes(matched), c.merged);
        // Checked both ways: every tile in the list carries the flag, and no tile outside it does.
        for (Tile* t : Grid::AllTiles())
            EXPECT_EQ(t->Matched(), std::find(matched.begin(), matched.end(), t) != matched.end()) << t->BoardIndex();
        if (c.merged.empty()) continue;
        EXPECT_EQ(GroupIndexes(GameManager::GetListOfMatches(matched)), c.groups);
        // The next picture again expects a board without Matched flags before its own claim, so
        // the claim is cleared here.
        GameManager::RenewBoard();
    }
}

TEST_F(MatchingTest, AnEmptyMatchListIsReportedAndGivesNoGroups) {
    // The capture has to exist before the call whose message it counts.
    LogCapture log;
    EXPECT_TRUE(GameManager::GetListOfMatches({}).empty());
    EXPECT_EQ(log.Count("NO MATCHES BUG"), 1);
}

TEST_F(MatchingTest, ThreeAlignedPowerTilesOfAMatchLoseTheFirstToAnExplosion) {
    // Each picture is a run of four with three power tiles followed by a plain one. In the row,
    // cells 0, 1 and 2 have power and 3 has none: cell 0 turns Exploding and drops out, and 1, 2,
    // 3 remain a run.
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        int exploded;
        Indexes_t matched;
    };
    const Case cases[] = {
        {"in a row",
         {"G B G B G B G", "B G B G B G B", "G B G B G B G", "B G B G B G B", "R2 R3 R2 R G B G"},
         0, {1, 2, 3}},
        {"in a column",
         {"G B G B G B G", "B G Y G B G B", "G B Y2 B G B G", "B G Y2 G B G B", "G B Y2 B G B G"},
         2, {9, 16, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paint(c.picture);
        LogCapture log;
        // The looking-only search still returns all four tiles. It must not log the fix either,
        // since the count of one below covers both searches.
        EXPECT_EQ(Indexes(GameManager::GetMatchedTiles(false, true)).size(), c.matched.size() + 1)
            << "a looking-only search leaves the power tiles alone";
        EXPECT_EQ(Indexes(GameManager::GetMatchedTiles(false, false)), c.matched);
        EXPECT_EQ(Grid::AllTiles()[static_cast<std::size_t>(c.exploded)]->Specialty(), TS::Exploding);
        EXPECT_EQ(log.Count("FIXED POWERBUG"), 1);
        GameManager::RenewBoard();
    }
}

TEST_F(MatchingTest, GroupsOfSixOrMoreMakePowerTilesAtTheirLatestSwappedTile) {
    struct Case {
        int size, power;
    };
    // The power stays 1 up to five tiles and is the size less 4 from six on: 6 gives 2, 7 gives 3
    // and 11 gives 7.
    for (Case c : {Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{7, 3}, Case{10, 6}, Case{11, 7}}) {
        GameManager::TileList group;
        for (int i = 0; i < c.size; ++i) group.push_back(Grid::AllTiles()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(GameManager::CalculatePower(&group), c.power) << c.size;
        EXPECT_EQ(GameManager::IsMatchSpecial(group), c.size >= 6) << c.size;
    }
    EXPECT_EQ(GameManager::CalculatePower(nullptr), 1);

    GameManager::TileList group{At(0, 0), At(1, 0), At(2, 0), At(3, 0)};
    // All four start level so that the tie rule alone decides. The indexes 0, 2, 1, 0 set below
    // then make the second tile the winner, wherever it stands in the list.
    for (Tile* t : group) t->MatchIndex = 0;
    EXPECT_EQ(GameManager::highestTile(group), At(3, 0)) << "a tie goes to the last of the group";
    At(1, 0)->MatchIndex = 2;
    At(2, 0)->MatchIndex = 1;
    EXPECT_EQ(GameManager::highestTile(group), At(1, 0));
    LogCapture log;
    EXPECT_EQ(GameManager::highestTile({}), nullptr);
    EXPECT_EQ(log.Count("HIGHEST TILE IS NULL"), 1);
}

TEST_F(MatchingTest, MergedListsHoldEachTileOnceInBoardOrder) {
    // As indexes the lists are {9, 0, 1} and {14, 0, 7}. They share cell 0 and neither is sorted,
    // so the merge has to do both jobs. With one side empty nothing is sorted, which is why the
    // column-only shape above keeps its order.
    GameManager::TileList rows{At(2, 1), At(0, 0), At(1, 0)};
    GameManager::TileList columns{At(0, 2), At(0, 0), At(0, 1)};
    EXPECT_EQ(Indexes(GameManager::MergeLists(rows, columns)), (Indexes_t{0, 1, 7, 9, 14}));
    EXPECT_EQ(Indexes(GameManager::MergeLists({}, columns)), (Indexes_t{14, 0, 7})) << "either list as it is";
    EXPECT_EQ(Indexes(GameManager::MergeLists(rows, {})), (Indexes_t{9, 0, 1}));
    EXPECT_TRUE(GameManager::MergeLists({}, {}).empty());
}

TEST_F(MatchingTest, ATileIsAskedWhetherItStandsInARun) {
    Paint({"G B G B G B G", "B G B G B G B", "G R R B R B G", "B G B R B G B", "G B G R G B G"});
    // Row 2 has reds at columns 1, 2 and 4, and column 3 has reds in rows 0 and 1, so no run is
    // complete yet.
    EXPECT_FALSE(GameManager::AreAnyOfTheseTilesMatching({At(1, 2), At(3, 1)}));
    // This one red closes both runs, columns 1 to 4 of row 2 and rows 0 to 2 of column 3. One
    // matching tile in the list is then enough for a yes.
    At(3, 2)->TileType = TT::Red;
    EXPECT_TRUE(GameManager::AreAnyOfTheseTilesMatching({At(0, 0), At(3, 1)}));
    EXPECT_FALSE(GameManager::AreAnyOfTheseTilesMatching({At(0, 0), At(6, 4)}));
    EXPECT_TRUE(GameManager::IsTileMatched(*At(3, 0))) << "two above";
    EXPECT_TRUE(GameManager::IsTileMatched(*At(3, 1))) << "one below, one above";
    EXPECT_TRUE(GameManager::IsTileMatched(*At(1, 2))) << "two to its right";
    EXPECT_TRUE(GameManager::IsTileMatched(*At(2, 2))) << "one left, one right";
    EXPECT_TRUE(GameManager::IsTileMatched(*At(4, 2))) << "two to its left";
    EXPECT_FALSE(GameManager::IsTileMatched(*At(6, 0)));
    // The same tile was matched a line earlier and its red neighbours have not changed, so only
    // its being disabled makes the answer no.
    Tile* loose = At(4, 2);
    loose->DisableTile();
    EXPECT_FALSE(GameManager::IsTileMatched(*loose)) << "a loose tile";
}

}  // namespace
}  // namespace qm::test
