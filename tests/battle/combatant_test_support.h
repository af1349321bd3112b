#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/combatants/CombatantArt.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/Enemy.h"
#include "battle/combatants/Hero.h"
#include "battle/combatants/HeroTurnReport.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/HeroData.h"
#include "data/LevelData.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TweenColor.h"
#include "shell/util/Core.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {

// A battle scene holding only the event hub and a UI root, over the combatants' placeholder
// art and a small enemy table:
//   Blob (Red) 10 damage, 100 health, pace 3; Mushroom (Yellow) 20, 50, pace 1;
//   Snake (Blue) 5, 40, pace 2; Boss_Blob (Red) 30, 500, pace 2.
class CombatantTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        CombatantFX::Reset();
        HeroTurnReport::Reset();
        Resources::SetOverride(EnemyDB::DataPath,
                               "type,damage,health,pace,prefix,tile\nskip\n"
                               "Blob,10,100,3,blob,Red\nMushroom,20,50,1,mushroom,Yellow\n"
                               "Snake,5,40,2,snake,Blue\nBoss_Blob,30,500,2,boss_blob,Red\n");
        EnemyDB::Clear();
        UserProfile::SetXPLevel(1);
        CombatantArt::Register();
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            root = UIRoot::Create("UI Root").Get();
        });
        SceneManager::LoadScene(2);
        Frames(1);
    }
    void TearDown() override {
        ResetBattle();
        CombatantFX::Reset();
        HeroTurnReport::Reset();
        EnemyDB::Clear();
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    // Plays frames for about that many seconds of game time.
    static void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    // Frames played until done() holds (at most limit); the seconds that took.
    static double SecondsUntil(const std::function<bool()>& done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n * kFrame;
    }

    static std::shared_ptr<HeroData> HeroOf(Enums::TileType colour, int index, int damage, int stars = 3) {
        auto d = std::make_shared<HeroData>();
        d->TileType = colour;
        d->Index = index;
        d->Prefix = "Hero" + std::to_string(index);
        d->Stars = stars;
        d->Level = 1;
        d->_damage = damage;
        d->_hp = 100;
        d->_recovery = 10;
        d->SetAmuletBoost(1.0f);
        return d;
    }

    // A hero slot built from the placeholder art at a place of the row (not yet set up).
    Hero* NewHero(const std::string& name = "Hero") {
        GameObject* o = GameObject::Create(name, root).Get();
        CombatantArt::BuildHero(*o);
        return o->GetComponent<Hero>();
    }
    Hero* SetUpHero(Enums::TileType colour, int index, int damage, int place, int stars = 3) {
        Hero* h = NewHero("Hero" + std::to_string(place));
        h->InitHero(HeroOf(colour, index, damage, stars), place);
        return h;
    }

    // An enemy slot from the template, in the level manager's pool.
    Enemy* NewEnemy(int positionInBattle = 0) {
        GameObject* o = Templates::Instantiate(CombatantArt::EnemyTemplatePath, root).Get();
        Enemy* e = o->GetComponent<Enemy>();
        e->PositionInBattle = positionInBattle;
        LevelManager::Enemies.push_back(e->GetHandle<Enemy>());
        return e;
    }
    static LevelData Level(int globalIndex = 0, float attackBoost = 1, float healthBoost = 1) {
        LevelData l;
        l.GlobalIndex = globalIndex;
        l.AttackBoost = attackBoost;
        l.HealthBoost = healthBoost;
        l.Waves = {{Enums::EnemyType::Blob}, {Enums::EnemyType::Blob}};
        return l;
    }
    // The slot has had its first frame (as the battle's pooled slots have long before they are
    // filled) when it is filled.
    Enemy* SpawnEnemy(Enums::EnemyType type, int positionInBattle = 0, const LevelData& level = Level()) {
        Enemy* e = NewEnemy(positionInBattle);
        Frames(1);
        e->InitEnemy(type, {static_cast<float>(positionInBattle * 120), 0, 0}, level, positionInBattle);
        return e;
    }

    static std::string TextOf(const std::vector<Handle<Label>>& labels) {
        const Label* l = labels.empty() ? nullptr : labels.front().Get();
        return l ? l->Text() : std::string("<none>");
    }

    GameObject* root = nullptr;
};

}  // namespace qm::test
