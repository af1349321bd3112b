/*
 * Builds a battle scene with a chosen stage, level, book and arena flag, and checks how the
 * background dresses, moves and turns to night. The choices are global state that the background
 * reads on the scene's first frame, so they are set before the scene loads, and the tests then
 * read its sprites, colours and positions directly. Night changes are one-way within a scene, so a
 * test that needs daylight again builds a new one. The last test saves pictures of the looks for
 * viewing by eye.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/effects/BattleBackgroundArt.h"
#include "battle/flow/LevelManager.h"
#include "battle/effects/UI_BattleBackground.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIRoot.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

using ST = Enums::StageType;

// Colours are floats that may have passed through arithmetic, so each channel, alpha included, may
// differ by a hundred-thousandth.
bool Same(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

// A battle scene with the event hub and the background over its placeholder art (the test
// screen is 720 x 1280); the background dresses itself on the scene's first frame.
class BattleBackgroundTest : public ::testing::Test {
protected:
    // The reset clears what an earlier test left behind, and the placeholder art has to be
    // registered before a scene can use it.
    void SetUp() override {
        ResetBattle();
        BattleBackgroundArt::Register();
    }
    void TearDown() override { ResetBattle(); }

    void Build(ST stage, int level, bool dark, bool arena) {
        LevelManager::CurrentStage = stage;
        LevelManager::CurrentLevelIndex = level;
        StateManager::SetDarkMode(dark);
        StateManager::SetIsArenaBattle(arena);
        // The event hub is created before the background, which listens to it for the start of the
        // gameplay. The lambda runs when the scene loads and points bg at the new background, so a
        // pointer kept from an earlier Build must not be used.
        SceneManager::Register(2, "Battle", [this, arena](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            GameObject* root = UIRoot::Create("UI Root").Get();
            bg = BattleBackgroundArt::Create(root, arena);
        });
        SceneManager::LoadScene(2);
        Frames(2);
    }
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    static float Y(const Handle<Sprite>& s) { return s->transform().LocalPosition().y; }

    UI_BattleBackground* bg = nullptr;
};

// One expected look. Left and right are the back scenery sprites, the part that varies with the
// level.
struct Dressing {
    ST stage;
    int level;
    bool dark, arena;
    std::string floor, bush, trees, hills, sky, left, right;
    bool treesHidden;
};

TEST_F(BattleBackgroundTest, EachStageBookAndArenaPicksItsSprites) {
    // In the daytime Forest rows the left picture is (level + 1) % 3 and the right one level % 3,
    // so level 2 gives 0 and 2. The dark Forest row at the same level gives 0 and 1. Dark Snow
    // takes its bush and hills from the forest set, but has its own floor and trees.
    const std::vector<Dressing> cases{
        {ST::Forest, 0, false, false, "res_forest_grass", "res_forest_bush", "res_forest_trees", "res_forest_hills",
         "res_sky", "battle_bg_00_1", "battle_bg_00_0", false},
        {ST::Forest, 1, false, false, "res_forest_grass", "res_forest_bush", "res_forest_trees", "res_forest_hills",
         "res_sky", "battle_bg_00_2", "battle_bg_00_1", false},
        {ST::Forest, 2, false, false, "res_forest_grass", "res_forest_bush", "res_forest_trees", "res_forest_hills",
         "res_sky", "battle_bg_00_0", "battle_bg_00_2", false},
        {ST::Beach, 4, false, false, "res_beach_grass", "res_beach_bush", "res_beach_trees", "res_beach_hills",
         "res_sky", "battle_bg_01_0", "battle_bg_01_1", false},
        {ST::Desert, 0, false, false, "res_desert_grass", "res_desert_bush", "res_desert_trees", "res_desert_hills",
         "res_sky", "battle_bg_05_0", "battle_bg_05_1", false},
        {ST::Forest, 2, true, false, "res_forest_grass_dark", "res_forest_bush_dark", "res_forest_trees_off",
         "res_forest_hills_dark", "res_sky_dark", "battle_bg_00_0", "battle_bg_00_1", true},
        {ST::Snow, 7, true, false, "res_snow_grass_dark", "res_forest_bush_dark", "res_snow_trees_off",
         "res_forest_hills_dark", "res_sky_dark", "battle_bg_03_0", "battle_bg_03_1", true},
        // The arena keeps the scene's floor, bush and back scenery and is at night at once.
        {ST::Swamp, 5, true, true, "res_forest_grass", "res_forest_bush", "res_forest_trees_off",
         "res_forest_hills_off", "res_sky_off", "battle_bg_00_1", "battle_bg_00_0", false},
    };
    for (const Dressing& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(c.stage)) + " level " + std::to_string(c.level) +
                     (c.dark ? " dark" : "") + (c.arena ? " arena" : ""));
        Build(c.stage, c.level, c.dark, c.arena);
        EXPECT_EQ(bg->floor->SpriteName(), c.floor);
        EXPECT_EQ(bg->bush->SpriteName(), c.bush);
        EXPECT_EQ(bg->trees->SpriteName(), c.trees);
        EXPECT_EQ(bg->hills->SpriteName(), c.hills);
        EXPECT_EQ(bg->sky->SpriteName(), c.sky);
        EXPECT_EQ(bg->leftBg->SpriteName(), c.left);
        EXPECT_EQ(bg->rightBg->SpriteName(), c.right);
        // A dark battle still assigns a trees sprite, but hides it with zero alpha.
        EXPECT_EQ(bg->trees->Alpha() == 0, c.treesHidden);
        // The arena overrides the dark book: its row asks for dark, and must still get the
        // ordinary atlas and a false isDark.
        const bool darkBattle = c.dark && !c.arena;
        EXPECT_EQ(bg->isDark, darkBattle);
        EXPECT_EQ(bg->leftBg->AtlasName(), darkBattle ? "BattleAtlasDark" : BattleBackgroundArt::Atlas);
        EXPECT_EQ(bg->bottom->SpriteName(), darkBattle ? "main_dark" : "main");
        // The one Beach row is a daytime row, so the condition does not look at dark. A dark Beach
        // row would need its own expectation.
        EXPECT_EQ(Same(bg->floor->GetColor(), bg->sandOnColor), c.stage == ST::Beach && !c.arena) << "day sand";
        // Layout on the 720 x 1280 screen.
        EXPECT_EQ(bg->sky->Width(), 720);
        EXPECT_EQ(bg->trees->Width(), 720);
        // Half the screen's width, matching the side pictures centred at 180 and -180, the middles
        // of the two halves.
        EXPECT_EQ(bg->floor->Width(), 360);
        EXPECT_EQ(bg->bottomGradient->Width(), 360);
        EXPECT_FLOAT_EQ(bg->rightBg->transform().LocalPosition().x, 180);
        EXPECT_FLOAT_EQ(bg->leftBg->transform().LocalPosition().x, -180);
        // Half of 1280 below the centre, which is the bottom edge of the screen.
        EXPECT_FLOAT_EQ(bg->parentNode->transform().LocalPosition().y, -640);
        if (!c.arena) {
            EXPECT_EQ(bg->bush->Width(), 720);
        }
        for (const auto& side : bg->arenaSides) EXPECT_EQ(side->Width(), 180);
        EXPECT_EQ(bg->arenaSides.size(), c.arena ? 2u : 0u);
        EXPECT_EQ(bg->IsNight(), c.arena);
    }
}

TEST_F(BattleBackgroundTest, MissingArtWarnsAndTheSetUpGoesOn) {
    // No art at all: no atlas registered, and none in the resources either.
    SpriteAtlas::Reset();
    const std::string shipped = Resources::Root();
    Resources::SetRoot(QM_TEST_DIR "/no-such-resources");
    // Capturing starts before Build, because the warnings are logged while the scene dresses
    // itself.
    LogCapture log;
    Build(ST::Mountains, 0, true, false);
    // The root is global, so it is put back before the checks and later tests find the shipped
    // art.
    Resources::SetRoot(shipped);
    EXPECT_EQ(log.Count("battleDarkAtlas is NULL!"), 1);
    EXPECT_EQ(log.Count("BUSH MISSING!"), 1);
    EXPECT_EQ(log.Count("TREES MISSING!"), 1);
    // The battle stays marked as dark although the dark atlas is missing. Just the switch of atlas
    // is skipped.
    EXPECT_TRUE(bg->isDark);
    EXPECT_EQ(bg->leftBg->AtlasName(), BattleBackgroundArt::Atlas) << "no dark atlas to switch to";
    EXPECT_EQ(bg->leftBg->SpriteName(), "battle_bg_02_0");
    EXPECT_EQ(bg->sky->Width(), 720) << "and the rest of the set-up ran";
}

// The frame counts follow the timing at 60 frames a second: a wait of 1.2 s and then a slide of 3
// s, ending at 4.2 s or frame 252. The checks stand at frames 60, 73, 250 and 256, on both sides
// of each change.
TEST_F(BattleBackgroundTest, SlidesInAfterTheGameplayStartsAndAgainAtEachWave) {
    Build(ST::Forest, 0, false, false);
    // The resting positions are read before anything moves, because the slide must bring each
    // layer back to exactly these values.
    const int pan = bg->panPosY, sky = bg->skyPosY, trees = bg->treesPosY, hills = bg->hillsPosY;
    EXPECT_EQ(sky, 1205);
    EXPECT_EQ(pan, 610);
    ASSERT_NE(bg->bottom->gameObject().Parent(), bg->parentNode.Get());
    Events::Instance()->BATTLE_START_GAMEPLAY();
    Frames(60);  // 1 s: still waiting
    EXPECT_FLOAT_EQ(bg->panNode->transform().LocalPosition().y, static_cast<float>(pan));
    Frames(13);  // past 1.2 s: dropped and sliding back
    // The pan node drops while sky, hills and trees rise, each by a different distance, which
    // gives the depth effect. The trees move least, between 60 and 90 units at this frame.
    EXPECT_LT(bg->panNode->transform().LocalPosition().y, pan - 400.0f);
    EXPECT_GT(Y(bg->sky), sky + 150.0f);
    EXPECT_GT(Y(bg->hills), hills + 100.0f);
    EXPECT_GT(Y(bg->trees), trees + 60.0f);
    EXPECT_LE(Y(bg->trees), trees + 90.0f);
    Frames(177);  // 4.17 s: the 3 s slide is not over
    EXPECT_NE(bg->bottom->gameObject().Parent(), bg->parentNode.Get()) << "re-parented when the pan ends";
    Frames(6);
    EXPECT_FLOAT_EQ(bg->panNode->transform().LocalPosition().y, static_cast<float>(pan));
    EXPECT_FLOAT_EQ(Y(bg->sky), static_cast<float>(sky));
    EXPECT_FLOAT_EQ(Y(bg->hills), static_cast<float>(hills));
    EXPECT_FLOAT_EQ(Y(bg->trees), static_cast<float>(trees));
    EXPECT_EQ(bg->bottom->gameObject().Parent(), bg->parentNode.Get());
    // Re-parenting must not make the strip jump, so its local position is recomputed against
    // parentNode, which lies at the bottom edge. The tolerance allows for rounding in that step.
    EXPECT_NEAR(bg->bottom->transform().LocalPosition().y, 30, 1e-3f) << "where it was on the screen";

    // A later wave: at once, over half the duration.
    bg->AnimateIntroParallax(0, 0.5f * Tuning::AnimBattleParallaxDuration);
    Frames(2);
    EXPECT_LT(bg->panNode->transform().LocalPosition().y, pan - 300.0f);
    Frames(89);
    EXPECT_FLOAT_EQ(bg->panNode->transform().LocalPosition().y, static_cast<float>(pan));
    EXPECT_FLOAT_EQ(Y(bg->sky), static_cast<float>(sky));
}

// Day battles swap to the night art once, and a dark battle ignores the call. The arena call made
// first must have no effect in either, which the white sky colour confirms for the day battles.
TEST_F(BattleBackgroundTest, NightComesOnceAtTheLastWaveOfACampaignBattle) {
    struct NightCase {
        ST stage;
        bool dark;
    };
    for (const NightCase& c : {NightCase{ST::Beach, false}, NightCase{ST::Forest, false}, NightCase{ST::Snow, true}}) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        Build(c.stage, 0, c.dark, false);
        // Copies of the names, taken before the night calls replace them on the sprites.
        const std::string sky = bg->sky->SpriteName(), bush = bg->bush->SpriteName();
        const Color floor = bg->floor->GetColor();
        bg->TurnToArenaBossNight();  // a campaign battle has no arena night
        bg->TurnNight();
        bg->TurnNight();  // a second call changes nothing
        if (c.dark) {
            EXPECT_EQ(bg->sky->SpriteName(), sky) << "a dark battle keeps its look";
            EXPECT_EQ(bg->bush->SpriteName(), bush);
            EXPECT_TRUE(Same(bg->floor->GetColor(), floor));
            EXPECT_FALSE(bg->leftBg->ApplyGradient());
            continue;
        }
        EXPECT_EQ(bg->sky->SpriteName(), "res_sky_off");
        // The hills' name is built from the trees' own: res_beach_trees_off is cut at _trees to
        // res_beach and becomes res_beach_hills_off.
        EXPECT_EQ(bg->hills->SpriteName(), bg->trees->SpriteName().substr(0, bg->trees->SpriteName().find("_trees")) +
                                               "_hills_off");
        // Exactly one suffix, so a second TurnNight that appended again would fail here.
        EXPECT_EQ(bg->bush->SpriteName(), bush + "_off");
        EXPECT_TRUE(Same(bg->floor->GetColor(), c.stage == ST::Beach ? bg->sandOffColor : bg->grassNightColor));
        EXPECT_TRUE(bg->leftBg->ApplyGradient());
        EXPECT_TRUE(bg->rightBg->ApplyGradient());
        EXPECT_TRUE(Same(bg->sky->GetColor(), Color::White())) << "no arena grey";
    }
}

// The arena has two steps. It is dressed for night from the start, so TurnNight has nothing left
// to do, and the boss night later adds the grey, the gradients and the last-wave objects.
TEST_F(BattleBackgroundTest, TheArenaGreysAndLightsItsTorchesAtTheLastWave) {
    Build(ST::Forest, 0, false, true);
    ASSERT_EQ(bg->arenaLastWaveObjs.size(), 1u);
    EXPECT_FALSE(bg->arenaLastWaveObjs[0]->ActiveSelf());
    EXPECT_FALSE(bg->leftBg->ApplyGradient()) << "the arena's early night leaves the back scenery";
    bg->TurnNight();
    EXPECT_EQ(bg->sky->SpriteName(), "res_sky_off") << "no second _off";
    bg->TurnToArenaBossNight();
    EXPECT_TRUE(bg->leftBg->ApplyGradient());
    EXPECT_TRUE(bg->rightBg->ApplyGradient());
    // The list copies the handles, not the sprites, so the colours read are those of the live
    // scene.
    for (const auto& s : {bg->sky, bg->hills, bg->trees}) EXPECT_TRUE(Same(s->GetColor(), {0.5f, 0.5f, 0.5f, 1}));
    for (const auto& w : bg->arenaObjs) EXPECT_TRUE(Same(w->GetColor(), bg->grassNightColor));
    EXPECT_TRUE(bg->arenaLastWaveObjs[0]->ActiveSelf());
    EXPECT_EQ(bg->bush->SpriteName(), "res_forest_bush");
}

// Pictures of every stage by day and night, of the dark book and of the arena, drawn headless
// (QM_SHOT_DIR, else the temporary folder).
TEST_F(BattleBackgroundTest, ScreenshotsOfEveryStageBookAndTimeOfDay) {
    const char* dir = std::getenv("QM_SHOT_DIR");
    const auto folder = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    struct Shot {
        ST stage;
        bool dark, arena;
    };
    std::vector<Shot> shots;
    // Relies on the stage values running from 0 to 5. With the dark and arena extras that makes 8
    // looks and 16 pictures.
    for (int s = 0; s < 6; ++s) shots.push_back({static_cast<ST>(s), false, false});
    shots.push_back({ST::Snow, true, false});
    shots.push_back({ST::Forest, false, true});
    for (const Shot& shot : shots) {
        Build(shot.stage, 1, shot.dark, shot.arena);
        const std::string name = "quillmoor_bg_" + Enums::ToString(shot.stage) + (shot.dark ? "_dark" : "") +
                                 (shot.arena ? "_arena" : "");
        // Day comes first because there is no way back from night within one scene.
        for (bool night : {false, true}) {
            if (night) {
                if (shot.arena) bg->TurnToArenaBossNight();
                else bg->TurnNight();
                // One more frame lets the night changes settle before the picture is taken.
                Frames(1);
            }
            const std::string file = (folder / (name + (night ? "_night" : "") + ".png")).string();
            ASSERT_TRUE(Screenshot::Save(file)) << file;
            // A saved file may still be blank or cut short, so a size above 1000 bytes is a rough
            // sign that something was drawn.
            EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
        }
    }
}

}  // namespace
}  // namespace qm::test
