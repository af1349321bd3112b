#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/AnimationList.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/EnemyTurnReport.h"
#include "battle/effects/FXArt.h"
#include "battle/effects/FXManager.h"
#include "battle/combatants/HeroTurnReport.h"
#include "battle/effects/TextFXobj.h"
#include "data/EnemyData.h"
#include "platform/core/Time.h"
#include "platform/ui/Widget.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupTemplates.h"
#include "tests/battle/battle_registration_support.h"
#include "framework/core/StandInCalls.h"
#include "tests/battle/combatant_test_support.h"

namespace qm::test {

// The turn director in a battle scene with the combatants' art, the effects manager (for the
// battle texts), the popup nest with the popups' templates, a tinter, the wave and turn
// counters and a feedback label; the hero team has 1000 health and a move is open.
//
// The heroes' attack phase and the enemies' attacks are stand-ins of set lengths that hold
// the counters the turn waits on (the heroes from the frame after the attack notice for
// heroSeconds, each enemy from its attack notice for enemySeconds), so that the turn's own
// waits can be timed. Every notice of the battle is written down with the frame it came in,
// counted from Mark().
class DirectorTest : public CombatantTest {
protected:
    void SetUp() override {
        CombatantTest::SetUp();
        FXArt::Register();
        AnimationList::Reset();
        StandInCalls::Clear();
        Quillmoor_DataUpLoading::Reset();
        EnemyTurnReport::Reset();
        RegisterBattleScreens();
        PopupTemplates::EnsureRegistered();
        LanguageManager::SetLanguage(LanguageManager::Locations::English);
        GameObject::Create("Curves", root).Get()->AddComponent<AnimationList>();
        GameObject* shaker = GameObject::Create("CameraShaker", root).Get();
        fx = FXArt::CreateManager(root, shaker);
        GameObject::Create(PopupHelper::kPopupNestName, root);
        director = GameObject::Create("Cinematic", root).Get()->AddComponent<CinematicManager>();
        tinter = GameObject::Create("Tinter", root).Get()->AddComponent<Sprite>();
        tinter->SetAlpha(0);
        director->Tinter = tinter->GetHandle<Sprite>();
        GameObject* feedback = GameObject::Create("Feedback", root).Get();
        feedback->transform().SetLocalPosition({0, 100, 0});
        director->FeedbackLabel = feedback->GetHandle();
        waveHud = GameObject::Create("WaveHud", root).Get();
        waveHud->transform().SetLocalPosition({0, -50, 0});
        director->WaveHudNode = waveHud->GetHandle();
        turnHud = GameObject::Create("TurnHud", root).Get()->AddComponent<Widget>();
        director->TurnHudNode = turnHud->gameObject().GetHandle();
        BattleStatsProfile::TeamHealth = 1000;
        BattleStatsProfile::SetCurrentHealth(1000);
        Frames(2);

        Events& hub = *Events::Instance();
        subs.push_back(hub.On_Attack.Subscribe([this] {
            Note("attack");
            director->StartCoroutine(HeroPhase());
        }));
        subs.push_back(hub.On_Enemy_Attack.Subscribe([this](Handle<Enemy> e) {
            Note("enemy " + std::to_string(e.Get() ? e->PositionInBattle : -1));
            director->StartCoroutine(EnemyAttack());
        }));
        subs.push_back(hub.On_Move_Finish.Subscribe([this] { Note("finish move"); }));
        subs.push_back(hub.On_Wave_Finish.Subscribe([this] { Note("finish wave"); }));
        subs.push_back(hub.On_GameOver.Subscribe([this] { Note("game over"); }));
        subs.push_back(hub.On_Wave_Start.Subscribe([this] { Note("start wave"); }));
        subs.push_back(hub.On_Sublevel_Beat.Subscribe([this] { Note("complete level"); }));
        subs.push_back(hub.On_Heal_Match.Subscribe([this](int heal) { Note("heal " + std::to_string(heal)); }));
        // A move is open only while someone listens for its start (the board does in a battle).
        subs.push_back(hub.On_Move_Start.Subscribe([] {}));
        hub.BATTLE_START_MOVE();
        Mark();
    }
    void TearDown() override {
        subs.clear();
        UI_ComboCounter::Ready = false;
        UI_ComboCounter::Animating = false;
        StandInCalls::Clear();
        Quillmoor_DataUpLoading::Reset();
        EnemyTurnReport::Reset();
        AnimationList::Reset();
        CombatantTest::TearDown();
    }

    // Frames are counted from here.
    void Mark() { mark = Time::FrameCount(); }
    int At() const { return static_cast<int>(Time::FrameCount() - mark); }
    void Note(const std::string& what) { events.push_back(what + " @" + std::to_string(At())); }

    // An enemy slot of the pool, standing, with that attack countdown (the pool's and the wave's
    // place `place`); its own attack is replaced by the stand-in.
    Enemy* Foe(int countdown, int place, int health = 50) {
        GameObject* o = Templates::Instantiate(CombatantArt::EnemyTemplatePath, root).Get();
        Enemy* e = o->GetComponent<Enemy>();
        auto data = std::make_shared<EnemyData>();
        data->AttackPace = 3;
        data->TileType = Enums::TileType::Red;
        e->SetData(data);
        e->_hCap = 100;
        e->SetHealth(health);
        e->SetAttackTurn(countdown);
        e->PositionInBattle = place;
        e->Active = true;
        Events::Instance()->On_Enemy_Attack.Remove(e, &Enemy::OnEnemyAttack);
        LevelManager::Enemies.push_back(e->GetHandle<Enemy>());
        LevelManager::NowWaveEnemies.push_back(e->GetHandle<Enemy>());
        return e;
    }
    // A hero of the team whose colour scored in the move.
    Hero* ScoringHero(Enums::TileType colour = Enums::TileType::Blue, int index = 4) {
        Hero* h = SetUpHero(colour, index, 10, static_cast<int>(LevelManager::Heroes.size()));
        BattleStatsProfile::TileScore[colour] = 3;
        return h;
    }

    // The turn after the claims of a move of that many groups.
    void Turn(int matchCount = 1) { director->StartCoroutine(director->StartCinematicCoroutine(matchCount)); }
    // Plays frames until the turn is over (a notice ends it) or `limit` frames.
    void PlayTurn(int limit = 1200) {
        for (int i = 0; i < limit && !TurnOver(); ++i) Frames(1);
    }
    bool TurnOver() const {
        for (const std::string& e : events)
            if (e.rfind("finish move", 0) == 0 || e.rfind("finish wave", 0) == 0 || e.rfind("game over", 0) == 0)
                return true;
        return false;
    }
    // Frames played until the condition holds (at most `limit`), counted from Mark().
    template <class F>
    int FrameWhen(F done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done() ? At() : -1;
    }

    // The battle text under way: the front labels of the letters shown, in pool order.
    std::string Shown() const {
        std::string s;
        for (const auto& h : fx->TextFXPool)
            if (TextFXobj* t = h.Get(); t && t->gameObject().ActiveInHierarchy()) s += t->TextFXlabels[0]->Text();
        return s;
    }
    // The text as the battle shows it (upper-cased like every battle text).
    static std::string Upper(std::string text) {
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    // The stand-ins of the heroes' phase and an enemy's attack.
    Routine HeroPhase() {
        co_await Wait::NextFrame();
        ++Hero::HeroAnimationCounter;
        LevelManager::SetHeroAttackDataForDataUpLoading();
        co_await Wait::Seconds(heroSeconds);
        for (Enemy* e : killedByHeroes) {
            e->Active = false;
            LevelManager::DeadEnemies.push_back(e->GetHandle<Enemy>());
        }
        --Hero::HeroAnimationCounter;
    }
    Routine EnemyAttack() {
        ++Enemy::EnemyAnimationCounter;
        co_await Wait::Seconds(enemySeconds);
        BattleStatsProfile::SetCurrentHealth(BattleStatsProfile::CurrentHealth() - enemyDamage);
        --Enemy::EnemyAnimationCounter;
    }

    FXManager* fx = nullptr;
    CinematicManager* director = nullptr;
    Sprite* tinter = nullptr;
    GameObject* waveHud = nullptr;
    Widget* turnHud = nullptr;
    std::vector<Subscription> subs;
    std::vector<std::string> events;
    long long mark = 0;
    float heroSeconds = 1, enemySeconds = 1;
    int enemyDamage = 0;
    std::vector<Enemy*> killedByHeroes;
};

}  // namespace qm::test
