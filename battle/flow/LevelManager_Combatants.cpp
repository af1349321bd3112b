// The level manager's queries and plans over the battle's heroes and enemies.
#include <algorithm>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/Enemy.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/combatants/HeroTurnReport.h"
#include "shell/boot/GeneralManager.h"
#include "battle/flow/LevelManager.h"
#include "data/EnemyData.h"
#include "data/HeroData.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"

namespace qm {

// With 3 waves only index 2 qualifies. A missing level copy or an empty wave list gives false,
// which also keeps the size - 1 comparison from matching the index -1 used before the first wave.
bool LevelManager::IsLastWave() {
    return LevelNewData && !LevelNewData->Waves.empty() &&
           currentWaveIndex == static_cast<int>(LevelNewData->Waves.size()) - 1;
}

bool LevelManager::IsBossTime() { return IsBossLevel && IsLastWave(); }

// Slots whose enemy is gone are skipped as well as inactive ones, so a position in the result is
// not a position in the pool.
std::vector<Enemy*> LevelManager::GetActiveEnemies() {
    std::vector<Enemy*> out;
    for (const Handle<Enemy>& h : Enemies)
        if (Enemy* e = h.Get(); e && e->Active) out.push_back(e);
    return out;
}

std::vector<Hero*> LevelManager::GetHeroes(Enums::TileType type) {
    std::vector<Hero*> out;
    if (type == Enums::TileType::Randomize) return out;
    for (const Handle<Hero>& h : Heroes)
        if (Hero* hero = h.Get(); hero && hero->TileType() == type && !hero->IsParalyzed()) out.push_back(hero);
    return out;
}

// The given hero is left as it is for either state. With a null hero nobody is exempt and the
// whole team changes.
void LevelManager::HighlightHero(Hero* hero, bool state) {
    for (const Handle<Hero>& h : Heroes)
        if (Hero* other = h.Get(); other && other != hero) other->GrayOut(state);
}

float LevelManager::dmgBonus() { return HeroAttackPlan::DamageBonus(GameManager::MatchCount); }

bool LevelManager::IsAttacking() {
    // The test is whether the colour has an entry in TileScore, not how large the score is: an
    // entry of 0 still counts, and so does the colour of a paralysed hero.
    for (const Handle<Hero>& h : Heroes)
        if (Hero* hero = h.Get(); hero && BattleStatsProfile::TileScore.count(hero->TileType())) return true;
    return false;
}

void LevelManager::GiveHeroesBonus(int combo) {
    for (const Handle<Hero>& h : Heroes) {
        Hero* hero = h.Get();
        if (!hero || !BattleStatsProfile::TileScore.count(hero->TileType())) continue;
        hero->UpdateDamageFeedback(combo);
        hero->ShowMultiplierFeedback(combo);
    }
}

void LevelManager::SetHeroAttackDataForDataUpLoading() {
    for (const Handle<Hero>& h : Heroes) {
        const Hero* hero = h.Get();
        if (!hero || !hero->Data) continue;
        // The first key is the hero's index as text with a starting value of 0; the second names
        // the colour. Heroes without data get no entry.
        HeroTurnReport::heroHit.push_back(
            {{std::to_string(hero->Data->Index), 0}, {"color", Enums::ToInt(hero->Data->TileType)}});
    }
}

// Translates heroes and enemies into plain inputs for HeroAttackPlan and maps the resulting
// indices back to handles. Three orders must stay in step for that: targets follows active,
// attackers follows heroes, and the result follows heroes.
std::vector<std::pair<Hero*, LevelManager::AttackData>> LevelManager::CalculateAttackData(
    const std::vector<Hero*>& attackHeroes) {
    const std::vector<Enemy*> active = GetActiveEnemies();
    std::vector<HeroAttackPlan::Target> targets;
    // Index into active, not into the pool. It stays -1 when nothing is targeted or the targeted
    // enemy is no longer active.
    int targeted = -1;
    for (std::size_t i = 0; i < active.size(); ++i) {
        const Enemy* e = active[i];
        targets.push_back({e->Data() ? e->Data()->TileType : Enums::TileType::None, e->Health()});
        if (TargetedEnemy.Get() == e) targeted = static_cast<int>(i);
    }

    const auto& attackAll = BattleStatsProfile::AttackAllColours;
    std::vector<Hero*> heroes;
    std::vector<HeroAttackPlan::Attacker> attackers;
    for (Hero* hero : attackHeroes) {
        // Skipped heroes leave no gap, which is why heroes is filled beside attackers: plan entry
        // h belongs to heroes[h], not to attackHeroes[h].
        if (!hero || !hero->Data) continue;
        HeroData& data = *hero->Data;
        HeroAttackPlan::Attacker a;
        a.colour = data.TileType;
        a.attackAll = std::find(attackAll.begin(), attackAll.end(), a.colour) != attackAll.end();
        const auto score = BattleStatsProfile::TileScore.find(a.colour);
        a.inputs.score = score == BattleStatsProfile::TileScore.end() ? 0.0f : score->second;
        a.inputs.sameColourHeroes = GeneralManager::GetDeckHeroSameColorInt(a.colour);
        a.inputs.matchCount = GameManager::MatchCount;
        a.inputs.heroDamage = data.Damage();
        a.inputs.arenaBonus = hero->ArenaBonus;
        const auto amulet = AmuletBoosts.find(data.Class);
        // The boost needs both the dark mode unlock and an entry for the hero's class; without an
        // entry the multiplier falls back to a neutral 1.
        a.inputs.amuletApplies = UserProfile::IsDarkModeUnlocked() && amulet != AmuletBoosts.end();
        a.inputs.amuletBoost = amulet != AmuletBoosts.end() ? amulet->second : 1.0f;
        a.inputs.xpDmgBonus = HeroData::XpDmgBonus();
        a.inputs.deckSizeModifier = DeckSizeModifier;
        a.inputs.bestAgainstModifier = Tuning::BestAgainstModifier;
        heroes.push_back(hero);
        attackers.push_back(a);
    }

    const HeroAttackPlan::Plan plan = HeroAttackPlan::Calculate(attackers, targets, targeted);
    // The plan has used up the target, so it is dropped here and the next plan does not start from
    // it. A target that was not among the active enemies is left alone.
    if (targeted >= 0 && plan.targetedAfter < 0) TargetedEnemy.Reset();

    std::vector<std::pair<Hero*, AttackData>> result;
    for (std::size_t h = 0; h < heroes.size(); ++h) {
        AttackData data;
        // Strikes and kills carry indices into active, so that list must not be rebuilt between
        // the plan and this step.
        for (const HeroAttackPlan::Strike& s : plan.strikes[h])
            data.AttackList.emplace_back(active[s.target]->GetHandle<Enemy>(), s.damage);
        for (int k : plan.kills[h]) data.EnemiesToKill.push_back(active[k]->GetHandle<Enemy>());
        result.emplace_back(heroes[h], std::move(data));
    }
    return result;
}

void LevelManager::ResetCombatants() {
    Heroes.clear();
    Enemies.clear();
    DeadEnemies.clear();
    TargetedEnemy.Reset();
    DeckSizeModifier = 1;
    AmuletBoosts.clear();
    currentWaveIndex = -1;
    // IsBossLevel refers to GameSession, so this clears the shared flag of the hand-over record
    // too.
    IsBossLevel = false;
    LevelNewData.reset();
    BossAtlas.clear();
    DarkPointAtlas.clear();
}

}  // namespace qm
