/*
 * Builds a small battle scene by hand, steps it frame by frame and compares the intro's texts,
 * colours, positions and alphas with the values due at that moment. The text tests call static
 * functions and need no scene; the others call Build first and then work through the intro pointer
 * it fills. Language, level, arena and dark-book settings are global state, so the fixture resets
 * them around each test. Frame counts add up within a test, which means that changing one Frames
 * call shifts every later checkpoint.
 */
#include <cmath>
#include <string>
#include <vector>

#include "battle/flow/BattleIntro.h"
#include "battle/flow/LevelManager.h"
#include "platform/tween/Tweens.h"
#include "data/ArenaDB.h"
#include "data/ColorList.h"
#include "data/LevelData.h"
#include "battle/popups/UI_PausePopup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Particles.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/state/StateManager.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

using Lang = LanguageManager::Locations;

// A battle scene (720 x 1280) with the event hub and the intro's widgets; the level has three
// waves. The intro lays the screen out on the scene's first frame.
class BattleIntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        LanguageManager::Reset();
        LanguageManager::SetLanguage(Lang::English);
        LevelManager::LevelNewData = std::make_shared<LevelData>();
        LevelManager::LevelNewData->Waves.resize(3);
        LevelManager::CurrentStage = Enums::StageType::Snow;
        // The index counts from 0, so 4 gives the "Level 5" that the title tests expect.
        LevelManager::CurrentLevelIndex = 4;
    }
    // The language and battle state are static and outlive the fixture, so they are reset here
    // too, or the next test would inherit a language or arena flag.
    void TearDown() override {
        LanguageManager::Reset();
        ResetBattle();
    }
    // Creates a named child of the parent and returns its new component as a raw pointer, from
    // which Build takes the handle that the intro stores.
    template <class T>
    static T* Make(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent).Get()->AddComponent<T>();
    }
    // Registers a factory for scene 2, loads it and runs two frames so that the first-frame layout
    // is done when it returns. Settings the layout depends on, such as the dark book, must be made
    // before this call.
    void Build() {
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            GameObject* root = UIRoot::Create("UI Root").Get();
            GameObject* holder = GameObject::Create("Intro", root).Get();
            intro = holder->AddComponent<BattleIntro>();
            intro->MainBlackout = Make<Sprite>(root, "MainBlackout")->GetHandle<Sprite>();
            intro->Tinter = Make<Sprite>(root, "Tinter")->GetHandle<Sprite>();
            intro->BottomPanNode = Make<Widget>(root, "BottomPan")->GetHandle<Widget>();
            intro->BottomAnchor = GameObject::Create("BottomAnchor", root).Get()->GetHandle();
            intro->LeftAnchor = GameObject::Create("LeftAnchor", root).Get()->GetHandle();
            intro->IntroTitleFader = Make<Widget>(root, "IntroTitle")->GetHandle<Widget>();
            intro->IntroTitleLabel = Make<Label>(root, "Title")->GetHandle<Label>();
            intro->IntroSubTitleLabel = Make<Label>(root, "SubTitle")->GetHandle<Label>();
            // The title has a parent of its own because two offsets apply: the layout places the
            // parent for the screen's height, while the animation moves WaveTitleNode relative to
            // it.
            titleParent = GameObject::Create("WaveTitleParent", root).Get();
            GameObject* node = GameObject::Create("WaveTitle", titleParent).Get();
            intro->WaveTitleNode = node->GetHandle();
            // The order matters: the tests read index 0 as the front layer and index 2 as the back
            // one.
            for (const char* n : {"Front", "Middle", "Back"})
                intro->WaveTitleLabels.push_back(Make<Label>(node, n)->GetHandle<Label>());
            intro->BossTitleNode = GameObject::Create("Boss", node).Get()->GetHandle();
            GameObject* hud = GameObject::Create("WaveHud", root).Get();
            intro->WaveHudNode = hud->GetHandle();
            // Index 0 is the front counter, which Counter() reads, and index 1 is the layer behind
            // it.
            for (const char* n : {"Front", "Back"}) intro->WaveHudLabels.push_back(Make<Label>(hud, n)->GetHandle<Label>());
            intro->TurnHudNode = Make<Widget>(root, "TurnHud")->gameObject().GetHandle();
            intro->ShuffleFader = Make<Widget>(root, "Shuffle")->GetHandle<Widget>();
            intro->ShuffleBlackout = Make<Sprite>(root, "ShuffleBlackout")->GetHandle<Sprite>();
            GameObject* icon = GameObject::Create("DarkIcon", root).Get();
            // Starts inactive, so finding it active in the dark-book test proves that the intro
            // switched it on.
            icon->SetActive(false);
            intro->DarkIcon = icon->GetHandle();
        });
        SceneManager::LoadScene(2);
        Frames(2);
    }
    // Steps the engine by a fixed frame time, 60 frames to the second, so 30 frames are 0.5 s
    // however fast the machine is.
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    std::string Title() const { return intro->WaveTitleLabels[0]->Text(); }
    std::string Counter() const { return intro->WaveHudLabels[0]->Text(); }

    // Set by the scene factory and not owned here; it stays null in tests that don't call Build.
    BattleIntro* intro = nullptr;
    GameObject* titleParent = nullptr;
};

TEST_F(BattleIntroTest, WaveTitlesAndCountersInBothLanguagesAndEachBattleKind) {
    struct Case {
        Lang lang;
        int w;
        const char* title;
    };
    // Wave indices count from 0: index 1 of 3 reads "Wave 2 / 3", while index 2, the last, takes
    // the final-wave text instead of numbers.
    for (const Case& c : {Case{Lang::English, 0, "Wave 1 / 3"}, Case{Lang::English, 1, "Wave 2 / 3"},
                          Case{Lang::English, 2, "Final wave"}, Case{Lang::ChineseSimplified, 0, "波次 1 / 3"},
                          Case{Lang::ChineseSimplified, 2, "最终波次"}}) {
        LanguageManager::SetLanguage(c.lang);
        EXPECT_EQ(BattleIntro::WaveTitle(c.w, 3), c.title);
    }
    struct Tags {
        bool dark, arena;
        const char* counter;
    };
    // The arena colours win over the dark book: with both flags set the counter still carries the
    // arena tags, and the dark book alone has no colour tags at all.
    for (const Tags& t : {Tags{false, false, "[FFC660FF]2[D5B6C9FF]/3"}, Tags{true, false, "2/3"},
                          Tags{false, true, "[C98EFFFF]2[A282B4FF]/3"}, Tags{true, true, "[C98EFFFF]2[A282B4FF]/3"}}) {
        StateManager::SetDarkMode(t.dark);
        StateManager::SetIsArenaBattle(t.arena);
        EXPECT_EQ(BattleIntro::WaveCounter(1, 3), t.counter) << t.dark << t.arena;
    }
}

TEST_F(BattleIntroTest, LevelTitleOfACampaignLevelAndOfAnArenaFloor) {
    EXPECT_EQ(BattleIntro::IntroTitle(), "Level 5");
    EXPECT_EQ(BattleIntro::IntroSubTitle(), "SNOW");
    LanguageManager::SetLanguage(Lang::ChineseSimplified);
    EXPECT_EQ(BattleIntro::IntroTitle(), "关卡 5");
    EXPECT_EQ(BattleIntro::IntroSubTitle(), "雪原");

    LanguageManager::SetLanguage(Lang::English);
    StateManager::SetIsArenaBattle(true);
    UserProfile::SetArenaProgress(3);
    UserProfile::SetArenaLevelProgress(2);
    // The total is read from the arena table, so the expected text follows the data if the number
    // of floors changes. The assertion below rules out an empty table first.
    const std::size_t floors = ArenaDB::GetCurrentArena().size();
    ASSERT_GT(floors, 0u);
    EXPECT_EQ(BattleIntro::IntroTitle(), "FLOOR 3[7A6F85FF]/" + std::to_string(floors));
    EXPECT_EQ(BattleIntro::IntroSubTitle(), "ARENA |V");
}

TEST_F(BattleIntroTest, EnemySkillTitlesByFamily) {
    using ET = Enums::EnemyType;
    // The pairs are spelled out because the key can't be derived from the enemy's name:
    // Boss_Raptor shares skill_bossturtle with Boss_Turtle, and Fish2 and ArenaBoss_Fish have
    // different keys.
    const std::vector<std::pair<ET, std::string>> cases{
        {ET::Blob3, "skill_blob"},          {ET::Turtle2, "skill_mushroom"},  {ET::Boss_Raptor, "skill_bossturtle"},
        {ET::Boss_Turtle, "skill_bossturtle"}, {ET::Raptor3, "skill_mushroom"}, {ET::Boss_Sheep, "skill_hare"},
        {ET::Sheep, "skill_mushroom"},      {ET::ArenaCat2, "skill_crab"},    {ET::ArenaBoss_Fish, "skill_rat"},
        {ET::Fish2, "skill_fish"},          {ET::ArenaBoss_Dragon, "skill_ox"}, {ET::Boss_Dragon, "skill_dragon"},
        {ET::Boss_Mushroom, "skill_bossmush"}, {ET::Penguin3, "skill_mushroom"}, {ET::Boss_Penguin, "skill_bosspenguin"},
        {ET::None, ""}};
    for (const auto& [type, key] : cases) EXPECT_EQ(BattleIntro::EnemySkillKey(type), key) << Enums::ToString(type);
    // Sweeps the enemy values 0 to 139, so a type without a key, or a key without an English text,
    // is caught even if the table above leaves it out. A text equal to its own key counts as
    // missing.
    for (int t = 0; t <= 139; ++t) {
        const auto type = static_cast<ET>(t);
        const std::string key = BattleIntro::EnemySkillKey(type);
        ASSERT_FALSE(key.empty()) << Enums::ToString(type) << " has a skill title";
        EXPECT_NE(LanguageManager::Get(key), key) << key << " has an English text";
    }
    // None has an empty key, so its title falls back to a general text instead of a blank one.
    EXPECT_EQ(BattleIntro::EnemySkillTitle(ET::None), "Enemy Skill");
    EXPECT_EQ(BattleIntro::EnemySkillTitle(ET::Boss_Raptor), LanguageManager::Get("skill_bossturtle"));
    LanguageManager::SetLanguage(Lang::ChineseSimplified);
    EXPECT_EQ(BattleIntro::EnemySkillTitle(ET::Boss_Penguin), "暴风雪");
}

TEST_F(BattleIntroTest, TheScreenOpensOnBlackWithItsWidgetsLaidOut) {
    // Must come before Build, whose first frames choose the colours and the icon.
    StateManager::SetDarkMode(true);
    Build();
    EXPECT_EQ(intro->MainBlackout->Width(), 720);
    EXPECT_EQ(intro->MainBlackout->Height(), 1280);
    EXPECT_FLOAT_EQ(intro->MainBlackout->Alpha(), 1);
    // The screen is 1280 high with its origin in the middle, so the bottom edge is at -640 and the
    // anchor rests 28 above it, at -612.
    EXPECT_FLOAT_EQ(intro->BottomAnchor->transform().LocalPosition().y, -640 + 28);
    EXPECT_FLOAT_EQ(intro->LeftAnchor->transform().LocalPosition().x, -360);
    // Both counters start out of place: the wave counter at 60 later slides to -50, and the turn
    // counter is transparent until then.
    EXPECT_FLOAT_EQ(intro->WaveHudNode->transform().LocalPosition().y, 60);
    EXPECT_FLOAT_EQ(intro->TurnHudNode->transform().LocalPosition().y, -50);
    EXPECT_FLOAT_EQ(intro->TurnHudNode->GetComponent<Widget>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(titleParent->transform().LocalPosition().y, 128) << "(1280 - 1024) / 2";
    EXPECT_FALSE(intro->ShuffleFader->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(intro->ShuffleBlackout->Alpha(), 0);
    // The dark book's colours.
    EXPECT_TRUE(intro->isDark);
    Label* front = intro->WaveTitleLabels[0].Get();
    EXPECT_FALSE(front->ApplyGradient());
    EXPECT_FLOAT_EQ(front->Alpha(), 0);
    EXPECT_FLOAT_EQ(front->GetColor().b, ColorList::DarkGoldFontColor().b);
    EXPECT_FLOAT_EQ(intro->WaveTitleLabels[2]->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(intro->WaveHudLabels[1]->GetColor().r, 0.5f);
    EXPECT_TRUE(intro->DarkIcon->ActiveSelf());
}

// Follows one opening from the start event. The checkpoints fall at 1, 30, 90, 138, 180, 198 and
// 318 frames, which gives the times noted beside them.
TEST_F(BattleIntroTest, TheOpeningRaisesThePanelShowsTheTitlesAndThenTheFirstWave) {
    LevelManager::currentWaveIndex = 0;
    Build();
    Events::Instance()->BATTLE_START_GAMEPLAY();
    Frames(1);
    EXPECT_EQ(intro->IntroTitleLabel->Text(), "Level 5");
    EXPECT_EQ(intro->IntroSubTitleLabel->Text(), "SNOW");
    EXPECT_FLOAT_EQ(intro->BottomPanNode->Alpha(), 0);
    Frames(29);  // 0.5 s: the title is in
    EXPECT_NEAR(intro->IntroTitleFader->Alpha(), 1, 1e-4f);
    Frames(60);  // 1.5 s: the title is out, the black screen lifting
    EXPECT_NEAR(intro->IntroTitleFader->Alpha(), 0, 1e-4f);
    EXPECT_GT(intro->MainBlackout->Alpha(), 0.5f);
    Frames(48);  // 2.3 s
    EXPECT_NEAR(intro->MainBlackout->Alpha(), 0, 1e-4f);
    EXPECT_EQ(Title(), "") << "the first wave's title waits a second more";
    // The bottom panel rose from the bottom edge between 1.7 s and 3.2 s.
    EXPECT_NEAR(intro->BottomPanNode->Alpha(), 1, 1e-4f);
    // At 2.3 s the rise has run 0.6 s of 1.5 s, a progress of 0.4. Out-quart leaves (1 - 0.4)^4 =
    // 0.1296 of the way, so the panel is about 83 below its place; the tolerance of 15 absorbs a
    // few frames of offset.
    EXPECT_NEAR(intro->BottomPanNode->transform().LocalPosition().y, -640 * 0.6f * 0.6f * 0.6f * 0.6f, 15)
        << "out-quart, 0.6 s of 1.5 s in";
    Frames(42);  // 3.0 s: the wave title is in
    EXPECT_EQ(Title(), "Wave 1 / 3");
    EXPECT_EQ(intro->WaveTitleLabels[2]->Text(), "Wave 1 / 3");
    // The boss plate belongs to the last wave, so it must be hidden for wave 1 of 3.
    EXPECT_FALSE(intro->BossTitleNode->ActiveSelf());
    Frames(18);  // 3.3 s
    EXPECT_FLOAT_EQ(intro->BottomPanNode->transform().LocalPosition().y, 0);
    EXPECT_EQ(Counter(), "");
    Frames(120);  // 5.3 s
    EXPECT_EQ(Counter(), "[FFC660FF]1[D5B6C9FF]/3");
    EXPECT_EQ(intro->WaveHudLabels[1]->Text(), Counter());
}

TEST_F(BattleIntroTest, AWaveTitlePlaysItsStepsOnTime) {
    Build();
    // Index 2 is the last of the three waves, which brings up both the final title and the boss
    // plate.
    LevelManager::currentWaveIndex = 2;
    // Set beforehand so the test can see the coroutine clear it: the flag still holds at 2.5 s and
    // is gone once the counter has been written.
    BattleStatsProfile::SetIsOverWave(true);
    // Starts the coroutine directly, without the opening, so its clock begins at 0 here.
    intro->StartCoroutine(intro->DisplayWaveTitle());
    Frames(1);
    EXPECT_TRUE(intro->BossTitleNode->ActiveSelf()) << "the last wave shows the boss title";
    // The title starts 50 above its resting place, settles to 0 by 1 s and leaves upwards to 300
    // by 2.5 s.
    EXPECT_FLOAT_EQ(intro->WaveTitleNode->transform().LocalPosition().y, 50);
    Frames(30);  // 0.5 s: shown and rising into place
    EXPECT_EQ(Title(), "Final wave");
    Frames(30);  // 1 s
    EXPECT_NEAR(intro->WaveTitleLabels[0]->Alpha(), 1, 1e-4f);
    EXPECT_NEAR(intro->WaveTitleNode->transform().LocalPosition().y, 0, 1e-3f);
    Frames(60);  // 2 s: fading out (in-expo: still mostly there), then moving up
    EXPECT_GT(intro->WaveTitleLabels[0]->Alpha(), 0.9f);
    Frames(30);  // 2.5 s
    EXPECT_NEAR(intro->WaveTitleNode->transform().LocalPosition().y, 300, 1e-3f);
    EXPECT_EQ(Counter(), "");
    EXPECT_TRUE(BattleStatsProfile::IsOverWave());
    // 1 + 30 + 30 + 60 + 30 + 13 = 164 frames, or 2.73 s, just past the step that writes the
    // counter.
    Frames(13);  // past 2.7 s: the counter
    EXPECT_EQ(Counter(), "[FFC660FF]3[D5B6C9FF]/3");
    EXPECT_FALSE(BattleStatsProfile::IsOverWave());
    Frames(30);
    EXPECT_NEAR(intro->WaveHudNode->transform().LocalPosition().y, -50, 1e-3f);
    EXPECT_NEAR(intro->TurnHudNode->GetComponent<Widget>()->Alpha(), 1, 1e-4f);
}

TEST_F(BattleIntroTest, TinterBlinkGridShakeAndShufflePanel) {
    Build();
    // The blink ends on this colour's red, green and blue but with alpha 0, so its own alpha of
    // 0.6 must not show up in the checks after the fade.
    intro->tinterDarknessColor = {0.1f, 0.1f, 0.2f, 0.6f};
    intro->BlinkTinter(Enums::TileType::Blue);
    const Color blue = ColorList::GetSecondaryColor(Enums::TileType::Blue, 0.7f);
    EXPECT_FLOAT_EQ(intro->Tinter->GetColor().b, blue.b);
    EXPECT_FLOAT_EQ(intro->Tinter->Alpha(), blue.a);
    Frames(62);
    EXPECT_FLOAT_EQ(intro->Tinter->GetColor().b, 0.2f) << "the darkness colour";
    EXPECT_FLOAT_EQ(intro->Tinter->Alpha(), 0);

    intro->ShakeGrid(7, 0.4f);
    EXPECT_FLOAT_EQ(intro->BottomPanNode->transform().LocalPosition().x, 7);
    // Whole-number division drops the fraction towards zero, giving -3 where a float division
    // would give -3.5.
    EXPECT_FLOAT_EQ(intro->BottomPanNode->transform().LocalPosition().y, -3) << "-7 / 2 in whole numbers";
    Frames(3);
    const float x = intro->BottomPanNode->transform().LocalPosition().x;
    EXPECT_EQ(x, std::round(x)) << "snaps to whole units";
    // 28 frames in all, about 0.47 s, which is past the 0.4 s shake, so the panel must be back at
    // exactly 0.
    Frames(25);
    EXPECT_FLOAT_EQ(intro->BottomPanNode->transform().LocalPosition().x, 0);

    // The shuffle panel is compared in world positions, unlike the other widgets here, which are
    // checked by local position.
    const Vec3 on = BattleIntro::ShufflePos;
    intro->ShowShuffleBoard(true);
    EXPECT_TRUE(intro->ShuffleFader->gameObject().ActiveSelf());
    EXPECT_LT(intro->ShuffleFader->transform().Position().y, on.y) << "from below";
    Frames(50);
    EXPECT_NEAR(intro->ShuffleFader->transform().Position().y, on.y, 1e-5f);
    EXPECT_NEAR(intro->ShuffleBlackout->Alpha(), 0.5f, 1e-4f);
    intro->ShowShuffleBoard(false);
    // The panel is back at its off position after 25 frames, but its object stays active until the
    // slower blackout has faded; by 51 frames both are finished.
    Frames(25);
    EXPECT_NEAR(intro->ShuffleFader->transform().Position().y, intro->shufflePosOff.y, 1e-5f);
    EXPECT_TRUE(intro->ShuffleFader->gameObject().ActiveSelf()) << "until the blackout has gone";
    Frames(26);
    EXPECT_FALSE(intro->ShuffleFader->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(intro->ShuffleBlackout->Alpha(), 0);
}

TEST_F(BattleIntroTest, ASkillTitleDarkensTheScreenThenClearsIt) {
    Build();
    intro->tinterDarknessColor = {0.1f, 0.1f, 0.2f, 0.6f};
    // Starts white and transparent, so reaching a blue of 0.2 shows that the title changes the
    // tinter's colour and not just its alpha.
    intro->Tinter->SetColor({1, 1, 1, 0});
    intro->ShowEnemySkillTitle(Enums::EnemyType::Boss_Raptor);
    Frames(7);  // 0.1 s
    EXPECT_NEAR(intro->Tinter->Alpha(), 0.6f, 1e-4f);
    EXPECT_NEAR(intro->Tinter->GetColor().b, 0.2f, 1e-4f);
    Frames(30);  // 0.6 s: clearing, in-quint (hardly yet)
    EXPECT_GT(intro->Tinter->Alpha(), 0.55f);
    Frames(62);
    EXPECT_NEAR(intro->Tinter->Alpha(), 0, 1e-4f);

    // A blink that takes the tinter meanwhile keeps it.
    intro->StartCoroutine(intro->ShowSkillTitle("Firestorm"));
    Frames(20);
    // Comes 20 frames (0.33 s) into the skill title, before its clearing step. When that step
    // falls due, it must leave the blink's tween running, which the check after 40 frames
    // confirms.
    intro->BlinkTinter(Enums::TileType::Red);
    Frames(20);  // past 0.5 s: the blink's own fade runs
    EXPECT_EQ(Tweens::IsTweening(&intro->Tinter->gameObject()), true);
    // The blink has now run 65 frames, about 1.08 s, long enough to finish its own fade to 0.
    Frames(45);
    EXPECT_NEAR(intro->Tinter->Alpha(), 0, 1e-4f);
}

TEST_F(BattleIntroTest, PixelParticlesOnlyWhileNotPaused) {
    Build();
    auto* particles = GameObject::Create("Pixels").Get()->AddComponent<Particles>();
    intro->PixelParticles = particles->GetHandle<Particles>();
    // The flag is static, so the test sets it back to false before the second call, which also
    // keeps the pause from reaching later tests.
    UI_PausePopup::IsOn = true;
    intro->ShowPixelParticles({0.25f, 0.5f, 0}, Color::FromBytes(255, 0, 0), 12);
    EXPECT_FALSE(particles->IsAlive()) << "paused: nothing emitted";
    UI_PausePopup::IsOn = false;
    intro->ShowPixelParticles({0.25f, 0.5f, 0}, Color::FromBytes(255, 0, 0), 12);
    EXPECT_TRUE(particles->IsAlive());
    // The call moves the emitter to the given point in world units and gives it the colour passed
    // in, here pure red with no green.
    EXPECT_FLOAT_EQ(particles->transform().Position().x, 0.25f);
    EXPECT_FLOAT_EQ(particles->startColor.g, 0);
}

}  // namespace
}  // namespace qm::test
