/*
 * Checks how FrameAnimator switches a character between its frame sequences, and how the fairy's
 * entrance runs on top of it. AnimateFrames picks a sequence by name prefix, and for attacks,
 * skills and walks a coroutine then waits until the owner clears animatingFrames before it goes
 * back to idle. The first fixture builds a small character with its own atlas; the second
 * instantiates the fairy template and follows its timeline from the moment the scene wakes. Time
 * moves only as the tests play frames, so durations are checked to within a few frames.
 */
#include <string>
#include <vector>

#include "battle/combatants/Fairy.h"
#include "battle/effects/FrameAnimator.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/SpriteAnimation.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

using AT = FrameAnimator::AnimationType;

// An animated character "Knight" over its frames: idle 4, attack 5, walk 3, death 3.
class FrameAnimatorTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        std::vector<SpriteData> frames;
        auto add = [&](const std::string& type, int n) {
            for (int i = 0; i < n; ++i) {
                SpriteData d;
                // The name is the prefix the animation looks for plus a two-digit index, such as
                // Knight_idle_00. The fixed zero keeps two digits for up to ten frames per
                // sequence.
                d.name = "Knight_" + type + "_0" + std::to_string(i);
                d.width = d.height = 32;
                frames.push_back(d);
            }
        };
        add("idle", 4);
        add("attack", 5);
        add("walk", 3);
        add("death", 3);
        // The atlas is registered before the scene is built, because the sprite in the scene asks
        // for it by name.
        SpriteAtlas::Register("KnightFrames", frames);
        BuildScene([this] {
            GameObject* knight = GameObject::Create("Knight", root).Get();
            // The animation sits on a child while the animator sits on the parent, so the set-up
            // has to search below its own object to find it.
            GameObject* body = GameObject::Create("Body", knight).Get();
            auto* s = body->AddComponent<Sprite>();
            s->SetAtlas("KnightFrames");
            s->SetSpriteName("Knight_idle_00");
            frames_ = body->AddComponent<SpriteAnimation>();
            animator = knight->AddComponent<FrameAnimator>();
            sprite = s;
        });
        animator->SetupFrameAnimator("Knight", 6, true);
    }

    std::string Shown() const { return sprite->SpriteName(); }

    // These point into the scene's objects and are not owned here. They are filled while the scene
    // is built, so they are null before that.
    FrameAnimator* animator = nullptr;
    SpriteAnimation* frames_ = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(FrameAnimatorTest, SetUpIdlesAndBindsTheAnimationBelowTheObject) {
    EXPECT_EQ(animator->spriteAnimation(), frames_) << "found depth-first under the object";
    EXPECT_EQ(frames_->NamePrefix(), "Knight_idle_");
    EXPECT_TRUE(frames_->loop);
    EXPECT_EQ(frames_->framesPerSecond, 6);
    EXPECT_EQ(animator->IdleFramerate(), 6);
    // Four idle frames at 6 a second last about 0.67 s. Still playing after a full second means
    // the sequence has wrapped around.
    Frames(60);
    EXPECT_TRUE(frames_->IsPlaying()) << "idle loops";
}

TEST_F(FrameAnimatorTest, AnAttackPlaysOnceAndWaitsForItsOwnerBeforeIdling) {
    animator->AnimateFrames("Knight", AT::Attack, 10);
    EXPECT_EQ(frames_->NamePrefix(), "Knight_attack_");
    EXPECT_FALSE(frames_->loop);
    EXPECT_EQ(frames_->framesPerSecond, 10);
    EXPECT_TRUE(animator->animatingFrames);
    EXPECT_EQ(Shown(), "Knight_attack_00");
    // The five frames take 0.5 s at 10 a second, so the rest of the time shows that finishing the
    // sequence alone does not bring idle back.
    Frames(120);  // 2 s, far past the five frames
    EXPECT_EQ(Shown(), "Knight_attack_04") << "stays on the last attack frame";
    EXPECT_FALSE(frames_->IsPlaying());
    EXPECT_EQ(frames_->NamePrefix(), "Knight_attack_") << "no idle while the owner holds the flag";

    // Clearing the flag is the owner's signal. The waiting coroutine sees it on the next frame,
    // starts idle at the set-up's rate and ends.
    animator->animatingFrames = false;
    Frames(1);
    EXPECT_EQ(frames_->NamePrefix(), "Knight_idle_") << "idle on the next frame";
    EXPECT_TRUE(frames_->loop);
    EXPECT_EQ(frames_->framesPerSecond, 6);
    EXPECT_EQ(animator->RunningCoroutines(), 0);
}

TEST_F(FrameAnimatorTest, AWalkLoopsUntilClearedAndTheLastIdleRateSticks) {
    // Starting an idle also stores its rate. The 12 replaces the 6 from the set-up and is what
    // later actions must return to.
    animator->AnimateFrames("Knight", AT::Idle, 12);
    EXPECT_EQ(animator->IdleFramerate(), 12);
    animator->AnimateFrames("Knight", AT::Walk, 9);
    EXPECT_TRUE(frames_->loop);
    // Three walk frames at 9 a second make a round of a third of a second, so these 3 s cover
    // about nine rounds.
    Frames(180);
    EXPECT_TRUE(frames_->IsPlaying()) << "a walk loops";
    EXPECT_EQ(frames_->NamePrefix(), "Knight_walk_");
    // A second action while the first waits: both come back to the same idle.
    animator->AnimateFrames("Knight", AT::Skill, 9);
    // A new action does not stop the coroutine of the one before, so two wait on the same flag.
    // Clearing it once must release both.
    EXPECT_EQ(animator->RunningCoroutines(), 2);
    animator->animatingFrames = false;
    Frames(1);
    EXPECT_EQ(frames_->NamePrefix(), "Knight_idle_");
    EXPECT_EQ(frames_->framesPerSecond, 12) << "the idle rate of the last Idle started";
    EXPECT_EQ(animator->RunningCoroutines(), 0);
}

TEST_F(FrameAnimatorTest, DeathAndEffectsNeverReturnToIdle) {
    // Death goes first so that its last frame is on screen when the FX run starts. The atlas has
    // no FX frames, which lets the final check show that an empty sequence leaves the sprite
    // alone.
    for (AT type : {AT::Death, AT::FX}) {
        animator->AnimateFrames("Knight", type, 20);
        EXPECT_FALSE(frames_->loop);
        // The flag is cleared as an owner would do it. With no coroutine waiting, that must not
        // lead to idle.
        animator->animatingFrames = false;
        Frames(60);
        EXPECT_NE(frames_->NamePrefix(), "Knight_idle_") << static_cast<int>(type);
        EXPECT_FALSE(frames_->IsPlaying());
        EXPECT_EQ(animator->RunningCoroutines(), 0);
    }
    EXPECT_EQ(Shown(), "Knight_death_02") << "the FX run found no frames and changed nothing";
}

TEST_F(FrameAnimatorTest, WithoutASpriteAnimationEverythingIsRefusedWithALine) {
    LogCapture log;
    auto* bare = GameObject::Create("Bare", root).Get()->AddComponent<FrameAnimator>();
    bare->SetupFrameAnimator("Knight", 6, true);
    // The two messages differ in their ending: the set-up logs the object's name, AnimateFrames
    // logs an exclamation mark. Counting them apart shows which of the two refused.
    EXPECT_EQ(log.Count("_spriteAnimation IS NULL:Bare"), 1);
    EXPECT_EQ(log.Count("_spriteAnimation IS NULL!"), 0) << "the set-up stops before idling";
    bare->AnimateFrames("Knight", AT::Attack, 10);
    EXPECT_EQ(log.Count("_spriteAnimation IS NULL!"), 1);
    EXPECT_FALSE(bare->animatingFrames) << "nothing was started";
}

// The fairy over the placeholder art, shown in the scene from the start.
class FairyTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        BuildScene([this] {
            fairyObject = Templates::Instantiate(FXArt::FairyTemplate, root).Get();
            // The fairy stands away from the origin, so a puff requested at a default position
            // would fail the position check.
            fairyObject->transform().SetPosition({0.25f, 0.5f, 0});
        });
        fairy = fairyObject->GetComponent<Fairy>();
        ASSERT_NE(fairy, nullptr);
        start = woke;  // the entrance began as the scene woke
    }
    // Counts the puffs among all effect requests recorded so far, so the tests wait for the total
    // to reach 1 and later 2.
    int Poofs() const {
        int n = 0;
        for (const auto& r : FXManager::Requests()) n += r.type == Enums::AnimatedFXtype::Poof ? 1 : 0;
        return n;
    }
    SpriteAnimation* Frames_() const { return fairy->spriteAnimation(); }

    GameObject* fairyObject = nullptr;
    Fairy* fairy = nullptr;
    float start = 0;
};

TEST_F(FairyTest, TheEntranceFadesInPuffsAttacksAndIdles) {
    ASSERT_NE(Frames_(), nullptr);
    EXPECT_EQ(Frames_()->NamePrefix(), "Fairy_idle_");
    EXPECT_EQ(Frames_()->framesPerSecond, 7);
    EXPECT_EQ(fairy->sprite->Alpha(), 0) << "hidden until its fade";

    SecondsUntil([&] { return Poofs() == 1; });
    // Times are measured from the waking of the scene rather than from the previous step, so small
    // delays do not add up: puff at 0.6 s, attack at 1.2 s, idle again at 3.6 s.
    EXPECT_NEAR(Time::Now() - start, 0.6f, 3 * kFrame) << "0.5 s, then 0.1 s into the fade";
    ExpectNear(FXManager::Requests().back().position, fairyObject->transform().Position());

    SecondsUntil([&] { return Frames_()->NamePrefix() == "Fairy_attack_"; });
    EXPECT_NEAR(Time::Now() - start, 1.2f, 3 * kFrame);
    EXPECT_EQ(Frames_()->framesPerSecond, 16);
    EXPECT_FALSE(Frames_()->loop);
    EXPECT_FALSE(fairy->idleTween->Enabled()) << "no bobbing while it attacks";

    SecondsUntil([&] { return Frames_()->NamePrefix() == "Fairy_idle_"; });
    EXPECT_NEAR(Time::Now() - start, 3.6f, 4 * kFrame);
    EXPECT_EQ(Frames_()->framesPerSecond, 7);
    EXPECT_TRUE(Frames_()->loop);
    EXPECT_TRUE(fairy->idleTween->Enabled());
    EXPECT_FLOAT_EQ(fairy->sprite->Alpha(), 1);
    EXPECT_EQ(Poofs(), 1);
}

TEST_F(FairyTest, HiddenDuringItsEntranceItStartsOverWhenShownAgain) {
    // The moment has to fall between the puff at 0.6 s and the attack at 1.2 s, so that the
    // entrance is cut off halfway.
    Frames(44);  // 0.75 s: past the puff
    ASSERT_EQ(Poofs(), 1);
    fairyObject->SetActive(false);
    Frames(60);
    EXPECT_EQ(Poofs(), 1) << "a hidden fairy's entrance stands still";
    fairyObject->SetActive(true);
    EXPECT_EQ(fairy->sprite->Alpha(), 0) << "step 1 again";
    // The clock restarts here. A second puff 0.6 s later means the whole entrance runs anew, since
    // one that merely resumed would be past its puff already.
    const float shown = Time::Now();
    SecondsUntil([&] { return Poofs() == 2; });
    EXPECT_NEAR(Time::Now() - shown, 0.6f, 3 * kFrame);
}

}  // namespace
}  // namespace qm::test
