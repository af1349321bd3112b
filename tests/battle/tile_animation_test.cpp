/*
 * Starts the tiles' coroutines on a real board, steps the engine frame by frame and compares how
 * long each animation takes and what state it leaves. The link between the tests is a set of
 * shared counters, such as board->ClaimingTileCounter and Enemy::EnemyAnimationCounter: a running
 * sequence holds a count and gives it back at its end. Tests that need a running game call
 * OpenBoard first, while the first test only builds the scene. Time tolerances are multiples of
 * kFrame, because a wait can end only on a frame boundary.
 */
#include <cmath>
#include <string>
#include <vector>

#include "data/ColorList.h"
#include "platform/core/Time.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

// Seconds of frames until a condition holds (at most 600 frames), counted from now.
template <class F>
float SecondsUntil(F done) {
    // The condition is tested before each frame, so one that already holds gives 0. One that is
    // never met is not reported here: the loop gives up and returns the time spent, so the caller
    // has to check the result.
    const float start = Time::Now();
    for (int i = 0; i < 600 && !done(); ++i) Engine::RunFrames(1, kFrame);
    return Time::Now() - start;
}

using TileAnimation = BoardTest;

TEST_F(TileAnimation, BeforeTheIntroClaimsAndFallsTakeEffectAtOnce) {
    BuildScene();
    Frames(1);
    ASSERT_FALSE(GameManager::GameHasStarted);
    Tile* faded = At(2, 2);
    board->StartCoroutine(faded->FadeTile(3));
    EXPECT_TRUE(faded->IsLoose()) << "disabled at once";
    EXPECT_EQ(board->ClaimingTileCounter, 0);

    Tile* power = At(4, 4);
    power->SetMultiplier(2);
    power->SetSpecialty(TS::Power);
    board->StartCoroutine(power->ClaimSkillTile(1));
    EXPECT_TRUE(GameManager::ExplodingTiles.empty()) << "a power tile claim does nothing yet";
    EXPECT_EQ(board->ClaimingTileCounter, 0);

    for (bool skyFall : {true, false}) {
        Tile* t = At(1, 1);
        // Moved off its cell first, so that a Drop that did nothing would show up in the position
        // check.
        t->transform().SetPosition({5, 5, 0});
        // Drop gives a count back but does not take one, so the caller raises the counter
        // beforehand: 0 + 1 - 1 leaves 0.
        board->BringingDownCounter += 1;
        board->StartCoroutine(t->Drop(skyFall));
        EXPECT_EQ(t->transform().Position(), t->Position()) << "placed on its cell without moving";
        EXPECT_EQ(board->BringingDownCounter, 0);
    }
}

TEST_F(TileAnimation, AFadeTakesTheFramesColourAndFadeOutTimes) {
    OpenBoard();
    Tile* t = At(3, 2);
    t->SetMatched(true);
    board->StartCoroutine(t->FadeTile(4));
    EXPECT_EQ(board->ClaimingTileCounter, 1);
    EXPECT_EQ(FXManager::Requests().size(), 0u);
    Frames(1);
    EXPECT_EQ(FXManager::Requests().size(), 1u) << "the first wait of a fade is one frame";
    const float took = SecondsUntil([&] { return board->ClaimingTileCounter == 0; });
    // 0.55 x 0.35 s of frame colour, then 0.45 x 0.35 s of fading, each awaited into the next frame.
    EXPECT_NEAR(took, 0.35f, 3.5 * kFrame);
    // The clock starts after one frame of the fade has already run, so the measured time may be up
    // to a frame short of 0.35 s.
    EXPECT_GE(took, 0.35f - kFrame);
    EXPECT_TRUE(t->IsLoose());
    EXPECT_FALSE(t->Matched());
    ASSERT_FALSE(FXManager::Requests().empty());
    EXPECT_EQ(FXManager::Requests().front().delay, 4) << "the collection keeps the tile's delay";
}

TEST_F(TileAnimation, AGatheringHandsOverToThePowerTileWithoutTouchingZero) {
    OpenBoard();
    Tile* target = At(3, 0);
    std::vector<Tile*> others{At(0, 0), At(1, 0), At(2, 0), At(4, 0), At(5, 0)};
    const Vec3 to = target->transform().Position();
    board->StartCoroutine(target->ClaimTileGathering(2, to, 3));
    // The target asks for multiplier 2, while the five others pass 0 and differ only in their
    // delay argument, 0 to 4. Together with the target they hold 1 + 5 = 6 counts.
    for (std::size_t i = 0; i < others.size(); ++i)
        board->StartCoroutine(others[i]->ClaimTileGathering(0, to, static_cast<int>(i)));
    EXPECT_EQ(board->ClaimingTileCounter, 6);
    EXPECT_EQ(target->ClaimTileGatheringCounter, 1);
    // -1 stands for not seen yet, so that each moment is recorded once, on the first frame it is
    // true.
    float othersGone = -1, formed = -1;
    const float start = Time::Now();
    for (int i = 0; i < 120 && board->ClaimingTileCounter > 0; ++i) {
        Frames(1);
        if (othersGone < 0 && others.back()->IsLoose()) othersGone = Time::Now() - start;
        if (formed < 0 && target->Multiplier() == 2) formed = Time::Now() - start;
        // Skips the check below until the frame on which the counter reaches 0. Code waiting for
        // that 0 must already find the power tile, without a frame in between where all counts are
        // gone and the tile is still plain.
        if (board->ClaimingTileCounter > 0) continue;
        EXPECT_EQ(target->Specialty(), TS::Power) << "the counter reaches 0 once the power tile has formed";
    }
    EXPECT_NEAR(othersGone, Tuning::FormingPowerTileDuration, 2.5 * kFrame) << "a flight takes 0.5 s whatever its length";
    // With a flight of 0.5 s this is 0.55 s, so the power tile forms shortly after the others have
    // arrived.
    EXPECT_NEAR(formed, 1.1f * Tuning::FormingPowerTileDuration, 2.5 * kFrame);
    EXPECT_EQ(target->ClaimTileGatheringCounter, 0);
    EXPECT_FALSE(target->IsLoose());
    for (Tile* t : others) EXPECT_EQ(t->transform().Position(), to) << "flown into the power tile";
}

TEST_F(TileAnimation, AStoppedSequenceGivesItsCountBack) {
    OpenBoard();
    Tile* a = At(1, 1);
    Tile* b = At(2, 1);
    Tile* c = At(3, 1);
    board->StartCoroutine(a->FadeTile(0));
    board->StartCoroutine(b->ExplodeTile());
    board->StartCoroutine(c->AnimateTileIntro());
    board->BringingDownCounter += 1;
    board->StartCoroutine(At(4, 1)->Drop(true));
    board->StartCoroutine(At(5, 1)->DesinfectTile());
    // Three frames leave all five sequences part of the way through. The fade and the explosion
    // share the claiming counter, hence 2, and the other three hold one count each.
    Frames(3);
    EXPECT_EQ(board->ClaimingTileCounter, 2);
    EXPECT_EQ(board->AnimatingBoardCounter, 1);
    EXPECT_EQ(board->BringingDownCounter, 1);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 1);
    board->StopAllCoroutines();
    // No frame runs between the stop and these checks, so the counts must be released by the
    // stopping itself. A count left behind would keep its counter above 0 for good.
    EXPECT_EQ(board->ClaimingTileCounter, 0);
    EXPECT_EQ(board->AnimatingBoardCounter, 0);
    EXPECT_EQ(board->BringingDownCounter, 0);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0);
}

TEST_F(TileAnimation, AMatchedTileWobblesWithinTheShakeIntensity) {
    OpenBoard();
    Tile* t = At(2, 3);
    t->SetMatched(true);
    t->Highlight();
    board->StartCoroutine(t->ShakeTile());
    EXPECT_TRUE(t->Shaking);
    EXPECT_EQ(t->HighlightFrame->GetColor(), ColorList::GetFontColor(t->TileType, 1));
    // Both start at the resting angle 0, so the range covers rest as well as the swing to either
    // side.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        const float angle = t->TileSprite->transform().LocalRotationZ();
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        EXPECT_EQ(t->HighlightFrame->transform().LocalRotationZ(), angle);
    }
    EXPECT_GE(lowest, -Tuning::TileShakeIntensity - 1e-4f);
    EXPECT_LE(highest, Tuning::TileShakeIntensity + 1e-4f);
    EXPECT_GT(highest - lowest, 1.0f) << "it moves";
    t->SetMatched(false);
    // Clearing the match is what ends the shake, and the coroutine notices it on a later frame.
    // The angles are compared exactly, so they have to be set back to 0, not left wherever the
    // swing stopped.
    Frames(2);
    EXPECT_FALSE(t->Shaking);
    EXPECT_EQ(t->TileSprite->transform().LocalRotationZ(), 0);
    EXPECT_EQ(t->HighlightFrame->transform().LocalRotationZ(), 0);
}

TEST_F(TileAnimation, AnExplosionFlashesFiveTimesBeforeTheTileExplodes) {
    OpenBoard();
    Tile* t = At(3, 3);
    t->SetMultiplier(3);
    t->SetSpecialty(TS::Power);
    board->StartCoroutine(t->ExplodeTile());
    const float took = SecondsUntil([&] { return t->Specialty() == TS::Exploding; });
    EXPECT_NEAR(took, 5 * 0.08f, 2.5 * kFrame);
    EXPECT_EQ(board->ClaimingTileCounter, 0) << "released as the tile explodes";
    Frames(20);
    EXPECT_EQ(t->FrameGlow->Alpha(), 0);
}

TEST_F(TileAnimation, InfectionAndCleansingHoldTheEnemiesCounter) {
    OpenBoard();
    Tile* t = At(4, 2);
    board->StartCoroutine(t->InfectTile(Enums::EnemyType::Blob));
    // Checked before any frame has run: the slime colour, specialty and sprite are applied as soon
    // as the coroutine starts, and only the animation takes time.
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 1);
    EXPECT_EQ(t->TileType, TT::Slime);
    EXPECT_EQ(t->Specialty(), TS::Destructible);
    EXPECT_EQ(t->TileSprite->SpriteName(), "splash_fx_08");
    const float took = SecondsUntil([] { return Enemy::EnemyAnimationCounter == 0; });
    EXPECT_NEAR(took, 0.55f, 2.5 * kFrame);
    EXPECT_FLOAT_EQ(t->transform().LocalScale().x, 1);

    board->StartCoroutine(t->DesinfectTile());
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 1);
    SecondsUntil([] { return Enemy::EnemyAnimationCounter == 0; });
    EXPECT_TRUE(t->IsLoose()) << "the slime is cleared off the board";
    EXPECT_NE(t->TileType, TT::Slime);
    EXPECT_EQ(t->Specialty(), TS::Standard);
}

TEST_F(TileAnimation, TheReviveFlashTurnsTheTileBackUpright) {
    OpenBoard();
    Tile* t = At(0, 0);
    t->AnimateRevive(0.4f);
    // The quarter turn is applied by the call itself; the frames after it only turn the tile back.
    EXPECT_EQ(t->transform().LocalRotationZ(), 90);
    Frames(30);
    EXPECT_NEAR(t->transform().LocalRotationZ(), 0, 1e-3);
}

}  // namespace
}  // namespace qm::test
