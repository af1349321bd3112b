#pragma once

namespace qm {

// The summed bonuses of all activated hero bonds (percent fields in whole percent).
struct FetterTotalProperty {
    int atkByInt = 0;
    int atkByPercent = 0;
    int hpByInt = 0;
    int hpByPercent = 0;
    int recoveryByInt = 0;
    int recoveryByPercent = 0;
};

}  // namespace qm
