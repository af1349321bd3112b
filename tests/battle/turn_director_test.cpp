// The turn director's turn at 60 frames a second: the order and the timing of the heroes' and
// the enemies' attacks, the end-of-turn decision, the combo text, the pause, the round report,
// the move's start and finish and the board's highlight.
#include <string>
#include <vector>

#include "battle/flow/BattleIntro.h"
#include "platform/core/Random.h"
#include "shell/state/StateManager.h"
#include "tests/battle/director_test_support.h"

namespace qm::test {
namespace {

using TT = Enums::TileType;

class TurnDirectorTest : public DirectorTest {};

// Frame counts below are at 60 frames a second from the turn's start. With a score the
// action is highlighted for 0.3 s (18 frames) and the attack notice comes one frame later
// (19); the heroes' stand-in counts itself in on frame 20 and is done 1 s later (80). The
// enemies' part waits 0.3 s (18 frames) after the heroes, or 0.1 s (6 frames) when nothing
// scored; enemies strike 1.3 s (78 frames) apart and each stand-in attack lasts 1 s. The end
// of turn decides two frames after the last animation is over.
struct TurnCase {
    const char* name;
    bool scoring;
    std::vector<int> countdowns;    // one standing enemy per entry, in pool order
    std::vector<int> killed;        // pool places the heroes kill
    int enemyDamage;                // what each enemy attack takes from the team
    int healthBefore;               // the team's health when the turn starts
    std::vector<std::string> want;  // the notices, each with its frame
    bool moveStaysOpen;
};

class TurnOrderTest : public DirectorTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnOrderTest, TheHeroesThenTheEnemiesOnCountdownOneThenTheEndOfTurn) {
    const TurnCase& c = GetParam();
    std::vector<Enemy*> pool;
    for (std::size_t i = 0; i < c.countdowns.size(); ++i) pool.push_back(Foe(c.countdowns[i], static_cast<int>(i)));
    for (int k : c.killed) killedByHeroes.push_back(pool[static_cast<std::size_t>(k)]);
    if (c.scoring) ScoringHero();
    enemyDamage = c.enemyDamage;
    BattleStatsProfile::SetCurrentHealth(c.healthBefore);
    Mark();
    Turn();
    PlayTurn();
    EXPECT_EQ(events, c.want);
    EXPECT_EQ(Events::MoveInProgress(), c.moveStaysOpen) << "a wave end or a game over leaves the move open";
    EXPECT_EQ(Quillmoor_DataUpLoading::GetInstance().Reports().size(), 1u) << "one round report per turn";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnOrderTest,
    ::testing::Values(
        TurnCase{"NoColourScoredNobodyAttacks", false, {3}, {}, 0, 1000, {"finish move @8"}, false},
        TurnCase{"NoColourScoredTheEnemiesComeAfterATenth", false, {1, 3}, {}, 0, 1000,
                 {"enemy 0 @24", "finish move @86"}, false},
        TurnCase{"AScoreAndNoEnemyOnCountdownOne", true, {2}, {}, 0, 1000, {"attack @19", "finish move @82"}, false},
        TurnCase{"ThreeEnemiesOnCountdownOneStrikeOnePointThreeSecondsApart", true, {1, 1, 1}, {}, 0, 1000,
                 {"attack @19", "enemy 0 @98", "enemy 1 @176", "enemy 2 @254", "finish move @316"}, false},
        TurnCase{"AnEnemyTheHeroesKillDoesNotAttack", true, {1, 2}, {0}, 0, 1000, {"attack @19", "finish move @82"},
                 false},
        TurnCase{"TheHeroesKillTheLastEnemy", true, {1}, {0}, 0, 1000, {"attack @19", "finish wave @82"}, true},
        TurnCase{"TheTeamDiesWithAnEnemyLeft", false, {1, 2}, {}, 1000, 1000, {"enemy 0 @24", "game over @86"}, true},
        TurnCase{"TheTeamIsDeadAndNoEnemyIsLeftTheWaveEndsFirst", true, {2}, {0}, 0, 0,
                 {"attack @19", "finish wave @82"}, true}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(TurnDirectorTest, AnEmptyEnemyPoolStopsTheTurnWithAWarning) {
    LogCapture log;
    Turn(2);
    Frames(120);
    EXPECT_EQ(log.Count("NO ENEMIES"), 1);
    EXPECT_TRUE(events.empty()) << "no attack and no end of turn";
    EXPECT_TRUE(Events::MoveInProgress());
    EXPECT_TRUE(Quillmoor_DataUpLoading::GetInstance().Reports().empty());
    EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{2}));
}

// The combo text shows the larger of the move's group count and its matching swaps, from 4.
TEST_F(TurnDirectorTest, TheComboTextShowsTheLargerOfGroupsAndMatchingSwapsFromFour) {
    struct Case {
        int matchCount, matchIndex, shown;  // 0: no combo text
    };
    const Case cases[] = {{2, 4, 4}, {3, 3, 0}, {5, 1, 5}, {1, 0, 0}};
    Foe(3, 0);
    ScoringHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.matchCount) + " groups, " + std::to_string(c.matchIndex) + " matching swaps");
        // The greeting drawn for the expected combo, from the same random state.
        Random::Seed(99);
        const std::string want = c.shown ? fx->FeedbackGreeting(c.shown) : std::string();
        Random::Seed(99);
        GameManager::MatchIndex = c.matchIndex;
        events.clear();
        Events::Instance()->BATTLE_START_MOVE();
        Mark();
        Turn(c.matchCount);
        Frames(17);
        EXPECT_EQ(Shown(), "") << "nothing before the highlight's 0.3 s";
        Frames(2);
        EXPECT_EQ(Shown(), want);
        PlayTurn();
        Frames(120);
    }
}

TEST_F(TurnDirectorTest, TheAttackWaitsForTheComboCounterToPlayOut) {
    Foe(3, 0);
    ScoringHero();
    UI_ComboCounter::Animating = true;
    Turn();
    Frames(40);
    EXPECT_TRUE(events.empty());
    UI_ComboCounter::Animating = false;
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"attack @41"}));
    EXPECT_TRUE(UI_ComboCounter::Ready) << "the turn tells the combo counter to play out";
}

// A pause during the enemies' part: the next enemy still comes after its 1.3 s, but the end
// of turn waits until the pause popup closes.
TEST_F(TurnDirectorTest, APauseHoldsTheFlagWaitsButNotTheFixedOnes) {
    Foe(1, 0);
    Foe(1, 1);
    Turn();
    Frames(30);
    UI_PausePopup::IsOn = true;
    Frames(200 - At());
    EXPECT_EQ(events, (std::vector<std::string>{"enemy 0 @24", "enemy 1 @102"}));
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0) << "both attacks are over";
    UI_PausePopup::IsOn = false;
    PlayTurn();
    EXPECT_EQ(events, (std::vector<std::string>{"enemy 0 @24", "enemy 1 @102", "finish move @203"}));

    // The heroes' wait holds as well.
    events.clear();
    ScoringHero();
    Events::Instance()->BATTLE_START_MOVE();
    Mark();
    UI_PausePopup::IsOn = true;
    Turn();
    Frames(150);
    EXPECT_EQ(events, (std::vector<std::string>{})) << "the combo wait holds the attack";
    UI_PausePopup::IsOn = false;
    PlayTurn();
    EXPECT_EQ(events.front(), "attack @151");
}

TEST_F(TurnDirectorTest, TheRoundReportSendsTheTurnsListsAndSetsThemBack) {
    Enemy* standing = Foe(1, 0, 37);
    Enemy* killed = Foe(2, 1, 20);
    killedByHeroes = {killed};
    ScoringHero(TT::Blue, 4);
    enemyDamage = 12;
    // The wave's lists as its spawn builds them, and a place without an enemy.
    for (int place = 0; place < 3; ++place) {
        EnemyTurnReport::enemyHit.push_back({{"enemyID", 3}, {"waveIndex", place}, {"damage", 0}});
        EnemyTurnReport::enemyMulHp.push_back({{"enemyID", 3}, {"waveIndex", place}, {"mulHp", 100000000}});
    }
    EnemyTurnReport::AddDamage(0, 12);
    GeneralManager::colorList = {{{"Blue", 3}}};
    GeneralManager::ComboNum = 3;
    GeneralManager::turns = 4;
    Turn(2);
    PlayTurn();
    EXPECT_EQ(events.back(), "finish move @160");
    ASSERT_EQ(Quillmoor_DataUpLoading::GetInstance().Reports().size(), 1u);
    const auto& report = Quillmoor_DataUpLoading::GetInstance().Reports()[0];
    EXPECT_EQ(report.event, "FightRoundOver");
    const int level = UserProfile::GetCurrentLevelIndex(false, Enums::LevelMode::Easy);
    EXPECT_EQ(report.args, (std::vector<int>{level, -1, 4, 988, 3}));
    EXPECT_EQ(report.text,
              R"([{"enemyID":3,"waveIndex":0,"damage":12},{"enemyID":3,"waveIndex":1,"damage":0},)"
              R"({"enemyID":3,"waveIndex":2,"damage":0}] [{"4":0,"color":)" +
                  std::to_string(Enums::ToInt(TT::Blue)) + R"(}] )"
              R"([{"enemyID":3,"waveIndex":0,"mulHp":37},{"enemyID":3,"waveIndex":1,"mulHp":0},)"
              R"({"enemyID":3,"waveIndex":2,"mulHp":100000000}] [{"Blue":3}])");
    EXPECT_EQ(standing->Health(), 37);

    EXPECT_EQ(GeneralManager::turns, 5);
    EXPECT_FALSE(director->_isMoveStart);
    for (const auto& entry : EnemyTurnReport::enemyHit) EXPECT_EQ(entry.at("damage"), 0);
    for (const auto& entry : EnemyTurnReport::enemyMulHp) EXPECT_EQ(entry.at("mulHp"), 100000000);
    EXPECT_TRUE(HeroTurnReport::heroHit.empty());
    EXPECT_TRUE(GeneralManager::colorList.empty());
    EXPECT_EQ(GeneralManager::ComboNum, 1);
}

TEST_F(TurnDirectorTest, AMoveStartGreysTheTeamOutAndItsFinishRestoresTheBoard) {
    Foe(3, 0);
    Hero* hero = ScoringHero();
    Events::Instance()->BATTLE_FINISH_MOVE();
    Frames(30);
    const Color lit = hero->SlotBorder->GetColor();
    Events::Instance()->BATTLE_START_MOVE();
    EXPECT_TRUE(director->_isMoveStart);
    EXPECT_TRUE(BattleIntro::MoveStartedSinceTurnEnd) << "the wave title keeps the pass-level button hidden";
    Frames(30);
    EXPECT_TRUE(director->HeroesGrayedOut);
    EXPECT_NEAR(hero->SlotBorder->GetColor().a, 0.2f, 1e-4f) << "greyed out";
    EXPECT_NE(hero->SlotBorder->GetColor().a, lit.a);
    GameManager::SetGameplayState(Enums::GameplayState::Ready);
    Events::Instance()->BATTLE_FINISH_MOVE();
    EXPECT_EQ(GameManager::GameplayState(), Enums::GameplayState::Animating);
}

// The highlight eases over 0.3 s along a quarter sine: the vignettes grow from their hidden
// scale to full and the board's background and bottom panel dim (grey in a dark battle).
TEST_F(TurnDirectorTest, TheHighlightEasesTheVignettesAndTheBoardColoursOverAQuarterSine) {
    struct Case {
        bool dark, state;
        Vec3 scaleFrom, scaleTo;
        Color colourFrom, colourTo;
    };
    const Color idle = director->GridIdleColor;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Case cases[] = {
        {false, true, {1, 0, 1}, {1, 1, 1}, Color::White(), idle},
        {true, true, {1, 0, 1}, {1, 1, 1}, Color::White(), grey},
        {false, false, {1, 1, 1}, {1, 0, 1}, idle, Color::White()},
    };
    GameObject* top = GameObject::Create("VignetteTop", root).Get();
    GameObject* bottom = GameObject::Create("VignetteBottom", root).Get();
    Sprite* grid = GameObject::Create("GridBG", root).Get()->AddComponent<Sprite>();
    Sprite* panel = GameObject::Create("Bottom", root).Get()->AddComponent<Sprite>();
    director->VignetteTop = top->GetHandle();
    director->VignetteBottom = bottom->GetHandle();
    director->GridBG = grid->GetHandle<Sprite>();
    director->Bottom = panel->GetHandle<Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dark ? "dark " : "light ") + (c.state ? "on" : "off"));
        StateManager::SetDarkMode(c.dark);
        Events::Instance()->BATTLE_START_GAMEPLAY();
        top->transform().SetLocalScale(c.scaleFrom);
        bottom->transform().SetLocalScale(c.scaleFrom);
        grid->SetColor(c.colourFrom);
        director->StartCoroutine(director->HighlightAction(c.state));
        // The first step is taken at once; after 8 more frames t is 9/18 = 0.5.
        Frames(8);
        const float k = 0.70710678f;  // sin(0.5 x pi / 2)
        EXPECT_NEAR(top->transform().LocalScale().y, c.scaleFrom.y + (c.scaleTo.y - c.scaleFrom.y) * k, 1e-3f);
        EXPECT_NEAR(grid->GetColor().r, c.colourFrom.r + (c.colourTo.r - c.colourFrom.r) * k, 1e-3f);
        EXPECT_NEAR(panel->GetColor().g, c.colourFrom.g + (c.colourTo.g - c.colourFrom.g) * k, 1e-3f);
        Frames(12);
        EXPECT_EQ(top->transform().LocalScale(), c.scaleTo);
        EXPECT_EQ(bottom->transform().LocalScale(), c.scaleTo);
        EXPECT_NEAR(grid->GetColor().r, c.colourTo.r, 0.01f);
        EXPECT_NEAR(panel->GetColor().b, c.colourTo.b, 0.01f);
    }
    StateManager::SetDarkMode(false);
}

}  // namespace
}  // namespace qm::test
