/*
 * Checks the search for possible moves, the shuffle that follows when there is none, and the hint
 * that shows a move to an idle player. The search tries swaps on the real board and leaves its
 * results in the shared list GameManager::AllPossibleMatches, which the tests read afterwards. A
 * finished move leads either to an open board or through the states Shuffling, OnHold and Ready.
 * The hint tests build the hint's own parts, wait for Ready and then measure game time. Pictures
 * are painted after the board has opened, so that the opening deal does not replace them.
 */
#include <string>
#include <vector>

#include "data/ColorList.h"
#include "platform/core/Time.h"
#include "platform/ui/Widget.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

using SM = SelectionMoves;

// No swap of this board makes a run, straight or diagonal.
const std::vector<std::string> kNoMove = {"G R Y B P G R", "P G R Y B P G", "B P G R Y B P", "Y B P G R Y B",
                                          "R Y B P G R Y"};
// Only diagonal swaps make a run: the yellow of cell 1 up-right, the yellow of cell 7 up-right.
const std::vector<std::string> kOnlyDiagonal = {"G R Y B P G R", "P G R Y B P G", "B P G R Y B P", "Y Y P G R Y B",
                                                "R Y B P G R Y"};
// The blue of cell 14 to the right (straight), and the blue of cell 8 down-left (diagonal).
const std::vector<std::string> kOneStraight = {"G R Y B P G R", "P G R Y B P G", "B P G R Y B P", "Y B P G R Y B",
                                               "R B B P G R Y"};

class Moves : public BoardTest {
protected:
    // The defaulted comparison lets whole result lists be compared, order included.
    struct Found {
        int index;
        SM direction;
        bool operator==(const Found&) const = default;
    };
    // Runs the search and copies the shared result list, which the next search fills anew. With
    // full false the search ends at the first move it finds.
    std::vector<Found> Search(bool full) {
        board->UpdateAllPossibleMatches(full);
        std::vector<Found> out;
        for (const auto& m : GameManager::AllPossibleMatches) {
            out.push_back({m.Index, m.Direction});
            EXPECT_EQ(m.Tile->BoardIndex(), m.Index) << "the tile to move stands on its cell";
        }
        return out;
    }

    // Ends the current move as the turn director does.
    void FinishMove() {
        Events::Instance()->BATTLE_START_MOVE();
        Events::Instance()->BATTLE_FINISH_MOVE();
    }
};

TEST_F(Moves, TheSearchFindsEveryMovingTileAndItsDirectionDiagonalsOnlyWithTheOption) {
    // The boards differ from kNoMove in one cell each. In kOnlyDiagonal cell 8 is yellow: cell 1
    // moved up-right to 9 completes the row 7, 8, 9, and cell 7 moved up-right to 15 completes the
    // column 1, 8, 15. In kOneStraight cell 1 is blue: cell 14 moved right to 15 completes the
    // column 1, 8, 15, and cell 8 moved down-left to 0 completes the row 0, 1, 2.
    struct Case {
        const std::vector<std::string>* board;
        bool diagonals;
        std::vector<Found> full;
    };
    const Case cases[] = {
        {&kNoMove, false, {}},
        {&kNoMove, true, {}},
        {&kOnlyDiagonal, false, {}},
        {&kOnlyDiagonal, true, {{1, SM::UpRight}, {7, SM::UpRight}}},
        {&kOneStraight, false, {{14, SM::Right}}},
        {&kOneStraight, true, {{8, SM::DownLeft}, {14, SM::Right}}},
    };
    OpenBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE((*c.board)[3] + " / " + (*c.board)[4] + (c.diagonals ? " diagonals" : ""));
        // The option decides which directions the search tries, so it is set before the first
        // search of the case.
        UserProfile::SetIsDiagonals(c.diagonals);
        Paint(*c.board);
        // Taken before the searches and compared after all three of them, full, quick and
        // IsMatchingPossible, so a swap left standing by one of them shows up.
        const auto before = Picture();
        EXPECT_EQ(Search(true), c.full);
        const auto first = Search(false);
        EXPECT_EQ(first.size(), c.full.empty() ? 0u : 1u);
        if (!first.empty()) {
            EXPECT_EQ(first.front(), c.full.front()) << "the quick search stops at the first";
        }
        EXPECT_EQ(board->IsMatchingPossible(), !c.full.empty());
        EXPECT_EQ(Picture(), before) << "every trial swap is taken back";
    }
}

TEST_F(Moves, ChainedAndSlimedTilesNeverMoveInTheSearch) {
    OpenBoard();
    // The straight move's blue is chained, then slimed: no move is left.
    for (const char* mark : {"Bl", "Bd"}) {
        std::vector<std::string> board = kOneStraight;
        board[2].replace(0, 1, mark);
        Paint(board);
        EXPECT_FALSE(this->board->IsMatchingPossible()) << mark;
    }
}

TEST_F(Moves, AMoveEndingOnABoardWithoutMovesShufflesItUntilOneExists) {
    UseGridType(1);  // bricks in the corners keep their cells
    OpenBoard();
    UserProfile::SetIsDiagonals(false);
    std::vector<std::string> picture = kOnlyDiagonal;
    for (int line : {0, 4}) {
        picture[static_cast<std::size_t>(line)].replace(0, 1, "Xd");
        picture[static_cast<std::size_t>(line)].replace(picture[static_cast<std::size_t>(line)].size() - 1, 1, "Xd");
    }
    Paint(picture);
    ASSERT_FALSE(board->IsMatchingPossible()) << "its only move is diagonal";
    // The tile pointers are kept, not just the types, so the check after the shuffle proves that
    // the very same bricks still stand in the corners.
    const std::vector<Tile*> corners = {At(0, 0), At(6, 0), At(0, 4), At(6, 4)};
    FinishMove();
    EXPECT_EQ(GameManager::GameplayState(), GS::Shuffling);
    EXPECT_TRUE(director->ShuffleBoardShown);
    const float start = Time::Now();
    // A value of -1 means not reached yet. Each time is stored once, at the first frame that shows
    // the state, and the frame limit ends the loop if Ready never comes.
    float onHoldAt = -1, readyAt = -1;
    for (int i = 0; i < 600 && readyAt < 0; ++i) {
        Frames(1);
        if (onHoldAt < 0 && GameManager::GameplayState() == GS::OnHold) onHoldAt = Time::Now() - start;
        if (GameManager::GameplayState() == GS::Ready) readyAt = Time::Now() - start;
    }
    EXPECT_NEAR(onHoldAt, 0.8f + 1.8f, 0.05f) << "0.8 s before the deal, 1.8 s after it";
    EXPECT_NEAR(readyAt - onHoldAt, 0.5f, 0.05f);
    EXPECT_FALSE(director->ShuffleBoardShown);
    EXPECT_TRUE(board->IsMatchingPossible());
    EXPECT_FALSE(GameManager::IsThereAnyMatchOnBoard());
    EXPECT_EQ((std::vector<Tile*>{At(0, 0), At(6, 0), At(0, 4), At(6, 4)}), corners);
    // After a few more frames each tile must be drawn where its cell is, so the deal leaves no
    // tile halfway.
    Frames(3);
    for (Tile* t : Grid::AllTiles()) {
        EXPECT_NEAR(t->transform().Position().x, t->Position().x, 1e-3) << t->BoardIndex();
        EXPECT_NEAR(t->transform().Position().y, t->Position().y, 1e-3) << t->BoardIndex();
    }
}

TEST_F(Moves, AMoveEndingWithAPossibleMoveOpensTheBoardWithoutShuffling) {
    OpenBoard();
    Paint(kOneStraight);
    FinishMove();
    // The state is checked right after the move ends, and the unchanged picture below confirms
    // that no deal took place later.
    EXPECT_NE(GameManager::GameplayState(), GS::Shuffling);
    EXPECT_TRUE(RunUntilIdle(120));
    EXPECT_EQ(Picture(), kOneStraight);
}

TEST_F(Moves, ARedealWhoseRunsHaveMoreTilesThanPartnersDealsAgainInsteadOfFailing) {
    // Fourteen moveable tiles (seven reds, six yellows, a blue) on the two bottom rows,
    // chained bricks above: a deal with a possible move and runs of more than seven tiles
    // leaves tiles of the runs without a partner.
    const std::vector<std::string> fixture = {"Xl Xl Xl Xl Xl Xl Xl", "Xl Xl Xl Xl Xl Xl Xl", "Xl Xl Xl Xl Xl Xl Xl",
                                              "Y Y Y Y Y Y B", "R R R R R R R"};
    HintsOff();
    OpenBoard();
    // One capture spans all the seeds, so the counts after the loop are totals.
    LogCapture log;
    int dealtWell = 0;
    for (std::uint32_t seed = 1; seed <= 100 && !HasFailure(); ++seed) {
        // A fixed seed makes each deal repeatable, and the seed in the failure message names the
        // one to run again. With eight of the fourteen tiles in runs only six others are left as
        // partners, which is the case the seeds have to reach.
        Random::Seed(seed);
        Paint(fixture);
        // Set before the coroutine starts, because the loop below runs only while the state is
        // Shuffling.
        GameManager::SetGameplayState(GS::Shuffling);
        board->StartCoroutine(board->ShuffleBoardTiles());
        for (int i = 0; i < 400 && GameManager::GameplayState() == GS::Shuffling; ++i) Frames(1);
        ASSERT_EQ(GameManager::GameplayState(), GS::OnHold) << "seed " << seed;
        // A good deal has a move to make and no run already standing.
        const bool good = board->IsMatchingPossible() && !GameManager::IsThereAnyMatchOnBoard();
        dealtWell += good ? 1 : 0;
        for (int column = 0; column < Grid::GridCols; ++column)
            for (int row = 2; row < Grid::GridRows; ++row) EXPECT_EQ(At(column, row)->TileType, TT::Brick);
        GameManager::SetGameplayState(GS::Ready);
    }
    EXPECT_GT(log.Count("has no partner left"), 0) << "the fixture reaches the case";
    // Every seed has to end in a good deal or in the logged safety exit, so a bad board can't pass
    // silently. The next check allows at most nine such exits.
    EXPECT_EQ(dealtWell + log.Count("SAFETY ShuffleBoardTiles"), 100);
    EXPECT_GT(dealtWell, 90);
}

class Hint : public BoardTest {
protected:
    // Opens the board with the hint parts in place. Ready alone does not end the wait; the game
    // must have started too.
    void Open() {
        BuildScene();
        BoardArt::BuildHint(*root, *board);
        for (int i = 0; i < 600 && !(GameManager::GameHasStarted && GameManager::GameplayState() == GS::Ready); ++i)
            Frames(1);
        ASSERT_EQ(GameManager::GameplayState(), GS::Ready);
    }
    GameObject& Widget() { return board->SuggestionWidget->gameObject(); }
    // Seconds until the hint shows (at most `limit`), -1 when it does not.
    float SecondsUntilShown(float limit) {
        const float start = Time::Now();
        // Looks before it runs a frame, so a hint that is already visible gives 0. Callers that
        // ask for more than 0 thus reject that case as well as -1.
        while (Time::Now() - start < limit) {
            if (Widget().ActiveSelf()) return Time::Now() - start;
            Frames(1);
        }
        return -1;
    }
};

TEST_F(Hint, AnOpenBoardShowsAPossibleMoveAfterTwelveSeconds) {
    Open();
    Paint(kOneStraight);
    EXPECT_FALSE(Widget().ActiveSelf());
    // The limit of 14 leaves room beyond the 12 seconds, so a late hint fails with its real time
    // and not with -1.
    const float shown = SecondsUntilShown(14);
    EXPECT_NEAR(shown, 12.0f, 3 * kFrame);
    Frames(40);
    EXPECT_FLOAT_EQ(board->SuggestionWidget->Alpha(), 1) << "faded in over 0.5 s";
    ASSERT_EQ(GameManager::AllPossibleMatches.size(), 1u);
    const auto& m = GameManager::AllPossibleMatches.front();
    EXPECT_EQ(m.Index, 14);
    // Cell 14 is column 0, row 2. The hint stands on the tile to move, not on the cell it moves
    // to.
    const Vec3 cell = At(0, 2)->Position();
    EXPECT_NEAR(Widget().transform().Position().x, cell.x, 1e-4);
    EXPECT_NEAR(Widget().transform().Position().y, cell.y, 1e-4);
    EXPECT_FLOAT_EQ(board->SuggestionRotator->transform().LocalRotationZ(), 0) << "Right";
    EXPECT_EQ(board->SuggestionArrow->GetFlip(), Sprite::Flip::Horizontally);
    EXPECT_EQ(board->SuggestionGlow->GetColor(), ColorList::GetFontColor(TT::Blue, 1));
    // Halfway between the highlight colour and white: a channel of 0.4 becomes 0.7.
    const Color arrow = (ColorList::GetHighlightColor(TT::Blue, 1) + Color::White()) * 0.5f;
    EXPECT_EQ(board->SuggestionArrow->GetColor(), arrow);
    // The board gets busy: the hint fades out in 0.1 s and is hidden.
    GameManager::SetGameplayState(GS::OnHold);
    Frames(8);
    EXPECT_FALSE(Widget().ActiveSelf());
    EXPECT_FALSE(board->_suggestion.IsRunning());
}

TEST_F(Hint, TheHintShowsTheDirectionOfTheMoveAndADiagonalOneWithTheOption) {
    UserProfile::SetIsDiagonals(true);
    Open();
    Paint(kOnlyDiagonal);
    ASSERT_GT(SecondsUntilShown(14), 0);
    const auto& m = GameManager::AllPossibleMatches;
    // Both moves are listed, so the hint relies on the full search. Both also go up-right, so the
    // angle is 45 whichever of them is shown.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_FLOAT_EQ(board->SuggestionRotator->transform().LocalRotationZ(), 45) << "UpRight";
}

TEST_F(Hint, ASwapWithoutAMatchStartsTheCountAgain) {
    Open();
    Paint(kOneStraight);
    // Part of the wait passes before the swap. A count that was not started again would show the
    // hint too early for the check below.
    Frames(6 * 60);
    // Red of cell 0 up: no match, it swaps back.
    board->StartCoroutine(board->PlayTileMove(At(0, 0), SM::Up));
    // Measured from the start of the swap, the hint is due after 0.15 + 0.16 + 12 = 12.31 seconds.
    const float swapped = Time::Now();
    const float shown = SecondsUntilShown(14);
    ASSERT_GT(shown, 0);
    // The swap (0.15 s) and its way back (0.16 s) end before the count starts again.
    EXPECT_NEAR(Time::Now() - swapped, 0.15f + 0.16f + 12.0f, 3 * kFrame);
}

TEST_F(Hint, WithThePreferenceOffNoHintIsShownAndARunningTimerIsCancelled) {
    Open();
    Paint(kOneStraight);
    Frames(60);
    // Makes sure there is a running timer to cancel; without it the check after CheckForSuggestion
    // would prove nothing.
    ASSERT_TRUE(board->_suggestion.IsRunning());
    HintsOff();
    board->CheckForSuggestion(true);
    EXPECT_FALSE(board->_suggestion.IsRunning());
    EXPECT_LT(SecondsUntilShown(14), 0);
    board->MakeBoardAvailable();
    EXPECT_LT(SecondsUntilShown(14), 0) << "the next opening starts none either";
}

TEST_F(Hint, AMatchCancelsTheHintUntilTheBoardOpensAgain) {
    Open();
    Paint(kOneStraight);
    Frames(60);
    // Blue moves from cell 14 to 15 and completes the column 1, 8, 15, so this swap is a match and
    // is not taken back.
    board->StartCoroutine(board->PlayTileMove(At(0, 2), SM::Right));
    Frames(15);
    EXPECT_FALSE(board->_suggestion.IsRunning());
    EXPECT_FLOAT_EQ(board->SuggestionWidget->Alpha(), 0);
}

}  // namespace
}  // namespace qm::test
