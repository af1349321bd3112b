/*
 * Binds one shared CardPayState to the week card's table and storage keys and forwards calls to
 * it. Purchases and day changes both pass in Quillmoor_LoadTime's current time.
 */
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"

#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

CardPayState& Quillmoor_WeekCardPayDB::State() {
    // The names are matched by position, so swapping two would point reads and writes at the wrong
    // key.
    static CardPayState state({"data/Store/WeekCardPayDB", "isWeekCardPay", "canGetWeekCardDay", "weekCardOverTime",
                               "realyWeekCardDay"});
    return state;
}

void Quillmoor_WeekCardPayDB::Init() {
    State().Init();
}

void Quillmoor_WeekCardPayDB::BuyWeekCard() {
    State().Buy(Quillmoor_LoadTime::Now());
}

void Quillmoor_WeekCardPayDB::DealNewDay() {
    // Reopens the daily claim on each call, so it relies on being called only when the day
    // changes.
    State().DealNewDay(Quillmoor_LoadTime::Now());
}

// Only spends the day's claim; no reward is handed out here, so the caller needs the result.
bool Quillmoor_WeekCardPayDB::ClaimWeekCardDay() { return State().ClaimDaily(); }

bool Quillmoor_WeekCardPayDB::getWeekCardPayState() {
    const bool active = State().Active();
    return active;
}

void Quillmoor_WeekCardPayDB::setWeekCardPayState(bool active) {
    // Changes the active flag alone; expiry and claim stay as stored.
    State().SetActive(active);
}

bool Quillmoor_WeekCardPayDB::getCanGetWeekCardDay() { return State().CanClaim(); }
void Quillmoor_WeekCardPayDB::setCanGetWeekCardDay(bool value) { State().SetCanClaim(value); }
std::string Quillmoor_WeekCardPayDB::getWeekCardOverTime() { return State().ExpiryText(); }
int Quillmoor_WeekCardPayDB::getRealyWeekCardDay() { return State().LegacyDays(); }

int Quillmoor_WeekCardPayDB::GetWeekCardPayItemCountByIndex(int id) { return State().Table().RewardCount(id); }

std::vector<int> Quillmoor_WeekCardPayDB::GetSimpleWeekCardPayItemInfromatinoByName(int id, int rewardIndex,
                                                                                       const OfferTable::Keys& keys) {
    return State().Table().RewardFields(id, rewardIndex, keys);
}

void Quillmoor_WeekCardPayDB::ResetForTests() {
    State().MutableTable().Clear();
}

}  // namespace qm
