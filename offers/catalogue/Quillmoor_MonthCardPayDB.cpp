#include "offers/catalogue/Quillmoor_MonthCardPayDB.h"

#include "data/PaidOfferStates.h"

namespace qm {

// The flag is kept below the feature limits that read it.
bool Quillmoor_MonthCardPayDB::getMonthCardPayState() { return PaidOfferStates::MonthCardActive(); }
void Quillmoor_MonthCardPayDB::setMonthCardPayState(bool active) { PaidOfferStates::SetMonthCardActive(active); }
void Quillmoor_MonthCardPayDB::ResetForTests() { PaidOfferStates::SetMonthCardActive(false); }

}  // namespace qm
