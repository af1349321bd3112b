/*
 * Wraps one CardPayState for the month card and copies its active flag to PaidOfferStates after
 * loading, buying, a new day and a direct set. State() also hands that object out, so code that
 * changes the card through it must renew the copy itself, for instance by calling
 * getMonthCardPayState.
 */
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"

#include "data/PaidOfferStates.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

// The active flag is mirrored below the feature limits that read it (PaidOfferStates).
CardPayState& Quillmoor_MonthCardPayDB::State() {
    static CardPayState state({"data/Store/MonthCardPayDB", "isMonthCardPay", "canGetMonthCardDay", "monthCardOverTime",
                               "realyMonthCardDay"});
    return state;
}

void Quillmoor_MonthCardPayDB::Init() {
    State().Init();
    PaidOfferStates::SetMonthCardActive(State().Active());
}

void Quillmoor_MonthCardPayDB::BuyMonthCard() {
    State().Buy(Quillmoor_LoadTime::Now());
    PaidOfferStates::SetMonthCardActive(true);
}

void Quillmoor_MonthCardPayDB::DealNewDay() {
    // The flag is read only after the day has been handled, so what that call changes reaches the
    // copy at once.
    State().DealNewDay(Quillmoor_LoadTime::Now());
    PaidOfferStates::SetMonthCardActive(State().Active());
}

bool Quillmoor_MonthCardPayDB::ClaimMonthCardDay() { return State().ClaimDaily(); }

bool Quillmoor_MonthCardPayDB::getMonthCardPayState() {
    const bool active = State().Active();
    // Even this read renews the copy, which brings it back in line if the flag changed inside
    // State() meanwhile.
    PaidOfferStates::SetMonthCardActive(active);
    return active;
}

void Quillmoor_MonthCardPayDB::setMonthCardPayState(bool active) {
    State().SetActive(active);
    PaidOfferStates::SetMonthCardActive(active);
}

bool Quillmoor_MonthCardPayDB::getCanGetMonthCardDay() { return State().CanClaim(); }
void Quillmoor_MonthCardPayDB::setCanGetMonthCardDay(bool value) { State().SetCanClaim(value); }
std::string Quillmoor_MonthCardPayDB::getMonthCardOverTime() { return State().ExpiryText(); }
int Quillmoor_MonthCardPayDB::getRealyMonthCardDay() { return State().LegacyDays(); }

int Quillmoor_MonthCardPayDB::GetMonthCardPayItemCountByIndex(int id) { return State().Table().RewardCount(id); }

std::vector<int> Quillmoor_MonthCardPayDB::GetSimpleMonthCardPayItemInfromatinoByName(int id, int rewardIndex,
                                                                                       const OfferTable::Keys& keys) {
    return State().Table().RewardFields(id, rewardIndex, keys);
}

void Quillmoor_MonthCardPayDB::ResetForTests() {
    // Clears the table and the copied flag only; the card's own state is not reset here.
    State().MutableTable().Clear();
    PaidOfferStates::SetMonthCardActive(false);
}

}  // namespace qm
