/*
 * Puts the whole shared report context back to its start values in one call: the sources and sinks
 * to None, the numbers to 0, both arena lists to empty.
 */
#include "reporting/PendingReports.h"

namespace qm {

void PendingReports::Reset() {
    XpAddPotID = DataUpEnums::AddPotID::None;
    xpAmount = xpLevelBefore = xpLevelAfter = 0;
    figAddPotID = tokenAddPotID = evoAddPotID = spiceAddPotID = materialAddPotID = spriterRainAddPotID =
        DataUpEnums::AddPotID::None;
    spiceCostPotID = materialCostPotID = DataUpEnums::CostPotID::None;
    storeID = storeBeforeLv = storeAfterLv = 0;
    AmuletID = AmuletBeforeLv = AmuletAfterLv = 0;
    rewardItemDic.clear();
    buyItemsIDList.clear();
}

}  // namespace qm
