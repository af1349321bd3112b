/*
 * Walks a team once, finds each entry's hero record, sets its boosts and then adds its figures to
 * the totals. The records are shared, so the boosts written here stay on them after the call. The
 * leader is looked up before the walk because each hero's boosts depend on it.
 */
#include "heroes/team/TeamTotals.h"

#include <string>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/WhispData.h"
#include "heroes/team/TeamRules.h"
#include "platform/core/Log.h"

namespace qm {

TeamTotals::Result TeamTotals::Compute(const std::vector<int>& team, bool dark, bool arena,
                                       const Multiplier& multiplier) {
    Result r;
    if (team.empty()) return r;
    if (team[0] != TeamRules::kWhisp) r.leader = HeroDB::GetData(team[0]);
    int k = 0;
    for (int entry : team) {
        std::shared_ptr<HeroData> hero;
        if (dark && entry == TeamRules::kWhisp) {
            // The count moves only on whisps: in {12, 99, 8, 99} the whisps are asked for with 0
            // and 1.
            hero = WhispData::GetWhispData(k);
            ++k;
        } else {
            hero = HeroDB::GetData(entry);
        }
        if (!hero) {
            Log::Warning("TeamTotals: no hero for team entry " + std::to_string(entry) + "; skipped");
            continue;
        }
        r.heroes.push_back(hero);
        // An empty multiplier function counts as 1, so callers outside the arena may pass none.
        const int m = arena && multiplier ? multiplier(*hero) : 1;
        if (!hero->IsWhisp()) {
            if (r.leader) {
                hero->CheckForBoosts(*r.leader);
            } else {
                hero->damageBoost = hero->healthBoost = hero->recoveryBoost = 1.0f;
            }
        }
        r.health += m * hero->Health();
        r.attack += m * hero->Damage();
        r.recovery += m * hero->Recovery();
        r.power += arena ? hero->PowerBoosted() * m : hero->PowerBoosted();
    }
    return r;
}

}  // namespace qm
