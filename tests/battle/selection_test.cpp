/*
 * Checks how presses, taps and drags on the board turn into tile swaps. The direction tests select
 * a tile and ask the SelectionManager directly, while the others queue pointer events and let
 * frames carry them through the input path to the board. A board is painted from strings whose
 * last entry is row 0, the bottom row, and the tests then compare tiles or whole pictures of the
 * board with what they were before the gesture. Open() has to run before Paint, At or a gesture,
 * since it creates the board and the manager.
 */
#include <string>
#include <vector>

#include "battle/board/SelectionManager.h"
#include "platform/render/UIRuntime.h"
#include "platform/ui/Input.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

using SM = SelectionMoves;

// The tile in row 1, column 2 (a purple) is the one swiped in the direction tables. On
// kNeither no swap of it makes a match; on the others its swap to the right, up-right or
// both do.
const std::vector<std::string> kNeither = {"G R Y B P G R", "P G R Y B P G", "B P G R Y B P", "Y B P G R Y B",
                                           "R Y B P G R Y"};
// Green waits above and below the purple, at (2,2) and (2,0). Swapping right brings the green of
// (3,1) into (2,1) and completes column 2, rows 0 to 2; the red that comes from up-right completes
// nothing.
const std::vector<std::string> kStraightOnly = {"G R Y B P G R", "P G R Y B P G", "B P G R Y B P", "Y B P G R Y B",
                                                "R Y G P G R Y"};
// Row 1 has reds in columns 3 and 4. The red at (3,2) completes them when it moves down-left into
// (2,1), while a swap to the right only shifts one of the two reds and breaks the pair.
const std::vector<std::string> kDiagonalOnly = {"G R Y B P G R", "P G R Y B P G", "B P G R Y B P", "Y B P R R Y B",
                                                "R Y B P G R Y"};
// Both (3,1) and (3,2) are green here, so either swap puts a green between those at (2,0) and
// (2,2).
const std::vector<std::string> kBoth = {"G R Y B P G R", "P G R Y B P G", "B P G G Y B P", "Y B P G R Y B",
                                        "R Y G P G R Y"};
// The blue of row 2, column 0 makes a match when it moves right.
const std::vector<std::string> kOneStraight = {"G R Y B P G R", "P G R Y B P G", "B P G R Y B P", "Y B P G R Y B",
                                               "R B B P G R Y"};

// The tests call Open() themselves instead of relying on SetUp, which lets a test set a profile
// option before the board exists.
class Selection : public BoardTest {
protected:
    void Open() {
        UIRuntime::Ensure();
        HintsOff();
        OpenBoard();
        input = board->gameObject().AddComponent<SelectionManager>();
    }
    // Centre of a cell's touch square in screen pixels (origin bottom-left).
    static Vec2 Centre(int column, int row) {
        // Cells are stored row by row from row 0, so on these seven-column boards column 1 of row
        // 2 is cell 1 + 2 * 7 = 15.
        const ScreenRect& a = Grid::Cells[static_cast<std::size_t>(column + row * Grid::GridCols)]->ClickArea;
        return {a.x + a.width / 2, a.y + a.height / 2};
    }
    // The move is queued ahead of the press so that the pointer is already over the tile when the
    // button goes down; the frame then delivers both.
    void Press(Vec2 p) {
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
    }
    void Release(Vec2 p) {
        Input::QueuePointerUp(p);
        Frames(1);
    }
    // Press and release fall in separate frames, so the manager sees the tile held before it sees
    // it let go.
    void Tap(int column, int row) {
        Press(Centre(column, row));
        Release(Centre(column, row));
    }
    // Presses the tile and moves the press by (dx, dy) pixels over a few frames, then lets go.
    void Drag(int column, int row, float dx, float dy) {
        const Vec2 from = Centre(column, row);
        Press(from);
        // The path is cut into quarters: a dx of 40 visits 10, 20, 30 and 40 pixels, one per
        // frame, so that the swipe grows as a finger's would.
        for (int i = 1; i <= 4; ++i) {
            Input::QueuePointerMove({from.x + dx * static_cast<float>(i) / 4, from.y + dy * static_cast<float>(i) / 4});
            Frames(1);
        }
        Release({from.x + dx, from.y + dy});
    }
    SelectionManager* input = nullptr;
};

// With diagonals on, the table walks through the angles. At (40, 20), about 27 degrees, the swipe
// is straight unless the diagonal swap alone would match. At (40, 30), about 37 degrees, it is
// diagonal unless the straight swap alone would match. At (40, 35), about 41 degrees, it is
// diagonal even on the board where only the straight swap matches. The length limit lies between
// 28 and 29 pixels.
TEST_F(Selection, ASwipeIsDecidedByItsLengthItsAngleAndWhichSwapWouldMatch) {
    struct Case {
        const std::vector<std::string>* board;
        bool diagonals;
        float dx, dy;
        bool decided;
        // None has two meanings that decided tells apart: with false the swipe is still too short
        // to judge, with true it was judged and allows no swap, as for (40, 38) without diagonals.
        SM move;
    };
    const Case cases[] = {
        {&kNeither, false, 20, 0, false, SM::None},        {&kNeither, false, 28, 0, false, SM::None},
        {&kNeither, false, 29, 0, true, SM::Right},        {&kNeither, false, -29, 3, true, SM::Left},
        {&kNeither, false, 2, 30, true, SM::Up},           {&kNeither, false, 0, -40, true, SM::Down},
        {&kNeither, false, 40, 38, true, SM::None},        {&kNeither, true, 40, 38, true, SM::UpRight},
        {&kNeither, true, -40, -38, true, SM::DownLeft},   {&kNeither, true, 38, -40, true, SM::DownRight},
        {&kNeither, true, -30, 30, true, SM::UpLeft},      {&kNeither, false, 40, 20, true, SM::Right},
        {&kStraightOnly, true, 40, 20, true, SM::Right},   {&kDiagonalOnly, true, 40, 20, true, SM::UpRight},
        {&kBoth, true, 40, 20, true, SM::Right},           {&kNeither, true, 40, 20, true, SM::Right},
        {&kStraightOnly, true, 40, 30, true, SM::Right},   {&kDiagonalOnly, true, 40, 30, true, SM::UpRight},
        {&kBoth, true, 40, 30, true, SM::UpRight},         {&kNeither, true, 40, 30, true, SM::UpRight},
        {&kDiagonalOnly, true, 40, 35, true, SM::UpRight}, {&kStraightOnly, true, 40, 35, true, SM::UpRight},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE("(" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")" + (c.diagonals ? " diagonals" : "") +
                     " " + (*c.board)[3]);
        UserProfile::SetIsDiagonals(c.diagonals);
        Paint(*c.board);
        input->SelectTile(*At(2, 1));
        // Starts as true, so the false expected for the 20 and 28 pixel swipes has to be written
        // by DecideSwipe.
        bool decided = true;
        EXPECT_EQ(input->DecideSwipe({c.dx, c.dy, 0}, decided), c.move);
        EXPECT_EQ(decided, c.decided);
        // Drops the selection before the next case repaints the board and selects again.
        input->Cancel();
    }
}

TEST_F(Selection, NeighbourDirectionsAndTheirOpposites) {
    Open();
    UserProfile::SetIsDiagonals(true);
    // Column 3, row 2 has neighbours on its eight sides, so the table below can cover the whole
    // ring; a higher row means up.
    input->SelectTile(*At(3, 2));
    struct Case {
        int column, row;
        SM move, opposite;
    };
    for (const Case c : {Case{4, 3, SM::UpRight, SM::DownLeft}, Case{2, 3, SM::UpLeft, SM::DownRight},
                         Case{3, 3, SM::Up, SM::Down}, Case{4, 1, SM::DownRight, SM::UpLeft},
                         Case{2, 1, SM::DownLeft, SM::UpRight}, Case{3, 1, SM::Down, SM::Up},
                         Case{2, 2, SM::Left, SM::Right}, Case{4, 2, SM::Right, SM::Left}}) {
        EXPECT_EQ(input->DefineDirectionOfAdjacents(*At(c.column, c.row)), c.move);
        EXPECT_EQ(SelectionManager::GetOppositeDirection(c.move), c.opposite);
    }
    // Cancel is not a direction and has no opposite.
    EXPECT_EQ(SelectionManager::GetOppositeDirection(SM::Cancel), SM::None);
}

TEST_F(Selection, ADragOnATileSwapsItThroughTheRealInputPath) {
    Open();
    Paint(kOneStraight);
    Tile* blue = At(0, 2);
    Tile* purple = At(1, 2);
    // The slight rise of 2 pixels leaves the drag a swipe to the right. The blue lands on the
    // blues at (1,0) and (1,1) and completes column 1.
    Drag(0, 2, 40, 2);
    Frames(20);
    EXPECT_EQ(At(1, 2), blue);
    EXPECT_EQ(At(0, 2), purple);
    EXPECT_TRUE(Events::MoveInProgress()) << "the swap made a match and opened the move";
    EXPECT_EQ(GameManager::MatchIndex, 1);
    EXPECT_TRUE(input->SelectedTile.IsNull());
    EXPECT_EQ(blue->State, SelectionState::Normal);
}

TEST_F(Selection, TappingATileAndThenItsNeighbourSwapsThem) {
    Open();
    Paint(kOneStraight);
    Tile* blue = At(0, 2);
    Tap(0, 2);
    EXPECT_EQ(input->SelectedTile.Get(), blue);
    EXPECT_EQ(blue->State, SelectionState::Selected);
    // The selection outlives the release, which is what lets a second tap pick the partner for the
    // swap.
    EXPECT_TRUE(input->TileAlreadySelected);
    Tap(1, 2);
    Frames(20);
    EXPECT_EQ(At(1, 2), blue);
    EXPECT_TRUE(input->SelectedTile.IsNull());
}

TEST_F(Selection, ASecondTapDeselectsAndATapFartherAwayMovesTheSelection) {
    Open();
    Paint(kNeither);
    const auto before = Picture();
    Tap(3, 2);
    Tap(3, 2);
    EXPECT_TRUE(input->SelectedTile.IsNull());
    EXPECT_EQ(At(3, 2)->State, SelectionState::Normal);
    Tap(3, 2);
    Tap(5, 2);
    EXPECT_EQ(input->SelectedTile.Get(), At(5, 2)) << "two cells away";
    EXPECT_EQ(At(3, 2)->State, SelectionState::Normal);
    // (6,3) touches (5,2) at a corner only. With the option off it doesn't count as a neighbour,
    // so the tap moves the selection instead of swapping.
    UserProfile::SetIsDiagonals(false);
    Tap(6, 3);
    EXPECT_EQ(input->SelectedTile.Get(), At(6, 3)) << "a diagonal neighbour without the option";
    // Gives a swap started by mistake the time to show in the picture.
    Frames(20);
    EXPECT_EQ(Picture(), before) << "nothing swapped";
}

TEST_F(Selection, WithTheDiagonalOptionADiagonalTapSwaps) {
    UserProfile::SetIsDiagonals(true);
    Open();
    Paint(kDiagonalOnly);
    Tile* purple = At(2, 1);
    Tile* red = At(3, 2);
    Tap(2, 1);
    Tap(3, 2);
    Frames(20);
    EXPECT_EQ(At(3, 2), purple);
    EXPECT_EQ(At(2, 1), red);
    EXPECT_TRUE(Events::MoveInProgress());
}

// Three separate conditions must block input: the OnHold state, a raised animation counter and an
// open pause popup. Each is lifted before the next is set, so one can't hide the failure of
// another.
TEST_F(Selection, TouchesAreIgnoredWhileTheBoardIsBusyOrPaused) {
    Open();
    Paint(kOneStraight);
    const auto before = Picture();
    GameManager::SetGameplayState(GS::OnHold);
    Drag(0, 2, 40, 0);
    EXPECT_TRUE(input->SelectedTile.IsNull());
    GameManager::SetGameplayState(GS::Ready);
    board->AnimatingBoardCounter += 1;
    Drag(0, 2, 40, 0);
    EXPECT_TRUE(input->SelectedTile.IsNull());
    board->AnimatingBoardCounter -= 1;
    UI_PausePopup::IsOn = true;
    Drag(0, 2, 40, 0);
    UI_PausePopup::IsOn = false;
    Frames(20);
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(input->SelectedTile.IsNull());
    // Without this control the unchanged picture above would prove little, since a drag that never
    // works would pass as well.
    Drag(0, 2, 40, 0);
    Frames(20);
    EXPECT_NE(Picture(), before) << "open again, the same drag swaps";
}

TEST_F(Selection, ASwipeOfTheWrongKindEndsTheSelectionWithoutASwap) {
    Open();
    Paint(kNeither);
    const auto before = Picture();
    UserProfile::SetIsDiagonals(false);
    Drag(2, 1, 40, 38);  // clearly diagonal, no diagonal swap possible
    EXPECT_TRUE(input->SelectedTile.IsNull());
    // Column 6 is the last one, so there is no partner to the right; the selection must still end.
    Drag(6, 1, 60, 0);  // towards the board's edge
    EXPECT_TRUE(input->SelectedTile.IsNull());
    Frames(20);
    EXPECT_EQ(Picture(), before);
}

}  // namespace
}  // namespace qm::test
