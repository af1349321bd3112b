#include "offers/catalogue/Quillmoor_StagePayDB.h"

#include "data/PaidOfferStates.h"

namespace qm {

// The states are kept below the feature limits that read them.
int Quillmoor_StagePayDB::GetSimpleStateStagePay(int index) { return PaidOfferStates::StagePay(index); }

void Quillmoor_StagePayDB::SetSimpleStateStagePay(int index, int state) { PaidOfferStates::SetStagePay(index, state); }

void Quillmoor_StagePayDB::ResetForTests() { PaidOfferStates::ResetStagePay(); }

}  // namespace qm
