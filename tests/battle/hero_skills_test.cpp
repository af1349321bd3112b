// The hero's skill: the tap's gates, the use sequence and the counters it holds under a fixed
// frame time, the five skills' targets and damage, the random slashes' plan, the heal, a skill
// with no active enemy, a skill that kills the wave's last enemy, and the skill's title in
// both languages. (The charge itself is in hero_test.cpp.)
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "battle/board/BoardArt.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Timer.h"
#include "platform/core/Time.h"
#include "shell/text/LanguageManager.h"
#include "tests/battle/combatant_test_support.h"

namespace qm::test {
namespace {

using Skill = Enums::BattleSkillType;
using ET = Enums::EnemyType;

// Heroes and enemies from the combatants' art, beside (when asked) the battle board opened as
// a battle opens it and the move's fuse. Every hero made here has damage 10 (its DamageAmu
// with no amulet) and skill value 2, so the single strike and the lightning deal 20.
class HeroSkillsTest : public CombatantTest {
protected:
    // Puts the battle in the state where taps are allowed and records the hub's notices, so tests
    // can check what was announced as well as what changed. The handlers capture the fixture, so
    // they must not outlive it.
    void SetUp() override {
        CombatantTest::SetUp();
        GameManager::SetGameplayState(GS::Ready);
        Events* hub = Events::Instance().Get();
        ASSERT_NE(hub, nullptr);
        subs.push_back(hub->On_Wave_Finish.Subscribe([this] { ++waveFinishes; }));
        subs.push_back(hub->On_Heal_Match.Subscribe([this](int heal) { heals.push_back(heal); }));
        subs.push_back(hub->On_Enemy_Killed.Subscribe([this](Handle<Enemy> e) { killed.push_back(e.Get()); }));
        subs.push_back(hub->On_Damage_Dealt.Subscribe([this](Handle<Enemy>, TT, int) { ++dealDamage; }));
    }
    void TearDown() override {
        // The subscriptions go first, so that nothing raised while the scene is taken down writes
        // into the fixture. The language is reset because the title test leaves it on Chinese.
        subs.clear();
        LanguageManager::Reset();
        CombatantTest::TearDown();
    }

    // The board (grid and board manager) and the fuse in the scene, played until the board is
    // open.
    void OpenBoard() {
        BoardArt::Register();
        LevelManager::SetTileWeights(TeamWeights());
        LevelManager::SetUnlockedTiles({TT::Red, TT::Yellow, TT::Blue, TT::Purple, TT::Green, TT::Pink});
        // The level table is replaced before LevelDB::Init, and the stage and index are set before
        // the board is created, so the board opens on this one Forest level.
        Resources::SetOverride("data_A/datacsv/LevelDB",
                               "titles\nskip\nskip\n1,,,,,,,,,,,,,,,Forest,1,1,3,0,10,6,token_Warrior,,0,100,100\n");
        LevelDB::Init();
        LevelManager::CurrentStage = Enums::StageType::Forest;
        LevelManager::CurrentLevelIndex = 0;
        // SetUp left the state at Ready. Putting it on hold makes the wait below see the board
        // reach Ready by itself.
        GameManager::SetGameplayState(GS::OnHold);
        GameObject* boardObject = GameObject::Create("Grid", root).Get();
        Grid* grid = boardObject->AddComponent<Grid>();
        grid->uiCamera = root->GetComponent<UIRoot>()->GetHandle<UIRoot>();
        board = boardObject->AddComponent<GameManager>();
        board->Grid = grid->GetHandle<Grid>();
        fuse = GameObject::Create("Timer", root).Get()->AddComponent<Timer>();
        // Waits for the start, the Ready state and the end of the board's animations together. The
        // limit of 900 frames turns a board that never opens into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 900 && !(GameManager::GameHasStarted && GameManager::GameplayState() == GS::Ready &&
                                     !board->IsAnimating() && !board->mba.IsRunning());
             ++i)
            Frames(1);
        ASSERT_TRUE(GameManager::GameHasStarted);
        ASSERT_EQ(GameManager::GameplayState(), GS::Ready);
        ASSERT_FALSE(board->IsAnimating());
    }

    // A charged hero of a skill type at place 1 (index 1: no entrance jump sound draws).
    Hero* SkillHero(Skill type, TT colour = TT::Yellow, float value = 2, Enums::HeroTier tier = Enums::HeroTier::Stock) {
        auto data = HeroOf(colour, 1, 10);
        data->MyBattleSkill.Type = type;
        data->MyBattleSkill.Value = value;
        data->Tier = tier;
        Hero* h = NewHero("Skilled");
        h->InitHero(data, 1);
        // The charge is earned tile by tile through AbsorbTile, not written into skillProgress, so
        // the hero becomes ready the way the hero code itself does it.
        for (int i = 0; i < Tuning::SkillRequirement; ++i) h->AbsorbTile();
        EXPECT_TRUE(h->IsSkillReady());
        return h;
    }
    // The type still decides colour and pace, while the health is overridden so that a test can
    // choose exactly which hits kill.
    Enemy* EnemyWithHealth(ET type, int health, int place) {
        Enemy* e = SpawnEnemy(type, place);
        e->SetHealth(health);
        EXPECT_EQ(e->Health(), health);
        return e;
    }
    // Counts as 0 when no board was opened, so AllCountersBack also works in tests that run a
    // skill without one.
    int BoardCount() const { return board ? board->AnimatingBoardCounter : 0; }
    // A use is over only when all four counters are back at 0: the heroes' animations, their
    // attacks, the hold on the board and the enemies' animations.
    bool AllCountersBack() const {
        return Hero::HeroAnimationCounter == 0 && Hero::HeroAttackCounter == 0 && BoardCount() == 0 &&
               Enemy::EnemyAnimationCounter == 0;
    }
    // Plays a skill sequence on its own (as the use starts it) until its hold is given back.
    void RunSkill(Hero* h, Routine skill) {
        // Skips the tap, so no board, fuse or spent charge is involved. The counter is checked
        // with no frame played in between, so the routine must take its hold before its first
        // wait.
        h->StartCoroutine(std::move(skill));
        ASSERT_EQ(Hero::HeroAnimationCounter, 1) << "the skill holds the heroes' counter from its start";
        // Also waits for the enemies' animations, so that health, kills and notices are settled
        // when the caller checks them.
        SecondsUntil([] { return Hero::HeroAnimationCounter == 0 && Enemy::EnemyAnimationCounter == 0; });
        ASSERT_EQ(Hero::HeroAnimationCounter, 0);
    }
    // A report entry maps text keys to numbers, with the hero's index as one key beside others
    // such as the colour. Only this hero's key is summed, and entries without it are skipped.
    static int TallyOf(const Hero* h) {
        int sum = 0;
        for (const auto& entry : HeroTurnReport::heroHit)
            if (auto it = entry.find(std::to_string(h->Data->Index)); it != entry.end()) sum += it->second;
        return sum;
    }
    static std::vector<CombatantFX::Note> Shakes() {
        std::vector<CombatantFX::Note> out;
        for (const auto& n : CombatantFX::Notes())
            if (n.kind == CombatantFX::Note::Kind::CameraShake) out.push_back(n);
        return out;
    }

    // Stays null until OpenBoard is called; BoardCount depends on that.
    GameManager* board = nullptr;
    Timer* fuse = nullptr;
    std::vector<Subscription> subs;
    int waveFinishes = 0;
    int dealDamage = 0;
    std::vector<int> heals;
    std::vector<Enemy*> killed;
};

// ---- The tap ----

TEST_F(HeroSkillsTest, TapStartsTheSkillOnlyBetweenMovesOnAChargedFreeHero) {
    OpenBoard();
    Hero* h = SkillHero(Skill::DamageOne);
    Hero* other = SetUpHero(TT::Red, 2, 10, 2);
    EnemyWithHealth(ET::Blob, 100, 0);
    struct Gate {
        const char* name;
        std::function<void()> close;
        std::function<void()> open;
    };
    // Each gate closes a single condition and its second function undoes it, so a refused tap can
    // only be due to that condition and the next gate starts clear. A new gate must restore
    // whatever it changes.
    const std::vector<Gate> gates = {
        {"the fuse burns", [&] { fuse->TimerFill = 0.5f; }, [&] { fuse->TimerFill = 1; }},
        {"the fuse is just short of full", [&] { fuse->TimerFill = 0.98f; }, [&] { fuse->TimerFill = 1; }},
        {"another hero's damage display counts",
         [&] {
             // The red score gives the other hero a damage value to count up. The gate opens again
             // by letting 0.7 s pass, not by resetting a field.
             BattleStatsProfile::TileScore[TT::Red] = 3;
             other->UpdateDamageFeedback(0);
         },
         [&] { Seconds(0.7); }},
        {"this hero's strikes run", [&] { h->_attackCounter = 1; }, [&] { h->_attackCounter = 0; }},
        {"a board animation runs", [&] { ++board->BringingDownCounter; }, [&] { --board->BringingDownCounter; }},
        {"the board's intro or a skill holds the board", [&] { ++board->AnimatingBoardCounter; },
         [&] { --board->AnimatingBoardCounter; }},
        {"a swap is played", [] { GameManager::AnimatingTileMove = true; }, [] { GameManager::AnimatingTileMove = false; }},
        {"the board is not open", [] { GameManager::SetGameplayState(GS::OnHold); },
         [] { GameManager::SetGameplayState(GS::Ready); }},
        {"the hero is paralysed", [&] { h->Paralyze(); }, [&] { h->ParalyzeTurn = 0; }},
        {"the skill is one tile short", [&] { h->skillProgress = Tuning::SkillRequirement - 1; },
         [&] { h->skillProgress = Tuning::SkillRequirement; }},
    };
    for (const Gate& g : gates) {
        g.close();
        EXPECT_FALSE(h->CanUseSkill()) << g.name;
        // The tap is tried as well as the query, to prove that HeroClick itself respects the gate.
        // Neither use counter may move.
        h->HeroClick();
        EXPECT_EQ(GeneralManager::SkillNum, 0) << g.name << ": the tap does nothing";
        EXPECT_EQ(GeneralManager::ArenaSkillNum, 0) << g.name;
        g.open();
        // Shows that the closed condition was the only obstacle; without this check a gate left
        // shut earlier would make all the later ones pass for the wrong reason.
        EXPECT_TRUE(h->CanUseSkill()) << g.name << " undone";
    }

    h->HeroClick();
    EXPECT_EQ(GeneralManager::SkillNum, 1) << "all clear: the skill starts";
    EXPECT_EQ(GeneralManager::ArenaSkillNum, 1);
    EXPECT_EQ(board->AnimatingBoardCounter, 1) << "the board takes no input";
    EXPECT_TRUE(SelectionManager::SelectionIsBlocked());
    // No frame is played between the two taps, so the first one must close the gate at once and
    // not when the skill starts a second later.
    h->HeroClick();
    EXPECT_EQ(GeneralManager::SkillNum, 1) << "a second tap during the use does nothing";
    SecondsUntil([&] { return h->skillProgress == 0 && AllCountersBack(); });
    EXPECT_EQ(h->skillProgress, 0) << "the charge is spent";
    EXPECT_FALSE(h->CanUseSkill());
}

// ---- The use sequence ----

struct UseCase {
    const char* name;
    Skill type;
    bool enemies;
    const char* warning;  // logged when no enemy is active; empty for none
};

// Runs each of the five skills twice, once against two enemies and once with none, through the
// same sequence of checks.
class HeroSkillUseTest : public HeroSkillsTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(HeroSkillUseTest, HoldsTheBoardThroughTheUseAndGivesEveryCountBack) {
    const UseCase& c = GetParam();
    OpenBoard();
    // Capturing starts after the board is open, so only lines logged from here on are counted.
    LogCapture log;
    Hero* h = SkillHero(c.type);
    Hero* mate = SetUpHero(TT::Blue, 2, 10, 2);
    BattleStatsProfile::TeamHealth = 500;
    Enemy* big = c.enemies ? EnemyWithHealth(ET::Blob, 100, 0) : nullptr;
    Enemy* small = c.enemies ? EnemyWithHealth(ET::Snake, 40, 1) : nullptr;
    Seconds(3);  // the heroes' entrance is over
    // Read before the tap, because the bar begins to shrink with it.
    const int fullWidth = h->ProgressBar->Width();

    h->HeroClick();
    ASSERT_EQ(board->AnimatingBoardCounter, 1);
    EXPECT_EQ(Hero::LastType, TT::Yellow);
    const float tapped = Time::Now();
    // Half a second falls between the bar's end at 0.3 s and the skill's start at 1 s, so the bar
    // is empty while the heroes' counter is still 0.
    Seconds(0.5);
    EXPECT_LT(h->ProgressBar->Width(), fullWidth);
    EXPECT_EQ(h->ProgressBar->Width(), 12) << "the bar is empty after 0.3 s";
    EXPECT_FALSE(h->SkillGlow->gameObject().ActiveSelf());
    EXPECT_EQ(Hero::HeroAnimationCounter, 0) << "the skill starts after a second";
    EXPECT_EQ(mate->HeroSprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "the other heroes are dimmed";

    // -1 means not seen yet. Each time is stored once, in the first frame where its condition
    // holds, and a moment that never comes stays at -1 and fails the checks below.
    float skillFrom = -1, released = -1;
    // The tap already holds the board, so the loop is sure to be entered. The limit of 6 s ends it
    // if a count is never given back.
    while (!AllCountersBack() && Time::Now() - tapped < 6) {
        Frames(1);
        if (skillFrom < 0 && Hero::HeroAnimationCounter == 1) skillFrom = Time::Now() - tapped;
        if (released < 0 && board->AnimatingBoardCounter == 0) released = Time::Now() - tapped;
    }
    EXPECT_TRUE(AllCountersBack()) << "HeroAnimationCounter " << Hero::HeroAnimationCounter << ", board "
                                   << board->AnimatingBoardCounter << ", enemies " << Enemy::EnemyAnimationCounter;
    EXPECT_NEAR(skillFrom, 1.0f, 0.05f) << "the skill holds the heroes' counter from 1 s on";
    EXPECT_GT(released, 2.0f) << "the board is held for the second, the skill and a second more";
    EXPECT_LT(released, 4.0f);
    EXPECT_EQ(h->skillProgress, 0);
    EXPECT_FALSE(SelectionManager::SelectionIsBlocked()) << "the board is open again";
    EXPECT_EQ(waveFinishes, 0) << "enemies remain, or there were none: the wave goes on";
    EXPECT_FALSE(Hero::SkillKill);
    EXPECT_EQ(dealDamage, 0) << "skill hits raise no deal-damage notice";
    if (c.enemies) {
        // 140 is 100 + 40, the two enemies' starting health. The sum is compared because the
        // skills choose different targets; a single strike of 20, for example, leaves 120.
        EXPECT_LT(big->Health() + small->Health(), 140) << "the skill hit";
    } else if (*c.warning) {
        EXPECT_EQ(log.Count(c.warning), 1) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Skills, HeroSkillUseTest,
    ::testing::Values(UseCase{"Strike", Skill::DamageOne, true, ""}, UseCase{"Stun", Skill::DamageStun, true, ""},
                      UseCase{"Lightning", Skill::DamageAll, true, ""},
                      UseCase{"Slashes", Skill::RandomDamage, true, ""}, UseCase{"Heal", Skill::Heal, true, ""},
                      UseCase{"StrikeAlone", Skill::DamageOne, false, "Pulverize: GetActiveEnemies is empty"},
                      UseCase{"StunAlone", Skill::DamageStun, false, "Confuse: GetActiveEnemies is empty"},
                      UseCase{"LightningAlone", Skill::DamageAll, false, ""},
                      UseCase{"SlashesAlone", Skill::RandomDamage, false, "RandomDamage: GetActiveEnemies is empty"},
                      UseCase{"HealAlone", Skill::Heal, false, ""}),
    [](const ::testing::TestParamInfo<UseCase>& i) { return std::string(i.param.name); });

TEST_F(HeroSkillsTest, SkillThatKillsTheWavesLastEnemyEndsTheWave) {
    OpenBoard();
    Hero* h = SkillHero(Skill::DamageOne);
    // 15 health is below the strike's 20, so this one hit kills the only enemy.
    Enemy* last = EnemyWithHealth(ET::Blob, 15, 0);
    h->HeroClick();
    bool finishedWhileHeld = false;
    // Subscribing after the tap misses nothing, since no frame has been played and the skill
    // begins a second later. The flag is taken inside the notice because the hold on the board is
    // gone by the time the test looks again.
    const Subscription watch = Events::Instance().Get()->On_Wave_Finish.Subscribe(
        [&] { finishedWhileHeld = board->AnimatingBoardCounter == 1 && Hero::SkillKill; });
    SecondsUntil([&] { return AllCountersBack() && h->skillProgress == 0; });

    EXPECT_FALSE(last->Active);
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(killed[0], last);
    EXPECT_EQ(waveFinishes, 1) << "the wave ends without a move";
    EXPECT_TRUE(finishedWhileHeld) << "SkillKill is set before the notice, while the board is still held";
    EXPECT_TRUE(Hero::SkillKill) << "the board reads and clears it at the next wave's start";
    EXPECT_EQ(GameManager::GameplayState(), GS::Animating);
    EXPECT_EQ(board->AnimatingBoardCounter, 0);
    EXPECT_EQ(h->dmgValue, 0);
}

// ---- The skills ----

TEST_F(HeroSkillsTest, SingleStrikeHitsTheTargetedEnemyElseTheWeakest) {
    struct Case {
        const char* name;
        bool target;  // the big enemy is targeted
        int big, small;
    };
    for (const Case& c : {Case{"no target: the lowest health", false, 100, 20},
                          Case{"the targeted enemy wins", true, 80, 40}}) {
        // The cases share one scene, so the earlier case's enemies are removed from the list;
        // otherwise they could be chosen as targets.
        LevelManager::Enemies.clear();
        Hero* h = SkillHero(Skill::DamageOne);
        Enemy* big = EnemyWithHealth(ET::Blob, 100, 0);
        Enemy* small = EnemyWithHealth(ET::Snake, 40, 1);
        // An empty handle clears the target, so the strike falls back to the lowest health: 40 -
        // 20 = 20 on the small enemy. With the big one targeted it is 100 - 20 = 80, and the small
        // one keeps its 40.
        LevelManager::TargetedEnemy = c.target ? big->GetHandle<Enemy>() : Handle<Enemy>();
        // Drops the notes of the earlier case, so that the first shake found belongs to this
        // strike.
        CombatantFX::Reset();
        RunSkill(h, h->DamageOneSkill(false));
        EXPECT_EQ(big->Health(), c.big) << c.name;
        EXPECT_EQ(small->Health(), c.small) << c.name;
        const auto shakes = Shakes();
        ASSERT_FALSE(shakes.empty());
        EXPECT_FLOAT_EQ(shakes.front().value, 12);
        EXPECT_FLOAT_EQ(shakes.front().duration, 0.6f);
    }
}

TEST_F(HeroSkillsTest, StunStrikesTheNextAttackerAndDelaysItOnlyWhenItSurvives) {
    struct Case {
        const char* name;
        int health;
        bool survives;
    };
    for (const Case& c : {Case{"a survivor waits a move more", 50, true}, Case{"a killed enemy is not stunned", 20, false}}) {
        LevelManager::Enemies.clear();
        killed.clear();
        Hero* h = SkillHero(Skill::DamageStun, TT::Green);
        Enemy* weak = EnemyWithHealth(ET::Blob, 10, 0);  // lowest health, but pace 3
        Enemy* quick = EnemyWithHealth(ET::Mushroom, c.health, 1);
        // Guards the premise of the test: if the weak enemy attacked first, lowest health and
        // lowest countdown would pick the same target and prove nothing.
        ASSERT_LT(quick->AttackTurn(), weak->AttackTurn()) << "the mushroom attacks first";
        // Read before the skill, because a stunned survivor must end exactly one above it.
        const int turn = quick->AttackTurn();
        RunSkill(h, h->DamageOneSkill(true));
        EXPECT_EQ(weak->Health(), 10) << c.name << ": the stun picks the lowest countdown";
        // The strike deals 10 x 2 = 20, so 50 leaves 30, and 20 leaves exactly 0, which counts as
        // a kill.
        EXPECT_EQ(quick->Health(), c.survives ? c.health - 20 : 0) << c.name;
        EXPECT_EQ(quick->stuned, c.survives) << c.name;
        EXPECT_EQ(quick->Active, c.survives) << c.name;
        if (c.survives) {
            EXPECT_EQ(quick->AttackTurn(), turn + 1) << c.name;
        }
        EXPECT_EQ(killed.size(), c.survives ? 0u : 1u) << c.name;
    }
}

TEST_F(HeroSkillsTest, LightningHitsEveryActiveEnemyAndKillsThoseItCovers) {
    Hero* h = SkillHero(Skill::DamageAll, TT::Blue);
    Enemy* a = EnemyWithHealth(ET::Blob, 100, 0);
    Enemy* b = EnemyWithHealth(ET::Snake, 15, 1);
    Enemy* c = EnemyWithHealth(ET::Mushroom, 20, 2);
    Enemy* away = EnemyWithHealth(ET::Blob, 100, 3);
    // It stays in the enemies' list, so the skill has to check for active enemies and not just
    // walk the list.
    away->Active = false;
    // No attack phase runs here, so the report entry is set up by hand. The key "1" is the hero's
    // index, which TallyOf looks up.
    HeroTurnReport::heroHit = {{{"1", 0}, {"color", Enums::ToInt(TT::Blue)}}};
    RunSkill(h, h->DamageAllSkill(false));
    EXPECT_EQ(a->Health(), 80);
    EXPECT_EQ(b->Health(), 0);
    EXPECT_EQ(c->Health(), 0) << "damage equal to the health kills";
    EXPECT_EQ(away->Health(), 100) << "an inactive enemy is not hit";
    EXPECT_EQ(killed, (std::vector<Enemy*>{b, c}));
    // Three hits of 20. The tally takes the full hit even where less health was left: the snake
    // had only 15 but still counts 20.
    EXPECT_EQ(TallyOf(h), 60) << "every hit is tallied for the turn's report";
}

TEST_F(HeroSkillsTest, RandomSlashesAreEachAFifthOfThePowerAndKillEachEnemyOnce) {
    // Two enemies of 10 and 100 health, total power 50: every strike is 9 to 11, and an
    // enemy's killing strike is its last strike once its simulated health is 0 or below.
    bool smallDied = false, smallLived = false, bothHit = false;
    // The draws are random, so 200 seeds are checked against rules that hold for every plan
    // instead of against fixed results.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random::Seed(seed);
        const auto plan = Hero::PlanRandomSlashes({10, 100}, 5, 50);
        ASSERT_EQ(plan.size(), 5u);
        // Tracks the damage dealt to each enemy, and the last strike that found or made it dead;
        // -1 means it never died.
        std::vector<int> dealt(2, 0), lastOnceDead(2, -1);
        int hitsOnSmall = 0;
        for (int k = 0; k < 5; ++k) {
            const auto& s = plan[static_cast<std::size_t>(k)];
            ASSERT_TRUE(s.target == 0 || s.target == 1);
            EXPECT_GE(s.damage, 9) << "seed " << seed;
            EXPECT_LE(s.damage, 11) << "seed " << seed;
            dealt[static_cast<std::size_t>(s.target)] += s.damage;
            // Later strikes on a dead enemy overwrite the index. With 9, 11 and 10 on the small
            // enemy the sums are 9, 20 and 30, so the second strike uses it up but the third
            // carries the kill.
            if (dealt[static_cast<std::size_t>(s.target)] >= (s.target == 0 ? 10 : 100))
                lastOnceDead[static_cast<std::size_t>(s.target)] = k;
            hitsOnSmall += s.target == 0 ? 1 : 0;
        }
        // A second pass is needed because an enemy's last strike is known only once all five are
        // counted. The comparison works both ways: the kill must be on that strike and on no
        // other.
        for (int k = 0; k < 5; ++k) {
            const auto& s = plan[static_cast<std::size_t>(k)];
            EXPECT_EQ(s.kill, lastOnceDead[static_cast<std::size_t>(s.target)] == k) << "seed " << seed << " strike " << k;
        }
        // Even five strikes of 11 make only 55, so the big enemy can never be marked as killed.
        EXPECT_EQ(lastOnceDead[1], -1) << "50 cannot kill 100";
        (lastOnceDead[0] >= 0 ? smallDied : smallLived) = true;
        // Records whether any seed spread its strikes over both enemies, so a plan that always
        // picks one target would fail after the loop.
        bothHit = bothHit || (hitsOnSmall > 0 && hitsOnSmall < 5);
    }
    EXPECT_TRUE(smallDied && smallLived && bothHit) << "the draws vary with the seed";

    Random::Seed(7);
    const auto again = Hero::PlanRandomSlashes({10, 100}, 5, 50);
    Random::Seed(7);
    const auto same = Hero::PlanRandomSlashes({10, 100}, 5, 50);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(again[k].damage, same[k].damage) << "the seeded draw repeats";
    EXPECT_TRUE(Hero::PlanRandomSlashes({}, 5, 50).empty()) << "no enemy, no strike";
}

TEST_F(HeroSkillsTest, RandomSlashesPlayThePlanOnTheEnemies) {
    // Red hero, damage 10, value 5: power 50.
    Hero* h = SkillHero(Skill::RandomDamage, TT::Red, 5);
    Enemy* small = EnemyWithHealth(ET::Snake, 10, 0);
    Enemy* big = EnemyWithHealth(ET::Blob, 100, 1);
    HeroTurnReport::heroHit = {{{"1", 0}, {"color", Enums::ToInt(TT::Red)}}};
    // A seed whose plan hits both enemies and kills the small one.
    std::vector<Hero::SlashStrike> plan;
    std::uint32_t seed = 1;
    for (; seed < 1000; ++seed) {
        Random::Seed(seed);
        plan = Hero::PlanRandomSlashes({10, 100}, 5, 50);
        int strikesOnSmall = 0;
        for (const auto& s : plan) strikesOnSmall += s.target == 0 ? 1 : 0;
        // Two strikes are the least that surely kill, since one of 9 would leave 1 health while 9
        // + 9 = 18 covers the 10. Fewer than five leaves at least one for the big enemy.
        if (strikesOnSmall >= 2 && strikesOnSmall < 5) break;
    }
    // The search ends at 1000 when no seed fits, and the plan would then not suit the checks
    // below.
    ASSERT_LT(seed, 1000u);
    // Seeding again makes the skill draw the plan found above. This holds only as long as
    // DamageRandomSkill takes nothing from Random before it draws its plan.
    Random::Seed(seed);
    RunSkill(h, h->DamageRandomSkill());
    int onBig = 0, total = 0;
    for (const auto& s : plan) {
        onBig += s.target == 1 ? s.damage : 0;
        total += s.damage;
    }
    // At most three strikes of 11 reach the big enemy, 33 in all, so it survives with whatever the
    // plan left it.
    EXPECT_EQ(big->Health(), 100 - onBig);
    EXPECT_EQ(small->Health(), 0);
    EXPECT_EQ(killed, (std::vector<Enemy*>{small})) << "the small enemy is killed exactly once";
    EXPECT_TRUE(big->Active);
    // The total includes strikes on the small enemy beyond its 10 health, so the tally counts
    // damage dealt and not health lost.
    EXPECT_EQ(TallyOf(h), total);
    int slashShakes = 0;
    // The value 4 picks the slashes' shakes out from any others noted during the skill.
    for (const auto& n : Shakes()) slashShakes += n.value == 4 ? 1 : 0;
    EXPECT_EQ(slashShakes, 5) << "every strike shakes the camera";
}

TEST_F(HeroSkillsTest, HealRaisesValueTimesTheTeamsHealthAndHitsEveryEnemyWithThreeTimesTheDamage) {
    Hero* h = SkillHero(Skill::Heal, TT::Purple, 0.25f);
    h->ArenaBonus = 2;
    Enemy* a = EnemyWithHealth(ET::Blob, 100, 0);
    Enemy* b = EnemyWithHealth(ET::Snake, 40, 1);
    // Chosen so that a quarter of it ends in exactly one half, which shows the rounding: 308.5
    // goes to the even 308, where rounding halves up would give 309.
    BattleStatsProfile::TeamHealth = 1234;
    RunSkill(h, h->HealSkill());
    EXPECT_EQ(heals, (std::vector<int>{308})) << "0.25 x 1234 = 308.5, halves to even";
    EXPECT_EQ(a->Health(), 40) << "10 x 2 x 3";
    // The hit of 60 is more than the snake's 40, and health stops at 0 instead of going to -20.
    EXPECT_EQ(b->Health(), 0);
    EXPECT_EQ(killed, (std::vector<Enemy*>{b}));
}

// ---- The title ----

TEST_F(HeroSkillsTest, SkillNameIsTheSkillsTextAndTheTierAsANumeralInBothLanguages) {
    struct Case {
        Skill type;
        Enums::HeroTier tier;
        const char* english;
        const char* chinese;
    };
    // The numerals use a vertical bar for each one, so the fourth tier reads |V. A hero without a
    // skill gets the numeral alone, with no leading space.
    const std::vector<Case> cases = {
        {Skill::DamageOne, Enums::HeroTier::Stock, "Thunderbolt |", "雷霆一击 |"},
        {Skill::DamageAll, Enums::HeroTier::Common, "Tidal wave ||", "巨浪滔天 ||"},
        {Skill::RandomDamage, Enums::HeroTier::Epic, "Firestorm |V", "烈焰风暴 |V"},
        {Skill::DamageStun, Enums::HeroTier::Legendary, "Stunning blow V", "眩晕重击 V"},
        {Skill::Heal, Enums::HeroTier::Rare, "Healing light |||", "治愈之光 |||"},
        {Skill::None, Enums::HeroTier::Rare, "|||", "|||"},
    };
    for (const Case& c : cases) {
        Hero* h = SkillHero(c.type, TT::Yellow, 2, c.tier);
        // The language is switched after the hero is made, and the same hero is asked in both, so
        // the name has to be put together at each call and not stored when the hero is set up.
        LanguageManager::SetLanguage(LanguageManager::Locations::English);
        EXPECT_EQ(h->GetHeroSkillName(), c.english);
        LanguageManager::SetLanguage(LanguageManager::Locations::ChineseSimplified);
        EXPECT_EQ(h->GetHeroSkillName(), c.chinese);
    }
}

}  // namespace
}  // namespace qm::test
