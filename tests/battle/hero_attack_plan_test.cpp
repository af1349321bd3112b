// The heroes' attack plan: the damage formula, the choice of targets on simulated health,
// the kills, and the attack phase played over real slots.
#include "battle/combatants/HeroAttackPlan.h"
#include "battle/combatants/HeroAttackQueue.h"
#include "tests/battle/combatant_test_support.h"

namespace qm::test {
namespace {

using Plan = HeroAttackPlan;
using Inputs = HeroAttackPlan::DamageInputs;

Inputs Base() {
    Inputs in;
    in.score = 30;
    in.sameColourHeroes = 2;
    in.matchCount = 1;
    in.heroDamage = 10;
    return in;
}

struct DamageCase {
    const char* name;
    Inputs in;
    bool sameColour;
    int damage;
};

DamageCase With(const char* name, int damage, bool sameColour, const std::function<void(Inputs&)>& change) {
    Inputs in = Base();
    change(in);
    return {name, in, sameColour, damage};
}

class HeroDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(HeroDamageTest, FollowsTheFormula) {
    const DamageCase& c = GetParam();
    EXPECT_EQ(Plan::DamageAgainst(c.in, c.sameColour), c.damage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroDamageTest,
    ::testing::Values(
        // Two red heroes share a red score of 30: 30 / 2 x 10.
        With("sharedScore", 150, false, [](Inputs&) {}),
        With("ownColour", 300, true, [](Inputs&) {}),
        // 3 matches: x 1.3; fewer than 2 matches add nothing.
        With("threeMatches", 195, false, [](Inputs& in) { in.matchCount = 3; }),
        With("noMatches", 150, false, [](Inputs& in) { in.matchCount = 0; }),
        With("twoMatches", 180, false, [](Inputs& in) { in.matchCount = 2; }),
        // XP level 11 (1.5): five heroes 225, three heroes round(112.5) = 112.
        With("xp11FiveHeroes", 225, false, [](Inputs& in) { in.xpDmgBonus = 1.5f; }),
        With("xp11ThreeHeroes", 112, false,
             [](Inputs& in) {
                 in.xpDmgBonus = 1.5f;
                 in.deckSizeModifier = 0.5f;
             }),
        // Both roundings take halves to the even neighbour: f = 112.5 gives r = 112; r = 227
        // times a three-hero team (0.5) is 113.5, which gives 114.
        With("halfAtTheHit", 112, false,
             [](Inputs& in) {
                 in.score = 225;
                 in.sameColourHeroes = 2;
                 in.heroDamage = 1;
             }),
        With("halfAtTheEnd", 114, false,
             [](Inputs& in) {
                 in.score = 227;
                 in.sameColourHeroes = 1;
                 in.heroDamage = 1;
                 in.deckSizeModifier = 0.5f;
             }),
        // An amulet of 10 % (m = 1.1) multiplies by 1 + m = 2.1.
        With("amulet", 315, false,
             [](Inputs& in) {
                 in.amuletApplies = true;
                 in.amuletBoost = 1.1f;
             }),
        With("arenaBonus", 450, false, [](Inputs& in) { in.arenaBonus = 3; }),
        // No hero of the colour counted: the score is used whole.
        With("uncountedColour", 300, false, [](Inputs& in) { in.sameColourHeroes = 0; })),
    [](const auto& info) { return std::string(info.param.name); });

// Plans over plain records: the hero (colour, all-or-one) and the enemies' colours and
// simulated health.
struct PlanCase {
    const char* name;
    std::vector<Plan::Attacker> heroes;
    std::vector<Plan::Target> enemies;
    int targeted;
    std::vector<std::vector<Plan::Strike>> strikes;
    std::vector<std::vector<int>> kills;
    int targetedAfter;
};

Plan::Attacker Hitting(TT colour, int damage, bool all = false) {
    Plan::Attacker a;
    a.colour = colour;
    a.attackAll = all;
    a.inputs.score = 1;
    a.inputs.sameColourHeroes = 1;
    a.inputs.heroDamage = damage;
    a.inputs.bestAgainstModifier = 1;
    return a;
}

class HeroTargetTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(HeroTargetTest, ChoosesTargetsAndKillsOnSimulatedHealth) {
    const PlanCase& c = GetParam();
    const Plan::Plan plan = Plan::Calculate(c.heroes, c.enemies, c.targeted, [](int n) { return n - 1; });
    EXPECT_EQ(plan.strikes, c.strikes);
    EXPECT_EQ(plan.kills, c.kills);
    EXPECT_EQ(plan.targetedAfter, c.targetedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroTargetTest,
    ::testing::Values(
        // Neither enemy of the hero's colour, 40 and 40: the first in pool order.
        PlanCase{"lowestHealthTieFirst", {Hitting(TT::Red, 10)}, {{TT::Blue, 40}, {TT::Blue, 40}}, -1, {{{0, 10}}},
                 {{}}, -1},
        PlanCase{"lowestHealth", {Hitting(TT::Red, 10)}, {{TT::Blue, 40}, {TT::Green, 25}}, -1, {{{1, 10}}}, {{}}, -1},
        // The first enemy of the hero's colour beats a weaker one.
        PlanCase{"ownColourFirst", {Hitting(TT::Red, 10)}, {{TT::Blue, 5}, {TT::Red, 90}, {TT::Red, 20}}, -1,
                 {{{1, 10}}}, {{}}, -1},
        // Later heroes avoid the enemy an earlier hero uses up; the hit that uses it up kills.
        PlanCase{"laterHeroesChooseAgain",
                 {Hitting(TT::Red, 50), Hitting(TT::Red, 50)},
                 {{TT::Blue, 40}, {TT::Blue, 60}},
                 -1,
                 {{{0, 50}}, {{1, 50}}},
                 {{0}, {}},
                 -1},
        // The tapped enemy takes single hits until it is used up, then heroes choose again.
        PlanCase{"tappedUntilUsedUp",
                 {Hitting(TT::Red, 30), Hitting(TT::Red, 30), Hitting(TT::Red, 30)},
                 {{TT::Blue, 10}, {TT::Blue, 50}},
                 1,
                 {{{1, 30}}, {{1, 30}}, {{0, 30}}},
                 {{}, {1}, {0}},
                 -1},
        // An attack-all colour hits every active enemy, used up or not.
        PlanCase{"attackAll",
                 {Hitting(TT::Red, 40), Hitting(TT::Blue, 15, true)},
                 {{TT::Green, 40}, {TT::Green, 60}},
                 -1,
                 {{{0, 40}}, {{0, 15}, {1, 15}}},
                 {{}, {0}},
                 -1},
        // Everyone used up: a drawn active enemy, whose kill the later hit takes over.
        PlanCase{"allUsedUpDraws",
                 {Hitting(TT::Red, 50), Hitting(TT::Red, 50), Hitting(TT::Red, 5)},
                 {{TT::Blue, 40}, {TT::Blue, 40}},
                 -1,
                 {{{0, 50}}, {{1, 50}}, {{1, 5}}},
                 {{0}, {}, {1}},
                 -1},
        // No active enemy: empty plans, no draw.
        PlanCase{"noEnemy", {Hitting(TT::Red, 50), Hitting(TT::Blue, 5, true)}, {}, -1, {{}, {}}, {{}, {}}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The plan over the battle's slots: scores, colour counts, the match bonus and the target.
class HeroAttackPhaseTest : public CombatantTest {
protected:
    // A behaviour of the scene that runs the phase.
    class Host : public Cloneable<Host, Behaviour> {};
};

TEST_F(HeroAttackPhaseTest, PlanOverSlotsUsesTheBattlesScoresAndClearsAUsedUpTarget) {
    Enemy* blob = SpawnEnemy(Enums::EnemyType::Blob, 0);    // Red, 100
    Enemy* snake = SpawnEnemy(Enums::EnemyType::Snake, 1);  // Blue, 40
    Hero* r1 = SetUpHero(TT::Red, 1, 10, 0);
    Hero* r2 = SetUpHero(TT::Red, 2, 10, 1);
    Hero* y = SetUpHero(TT::Yellow, 3, 10, 2);
    GeneralManager::tileColorDic = {{TT::Red, 2}, {TT::Yellow, 1}};
    BattleStatsProfile::TileScore = {{TT::Red, 6}, {TT::Yellow, 5}};
    GameManager::MatchCount = 1;
    LevelManager::TargetedEnemy = snake->GetHandle<Enemy>();

    const auto plan = LevelManager::CalculateAttackData({r1, r2, y});
    ASSERT_EQ(plan.size(), 3u);
    // Red: 6 / 2 x 10 = 30 on the tapped snake; twice uses it up (40), the yellow hero then
    // finds no enemy of its colour and takes the one with the least health left (the blob).
    ASSERT_EQ(plan[0].second.AttackList.size(), 1u);
    EXPECT_EQ(plan[0].second.AttackList[0].first.Get(), snake);
    EXPECT_EQ(plan[0].second.AttackList[0].second, 30);
    EXPECT_EQ(plan[1].second.AttackList[0].first.Get(), snake);
    ASSERT_EQ(plan[1].second.EnemiesToKill.size(), 1u);
    EXPECT_EQ(plan[1].second.EnemiesToKill[0].Get(), snake);
    EXPECT_EQ(plan[2].second.AttackList[0].first.Get(), blob);
    EXPECT_EQ(plan[2].second.AttackList[0].second, 50);
    EXPECT_EQ(LevelManager::TargetedEnemy.Get(), nullptr);
    EXPECT_EQ(blob->Health(), 100) << "the plan deals nothing itself";
}

TEST_F(HeroAttackPhaseTest, PhaseStartsTheScoringHeroesApartAndHoldsTheCounter) {
    Enemy* blob = SpawnEnemy(Enums::EnemyType::Blob, 0);
    SetUpHero(TT::Red, 1, 10, 0);
    SetUpHero(TT::Blue, 2, 10, 1);
    SetUpHero(TT::Green, 3, 10, 2);  // no score: no attack
    GeneralManager::tileColorDic = {{TT::Red, 1}, {TT::Blue, 1}, {TT::Green, 1}};
    BattleStatsProfile::TileScore = {{TT::Red, 2}, {TT::Blue, 3}};
    Seconds(3.5);  // past the entrances

    root->AddComponent<Host>()->StartCoroutine(HeroAttackQueue::Play());
    Frames(1);
    EXPECT_EQ(Hero::HeroAnimationCounter, 2) << "the phase and the first hero's attack";
    EXPECT_EQ(HeroTurnReport::heroHit.size(), 3u) << "one report entry per team hero";
    Seconds(0.22);
    EXPECT_EQ(Hero::HeroAnimationCounter, 3) << "the second hero starts 0.2 s later";
    SecondsUntil([] { return Hero::HeroAnimationCounter == 0 && Enemy::EnemyAnimationCounter == 0; });
    EXPECT_EQ(blob->Health(), 100 - 40 - 30) << "red doubled against the red blob, blue 30";
    EXPECT_TRUE(BattleStatsProfile::TileScore.empty());
}

TEST_F(HeroAttackPhaseTest, NoActiveEnemySkipsTheHeroesWithoutACrash) {
    Hero* red = SetUpHero(TT::Red, 1, 10, 0);
    GeneralManager::tileColorDic = {{TT::Red, 1}};
    BattleStatsProfile::TileScore = {{TT::Red, 2}};
    Enemy* dead = SpawnEnemy(Enums::EnemyType::Blob, 0);
    dead->Active = false;

    root->AddComponent<Host>()->StartCoroutine(HeroAttackQueue::Play());
    Frames(1);
    EXPECT_EQ(Hero::HeroAnimationCounter, 1);
    const double took = SecondsUntil([] { return Hero::HeroAnimationCounter == 0; });
    EXPECT_NEAR(took, 1.0, 2 * kFrame) << "no hero waits its turn: only the closing 1 s";
    EXPECT_EQ(red->_attackCounter, 0);
    EXPECT_EQ(dead->Health(), 100);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The board plays the heroes' attack phase when the turn raises the attack notice.
class BoardAttackNoticeTest : public BoardTest {};

TEST_F(BoardAttackNoticeTest, TheAttackNoticeStartsThePhaseOnTheBoard) {
    CombatantArt::Register();
    Resources::SetOverride(EnemyDB::DataPath, "type,damage,health,pace,prefix,tile\nskip\nBlob,10,100,3,blob,Red\n");
    EnemyDB::Clear();
    UserProfile::SetXPLevel(1);
    OpenBoard();
    GameObject* heroObject = GameObject::Create("Hero", root).Get();
    CombatantArt::BuildHero(*heroObject);
    auto data = std::make_shared<HeroData>();
    data->TileType = TT::Blue;
    data->_damage = 10;
    data->SetAmuletBoost(1.0f);
    heroObject->GetComponent<Hero>()->InitHero(data, 0);
    Enemy* enemy = Templates::Instantiate(CombatantArt::EnemyTemplatePath, root)->GetComponent<Enemy>();
    LevelManager::Enemies.push_back(enemy->GetHandle<Enemy>());
    Frames(1);
    LevelData level;
    enemy->InitEnemy(Enums::EnemyType::Blob, {0, 0, 0}, level, 0);
    GeneralManager::tileColorDic = {{TT::Blue, 1}};
    BattleStatsProfile::TileScore = {{TT::Blue, 3}};

    Events::Instance()->BATTLE_ATTACK();
    Frames(1);
    EXPECT_EQ(Hero::HeroAnimationCounter, 2) << "the phase and the hero's attack";
    for (int i = 0; i < 600 && Hero::HeroAnimationCounter != 0; ++i) Frames(1);
    EXPECT_EQ(enemy->Health(), 70);
    EnemyDB::Clear();
}

}  // namespace
}  // namespace qm::test
