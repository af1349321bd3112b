// The turn director's transitions at 60 frames a second: the wave end and its three ways on,
// the pause before the loot, the wave start, the victory and the defeat with the revive
// offer, the revive, the month-card skip's defeat and the in-battle gem purchase.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/BattleGemPurchase.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/LevelData.h"
#include "data/StoreDB.h"
#include "data/WhispData.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "shop/Purchaser.h"
#include "tests/battle/director_test_support.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {
namespace {

using TT = Enums::TileType;

class TransitionsTest : public DirectorTest {
protected:
    // The battle's copy of a level row of `waves` one-enemy waves, on wave `current`.
    static void Waves(int waves, int current) {
        auto level = std::make_shared<LevelData>();
        level->Waves.assign(static_cast<std::size_t>(waves), {Enums::EnemyType::Blob});
        LevelManager::LevelNewData = level;
        LevelManager::currentWaveIndex = current;
    }
    static GameObject* Popup(const char* name) {
        GameObject* nest = PopupHelper::PopupNest();
        return nest ? nest->FindChild(name) : nullptr;
    }
};

// The wave end at frame 0: the loot of the dead is revealed at once, then the game over
// after 1.5 s, the level's end after 1 s + 0.4 s, or the next wave: its clear text after 1 s,
// the black tint 0.3 s later, the wave start 0.9 s after that and the move closed 1 s later.
TEST_F(TransitionsTest, TheWaveEndRevealsTheLootAndGoesToTheGameOverTheVictoryOrTheNextWave) {
    struct Case {
        const char* name;
        int waves, current, health;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"the team is dead", 3, 0, 0, {"finish wave @0", "game over @90"}},
        {"the last wave", 2, 1, 500, {"finish wave @0", "complete level @84"}},
        {"a one-wave level", 1, 0, 500, {"finish wave @0", "complete level @84"}},
        {"more waves to come", 3, 0, 500, {"finish wave @0", "start wave @132", "finish move @192"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* dead = Foe(3, 0);
        dead->Active = false;
        LevelManager::DeadEnemies = {dead->GetHandle<Enemy>()};
        Waves(c.waves, c.current);
        BattleStatsProfile::SetCurrentHealth(c.health);
        waveHud->transform().SetLocalPosition({0, -50, 0});
        turnHud->SetAlpha(1);
        tinter->SetAlpha(0);
        events.clear();
        Events::Instance()->BATTLE_START_MOVE();
        Mark();
        Events::Instance()->BATTLE_FINISH_WAVE();
        EXPECT_TRUE(LevelManager::DeadEnemies.empty()) << "the loot is revealed at once";
        EXPECT_TRUE(BattleStatsProfile::IsOverWave());
        Frames(30);
        EXPECT_NEAR(waveHud->transform().LocalPosition().y, 60, 1e-3f) << "the wave counter moves up";
        EXPECT_NEAR(turnHud->Alpha(), 0, 1e-3f) << "the turn counter fades";
        if (c.want.size() == 3) {
            Frames(31);
            EXPECT_EQ(Shown(), LanguageManager::Get("level_clearwave"));
            Frames(16);
            EXPECT_NEAR(tinter->GetColor().a, 0, 1e-3f);
            Frames(32);
            EXPECT_EQ(tinter->GetColor(), Color::Black()) << "black from 0.3 s after the text, over 0.5 s";
        }
        Frames(200 - At());
        EXPECT_EQ(events, c.want);
        EXPECT_FALSE(dead->gameObject().ActiveSelf()) << "the revealed slot is free again";
        EXPECT_EQ(Events::MoveInProgress(), c.want.size() != 3) << "only the next wave closes the move";
        LevelManager::Enemies.clear();
        LevelManager::NowWaveEnemies.clear();
    }
}

TEST_F(TransitionsTest, AnOpenPauseHoldsTheWaveEndBeforeTheLoot) {
    Enemy* dead = Foe(3, 0);
    dead->Active = false;
    LevelManager::DeadEnemies = {dead->GetHandle<Enemy>()};
    Waves(3, 0);
    BattleStatsProfile::SetCurrentHealth(0);
    UI_PausePopup::IsOn = true;
    Events::Instance()->BATTLE_FINISH_WAVE();
    Frames(30);
    EXPECT_EQ(LevelManager::DeadEnemies.size(), 1u);
    UI_PausePopup::IsOn = false;
    Frames(1);
    EXPECT_TRUE(LevelManager::DeadEnemies.empty());
    Frames(125 - At());
    EXPECT_EQ(events, (std::vector<std::string>{"finish wave @0", "game over @121"}));
}

// The defeat at frame 0: the text, the red tint from the next frame over 0.55 s, and 1.8 s
// after the tint the campaign's failure report, the recording's stop and the revive offer;
// the arena reports no failure but offers the revive too.
TEST_F(TransitionsTest, TheDefeatOffersTheReviveOnePointEightSecondsAfterTheTint) {
    struct Case {
        bool arena;
        int failures;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.arena ? "arena" : "campaign");
        FrameWhen([this] { return Shown().empty(); });
        StateManager::SetIsArenaBattle(c.arena);
        StandInCalls::Clear();
        LevelManager::Stars = 2;
        Mark();
        Events::Instance()->BATTLE_GAMEOVER();
        EXPECT_EQ(LevelManager::Stars, 0);
        Frames(1);
        EXPECT_EQ(Shown(), LanguageManager::Get("level_defeated"));
        Frames(33);
        EXPECT_NEAR(tinter->GetColor().r, 0.7f, 1e-3f);
        EXPECT_NEAR(tinter->GetColor().a, 0.2f, 1e-3f);
        EXPECT_EQ(FrameWhen([] { return StandInCalls::Count("OrsinaSDKManager.StopLuPing") > 0; }), 109);
        EXPECT_EQ(StandInCalls::Count("Platform.DotGameFail light_Forest 1"), c.failures);
        GameObject* revive = Popup("RevivePopup");
        ASSERT_NE(revive, nullptr);
        EXPECT_EQ(StandInCalls::Count("Platform.showSpotByFinish"), 0) << "no results yet";
        Destroy(revive);
        Frames(2);
    }
    StateManager::SetIsArenaBattle(false);
}

TEST_F(TransitionsTest, TheReviveHealsTheTeamByItsTotalAndClosesTheOpenMove) {
    Enemy* foe = Foe(2, 0);
    BattleStatsProfile::TeamHealth = 640;
    BattleStatsProfile::SetCurrentHealth(0);
    tinter->SetColor({0.7f, 0.1f, 0.1f, 0.2f});
    Events::Instance()->BATTLE_REVIVE();
    EXPECT_EQ(events, (std::vector<std::string>{"heal 640 @0", "finish move @0"}));
    EXPECT_FALSE(Events::MoveInProgress());
    EXPECT_TRUE(foe->Active) << "the enemies keep their state";
    Frames(61);
    EXPECT_EQ(Shown(), LanguageManager::Get("level_revived"));
    EXPECT_NEAR(tinter->GetColor().a, 0, 1e-3f);
}

// The month-card skip's defeat offers no revive: the results step follows 1.8 s after the
// tint, with the failure reported once and no finish; a new player is sent to the quick loot.
TEST_F(TransitionsTest, APassLevelDefeatGoesStraightToTheResults) {
    Enemy* dead = Foe(3, 0);
    LevelManager::DeadEnemies = {dead->GetHandle<Enemy>()};
    LevelManager::Stars = 3;
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::Finished);
    TutorialManager::SetIsTutorialAvailable(true);
    Events::Instance()->BATTLE_GAMEOVER_PASS();
    EXPECT_EQ(LevelManager::Stars, 0);
    EXPECT_EQ(FrameWhen([] { return StandInCalls::Count("Platform.showSpotByFinish") > 0; }), 109);
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameFail light_Forest 1"), 1);
    EXPECT_EQ(StandInCalls::Count("Platform.DotGameFinish light_Forest 1"), 0) << "a defeat is no finish";
    EXPECT_EQ(StandInCalls::Count("OrsinaSDKManager.StopLuPing"), 1);
    EXPECT_EQ(Popup("RevivePopup"), nullptr);
    EXPECT_NE(Popup("ResultsPopup"), nullptr);
    EXPECT_TRUE(LevelManager::DeadEnemies.empty());
    EXPECT_EQ(TutorialManager::TutorialMoment(), Enums::TutorialMoment::Quickloot);
    TutorialManager::Reset();
}

// The victory at frame 0: one more win in the run, the text (the arena's own in the arena,
// the campaign's on the month-card skip), the tint cleared from 0.6 s and the results step at
// 1.7 s with the finish of a won campaign level.
TEST_F(TransitionsTest, TheVictoryShowsItsTextAndLoadsTheResultsAfterOnePointSevenSeconds) {
    struct Case {
        const char* name;
        bool arena, pass;
        const char* key;
        TT lastType;
        int finishes;
    };
    const Case cases[] = {
        {"campaign", false, false, "level_youwin", TT::Red, 1},
        {"arena", true, false, "arena_level_beat", TT::Purple, 0},
        {"month-card skip in the arena", true, true, "level_youwin", TT::Red, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's text has gone.
        FrameWhen([this] { return Shown().empty(); });
        StateManager::SetIsArenaBattle(c.arena);
        StandInCalls::Clear();
        Hero::LastType = TT::Red;
        LevelManager::Stars = 3;
        tinter->SetAlpha(1);
        const int wins = GeneralManager::overLevelNum;
        Mark();
        if (c.pass) Events::Instance()->BATTLE_COMPLETE_LEVEL_PASS(3);
        else Events::Instance()->BATTLE_COMPLETE_LEVEL();
        EXPECT_EQ(GeneralManager::overLevelNum, wins + 1);
        EXPECT_EQ(Hero::LastType, c.lastType);
        Frames(1);
        EXPECT_EQ(Shown(), LanguageManager::Get(c.key));
        Frames(36 - At());
        EXPECT_NEAR(tinter->GetColor().a, 1, 1e-3f) << "the tint holds for 0.6 s";
        EXPECT_EQ(FrameWhen([] { return StandInCalls::Count("Platform.showSpotByFinish") > 0; }), 102);
        EXPECT_NEAR(tinter->GetColor().a, 0, 1e-3f);
        EXPECT_EQ(StandInCalls::Count("Platform.DotGameFinish light_Forest 1"), c.finishes);
        GameObject* results = Popup(c.arena ? "ArenaResultsPopup" : "ResultsPopup");
        EXPECT_NE(results, nullptr);
        if (results) Destroy(results);
        Frames(2);
    }
    StateManager::SetIsArenaBattle(false);
}

TEST_F(TransitionsTest, TheMonthCardSkipsWaveEndClearsTheTopBar) {
    turnHud->SetAlpha(1);
    director->FinishWave_Pass();
    EXPECT_TRUE(BattleStatsProfile::IsOverWave());
    Frames(31);
    EXPECT_NEAR(waveHud->transform().LocalPosition().y, 60, 1e-3f);
    EXPECT_NEAR(turnHud->Alpha(), 0, 1e-3f);
    EXPECT_EQ(events, (std::vector<std::string>{})) << "no notice: the skip's victory follows";
}

// Gem packs bought from the battle's shop go through the battle's purchase, and each answer
// reaches it once, through the director.
TEST_F(TransitionsTest, GemPurchasesInBattleAreOneAtATimeAndEachAnswerCountsOnce) {
    auto* purchaser = GameObject::Create("Purchaser", root).Get()->AddComponent<Purchaser>();
    GeneralManager::Purchaser = purchaser->GetHandle<Purchaser>();
    Sprite* blackout = GameObject::Create("MainBlackout", root).Get()->AddComponent<Sprite>();
    blackout->SetAlpha(0);
    director->MainBlackout = blackout->GetHandle<Sprite>();
    const int gems = UserProfile::Gems();
    const int pack = Tuning::ShopGemPackages()[1];
    OpenPendingPayments();
    director->AttemptGemsPurchase(1);
    director->AttemptGemsPurchase(1);
    EXPECT_EQ(StandInCalls::Count("Platform.CallPay 102"), 1) << "two taps, one purchase";
    EXPECT_TRUE(director->attempting);
    Frames(30);
    EXPECT_NEAR(blackout->Alpha(), 0.6f, 1e-3f) << "the battle darkens while the answer is awaited";
    int callbacks = 0;
    GeneralManager::PaySuccessCallBack = [&callbacks] { ++callbacks; };
    Events::Instance()->UI_FINISH_PURCHASE(1, true, false, false);
    EXPECT_EQ(UserProfile::Gems(), gems + pack) << "granted once, not by the director and the purchase both";
    EXPECT_FALSE(director->attempting);
    EXPECT_EQ(callbacks, 1);
    Frames(12);
    EXPECT_NEAR(blackout->Alpha(), 0, 1e-3f);
    Events::Instance()->UI_FINISH_PURCHASE(1, true, false, false);
    EXPECT_EQ(UserProfile::Gems(), gems + pack) << "a repeated answer grants nothing";
    GeneralManager::Purchaser.Reset();
}

// A campaign battle over the shipped tables: the level manager's set-up, the turn director
// with its tinter (no background: its steps are skipped).
class WaveStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattleOverShippedTables();
        OrsinaSDK_StorageMgr::ResetInstance();
        OrsinaSDK_OnFileMgr::ResetForTests();
        Preferences::OpenInMemory();
        UserProfile::Reset();
        UserProfile::Init();
        UserProfile::SetXPLevel(1);
        UserProfile::SetEnergy(1000);
        UserProfile::SetDeck({0, 5, 2});
        LevelManager::CurrentStage = Enums::StageType::Forest;
        LevelManager::CurrentLevelIndex = 0;
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            GameObject* root = UIRoot::Create("UI Root").Get();
            director = GameObject::Create("Cinematic", root).Get()->AddComponent<CinematicManager>();
            tinter = GameObject::Create("Tinter", root).Get()->AddComponent<Sprite>();
            director->Tinter = tinter->GetHandle<Sprite>();
            GameObject* row = GameObject::Create("Heroes", root).Get();
            GameObject* model = GameObject::Create("Hero", row).Get();
            CombatantArt::BuildHero(*model);
            auto* level = GameObject::Create("Level", root).Get()->AddComponent<LevelManager>();
            level->HeroModel = model->GetComponent<Hero>()->GetHandle<Hero>();
            level->EnemyNest = GameObject::Create("EnemyNest", root).Get()->GetHandle();
        });
        SceneManager::LoadScene(2);
        Frames(2);
        ASSERT_TRUE(LevelManager::BattleStarted);
        ASSERT_GE(LevelManager::LevelNewData->Waves.size(), 2u);
    }
    void TearDown() override {
        ClearBattleOverShippedTables();
    }
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }

    CinematicManager* director = nullptr;
    Sprite* tinter = nullptr;
};

// Each wave start spawns the wave and walks its enemies in, pool place i from 0.5 + 0.1 x i
// seconds (frame 30 + 6 i); a later wave also clears the tint over 0.5 s.
TEST_F(WaveStartTest, TheWaveStartSpawnsTheWaveAndWalksItsEnemiesIn) {
    for (int wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave + 1));
        tinter->SetAlpha(1);
        const long long start = Time::FrameCount();
        Events::Instance()->BATTLE_START_WAVE();
        ASSERT_EQ(LevelManager::currentWaveIndex, wave);
        const std::size_t size = LevelManager::LevelNewData->Waves[static_cast<std::size_t>(wave)].size();
        ASSERT_EQ(LevelManager::NowWaveEnemies.size(), size);
        struct Walk {
            Enemy* enemy;
            int from;
            float x;
        };
        std::vector<Walk> walks;
        for (std::size_t i = 0; i < LevelManager::Enemies.size(); ++i) {
            Enemy* e = LevelManager::Enemies[i].Get();
            const bool inWave = std::find(LevelManager::NowWaveEnemies.begin(), LevelManager::NowWaveEnemies.end(),
                                          LevelManager::Enemies[i]) != LevelManager::NowWaveEnemies.end();
            if (inWave) walks.push_back({e, 30 + 6 * static_cast<int>(i), e->transform().LocalPosition().x});
        }
        ASSERT_EQ(walks.size(), size);
        for (const Walk& w : walks) EXPECT_TRUE(w.enemy->Active);
        for (int frame = 1; frame <= 70; ++frame) {
            Frames(1);
            for (const Walk& w : walks) {
                const float x = w.enemy->transform().LocalPosition().x;
                if (frame < w.from) {
                    EXPECT_EQ(x, w.x) << "frame " << frame << ", walking from " << w.from;
                } else if (frame == w.from) {
                    EXPECT_LT(x, w.x) << "the walk starts on frame " << w.from;
                }
            }
        }
        EXPECT_EQ(Time::FrameCount() - start, 70);
        EXPECT_NEAR(tinter->GetColor().a, wave == 0 ? 1.0f : 0.0f, 1e-3f)
            << "only a later wave clears the tint (the wave end darkened it)";
    }
}

}  // namespace
}  // namespace qm::test
