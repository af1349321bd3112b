#pragma once

namespace qm {

// One reward level of a growth fund ("data/datacsv/GrowthFund"): the XP level that reaches
// it, its fund (0 gems, 1 gold, 2 dark gold), the pay action ids of the fund's cheap and
// expensive tiers, and the item id and amount of its free, cheap and expensive rewards.
struct GrowthFundData {
    int id = 0;
    int level = 0;
    int type = 0;
    int cheapPrice = 0;
    int expensivePrice = 0;
    int freeID = 0;
    int freeNum = 0;
    int cheapId = 0;
    int cheapNum = 0;
    int expensiveId = 0;
    int expensiveNum = 0;
};

}  // namespace qm
