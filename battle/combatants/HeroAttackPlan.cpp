/*
 * Works out whole-number damage from a hero's inputs and simulates one turn of strikes on a copy
 * of the enemies' health. Calculate walks the attackers in order, chooses targets from the health
 * left by earlier attackers, and gets each strike's damage from DamageAgainst, which rounds what
 * BaseDamage returns. Nothing is kept between calls, so the order of the attackers, the inputs and
 * the random draw settle the result.
 */
#include "battle/combatants/HeroAttackPlan.h"

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

namespace qm {

float HeroAttackPlan::DamageBonus(int matchCount) { return 1.0f + static_cast<float>(matchCount) / 10.0f; }

float HeroAttackPlan::BaseDamage(const DamageInputs& in) {
    float s = in.score;
    if (in.sameColourHeroes != 0) s = s / static_cast<float>(in.sameColourHeroes);
    if (in.matchCount >= 2) s = s * DamageBonus(in.matchCount);
    float f = s * static_cast<float>(in.heroDamage) * static_cast<float>(in.arenaBonus);
    if (in.amuletApplies) f = f * (1.0f + in.amuletBoost);
    return f;
}

int HeroAttackPlan::DamageAgainst(const DamageInputs& in, bool sameColour) {
    const float f = BaseDamage(in);
    const float g = sameColour ? f * in.bestAgainstModifier : f;
    // Rounding here and again after the multipliers can differ from rounding once: 12.4 with a
    // bonus of 1.5 becomes 12, then 18, while a single rounding of 18.6 would give 19.
    const int r = Mathf::RoundToInt(g);
    const float scaled = in.xpDmgBonus * static_cast<float>(r) * in.deckSizeModifier;
    return Mathf::RoundToInt(scaled);
}

HeroAttackPlan::Plan HeroAttackPlan::Calculate(const std::vector<Attacker>& attackers,
                                               const std::vector<Target>& active, int targeted, const Draw& draw) {
    Plan plan;
    plan.strikes.resize(attackers.size());
    plan.kills.resize(attackers.size());
    const int n = static_cast<int>(active.size());
    // An index past the end means no tapped target, as a negative one does; otherwise it would
    // index outside the health list.
    if (targeted >= n) targeted = -1;
    std::vector<int> simulated;
    simulated.reserve(active.size());
    for (const Target& t : active) simulated.push_back(t.health);
    // Enemy -> killer, in the order the enemies were first used up.
    std::vector<std::pair<int, int>> killers;

    for (std::size_t h = 0; h < attackers.size(); ++h) {
        const Attacker& a = attackers[h];
        std::vector<int> targets;
        if (a.attackAll) {
            for (int i = 0; i < n; ++i) targets.push_back(i);
        } else if (targeted >= 0) {
            targets.push_back(targeted);
        } else {
            int pick = -1;
            for (int i = 0; i < n && pick < 0; ++i)
                if (simulated[i] > 0 && active[i].colour == a.colour) pick = i;
            // Starts at the first enemy with health left and compares the later ones. Health 0,
            // 30, 20, 20 picks index 2, as the strict comparison keeps the earlier of equals.
            for (int i = 0; i < n && pick < 0; ++i) {
                if (simulated[i] <= 0) continue;
                int lowest = i;
                for (int j = i + 1; j < n; ++j)
                    if (simulated[j] > 0 && simulated[j] < simulated[lowest]) lowest = j;
                pick = lowest;
            }
            if (pick < 0 && n > 0) pick = draw ? draw(n) : Random::Range(0, n);
            if (pick >= 0 && pick < n) targets.push_back(pick);
        }

        for (int t : targets) {
            const int damage = DamageAgainst(a.inputs, active[t].colour == a.colour);
            simulated[t] -= damage;
            plan.strikes[h].push_back({t, damage});
            // Health may go below zero, and further hits move the kill on: health 50 hit for 30,
            // 30 and 10 leaves 20, -10 and -20, so the third hero gets the kill.
            if (simulated[t] <= 0) {
                bool listed = false;
                for (auto& [enemy, killer] : killers)
                    if (enemy == t) {
                        killer = static_cast<int>(h);
                        listed = true;
                    }
                if (!listed) killers.emplace_back(t, static_cast<int>(h));
                if (t == targeted) targeted = -1;
            }
        }
    }
    // Handed out only after the last attacker, because until then a later hit can still replace
    // the killer.
    for (const auto& [enemy, killer] : killers) plan.kills[killer].push_back(enemy);
    plan.targetedAfter = targeted;
    return plan;
}

}  // namespace qm
