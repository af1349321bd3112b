// Enemy attacks: the timing of one attack under a fixed frame time, the alternation of plain
// attacks and skills, each skill's effect with its numbers, the wait for the heroes'
// attacks, the game-over guard, the turn report's tally and the board attack's slime.
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/EnemyTurnReport.h"
#include "battle/combatants/HealthBar.h"
#include "platform/core/Time.h"
#include "framework/core/StandInCalls.h"
#include "tests/battle/combatant_test_support.h"

namespace qm::test {
namespace {

using ET = Enums::EnemyType;

// The combatants' table plus a stinger and a paralyser:
//   Bee (Yellow) 9 damage, 60 health, pace 2; Spider (Purple) 12, 80, pace 3.
class EnemyAttackTest : public CombatantTest {
protected:
    // The stat table is overridden before EnemyDB::Clear, so rows looked up from here on come from
    // this text. Its first two lines are a header and a filler row, not enemies. Team health
    // starts at 1000, far above what these attacks deal together, so the game-over guard stays out
    // of the way unless a test lowers the health itself.
    void SetUp() override {
        CombatantTest::SetUp();
        Resources::SetOverride(EnemyDB::DataPath,
                               "type,damage,health,pace,prefix,tile\nskip\n"
                               "Blob,10,100,3,blob,Red\nMushroom,20,50,1,mushroom,Yellow\n"
                               "Snake,5,40,2,snake,Blue\nBoss_Blob,30,500,2,boss_blob,Red\n"
                               "Bee,9,60,2,bee,Yellow\nSpider,12,80,3,spider,Purple\n");
        EnemyDB::Clear();
        EnemyTurnReport::Reset();
        StandInCalls::Clear();
        BattleStatsProfile::TeamHealth = 1000;
        BattleStatsProfile::SetCurrentHealth(1000);
        // Amount and time are pushed together, so dealt[i] and dealtAt[i] describe the same
        // notice. The time is taken against the value told has when the hit lands, not when the
        // attack began.
        damage = Events::Instance()->On_Enemy_Deal_Damage.Subscribe([this](int dmg) {
            dealt.push_back(dmg);
            dealtAt.push_back(Time::Now() - told);
        });
    }
    void TearDown() override {
        EnemyTurnReport::Reset();
        StandInCalls::Clear();
        CombatantTest::TearDown();
    }

    // Raises the attack notice for the enemy, as the turn does; times are measured from here.
    void Tell(Enemy* e) {
        // The start time is stored before the notice is raised, because the attack begins inside
        // the notice and later hits are measured against told.
        told = Time::Now();
        Events::Instance()->BATTLE_ENEMY_ATTACK(e->GetHandle<Enemy>());
    }
    // Seconds from the notice until the enemies' animations are over.
    double UntilSettled() {
        // The counter is shared by all enemies, so with overlapping attacks this waits for the
        // last one to finish. The result still counts from the latest Tell. If no attack has
        // started, the counter is already 0 and the wait has nothing to wait for.
        SecondsUntil([] { return Enemy::EnemyAnimationCounter == 0; });
        return Time::Now() - told;
    }

    std::vector<int> dealt;
    std::vector<double> dealtAt;
    float told = 0;
    // Declared after the vectors, so it is destroyed before them; its callback writes to both.
    Subscription damage;
};

// One row of the timing table. The times are sums of the attack's steps, so a change to one step
// moves each row that contains it.
struct AttackCase {
    const char* name;
    ET type;
    bool skill;
    int dealt;       // the damage notice's amount
    // A plain attack lands at 0.2 + 0.15 + 0.1 + 0.2 = 0.65. A skill puts 0.6 in front, giving
    // 1.25 for the heal and the sting. The paralysis replaces the last two steps by 0.25 + 0.1,
    // giving 0.6 + 0.35 + 0.35 = 1.3.
    double landsAt;  // seconds after the notice
    // The end does not depend on the effect: 0.2 + 0.15 + 0.4 + 0.3 = 1.05, or 1.65 with the
    // skill's 0.6. That is why the paralysis lands later than the sting but ends at the same
    // moment.
    double endsAt;   // EnemyAnimationCounter back to 0
};

class EnemyAttackTimingTest : public EnemyAttackTest, public ::testing::WithParamInterface<AttackCase> {};

// Runs one attack from the notice to the counter's return to 0. Two heroes are in the team because
// the paralysis row needs someone to pick; the other rows run with the same team so that the rows
// differ in the attack alone.
TEST_P(EnemyAttackTimingTest, DamageLandsOnTimeAndTheCounterHoldsToTheEnd) {
    const AttackCase& c = GetParam();
    SetUpHero(TT::Purple, 1, 10, 0);
    SetUpHero(TT::Red, 2, 10, 1);
    Enemy* e = SpawnEnemy(c.type, 0);
    // Set after the spawn, so the row decides between plain attack and skill, whatever the set-up
    // left in the flag.
    e->skillTime = c.skill;
    const Vec3 rest = e->transform().LocalPosition();
    Tell(e);
    // Checked before any frame has run: whoever waits for the counter to reach 0 right after the
    // notice must not find it still at 0.
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 1) << "the attack counts itself at once";
    const double ended = UntilSettled();
    ASSERT_EQ(dealt.size(), 1u) << "one damage notice per attack";
    EXPECT_EQ(dealt[0], c.dealt);
    // Waits end on frame boundaries, so a step can finish up to a frame late; one and a half
    // frames allow for that without hiding a missing step.
    EXPECT_NEAR(dealtAt[0], c.landsAt, 1.5 * kFrame);
    EXPECT_NEAR(ended, c.endsAt, 1.5 * kFrame);
    EXPECT_EQ(e->transform().LocalPosition(), rest) << "back at its rest point";
    EXPECT_EQ(e->skillTime, !c.skill) << "plain attacks and skills alternate";
    // The recorded call includes the type's name, so a title shown for another enemy would not be
    // counted. A plain attack must leave the count at 0.
    EXPECT_EQ(StandInCalls::Count("CinematicManager.ShowEnemySkillTitle " + Enums::ToString(c.type)), c.skill ? 1 : 0);
}

// Plain: lunge 0.2 + 0.15, then 0.1 + 0.2 to the hit; the sequence lasts 0.2 + 0.15 + 0.4 + 0.3.
// Skills: 0.6 s more before the lunge. Heal: 0.3 s of frames. Sting: 0.1 + 0.2, 9 x 1.25 = 11.25
// gives 11. Paralysis: 0.25 + 0.1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyAttackTimingTest,
    ::testing::Values(AttackCase{"plainBite", ET::Blob, false, 10, 0.65, 1.05},
                      AttackCase{"plainSting", ET::Bee, false, 9, 0.65, 1.05},
                      AttackCase{"heal", ET::Mushroom, true, 20, 1.25, 1.65},
                      AttackCase{"sting", ET::Bee, true, 11, 1.25, 1.65},
                      AttackCase{"paralysis", ET::Spider, true, 12, 1.3, 1.65}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one plain attack at 0, 0.25, 0.6 and 0.8 s. The points are chosen between the steps: the
// lunge is complete at 0.2, the bite's frames run from 0.45 to 0.75, and the enemy is back at rest
// by 1.05.
TEST_F(EnemyAttackTest, LungesFortyUnitsDownAndShowsTheAlarmMeanwhile) {
    Enemy* e = SpawnEnemy(ET::Blob, 0);
    e->skillTime = false;
    const Vec3 rest = e->transform().LocalPosition();
    Tell(e);
    // No frame has passed since the notice, so this and the next three checks cover what the
    // attack does at once, before its first wait.
    EXPECT_FLOAT_EQ(e->AttackTurnLabel->Alpha(), 0);
    EXPECT_FALSE(e->AttackTurnNode->ActiveSelf());
    EXPECT_TRUE(e->AttackAlarmNode->ActiveSelf());
    EXPECT_EQ(Hero::LastType, TT::Red) << "effects take the enemy's colour";
    Seconds(0.25);
    EXPECT_NEAR(e->transform().LocalPosition().y, rest.y - 40, 1e-3f);
    EXPECT_EQ(e->OffsetNode->transform().LocalPosition(), (Vec3{0, 0, 0})) << "no attack frames yet";
    Seconds(0.35);  // the bite's frames began at 0.45 s
    EXPECT_EQ(e->OffsetNode->transform().LocalPosition(), (Vec3{-1, -1, 0})) << "Blob's attack offset";
    Seconds(0.2);  // past the 0.75 s mark: frames over, alarm off
    EXPECT_TRUE(e->AttackTurnNode->ActiveSelf());
    EXPECT_FALSE(e->AttackAlarmNode->ActiveSelf());
    EXPECT_EQ(e->OffsetNode->transform().LocalPosition(), (Vec3{0, 0, 0}));
    UntilSettled();
    EXPECT_EQ(e->transform().LocalPosition(), rest);

    // The next notice (to any enemy) makes the countdown label opaque again.
    Enemy* other = SpawnEnemy(ET::Snake, 1);
    // The notice names the Snake, yet it is the Blob's label that is checked: enemies react to
    // notices meant for others as well. Without this the label would keep the alpha of 0 from the
    // Blob's own attack.
    Tell(other);
    EXPECT_FLOAT_EQ(e->AttackTurnLabel->Alpha(), 1);
}

// Two attacks overlap here. The first is held for 0.5 s, so it lands at 0.5 + 0.65 = 1.15 s and
// ends at about 1.55 s, after the second was told at 1.3 s. The second lands at about 1.95 s, and
// the counter reaches 0 only when both are over.
TEST_F(EnemyAttackTest, WaitsForHeroAttacksAndDamageLabelsBeforeItLunges) {
    Enemy* first = SpawnEnemy(ET::Blob, 0);
    Enemy* second = SpawnEnemy(ET::Snake, 1);
    first->skillTime = second->skillTime = false;
    const Vec3 rest = first->transform().LocalPosition();
    // Raised by hand in place of a real hero attack. The enemy's attack is already counted while
    // it waits, but its position must not change.
    Hero::HeroAttackCounter = 1;  // a hero attack is still striking
    Tell(first);
    Seconds(0.5);
    EXPECT_EQ(first->transform().LocalPosition(), rest) << "no lunge while a hero attack runs";
    Hero::HeroAttackCounter = 0;
    // Written as a difference so that the second notice falls 1.3 s after the first, whatever the
    // length of the earlier wait.
    Seconds(1.3 - 0.5);
    // The turn tells the next enemy 1.3 s after the first.
    Tell(second);
    UntilSettled();
    ASSERT_EQ(dealt, (std::vector<int>{10, 5}));
    // The first hit landed before the second Tell moved told, so its time still counts from the
    // first notice.
    EXPECT_NEAR(dealtAt[0], 0.5 + 0.65, 1.5 * kFrame) << "the first waited 0.5 s";
    EXPECT_NEAR(dealtAt[1], 0.65, 1.5 * kFrame) << "the second lunged at once";
}

// Health goes from 15 to 5 with the first hit, and the second would take it to -5 but stops at 0.
// The guard looks at the health when an attack is told, not when it lands: the second enemy is
// told at 0.5 s, with 15 still left, so its hit is dealt although it exceeds what remains.
TEST_F(EnemyAttackTest, NoAttackOnceTheTeamHealthIsZero) {
    GameObject* barObject = GameObject::Create("HealthBar", root).Get();
    barObject->AddComponent<HealthBar>();
    // Set before the bar's first frame, since the current health is taken from it then.
    BattleStatsProfile::TeamHealth = 15;
    Frames(1);  // the bar's first frame: current health 15
    Enemy* a = SpawnEnemy(ET::Blob, 0);
    Enemy* b = SpawnEnemy(ET::Blob, 1);
    a->skillTime = b->skillTime = false;
    Tell(a);
    Seconds(0.5);
    Tell(b);  // b is told while a's hit has not landed yet: both strike
    UntilSettled();
    EXPECT_EQ(dealt, (std::vector<int>{10, 10}));
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 0) << "never below 0";
    Enemy* c = SpawnEnemy(ET::Blob, 2);
    Tell(c);
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0) << "the game is over: no attack starts";
    // The third enemy's skillTime was not set, so the wait covers the latest landing time of
    // either kind, 1.3 s.
    Seconds(1.5);
    EXPECT_EQ(dealt.size(), 2u);
}

// Each active enemy gains twice the healer's damage, here 40: the healer goes from 5 to 45, the
// Blob from 30 to 70, and the Snake from 25 to 65, cut to its maximum of 40. The damage to the
// team is dealt once, however many enemies were healed.
TEST_F(EnemyAttackTest, HealerHealsEveryActiveEnemyUpToItsMaximumAndStillDamages) {
    Enemy* healer = SpawnEnemy(ET::Mushroom, 0);  // 20 damage: heals 40
    Enemy* blob = SpawnEnemy(ET::Blob, 1);
    Enemy* snake = SpawnEnemy(ET::Snake, 2);
    Enemy* gone = SpawnEnemy(ET::Blob, 3);
    healer->SetHealth(5);
    blob->SetHealth(30);
    snake->SetHealth(25);  // of 40
    gone->SetHealth(10);
    // Cleared after the spawn, because setting up a slot makes it active.
    gone->Active = false;
    healer->skillTime = true;
    Tell(healer);
    UntilSettled();
    EXPECT_EQ(healer->Health(), 45) << "the healer heals itself too";
    EXPECT_EQ(blob->Health(), 70);
    EXPECT_EQ(snake->Health(), 40) << "capped at its maximum";
    EXPECT_EQ(gone->Health(), 10) << "inactive enemies are not healed";
    EXPECT_EQ(dealt, (std::vector<int>{20}));
    // The number shown is the full heal, not the health gained: the Snake's label reads 40
    // although it gained 15.
    EXPECT_EQ(StandInCalls::Count("FXManager.ShowDamageNumberFX 40 Green crit"), 3);
    EXPECT_EQ(StandInCalls::Count("FXManager.ShowExtraText Green HEAL"), 3);
    // The blink and the shake belong to the hit on the team, so they come once per attack and not
    // once per healed enemy.
    EXPECT_EQ(StandInCalls::Count("CinematicManager.BlinkTinter Red"), 1);
    EXPECT_EQ(StandInCalls::Count("CinematicManager.ShakeGrid 7 0.4"), 1);
}

TEST_F(EnemyAttackTest, StingShowsNoHitTakenFeedback) {
    Enemy* bee = SpawnEnemy(ET::Bee, 0);
    bee->skillTime = true;
    Tell(bee);
    UntilSettled();
    EXPECT_EQ(dealt, (std::vector<int>{11}));
    EXPECT_EQ(StandInCalls::Count("CinematicManager.BlinkTinter Red"), 0);
    // The factor is 1.25 and the fraction is dropped: 8 gives exactly 10. Below 4 the bonus is
    // less than one point, so such a sting deals its plain damage.
    EXPECT_EQ(Enemy::StingDamage(8), 10);
    EXPECT_EQ(Enemy::StingDamage(3), 3) << "3.75 truncates";
}

// The test leaves open which hero is picked and checks only that the number is one. The attack
// deals its unchanged damage of 12 besides the paralysis.
TEST_F(EnemyAttackTest, ParalysisPicksOneHeroOfTheTeam) {
    std::vector<Hero*> heroes{SetUpHero(TT::Purple, 1, 10, 0), SetUpHero(TT::Red, 2, 10, 1),
                              SetUpHero(TT::Blue, 3, 10, 2)};
    Enemy* spider = SpawnEnemy(ET::Spider, 0);
    spider->skillTime = true;
    Tell(spider);
    UntilSettled();
    int paralysed = 0;
    for (Hero* h : heroes) paralysed += h->IsParalyzed() ? 1 : 0;
    EXPECT_EQ(paralysed, 1);
    EXPECT_EQ(dealt, (std::vector<int>{12}));
    EXPECT_EQ(StandInCalls::Count("CinematicManager.BlinkTinter Red"), 1);
}

// The skill needs a board to throw its slime at, and this fixture has none. The failure must cost
// the attack its damage but not its end: the sequence still runs its 1.65 s, the counter returns
// to 0 so that waiting code can go on, and the flag flips so that the next attack is a plain one.
TEST_F(EnemyAttackTest, BoardAttackWithoutABoardDealsNothingAndStillEndsItsTurn) {
    // Created before the attack so that the message is caught.
    LogCapture log;
    Enemy* blob = SpawnEnemy(ET::Blob, 0);
    blob->skillTime = true;
    Tell(blob);
    const double ended = UntilSettled();
    EXPECT_EQ(log.Count("SLIME IS BROKEN!"), 1);
    EXPECT_TRUE(dealt.empty());
    EXPECT_NEAR(ended, 1.65, 1.5 * kFrame);
    EXPECT_FALSE(blob->skillTime) << "the next attack is a plain one";
    Tell(blob);
    UntilSettled();
    // One entry after two attacks: the failed skill added none.
    EXPECT_EQ(dealt, (std::vector<int>{10}));
}

// The tally is found by the enemy's place, compared with waveIndex. Entries 1 and 2 are identical,
// so only their order decides that the first of them gets the damage.
TEST_F(EnemyAttackTest, DamageIsTalliedOnTheEntryOfTheEnemysPlace) {
    EnemyTurnReport::enemyHit = {{{"enemyID", 0}, {"waveIndex", 0}, {"damage", 0}},
                                 {{"enemyID", 6}, {"waveIndex", 1}, {"damage", 0}},
                                 {{"enemyID", 6}, {"waveIndex", 1}, {"damage", 0}}};
    Enemy* snake = SpawnEnemy(ET::Snake, 1);
    snake->skillTime = false;
    Tell(snake);
    UntilSettled();
    // Adds to the tally instead of replacing it: 5 from the attack and 7 from this call make the
    // 12 expected below.
    snake->SetEnemyDamageForDataUpLoading(7);
    EXPECT_EQ(EnemyTurnReport::enemyHit[0].at("damage"), 0);
    EXPECT_EQ(EnemyTurnReport::enemyHit[1].at("damage"), 12) << "the first entry of its place";
    EXPECT_EQ(EnemyTurnReport::enemyHit[2].at("damage"), 0);

    Enemy* far = SpawnEnemy(ET::Blob, 4);
    far->SetEnemyDamageForDataUpLoading(9);  // no entry of place 4: nothing changes
    EXPECT_EQ(EnemyTurnReport::enemyHit[1].at("damage"), 12);
}

// A static lookup, so no scene is needed. Numbered, boss and arena forms are listed because each
// is an enum value of its own and has to be mapped separately. Types without a projectile,
// ET::None and a value outside the enum all give FX::None.
TEST(EnemyProjectileTable, ProjectileByEnemyType) {
    using FX = Enums::AnimatedFXtype;
    const std::vector<std::pair<ET, FX>> table = {
        {ET::Blob, FX::BlobSlime},           {ET::Blob3, FX::BlobSlime},       {ET::Frog2, FX::BlobSlime},
        {ET::ArenaDuck3, FX::BlobSlime},     {ET::Boss_Ptero, FX::BlobSlime},  {ET::ArenaBoss_Fish, FX::BlobSlime},
        {ET::Snake2, FX::SpikedBall},        {ET::Stego3, FX::SpikedBall},     {ET::ArenaCat, FX::SpikedBall},
        {ET::Boss_Croc, FX::SpikedBall},     {ET::ArenaBoss_Dog, FX::SpikedBall}, {ET::Mushroom, FX::None},
        {ET::Boss_Mushroom, FX::None},       {ET::ArenaBoss_Rhino, FX::None},  {ET::None, FX::None},
        {static_cast<ET>(-1), FX::None}};
    for (const auto& [type, fx] : table)
        EXPECT_EQ(Enemy::TileAttackTypeByEnemyType(type), fx) << Enums::ToString(type);
}

// A board with an enemy slot and heroes from the combatants' art.
class EnemyBoardAttackTest : public BoardTest {
protected:
    // The stat table and the art have to be ready before a test spawns anyone, and the board has
    // to be open before it is painted. The damage callback keeps amounts alone, as these tests do
    // not measure time.
    void SetUp() override {
        BoardTest::SetUp();
        HintsOff();
        Resources::SetOverride(EnemyDB::DataPath,
                               "type,damage,health,pace,prefix,tile\nskip\n"
                               "Blob,10,100,3,blob,Red\nSpider,12,80,3,spider,Purple\n");
        EnemyDB::Clear();
        CombatantArt::Register();
        BattleStatsProfile::TeamHealth = 1000;
        BattleStatsProfile::SetCurrentHealth(1000);
        OpenBoard();
        // R2 to G6 in the last row are the five tiles with a multiplier above 1 that the slime
        // test expects to find untouched.
        Paint({"R Y B P G R Y", "Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "R2 Y3 B4 P5 G6 H X"});
        damage = Events::Instance()->On_Enemy_Deal_Damage.Subscribe([this](int dmg) { dealt.push_back(dmg); });
    }

    // Adds the enemy to LevelManager::Enemies itself, then runs one frame so that the new object
    // has had its first frame before InitEnemy fills the slot.
    Enemy* Spawn(Enums::EnemyType type) {
        GameObject* o = Templates::Instantiate(CombatantArt::EnemyTemplatePath, root).Get();
        Enemy* e = o->GetComponent<Enemy>();
        LevelManager::Enemies.push_back(e->GetHandle<Enemy>());
        Frames(1);
        LevelData level;
        e->InitEnemy(type, {0, 0, 0}, level, 0);
        return e;
    }
    // Unlike Spawn, this adds nothing to LevelManager::Heroes; the paralysis test clears that list
    // before calling it and relies on the hero's own set-up to fill it again. Index counts from 1,
    // so place 0 gets index 1.
    Hero* AddHero(TT colour, int place) {
        GameObject* o = GameObject::Create("Hero" + std::to_string(place), root).Get();
        CombatantArt::BuildHero(*o);
        Hero* h = o->GetComponent<Hero>();
        auto d = std::make_shared<HeroData>();
        d->TileType = colour;
        d->Index = place + 1;
        d->Prefix = "Hero";
        d->Stars = 3;
        d->Level = 1;
        d->_damage = 10;
        d->_hp = 100;
        d->_recovery = 10;
        d->SetAmuletBoost(1.0f);
        h->InitHero(d, place);
        return h;
    }
    // Forces the skill, then steps frame by frame until the counter is back at 0. The limit of 600
    // frames lets a counter that never falls end in failed checks instead of an endless loop.
    void Attack(Enemy* e) {
        e->skillTime = true;
        Events::Instance()->BATTLE_ENEMY_ATTACK(e->GetHandle<Enemy>());
        for (int i = 0; i < 600 && Enemy::EnemyAnimationCounter > 0; ++i) Frames(1);
    }
    static int Count(const std::function<bool(const Tile&)>& what) {
        int n = 0;
        // The condition groups as (t && what(*t)), so empty cells count as 0 and the predicate is
        // not called on a null tile.
        for (const Tile* t : Grid::AllTiles()) n += t && what(*t) ? 1 : 0;
        return n;
    }

    std::vector<int> dealt;
    Subscription damage;
};

TEST_F(EnemyBoardAttackTest, SlimesOnePlainTileAndDealsItsDamage) {
    Enemy* blob = Spawn(Enums::EnemyType::Blob);
    // Taken before the attack, because the slimed tile stops being counted as plain. One slime and
    // one plain tile fewer together show which kind was picked.
    const int plainBefore = Count([](const Tile& t) { return t.Specialty() == TS::Standard && t.Multiplier() == 1; });
    Attack(blob);
    EXPECT_EQ(dealt, (std::vector<int>{10}));
    EXPECT_EQ(Count([](const Tile& t) { return t.TileType == TT::Slime; }), 1);
    EXPECT_EQ(Count([](const Tile& t) { return t.Specialty() == TS::Standard && t.Multiplier() == 1; }),
              plainBefore - 1)
        << "the slimed tile was a plain one";
    EXPECT_EQ(Count([](const Tile& t) { return t.Multiplier() > 1; }), 5) << "power tiles are never picked";
}

// A paralysed hero switches off the tiles of his colour only if no other hero in the team shares
// it. With two purple heroes one is still able to use them, so no tile may change.
TEST_F(EnemyBoardAttackTest, ParalysisReachesTheTilesOnlyForTheColoursOnlyHero) {
    struct Case {
        const char* name;
        std::vector<TT> team;
        bool tilesOff;
    };
    for (const Case& c : {Case{"only purple hero", {TT::Purple}, true},
                          Case{"two purple heroes", {TT::Purple, TT::Purple}, false}}) {
        // Painted anew for each case, so that icons switched off by the first case cannot be
        // counted in the second. The layout has seven purple tiles and no power tiles.
        Paint({"R Y B P G R Y", "Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "R Y B P G R Y"});
        LevelManager::Heroes.clear();
        for (std::size_t i = 0; i < c.team.size(); ++i) AddHero(c.team[i], static_cast<int>(i));
        Enemy* spider = Spawn(Enums::EnemyType::Spider);
        Attack(spider);
        int paralysed = 0;
        for (const Handle<Hero>& h : LevelManager::Heroes) paralysed += h.Get() && h->IsParalyzed() ? 1 : 0;
        EXPECT_EQ(paralysed, 1) << c.name;
        // A switched-off tile is recognised by its icon's sprite; tiles without an icon are left
        // out before the name is read.
        const int off = Count([](const Tile& t) {
            return t.TileType == TT::Purple && t.Icon.Get() && t.Icon->SpriteName() == "Purple_tileicon_00_off";
        });
        EXPECT_EQ(off > 0, c.tilesOff) << c.name;
        if (c.tilesOff) {
            // Finding some tiles off is not enough: the number has to match all purple tiles on
            // the board.
            EXPECT_EQ(off, Count([](const Tile& t) { return t.TileType == TT::Purple; })) << c.name;
        }
    }
}

}  // namespace
}  // namespace qm::test
