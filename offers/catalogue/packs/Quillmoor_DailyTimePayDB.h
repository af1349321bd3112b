#pragma once
#include <vector>

#include "framework/time/LocalDateTime.h"
#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The daily pack ("data/Store/DailyTimePayDB"): one pack that may be bought once a day. State
// "DailyTimePayData" (0 not bought, 2 bought), the buy flag "DailyTimePayReWardCDData" and the
// last purchase "DailyTimePayReWardCDTimeData". The state is mirrored below the feature limits
// that read it (PaidOfferStates). The table is loaded at start-up so that a paid order finds
// its rows.
class Quillmoor_DailyTimePayDB {
public:
    static constexpr const char* kPath = "data/Store/DailyTimePayDB";
    static constexpr const char* kState = "DailyTimePayData";
    static constexpr const char* kCD = "DailyTimePayReWardCDData";
    static constexpr const char* kCDTime = "DailyTimePayReWardCDTimeData";

    static void Init();
    // The stored state; 0 when nothing is stored (and 0 is then stored); 2 once bought.
    static int GetDailyTimePayLocal();
    static void SetDailyTimePayLocal(int state);
    static void SetDailTimePayLocal(int state) { SetDailyTimePayLocal(state); }
    static void SetDailyTimeRewardCDData(int value);
    static void SetDailyTimeRewardCDTimeData();
    static bool GetDailyTimeRewardCDData();
    // The day's roll-over: a pack bought on an earlier day may be bought again (state 0), and
    // both lobby grids refresh.
    static void SaveDailyTimeCDData(const LocalDateTime& nowTimer);
    // The pack bought: state 2, buy flag 0, purchase time now; one commit.
    static void Buy();

    static int GetDailyTimeItemCountByIndex(int id);
    static int GetDailyTimeItemIDByIndex(int id, int rewardIndex);
    static std::vector<int> GetSimpleDailyTimeItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);
    static void clearDailyTimePayDB();

    static OfferTable& Table();
    static void ResetForTests();
};

}  // namespace qm
