// The first charged skill's moment in the real battle scene (scene 2 as the game builds it,
// with its tutorial manager), for a player past the onboarding steps, over the shipped tables,
// played through the frame loop and the input path.
#include <gtest/gtest.h>

#include <functional>

#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/LevelManager.h"
#include "data/Tuning.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/Input.h"
#include "shell/hud/UI_SoundMusicButtons.h"
#include "shell/text/LanguageManager.h"
#include "tests/battle/battle_test_support.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRegistration.h"

namespace qm::test {
namespace {

using Moment = Enums::TutorialMoment;

class HeroSkillMomentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattleOverShippedTables();
        TutorialManager::Reset();
        LanguageManager::Reset();
        LanguageManager::SetLanguage(LanguageManager::Locations::English);
        UserProfile::SetXPLevel(2);
        UserProfile::SetEnergy(30);
        OrsinaSDK_StorageMgr::GetInstance().SetBool(UI_SoundMusicButtons::kSuggestionKey, false, false);
        RegisterTutorial();
        BattleScene::Register();
        TutorialManager::SetTutorialFlow(Enums::TutorialFlow::Finished);
        Application::SetScreenSize(720, 1280);
        SceneManager::LoadScene(BattleScene::kBuildIndex);
    }
    void TearDown() override {
        TutorialManager::Reset();
        LanguageManager::Reset();
        ResetBattle();
    }
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static void TapAt(Vec2 p) {
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp(p);
        Frames(2);
    }
};

// The skill's first highlight asks for the moment once, its bit set at once; the board is the
// tutorial's while the fairy talks, the tap on the hero fires its skill, and the board is the
// player's again when she leaves.
TEST_F(HeroSkillMomentTest, TheFirstChargedSkillIsShownOnceAndFiredByTheTapOnTheHero) {
    ASSERT_TRUE(RunUntil([] { return !LevelManager::Heroes.empty() && GameManager::GameplayState() == Enums::GameplayState::Ready; }));
    ASSERT_TRUE(TutorialManager::IsTutorialAvailable());
    Hero* hero = LevelManager::Heroes.front().Get();
    ASSERT_NE(hero, nullptr);
    // The hero's tiles charge its skill; the turn's end takes the grey off it.
    for (int i = 0; i < Tuning::SkillRequirement; ++i) hero->AbsorbTile();
    ASSERT_TRUE(hero->IsSkillReady());
    hero->GrayOut(false);
    EXPECT_TRUE(TutorialManager::IsTutorialized(Moment::HeroSkill)) << "done as it is asked for";
    Frames(2);
    ASSERT_TRUE(Tutorial::Instance());
    EXPECT_EQ(GameManager::GameplayState(), Enums::GameplayState::Tutorial);

    // Her lines are tapped away; the touch area over the hero takes the tap that fires the skill.
    bool fired = false;
    for (int f = 0; f < 60 * 40 && Tutorial::Instance(); ++f) {
        Tutorial* t = Tutorial::Instance().Get();
        if (f % 20 == 0 && !t->animatingFairy) {
            if (t->WaitsForLineTap()) {
                TapAt({360, 900});
                continue;
            }
            GameObject* c = t->Clicker.Get();
            if (!fired && c && c->ActiveInHierarchy() && t->holdFairyAccountable) {
                Vec2 p;
                ASSERT_TRUE(ScriptRunner::TouchPoint(*c, p));
                TapAt({p.x, static_cast<float>(Application::ScreenHeight()) - p.y});
                fired = true;
                continue;
            }
        }
        Frames(1);
    }
    EXPECT_TRUE(fired);
    EXPECT_FALSE(Tutorial::Instance());
    EXPECT_FALSE(hero->IsSkillReady()) << "the skill was used";
    EXPECT_NE(GameManager::GameplayState(), Enums::GameplayState::Tutorial);

    // A later charge asks for nothing.
    for (int i = 0; i < Tuning::SkillRequirement; ++i) hero->AbsorbTile();
    hero->GrayOut(false);
    Frames(2);
    EXPECT_FALSE(Tutorial::Instance());
}

}  // namespace
}  // namespace qm::test
