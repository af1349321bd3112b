/*
 * Runs the heroes' attack phase as one coroutine: it picks the heroes whose colour has a score,
 * gets their plans together and starts their attacks one by one. The attacks run on the heroes
 * themselves, so they overlap while this sequence only spaces their starts.
 */
#include "battle/combatants/HeroAttackQueue.h"

#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/CombatantLooks.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/effects/UI_ComboCounter.h"
#include "data/Tuning.h"
#include "platform/core/Handle.h"

namespace qm {

Routine HeroAttackQueue::Play() {
    co_await Wait::NextFrame();
    if (Hero::HeroAnimationCounter > 0) co_await Wait::NextFrame();
    // Chosen before any hero starts, since Hero::AttackEnemy erases its colour's TileScore entry
    // when it lands.
    std::vector<Hero*> attacking;
    for (const Handle<Hero>& h : LevelManager::Heroes)
        if (Hero* hero = h.Get(); hero && BattleStatsProfile::TileScore.count(hero->TileType())) attacking.push_back(hero);
    CombatantLooks::Hold phase(Hero::HeroAnimationCounter);
    // The combo counter's show of the move's combo ends before the heroes strike.
    if (UI_ComboCounter::Animating) {
        co_await Wait::NextFrame();
        while (UI_ComboCounter::Animating) co_await Wait::NextFrame();
    }
    LevelManager::SetHeroAttackDataForDataUpLoading();
    // Heroes are kept by handle across the waits below.
    std::vector<std::pair<Handle<Hero>, LevelManager::AttackData>> plan;
    for (auto& [hero, data] : LevelManager::CalculateAttackData(attacking))
        plan.emplace_back(hero->GetHandle<Hero>(), std::move(data));
    for (auto& [handle, data] : plan) {
        // Looked up anew on each pass, because the hero may have gone during the delay after the
        // previous start.
        Hero* hero = handle.Get();
        if (!hero || data.AttackList.empty()) continue;
        hero->StartCoroutine(hero->Attack(std::move(data)));
        co_await Wait::Seconds(Tuning::AttackOverlapDelay);
    }
    co_await Wait::Seconds(1.0f);
}

}  // namespace qm
