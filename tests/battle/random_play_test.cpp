#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

// One player's record of a game: after every move, the board, the groups the turn received
// and the frames the move took.
struct Trace {
    std::vector<std::vector<std::string>> boards;
    std::vector<int> handedOver;
    std::vector<int> frames;
    bool operator==(const Trace&) const = default;
};

// Plays random moves as a player would: swaps only where the input allows them (the
// neighbour exists and is selectable), most of them ones that make a match, sometimes a
// second and third swap in the same move,
// then lets the fuse burn out; between moves an enemy now and then slimes or chains a tile.
// Its own choices come from its own generator; the battle's come from the engine's.
class RandomPlayer {
public:
    RandomPlayer(BoardTest& test, GameManager& board, CinematicManager& director, std::uint32_t seed)
        : test_(test), board_(board), director_(director), rng_(seed) {}

    // A random board: colours, power tiles, chains, bricks and slime.
    void DealRandomBoard() {
        for (Tile* t : Grid::AllTiles()) {
            t->Refresh();
            t->SetSpecialty(TS::Standard);
            t->SetMultiplier(1);
            const int roll = Pick(100);
            if (roll < 4) {
                t->SetTileType(TT::Brick, true);
                t->SetSpecialty(Pick(2) ? TS::Destructible : TS::Locked);
            } else if (roll < 7) {
                t->SetTileType(TT::Slime, true);
                t->SetSpecialty(TS::Destructible);
            } else {
                t->SetTileType(static_cast<TT>(Pick(6)), true);
                if (roll < 17) {
                    t->SetMultiplier(2 + Pick(5));
                    t->SetSpecialty(TS::Power);
                } else if (roll < 21) {
                    t->SetSpecialty(TS::Locked);
                }
            }
        }
        GameManager::RenewBoard();
        UserProfile::SetIsDiagonals(Pick(3) == 0);
        LevelManager::SetTileWeights({{TT::Pink, 10 + Pick(40)}, {TT::Red, 100}, {TT::Blue, 60 + Pick(60)},
                                      {TT::Yellow, 100}, {TT::Purple, 40 + Pick(80)}, {TT::Green, 100}});
    }

    // One move to its end; false when the board did not come back to rest.
    bool PlayMove(Trace* trace) {
        const long long startFrame = Time::FrameCount();
        if (Pick(6) == 0) Infect();
        const int swaps = 1 + (Pick(3) == 0 ? 1 + Pick(2) : 0);
        for (int i = 0; i < swaps; ++i) {
            if (!SwapSomewhere()) break;
            if (!Events::MoveInProgress()) break;  // a miss swapped back; the move never opened
        }
        if (Events::MoveInProgress() && GameManager::GameplayState() == GS::Ready) Events::Instance()->BATTLE_FINISH_TIMER();
        if (!test_.RunUntilIdle(3000)) return false;
        if (trace) {
            trace->boards.push_back(Picture());
            trace->handedOver.push_back(director_.ReceivedMatchCounts.empty() ? 0 : director_.ReceivedMatchCounts.back());
            trace->frames.push_back(static_cast<int>(Time::FrameCount() - startFrame));
        }
        return true;
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

    bool SwapSomewhere() {
        static constexpr SelectionMoves kMoves[] = {SelectionMoves::Right,  SelectionMoves::Left,
                                                    SelectionMoves::Up,     SelectionMoves::Down,
                                                    SelectionMoves::UpLeft, SelectionMoves::UpRight,
                                                    SelectionMoves::DownLeft, SelectionMoves::DownRight};
        std::vector<std::pair<Tile*, SelectionMoves>> choices;
        for (Tile* t : Grid::AllTiles())
            if (t && t->Selectable())
                for (SelectionMoves m : kMoves)
                    if (t->CanSwipe(m)) choices.emplace_back(t, m);
        if (choices.empty()) return false;
        auto [tile, move] = choices[static_cast<std::size_t>(Pick(static_cast<int>(choices.size())))];
        // Most of the time, a swap that makes a match, as a player looks for one.
        board_.UpdateAllPossibleMatches(true);
        const auto& possible = GameManager::AllPossibleMatches;
        if (!possible.empty() && Pick(10) < 7) {
            const auto& m = possible[static_cast<std::size_t>(Pick(static_cast<int>(possible.size())))];
            if (m.Tile && m.Tile->CanSwipe(m.Direction)) {
                tile = m.Tile.Get();
                move = m.Direction;
            }
        }
        board_.StartCoroutine(board_.PlayTileMove(tile, move));
        for (int i = 0; i < 60 && GameManager::AnimatingTileMove; ++i) Engine::RunFrames(1, kFrame);
        return !GameManager::AnimatingTileMove;
    }

    void Infect() {
        Tile* t = GameManager::GetRandomTile(false, TT::Randomize);
        if (!t) return;
        board_.StartCoroutine(t->InfectTile(Pick(2) ? Enums::EnemyType::Blob : Enums::EnemyType::Snake2));
        for (int i = 0; i < 120 && Enemy::EnemyAnimationCounter > 0; ++i) Engine::RunFrames(1, kFrame);
    }

    BoardTest& test_;
    GameManager& board_;
    CinematicManager& director_;
    std::mt19937 rng_;
};

class RandomPlay : public BoardTest {
protected:
    LogCapture log_;

    // Every tile back on its cell at rest, no mark left over, no count held.
    void ExpectAtRest(const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(board->BringingDownCounter, 0);
        EXPECT_EQ(board->ClaimingTileCounter, 0);
        EXPECT_EQ(board->AnimatingBoardCounter, 0);
        EXPECT_EQ(Enemy::EnemyAnimationCounter, 0);
        EXPECT_EQ(GameManager::MatchedTilesCounter, 0);
        EXPECT_EQ(GameManager::MatchCount, 0);
        EXPECT_TRUE(GameManager::ExplodingTiles.empty());
        int loose = 0;
        for (const auto& h : Grid::TilesList) loose += h->IsLoose() ? 1 : 0;
        EXPECT_EQ(loose, 0) << "a full board";
        for (Tile* t : Grid::AllTiles()) {
            ASSERT_NE(t, nullptr);
            EXPECT_FALSE(t->Matched()) << t->BoardIndex();
            EXPECT_FALSE(t->Grouped) << t->BoardIndex();
            // The aligned-power-tile rule turns the first of three power tiles Exploding and
            // so takes it out of its run; only such a tile may wait on the board.
            if (t->Specialty() == TS::Exploding) {
                EXPECT_GT(log_.Count("FIXED POWERBUG"), 0) << t->BoardIndex();
            }
            EXPECT_EQ(t->ClaimTileGatheringCounter, 0);
            EXPECT_NEAR(t->transform().Position().x, t->Position().x, 1e-4) << t->BoardIndex();
            EXPECT_NEAR(t->transform().Position().y, t->Position().y, 1e-4) << t->BoardIndex();
        }
    }

    // A whole game from one seed: `boards` random boards of `moves` moves each.
    Trace Play(std::uint32_t engineSeed, std::uint32_t playerSeed, int boards, int moves) {
        ResetBattle();
        BoardArt::Register();
        LevelManager::SetTileWeights(TeamWeights());
        LevelManager::SetUnlockedTiles({TT::Red, TT::Yellow, TT::Blue, TT::Green, TT::Pink});
        UseGridType(2);
        Random::Seed(engineSeed);
        OpenBoard();
        AddStandingFoe();
        Trace trace;
        trace.boards.push_back(Picture());
        RandomPlayer player(*this, *board, *director, playerSeed);
        for (int b = 0; b < boards; ++b) {
            player.DealRandomBoard();
            for (int m = 0; m < moves; ++m)
                if (!player.PlayMove(&trace)) {
                    ADD_FAILURE() << "board " << b << " move " << m << " did not come back to rest: state "
                                  << Enums::ToString(GameManager::GameplayState()) << ", claiming "
                                  << board->ClaimingTileCounter << ", falling " << board->BringingDownCounter
                                  << ", enemies " << Enemy::EnemyAnimationCounter;
                    return trace;
                }
        }
        return trace;
    }
};

TEST_F(RandomPlay, EveryMoveOnRandomBoardsEndsWithTheBoardOpenAndAtRest) {
    ResetBattle();
    BoardArt::Register();
    LevelManager::SetTileWeights(TeamWeights());
    LevelManager::SetUnlockedTiles({TT::Red, TT::Yellow, TT::Blue, TT::Green, TT::Pink});
    UseGridType(1);
    OpenBoard();
    AddStandingFoe();
    RandomPlayer player(*this, *board, *director, 20260);
    int moves = 0, claimedGroups = 0, longestChain = 0;
    for (int b = 0; b < 40 && !HasFailure(); ++b) {
        player.DealRandomBoard();
        for (int m = 0; m < 50 && !HasFailure(); ++m) {
            const std::size_t before = director->ReceivedMatchCounts.size();
            ASSERT_TRUE(player.PlayMove(nullptr)) << "board " << b << " move " << m << ": state "
                                                  << Enums::ToString(GameManager::GameplayState()) << ", claiming "
                                                  << board->ClaimingTileCounter << ", falling "
                                                  << board->BringingDownCounter;
            if (director->ReceivedMatchCounts.size() > before) {
                claimedGroups += director->ReceivedMatchCounts.back();
                longestChain = std::max(longestChain, director->ReceivedMatchCounts.back());
            }
            // The last tiles of a shuffle glide home a few frames after the board has opened.
            Frames(3);
            ExpectAtRest("board " + std::to_string(b) + " move " + std::to_string(m));
            ++moves;
        }
    }
    EXPECT_EQ(moves, 2000);
    EXPECT_GT(claimedGroups, moves) << "the moves made and claimed matches, cascades and explosions";
    EXPECT_GE(longestChain, 4) << "cascades and explosions within a move";
    EXPECT_GT(CinematicManager::PixelParticles, 0) << "power tiles formed or exploded";
}

TEST_F(RandomPlay, TheSameSeedAndTheSameSwapsGiveTheSameGameFrameForFrame) {
    const Trace first = Play(77, 5, 3, 25);
    ASSERT_FALSE(HasFailure());
    const Trace again = Play(77, 5, 3, 25);
    EXPECT_EQ(first.boards, again.boards);
    EXPECT_EQ(first.handedOver, again.handedOver);
    EXPECT_EQ(first.frames, again.frames);
    const Trace otherSeed = Play(78, 5, 3, 25);
    EXPECT_NE(first.boards.front(), otherSeed.boards.front()) << "the engine's seed deals the first board";
    EXPECT_NE(first, otherSeed);
}

}  // namespace
}  // namespace qm::test
