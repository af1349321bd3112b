#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace qm {

class HeroData;

// A team's totals: health, attack and recovery summed over its heroes with the leader's
// skill applied (and, in the arena, each hero's bonus multiplier), and its power, the sum of
// each hero's boosted power. Entry 0 is the leader unless it is a whisp (99).
//
// Rules it keeps:
// - A whisp (99, dark teams only) is the whisp of the k-th whisp colour (Red, Yellow, Blue,
//   Purple, Green), k counting the whisps met so far; whisps count with their fixed stats, get
//   no boost and no multiplier.
// - With a leader every other hero's boosts are reset and set from the leader's skill
//   (HeroData::CheckForBoosts). Without one every hero of the team has its boosts reset to 1:
//   a boost left on a shared hero record by an earlier team never counts here.
// - Powers round halves to the even neighbour (HeroData::PowerBoosted).
class TeamTotals {
public:
    struct Result {
        int health = 0;
        int attack = 0;
        int recovery = 0;
        int power = 0;
        std::shared_ptr<HeroData> leader;
        // The team's heroes in order, whisps included (the tiles' boost icons read them).
        std::vector<std::shared_ptr<HeroData>> heroes;
    };
    // The arena multiplier of a hero (1 outside the arena).
    using Multiplier = std::function<int(HeroData&)>;

    // `dark`: whisps are read for 99 entries. `arena`: the multiplier applies and the power is
    // the arena power. Entries without a hero are skipped with a warning.
    static Result Compute(const std::vector<int>& team, bool dark, bool arena, const Multiplier& multiplier);
};

}  // namespace qm
