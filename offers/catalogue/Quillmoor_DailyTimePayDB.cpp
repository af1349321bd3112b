#include "offers/catalogue/Quillmoor_DailyTimePayDB.h"

#include "data/PaidOfferStates.h"

namespace qm {

// The state is kept below the feature limits that read it.
int Quillmoor_DailyTimePayDB::GetDailyTimePayLocal() { return PaidOfferStates::DailyTimePay(); }

void Quillmoor_DailyTimePayDB::SetDailyTimePayLocal(int state) { PaidOfferStates::SetDailyTimePay(state); }

void Quillmoor_DailyTimePayDB::ResetForTests() { PaidOfferStates::ResetDailyTimePay(); }

}  // namespace qm
