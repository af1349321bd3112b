#pragma once
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// Spend milestones: milestone n (ids 1 … N) becomes claimable once the total paid
// (UserProfile::TotalPay) reaches its threshold ("money", or "money_us" with US prices) and
// is claimed once. State "TotalPayReWardData": milestone id -> "0" locked, "1" claimable,
// "2" claimed. The total and the thresholds are compared in whole minor units (cents), so a
// total summed from prices such as 0.99 reaches a threshold it equals.
class Quillmoor_TotalPayDB {
public:
    static constexpr const char* kPath = "data/Store/TotalPayDB";
    static constexpr const char* kState = "TotalPayReWardData";

    static void Init();
    static void CheckData();
    static int GetTotalPayReWardCountByID();
    static float GetTotalPayReWardByID(int id);
    // -1 when the state is not loaded.
    static int GetSimpleStateTotalPayReward(int id);
    static void SetTotalPayReWard(int id, int value);
    static int GetStateAllTotalPayReward();
    static int GetTotalPayItemCountByIndex(int id);
    static std::vector<int> GetSimpleTotalPayItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);

    // A money amount in whole minor units, rounded to the nearest.
    static long long MinorUnits(float amount);

    static OfferTable& Table();
    static void ResetForTests();
};

}  // namespace qm
