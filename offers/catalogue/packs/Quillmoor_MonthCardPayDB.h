#pragma once
#include <vector>

#include "offers/catalogue/state/CardPayState.h"

namespace qm {

// The month card: bought with real money, it grants the reward of its table's row 1 at
// purchase and a daily gem reward claimed once per calendar day while active (30 days).
// State under "isMonthCardPay", "canGetMonthCardDay", "monthCardOverTime" and the day count of
// earlier saves "realyMonthCardDay" (rules in CardPayState).
class Quillmoor_MonthCardPayDB {
public:
    static void Init();
    static void BuyMonthCard();
    static void DealNewDay();
    // The daily claim: false (nothing written) unless active and not yet claimed today.
    static bool ClaimMonthCardDay();

    static bool getMonthCardPayState();
    static void setMonthCardPayState(bool active);
    static bool getCanGetMonthCardDay();
    static void setCanGetMonthCardDay(bool value);
    static std::string getMonthCardOverTime();
    static int getRealyMonthCardDay();

    static int GetMonthCardPayItemCountByIndex(int id);
    static std::vector<int> GetSimpleMonthCardPayItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);

    static CardPayState& State();
    static void ResetForTests();
};

}  // namespace qm
