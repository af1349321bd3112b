// The enemy slot: scaled health and damage, the attack-turn countdown over move ends and
// stuns, the walk-in, hits with their counting label and the kill threshold, and the tap
// that picks the heroes' target.
#include "tests/battle/combatant_test_support.h"

namespace qm::test {
namespace {

using ET = Enums::EnemyType;

class EnemyTest : public CombatantTest {
protected:
    // Marks a move as in progress and then ends it, so each call gives one complete move end and
    // tests can call it several times in a row.
    static void FinishMove() {
        Events::SetMoveInProgress(true);
        Events::Instance()->BATTLE_FINISH_MOVE();
    }
};

// Blob: 10 damage, 100 health.
struct StatCase {
    const char* name;
    bool dark, arena, diagonals;
    // Adds a share of index times base to the base, with different shares for light and dark
    // battles. Index 2 and base health 100 make the 200 in the cases below. The arena leaves it
    // out: index 7 still gives 100 health and 10 damage.
    int globalIndex;
    // Multiply the base value. Diagonals then multiply once more, health by 1.2 and damage by 1.1,
    // and the result is rounded to a whole number.
    float attackBoost, healthBoost;
    int health, damage;
};

class EnemyStatsTest : public EnemyTest, public ::testing::WithParamInterface<StatCase> {};

// Battle kind and diagonals are set before the spawn, because the slot works out its health and
// damage during its set-up. Health starts at its maximum, so the bar must be full for each row.
TEST_P(EnemyStatsTest, HealthAndDamageAreScaledByLevelBoostsAndDiagonals) {
    const StatCase& c = GetParam();
    StateManager::SetDarkMode(c.dark);
    StateManager::SetIsArenaBattle(c.arena);
    UserProfile::SetIsDiagonals(c.diagonals);
    Enemy* e = SpawnEnemy(ET::Blob, 0, Level(c.globalIndex, c.attackBoost, c.healthBoost));
    EXPECT_EQ(e->_hCap, c.health);
    EXPECT_EQ(e->Health(), c.health);
    EXPECT_EQ(e->damage, c.damage);
    EXPECT_FLOAT_EQ(e->HealthBarSprite->FillAmount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyStatsTest,
    ::testing::Values(StatCase{"plain", false, false, false, 0, 1, 1, 100, 10},
                      StatCase{"diagonals", false, false, true, 0, 1, 1, 120, 11},
                      // 0.16 x 200 + 100 = 132; 0.16 x 20 + 10 = 13.2
                      StatCase{"lightIndex2", false, false, false, 2, 1, 1, 132, 13},
                      // 0.7 x 200 + 100 = 240; 0.3 x 20 + 10 = 16
                      StatCase{"darkIndex2", true, false, false, 2, 1, 1, 240, 16},
                      StatCase{"arenaIgnoresTheIndex", false, true, false, 7, 1, 1, 100, 10},
                      // round(1.1 x (1.5 x 10)) = round(16.5) = 16 in single precision (halves to
                      // even); round(1.2 x (2.5 x 100)) = 300
                      StatCase{"boostsAndDiagonals", false, false, true, 0, 1.5f, 2.5f, 300, 16}),
    [](const auto& info) { return std::string(info.param.name); });

// The countdown starts at pace plus place, so Blobs with pace 3 at places 0 to 2 show 3, 4 and 5.
// It starts one lower in a later wave, or when the level index, counted from 0, belongs to a third
// level that is not a boss level. The enemies thus attack one after another instead of all at
// once.
TEST_F(EnemyTest, CountdownStartsByPlaceInTheWaveLessOneLaterOrOnEveryThirdLevel) {
    struct Case {
        const char* name;
        int levelIndex;
        bool bossLevel;
        int wave;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{"first wave, level 0", 0, false, 0, {3, 4, 5}},
                          Case{"third level", 2, false, 0, {2, 3, 4}},
                          Case{"third level, boss", 2, true, 0, {3, 4, 5}},
                          Case{"later wave", 0, false, 1, {2, 3, 4}}}) {
        // Emptied for each case, so the three slots of the case before do not remain in the list.
        LevelManager::Enemies.clear();
        LevelManager::CurrentLevelIndex = c.levelIndex;
        LevelManager::IsBossLevel = c.bossLevel;
        LevelManager::currentWaveIndex = c.wave;
        std::vector<int> shown;
        for (int k = 0; k < 3; ++k) {
            Enemy* e = SpawnEnemy(ET::Blob, k);
            shown.push_back(e->AttackTurn());
            EXPECT_EQ(e->AttackTurnLabel->Text(), std::to_string(e->AttackTurn())) << c.name;
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(EnemyTest, CountdownWrapsToThePaceNeverShowingZero) {
    // A later wave takes one off the start, which brings an enemy of pace 1 to 0 and so reaches
    // the wrap.
    LevelManager::currentWaveIndex = 1;
    Enemy* quick = SpawnEnemy(ET::Mushroom, 0);  // pace 1: 1 - 1 = 0 wraps to 1
    EXPECT_EQ(quick->AttackTurn(), 1);
    EXPECT_TRUE(quick->AttackTurnBlinker->Enabled());
    EXPECT_EQ(quick->AttackTurnArrow->GetColor(), ColorList::AttackTurnDanger);

    // 2 + 1 - 1 = 2, one move before the danger state: the arrow has its warning colour but does
    // not blink yet.
    Enemy* snake = SpawnEnemy(ET::Snake, 1);  // pace 2 + place 1 - 1
    EXPECT_EQ(snake->AttackTurn(), 2);
    EXPECT_FALSE(snake->AttackTurnBlinker->Enabled());
    EXPECT_EQ(snake->AttackTurnArrow->GetColor(), ColorList::AttackTurnWarning);

    // The Mushroom would go from 1 to 0 and starts again at its pace, which is 1, so it attacks at
    // each move end. The Snake goes from 2 to 1 here and back to its pace of 2 at the next move
    // end.
    FinishMove();
    EXPECT_EQ(quick->AttackTurn(), 1) << "1 becomes the pace at the move's end";
    EXPECT_EQ(snake->AttackTurn(), 1);
    EXPECT_TRUE(snake->AttackTurnBlinker->Enabled());
    FinishMove();
    EXPECT_EQ(snake->AttackTurn(), 2);
    EXPECT_EQ(Enemy::IndicatorColor(0), Color::Clear());
    EXPECT_EQ(Enemy::IndicatorColor(3), ColorList::AttackTurnNormal);
}

// An enemy that appears after the game has started does so during a move that is not its own to
// count. The end of that move leaves it at 3, and the next one takes it to 2. Enemies set up
// before the start count from the first move end.
TEST_F(EnemyTest, EnemySpawnedInPlaySkipsItsFirstMoveEnd) {
    GameManager::GameHasStarted = true;
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    EXPECT_EQ(e->AttackTurn(), 3);
    FinishMove();
    EXPECT_EQ(e->AttackTurn(), 3);
    FinishMove();
    EXPECT_EQ(e->AttackTurn(), 2);
}

// The stun adds one to the countdown, 1 to 2, and hides the HUD behind the stun sign. The next
// move end takes that one back and lifts the stun in the same step, so the enemy is where it was,
// one move later.
TEST_F(EnemyTest, StunDelaysTheNextAttackByOneMove) {
    LevelManager::currentWaveIndex = 1;
    Enemy* e = SpawnEnemy(ET::Snake, 0);  // 2 - 1
    ASSERT_EQ(e->AttackTurn(), 1);
    e->StunEnemy();
    EXPECT_EQ(e->AttackTurn(), 2);
    EXPECT_TRUE(e->stuned);
    EXPECT_TRUE(e->StunNode->ActiveSelf());
    EXPECT_FALSE(e->EnemyHUD->gameObject().ActiveSelf());
    FinishMove();
    EXPECT_EQ(e->AttackTurn(), 1);
    EXPECT_FALSE(e->stuned);
    EXPECT_FALSE(e->StunNode->ActiveSelf());
    EXPECT_TRUE(e->EnemyHUD->gameObject().ActiveSelf());
}

// The countdown would otherwise drop from 3 to 2, and a dead enemy could reach its attack.
TEST_F(EnemyTest, InactiveEnemyIgnoresMoveEnds) {
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    e->Active = false;
    FinishMove();
    EXPECT_EQ(e->AttackTurn(), 3);
}

TEST_F(EnemyTest, WalksInFromTheRightAfterItsDelay) {
    Enemy* e = SpawnEnemy(ET::Blob, 1);  // slot at x 120; the picture is 100 wide
    // The rest point is the slot's x plus half of the picture's width less 12: 120 + 44 = 164.
    EXPECT_FLOAT_EQ(e->OriginalLocalPos.x, 120 + (100 - 12) / 2);
    // The starting point is measured from the slot's x, not from the rest point, so it is 820 and
    // not 864.
    EXPECT_FLOAT_EQ(e->transform().LocalPosition().x, 120 + 700);
    EXPECT_EQ(e->HitPoint(), e->HitArea->transform().Position());
    EXPECT_EQ(e->HitArea->transform().LocalPosition(), (Vec3{-100, 100, 0}));
    // The checks fall at 0.55, 0.9 and 1.25 s: before the delay of 0.6 s is over, during the walk,
    // and after its end.
    e->StartCoroutine(e->AnimateEnemyEntrance(0.6f));
    Seconds(0.55);
    EXPECT_FLOAT_EQ(e->transform().LocalPosition().x, 820) << "waits its delay";
    Seconds(0.35);
    EXPECT_LT(e->transform().LocalPosition().x, 820);
    EXPECT_GT(e->transform().LocalPosition().x, e->OriginalLocalPos.x);
    Seconds(0.35);
    EXPECT_EQ(e->transform().LocalPosition(), e->OriginalLocalPos);
}

// A hit has two parts that end separately. The animation holds EnemyAnimationCounter for about
// half a second, while the damage label holds HeroAttackCounter until it has counted up to the
// full amount. The HUD is hidden meanwhile and comes back once _damageCounter is 0 again.
TEST_F(EnemyTest, HitLowersHealthFlashesAndCountsItsLabel) {
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    e->StartCoroutine(e->GetHit(30, false));
    // Health drops as soon as the coroutine is started, before any frame, so code that follows a
    // hit reads the new value.
    EXPECT_EQ(e->Health(), 70);
    EXPECT_FLOAT_EQ(e->HealthBarSprite->FillAmount(), 0.7f);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 1);
    EXPECT_EQ(Hero::HeroAttackCounter, 1) << "enemy attacks wait for the counting label";
    EXPECT_FLOAT_EQ(e->EnemyHUD->Alpha(), 0);
    Frames(1);
    EXPECT_EQ(e->EnemySprite->SpriteName(), "blob_gethit");
    EXPECT_EQ(e->EnemySprite->GetColor(), ColorList::Bleach());
    // The bleached colour lasts a few frames at most; by the fourth frame the picture has its own
    // colour again, though it still shows the hit pose.
    Frames(3);
    EXPECT_EQ(e->EnemySprite->GetColor(), Color::White());
    ASSERT_FALSE(CombatantFX::Notes().empty());
    EXPECT_FLOAT_EQ(CombatantFX::Notes().back().value, 3);
    EXPECT_FLOAT_EQ(CombatantFX::Notes().back().duration, 0.4f);

    const double took = SecondsUntil([] { return Enemy::EnemyAnimationCounter == 0; });
    // Four frames have already passed, so they are added back before comparing with the whole
    // length of the hit.
    EXPECT_NEAR(took + 4 * kFrame, kFrame + 0.5, 2 * kFrame);
    SecondsUntil([] { return Hero::HeroAttackCounter == 0; });
    EXPECT_EQ(e->DamageCounterLabel->Text(), "30");
    SecondsUntil([&] { return e->_damageCounter == 0; });
    EXPECT_FLOAT_EQ(e->EnemyHUD->Alpha(), 1);
    EXPECT_TRUE(e->Active);
}

TEST_F(EnemyTest, ASlotSetUpDuringAHitLeavesTheCounterAtZeroNotBelow) {
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    e->StartCoroutine(e->GetHit(30, false));
    ASSERT_EQ(Enemy::EnemyAnimationCounter, 1);
    SpawnEnemy(ET::Snake, 1);  // its set-up forces the counter to 0
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0);
    // Long enough for the interrupted hit to finish and give back its count. Since the counter is
    // at 0 already, this must not take it to -1: waits that test for equality with 0 would then
    // not see the end of later animations.
    Seconds(1);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0) << "the hit's end does not take it below 0";
}

// The second hit arrives while the first label is still counting and raises that label's goal from
// 30 to 55. It must not raise HeroAttackCounter again, because one label gives back one count.
TEST_F(EnemyTest, TwoHitsInQuickSuccessionCountOneLabelToTheirSum) {
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    e->StartCoroutine(e->GetHit(30, false));
    Frames(5);
    e->StartCoroutine(e->GetHit(25, false));
    EXPECT_EQ(Hero::HeroAttackCounter, 1) << "one label";
    SecondsUntil([] { return Hero::HeroAttackCounter == 0; });
    EXPECT_EQ(e->DamageCounterLabel->Text(), "55");
    EXPECT_EQ(e->Health(), 45);
}

// The killing flag decides, not the health. The Blob takes 150 of 100 and stops at 0; the boss
// takes 100 of 500 and dies with 400 left, which is logged but does not prevent the kill.
TEST_F(EnemyTest, KillingHitRaisesTheKillEvenWithHealthLeft) {
    LogCapture log;
    Enemy* full = SpawnEnemy(ET::Blob, 0);
    Enemy* tough = SpawnEnemy(ET::Boss_Blob, 1);
    std::vector<Enemy*> killed;
    Subscription s = Events::Instance()->On_Enemy_Killed.Subscribe([&](Handle<Enemy> e) { killed.push_back(e.Get()); });
    LevelManager::TargetedEnemy = full->GetHandle<Enemy>();

    full->StartCoroutine(full->GetHit(150, true));
    tough->StartCoroutine(tough->GetHit(100, true));
    EXPECT_EQ(full->Health(), 0) << "health stops at 0";
    // The enemy is marked at once, but the kill notice follows later, so 0.1 s after the hits
    // nobody has been reported yet.
    EXPECT_TRUE(full->deathRow);
    Seconds(0.1);
    EXPECT_TRUE(killed.empty());
    SecondsUntil([&] { return killed.size() == 2; }, 60);
    EXPECT_EQ(killed, (std::vector<Enemy*>{full, tough}));
    EXPECT_FALSE(full->Active);
    EXPECT_FALSE(tough->Active);
    EXPECT_EQ(tough->Health(), 400);
    EXPECT_EQ(log.Count("ENEMY NOT DED: Boss_Blob"), 1);
    EXPECT_EQ(LevelManager::TargetedEnemy.Get(), nullptr) << "killing the target clears it";
    ASSERT_EQ(LevelManager::DeadEnemies.size(), 2u);

    // A repeated notice for a dead enemy is logged and must not add it to DeadEnemies a second
    // time, since that list would then hold more enemies than died.
    Events::Instance()->BATTLE_KILL_ENEMY(full->GetHandle<Enemy>());
    EXPECT_EQ(log.Count("ENEMY ALREADY DEAD: Blob"), 1);
    EXPECT_EQ(LevelManager::DeadEnemies.size(), 2u);
}

// There is one target at most. Tapping another enemy moves the choice and its highlight, and
// tapping the chosen one again clears both. A tap counts only while the board is ready, outside a
// boss wave and on an active enemy.
TEST_F(EnemyTest, TapPicksClearsAndSwitchesTheTarget) {
    GameManager::SetGameplayState(GS::Ready);
    Enemy* a = SpawnEnemy(ET::Blob, 0);
    Enemy* b = SpawnEnemy(ET::Snake, 1);
    a->OnClick();
    EXPECT_EQ(LevelManager::TargetedEnemy.Get(), a);
    EXPECT_TRUE(a->SelectionHighlight->gameObject().ActiveSelf());
    EXPECT_EQ(a->SelectionHighlight->GetColor(), ColorList::GetFontColor(TT::Red, 1));
    b->OnClick();
    EXPECT_EQ(LevelManager::TargetedEnemy.Get(), b);
    EXPECT_FALSE(a->SelectionHighlight->gameObject().ActiveSelf());
    b->OnClick();
    EXPECT_EQ(LevelManager::TargetedEnemy.Get(), nullptr);
    EXPECT_FALSE(b->SelectionHighlight->gameObject().ActiveSelf());

    struct Blocked {
        const char* name;
        std::function<void()> arrange;
    };
    for (const Blocked& c : {Blocked{"board busy", [] { GameManager::SetGameplayState(GS::Animating); }},
                             Blocked{"boss wave", [] {
                                         LevelManager::IsBossLevel = true;
                                         LevelManager::LevelNewData = std::make_shared<LevelData>(Level());
                                         LevelManager::currentWaveIndex = 1;
                                     }},
                             Blocked{"inactive", [a] { a->Active = false; }}}) {
        // Everything is put back to a state in which a tap would work, and then the case spoils
        // one condition, so a refused tap can be put down to that condition.
        GameManager::SetGameplayState(GS::Ready);
        LevelManager::IsBossLevel = false;
        a->Active = true;
        c.arrange();
        a->OnClick();
        // The target was already cleared above, so null here means that the tap chose nobody.
        EXPECT_EQ(LevelManager::TargetedEnemy.Get(), nullptr) << c.name;
    }
}

// The Crab has no stats, so the set-up stops with a message before it touches the slot. The slot
// stays inactive and its countdown keeps -1, and a later attempt to set the countdown is logged
// and refused instead of reading missing data.
TEST_F(EnemyTest, TypeWithoutARowLeavesTheSlotAsItWas) {
    LogCapture log;
    // Creates the slot without setting it up, so that the failed set-up is the first one it sees.
    Enemy* e = NewEnemy(0);
    e->InitEnemy(ET::Crab, {0, 0, 0}, Level(), 0);
    EXPECT_EQ(log.Count("ENEMY DATA IS NULL. ERROR: LA732"), 1);
    EXPECT_EQ(e->Data(), nullptr);
    EXPECT_FALSE(e->Active);
    e->SetAttackTurn(2);
    EXPECT_EQ(e->AttackTurn(), -1);
    EXPECT_EQ(log.Count("_enemyData IS NULL!!!"), 1);
}

// The prefix goes in front of each frame name, in the idle animation as well as in the hit
// picture. The tint comes from the last wave and not from the dark battle. All of it is decided
// during the set-up, so the globals come before the spawn.
TEST_F(EnemyTest, DarkBattleNamesTheDarkFramesAndLastWaveTintsTheEnemy) {
    StateManager::SetDarkMode(true);
    LevelManager::DarkPointAtlas = CombatantArt::AtlasName;
    LevelManager::LevelNewData = std::make_shared<LevelData>(Level());
    LevelManager::currentWaveIndex = 1;
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    EXPECT_EQ(e->darkPrefix, "dark_");
    EXPECT_EQ(e->spriteAnimation()->NamePrefix(), "dark_blob_idle_");
    EXPECT_TRUE(e->DarkFire->ActiveSelf());
    EXPECT_EQ(e->EnemyColor(), e->NightColor);
    EXPECT_EQ(e->EnemySprite->GetColor(), e->NightColor);
    e->ShowDamagedFace();
    EXPECT_EQ(e->EnemySprite->SpriteName(), "dark_blob_gethit");
}

}  // namespace
}  // namespace qm::test
