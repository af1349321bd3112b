#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "reporting/DataUpEnums.h"

namespace qm {

// The global manager's cross-screen state. So far it holds what the screen-state machine
// and the popups read: the screen waiting to be restored after the month-card advert popup,
// and the design size that scaling popups compare the screen with.
class GeneralManager {
public:
    // None: no screen is waiting to be restored.
    static inline Enums::ScreenState ToMonthADCancelScreen = Enums::ScreenState::None;
    static inline int DesigerWidth = 720;
    static inline int DesigerHeight = 1280;
    // The turn's colour tally: one-entry maps from a tile colour's name to the number of its
    // tiles claimed in the turn, a map per colour in the order the colours were first claimed
    // (the board adds to it, the turn's report reads and empties it).
    static inline std::vector<std::map<std::string, int>> colorList;

    // Report context: the screen or step that grants or spends sets the source (or sink) of
    // the change just before it calls the profile operation, which reports the change with it
    // and clears it. None means no report.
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

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
