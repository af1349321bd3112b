#pragma once
#include <map>
#include <string>
#include <vector>

#include "reporting/events/DataUpEnums.h"

namespace qm {

// The context of the next economy report: the screen or step that grants or spends sets the
// source (or sink) of the change just before it calls the profile operation, which reports
// the change with it and clears it. None means no report. It lives with the reports, below
// the profile that reads it and the screens that set it; GeneralManager keeps its fields'
// names and forwards to these.
class PendingReports {
public:
    static inline DataUpEnums::AddPotID XpAddPotID = DataUpEnums::AddPotID::None;
    static inline int xpAmount = 0;
    static inline int xpLevelBefore = 0;
    static inline int xpLevelAfter = 0;
    static inline DataUpEnums::AddPotID figAddPotID = DataUpEnums::AddPotID::None;
    static inline DataUpEnums::AddPotID tokenAddPotID = DataUpEnums::AddPotID::None;
    static inline DataUpEnums::AddPotID evoAddPotID = DataUpEnums::AddPotID::None;
    static inline DataUpEnums::AddPotID spiceAddPotID = DataUpEnums::AddPotID::None;
    static inline DataUpEnums::CostPotID spiceCostPotID = DataUpEnums::CostPotID::None;
    static inline int storeID = 0;
    static inline int storeBeforeLv = 0;
    static inline int storeAfterLv = 0;
    static inline DataUpEnums::AddPotID materialAddPotID = DataUpEnums::AddPotID::None;
    static inline DataUpEnums::CostPotID materialCostPotID = DataUpEnums::CostPotID::None;
    static inline int AmuletID = 0;
    static inline int AmuletBeforeLv = 0;
    static inline int AmuletAfterLv = 0;
    static inline DataUpEnums::AddPotID spriterRainAddPotID = DataUpEnums::AddPotID::None;
    // The arena's report collections: the prizes booked since the last end-of-floor report
    // ({"ProID": item id, "Num": amount} each) and the item ids bought in the arena shop since
    // the shop's closing report; each report sends its list and empties it.
    static inline std::vector<std::map<std::string, int>> rewardItemDic;
    static inline std::vector<int> buyItemsIDList;

    // Every field back to its start value (a fresh run, tests).
    static void Reset();
};

}  // namespace qm
