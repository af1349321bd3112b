// Enemy death and loot: the death that holds the enemies' counter until the tombstone has
// landed, the bubbles and pops by battle kind, the coin counts and kinds of the loot reveal,
// the coins arriving in the battle's tallies, and the slot freed afterwards.
#include "battle/effects/AnimationList.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/effects/CollectionFXobj.h"
#include "battle/effects/FXArt.h"
#include "battle/effects/FXManager.h"
#include "tests/battle/combatant_test_support.h"

namespace qm::test {
namespace {

using ET = Enums::EnemyType;
using BT = Enums::BattleType;

// The combatants' scene with the effects manager and the scene's curves.
class EnemyDeathTest : public CombatantTest {
protected:
    // The art is registered before the manager is built from it, and the pools exist only after
    // the first frame, so the tests can count bubbles from the start. AnimationList keeps shared
    // state, which is why it is reset both here and in TearDown.
    void SetUp() override {
        CombatantTest::SetUp();
        AnimationList::Reset();
        FXArt::Register();
        GameObject::Create("Curves", root).Get()->AddComponent<AnimationList>();
        GameObject* shaker = GameObject::Create("CameraShaker", root).Get();
        fx = FXArt::CreateManager(root, shaker);
        Frames(1);  // the pools are made
    }
    void TearDown() override {
        CombatantTest::TearDown();
        AnimationList::Reset();
    }

    // Raises the notice directly, without a hit first. The enemy's health is therefore still full
    // when it dies, and no hit animation or damage label adds to the counters.
    static void Kill(Enemy* e) { Events::Instance()->BATTLE_KILL_ENEMY(e->GetHandle<Enemy>()); }
    // Kills the enemy and plays its death to its end; the seconds that took.
    double Die(Enemy* e) {
        // The notice raises the counter before it returns; otherwise the wait below would find 0
        // and end before the death had begun.
        Kill(e);
        return SecondsUntil([] { return Enemy::EnemyAnimationCounter == 0; });
    }
    // Counts active objects, since pooled bubbles exist from the start whether shown or not.
    // Handles that no longer lead to an object are skipped.
    int BubblesShown() const {
        int n = 0;
        for (const Handle<CollectionFXobj>& h : fx->CollectionPool)
            if (const CollectionFXobj* c = h.Get(); c && c->gameObject().ActiveSelf()) ++n;
        return n;
    }

    FXManager* fx = nullptr;
};

// Steps through one death: the hit picture for 0.75 s, a fade of 0.05 s, then the tombstone's fall
// of 0.4 s. The counter stays at 1 through all three, so whatever waits for it goes on only after
// the landing.
TEST_F(EnemyDeathTest, DeathHoldsTheCounterUntilTheTombstoneHasLanded) {
    Enemy* e = SpawnEnemy(ET::Blob, 0);  // a 100-pixel picture
    Kill(e);
    // Cleared with the notice itself, before any frame, so the enemy no longer counts as active
    // while its death is still playing.
    EXPECT_FALSE(e->Active);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 1);
    Frames(1);
    EXPECT_EQ(e->EnemySprite->SpriteName(), "blob_gethit");
    EXPECT_FLOAT_EQ(e->HealthBarSprite->Alpha(), 0);
    EXPECT_FALSE(e->Tombstone->gameObject().ActiveSelf()) << "no tombstone before the fade";
    // Just past the end of the fade at 0.8 s and well before the landing at about 1.2 s, so the
    // tombstone is visible but still falling.
    Seconds(0.85);
    EXPECT_FLOAT_EQ(e->EnemySprite->Alpha(), 0) << "faded after 0.75 + 0.05 s";
    EXPECT_TRUE(e->Tombstone->gameObject().ActiveSelf());
    EXPECT_FALSE(e->TombstoneLanded());
    const double rest = SecondsUntil([] { return Enemy::EnemyAnimationCounter == 0; });
    // 1 frame + 0.75 + 0.05 + the 0.4 s fall, of which 0.85 s - 1 frame have passed.
    EXPECT_NEAR(rest + 0.85 + kFrame, kFrame + 0.75 + 0.05 + 0.4, 3 * kFrame);
    EXPECT_TRUE(e->TombstoneLanded());
    // The resting place depends on the picture's width: 100 gives -50 - 10 = -60.
    EXPECT_EQ(e->Tombstone->transform().LocalPosition(), (Vec3{-100 / 2 - 10, -6, 0}));
    EXPECT_NEAR(e->TombstoneShadow->transform().LocalPosition().y, 5, 1e-4f);
    EXPECT_FALSE(e->AttackTurnArrow->gameObject().Parent()->ActiveSelf()) << "countdown group hidden";
    EXPECT_FALSE(e->HealthBarSprite->gameObject().Parent()->ActiveSelf()) << "health bar group hidden";
    EXPECT_TRUE(e->gameObject().ActiveSelf()) << "the tombstone stays until the wave's end";
}

// ExtraPops leaves out the pop that is always played, so 1 is added to compare totals. A dark
// battle doubles the totals, from 5 bubbles and 4 pops to 10 and 8 on a boss wave. The arena
// overrides the boss wave: no bubbles and a single pop in both arena rows.
TEST_F(EnemyDeathTest, BubblesAndPopsByBattleKind) {
    struct Case {
        const char* name;
        bool arena, bossTime, darkMode;
        int bubbles, pops;
    };
    for (const Case& c : {Case{"light", false, false, false, 1, 1}, Case{"dark", false, false, true, 2, 2},
                          Case{"boss wave", false, true, false, 5, 4}, Case{"boss wave, dark", false, true, true, 10, 8},
                          Case{"arena", true, false, false, 0, 1}, Case{"arena boss wave", true, true, false, 0, 1}}) {
        EXPECT_EQ(Enemy::BubbleCount(c.arena, c.bossTime, c.darkMode), c.bubbles) << c.name;
        EXPECT_EQ(1 + Enemy::ExtraPops(c.arena, c.bossTime, c.darkMode), c.pops) << c.name;
    }

    // In play: the boss wave's bubbles rise from the tombstone.
    LevelManager::IsBossLevel = true;
    // A boss wave needs the boss level, the level's data and the index of its last wave, so all
    // three are set before the enemy dies.
    LevelManager::LevelNewData = std::make_shared<LevelData>(Level());
    LevelManager::currentWaveIndex = 1;
    Enemy* boss = SpawnEnemy(ET::Boss_Blob, 0);
    Kill(boss);
    // Between the end of the fade at 0.8 s and the landing at 1.2 s, when the bubbles have been
    // released.
    Seconds(0.9);
    EXPECT_EQ(BubblesShown(), 5);
}

// Looks at the same moment at which the boss wave test finds five bubbles, so a count of 0 cannot
// come from looking too early.
TEST_F(EnemyDeathTest, ArenaDeathReleasesNoBubbles) {
    StateManager::SetIsArenaBattle(true);
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    Kill(e);
    Seconds(0.9);
    EXPECT_EQ(BubblesShown(), 0);
}

TEST(EnemyLootDraw, CoinCountsByEnemyAndBattle) {
    struct Case {
        const char* name;
        bool boss, dark;
        int low, high;
    };
    // A fixed seed makes the draws repeatable, so a count that is missing among the 400 is not a
    // matter of luck.
    Random::Seed(7);
    for (const Case& c : {Case{"light enemy", false, false, 5, 9}, Case{"light boss", true, false, 15, 19},
                          Case{"dark enemy", false, true, 2, 4}, Case{"dark boss", true, true, 7, 9}}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(Enemy::DrawLootCoins(c.boss, c.dark));
        // The set is sorted, so its first and last elements are the smallest and largest count
        // drawn. Its size then rules out gaps: 5 to 9 must give 9 - 5 + 1 = 5 different values.
        EXPECT_EQ(*seen.begin(), c.low) << c.name;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.name;
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.name << ": every count drawn";
    }
    // With the first argument false the kind is Standard even though the second is true. With the
    // first true, the second chooses between Dark and Arena.
    EXPECT_EQ(Enemy::LootKind(false, true), BT::Standard);
    EXPECT_EQ(Enemy::LootKind(true, true), BT::Dark);
    EXPECT_EQ(Enemy::LootKind(true, false), BT::Arena);
}

struct LootCase {
    const char* name;
    bool dark, arena;
    ET type;
    // A range of {0, 0} requires that tally to stay at exactly 0, so coins landing in the wrong
    // one are noticed. Dark and arena battles are tested with bosses because those always drop the
    // alternative coins; an ordinary enemy draws its kind, and its coins could land in either
    // tally.
    int gold[2], darkGold[2], arenaCoins[2];  // inclusive ranges
};

class EnemyLootTest : public EnemyDeathTest, public ::testing::WithParamInterface<LootCase> {};

// The battle kind is set before the spawn, since the slot's set-up decides which coins it will
// drop. Then the order is that of play: the death runs to its end, the reveal breaks the
// tombstone, and the coins fly to the tallies.
TEST_P(EnemyLootTest, RevealedCoinsLandInTheBattlesTallies) {
    const LootCase& c = GetParam();
    StateManager::SetDarkMode(c.dark);
    StateManager::SetIsArenaBattle(c.arena);
    Enemy* e = SpawnEnemy(c.type, 0);
    Die(e);
    ASSERT_EQ(LevelManager::DeadEnemies.size(), 1u);
    e->StartCoroutine(e->RevealPrize());
    Seconds(0.45);
    EXPECT_GT(e->Tombstone->GetColor().r, 1) << "the tombstone flashes over-bright";
    EXPECT_LT(e->Tombstone->GetColor().a, 1) << "and fades out";
    SecondsUntil([&] { return !e->gameObject().ActiveSelf(); });
    EXPECT_FALSE(e->Tombstone->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(e->Tombstone->transform().LocalScale().x, 2);
    // The slot is switched off before the coins arrive, so the tallies may be read only after this
    // further wait.
    Seconds(3);  // every coin has landed
    EXPECT_GE(BattleStatsProfile::Gold(), c.gold[0]) << c.name;
    EXPECT_LE(BattleStatsProfile::Gold(), c.gold[1]) << c.name;
    EXPECT_GE(BattleStatsProfile::DarkGold(), c.darkGold[0]) << c.name;
    EXPECT_LE(BattleStatsProfile::DarkGold(), c.darkGold[1]) << c.name;
    EXPECT_GE(BattleStatsProfile::ArenaCoins(), c.arenaCoins[0]) << c.name;
    EXPECT_LE(BattleStatsProfile::ArenaCoins(), c.arenaCoins[1]) << c.name;
    EXPECT_EQ(BattleStatsProfile::Gold() + BattleStatsProfile::DarkGold() + BattleStatsProfile::ArenaCoins() > 0, true);
}

INSTANTIATE_TEST_SUITE_P(
    Battles, EnemyLootTest,
    ::testing::Values(LootCase{"lightEnemy", false, false, ET::Blob, {5, 9}, {0, 0}, {0, 0}},
                      LootCase{"lightBoss", false, false, ET::Boss_Blob, {15, 19}, {0, 0}, {0, 0}},
                      LootCase{"darkBoss", true, false, ET::Boss_Blob, {0, 0}, {7, 9}, {0, 0}},
                      LootCase{"arenaBoss", false, true, ET::Boss_Blob, {0, 0}, {0, 0}, {15, 19}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyDeathTest, AlternativeCoinsFollowTheOddsOfTheBattle) {
    // Boss and dark pictures are looked up in these atlases, so both point to the test's own art
    // before the set-ups that need them.
    LevelManager::BossAtlas = LevelManager::DarkPointAtlas = CombatantArt::AtlasName;
    struct Case {
        const char* name;
        bool dark, arena;
        double odds;
    };
    for (const Case& c : {Case{"dark", true, false, 0.35}, Case{"arena", false, true, 0.2}, Case{"light", false, false, 0}}) {
        StateManager::SetDarkMode(c.dark);
        StateManager::SetIsArenaBattle(c.arena);
        Enemy* e = SpawnEnemy(ET::Blob, 0);
        int alternative = 0;
        const int draws = 1000;
        for (int i = 0; i < draws; ++i) {
            // Each set-up draws the coin kind again, so one slot can serve for all draws.
            e->InitEnemy(ET::Blob, {0, 0, 0}, Level(), 0);
            alternative += e->dropAlternativeCoins ? 1 : 0;
        }
        // For odds of 0.35 over 1000 draws the standard deviation is about 0.015, so 0.05 leaves
        // room for more than three of them. Odds of 0 give exactly 0.
        EXPECT_NEAR(static_cast<double>(alternative) / draws, c.odds, 0.05) << c.name;
        e->InitEnemy(ET::Boss_Blob, {0, 0, 0}, Level(), 0);
        EXPECT_EQ(e->dropAlternativeCoins, c.dark || c.arena) << c.name << ": a boss always drops them";
        LevelManager::Enemies.clear();
    }
}

// The second notice is logged and does not enter the enemy in DeadEnemies again, but the animation
// still runs. The first death is played out beforehand, so the 1 in the counter belongs to the
// second alone, and it has to fall back to 0 or waiting code would be stuck.
TEST_F(EnemyDeathTest, ASecondKillNoticeStillPlaysTheDeathWithoutCountingTwice) {
    LogCapture log;
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    Die(e);
    Kill(e);
    EXPECT_EQ(log.Count("ENEMY ALREADY DEAD: Blob"), 1);
    EXPECT_EQ(LevelManager::DeadEnemies.size(), 1u);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 1) << "the death plays again";
    SecondsUntil([] { return Enemy::EnemyAnimationCounter == 0; });
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0);
}

}  // namespace
}  // namespace qm::test
