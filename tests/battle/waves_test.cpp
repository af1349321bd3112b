// The battle's waves: spawning into the enemy pool, the move count, captures, the stars and
// unlocks of a win with the record in the profile, the month-card skip's tallies, and the
// results step, over the shipped design tables.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "arena/UI_ArenaResultsPopup.h"
#include "platform/device/AnalyticsRecorder.h"
#include "profile/StoreData.h"
#include "data/ColorList.h"
#include "platform/core/Application.h"
#include "platform/device/JavaBridge.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Widget.h"
#include "battle/combatants/CombatantArt.h"
#include "battle/combatants/EnemyTurnReport.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/LevelData.h"
#include "data/StoreDB.h"
#include "data/WhispData.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "platform/ui/Label.h"
#include "data/Tuning.h"
#include "platform/ui/Input.h"
#include "results/UI_ResultInsiderXPLevelUpPopup.h"
#include "profile/ProfileState.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_ArenaSalePopup.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shell/util/ScreenX.h"
#include "shell/boot/Boot.h"
#include "shell/popups/PopupTemplates.h"
#include "tests/battle/battle_registration_support.h"
#include "tests/battle/results_scene_support.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/boot/QuillmoorIntro.h"
#include "framework/core/StandInCalls.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

using ET = Enums::EnemyType;
using ST = Enums::StageType;
using Book = Enums::ModeType;

// Fixture for tests that run a real battle scene. The battle's state lives in static members of
// LevelManager, StateManager and UserProfile, so it outlasts a scene: a test that plays several
// battles in a loop has to put back by hand what the next pass must not inherit, such as the dark
// or arena flag.
class WavesTest : public ::testing::Test {
protected:
    // The tables are reset before the profile is built, and a test then changes single values on
    // top of both.
    void SetUp() override {
        ResetBattleOverShippedTables();
        FreshProfile();
    }
    void TearDown() override {
        ClearBattleOverShippedTables();
    }

    // Time advances only through this fixed step of kFrame, so waits are counted in frames and
    // come out the same on every run.
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }

    // A new player's profile from empty stores, with energy for every battle of a test.
    static void FreshProfile() {
        // The stores are emptied before the profile is initialised because Init loads from them.
        // The other way round, the new profile would start with the records of an earlier test or
        // an earlier pass of a loop.
        OrsinaSDK_StorageMgr::ResetInstance();
        OrsinaSDK_OnFileMgr::ResetForTests();
        Preferences::OpenInMemory();
        UserProfile::Reset();
        UserProfile::Init();
        UserProfile::SetXPLevel(1);
        // The energy is set after Init, which would otherwise replace it with what it loads.
        UserProfile::SetEnergy(1000);
    }

    // Loads a battle scene of that level (the team of the book being played) and runs its
    // set-up; false when the battle did not start.
    bool Play(ST stage, int levelIndex) {
        // The side is chosen from the dark flag at this moment, so a test that wants a dark battle
        // has to set dark mode before it calls Play.
        const std::vector<int> deck{0, 5, 2};
        if (StateManager::DarkMode())
            UserProfile::SetDarkDeck({63, 64, 65});
        else
            UserProfile::SetDeck(deck);
        // Stage and level are set before the scene loads, since its set-up reads them. Tests that
        // need a combination with no playable level load Forest 0 and overwrite these statics
        // afterwards.
        LevelManager::CurrentStage = stage;
        LevelManager::CurrentLevelIndex = levelIndex;
        // The builder captures this and fills root and manager each time the scene is built. A
        // second Play in the same test therefore replaces both pointers, and one copied from the
        // earlier battle must not be used any more.
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            root = UIRoot::Create("UI Root").Get();
            GameObject* row = GameObject::Create("Heroes", root).Get();
            GameObject* model = GameObject::Create("Hero", row).Get();
            CombatantArt::BuildHero(*model);
            GameObject* nest = GameObject::Create("EnemyNest", root).Get();
            manager = GameObject::Create("Level", root).Get()->AddComponent<LevelManager>();
            // Both handles are assigned while the scene is still being built, before the frames
            // run below, so the battle's set-up finds the hero model and the nest for the enemies.
            manager->HeroModel = model->GetComponent<Hero>()->GetHandle<Hero>();
            manager->EnemyNest = nest->GetHandle();
        });
        SceneManager::LoadScene(2);
        // The frames let the load and the set-up finish before the flag is read. Callers wrap Play
        // in ASSERT_TRUE, because what they touch next, such as LevelNewData and the enemy pool,
        // needs a started battle.
        Frames(2);
        return LevelManager::BattleStarted;
    }

    // Dereferences the hub without a check, so it may only be called once Play has built a scene
    // with an Events component.
    static Events& Hub() { return *Events::Instance(); }

    // n moves, each opened and closed on the hub.
    static void Moves(int n) {
        // A move opens only while someone listens for its start (the board does in a battle).
        Subscription board = Hub().On_Move_Start.Subscribe([] {});
        // The subscription is a local that lives until the function returns, so it covers the
        // whole loop. With n = 0 no move is opened and the turn count stays as it was.
        for (int i = 0; i < n; ++i) {
            Hub().BATTLE_START_MOVE();
            Hub().BATTLE_FINISH_MOVE();
        }
    }

    // The first n levels of a stage of a book as cleared with one star each.
    static void Cleared(Book book, ST stage, int n) {
        // The number of entries is what marks levels as cleared: n entries cover the indices 0 to
        // n - 1 and make index n the next first clear. The call replaces the stage's whole list,
        // and n = 0 leaves the stage present but empty.
        UserProfile::SetLevelProgress(book, stage, std::vector<UserProfile::LevelProgress>(static_cast<std::size_t>(n), {1, false}));
    }
    // The level counts are indexed by the number of the stage's enum value. The last level's index
    // is this count minus one.
    static int LevelsOf(ST stage) { return LevelDB::GetAllLevels()[static_cast<std::size_t>(Enums::ToInt(stage))]; }
    // Null means that the book has no entry for the stage, which is how the tests recognise a
    // stage that was never opened; an opened stage without wins gives an empty list. The pointer
    // leads into the profile itself, so it is fetched again after each win.
    static const std::vector<UserProfile::LevelProgress>* Records(Book book, ST stage) {
        const UserProfile::Book& b = UserProfile::LevelBook(book);
        const auto it = b.find(stage);
        return it == b.end() ? nullptr : &it->second;
    }
    // A star count of -1 marks a locked stall, so a stall with 0 stars already counts as open. A
    // type without store data counts as closed.
    static bool StallOpen(ET type) {
        const StoreData* s = UserProfile::GetStoreData(type);
        return s && s->Stars() != -1;
    }
    // The level index of a stage whose number unlocks the stall (its row's UnlockAt - 1).
    static int UnlockLevelOf(ET stall) {
        // UnlockAt counts levels from 1 while level indices start at 0: a row with UnlockAt 5
        // gives index 4. A missing row records a test failure and yields -1 instead of
        // dereferencing null.
        const StoreDB::StoreDataRaw* row = StoreDB::GetStoreDataRaw(stall);
        EXPECT_NE(row, nullptr);
        return row ? row->UnlockAt - 1 : -1;
    }

    // Both objects belong to the scene, not to the fixture. They are null until the first Play and
    // valid only as long as that scene is loaded.
    GameObject* root = nullptr;
    LevelManager* manager = nullptr;
};

// The completing event adds the winning move to the count before it picks the stars. So 7 finished
// moves become 8 and still earn 3 stars, 8 become 9 and earn 2, 11 become 12 and earn 2, and 12
// become 13 and earn 1. The cases sit on both sides of each limit.
TEST_F(WavesTest, StarsFollowTheMoveCountWithTheWinningMoveCounted) {
    struct Case {
        int movesBefore;  // finished moves before the one that wins
        int stars;
    };
    // Limits [12, 8]: 8 moves give 3 stars, 9 to 12 give 2, 13 or more 1.
    const Case cases[] = {{0, 3}, {7, 3}, {8, 2}, {11, 2}, {12, 1}, {20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("moves before the win " + std::to_string(c.movesBefore));
        // Emptying Forest on each pass makes every win a first clear, so the single entry checked
        // below holds this pass's stars and not better ones from the pass before.
        Cleared(Book::Light, ST::Forest, 0);
        ASSERT_TRUE(Play(ST::Forest, 0));
        // The limits are overwritten after the battle has loaded, which keeps the expected stars
        // independent of the design table's row for this level.
        LevelManager::LevelNewData->StarRequirements = {12, 8};
        EXPECT_EQ(BattleStatsProfile::Turns(), 0);
        Moves(c.movesBefore);
        EXPECT_EQ(BattleStatsProfile::Turns(), c.movesBefore);
        Hub().BATTLE_COMPLETE_LEVEL();
        // No finishing move is sent for the win, so the extra one can only come from the
        // completing event.
        EXPECT_EQ(BattleStatsProfile::Turns(), c.movesBefore + 1);
        EXPECT_EQ(LevelManager::Stars, c.stars);
        const auto* forest = Records(Book::Light, ST::Forest);
        ASSERT_NE(forest, nullptr);
        ASSERT_EQ(forest->size(), 1u) << "the win is recorded";
        EXPECT_EQ((*forest)[0].Stars, c.stars);
    }
}

// A kill is booked under the base kind of its family, so numbered variants share one tally. A boss
// counts as five of the chapter's kind. The stage, the chapter and the arena flag are read when
// the kill event arrives, not when the battle loads.
TEST_F(WavesTest, KillsAreCapturedUnderTheFamilyOrTheChaptersKindOutsideTheArena) {
    struct Case {
        const char* name;
        ST stage;
        int chapter;
        bool arena;
        std::vector<ET> killed;
        std::map<ET, int> captured;
    };
    const Case cases[] = {
        {"Blob3 counts under Blob", ST::Forest, 0, false, {ET::Blob3}, {{ET::Blob, 1}}},
        {"a family adds up", ST::Forest, 0, false, {ET::Blob, ET::Blob2, ET::Mushroom3}, {{ET::Blob, 2}, {ET::Mushroom, 1}}},
        {"Boss_Croc in Swamp chapter 2 is five Crocs", ST::Swamp, 2, false, {ET::Boss_Croc}, {{ET::Croc, 5}}},
        {"the arena captures nothing", ST::Forest, 0, true, {ET::Blob3, ET::Boss_Blob}, {}},
        {"a slot without an enemy type captures nothing", ST::Forest, 0, false, {ET::None}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads the same Forest level and gets its stage and chapter afterwards, so
        // Swamp chapter 2 need not be unlocked in the new profile. Loading again also starts the
        // tallies from empty.
        ASSERT_TRUE(Play(ST::Forest, 0));
        LevelManager::CurrentStage = c.stage;
        LevelManager::Chapter = c.chapter;
        StateManager::SetIsArenaBattle(c.arena);
        for (ET type : c.killed) {
            // The first pool slot is relabelled for each kill instead of spawning a wave, since
            // the tally depends on the slot's type at the time of the event. With three kills the
            // same slot is used three times.
            Enemy* e = LevelManager::Enemies.front().Get();
            ASSERT_NE(e, nullptr);
            e->EnemyType = type;
            Hub().BATTLE_KILL_ENEMY(e->GetHandle<Enemy>());
        }
        // The whole map is compared, so a stray entry under a variant, a boss type or None fails
        // the case as well.
        EXPECT_EQ(LevelManager::DefeatedEnemies, c.captured);
        StateManager::SetIsArenaBattle(false);
    }
}

// An arena win takes its own path: it sets ArenaSuccess and leaves alone the stars, the move count
// and the level records.
TEST_F(WavesTest, AnArenaWinSetsArenaSuccessAndRecordsNothing) {
    ASSERT_TRUE(Play(ST::Forest, 0));
    StateManager::SetIsArenaBattle(true);
    Moves(3);
    // The saved text is taken after the battle has started and the moves are made, so any
    // difference found later must come from the win alone.
    const std::string before = UserProfile::SaveText();
    Hub().BATTLE_COMPLETE_LEVEL();
    EXPECT_TRUE(LevelManager::ArenaSuccess);
    EXPECT_EQ(LevelManager::Stars, 0);
    EXPECT_EQ(BattleStatsProfile::Turns(), 3) << "no winning move is counted";
    // Comparing the full save text covers records, stalls, gold and whatever else the profile
    // writes, without naming each field.
    EXPECT_EQ(UserProfile::SaveText(), before);
    StateManager::SetIsArenaBattle(false);
}

// The unlocks of a win, decided before the win is recorded.
TEST_F(WavesTest, AWinUnlocksTheStallOfItsLevelOrTheNextStageButNeverTwice) {
    // The level indices are read from the design tables, so the cases follow when a stall is moved
    // to another level.
    const int mushroomAt = UnlockLevelOf(ET::Mushroom);
    const int forestLast = LevelsOf(ST::Forest) - 1;
    // The cases need the stall's level to be neither the first nor the last of Forest. On the last
    // level the stall and the next stage would unlock together and the cases could not be told
    // apart.
    ASSERT_GT(mushroomAt, 0);
    ASSERT_LT(mushroomAt, forestLast);
    struct Case {
        const char* name;
        bool dark;
        int cleared;  // Forest levels already in the book
        int level;
        bool mushroomOpen, crabOpen, beachOpen;
        int recordedStars;  // of the level played, in the book afterwards
    };
    // Each win comes after no finished move, so it counts as 1 move against the limits 12 and 8
    // and earns 3 stars. In the replay case the level is already in the book with 1 star: nothing
    // unlocks, because that depends on a first clear, yet the record still rises to 3.
    const Case cases[] = {
        {"the first clear of a stall's level opens the stall", false, mushroomAt, mushroomAt, true, false, false, 3},
        {"a replayed level unlocks nothing but keeps its new stars", false, mushroomAt + 1, mushroomAt, false, false,
         false, 3},
        {"the stage's last level opens the next stage and its first stall", false, forestLast, forestLast, false, true,
         true, 3},
        {"in dark mode the last level opens the next dark stage, no stall", true, forestLast, forestLast, false, false,
         true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlocks add up in the profile, so each case needs a new one; otherwise the Mushroom
        // stall opened by the first case would still be open in the next.
        FreshProfile();
        // Set before Play so that the dark team is chosen and the win goes to the dark book, which
        // is the one read back below.
        StateManager::SetDarkMode(c.dark);
        const Book book = c.dark ? Book::Dark : Book::Light;
        Cleared(book, ST::Forest, c.cleared);
        ASSERT_FALSE(StallOpen(ET::Mushroom));
        ASSERT_TRUE(Play(ST::Forest, c.level));
        LevelManager::LevelNewData->StarRequirements = {12, 8};
        Hub().BATTLE_COMPLETE_LEVEL();
        EXPECT_EQ(StallOpen(ET::Mushroom), c.mushroomOpen);
        EXPECT_EQ(StallOpen(ET::Crab), c.crabOpen);
        EXPECT_EQ(Records(book, ST::Beach) != nullptr, c.beachOpen);
        const auto* forest = Records(book, ST::Forest);
        ASSERT_NE(forest, nullptr);
        // The size is asserted before the entry is read, since a win that was not recorded would
        // leave the index past the end.
        ASSERT_GT(static_cast<int>(forest->size()), c.level);
        EXPECT_EQ((*forest)[static_cast<std::size_t>(c.level)].Stars, c.recordedStars);
        StateManager::SetDarkMode(false);
    }
}

// Checks the two ways in which a win on Desert's last level must stop short of looking up a
// following stage or its stall, while the win itself is still recorded.
TEST_F(WavesTest, TheCampaignsLastLevelsUnlockNothingAndNeverReadAMissingStall) {
    const int desertLast = LevelsOf(ST::Desert) - 1;
    struct Case {
        const char* name;
        int chapter;
        bool boss;
    };
    const Case cases[] = {
        {"Desert chapter 4 as a boss level: the campaign's end", 4, true},
        {"Desert's last level otherwise: there is no stage after Desert", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProfile();
        // All earlier stages are complete and Desert lacks only its last level, so the win is a
        // first clear. That is the situation in which a next stage would normally be opened.
        for (ST s : {ST::Forest, ST::Beach, ST::Mountains, ST::Snow, ST::Swamp}) Cleared(Book::Light, s, LevelsOf(s));
        Cleared(Book::Light, ST::Desert, desertLast);
        LevelManager::Chapter = c.chapter;
        LevelManager::IsBossLevel = c.boss;
        ASSERT_TRUE(Play(ST::Desert, desertLast));
        // The capture starts after the battle has loaded, so only lines written by the win are
        // counted.
        LogCapture log;
        const std::string stalls = UserProfile::SaveText();
        Hub().BATTLE_COMPLETE_LEVEL();
        EXPECT_EQ(log.Count("UNLOCKING STAGE"), 0);
        EXPECT_EQ(log.Count("no stall"), 0) << "no stall after the last stage is looked up";
        // The campaign's win may not add an Arena entry to the light book either.
        EXPECT_EQ(Records(Book::Light, ST::Arena), nullptr);
        const auto* desert = Records(Book::Light, ST::Desert);
        ASSERT_NE(desert, nullptr);
        EXPECT_EQ(static_cast<int>(desert->size()), desertLast + 1) << "the win itself is recorded";
    }
}

// EnemyKills_Pass stands in for playing the level: it goes through all waves, rolls gold for each
// enemy and fills the same capture tallies that real kills would.
TEST_F(WavesTest, APassedLevelRollsGoldPerEnemyHalvedPerRollInTheDark) {
    ASSERT_TRUE(Play(ST::Forest, 0));
    // Three waves of three enemies make 9 rolls, so the total lies between 9 x 5 = 45 and 9 x 9 =
    // 81. Blob and Blob3 share a family, which gives 3 x 2 = 6 Blobs and 3 Mushrooms.
    const std::vector<std::vector<ET>> threeByThree(3, {ET::Blob, ET::Mushroom2, ET::Blob3});
    LevelManager::LevelNewData->Waves = threeByThree;

    // Light: 9 rolls of 5..9.
    int low = 1000, high = 0;
    // Each call replaces the gold and the tallies instead of adding to them. If they added up, the
    // upper bound of 81 would break within the first few seeds.
    for (int seed = 1; seed <= 300; ++seed) {
        Random::Seed(seed);
        LevelManager::EnemyKills_Pass();
        low = std::min(low, BattleStatsProfile::Gold());
        high = std::max(high, BattleStatsProfile::Gold());
        ASSERT_GE(BattleStatsProfile::Gold(), 45);
        ASSERT_LE(BattleStatsProfile::Gold(), 81);
    }
    // The expected total is around 63. Over 300 seeds some totals have to fall clearly below and
    // some clearly above it, which a fixed amount per enemy would not do.
    EXPECT_LT(low, 60);
    EXPECT_GT(high, 66);
    EXPECT_EQ(LevelManager::DefeatedEnemies, (std::map<ET, int>{{ET::Blob, 6}, {ET::Mushroom, 3}}))
        << "the captures of the last roll only";

    // Dark: the same rolls, each halved before it is added (not the sum halved).
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        int halved = 0;
        // Range excludes its upper end, so the rolls are 5 to 9. The integer division comes before
        // the sum: two rolls of 5 give 2 + 2 = 4, whereas halving their sum of 10 would give 5.
        for (int i = 0; i < 9; ++i) halved += Random::Range(5, 10) / 2;
        StateManager::SetDarkMode(true);
        // Seeding again with the same number makes the call draw the same nine values as the loop
        // above. The comparison therefore holds only while the rolls are the first draws the call
        // makes and come in the same order.
        Random::Seed(seed);
        LevelManager::EnemyKills_Pass();
        StateManager::SetDarkMode(false);
        EXPECT_EQ(BattleStatsProfile::Gold(), halved) << "seed " << seed;
    }

    // A boss rolls 15..19; five captures of the chapter's kind.
    LevelManager::LevelNewData->Waves = {{ET::Boss_Blob}};
    // The level is now one wave with a single boss, so one roll is the whole total and its range
    // can be checked directly.
    for (int seed = 1; seed <= 100; ++seed) {
        Random::Seed(seed);
        LevelManager::EnemyKills_Pass();
        ASSERT_GE(BattleStatsProfile::Gold(), 15);
        ASSERT_LE(BattleStatsProfile::Gold(), 19);
    }
    // The one boss counts as five captures here too, as it does for a kill in a played battle.
    EXPECT_EQ(LevelManager::DefeatedEnemies, (std::map<ET, int>{{ET::Blob, 5}}));
}

// The skip hands its star count to the event. Both the record and LevelManager::Stars take that
// number instead of working it out from the moves, and the stall unlock runs as for a played win.
TEST_F(WavesTest, APassedLevelIsRecordedWithTheStarsItWasGivenAndUnlocks) {
    const int mushroomAt = UnlockLevelOf(ET::Mushroom);
    Cleared(Book::Light, ST::Forest, mushroomAt);
    ASSERT_TRUE(Play(ST::Forest, mushroomAt));
    // The move count is set to 5 beforehand and must still be 5 afterwards. The normal completing
    // event would have raised it to 6.
    BattleStatsProfile::SetTurns(5);
    Hub().BATTLE_COMPLETE_LEVEL_PASS(2);
    EXPECT_EQ(LevelManager::Stars, 2);
    EXPECT_EQ(BattleStatsProfile::Turns(), 5) << "the skip sets the moves itself";
    EXPECT_TRUE(StallOpen(ET::Mushroom));
    EXPECT_EQ((*Records(Book::Light, ST::Forest))[static_cast<std::size_t>(mushroomAt)].Stars, 2);
}

// Follows two waves through the pool. The first wave's two slots are freed and used again by the
// second, which shows that positions, depths and reports are worked out afresh for each wave while
// the level-wide enemy number goes on counting.
TEST_F(WavesTest, AWaveSpawnsIntoThePoolAlongTheRowWithItsDepthsReportsAndCounter) {
    ASSERT_TRUE(Play(ST::Forest, 0));
    LevelManager::LevelNewData->Waves = {{ET::Blob, ET::Blob2}, {ET::Mushroom, ET::Blob3, ET::Snake}};
    // The two ends of the row differ in height as well as in x, so the test also sees whether y is
    // interpolated.
    manager->EnemyPosLeft = {-300, 10, 0};
    manager->EnemyPosRight = {300, 50, 0};
    GameObject* hud = GameObject::Create("Waves", root).Get();
    Label* counter = GameObject::Create("Counter", hud).Get()->AddComponent<Label>();
    Label* shadow = GameObject::Create("Shadow", hud).Get()->AddComponent<Label>();
    // Only the first label gets the punch component, and the check on the shadow's scale below
    // relies on that.
    counter->gameObject().AddComponent<PunchScaleHelp>();
    manager->wavesLabels = {counter->GetHandle<Label>(), shadow->GetHandle<Label>()};

    // The first call moves the wave index from before the first wave to 0. The counter shows the
    // index plus one over the number of waves.
    manager->NextWave();
    EXPECT_EQ(LevelManager::currentWaveIndex, 0);
    EXPECT_EQ(counter->Text(), "1/2");
    EXPECT_EQ(shadow->Text(), "1/2");
    for (const Handle<Enemy>& e : LevelManager::NowWaveEnemies) e->Active = false;  // the wave is over

    Frames(30);
    manager->NextWave();
    EXPECT_EQ(counter->Text(), "2/2");
    // The scale is read a few frames into the punch, while the label is still enlarged.
    Frames(3);
    EXPECT_GT(counter->transform().LocalScale().x, 1.0f) << "the counter is punched";
    EXPECT_FLOAT_EQ(shadow->transform().LocalScale().x, 1.0f) << "only the first label";
    EXPECT_EQ(LevelManager::CurrentWave, (std::vector<ET>{ET::Mushroom, ET::Blob3, ET::Snake}));
    ASSERT_EQ(LevelManager::NowWaveEnemies.size(), 3u);
    // Enemy j of n stands at (j + 1) / (n + 1) of the way between the two ends. For three enemies
    // that gives x = -150, 0 and 150 and y = 20, 30 and 40, so no enemy stands on an end point.
    const float fractions[] = {0.25f, 0.5f, 0.75f};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        Enemy* e = LevelManager::NowWaveEnemies[static_cast<std::size_t>(j)].Get();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, LevelManager::Enemies[static_cast<std::size_t>(j)].Get()) << "the first free slots in pool order";
        EXPECT_EQ(e->PositionInBattle, j);
        EXPECT_EQ(e->EnemyType, LevelManager::CurrentWave[static_cast<std::size_t>(j)]);
        // The sprite depth rises along the row, 6, 7 and 8 here, so an enemy further right is
        // drawn over its left neighbour.
        EXPECT_EQ(e->EnemySprite->Depth(), j + 6);
        const Vec3 p = manager->EnemyPosition(j, 3);
        EXPECT_FLOAT_EQ(p.x, -300 + 600 * fractions[j]);
        EXPECT_FLOAT_EQ(p.y, 10 + 40 * fractions[j]);
        // Each enemy starts its walk-in 700 to the right of its place.
        EXPECT_FLOAT_EQ(e->transform().LocalPosition().x, p.x + 700);
        // The report has several counters with different bases: waveIndex is the place within the
        // wave from 0, nowWave is the wave's number from 1, and levelIndex counts enemies over the
        // whole level from 1. After a first wave of two, the three enemies here get 3, 4 and 5.
        const auto& hit = EnemyTurnReport::enemyHit[static_cast<std::size_t>(j)];
        EXPECT_EQ(hit.at("enemyID"), Enums::ToInt(LevelManager::CurrentWave[static_cast<std::size_t>(j)]));
        EXPECT_EQ(hit.at("waveIndex"), j);
        EXPECT_EQ(hit.at("levelIndex"), 1 + 2 + j) << "after the two enemies of the first wave";
        EXPECT_EQ(hit.at("nowWave"), 2);
        EXPECT_EQ(hit.at("damage"), 0);
        EXPECT_EQ(EnemyTurnReport::enemyMulHp[static_cast<std::size_t>(j)].at("mulHp"), 100000000);
    }
    // Three entries and not five: the report is rebuilt for each wave and does not keep the first
    // wave's enemies.
    EXPECT_EQ(EnemyTurnReport::enemyHit.size(), 3u);
    // The wave index is 1 of two waves, so the last wave is already reached on spawning. The
    // question looks at the index, not at whether enemies are still alive.
    EXPECT_TRUE(LevelManager::IsLevelBeat());
    EXPECT_TRUE(LevelManager::IsLastWave());
}

// Steps are reported as waves spawn, and only in the light Forest's first three levels. Level 1
// reports its second and third wave but nothing for the first, while levels 2 and 3 report all
// three.
TEST_F(WavesTest, LightForestWaveSpawnsReportTheirGuideSteps) {
    using G = DataUpEnums::GuideStepID;
    struct Case {
        const char* name;
        int level;
        bool dark;
        ST stage;
        std::vector<int> steps;  // reported over the spawns of a three-wave level
    };
    const Case cases[] = {
        {"level 1", 0, false, ST::Forest, {static_cast<int>(G::FirstSecondWave), static_cast<int>(G::FirstThirdWave)}},
        {"level 2", 1, false, ST::Forest,
         {static_cast<int>(G::SecondFirstWave), static_cast<int>(G::SecondSecondWave),
          static_cast<int>(G::SecondThirdWave)}},
        {"level 3", 2, false, ST::Forest,
         {static_cast<int>(G::ThirdFirstWave), static_cast<int>(G::ThirdSecondWave),
          static_cast<int>(G::ThirdThirdWave)}},
        {"level 4 has none", 3, false, ST::Forest, {}},
        {"a dark battle has none", 1, true, ST::Forest, {}},
        {"another stage has none", 1, false, ST::Beach, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dark mode is set before Play, so the dark case also fights with the dark team.
        StateManager::SetDarkMode(c.dark);
        UserProfile::SetLevelProgress(Book::Light, ST::Beach, {});
        ASSERT_TRUE(Play(ST::Forest, 0));
        // Stage and level are overwritten once the battle is running, because the reports look at
        // them when a wave spawns. This lets the level 2 to 4 and Beach cases run without clearing
        // the levels before them.
        LevelManager::CurrentStage = c.stage;
        LevelManager::CurrentLevelIndex = c.level;
        LevelManager::LevelNewData->Waves = {{ET::Blob}, {ET::Blob}, {ET::Blob}};
        // Reports sent while the battle loaded are dropped here, so the list below holds only what
        // the three spawns sent.
        Quillmoor_DataUpLoading::Reset();
        for (int w = 0; w < 3; ++w) {
            manager->NextWave();
            // Marking the enemies inactive returns their slots, so the next wave finds the pool as
            // free as the first one did.
            for (const Handle<Enemy>& e : LevelManager::NowWaveEnemies) e->Active = false;
        }
        std::vector<int> steps;
        // Other events may be reported during the spawns. Only guide points count, and their first
        // argument is the step's number.
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports())
            if (r.event == "GuidePoint") steps.push_back(r.args.at(0));
        EXPECT_EQ(steps, c.steps);
        StateManager::SetDarkMode(false);
    }
}

// BossCheck runs when a wave ends and starts the boss song only if exactly one wave is left. With
// three waves that is the end of index 1; index 0 is too early and index 2 has no wave after it.
TEST_F(WavesTest, TheBossMusicStartsWhenTheSecondToLastWaveEnds) {
    // The sounds are installed into a folder that the test deletes itself at the end.
    const std::filesystem::path assets = InstallSoundBundle("qm_waves_");
    ASSERT_TRUE(Play(ST::Forest, 0));
    LevelManager::LevelNewData->Waves = {{ET::Blob}, {ET::Blob}, {ET::Blob}};
    // Audio events carry the bare clip name, so the bundle path is cut down to it: a path such as
    // "a/b/song.ext" becomes "song".
    auto clipOf = [](std::string_view path) {
        std::string file = SoundManager::BundlePath(path);
        file = file.substr(file.find_last_of('/') + 1);
        return file.substr(0, file.find_last_of('.'));
    };
    struct Case {
        int waveEnded;
        bool dark;
        const char* song;  // null: no music starts
    };
    const Case cases[] = {
        {0, false, nullptr},
        {1, false, AudioConfig::BossSong},
        {1, true, AudioConfig::DarkBossSong},
        {2, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.waveEnded) + (c.dark ? " dark" : ""));
        // Frames run before the events are cleared, so a start still pending from the pass before
        // is not counted for this one.
        Frames(3);
        AudioDevice::ClearEvents();
        StateManager::SetDarkMode(c.dark);
        LevelManager::currentWaveIndex = c.waveEnded;
        LevelManager::BossCheck();
        Frames(3);  // the track loads over a frame or two
        std::vector<std::string> started;
        for (const auto& e : AudioDevice::Events())
            if (e.kind == AudioEvent::Kind::Start) started.push_back(e.clip);
        // The full list is compared, so a song that starts twice fails just as the wrong song
        // does. Where no song is expected, the list has to be empty.
        EXPECT_EQ(started, c.song ? std::vector<std::string>{clipOf(c.song)} : std::vector<std::string>{});
        StateManager::SetDarkMode(false);
    }
    // With an error code the removal reports a failure there instead of throwing, so leftover
    // files cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(assets, ec);
}

// An exhausted pool gives a null enemy and a log line, and a wave larger than the free slots is
// spawned in part instead of being refused.
TEST_F(WavesTest, AnEmptyPoolLogsAndSpawnsOnlyWhatFits) {
    ASSERT_TRUE(Play(ST::Forest, 0));
    // Active is what marks a slot as taken, so setting it on all slots uses up the pool without
    // spawning anything.
    for (const Handle<Enemy>& e : LevelManager::Enemies) e->Active = true;
    {
        LogCapture log;
        EXPECT_EQ(LevelManager::GetNewEnemy(), nullptr);
        EXPECT_EQ(log.Count("ENEMY POOL IS EMPTY! RETURNING NULL"), 1);
        EXPECT_EQ(log.Count("MAX ENEMIES PASSED!!!"), 0) << "the pool is as large as the tuning says";
    }
    // With the limit lowered below the pool's real size, the same request also logs that the
    // maximum was passed.
    Tuning::MaxEnemies = 3;
    {
        LogCapture log;
        EXPECT_EQ(LevelManager::GetNewEnemy(), nullptr);
        EXPECT_EQ(log.Count("MAX ENEMIES PASSED!!!"), 1);
    }
    // Slots 0 to 2 stay taken and the others are freed, which leaves two places for the wave of
    // four below.
    for (std::size_t i = 0; i < LevelManager::Enemies.size(); ++i) LevelManager::Enemies[i]->Active = i < 3;
    LevelManager::LevelNewData->Waves = {{ET::Blob, ET::Blob, ET::Blob, ET::Blob}};
    manager->NextWave();
    EXPECT_EQ(LevelManager::NowWaveEnemies.size(), 2u) << "the two free slots";
    // The spawned list and the report can differ in length, so an index into one must not be used
    // on the other without a check.
    EXPECT_EQ(EnemyTurnReport::enemyHit.size(), 4u) << "the report still lists the whole wave";
}

// Covers the plain queries over the battle's state: whether the last wave is reached, whether the
// team is out of health and which enemies attack next.
TEST_F(WavesTest, WaveQuestions) {
    ASSERT_TRUE(Play(ST::Forest, 0));
    LevelManager::LevelNewData->Waves = {{ET::Blob}, {ET::Blob}, {ET::Blob}};
    struct Case {
        int wave;
        bool beat;
    };
    // -1 is the index before the first wave has spawned and must not count as beaten. Of three
    // waves only index 2 answers true.
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, false}, Case{2, true}}) {
        LevelManager::currentWaveIndex = c.wave;
        EXPECT_EQ(LevelManager::IsLevelBeat(), c.beat) << c.wave;
    }
    // Health 1 and 0 are the two sides of the limit: the battle is over at 0, not while one point
    // is left.
    BattleStatsProfile::SetCurrentHealth(1);
    EXPECT_FALSE(LevelManager::IsGameOver());
    BattleStatsProfile::SetCurrentHealth(0);
    EXPECT_TRUE(LevelManager::IsGameOver());

    // The list has one countdown per pool slot. Slots 0, 2 and 3 are due, but slot 3 is made
    // inactive below, so a due countdown alone is shown not to be enough.
    const int turns[] = {1, 2, 1, 1, 3};
    for (std::size_t i = 0; i < LevelManager::Enemies.size(); ++i) {
        Enemy* e = LevelManager::Enemies[i].Get();
        e->InitEnemy(ET::Blob, {0, 0, 0}, *LevelManager::leveldata, static_cast<int>(i));
        e->SetAttackTurn(turns[i]);
        e->Active = i != 3;
    }
    const std::vector<Enemy*> attacking = LevelManager::AttackingEnemies();
    EXPECT_EQ(attacking, (std::vector<Enemy*>{LevelManager::Enemies[0].Get(), LevelManager::Enemies[2].Get()}))
        << "active, countdown 1, in pool order";
}


using ResultsStepTest = ResultsSceneTest;

// The results step is entered directly: the outcome, the captures and the picked-up gold are set
// on the statics a battle would leave behind. From there the test follows the finish report, the
// single claim and the popup's labels.
TEST_F(ResultsStepTest, AWinReportsItsFinishAndTheResultsClaimTheGoldOnceAndRecordTheLevel) {
    LevelManager::Stars = 2;
    LevelManager::DefeatedEnemies = {{Enums::EnemyType::Blob, 3}};
    BattleStatsProfile::SetGold(30);
    const int gold = UserProfile::Gold();
    LevelManager::LoadResultsPopup();
    EXPECT_EQ(StandInCalls::Count("Platform.showSpotByFinish"), 1);
    // The finish report carries the side, the stage and the level's number counted from 1, so
    // level index 0 is reported as 1.
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameFinish light_Forest 1"), 1);
    Frames(2);

    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UI_ResultsPopup::Instance.Get(), popup);
    Frames(30);
    // The picked-up coins on top of the level's own gold prize.
    int levelGold = 0;
    // The level's own gold is summed from the prize list instead of being written as a number, so
    // the check follows the design tables.
    for (const auto& prize : UI_ResultsPopup::prizes)
        if (prize.ItemType == Enums::ItemType::Gold) levelGold += prize.Amount;
    EXPECT_GT(levelGold, 0);
    EXPECT_EQ(UserProfile::Gold(), gold + 30 + levelGold);
    // Claiming empties the battle's purse. The further 30 frames after this show that the popup's
    // updates add nothing more.
    EXPECT_EQ(BattleStatsProfile::Gold(), 0);
    Frames(30);
    EXPECT_EQ(UserProfile::Gold(), gold + 30 + levelGold) << "claimed once";
    EXPECT_EQ(UserProfile::LevelStarLast(), 2);
    EXPECT_EQ(UserProfile::LevelIDLast(), UserProfile::GetCurrentLevelIndex(false, Enums::LevelMode::Easy));
    EXPECT_EQ(popup->TitleLabel->Text(), LanguageManager::Get("level_youwin"));
    GameObject* bubble = popup->CapturedRow->FindChild("Bubble1");
    ASSERT_NE(bubble, nullptr) << "one bubble for the captured kind";
    EXPECT_EQ(bubble->FindChild("Count")->GetComponent<Label>()->Text(), "3x");
    EXPECT_EQ(popup->_stars, 2);
    EXPECT_TRUE(popup->LevelNextButton->ActiveSelf());
    EXPECT_FALSE(popup->SkipBtn->ActiveSelf()) << "a level's chest has no skip button";
}

// The popup the battle builds ahead (its hidden buttons registered by its template) opens
// with every button's touch area enlarged once, as a registration at the set-up leaves it,
// and over a blackout next to it.
TEST_F(ResultsStepTest, TheResultsBuiltAheadOpenWithEachTouchAreaEnlargedOnce) {
    // Stars above 0 make this a victory. They are set before the popup is built ahead, so both
    // steps see the same outcome.
    LevelManager::Stars = 2;
    // The popup is built under the level object before it is asked for; LoadResultsPopup then has
    // to open it without registering its buttons a second time.
    PopupHelper::BuildAhead(Enums::Popups::ResultsPopup, level->gameObject());
    LevelManager::LoadResultsPopup();
    Frames(2);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        Handle<GameObject> button;
        Vec2 enlarged;
    };
    // A registered button's collider is 12 wider and 24 higher than its widget. Enlarging it twice
    // would give 24 and 48, which the exact comparison below catches. The plain buttons keep the
    // size of their widget.
    const Vec2 autoButton{12, 24}, plain{0, 0};
    for (const Case& c : {Case{"MainButton", popup->MainButton, autoButton}, Case{"SkipBtn", popup->SkipBtn, autoButton},
                          Case{"LevelMainButton", popup->LevelMainButton, autoButton},
                          Case{"LevelNextButton", popup->LevelNextButton, autoButton},
                          Case{"LevelNextHideButton", popup->LevelNextHideButton, autoButton},
                          Case{"ADSEnergyButton", popup->ADSEnergyButton, plain},
                          Case{"BigEnergyButton", popup->BigEnergyButton, plain},
                          Case{"CloseEnergyButton", popup->CloseEnergyButton, autoButton},
                          Case{"ShareButton", popup->shareButton, autoButton}}) {
        SCOPED_TRACE(c.name);
        // The handle is checked before it is followed, since several of these buttons are hidden
        // and would otherwise go unnoticed if they were missing.
        ASSERT_TRUE(c.button);
        auto* collider = c.button->GetComponent<BoxCollider2D>();
        auto* widget = c.button->GetComponent<Widget>();
        ASSERT_NE(collider, nullptr);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(collider->Size().x, widget->LocalSize().x + c.enlarged.x);
        EXPECT_EQ(collider->Size().y, widget->LocalSize().y + c.enlarged.y);
    }
    ASSERT_TRUE(PopupHelper::MainBlackout());
    EXPECT_EQ(PopupHelper::MainBlackout()->gameObject().Name(), "Blackout(Clone)");
    // The blackout has to be a child of the popup nest, the same level as the popup it darkens the
    // scene for.
    EXPECT_EQ(PopupHelper::MainBlackout()->gameObject().Parent(), board->PopupNest.Get());
}

// Zero stars is what makes the result a defeat. The spot after a battle is still shown, but no
// finish is reported, and the popup swaps its next button for the defeat node.
TEST_F(ResultsStepTest, ADefeatReportsNoFinishAndOffersNoNext) {
    LevelManager::Stars = 0;
    LevelManager::currentWaveIndex = 2;  // the team fell in the third wave
    // Cleared just before the results load, so the single defeat event found below can only come
    // from this step.
    AnalyticsRecorder::ClearRecent();
    LevelManager::LoadResultsPopup();
    Frames(2);
    // The engine's defeat event, once, with the wave the team fell in.
    std::vector<Json> defeats;
    for (const Json& r : AnalyticsRecorder::Recent())
        if (r.value("service", "") == "engine" && r.value("event", "") == "Level_Defeat") defeats.push_back(r["values"]);
    ASSERT_EQ(defeats.size(), 1u);
    // The default of -99 lies outside every wave index, so an event without the field fails with a
    // number that cannot be mistaken for a wave.
    EXPECT_EQ(defeats[0].value("wave_index", -99), 2);
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameFinish"), 0);
    EXPECT_EQ(StandInCalls::Count("Platform.showSpotByFinish"), 1);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleLabel->Text(), LanguageManager::Get("level_defeated"));
    EXPECT_FALSE(popup->LevelNextButton->ActiveSelf());
    EXPECT_TRUE(popup->DefeatNode->ActiveSelf());
    EXPECT_TRUE(popup->MainButton->ActiveSelf()) << "a defeat leaves by the main button only";
    EXPECT_EQ(UserProfile::LevelStarLast(), 0);
}

// Walks the way out frame by frame: the blackout fades first, then the logo appears under the top
// nest and the popup is hidden in the same frame, and at last the lobby scene loads.
TEST_F(ResultsStepTest, QuitGoesThroughTheLogoUnderTheTopNestToTheLobby) {
    LevelManager::Stars = 3;
    LevelManager::LoadResultsPopup();
    Frames(30);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    // A handle is taken because the popup is destroyed with its scene during the loop below. A raw
    // pointer would dangle by then, while the handle simply tests false.
    Handle<GameObject> screen = popup->gameObject().GetHandle();
    popup->ButtonClicked();
    // The second tap falls while the way out is already running and must not start it again.
    popup->ButtonClicked();  // once
    EXPECT_TRUE(screen->ActiveSelf()) << "shown until the logo is ready";
    // The scene's objects are held by handle: they go with the battle scene.
    const Handle<GameObject> topNest = board->TopNest;
    const Handle<Sprite> blackout = PopupHelper::MainBlackout();
    ASSERT_TRUE(blackout);
    bool logoUnderTopNest = false, hiddenWithLogo = false;
    int frames = 0;
    // The loop ends as soon as scene 1, the lobby, is active. The limit of 600 frames, ten seconds
    // at 60 frames a second, keeps a broken exit from hanging the test.
    for (; frames < 600 && SceneManager::ActiveSceneIndex() != 1; ++frames) {
        Frames(1);
        // The details are read only in the first frame that shows the logo. The nest is tested
        // first because its handle empties once the battle scene is gone.
        if (!logoUnderTopNest && topNest && topNest->FindChild("QuillmoorLogo(Clone)")) {
            logoUnderTopNest = true;
            hiddenWithLogo = screen && !screen->ActiveSelf();
            ASSERT_TRUE(blackout);
            EXPECT_EQ(blackout->Depth(), -20);
            EXPECT_FLOAT_EQ(blackout->Alpha(), 1) << "the blackout had ended its fade to black";
            // 0.25 s is 15 frames at 60 frames a second, so a logo seen earlier would have skipped
            // the delay.
            EXPECT_GE(frames, 15) << "0.25 s and the blackout's fade first";
        }
    }
    EXPECT_TRUE(logoUnderTopNest);
    EXPECT_TRUE(hiddenWithLogo);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1) << "after " << frames << " frames";
    EXPECT_EQ(UI_ResultsPopup::Instance.Get(), nullptr) << "gone with the battle scene";
}

TEST_F(ResultsStepTest, AWonLevelIsInTheSavedProfileWhenQuitReachesTheLobby) {
    // The second Forest level: after the very first one only Next leads on.
    ASSERT_TRUE(UserProfile::BeatLevel(3));
    // BeatLevel has recorded index 0, so moving to index 1 makes the coming win the second entry
    // of Forest.
    LevelManager::CurrentLevelIndex = 1;
    BattleStatsProfile::SetTurns(5);
    // The handler adds the winning move to the 5 set above, which makes 6 and just meets the limit
    // for 3 stars.
    level->OnSublevelBeat();  // the level manager's own part of the victory
    EXPECT_EQ(LevelManager::Stars, 3) << "6 moves within the 3-star limit of 6";
    LevelManager::LoadResultsPopup();
    Frames(30);
    ASSERT_NE(Results(), nullptr);
    Results()->ButtonClicked();
    for (int i = 0; i < 600 && SceneManager::ActiveSceneIndex() != 1; ++i) Frames(1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    // What the stores hold, read back as the next start reads it.
    UserProfile::Reset();
    // Reset drops the profile in memory and Init loads it again, so the checks below see only what
    // was really saved on the way out.
    UserProfile::Init();
    const UserProfile::Book& light = UserProfile::LevelBook(Enums::ModeType::Light);
    ASSERT_TRUE(light.count(Enums::StageType::Forest));
    ASSERT_EQ(light.at(Enums::StageType::Forest).size(), 2u);
    EXPECT_EQ(light.at(Enums::StageType::Forest)[1].Stars, 3);
    EXPECT_EQ(UserProfile::LevelStarLast(), 3);
}

// Quitting from the pause popup needs a confirmation, and after it the same delay, logo and scene
// change follow as from the results.
TEST_F(ResultsStepTest, ThePausePopupsConfirmedQuitTakesTheSameWayOut) {
    auto* pause = PopupHelper::LoadPopup<UI_PausePopup>(Enums::Popups::PausePopup, board->PopupNest.Get());
    ASSERT_NE(pause, nullptr);
    // The popup gets time to open before it is tapped, and again between the quit and its
    // confirmation.
    Frames(20);
    const Handle<GameObject> screen = pause->gameObject().GetHandle();
    const Handle<GameObject> topNest = board->TopNest;
    pause->QuitClicked();
    Frames(20);
    pause->ConfirmClicked();
    EXPECT_FALSE(QuillmoorIntro::Intro) << "a quarter second first";
    bool placed = false;
    for (int i = 0; i < 600 && SceneManager::ActiveSceneIndex() != 1; ++i) {
        Frames(1);
        if (!placed && topNest && topNest->FindChild("QuillmoorLogo(Clone)")) {
            placed = true;
            EXPECT_TRUE(QuillmoorIntro::Intro);
            // The popup may be either destroyed or merely inactive by now, and the check accepts
            // both.
            EXPECT_FALSE(screen && screen->ActiveSelf()) << "the pause popup is hidden under the logo";
        }
    }
    EXPECT_TRUE(placed);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}

// The arena flag sends the same LoadResultsPopup call to the arena's own popup. The stars are set
// to 3 to show that they do not bring back the normal results or the finish report.
TEST_F(ResultsStepTest, AnArenaBattleEndsOnTheArenaResultsWithoutAFinishReport) {
    StateManager::SetIsArenaBattle(true);
    LevelManager::ArenaSuccess = true;
    LevelManager::Stars = 3;
    LevelManager::LoadResultsPopup();
    Frames(30);
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameFinish"), 0);
    EXPECT_EQ(Results(), nullptr);
    GameObject* arena = board->PopupNest->FindChild("ArenaResultsPopup");
    ASSERT_NE(arena, nullptr);
    auto* popup = arena->GetComponent<UI_ArenaResultsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleLabel->Text(), LanguageManager::Get("arena_level_beat"));
    popup->QuitClicked();
    // Leaving the arena results ends in the same lobby scene and is waited for with the same
    // limit.
    for (int i = 0; i < 600 && SceneManager::ActiveSceneIndex() != 1; ++i) Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    StateManager::SetIsArenaBattle(false);
}

// Next is pressed twice in a row, once where a further level exists and once on the stage's last
// one. In this fixture Forest has two levels, the indices 0 and 1.
TEST_F(ResultsStepTest, NextPlaysTheFollowingLevelAndRefusesPastTheStagesLast) {
    LevelManager::Stars = 3;
    LevelManager::LoadResultsPopup();
    Frames(30);
    ASSERT_NE(Results(), nullptr);
    // The move flag is left on, as after a battle that ended in the middle of a move; Next has to
    // lead on all the same.
    Events::SetMoveInProgress(true);
    Results()->NextButtonClicked();
    Frames(3);
    EXPECT_EQ(LevelManager::CurrentLevelIndex, 1);
    EXPECT_FALSE(LevelManager::IsBossLevel);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
    // The scene index is 2 before and after, so the missing popup is the sign that the battle
    // scene was really built anew.
    EXPECT_EQ(Results(), nullptr) << "a new battle scene";

    LevelManager::LoadResultsPopup();
    Frames(30);
    ASSERT_NE(Results(), nullptr);
    // A refusal changes nothing on the statics, so the log line is what shows that the tap arrived
    // and was turned down.
    LogCapture log;
    Results()->NextButtonClicked();
    Frames(10);
    EXPECT_EQ(LevelManager::CurrentLevelIndex, 1) << "Forest has no third level";
    EXPECT_EQ(log.Count("Next is refused"), 1);
    EXPECT_NE(Results(), nullptr) << "still on the results";
    Results()->ButtonClicked();  // the way out still works
    for (int i = 0; i < 600 && SceneManager::ActiveSceneIndex() != 1; ++i) Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}


// ---- The results popup: what it books, once, and how it reveals it ----


TEST_F(ResultsStepTest, AResultIsBookedOnceWhenItsPopupIsShownAgainOrTappedTwice) {
    LevelManager::Stars = 2;
    LevelManager::DefeatedEnemies = {{Enums::EnemyType::Blob, 3}};
    BattleStatsProfile::SetGold(30);
    // Bubbles and XP are read before anything is booked, so the checks measure what was added: 3
    // for the captures and 10 XP.
    const int bubbles = UserProfile::GetBubbles(Enums::EnemyType::Blob), xp = UserProfile::XP();
    // The victory records the level before its results open.
    ASSERT_TRUE(UserProfile::BeatLevel(2));
    LevelManager::LoadResultsPopup();
    Frames(30);
    ASSERT_NE(Results(), nullptr);
    // This snapshot is the state after the first booking, and the second showing has to leave the
    // saved text equal to it.
    const std::string booked = UserProfile::SaveText();
    const auto prizes = UI_ResultsPopup::prizes;
    EXPECT_EQ(UserProfile::GetBubbles(Enums::EnemyType::Blob), bubbles + 3);
    EXPECT_EQ(UserProfile::XP(), xp + 10);
    EXPECT_FALSE(UserProfile::GetCurrentLevelProgress().DropAvailable) << "the drop is taken in the book";
    // The same battle's results shown again book nothing and show the same prizes.
    Destroy(&Results()->gameObject());
    Frames(2);
    // The captures are filled in again on purpose: if the second popup granted its prizes, there
    // would be bubbles to add and the saved text would change.
    LevelManager::DefeatedEnemies = {{Enums::EnemyType::Blob, 3}};
    LevelManager::LoadResultsPopup();
    Frames(30);
    ASSERT_NE(Results(), nullptr);
    // The second popup knows the battle is already booked. It builds its cards from the prize list
    // kept in a static member, so the player sees the same prizes again.
    EXPECT_FALSE(Results()->granted);
    EXPECT_EQ(UserProfile::SaveText(), booked);
    EXPECT_EQ(UI_ResultsPopup::prizes, prizes);
    EXPECT_EQ(Results()->items.size(), prizes.size());
    // Back twice sends one level-over report (once the player is past the very first level,
    // where only Next leads on).
    LevelManager::CurrentLevelIndex = 1;
    // BeatLevel records the level at the current index, so the index is moved to 1 for the call
    // and then put back to the level whose results are showing.
    ASSERT_TRUE(UserProfile::BeatLevel(2));
    LevelManager::CurrentLevelIndex = 0;
    Quillmoor_DataUpLoading::Reset();
    Results()->ButtonClicked();
    Results()->ButtonClicked();
    int reports = 0;
    // The comparison yields 0 or 1, so the sum counts the matching reports.
    for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports()) reports += r.event == "LevelOver3";
    EXPECT_EQ(reports, 1);
}

// Follows the reveal from booking to the level-up panel. Everything is booked when the popup opens
// and the cards only show it, so a player who leaves early loses nothing.
TEST_F(ResultsStepTest, TheChestThrowsThePrizesOutInOrderAndTheLevelUpPanelFollows) {
    // A first boss kill gives a gold chest: XP, gold, gems, a key, then the level's drop.
    LevelManager::Stars = 3;
    LevelManager::IsBossLevel = true;
    LevelManager::IsCurrentLevelUnlocked = false;
    // The XP stands 5 short of the next level, so the result's XP prize carries it over and the
    // level-up panel has to appear.
    UserProfile::SetXP(UserProfile::XpRequired() - 5);
    // The level's drop is still to be taken in this loot period.
    std::vector<UserProfile::LevelProgress> records = UserProfile::GetLevelProgress(Enums::StageType::Forest, false);
    // Without an entry for the level there would be no drop flag to set, so one is added first.
    if (records.empty()) records.push_back({3, true});
    records[0].DropAvailable = true;
    UserProfile::SetLevelProgress(Enums::ModeType::Current, Enums::StageType::Forest, records);
    const int gems = UserProfile::Gems();
    LevelManager::LoadResultsPopup();
    Frames(30);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chestType, Enums::ChestTypes::Gold);
    using IT = Enums::ItemType;
    std::vector<IT> kinds;
    for (const auto& p : UI_ResultsPopup::prizes) kinds.push_back(p.ItemType);
    // The order of the list matters as well as its contents, since the cards are thrown out in
    // this order.
    EXPECT_EQ(kinds, (std::vector<IT>{IT::XP, IT::Gold, IT::Gems, IT::Key, IT::Token}));
    EXPECT_EQ(UserProfile::Gems(), gems + 10);
    EXPECT_TRUE(UserProfile::IsLevelingUp()) << "the XP is booked before the reveal";
    // The cards show one at a time, in prize order.
    std::vector<std::size_t> shown;
    // The loop ends with the reveal, or after 20 seconds if the reveal never finishes; the
    // assertion below then reports it.
    for (int f = 0; f < 60 * 20 && !popup->RevealEnded(); ++f) {
        // A tap in the middle of the screen continues the entrance and opens the chest.
        if (f % 60 == 0) Input::QueuePointerDown({100, 100});
        if (f % 60 == 2) Input::QueuePointerUp({100, 100});
        Frames(1);
        // A card's index is noted the first time the card is active, which turns the frames into
        // the order of appearance.
        for (std::size_t i = 0; i < popup->items.size(); ++i)
            if (popup->items[i]->gameObject().ActiveSelf() && std::find(shown.begin(), shown.end(), i) == shown.end())
                shown.push_back(i);
    }
    ASSERT_TRUE(popup->RevealEnded());
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // The level-up panel takes over and its collect levels up once.
    UI_ResultInsiderXPLevelUpPopup* panel = popup->XPLevelUpFader.Get();
    ASSERT_TRUE(panel && panel->gameObject().ActiveSelf());
    // The level is read after the reveal and before collecting: the XP was booked long ago, but
    // the level rises only with the collect.
    const int level = UserProfile::XPLevel();
    panel->CallItQuits();
    // The second call must change nothing. The gems below include the level-up reward exactly
    // once.
    panel->CallItQuits();
    EXPECT_EQ(UserProfile::XPLevel(), level + 1);
    EXPECT_EQ(UserProfile::Gems(), gems + 10 + Tuning::XpRewardGems);
    // The button rests at the bottom edge, raised by the notch offset on notched screens, and
    // waits 260 lower while hidden.
    for (const bool notch : {false, true}) {
        SCOPED_TRACE(notch);
        Boot::SetIsiPhoneX(notch);
        panel->gameObject().SetActive(true);
        panel->Setup();
        // The origin is the middle of the screen, so the bottom edge is minus half the height. At
        // a height of 1000 without a notch the button rests at -500 and hides at -760.
        const float rest = (notch ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f) -
                           static_cast<float>(ScreenX::Height()) / 2;
        EXPECT_FLOAT_EQ(panel->buttonPos, rest);
        EXPECT_FLOAT_EQ(panel->buttonPosOut, rest - 260);
    }
    // The notch flag is static and is put back for whatever runs after this test.
    Boot::SetIsiPhoneX(false);
}

// With the gem sale popup up, the level-up panel stays dark and unrevealed until it is gone.
TEST_F(ResultsStepTest, TheLevelUpPanelWaitsForTheGemSalePopup) {
    // The panel is reached through the results popup that owns it, so the results are loaded
    // first.
    LevelManager::LoadResultsPopup();
    Frames(2);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    GameObject* sale = GameObject::Create("ArenaSalePopup", board->PopupNest.Get()).Get();
    UI_ArenaSalePopup::Build(*sale);
    // The component is added only if building the popup did not already bring one, so there is
    // exactly one instance for the panel to wait for.
    if (!sale->GetComponent<UI_ArenaSalePopup>()) sale->AddComponent<UI_ArenaSalePopup>();
    ASSERT_TRUE(UI_ArenaSalePopup::Instance());
    UI_ResultInsiderXPLevelUpPopup* panel = popup->XPLevelUpFader.Get();
    panel->gameObject().SetActive(true);
    // Setup is called with the sale popup already present, so the panel has to hold back from its
    // first frame.
    panel->Setup();
    // Three seconds are far longer than the fade, which takes less than the one second given to it
    // after the sale popup is gone.
    Frames(180);
    EXPECT_FLOAT_EQ(panel->fader->Alpha(), 0) << "dark while the sale popup is up";
    Destroy(sale);
    Frames(60);
    EXPECT_FLOAT_EQ(panel->fader->Alpha(), 1);
}

// The back button's badge after the prizes: chest keys of the light side against each chest's
// key price, the stalls in order; a badge that is on stays on.
TEST_F(ResultsStepTest, TheBackButtonsBadgeLightsWhenTheKeysPayForAChest) {
    LevelManager::Stars = 3;
    LevelManager::LoadResultsPopup();
    Frames(2);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    // The key cases hold for the light side, so the profile must not have the dark side unlocked.
    ASSERT_FALSE(UserProfile::IsDarkModeUnlocked());
    struct Case {
        int keys, gemKeys, superGemKeys;
        bool on;
    };
    // Each price is met on its own with the other two counts at 0, so each kind of key is shown to
    // be enough alone. One key below the gold price leaves the badge off.
    const Case cases[] = {{0, 0, 0, false},
                          {Tuning::GoldChestCostInKeys - 1, 0, 0, false},
                          {Tuning::GoldChestCostInKeys, 0, 0, true},
                          {0, Tuning::GemChestCostInKeys, 0, true},
                          {0, 0, Tuning::GemSuperChestCostInKeys, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keys) + "/" + std::to_string(c.gemKeys) + "/" + std::to_string(c.superGemKeys));
        // The check can only switch the badge on, so it is cleared before each case; otherwise the
        // first hit would carry over.
        popup->Notification->SetActive(false);
        UserProfile::SetKeys(c.keys);
        UserProfile::SetGemKeys(c.gemKeys);
        UserProfile::SetSuperGemKeys(c.superGemKeys);
        popup->CheckForChestKeys();
        EXPECT_EQ(popup->Notification->ActiveSelf(), c.on);
    }
    // The stalls in village order: the first locked one ends the check; an open stall with
    // the bubbles for a sale lights the badge.
    UserProfile::SetKeys(0);
    // With all keys at 0, only the stalls are left as a reason for the badge.
    UserProfile::SetSuperGemKeys(0);
    StoreData* blob = UserProfile::GetStoreData(Enums::EnemyType::Blob);
    ASSERT_NE(blob, nullptr);
    // The stall is locked but holds far more bubbles than a sale needs, so the lock is the only
    // thing that can keep the badge off.
    blob->SetStars(-1);
    blob->SetEnemyBubbles(100000);
    popup->Notification->SetActive(false);
    popup->CheckForStores();
    EXPECT_FALSE(popup->Notification->ActiveSelf()) << "the first stall is locked";
    // One star opens the stall while its bubbles stay as they were, and the same check now finds a
    // sale.
    blob->SetStars(1);
    ASSERT_TRUE(blob->IsReadyToOpen());
    popup->CheckForStores();
    EXPECT_TRUE(popup->Notification->ActiveSelf());
    blob->SetEnemyBubbles(0);
    // On already: the checks leave it, whatever they would find.
    popup->Notification->SetActive(true);
    // Keys and the Blob stall's bubbles are at 0 again, and still the badge has to stay lit: a
    // check that finds nothing may not switch it off.
    popup->CheckForChestKeys();
    popup->CheckForTeamNotification();
    EXPECT_TRUE(popup->Notification->ActiveSelf());
}

// The tip of a 1-star victory: the tips take turns in a loop of 12 s plus 4 s for each of the
// spirit and bond tips that are open, and only the tip being shown takes touches.
TEST_F(ResultsStepTest, ALowStarsTipShowsOneShortcutAtATime) {
    // One star is a victory, but a low one, and the level is no boss level; this is the result the
    // tip is made for.
    LevelManager::Stars = 1;
    LevelManager::IsBossLevel = false;
    LevelManager::LoadResultsPopup();
    Frames(2);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    popup->LowStarsTip();
    ASSERT_TRUE(popup->VicTip->ActiveSelf());
    // Whether the spirit and bond tips are open is asked of the popup itself, so the expected loop
    // length follows the profile instead of assuming one.
    const bool spirit = UI_ResultsPopup::SpiritOpen(), bond = UI_ResultsPopup::BondOpen();
    EXPECT_EQ(popup->VicTipButtons[3]->ActiveSelf(), spirit);
    EXPECT_EQ(popup->VicTipButtons[4]->ActiveSelf(), bond);
    // With neither extra tip the loop lasts 12 s, with one 16 s and with both 20 s.
    const float loop = 12 + (spirit ? 4.0f : 0.0f) + (bond ? 4.0f : 0.0f);
    auto touchable = [popup] {
        std::vector<int> out;
        // A tip takes touches only if its object is active and its collider is enabled, so both
        // are asked for all five buttons.
        for (int i = 0; i < 5; ++i) {
            GameObject* b = popup->VicTipButtons[static_cast<std::size_t>(i)].Get();
            if (b->ActiveSelf() && b->GetComponent<BoxCollider2D>()->Enabled()) out.push_back(i);
        }
        return out;
    };
    auto alpha = [popup](int i) { return popup->VicTipButtons[static_cast<std::size_t>(i)]->GetComponent<Widget>()->Alpha(); };
    // Seconds from the start -> the tip shown (hero 0, zone 1, chest 2), into the second loop.
    const std::pair<float, int> times[] = {{2, 1}, {6, 2}, {loop - 2, 0}, {loop + 2, 1}, {loop + 6, 2}};
    float now = 0;
    for (const auto& [at, tip] : times) {
        SCOPED_TRACE(at);
        // The listed times count from the start, so only the difference is run: from 2 s to 6 s
        // that is 4 x 60 = 240 frames. For a 12 s loop the samples fall at 2, 6, 10, 14 and 18 s,
        // and the last two repeat the first two.
        Frames(static_cast<int>((at - now) * 60));
        now = at;
        EXPECT_EQ(touchable(), std::vector<int>{tip});
        EXPECT_GT(alpha(tip), 0.9f);
        // The tips cross-fade, so the others need only be below half opacity at the sampled time,
        // not fully gone.
        for (int other = 0; other < 3; ++other)
            if (other != tip) {
                EXPECT_LT(alpha(other), 0.5f) << other;
            }
    }
}

// The energy panel's video on the phone, answered by a Java-side double: one video at a time
// behind the mask and the debounce, granted once on success (a repeated answer grants nothing
// more), nothing on failure, and a failure lets the next tap through at once.
TEST_F(ResultsStepTest, TheEnergyVideoCompletesThroughTheJavaSideOnce) {
    LevelManager::Stars = 3;
    LevelManager::LoadResultsPopup();
    Frames(2);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    // The platform is switched before the Android SDK object is installed, so the video request
    // goes out through the Java bridge.
    Application::SetPlatform(RuntimePlatform::Android);
    OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<OrsinaSDKForAndroid>());
    int videos = 0;
    // The same Java method serves several actions, so only calls whose first argument is the ad
    // action are counted. An empty value is returned because the real answer comes later through
    // ReceiverResult.
    JavaBridge::SetHandler(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPay", [&videos](const JavaBridge::Args& a) -> JavaValue {
        if (!a.empty() && std::get_if<int>(&a[0]) && std::get<int>(a[0]) == OrsinaSDK_AndroidUtil::ACTION_AD_WATCH) ++videos;
        return {};
    });
    // Builds the answer as the Java side sends it: the action's code, and a flag that is 1 for a
    // video watched to the end and 0 for a failure.
    auto answer = [](int flag) {
        OrsinaSDK_AndroidUtil::GetInstance()->ReceiverResult(
            "{\"code\":" + std::to_string(OrsinaSDK_AndroidUtil::ACTION_AD_WATCH) + ",\"flag\":" + std::to_string(flag) + "}");
    };
    Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    const int energy = UserProfile::Energy(), watched = video.EnergyADTime();
    Quillmoor_DataUpLoading::Reset();
    // Each report adds its last two arguments to one flat list, so a completed video followed by a
    // failed one reads 8, 1, 8, 0.
    auto videoResults = [] {
        std::vector<int> out;
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports("WatchVideo"))
            out.insert(out.end(), r.args.end() - 2, r.args.end());  // video point, completed
        return out;
    };
    popup->ShowGetEnergyPopup();
    popup->ADEnergyButtonClicked();
    Frames(1);
    EXPECT_EQ(videos, 1);
    EXPECT_TRUE(popup->Mask->ActiveSelf()) << "the panel waits behind its mask";
    // Waits out the short guard against double taps, so the refusal that follows is due to the
    // video still playing.
    Frames(12);
    popup->ADEnergyButtonClicked();  // past the tap guard, while the video plays
    Frames(1);
    EXPECT_EQ(videos, 1) << "one video at a time";
    answer(1);
    // The Java side may deliver an answer twice; the second must find no video waiting, or the
    // energy would be granted again.
    answer(1);  // repeated
    Frames(90);
    EXPECT_EQ(UserProfile::Energy(), energy + popup->ADGetEnergy);
    EXPECT_EQ(video.EnergyADTime(), watched + 1) << "the day's count shared with the energy screen";
    // The count is also kept as text in the local storage, so it is there for the next start.
    EXPECT_EQ(UserProfile::getOtherLocalStorage(Quillmoor_VideoTime::kEnergyADTimeName), std::to_string(watched + 1));
    EXPECT_EQ(videoResults(), (std::vector<int>{8, 1})) << "the energy video point, completed";
    ASSERT_EQ(Quillmoor_DataUpLoading::GetInstance().Reports("AdGetEnergy").size(), 1u);
    EXPECT_EQ(Quillmoor_DataUpLoading::GetInstance().Reports("AdGetEnergy")[0].args.back(), popup->ADGetEnergy);
    EXPECT_FALSE(popup->Mask->ActiveSelf());
    EXPECT_FALSE(GeneralManager::WaitForAds);
    // After the debounce: a failed video grants nothing and ends the debounce at once.
    Frames(150);
    // The panel is opened again for a second video. Only one grant has been made so far, so the
    // totals after the failure must still equal those from before.
    popup->ShowGetEnergyPopup();
    popup->ADEnergyButtonClicked();
    Frames(1);
    EXPECT_EQ(videos, 2);
    answer(0);
    Frames(90);
    EXPECT_EQ(UserProfile::Energy(), energy + popup->ADGetEnergy);
    EXPECT_EQ(video.EnergyADTime(), watched + 1);
    EXPECT_EQ(videoResults(), (std::vector<int>{8, 1, 8, 0})) << "the failed video reported as not completed";
    // No wait is made for the debounce here. After a success this tap would be held back, but
    // after a failure it goes through.
    popup->ADEnergyButtonClicked();
    Frames(1);
    EXPECT_EQ(videos, 3) << "a failure ends the debounce";
    answer(1);
    Frames(90);
    // Three videos were requested and two completed, so the energy has grown by two grants.
    EXPECT_EQ(UserProfile::Energy(), energy + 2 * popup->ADGetEnergy);
    // The platform and the Java handler are global. The handler also refers to a local counter of
    // this test, so it has to be removed before the test returns.
    Application::SetPlatform(RuntimePlatform::Desktop);
    JavaBridge::Reset();
}

// The dark book's look: a victory and a defeat as the set-up tints them in dark mode, and the
// light look left alone.
TEST_F(ResultsStepTest, TheDarkBookTintsTheResultsItsOwnWay) {
    auto sprite = [](const Handle<GameObject>& node, const char* path) {
        return node->FindChild(path)->GetComponent<Sprite>()->GetColor();
    };
    // Alpha is left out of the comparison because the nodes may still be fading in two frames
    // after the popup opens.
    auto rgb = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    struct Case {
        bool dark;
        int stars;
    };
    for (const Case c : {Case{false, 3}, Case{true, 3}, Case{true, 0}}) {
        SCOPED_TRACE(std::to_string(c.dark) + " " + std::to_string(c.stars));
        StateManager::SetDarkMode(c.dark);
        LevelManager::Stars = c.stars;
        // Clearing the granted battle makes each pass count as a new one; otherwise the later
        // cases would be shown as results already booked.
        UI_ResultsPopup::GrantedBattle = {};
        LevelManager::LoadResultsPopup();
        Frames(2);
        UI_ResultsPopup* popup = Results();
        ASSERT_NE(popup, nullptr);
        // The comparison's result is set against the flag itself, so the same line demands the
        // dark colour in dark mode and forbids it in the light.
        EXPECT_EQ(rgb(popup->Backdrop->GetColor(), UI_ResultsPopup::kDarkBackdrop), c.dark);
        if (c.stars > 0) {
            EXPECT_EQ(rgb(sprite(popup->SuccessNode, "Ribbon"), UI_ResultsPopup::kDarkRibbon), c.dark);
            EXPECT_EQ(rgb(popup->TitleLabel->GetColor(), ColorList::DarkGoldFontColor()), c.dark);
        } else {
            EXPECT_TRUE(rgb(sprite(popup->DefeatShortcuts[0], "Icon"), UI_ResultsPopup::kDarkIcon));
            EXPECT_TRUE(rgb(sprite(popup->DefeatShortcuts[2], "Icon"), UI_ResultsPopup::kDarkIcon));
            EXPECT_FALSE(rgb(sprite(popup->DefeatShortcuts[1], "Icon"), UI_ResultsPopup::kDarkIcon)) << "the others keep theirs";
            EXPECT_TRUE(rgb(sprite(popup->DefeatNode, "Ribbon"), UI_ResultsPopup::kDarkRibbon));
        }
        // The popup is destroyed and the instance cleared before the next pass, so that Results()
        // cannot return the old, differently tinted one.
        Destroy(&popup->gameObject());
        UI_ResultsPopup::Instance.Reset();
        Frames(1);
    }
    StateManager::SetDarkMode(false);
}

// The next level costs 3 energy and the player has 2, so Next has to open the energy panel and
// leave the level alone. After a purchase the panel closes and the normal button is back.
TEST_F(ResultsStepTest, NextWithTooLittleEnergyOpensTheEnergyPanelInstead) {
    LevelManager::Stars = 3;
    LevelManager::LoadResultsPopup();
    Frames(30);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->nextLevelNeedEnergy, 3) << "the next row's cost";
    UserProfile::SetEnergy(2);
    // The buttons are refreshed by hand because the energy was changed behind the popup's back.
    popup->ReflashNextButton();
    EXPECT_TRUE(popup->LevelNextHideButton->ActiveSelf()) << "the greyed next button";
    Quillmoor_DataUpLoading::Reset();
    popup->NextButtonClicked();
    Frames(10);
    EXPECT_EQ(LevelManager::CurrentLevelIndex, 0);
    EXPECT_TRUE(popup->EnergyFader->ActiveSelf());
    // The panel was opened by Next and not on the way out, and the popup keeps the two apart in
    // this flag.
    EXPECT_FALSE(popup->IsExitEnergy);
    // The player has not left the level, so the level-over report must not have been sent yet.
    for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports()) EXPECT_NE(r.event, "LevelOver3");
    // Energy for gems: 80 for 100 below XP level 50; the panel closes and Next leads on.
    UserProfile::SetGems(100);
    popup->CostGemsEnergyButtonClicked();
    // The price is 100 gems, which leaves 0, and the 80 bought are added to the 2 that were there,
    // which gives 82.
    EXPECT_EQ(UserProfile::Gems(), 0);
    EXPECT_EQ(UserProfile::Energy(), 82);
    EXPECT_FALSE(popup->EnergyFader->ActiveSelf());
    EXPECT_TRUE(popup->LevelNextButton->ActiveSelf());
    // The panel's amounts read as plain numbers, and the purchase reports the gems it left.
    EXPECT_EQ(popup->BigEnergyLabel->Text(), "80");
    EXPECT_EQ(popup->BigEnergyGemLabel->Text(), "100");
    EXPECT_EQ(popup->ADSEnergyLabel->Text(), "20");
    const auto bought = Quillmoor_DataUpLoading::GetInstance().Reports("GemBuyEnergy");
    ASSERT_EQ(bought.size(), 1u);
    // The last argument is the gem count after the purchase, so the price is already taken off
    // when the report is sent.
    EXPECT_EQ(bought[0].args.back(), 0);
}

// The energy videos of a day are counted on the day's shared counter: the tenth is allowed
// after nine, the eleventh is refused with the daily-limit message in red, and the info label
// shows the new count after a video.
TEST_F(ResultsStepTest, TheEnergyVideoCapReadsTheDaysSharedCount) {
    LevelManager::LoadResultsPopup();
    Frames(2);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    // The waiver replaces the video, so the grant follows from the tap with no SDK or Java side to
    // answer.
    GeneralManager::AdsWaived = [] { return true; };  // a month card: watched at once
    struct Case {
        int before;
        bool granted;
    };
    // 3 is an ordinary day, 9 is the last count that still allows a video and 10 is the first that
    // refuses it.
    for (const Case c : {Case{3, true}, Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.before);
        Quillmoor_VideoTime::GetInstance().SetEnergyADTime(c.before);
        const int energy = UserProfile::Energy();
        popup->ShowGetEnergyPopup();
        popup->ADEnergyButtonClicked();
        Frames(150);
        const int after = c.granted ? c.before + 1 : c.before;
        EXPECT_EQ(UserProfile::Energy(), energy + (c.granted ? popup->ADGetEnergy : 0));
        EXPECT_EQ(Quillmoor_VideoTime::GetInstance().EnergyADTime(), after);
        if (c.granted) {
            // The label is searched only for the count, such as "(10/10)" after the tenth, so the
            // translated text around it does not matter.
            EXPECT_NE(popup->EnergyInfoLabel->Text().find("(" + std::to_string(after) + "/10)"), std::string::npos)
                << popup->EnergyInfoLabel->Text();
        } else {
            EXPECT_EQ(popup->messagerLabel->Text(), LanguageManager::Get("error_DailyLimitMax"));
            EXPECT_EQ(popup->messagerBg->GetColor(), UI_ResultsPopup::msgOffColor);
            EXPECT_TRUE(popup->messagerBg->gameObject().ActiveSelf()) << "the red strip shows";
        }
        // Closing the panel also resets the message strip to its hidden start position, so the
        // next pass does not open with the message of the last one.
        popup->BackEnergyClicked();
        Frames(2);
        EXPECT_FALSE(popup->messagerBg->gameObject().ActiveSelf()) << "closing the panel hides the strip";
        EXPECT_FLOAT_EQ(popup->messagerBg->gameObject().transform().LocalPosition().y, 250);
    }
    // The waiver is a static function and is taken away again, since it would let later tests skip
    // their videos.
    GeneralManager::AdsWaived = nullptr;
}

// The first share tap only asks the publisher to stop the screen recording; the second asks
// for the share.
TEST_F(ResultsStepTest, TheFirstShareTapStopsTheRecordingAndTheSecondShares) {
    LevelManager::LoadResultsPopup();
    Frames(2);
    UI_ResultsPopup* popup = Results();
    ASSERT_NE(popup, nullptr);
    // Loading the results already makes recorded calls, so the record is cleared to count only
    // what the two taps do.
    StandInCalls::Clear();
    popup->OnShowTTShare();
    EXPECT_EQ(StandInCalls::Count("OrsinaSDKManager.StopLuPing"), 1);
    EXPECT_EQ(StandInCalls::Count("OrsinaSDKManager.ShareVideo"), 0);
    popup->OnShowTTShare();
    // The stop count has to stay at 1 after the second tap: the popup remembers that the recording
    // was stopped and goes straight to sharing.
    EXPECT_EQ(StandInCalls::Count("OrsinaSDKManager.StopLuPing"), 1);
    EXPECT_EQ(StandInCalls::Count("OrsinaSDKManager.ShareVideo"), 1);
}

}  // namespace
}  // namespace qm::test
