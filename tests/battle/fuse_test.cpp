#include <string>

#include "battle/board/Timer.h"
#include "platform/core/Time.h"
#include "platform/render/UIRuntime.h"
#include "platform/ui/Input.h"
#include "platform/ui/Particles.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

// The fuse alone in a battle scene (event hub, UI root, the fuse), with a listener that
// notes when the burn ends.
class Fuse : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        BoardArt::Register();
        UIRuntime::Ensure();
        Tuning::ResetTimerValues();  // as the level's set-up does
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            GameObject* root = UIRoot::Create("UI Root").Get();
            fuse = BoardArt::BuildFuse(*root, {0, 500, 0});
        });
        SceneManager::LoadScene(2);
        Frames(2);  // the scene is built, then the fuse's first frame
        finish = Events::Instance()->On_Timer_Finish.Subscribe([this] { finishedAt = Time::Now(); ++finishes; });
        // A move opens only while someone listens for it (the turn director in a battle).
        moveStart = Events::Instance()->On_Move_Start.Subscribe([] {});
    }
    void TearDown() override {
        finish = {};
        moveStart = {};
        ResetBattle();
    }

    static void Frames(int n) { Engine::RunFrames(n, kFrame); }
    // The first match of a move: the fuse lights at full.
    void Light() {
        Events::Instance()->BATTLE_PLAYER_MATCH();
        litAt = Time::Now();
    }
    // Plays frames until the burn ends (at most `seconds`); the seconds from the lighting.
    float RunToFinish(float seconds = 10) {
        const int before = finishes;
        for (int i = 0; i < static_cast<int>(seconds * 60) && finishes == before; ++i) Frames(1);
        return finishes == before ? -1 : finishedAt - litAt;
    }

    Timer* fuse = nullptr;
    Subscription finish, moveStart;
    int finishes = 0;
    float finishedAt = -1, litAt = -1;
};

TEST_F(Fuse, AFuseThatIsNeverRefilledBurnsForTheLevelsLengthPlusTheGrace) {
    struct Case {
        Enums::StageType stage;
        int levelIndex;
        float preset, seconds;
    };
    using ST = Enums::StageType;
    // Level index 0 keeps the length the set-up (or the tutorial) gave.
    const Case cases[] = {{ST::Forest, 0, 2.5f, 2.5f}, {ST::Forest, 1, 0, 4},  {ST::Forest, 5, 0, 4},
                          {ST::Forest, 6, 0, 3},       {ST::Beach, 1, 0, 3},   {ST::Desert, 12, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.stage) + " " + std::to_string(c.levelIndex));
        LevelManager::CurrentStage = c.stage;
        LevelManager::CurrentLevelIndex = c.levelIndex;
        Tuning::TimerLength = c.preset > 0 ? c.preset : 9;
        Light();
        Frames(1);
        EXPECT_TRUE(fuse->ticking);
        EXPECT_TRUE(fuse->TimerWick->ActiveSelf());
        EXPECT_TRUE(fuse->TimerWickParticles->IsPlaying());
        EXPECT_NEAR(RunToFinish(), c.seconds + 0.1f, 2.5 * kFrame) << "the length, then 0.1 s of grace";
        EXPECT_FALSE(fuse->ticking);
        EXPECT_FALSE(fuse->TimerWick->ActiveSelf());
        EXPECT_FLOAT_EQ(fuse->TimerFill, 1) << "full again for the next move";
        EXPECT_FLOAT_EQ(fuse->TimerSprite->FillAmount(), 1);
        Events::Instance()->BATTLE_START_MOVE();
        Events::Instance()->BATTLE_FINISH_MOVE();
        EXPECT_FLOAT_EQ(fuse->TimerSprite->FillAmount(), 0);
    }
}

TEST_F(Fuse, EachRefillAddsLessAndNeverFillsAboveFull) {
    Light();
    Frames(1);
    // No new tiles since the last refill: the steps 0.9, 0.54 and 0.324 over 1.5.
    for (const float step : {0.6f, 0.36f, 0.216f}) {
        fuse->TimerFill = 0.1f;
        Events::Instance()->BATTLE_PLAYER_MATCH();
        EXPECT_NEAR(fuse->TimerFill, 0.1f + step, 1e-5f);
    }
    // Two more matched tiles than the last refill read: three times the step.
    Tuning::TimerIncremental = 0.9f;
    GameManager::MatchedTilesCounter = 5;
    fuse->matchesCounter = 3;
    fuse->TimerFill = 0.05f;
    Events::Instance()->BATTLE_PLAYER_MATCH();
    EXPECT_FLOAT_EQ(fuse->TimerFill, 1) << "0.05 + 3 x 0.6 stops at full";
    EXPECT_EQ(fuse->matchesCounter, 5);
    // The move ends: the step is back, the count of the last refill stays for the next move.
    Events::Instance()->BATTLE_START_MOVE();
    Events::Instance()->BATTLE_FINISH_MOVE();
    EXPECT_FLOAT_EQ(Tuning::TimerIncremental, Tuning::TimerIncrementalDefault);
    EXPECT_EQ(fuse->matchesCounter, 5);
    GameManager::MatchedTilesCounter = 0;
}

TEST_F(Fuse, ASwapWithoutANewMatchEmptiesTheFuseAndTheClaimFollowsATenthOfASecondLater) {
    Light();
    Frames(30);
    GameManager::SetGameplayState(GS::Ready);
    fuse->matchesCounter = 4;
    const float cancelledAt = Time::Now();
    Events::Instance()->BATTLE_CANCEL_TIMER();
    EXPECT_FLOAT_EQ(fuse->TimerFill, 0);
    EXPECT_FALSE(fuse->ticking);
    EXPECT_EQ(fuse->matchesCounter, 0);
    EXPECT_EQ(GameManager::GameplayState(), GS::Animating);
    ASSERT_GT(RunToFinish(), 0);
    EXPECT_NEAR(finishedAt - cancelledAt, 0.1f, 2.5 * kFrame);
}

TEST_F(Fuse, AFingerOnTheScreenDelaysTheEndOnceAndAMatchInTheGraceRefills) {
    Light();
    Input::QueuePointerDown({10, 10});
    const float held = RunToFinish();
    EXPECT_NEAR(held, 3 + 0.1f + 0.1f, 2.5 * kFrame);
    Input::QueuePointerUp({10, 10});
    Frames(2);
    // A new match while the burnt-out fuse waits out its grace: the burn goes on.
    Light();
    while (fuse->TimerFill >= 0) Frames(1);
    Frames(2);
    Events::Instance()->BATTLE_PLAYER_MATCH();
    EXPECT_GT(fuse->TimerFill, 0.5f);
    EXPECT_EQ(finishes, 1);
    const float refilledAt = Time::Now();
    ASSERT_GT(RunToFinish(), 0);
    EXPECT_GT(finishedAt - refilledAt, 1.5f);
}

TEST_F(Fuse, ThePausePopupAndAnAnimatingSwapHoldTheFill) {
    Light();
    Frames(30);
    const float fill = fuse->TimerFill;
    UI_PausePopup::IsOn = true;
    Frames(120);
    EXPECT_FLOAT_EQ(fuse->TimerFill, fill);
    EXPECT_FALSE(fuse->TimerWickParticles->IsPlaying()) << "the sparks stop";
    UI_PausePopup::IsOn = false;
    Frames(1);
    EXPECT_TRUE(fuse->TimerWickParticles->IsPlaying());
    const float resumed = fuse->TimerFill;
    GameManager::AnimatingTileMove = true;
    Frames(30);
    EXPECT_FLOAT_EQ(fuse->TimerFill, resumed);
    GameManager::AnimatingTileMove = false;
    ASSERT_GT(RunToFinish(), 0);
    EXPECT_NEAR(finishedAt - litAt, 3 + 2 + 0.5f + 0.1f, 3 * kFrame) << "3 s of burning, 2.5 s held, the grace";
}

TEST_F(Fuse, TheTutorialHoldsTheFillAndLeavesAtLeastEightTenths) {
    Light();
    Frames(150);
    bool waiting = true;
    const float fill = fuse->TimerFill;
    fuse->StartCoroutine(fuse->Tutorial_PauseTimer([&waiting] { return waiting; }));
    Frames(120);
    EXPECT_NEAR(fuse->TimerFill, fill, 1.0f / 180 + 1e-5f) << "held at the first frame's fill";
    waiting = false;
    Frames(1);
    EXPECT_GE(fuse->TimerFill, 0.79f);
}

}  // namespace
}  // namespace qm::test
