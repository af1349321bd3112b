#pragma once
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The first-pay reward: a free pack ("data/Store/FirstPayDB", pack 1) that becomes claimable
// once the player has paid anything. State "FirstPayData": "0" nothing paid, "1" claimable,
// "2" claimed; it only moves forward (the ShootUp gifts keep their own state).
class Quillmoor_FirstPayDB {
public:
    static constexpr const char* kPath = "data/Store/FirstPayDB";
    static constexpr const char* kState = "FirstPayData";

    static void Init();
    // "0" -> "1" once UserProfile::TotalPay is above 0.
    static void CheckData();
    static int getFirstPayLocal();
    // Refused (logged) when it would move the state back.
    static void setFirstPayLocal(int value);
    // The claim: only when claimable; "2" and UserProfile::isGetFirstPay, one commit.
    static bool Claim();

    static int GetFirstPayItemCountByIndex(int id);
    static int GetFirstPayItemIDByIndex(int id, int rewardIndex);
    static std::vector<int> GetSimpleFirsyPayItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);
    static int GetFirsyPayMoneyByID(int id);
    static void clearFirstPayDB();

    static OfferTable& Table();
};

}  // namespace qm
