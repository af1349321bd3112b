/*
 * Runs the battle board frame by frame and checks when it opens, holds, resumes and changes its
 * tiles. Tests either build the scene and watch the intro, or start from an opened board and set
 * the gameplay state by hand. State, counters and popups are static, so tests set them directly
 * and read them back after some frames. Times are taken by polling once a frame, which is why the
 * limits allow a few frames of slack.
 */
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

using BoardLifecycle = BoardTest;

TEST_F(BoardLifecycle, TheBoardPlaysItsIntroAndOpensThroughItsStates) {
    BuildScene();
    std::vector<std::string> events;
    // The handlers write to locals of this test by reference, so the subscriptions are kept in a
    // local as well and do not outlive it.
    std::vector<Subscription> subs;
    float gameplayAt = -1, wave = -1;
    Events* hub = Events::Instance().Get();
    subs.push_back(hub->On_Gameplay_Start.Subscribe([&] {
        events.push_back("gameplay");
        gameplayAt = Time::Now();
    }));
    subs.push_back(hub->On_Wave_Start.Subscribe([&] {
        events.push_back("wave");
        wave = Time::Now();
    }));
    // The statics are filled with leftovers before the first frame, so the zeros below prove that
    // the start of play clears them.
    GameManager::GameHasStarted = true;  // left over from an earlier battle
    GameManager::MatchCount = 4;
    GameManager::MatchedTilesCounter = 6;
    Frames(1);
    EXPECT_EQ(GameManager::GameplayState(), GS::OnHold);
    EXPECT_FALSE(GameManager::GameHasStarted);
    EXPECT_EQ(GameManager::MatchCount, 0);
    EXPECT_EQ(GameManager::MatchedTilesCounter, 0) << "a move left unfinished does not carry over";
    // Only the gameplay event has fired by now, which makes the wave the second entry checked
    // further down.
    ASSERT_EQ(events.size(), 1u);

    // Intro: 2 s, then one tile a frame in cell order.
    float introStart = -1, started = -1, opened = -1;
    // The loop gives up after 600 frames, so a board that never opens fails at the assertion below
    // instead of hanging.
    for (int i = 0; i < 600 && opened < 0; ++i) {
        Frames(1);
        if (introStart < 0 && board->AnimatingBoardCounter > 0) introStart = Time::Now();
        if (started < 0 && GameManager::GameHasStarted) {
            started = Time::Now();
            EXPECT_GT(board->AnimatingBoardCounter, 0);
        }
        if (GameManager::GameplayState() == GS::Ready) opened = Time::Now();
    }
    ASSERT_GT(opened, 0);
    // The first board is dealt a frame after play begins, the intro waits 2 s after that.
    EXPECT_NEAR(introStart - gameplayAt, 2 * kFrame + Tuning::AnimBoardTilesDelay, 1.5 * kFrame);
    // The 35 tiles have 34 gaps between them, so the game counts as started when the last tile
    // begins its entrance, not when it ends.
    EXPECT_NEAR(started - introStart, 34 * kFrame, 1.5 * kFrame) << "35 tiles, one a frame";
    // The wait lasts 2 s and the wave comes 1.5 s into it, which leaves 0.5 s before the first
    // tile moves.
    EXPECT_NEAR(introStart - wave, 0.5, 1.5 * kFrame) << "the first wave starts 1.5 s into the intro's wait";
    EXPECT_NEAR(opened - started, Tuning::BoardIntroDuration, 3 * kFrame) << "opens when the last entrance ends";
    EXPECT_EQ(board->AnimatingBoardCounter, 0);
    EXPECT_EQ(events[1], "wave");
    EXPECT_FALSE(GameManager::IsThereAnyMatchOnBoard()) << "the first board holds no run";
    // Every tile must end the intro exactly at rest: opaque, upright and at full size.
    for (Tile* t : Grid::AllTiles()) {
        EXPECT_FLOAT_EQ(t->TileSprite->Alpha(), 1);
        EXPECT_EQ(t->transform().LocalRotationZ(), 0);
        EXPECT_FLOAT_EQ(t->transform().LocalScale().x, 1);
    }
}

// Reset is a request, not a state: it is stored as Ready. While Tutorial is current it is the way
// out, and Ready or OnHold leave Tutorial in place.
TEST_F(BoardLifecycle, TheStateSetterKeepsTheTutorialsHold) {
    struct Case {
        GS current, set, stored;
    };
    const Case cases[] = {
        {GS::OnHold, GS::Ready, GS::Ready},         {GS::Ready, GS::Animating, GS::Animating},
        {GS::Ready, GS::Reset, GS::Ready},          {GS::Tutorial, GS::Ready, GS::Tutorial},
        {GS::Tutorial, GS::OnHold, GS::Tutorial},   {GS::Tutorial, GS::Reset, GS::Ready},
        {GS::Tutorial, GS::Tutorial, GS::Tutorial}, {GS::Shuffling, GS::Tutorial, GS::Tutorial},
        {GS::Animating, GS::Gameover, GS::Gameover},
    };
    for (const Case& c : cases) {
        GameManager::Reset();
        // Going through Tutorial and Reset leaves the state at Ready whatever it was before, so
        // the current state of the case can then be stored without being held back.
        GameManager::SetGameplayState(GS::Tutorial);
        GameManager::SetGameplayState(GS::Reset);
        GameManager::SetGameplayState(c.current);
        ASSERT_EQ(GameManager::GameplayState(), c.current);
        GameManager::SetGameplayState(c.set);
        EXPECT_EQ(GameManager::GameplayState(), c.stored)
            << Enums::ToString(c.current) << " then " << Enums::ToString(c.set);
    }
}

TEST_F(BoardLifecycle, TheLevelsLayoutPutsBricksOnItsCells) {
    struct Case {
        int gridType;
        std::vector<int> cells;
        TS specialty;
    };
    std::vector<int> sides, rows;
    // Cells are numbered row * 7 + column, so row 2 adds cells 14 and 20, its left and right ends.
    for (int r = 0; r < 5; ++r) sides.insert(sides.end(), {r * 7, r * 7 + 6});
    for (int c = 0; c < 7; ++c) rows.push_back(c);
    for (int c = 28; c < 35; ++c) rows.push_back(c);
    // Types 1 to 4 lay destructible bricks and 5 and 6 locked ones. The values just outside that
    // range, 0 and 7, lay none.
    const Case cases[] = {
        {1, {0, 6, 28, 34}, TS::Destructible},      {2, {0, 1, 5, 6, 7, 13}, TS::Destructible},
        {3, sides, TS::Destructible},               {4, rows, TS::Destructible},
        {5, {0, 6, 28, 34}, TS::Locked},            {6, {0, 1, 5, 6}, TS::Locked},
        {0, {}, TS::Standard},                      {7, {}, TS::Standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridType);
        // Each case starts a fresh battle, and the grid type is chosen before the scene is built,
        // because the bricks are already in place after the first frame.
        ResetBattle();
        BoardArt::Register();
        LevelManager::SetTileWeights(TeamWeights());
        UseGridType(c.gridType);
        BuildScene();
        Frames(1);
        for (int i = 0; i < 35; ++i) {
            const Tile* t = Grid::AllTiles()[static_cast<std::size_t>(i)];
            const bool brick = std::find(c.cells.begin(), c.cells.end(), i) != c.cells.end();
            // Compared for all 35 cells, so a brick on an unlisted cell fails as well as a missing
            // one.
            EXPECT_EQ(t->TileType == TT::Brick, brick) << i;
            if (brick) {
                EXPECT_EQ(t->Specialty(), c.specialty) << i;
                EXPECT_EQ(t->TileSprite->SpriteName(), "TileBlock");
            }
        }
        // Long enough for the first board to be dealt over the layout, which must fill the other
        // cells and leave the bricks alone.
        Frames(300);
        EXPECT_EQ(Grid::GetTilesByType(TT::Brick).size(), c.cells.size()) << "the first board keeps the bricks";
    }
}

TEST_F(BoardLifecycle, ALevelWithoutARowGetsNoBricks) {
    LevelManager::CurrentLevelIndex = 9;
    // The capture has to exist before the board opens, as the message is logged during the
    // opening. The battle still opens, only without bricks.
    LogCapture log;
    OpenBoard();
    for (Tile* t : Grid::AllTiles()) EXPECT_NE(t->TileType, TT::Brick);
    EXPECT_EQ(log.Count("no level row for the battle"), 1);
}

TEST_F(BoardLifecycle, TheBoardOpensNoSoonerThanAThirdOfASecondAfterItWasAsked) {
    HintsOff();
    OpenBoard();
    GameManager::SetGameplayState(GS::OnHold);
    const float asked = Time::Now();
    board->MakeBoardAvailable();
    board->MakeBoardAvailable();
    // The count is read before any frame runs, while the first request is still waiting.
    EXPECT_EQ(board->RunningCoroutines(), 1) << "a second request while one waits is dropped";
    float opened = -1;
    for (int i = 0; i < 60 && opened < 0; ++i) {
        Frames(1);
        if (GameManager::GameplayState() == GS::Ready) opened = Time::Now();
    }
    // The small allowance covers float rounding of the clock; the board may open later than 0.3 s
    // but not earlier.
    EXPECT_GE(opened - asked, 0.3f - 1e-4f);
    EXPECT_LT(opened - asked, 0.3f + 2.5 * kFrame);

    // Animations that end late still leave at least 0.05 s before the board opens.
    GameManager::SetGameplayState(GS::OnHold);
    // A claim still counted as running holds the board back. Forty frames outlast the 0.3 s
    // minimum, so from then on the counter alone keeps it closed.
    board->ClaimingTileCounter = 1;
    board->MakeBoardAvailable();
    Frames(40);
    EXPECT_EQ(GameManager::GameplayState(), GS::OnHold);
    board->ClaimingTileCounter = 0;
    const float freed = Time::Now();
    opened = -1;
    for (int i = 0; i < 60 && opened < 0; ++i) {
        Frames(1);
        if (GameManager::GameplayState() == GS::Ready) opened = Time::Now();
    }
    // The 0.3 s have long passed when the counter drops to 0, so this measures only the short wait
    // after the last animation.
    EXPECT_GE(opened - freed, 0.05f - 1e-4f);
    EXPECT_LT(opened - freed, 0.05f + 3.5 * kFrame);
}

TEST_F(BoardLifecycle, ReturningToTheGameForcesThePauseOnlyDuringPlay) {
    OpenBoard();
    // Clears the flag, pauses and resumes the engine, and returns whether the resume set it.
    // Clearing first matters, since the flag would otherwise still be set from the previous call.
    auto resumed = [] {
        BattleStatsProfile::ForcePause = false;
        Engine::NotifyPause(true);
        Frames(1);
        EXPECT_FALSE(BattleStatsProfile::ForcePause) << "pausing sets nothing";
        Engine::NotifyPause(false);
        Frames(1);
        return BattleStatsProfile::ForcePause;
    };
    EXPECT_TRUE(resumed());
    UI_RevivePopup::IsOn = true;
    EXPECT_FALSE(resumed()) << "revive offer";
    UI_RevivePopup::IsOn = false;
    // The director's handle is enough here, as it only has to make the instance count as present.
    // Each popup is reset before the next condition, so every one is tried alone.
    UI_ResultsPopup::Instance = director->GetHandle<Component>();
    EXPECT_FALSE(resumed()) << "results screen";
    UI_ResultsPopup::Reset();
    UI_PausePopup::Instance = director->GetHandle<Component>();
    EXPECT_FALSE(resumed()) << "pause popup";
    UI_PausePopup::Reset();
    GameManager::SetGameplayState(GS::Tutorial);
    EXPECT_FALSE(resumed()) << "tutorial";
    GameManager::SetGameplayState(GS::Reset);
    // With every condition lifted the pause is forced again, which shows that none of them left
    // something behind.
    EXPECT_TRUE(resumed());
}

TEST_F(BoardLifecycle, AWaveKilledByAHeroSkillReopensTheBoardASecondLater) {
    HintsOff();
    OpenBoard();
    GameManager::SetGameplayState(GS::Animating);
    Hero::SkillKill = true;
    director->GrayOutAllHeroes(true);
    Events::Instance()->BATTLE_START_WAVE();
    Frames(55);
    // The flag is still set after 55 frames and gone after 85, which brackets the one second.
    EXPECT_TRUE(Hero::SkillKill);
    Frames(30);
    EXPECT_FALSE(Hero::SkillKill);
    EXPECT_FALSE(director->HeroesGrayedOut);
    EXPECT_TRUE(RunUntilIdle(60));
    // The flag was cleared by the first wave, so this second start has to leave no coroutine
    // running on the board.
    Events::Instance()->BATTLE_START_WAVE();
    Frames(120);
    EXPECT_EQ(board->RunningCoroutines(), 0) << "no skill kill, nothing to do";
}

TEST_F(BoardLifecycle, ARandomTileOfAColourFallsBackToAnyTile) {
    OpenBoard();
    Paint({"R Y B P G H R", "Y B P G H R Y", "B P G H R Y B", "P G H R Y B P", "G H R Y B P Gd"});
    // The pick is random, so it is repeated; a single draw could land on a fitting tile by luck.
    for (int i = 0; i < 20; ++i) {
        Tile* t = GameManager::GetRandomTile(false, TT::Pink);
        EXPECT_EQ(t->TileType, TT::Pink);
        EXPECT_EQ(t->Specialty(), TS::Standard);
    }
    // Only tiles of Standard specialty are candidates. Locking every pink one leaves none, so the
    // next call logs the problem and still returns some tile instead of null.
    for (Tile* t : Grid::GetTilesByType(TT::Pink)) t->SetSpecialty(TS::Locked);
    LogCapture log;
    EXPECT_NE(GameManager::GetRandomTile(false, TT::Pink), nullptr);
    EXPECT_EQ(log.Count("Random candidates PROBLEM!"), 1);
    // Randomize asks for no particular colour, yet pink cannot come up because all its tiles are
    // locked by now.
    for (int i = 0; i < 20; ++i) {
        Tile* t = GameManager::GetRandomTile(false, TT::Randomize);
        EXPECT_EQ(t->Specialty(), TS::Standard);
        EXPECT_NE(t->TileType, TT::Pink);
    }
}

TEST_F(BoardLifecycle, GreyingTheBoardSparesMatchedTiles) {
    OpenBoard();
    At(2, 2)->SetMatched(true);
    // A second argument of 0 colours the board at once, without a frame in between, while the
    // calls with 1 below sweep over it.
    GameManager::GrayOutBoard(0.5f, 0);
    EXPECT_EQ(At(3, 3)->TileSprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(At(3, 3)->Icon->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_NE(At(2, 2)->TileSprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    GameManager::GrayOutBoard(1, 1);
    Frames(1);
    EXPECT_EQ(At(0, 0)->TileSprite->GetColor(), Color::White()) << "the sweep starts at cell 0";
    // This is cell 4 * 7 + 6 = 34, the last one the sweep reaches, so it is still grey after one
    // frame.
    EXPECT_NE(At(6, 4)->TileSprite->GetColor(), Color::White());
    Frames(60);
    EXPECT_EQ(At(6, 4)->TileSprite->GetColor(), Color::White());
    // A plain tile's hidden specialty overlay takes the colour at once, a shown part sweeps.
    ASSERT_FALSE(At(6, 4)->SpecialtySprite->gameObject().ActiveInHierarchy());
    GameManager::GrayOutBoard(0.5f, 1);
    EXPECT_EQ(At(6, 4)->SpecialtySprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(At(6, 4)->TileSprite->GetColor(), Color::White()) << "its steps come with the frames";
    Frames(60);
    EXPECT_EQ(At(6, 4)->TileSprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(BoardLifecycle, ParalysedColoursShowTheirIconOff) {
    OpenBoard();
    // The last string is row 0, so its leading G is the green tile at (0, 0) used below to show
    // that other colours keep their icon.
    Paint({"R Y B P G H R", "Y B P G H R Y", "B P G H R Y B", "P G H R Y B P", "G H R Y B P G"});
    GameManager::ParalyzeTiles(TT::Blue, true);
    for (Tile* t : Grid::GetTilesByType(TT::Blue)) EXPECT_EQ(t->Icon->SpriteName(), "Blue_tileicon_00_off");
    EXPECT_EQ(At(0, 0)->Icon->SpriteName(), "Green_tileicon_00");
    // Switching it off has to bring back the plain icon, not just stop adding the suffix.
    GameManager::ParalyzeTiles(TT::Blue, false);
    for (Tile* t : Grid::GetTilesByType(TT::Blue)) EXPECT_EQ(t->Icon->SpriteName(), "Blue_tileicon_00");
}

}  // namespace
}  // namespace qm::test
