/*
 * Checks how the board is filled: the first deal, the falls that close gaps, the rolls for new
 * tiles and the cascades after a claim. Tests paint or deal a board, empty cells, let the board
 * bring its tiles down and then step frames until the count of falls is zero. Tile types and match
 * flags can be read straight after the tiles are brought down, whereas positions are checked once
 * the falls have ended. Seeds make each deal repeatable, and comparing generator states shows how
 * many rolls were made. The match count is static, so tests that set it return it to 0.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

// Draws of the engine's generator since `before` was copied from it. Every colour drawn by
// the board is one draw of the generator.
int DrawsSince(std::mt19937 before) {
    // Steps the private copy forward until its state equals the engine's, and the steps taken are
    // the draws. If the engine was reseeded in between, the states may never meet, so the search
    // gives up and returns 100000.
    int n = 0;
    while (before != Random::Engine() && n < 100000) {
        before();
        ++n;
    }
    return n;
}

// Hearts are the pink tiles.
int Hearts() { return static_cast<int>(Grid::GetTilesByType(TT::Pink).size()); }

class Refill : public BoardTest {
protected:
    // The heroes are numbered from 0, so 3 gives the deck 0, 1, 2, and 0 gives an empty deck.
    void SetDeck(int heroes) {
        std::vector<int> deck;
        for (int i = 0; i < heroes; ++i) deck.push_back(i);
        UserProfile::SetDeck(deck);
    }

    // Plays the falls of a refill to their end.
    bool RunFalls() {
        // Bounded at 120 frames so that a fall that never ends fails the test instead of hanging
        // it. With nothing falling it returns true without running a frame.
        for (int i = 0; i < 120 && board->BringingDownCounter > 0; ++i) Frames(1);
        return board->BringingDownCounter == 0;
    }

    // Every cell holds a tile and the pool has no loose one.
    static void ExpectFullBoard() {
        // A failed assertion leaves this helper, not the calling test; it also keeps the null tile
        // from being used further here.
        for (Tile* t : Grid::AllTiles()) ASSERT_NE(t, nullptr);
        for (const auto& h : Grid::TilesList) EXPECT_FALSE(h->IsLoose());
    }
};

TEST_F(Refill, TheFirstBoardHasNoRunAMoveAndTheDecksHeartLimitOverThousandsOfSeeds) {
    // Hearts are drawn often, so the limit has work to do; bricks of a layout stay put.
    struct Case {
        // The deck's size, the most hearts its first board may hold, and the layout to build.
        int heroes, heartMax, gridType;
    };
    for (const Case c : {Case{3, 10, 0}, Case{4, 5, 2}, Case{5, 3, 3}}) {
        SCOPED_TRACE("deck of " + std::to_string(c.heroes));
        ResetBattle();
        BoardArt::Register();
        // Pink has 300 of the 800 parts, so about three draws in eight are hearts.
        LevelManager::SetTileWeights(
            {{TT::Pink, 300}, {TT::Red, 100}, {TT::Blue, 100}, {TT::Yellow, 100}, {TT::Purple, 100}, {TT::Green, 100}});
        LevelManager::SetUnlockedTiles({TT::Red, TT::Yellow, TT::Blue, TT::Purple, TT::Green, TT::Pink});
        UseGridType(c.gridType);
        SetDeck(c.heroes);
        LogCapture log;
        BuildScene();
        Frames(2);
        // Taken once per layout, before the seeds, as the number that each cleaned board must
        // still have.
        const int bricks = static_cast<int>(Grid::GetTilesByType(TT::Brick).size());
        int cappedBoards = 0;
        for (std::uint32_t seed = 1; seed <= 1000 && !HasFailure(); ++seed) {
            Random::Seed(seed);
            // Deals the standard tiles anew and skips the rest, so the layout's special tiles stay
            // while the colours change with the seed.
            for (Tile* t : Grid::AllTiles())
                if (t->Specialty() == TS::Standard) t->SetTileType(TT::Randomize, true);
            // Counted before the cleaning: for a deck of four, a deal with 6 hearts is over the
            // limit of 5 and counts.
            cappedBoards += Hearts() > c.heartMax ? 1 : 0;
            board->CleanFirstBoard();
            ExpectFullBoard();
            EXPECT_FALSE(GameManager::IsThereAnyMatchOnBoard()) << "seed " << seed;
            EXPECT_TRUE(board->IsMatchingPossible()) << "seed " << seed;
            EXPECT_LE(Hearts(), c.heartMax) << "seed " << seed;
            EXPECT_EQ(static_cast<int>(Grid::GetTilesByType(TT::Brick).size()), bricks) << "seed " << seed;
            for (Tile* t : Grid::AllTiles()) EXPECT_FALSE(t->Matched()) << "seed " << seed;
            EXPECT_EQ(board->BringingDownCounter, 0) << "falls before the intro end at once";
            EXPECT_EQ(GameManager::MatchedTilesCounter, 0);
        }
        // Shows that the limit was really put to work. If the deals were seldom above it, the
        // heart check would pass even without any hearts being replaced.
        EXPECT_GT(cappedBoards, 100) << "the deal often starts above the limit";
        EXPECT_EQ(log.Count("SAFETY REACHED"), 0);
    }
}

TEST_F(Refill, ADeckOutsideThreeToFiveHeroesTakesTheNearestLimitInsteadOfFailing) {
    struct Case {
        int heroes, heartMax;
    };
    // Sizes 0 and 2 take the limit of a three-hero deck, 10, and size 7 takes that of a five-hero
    // deck, 3.
    for (const Case c : {Case{0, 10}, Case{2, 10}, Case{3, 10}, Case{5, 3}, Case{7, 3}}) {
        SetDeck(c.heroes);
        LogCapture log;
        EXPECT_EQ(GameManager::FirstBoardHeartMax(c.heroes), c.heartMax) << c.heroes;
        // A fresh capture for each case lets the count be exact: one message for a size outside 3
        // to 5, none inside.
        EXPECT_EQ(log.Count("has no heart limit of its own"), c.heroes < 3 || c.heroes > 5 ? 1 : 0) << c.heroes;
    }
    SetDeck(0);
    BuildScene();
    Frames(2);
    EXPECT_FALSE(GameManager::IsThereAnyMatchOnBoard()) << "an empty deck still gets a first board";
    EXPECT_LE(Hearts(), 10);
}

TEST_F(Refill, ColumnsCloseTheirGapsDownwardsAndNewTilesFillTheTop) {
    HintsOff();
    OpenBoard();
    // The first string is the top row, row 4, and the last is row 0. Column 2 therefore reads Y,
    // R, G, B-side tiles upwards as Y, R, G, P, B.
    Paint({"R Y B P G R Y", "Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R"});
    Tile* row0 = At(2, 0);
    Tile* row2 = At(2, 2);
    Tile* row4 = At(2, 4);
    // Emptying rows 1 and 3 leaves Y, G and B, which must end in rows 0, 1 and 2; rows 3 and 4
    // take new tiles.
    At(2, 1)->DisableTile();
    At(2, 3)->DisableTile();
    board->BringTilesDown();
    ASSERT_TRUE(RunFalls());
    // Compares the tile objects and not their colours, so a tile that was recoloured in place
    // instead of moved would be noticed.
    EXPECT_EQ(At(2, 0), row0);
    EXPECT_EQ(At(2, 1), row2);
    EXPECT_EQ(At(2, 2), row4);
    ExpectFullBoard();
    EXPECT_NEAR(At(2, 2)->transform().Position().y, At(2, 2)->Position().y, 1e-4) << "the fallen tile is on its cell";
}

TEST_F(Refill, NewTilesAreRolledAgainWhileTheyMakeARunUpToTheBadLuckCount) {
    // A board without runs on which a red tile falling into the top-left cell always makes a
    // run (two reds below it), and a single-colour table: every roll makes the run again.
    struct Case {
        // The match count when the tile arrives, and how many rolls its colour then gets in total,
        // the first included.
        int matchCount, rolls;
    };
    HintsOff();
    OpenBoard();
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{8, 6}, Case{9, 10}, Case{10, 21}, Case{15, 21}}) {
        SCOPED_TRACE("MatchCount " + std::to_string(c.matchCount));
        Paint({"Y Y B P G R Y", "R B P G R Y B", "R P G R Y B P", "P G R Y B P G", "G R Y B P G R"});
        LevelManager::SetTileWeights({{TT::Red, 100}});
        At(0, 4)->DisableTile();
        GameManager::MatchCount = c.matchCount;
        // The copy is taken directly before the refill, so draws made while painting are not
        // counted.
        const std::mt19937 before = Random::Engine();
        board->BringTilesDown();
        // With a match count of 8 that makes 1 + 6 = 7 draws; from 10 on, the table expects 22.
        EXPECT_EQ(DrawsSince(before), 1 + c.rolls) << "one draw for the new tile, then the rolls";
        EXPECT_TRUE(At(0, 4)->Matched()) << "the last roll's run is flagged for the claim";
        EXPECT_EQ(board->BringingDownCounter, 2) << "the new tile falls twice, each fall counted";
        ASSERT_TRUE(RunFalls());
        GameManager::RenewBoard();
    }
    // The same fall where red makes no run: the first roll stays.
    Paint({"Y Y B P G R Y", "B B P G R Y B", "R P G R Y B P", "P G R Y B P G", "G R Y B P G R"});
    // Here the cell under the gap is blue, so the red tile completes nothing. Its first roll is
    // kept although a match count of 10 would allow 21, which leaves two draws.
    At(0, 4)->DisableTile();
    GameManager::MatchCount = 10;
    const std::mt19937 before = Random::Engine();
    board->BringTilesDown();
    EXPECT_EQ(DrawsSince(before), 2);
    ASSERT_TRUE(RunFalls());
    GameManager::MatchCount = 0;
}

TEST_F(Refill, ARefillRollsNoMoreHeartsThanTheTurnAllows) {
    // Hearts nearly always drawn; the top row emptied: at most two new hearts with fewer than
    // four on the board, at most one with four or more.
    struct Case {
        // The painted board before its top row is emptied. The second one holds four hearts below
        // the top row, the first none.
        std::vector<std::string> picture;
        int newHeartsMax;
    };
    const Case cases[] = {
        {{"R Y B P G R Y", "Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R"}, 2},
        {{"R Y B P G R Y", "H B P G R Y B", "B H G R H B P", "P G R Y B H G", "G R Y B P G R"}, 1},
    };
    HintsOff();
    OpenBoard();
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            Random::Seed(seed);
            Paint(c.picture);
            // Hearts that remain once the top row is emptied, used for the failure message.
            // Neither picture has a heart in the top row, so nothing is taken off: 0 and 4.
            const int before = Hearts() - (c.picture[0].find('H') != std::string::npos ? 1 : 0);
            LevelManager::SetTileWeights({{TT::Pink, 1000}, {TT::Red, 10}, {TT::Blue, 10}, {TT::Green, 10}});
            for (int column = 0; column < Grid::GridCols; ++column) At(column, 4)->DisableTile();
            GameManager::MatchCount = 1;
            board->BringTilesDown();
            int newHearts = 0;
            // Read before the falls are played, since the new tiles already stand in the top row
            // with their final type.
            for (int column = 0; column < Grid::GridCols; ++column) newHearts += At(column, 4)->TileType == TT::Pink;
            EXPECT_LE(newHearts, c.newHeartsMax) << "seed " << seed << ", hearts before " << before;
            EXPECT_GE(newHearts, 1) << "hearts are still rolled up to the limit";
            ASSERT_TRUE(RunFalls());
            GameManager::RenewBoard();
        }
    }
    GameManager::MatchCount = 0;
}

TEST_F(Refill, EveryRefillDuringPlayFillsTheBoardOverThousandsOfSeeds) {
    HintsOff();
    OpenBoard();
    // A generator of its own chooses the cells and match counts, so these choices do not use up
    // draws of the engine's seeded one.
    std::mt19937 pick(7);
    for (std::uint32_t seed = 1; seed <= 2000 && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::Seed(seed);
        LevelManager::SetTileWeights(TeamWeights());
        // Some random cells emptied, as a claim leaves them.
        std::vector<std::vector<Tile*>> columnsBefore(Grid::GridCols);
        std::vector<Tile*> removed;
        for (Tile* t : Grid::AllTiles())
            if (pick() % 4 == 0) removed.push_back(t);
        // Relies on the tiles of a column being listed from the bottom up, so that an index in
        // this list is the row the tile must end in.
        for (Tile* t : Grid::AllTiles())
            if (std::find(removed.begin(), removed.end(), t) == removed.end()) columnsBefore[t->Column()].push_back(t);
        int oldHearts = 0;
        for (const auto& column : columnsBefore)
            for (Tile* t : column) oldHearts += t->TileType == TT::Pink;
        for (Tile* t : removed) t->DisableTile();
        // From 0 to 11, which takes in match counts with a single roll as well as those with the
        // most rolls.
        GameManager::MatchCount = static_cast<int>(pick() % 12);
        board->BringTilesDown();
        ASSERT_TRUE(RunFalls());
        ExpectFullBoard();
        int newHearts = 0;
        for (int column = 0; column < Grid::GridCols; ++column) {
            const auto& kept = columnsBefore[static_cast<std::size_t>(column)];
            for (std::size_t row = 0; row < kept.size(); ++row)
                EXPECT_EQ(At(column, static_cast<int>(row)), kept[row]) << "the column's tiles keep their order, bottom up";
            // Rows above the kept tiles are new: a column that kept three has its new ones in rows
            // 3 and 4.
            for (int row = static_cast<int>(kept.size()); row < Grid::GridRows; ++row)
                newHearts += At(column, row)->TileType == TT::Pink;
        }
        // The limit depends on the hearts that stayed: with four or more one new heart is allowed,
        // with fewer two.
        EXPECT_LE(newHearts, oldHearts >= 4 ? 1 : 2);
        for (Tile* t : Grid::AllTiles())
            EXPECT_NEAR(t->transform().Position().y, t->Position().y, 1e-3) << t->BoardIndex();
        GameManager::RenewBoard();
        // A refill may leave a run standing when its last roll still makes one. Cleaning removes
        // it, so the next seed starts from a board without runs.
        board->CleanFirstBoard();
    }
    GameManager::MatchCount = 0;
}

TEST_F(Refill, AClaimRefillsAndCascadesUntilNoRunIsLeft) {
    HintsOff();
    OpenBoard();
    AddStandingFoe();
    for (std::uint32_t seed = 1; seed <= 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::Seed(seed);
        // Four colours: refills often make new runs, which the claim takes in turn.
        LevelManager::SetTileWeights({{TT::Red, 100}, {TT::Yellow, 100}, {TT::Blue, 100}, {TT::Green, 100}});
        // The three reds at the top left are the one run on this board, so the first claim is the
        // same for each seed and the variety comes from the refills.
        Paint({"R R R Y B G Y", "Y B G B G R B", "B G Y G Y B G", "G Y B Y R G Y", "Y B G B G Y B"});
        const std::size_t handed = director->ReceivedMatchCounts.size();
        Events::Instance()->BATTLE_START_MOVE();
        // No swap is played here, so the count of matched tiles that a move would have built up is
        // set by hand before the timer is ended.
        GameManager::MatchedTilesCounter = static_cast<int>(GameManager::GetMatchedTiles(false, false).size());
        Events::Instance()->BATTLE_FINISH_TIMER();
        ASSERT_TRUE(RunUntilIdle(3000));
        // However many cascades follow, the move hands over its groups once, as a single entry.
        ASSERT_EQ(director->ReceivedMatchCounts.size(), handed + 1);
        EXPECT_GE(director->ReceivedMatchCounts.back(), 1);
        EXPECT_FALSE(GameManager::IsThereAnyMatchOnBoard());
        ExpectFullBoard();
    }
}

}  // namespace
}  // namespace qm::test
