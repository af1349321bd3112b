// The battle's set-up from the hand-over record: the team with its filler colours and leader
// boosts, the colour weights and their reset, the enemy pool and the level copy, the entry
// charge (refused when short), the start reports, and the look-ups of the other screens.
#include "platform/device/AnalyticsRecorder.h"
#include "tests/reporting/report_views.h"
#include "battle/combatants/CombatantArt.h"
#include "data/ArenaDB.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelData.h"
#include "data/WhispData.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/text/LanguageManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "framework/core/StandInCalls.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PassLevelPowerDB.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

using ET = Enums::EnemyType;
using W = LevelManager::TileWeightTable;

// Forest of the light book: level 1 (cost 3, two waves), level 2 and level 3 (cost 4, a boss
// level, 150 % attack and 200 % health, turns 12/7, forced chest 2).
constexpr const char* kLevels =
    "titles\nskip\nskip\n"
    "1,,,,,,,,,,,,,,,Forest,1,1,3,0,10,6,token_Warrior,,0,100,100\n"
    "0,2,,,,,,,,,,,,,,,,,,,,,,,,,\n"
    "1,,,,,,,,,,,,,,,Forest,1,2,3,0,10,6,token_Warrior,,0,100,100\n"
    "2,,,,,,,,,,,,,,,Forest,1,3,4,0,12,7,token_Warrior,1,2,150,200\n"
    "0,1,,,,,,,,,,,,,,,,,,,,,,,,,\n";

// Tests set the mode and the level flags, then call Play, which stores the deck, loads a battle
// scene and lets LevelManager set itself up from the static hand-over state. Because that state is
// static, it has to be reset around each test, and tests that loop over cases call TearDown and
// SetUp themselves.
class LevelSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        StandInCalls::Clear();
        Quillmoor_DataUpLoading::Reset();
        CombatantArt::Register();
        Resources::SetOverride(EnemyDB::DataPath,
                               "type,damage,health,pace,prefix,tile\nskip\n"
                               "Blob,10,100,3,blob,Red\nBoss_Blob,30,500,2,boss_blob,Red\n");
        // Clearing comes after the override, so rows read earlier are dropped and the next look-up
        // reads the table above.
        EnemyDB::Clear();
        WhispData::Reset();
        HeroDB::Reset();
        // Loads the hero records anew, so a change made to a shared record in one test does not
        // reach the next.
        HeroDB::Init();
        Resources::SetOverride("data_A/datacsv/LevelDB", kLevels);
        LevelDB::Init();
        UserProfile::SetXPLevel(1);
        // Enough for the dearest level in the table, which costs 4; tests about the charge set
        // their own amount.
        UserProfile::SetEnergy(10);
    }
    void TearDown() override {
        ResetBattle();
        // A refused battle went back through the logo.
        QuillmoorIntro::Intro = false;
        QuillmoorIntro::SceneToLoad = 1;
        EnemyDB::Clear();
        HeroDB::Reset();
        WhispData::Reset();
        StandInCalls::Clear();
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }

    // Loads a battle scene with a hero template, an enemy nest and the level manager; its
    // set-up runs on the first frame.
    void Play(std::vector<int> deck, int levelIndex = 0) {
        // The deck goes into the profile slot of the current mode, with the arena taking
        // precedence over dark mode. The mode therefore has to be set before Play is called, or
        // the battle would read another deck.
        if (StateManager::IsArenaBattle())
            UserProfile::SetArenaDeck(deck);
        else if (StateManager::DarkMode())
            UserProfile::SetDarkDeck(deck);
        else
            UserProfile::SetDeck(deck);
        LevelManager::CurrentStage = Enums::StageType::Forest;
        LevelManager::CurrentLevelIndex = levelIndex;
        // The callback runs when the scene loads, not here, and fills root, nest and manager of
        // this fixture. The model and the nest are handed to the manager before its first frame,
        // as its set-up builds the team and the enemy pool from them.
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            root = UIRoot::Create("UI Root").Get();
            GameObject* row = GameObject::Create("Heroes", root).Get();
            GameObject* model = GameObject::Create("Hero", row).Get();
            CombatantArt::BuildHero(*model);
            nest = GameObject::Create("EnemyNest", root).Get();
            manager = GameObject::Create("Level", root).Get()->AddComponent<LevelManager>();
            manager->HeroModel = model->GetComponent<Hero>()->GetHandle<Hero>();
            manager->EnemyNest = nest->GetHandle();
        });
        SceneManager::LoadScene(2);
        Frames(2);  // the scene is built, then its first frame runs the set-up
    }

    static std::vector<TT> TeamColours() {
        // A hero that no longer exists is listed as None, so the comparison fails with a readable
        // list instead of a null access.
        std::vector<TT> out;
        for (const auto& h : LevelManager::Heroes) out.push_back(h.Get() ? h->TileType() : TT::None);
        return out;
    }

    // These point into the scene that Play loaded and own nothing; they are of no use once that
    // scene is gone.
    GameObject* root = nullptr;
    GameObject* nest = nullptr;
    LevelManager* manager = nullptr;
};

// Each deck is played in full and its results compared. Colours of the team and the one colour
// gained weigh 100. In the first case Yellow is gained and Purple stays at 80; in the second Green
// is gained and the other three have no entry at all. The deck factor falls by 0.25 for each hero
// below five.
TEST_F(LevelSetupTest, TeamsGiveTheirColourWeightsAndDeckSizeFactor) {
    struct Case {
        const char* name;
        bool dark;
        std::vector<int> deck;
        std::vector<TT> colours;
        W weights;
        float deckFactor;
    };
    const Case cases[] = {
        {"five heroes of three colours gain one colour", false, {0, 5, 2, 11, 1},
         {TT::Red, TT::Red, TT::Blue, TT::Blue, TT::Green},
         {{TT::Pink, 20}, {TT::Red, 100}, {TT::Blue, 100}, {TT::Yellow, 100}, {TT::Purple, 80}, {TT::Green, 100}},
         1.0f},
        {"three heroes of one colour gain Green, the rest is left out", false, {0, 5, 9},
         {TT::Red, TT::Red, TT::Red}, {{TT::Pink, 85}, {TT::Red, 100}, {TT::Green, 100}}, 0.5f},
        {"a dark team keeps every colour", true, {63, 64, 65, 66},
         {TT::Red, TT::Green, TT::Yellow, TT::Purple},
         {{TT::Pink, 30}, {TT::Red, 100}, {TT::Blue, 80}, {TT::Yellow, 100}, {TT::Purple, 100}, {TT::Green, 100}},
         0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Play, which chooses the deck's slot by it.
        StateManager::SetDarkMode(c.dark);
        Play(c.deck);
        ASSERT_TRUE(LevelManager::BattleStarted);
        EXPECT_EQ(TeamColours(), c.colours);
        EXPECT_EQ(LevelManager::TileWeights, c.weights);
        EXPECT_FLOAT_EQ(LevelManager::DeckSizeModifier, c.deckFactor);
        // The hero row is 126 apart and centred.
        ASSERT_EQ(LevelManager::Heroes.size(), c.deck.size());
        const float first = LevelManager::Heroes.front()->transform().LocalPosition().x;
        const float last = LevelManager::Heroes.back()->transform().LocalPosition().x;
        const float shift = LevelManager::Heroes.front()->gameObject().Parent()->transform().LocalPosition().x;
        // Five heroes span 4 x 126 = 504 and three span 252. The heroes' own positions need not be
        // centred, so the parent's shift is added in the next check.
        EXPECT_FLOAT_EQ(last - first, 126.0f * static_cast<float>(c.deck.size() - 1));
        EXPECT_FLOAT_EQ((first + last) / 2 + shift, 0.0f) << "the row's parent centres it";
        std::map<TT, int> counts;
        for (TT t : c.colours) ++counts[t];
        // The number of heroes per colour is what divides a colour's score among its heroes in the
        // damage display.
        EXPECT_EQ(GeneralManager::tileColorDic, counts);
        // Ends the case and begins the next as if it were a test of its own. The last SetUp is
        // matched by the TearDown that the framework runs.
        TearDown();
        SetUp();
    }
}

// A filler is coloured without regard to heroes placed after it: in the first team the filler at
// place 0 takes Red although hero 5, also Red, stands at place 2. The second filler then takes
// Yellow.
TEST_F(LevelSetupTest, FillersTakeUnusedColoursAndOnlyAHeroLeaderBoosts) {
    // Read before the battle, as the boost would be applied during set-up.
    const float before = HeroDB::GetData(5)->healthBoost;
    Play({99, 99, 5});
    EXPECT_EQ(TeamColours(), (std::vector<TT>{TT::Red, TT::Yellow, TT::Red}));
    EXPECT_FLOAT_EQ(HeroDB::GetData(5)->healthBoost, before) << "a filler leads: nobody is boosted";

    TearDown();
    SetUp();
    // Hero 0 leads with +10 % health for Red: it boosts itself and the other Red hero, in
    // the battle's own copies of their records. The shared records, which the lobby and the
    // team screens read, keep their health after the battle.
    const int health0 = HeroDB::GetData(0)->Health(), health5 = HeroDB::GetData(5)->Health();
    Play({0, 99, 5});
    EXPECT_EQ(TeamColours(), (std::vector<TT>{TT::Red, TT::Yellow, TT::Red}));
    ASSERT_EQ(LevelManager::Heroes.size(), 3u);
    // One factor per place: the leader, the filler, then the other Red hero. The filler is Yellow
    // and stays at 1.0, outside the leader's boost for Red.
    const float boosts[] = {1.1f, 1.0f, 1.1f};
    for (std::size_t i = 0; i < 3; ++i) {
        const Hero* hero = LevelManager::Heroes[i].Get();
        ASSERT_TRUE(hero && hero->Data);
        EXPECT_FLOAT_EQ(hero->Data->healthBoost, boosts[i]) << i;
    }
    EXPECT_GT(LevelManager::Heroes[0]->Data->Health(), health0);
    // A boost written into the shared records would still be there for the next battle and pile up
    // from one to the next.
    EXPECT_FLOAT_EQ(HeroDB::GetData(0)->healthBoost, 1.0f);
    EXPECT_FLOAT_EQ(HeroDB::GetData(5)->healthBoost, 1.0f);
    EXPECT_EQ(HeroDB::GetData(0)->Health(), health0);
    EXPECT_EQ(HeroDB::GetData(5)->Health(), health5);
}

TEST_F(LevelSetupTest, ResetBringsBackTheSetUpWeightsAfterDrawsLowerThem) {
    Play({0, 5, 9});
    // A copy, not a reference: the draws below change TileWeights itself.
    const W installed = LevelManager::TileWeights;
    // The tiles drawn are of no interest, just the effect of drawing on the weights; forty draws
    // from Pink 85, Red 100 and Green 100 leave the table clearly changed.
    for (int i = 0; i < 40; ++i) (void)Tile::RandomTile(true);
    EXPECT_NE(LevelManager::TileWeights, installed) << "draws lower the drawn colour's weight";
    LevelManager::ResetTileWeights();
    EXPECT_EQ(LevelManager::TileWeights, installed);
}

TEST_F(LevelSetupTest, EnemyPoolAndBattleCopyOfABossLevel) {
    // The boss flag and the chapter are read during set-up, so they come before Play. Index 2 is
    // the third level of the table, counted from zero.
    LevelManager::IsBossLevel = true;
    LevelManager::Chapter = 0;
    Play({0, 1, 2}, 2);
    ASSERT_TRUE(LevelManager::BattleStarted);
    // The pool holds five enemies although the larger wave of this level has two. They wait
    // switched off under the nest until a wave needs them.
    ASSERT_EQ(LevelManager::Enemies.size(), 5u);
    for (const auto& e : LevelManager::Enemies) {
        ASSERT_NE(e.Get(), nullptr);
        EXPECT_FALSE(e->Active);
        EXPECT_FALSE(e->gameObject().ActiveSelf());
        EXPECT_EQ(e->gameObject().Parent(), nest);
    }
    ASSERT_NE(LevelManager::LevelNewData, nullptr);
    ASSERT_NE(LevelManager::leveldata, nullptr);
    EXPECT_EQ(LevelManager::LevelNewData->Waves,
              (std::vector<std::vector<ET>>{{ET::Blob, ET::Blob}, {ET::Boss_Blob}}))
        << "the last wave is the chapter's boss";
    // LevelNewData is the battle's own copy and may be altered; leveldata is the row that later
    // battles read again, so the boss must not appear in it.
    EXPECT_EQ(LevelManager::leveldata->Waves.back(), (std::vector<ET>{static_cast<ET>(1)})) << "the row is untouched";
    EXPECT_EQ(LevelManager::LevelNewData->StarRequirements, (std::array<int, 2>{12, 7}));
    EXPECT_EQ(LevelManager::LevelNewData->ForceChest, 2);
    EXPECT_EQ(LevelManager::LevelNewData->GlobalIndex, LevelManager::leveldata->GlobalIndex);
    EXPECT_TRUE(LevelManager::IsChestResultForced()) << "a first clear of a level that forces a chest";

    // A Blob of this row: g = 2, health trunc(0.16 x 200 + 100) = 132 then x 2 = 264; damage
    // trunc(0.16 x 20 + 10) = 13 then x 1.5 = 19.5, to the even 20.
    ASSERT_EQ(LevelManager::leveldata->GlobalIndex, 2);
    Enemy* e = LevelManager::Enemies[0].Get();
    e->gameObject().SetActive(true);
    Frames(1);
    // The row itself is passed in, and its last two columns bring in the 150 % attack and the 200
    // % health.
    e->InitEnemy(ET::Blob, {0, 0, 0}, *LevelManager::leveldata, 0);
    EXPECT_EQ(e->Health(), 264);
    EXPECT_EQ(e->damage, 20);
}

TEST_F(LevelSetupTest, EntryChargesEnergyReportsAndStartsTheMusic) {
    // Exactly the cost of level 1: an amount equal to the cost is enough and leaves 0.
    UserProfile::SetEnergy(3);
    Play({0, 1, 2});
    ASSERT_TRUE(LevelManager::BattleStarted);
    EXPECT_EQ(UserProfile::Energy(), 0);
    const auto& reports = ReportViews::EnergyReports();
    ASSERT_FALSE(reports.empty());
    // The change is reported with its sign, so before + change = after: 3 - 3 = 0.
    EXPECT_EQ(reports.back().changeNum, -3);
    EXPECT_EQ(reports.back().costId, DataUpEnums::CostPotID::EnterLevel);
    EXPECT_EQ(reports.back().beforeChangeNum, 3);
    EXPECT_EQ(reports.back().afterChangeNum, 0);
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameStart light_Forest 1"), 1);
    EXPECT_EQ(StandInCalls::Count("OrsinaSDKManager.BeginLuPing"), 1);
    // Two turn counts start differently: the one in BattleStatsProfile at 0, the one in
    // GeneralManager at 1.
    EXPECT_EQ(BattleStatsProfile::Turns(), 0);
    EXPECT_EQ(GeneralManager::turns, 1);
    EXPECT_EQ(GeneralManager::ReviveADNum, 1);
    // One below the first index, as no wave has begun when the set-up ends.
    EXPECT_EQ(LevelManager::currentWaveIndex, -1);
}

TEST_F(LevelSetupTest, ShortEnergyOrKeysRefuseTheBattleWithNothingCharged) {
    struct Case {
        const char* name;
        bool arena;
    };
    for (const Case c : {Case{"energy", false}, Case{"arena keys", true}}) {
        SCOPED_TRACE(c.name);
        StateManager::SetIsArenaBattle(c.arena);
        // Looked up after the mode is set, so that the cost belongs to the campaign or the arena
        // level as the case needs.
        const auto row = LevelManager::CurrentLevelRow();
        ASSERT_NE(row, nullptr);
        // A free level could not be entered short, and the cost minus one would give a negative
        // balance.
        ASSERT_GT(row->EnergyCost, 0);
        if (c.arena)
            UserProfile::SetArenaKeys(row->EnergyCost - 1);
        else
            UserProfile::SetEnergy(row->EnergyCost - 1);
        // The number of reports is taken beforehand, so the check afterwards shows that the
        // refusal added none.
        const std::size_t reports = ReportViews::EnergyReports().size();
        Play({0, 1, 2});
        EXPECT_FALSE(LevelManager::BattleStarted);
        EXPECT_EQ(c.arena ? UserProfile::ArenaKeys() : UserProfile::Energy(), row->EnergyCost - 1);
        EXPECT_EQ(ReportViews::EnergyReports().size(), reports);
        // Empty lists show that the refusal comes before the team and the enemy pool are built,
        // leaving nothing to clear away.
        EXPECT_TRUE(LevelManager::Heroes.empty());
        EXPECT_TRUE(LevelManager::Enemies.empty());
        EXPECT_EQ(StandInCalls::Count("OrsinaSDKManager.BeginLuPing"), 0);
        EXPECT_TRUE(QuillmoorIntro::Intro) << "back to the lobby through the logo";
        EXPECT_EQ(QuillmoorIntro::SceneToLoad, 1);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelSetupTest, ArenaBattleChargesKeysWithoutCampaignReports) {
    StateManager::SetIsArenaBattle(true);
    const auto row = LevelManager::CurrentLevelRow();
    ASSERT_NE(row, nullptr);
    // Two keys more than the cost, so the 2 left over proves the size of the charge; the energy
    // beside it must stay at 10.
    UserProfile::SetArenaKeys(row->EnergyCost + 2);
    UserProfile::SetEnergy(10);
    // The boss flag is set on purpose: the arena still puts its own boss in the last wave, but
    // loads no atlas for it.
    LevelManager::IsBossLevel = true;
    Play({0, 1, 2});
    ASSERT_TRUE(LevelManager::BattleStarted);
    EXPECT_EQ(UserProfile::ArenaKeys(), 2);
    EXPECT_EQ(UserProfile::Energy(), 10);
    EXPECT_TRUE(ReportViews::EnergyReports().empty());
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameStart light_Forest 1"), 0);
    EXPECT_EQ(LevelManager::LevelNewData->Waves.back(), (std::vector<ET>{static_cast<ET>(135)}));
    EXPECT_TRUE(LevelManager::BossAtlas.empty()) << "no boss atlas in the arena";
}

TEST_F(LevelSetupTest, SixthLightForestLevelHandsOnItsEvent) {
    struct Case {
        int index;
        bool dark;
        int events;
    };
    for (const Case c : {Case{5, false, 1}, Case{4, false, 0}, Case{5, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.index << (c.dark ? " dark" : " light"));
        std::string rows = "titles\nskip\nskip\n";
        for (int i = 1; i <= 6; ++i)
            rows += "1,,,,,,,,,,,,,,,Forest,1," + std::to_string(i) + ",1,0,10,6,token_Warrior,,0,100,100\n";
        // The same six rows, at a cost of 1, go to the light and the dark book. LevelDB has to be
        // initialised again afterwards, because SetUp has already loaded the table of three
        // levels.
        Resources::SetOverride("data_A/datacsv/LevelDB", rows);
        Resources::SetOverride(LevelDB::DarkPath, rows);
        LevelDB::Init();
        StateManager::SetDarkMode(c.dark);
        // The dark case needs a team from the dark heroes; the index selects the level within the
        // stage.
        Play(c.dark ? std::vector<int>{63, 64, 65} : std::vector<int>{0, 1, 2}, c.index);
        ASSERT_TRUE(LevelManager::BattleStarted);
        // The name counts levels from one, so index 5 in the light book is reported as
        // light_Forest 6.
        EXPECT_EQ(StandInCalls::Count("Platform.DotGameStart " + std::string(c.dark ? "dark" : "light") +
                                      "_Forest " + std::to_string(c.index + 1)),
                  1);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelSetupTest, LookUpsOfStagesAndBosses) {
    EXPECT_EQ(LevelManager::GetStageName(Enums::StageType::Swamp, false), LanguageManager::Get("level_swamp"));
    EXPECT_EQ(LevelManager::GetStageName(Enums::StageType::Forest, true), LanguageManager::Get("level_forest_dark"));
    EXPECT_EQ(LevelManager::GetStageName(Enums::StageType::Arena, false), "DEFAULT");

    // Stage and chapter are static and are set here directly, without a battle. Passing true makes
    // the boss look-ups ignore both and go by the arena progress instead.
    LevelManager::CurrentStage = Enums::StageType::Swamp;
    LevelManager::Chapter = 2;
    EXPECT_EQ(LevelManager::GetBossType(false), static_cast<ET>(66));
    EXPECT_EQ(LevelManager::GetBoss(false), EnemyDB::BossList()[22]);
    UserProfile::SetArenaProgress(7);
    EXPECT_EQ(LevelManager::GetBoss(true), static_cast<ET>(137));
    EXPECT_EQ(LevelManager::GetBossType(true), static_cast<ET>(137));
    LevelManager::Chapter = 40;  // outside the list: its first boss
    EXPECT_EQ(LevelManager::GetBoss(false), EnemyDB::BossList().front());

    struct Chest {
        bool unlocked;
        int force;
        bool forced;
    };
    // A fresh record stands in for the battle's copy, so changing ForceChest below touches no row
    // of the table.
    LevelManager::LevelNewData = std::make_shared<LevelData>();
    // A chest is forced when the level names one and has not been unlocked yet; on a level already
    // unlocked the same ForceChest of 1 has no effect.
    for (const Chest c : {Chest{false, 0, false}, Chest{false, 1, true}, Chest{true, 1, false}}) {
        LevelManager::IsCurrentLevelUnlocked = c.unlocked;
        LevelManager::LevelNewData->ForceChest = c.force;
        EXPECT_EQ(LevelManager::IsChestResultForced(), c.forced);
    }
}

// ---- Tallies ----

TEST_F(LevelSetupTest, GoldAndDarkGoldGoToTheProfileOnceAndTheNextBattleStartsAtZero) {
    UserProfile::SetGold(100);
    UserProfile::SetDarkGold(7);
    BattleStatsProfile::ClaimGold();
    EXPECT_EQ(UserProfile::Gold(), 100) << "nothing picked up, nothing changes";

    // The claim adds to what the profile holds, 100 + 25 = 125 and 7 + 4 = 11, and empties both
    // tallies, which is why the second claim changes nothing.
    BattleStatsProfile::SetGold(25);
    BattleStatsProfile::SetDarkGold(4);
    BattleStatsProfile::ClaimGold();
    EXPECT_EQ(UserProfile::Gold(), 125);
    EXPECT_EQ(UserProfile::DarkGold(), 11);
    EXPECT_EQ(BattleStatsProfile::Gold(), 0);
    EXPECT_EQ(BattleStatsProfile::DarkGold(), 0);
    BattleStatsProfile::ClaimGold();
    EXPECT_EQ(UserProfile::Gold(), 125) << "handed over once";

    // Dark gold of a battle quit through the pause is not paid by the next battle.
    BattleStatsProfile::SetDarkGold(9);
    // Adding the component and running one frame starts its set-up, which zeroes the dark gold
    // left over. Without that the claim below would make 11 + 9 = 20.
    GameObject::Create("Stats").Get()->AddComponent<BattleStatsProfile>();
    Frames(1);
    EXPECT_EQ(BattleStatsProfile::DarkGold(), 0);
    BattleStatsProfile::ClaimGold();
    EXPECT_EQ(UserProfile::DarkGold(), 11);
}

TEST_F(LevelSetupTest, TurnScoresHealthAndAttackAllRules) {
    struct Claim {
        int amount;
        float added;
    };
    // Three tiles count as they are, four are worth a tenth more, 4 x 1.1 = 4.4, and five are
    // doubled to 10.
    for (const Claim c : {Claim{3, 3.0f}, Claim{4, 4.4f}, Claim{5, 10.0f}}) {
        // Cleared for each amount so that the score read below comes from one claim.
        BattleStatsProfile::TileScore.clear();
        BattleStatsProfile::ClaimTileStat(TT::Blue, c.amount);
        EXPECT_FLOAT_EQ(BattleStatsProfile::TileScore[TT::Blue], c.added) << c.amount;
    }
    EXPECT_TRUE(BattleStatsProfile::IsThereAttack());
    // Pink is not taken up and the second Red adds no entry; the colours keep the order in which
    // they first came.
    BattleStatsProfile::AddToAttackAll(TT::Red);
    BattleStatsProfile::AddToAttackAll(TT::Pink);
    BattleStatsProfile::AddToAttackAll(TT::Red);
    BattleStatsProfile::AddToAttackAll(TT::Green);
    EXPECT_EQ(BattleStatsProfile::AttackAllColours, (std::vector<TT>{TT::Red, TT::Green}));
    BattleStatsProfile::ResetStats();
    EXPECT_FALSE(BattleStatsProfile::IsThereAttack());
    EXPECT_TRUE(BattleStatsProfile::AttackAllColours.empty());

    BattleStatsProfile::TeamHealth = 300;
    // Health below zero is held at 0. Full means equal to TeamHealth, which is therefore set
    // first: 300 is full, 299 is not.
    BattleStatsProfile::SetCurrentHealth(-20);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 0);
    BattleStatsProfile::SetCurrentHealth(300);
    EXPECT_TRUE(BattleStatsProfile::IsHealthFull());
    BattleStatsProfile::SetCurrentHealth(299);
    EXPECT_FALSE(BattleStatsProfile::IsHealthFull());
}

TEST_F(LevelSetupTest, CoinCounterSlidesInWhileCoinsArriveAndOutASecondAfterTheLast) {
    SceneManager::Register(3, "Stats", [](Scene&) { UIRoot::Create("UI Root"); });
    SceneManager::LoadScene(3);
    Frames(1);
    GameObject* hud = GameObject::Create("CoinsHud").Get();
    GameObject* label = GameObject::Create("CoinLabel", hud).Get();
    Label* l = label->AddComponent<Label>();
    l->SetWidth(40);
    Sprite* bg = GameObject::Create("CoinBg", hud).Get()->AddComponent<Sprite>();
    bg->SetWidth(100);
    auto* stats = GameObject::Create("Stats").Get()->AddComponent<BattleStatsProfile>();
    // The parts are assigned before the first frame, in which the set-up hides the counter and
    // notes how much wider the background is than the label: 100 - 40 = 60.
    stats->CoinsHudNode = hud->GetHandle();
    stats->CoinLabels = {l->GetHandle<Label>()};
    stats->CoinBackground = bg->GetHandle<Sprite>();
    stats->CoinHudPositionY = -40;
    Frames(1);
    EXPECT_FLOAT_EQ(hud->transform().LocalPosition().y, 120) << "hidden at first";
    EXPECT_EQ(stats->_coinBgDelta, 60);

    BattleStatsProfile::SetGold(BattleStatsProfile::Gold() + 12);
    BattleStatsProfile::ShowCoinHUD();
    // The label shows the battle's total of gold, not the amount of the latest coin.
    EXPECT_EQ(l->Text(), "12");
    Frames(15);  // 0.25 s
    EXPECT_FLOAT_EQ(hud->transform().LocalPosition().y, -40);
    Frames(33);  // 0.8 s: a new coin keeps it a second more
    BattleStatsProfile::ShowCoinHUD();
    // By now 1.6 s have passed since the first call, so the counter would be gone if the second
    // call had not started its second anew.
    Frames(48);  // 0.8 s after the last coin
    EXPECT_FLOAT_EQ(hud->transform().LocalPosition().y, -40);
    // This makes 78 frames, 1.3 s after the last coin: one second of waiting and the slide back to
    // 120.
    Frames(30);
    EXPECT_FLOAT_EQ(hud->transform().LocalPosition().y, 120);
    EXPECT_FALSE(stats->CoinHudShowing());
}

// A top bar with its two buttons, set up on the next frame.
BattleStatsProfile* TopBar() {
    GameObject* bar = GameObject::Create("TopBar").Get();
    // The buttons are assigned in the same call, before any frame runs, so the set-up that hides
    // them finds both.
    auto* stats = bar->AddComponent<BattleStatsProfile>();
    stats->PauseButton = GameObject::Create("Pause", bar).Get()->AddComponent<Sprite>()->GetHandle<Sprite>();
    stats->PassLevelButton = GameObject::Create("Pass", bar).Get()->AddComponent<Sprite>()->GetHandle<Sprite>();
    return stats;
}

TEST_F(LevelSetupTest, PassLevelButtonFollowsThePauseButtonButNotBeforeTheFirstTurnOrBetweenWaves) {
    struct Case {
        const char* name;
        int turns;
        bool overWave;
        float pass;
    };
    for (const Case c : {Case{"before the first turn", 0, false, 0}, Case{"after a turn", 1, false, 1},
                         Case{"between waves", 1, true, 0}}) {
        SCOPED_TRACE(c.name);
        BattleStatsProfile* stats = TopBar();
        Frames(1);
        EXPECT_FLOAT_EQ(stats->PauseButton->Alpha(), 0) << "both start hidden";
        EXPECT_FLOAT_EQ(stats->PassLevelButton->Alpha(), 0);
        // Turns and the between-waves mark are in place before the toggle, so the pass button's
        // fate is settled by the state at that moment. The pause button appears in each of the
        // three cases.
        BattleStatsProfile::SetTurns(c.turns);
        BattleStatsProfile::SetIsOverWave(c.overWave);
        stats->ToggleSettingsButton(true);
        // One frame more than a second, enough for both fades to end.
        Frames(61);
        EXPECT_TRUE(stats->settingsOn);
        EXPECT_FLOAT_EQ(stats->PauseButton->Alpha(), 1);
        EXPECT_FLOAT_EQ(stats->PassLevelButton->Alpha(), c.pass);
        stats->ToggleSettingsButton(true);  // already shown: nothing
        EXPECT_TRUE(stats->settingsOn);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelSetupTest, PassLevelButtonNeedsTwentyThreeForestLevelsAndALightCampaignLevel) {
    struct Case {
        const char* name;
        int records;
        bool boss, dark, arena, shown;
    };
    // The last three cases each change one condition against the case with 23 records that shows
    // the button, so each proves that its condition alone hides it.
    const Case cases[] = {
        {"22 records", 22, false, false, false, false}, {"23 records", 23, false, false, false, true},
        {"a boss level", 23, true, false, false, false}, {"dark mode", 23, false, true, false, false},
        {"an arena floor", 23, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Default records will do: their number counts, not what they hold.
        UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest,
                                      std::vector<UserProfile::LevelProgress>(static_cast<std::size_t>(c.records)));
        LevelManager::IsBossLevel = c.boss;
        StateManager::SetDarkMode(c.dark);
        StateManager::SetIsArenaBattle(c.arena);
        BattleStatsProfile* stats = TopBar();
        // Called directly and without a frame, so the button's state comes from this rule and not
        // from the component's set-up.
        stats->LimitPassLevelButton();
        EXPECT_EQ(stats->PassLevelButton->gameObject().ActiveSelf(), c.shown);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelSetupTest, APassedLevelShowsTurnsByItsStarsWithinTheLimitsOfTheTable) {
    // Requirements (10, 6): two stars up to 10 turns, three up to 6. Up to 10 turns played,
    // the count shown stays inside the band of the stars recorded.
    struct Case {
        int stars, played, low, high;
    };
    // Above 10 turns played the result is 1 to 5 more, so 12 gives 13 to 17. Up to 10, none or one
    // star gives 11 to 15, and two stars give 7 to 10 but not below the turns played: 8 gives 8 to
    // 10. Three stars end at 6, even after 8 turns. Star counts outside 0 to 3 return the turns
    // played unchanged.
    const Case cases[] = {
        {0, 4, 11, 15}, {1, 4, 11, 15}, {1, 12, 13, 17}, {2, 4, 7, 10}, {2, 8, 8, 10}, {2, 10, 10, 10},
        {2, 12, 13, 17}, {3, 4, 4, 6},  {3, 6, 6, 6},    {3, 8, 6, 6},  {3, 12, 13, 17}, {4, 4, 4, 4},
        {-1, 4, 4, 4},
    };
    // A fixed seed makes the draws, and so the lowest and highest value found, the same on each
    // run.
    Random::Seed(11);
    for (const Case& c : cases) {
        int low = 1000, high = -1000;
        // The widest band has five values, so 400 draws are ample to meet both ends. That lets the
        // checks ask for the exact limits and not just for values within them.
        for (int i = 0; i < 400; ++i) {
            const int turns = BattleStatsProfile::PassTurns(c.stars, c.played, 10, 6);
            low = std::min(low, turns);
            high = std::max(high, turns);
        }
        EXPECT_EQ(low, c.low) << c.stars << " stars after " << c.played;
        EXPECT_EQ(high, c.high) << c.stars << " stars after " << c.played;
    }
    struct Code {
        int stars, code;
    };
    // The code is the stars plus one for 0 to 3 stars, and 0 for a count outside that range.
    for (const Code c : {Code{0, 1}, Code{1, 2}, Code{3, 4}, Code{4, 0}, Code{-1, 0}})
        EXPECT_EQ(BattleStatsProfile::PassResultCode(c.stars), c.code) << c.stars;
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(LevelSetupTest, PassLevelButtonSkipsAMonthCardHoldersLevelWithTheStarsOfItsPower) {
    GameObject::Create("Events").Get()->AddComponent<Events>();
    // Sets the power limits for the level the profile stands at. A power of 99 misses the lowest
    // limit and loses, 250 lies between 200 and 300 and earns two stars, and exactly 300 already
    // earns three.
    Quillmoor_PassLevelPowerDB::GetInstance().LoadText(
        R"([{"levelID": )" + std::to_string(UserProfile::GetCurrentLevelIndex(false, Enums::LevelMode::Easy)) +
        R"(, "star0": 100, "star1": 200, "star2": 300}])");
    std::vector<int> won;
    int lost = 0;
    // The handlers write to won and lost by reference. Both are declared before the subscriptions
    // and so are destroyed after them.
    Subscription a = Events::Instance()->On_Sublevel_Beat_Pass.Subscribe([&](int stars) { won.push_back(stars); });
    Subscription b = Events::Instance()->On_GameOver_Pass.Subscribe([&] { ++lost; });
    struct Case {
        const char* name;
        bool card;
        int power;
        std::vector<int> won;
        int lost;
        bool ready = true;
        // The pass-level report's result: none for an ignored press, 5 for the month-card
        // offer, the stars + 1 otherwise.
        std::vector<int> reported;
    };
    const Case cases[] = {
        {"the board is busy", true, 500, {}, 0, false, {}},
        // Each press without the card opens the offer again (and is reported).
        {"no month card", false, 500, {}, 0, true, {5, 5}},
        {"two stars", true, 250, {2}, 0, true, {3}},
        {"three stars", true, 300, {3}, 0, true, {4}},
        {"too weak", true, 99, {}, 1, true, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        won.clear();
        lost = 0;
        // The fixture is not rebuilt between these cases, as the events object and its
        // subscriptions must last. Each case therefore sets the card, the power and the board
        // state itself.
        Quillmoor_MonthCardPayDB::setMonthCardPayState(c.card);
        GeneralManager::DeckPower = c.power;
        BattleStatsProfile* stats = TopBar();
        Frames(1);
        GameManager::SetGameplayState(c.ready ? Enums::GameplayState::Ready : Enums::GameplayState::Animating);
        // Raised beforehand so that a press which clears it can be told from one that leaves it
        // alone.
        BattleStatsProfile::ForcePause = true;
        AnalyticsRecorder::ClearRecent();
        BattleStatsProfile::PassGame();
        BattleStatsProfile::PassGame();  // a second press while the pass runs does nothing more
        // One second, short of the 1.4 s wait; the 30 frames after it bring the clock to 1.5 s,
        // past it.
        Frames(60);
        EXPECT_TRUE(won.empty()) << "the win waits 1.4 s";
        Frames(30);
        EXPECT_EQ(won, c.won);
        EXPECT_EQ(lost, c.lost);
        EXPECT_EQ(BattleStatsProfile::ForcePause, c.card || !c.ready) << "only the offer clears ForcePause";
        std::vector<int> reported;
        for (const Json& r : AnalyticsRecorder::Recent()) {
            // A recorded entry keeps its fields under properties or under values, so both shapes
            // are read. A report without a result counts as -1, which no case expects, and so
            // fails the comparison.
            const Json& p = r.contains("properties") ? r["properties"] : r["values"];
            if (p.is_object() && p.value("eventName", "") == "PassLevelButton") reported.push_back(p.value("passLevelResult", -1));
        }
        EXPECT_EQ(reported, c.reported);
        Destroy(&stats->gameObject());
        // The mark that a pass is running has to be lowered by hand; left standing, it would make
        // the next case's presses do nothing.
        if (GeneralManager* gm = GeneralManager::Instance().Get()) gm->isPassLevel = false;
    }
}

}  // namespace
}  // namespace qm::test
