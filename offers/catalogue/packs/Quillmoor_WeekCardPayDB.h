#pragma once
#include <vector>

#include "offers/catalogue/state/CardPayState.h"

namespace qm {

// The week card: bought with real money, it grants the reward of its table's row 1 at
// purchase and a daily gem reward claimed once per calendar day while active (30 days).
// State under "isWeekCardPay", "canGetWeekCardDay", "weekCardOverTime" and the day count of
// earlier saves "realyWeekCardDay" (rules in CardPayState).
class Quillmoor_WeekCardPayDB {
public:
    static void Init();
    static void BuyWeekCard();
    static void DealNewDay();
    // The daily claim: false (nothing written) unless active and not yet claimed today.
    static bool ClaimWeekCardDay();

    static bool getWeekCardPayState();
    static void setWeekCardPayState(bool active);
    static bool getCanGetWeekCardDay();
    static void setCanGetWeekCardDay(bool value);
    static std::string getWeekCardOverTime();
    static int getRealyWeekCardDay();

    static int GetWeekCardPayItemCountByIndex(int id);
    static std::vector<int> GetSimpleWeekCardPayItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);

    static CardPayState& State();
    static void ResetForTests();
};

}  // namespace qm
