#pragma once
#include <vector>

#include "framework/time/LocalDateTime.h"
#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The new-user packs ("data/Store/NewUserRewardDB"): a short series bought one after the
// other, each once. State "NewUserReWardData" (pack id -> "0" not bought, "2" bought), the buy
// flag "NewUserReWardCDData" ("1" a pack may be bought, "0" one was bought on the day below)
// and "NewUserReWardCDTimeData" (the last purchase, or "0"). The table is loaded at start-up
// so that a paid order of a pack finds its rows.
class Quillmoor_NewUserRewardDB {
public:
    static constexpr const char* kPath = "data/Store/NewUserRewardDB";
    static constexpr const char* kState = "NewUserReWardData";
    static constexpr const char* kCD = "NewUserReWardCDData";
    static constexpr const char* kCDTime = "NewUserReWardCDTimeData";

    static void Init();
    static void saveNewUserReWard();
    // The first pack id 1, 2, … whose code is 0; -1 when none (also when nothing is stored).
    static int GetNowGiftID();
    static void SetNewUserReWard(int index, int value);
    static void SetNewUserRewardCDData(int value);
    static void SetNewUserRewardCDTimeData();
    static void SaveNewUserCDData(const LocalDateTime& nowDateTime);
    static bool GetNewUserRewardCDData();
    static int GetStateAllNewUserReward();
    static int GetSimpleStateNewUserReward(int index);
    static int GetNewUserReWardCountByID();
    // Pack `id` bought: code 2, buy flag 0, purchase time now; one commit.
    static void Buy(int id);

    static int GetNewUserItemCountByIndex(int id);
    static int GetNewUserItemIDByIndex(int id, int rewardIndex);
    static std::vector<int> GetSimpleNewUserItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);
    static int GetNewUserRewardMoneyByID(int id);
    static int GetNewUserRewardOrdMoneyByID(int id);
    static void clearNewUserRewardDB();

    static OfferTable& Table();
};

}  // namespace qm
