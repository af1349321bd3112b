#pragma once
#include <vector>

namespace qm {

class HeroData;

// The numbers of the hero detail panel's growth steps, apart from the screen that shows
// them: the multi-level choice (how many levels the tokens and the cap allow, and the
// cumulative coin price of each count), what a level-up asks for, the XP an upgrade grants,
// the value of a token sale and whether an unlocked hero stays out of the team.
class HeroGrowth {
public:
    struct Choice {
        int multiMax = 0;
        // Entry k: the coins for k + 1 levels from the current one; empty when several levels
        // cannot be chosen (locked, or at most one level affordable).
        std::vector<int> multiPrices;
    };
    // min(LevelMax - Level, tokens / TokenCost) and the prices when that is above 1.
    static Choice MultiLevel(const HeroData& hero, int tokens);

    struct Ask {
        int needed = 0;  // tokens (figurines while locked)
        int price = 0;   // coins (dark gold for a dark hero); a locked hero pays none
    };
    // What a level-up of `counter` levels (an unlock while locked) takes.
    static Ask LevelUpAsk(const HeroData& hero, const Choice& choice, int counter);

    // XP of an upgrade: GetHeroXpReward(stars) x counter x M, M = max(tier, 1) x stars x 2
    // after an unlock, else 1; x 10 after an evolution.
    static int XpReward(const HeroData& hero, int counter, bool unlocked, bool evolved);

    struct Sale {
        int gold = 0;
        int xp = 0;
    };
    // tokens x the tier's TokenSellPrice gold and trunc(TokenXPbasedOnGold x gold) XP.
    static Sale TokenSale(const HeroData& hero, int tokens);

    // A hero unlocked into `slot` (the light team's length, or the dark heroes unlocked)
    // stays out of the team: slot 4 below 23 Light Forest level entries, slot 3 below 6.
    static bool StaysOut(int slot, int forestEntries);
};

}  // namespace qm
