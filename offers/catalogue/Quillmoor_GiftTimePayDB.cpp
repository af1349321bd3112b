#include "offers/catalogue/Quillmoor_GiftTimePayDB.h"

#include "data/PaidOfferStates.h"

namespace qm {

// The states are kept below the feature limits that read them.
int Quillmoor_GiftTimePayDB::GetSimpleStateGiftTimePay(int index) { return PaidOfferStates::GiftTimePay(index); }

void Quillmoor_GiftTimePayDB::SetSimpleStateGiftTimePay(int index, int state) {
    PaidOfferStates::SetGiftTimePay(index, state);
}

void Quillmoor_GiftTimePayDB::ResetForTests() { PaidOfferStates::ResetGiftTimePay(); }

}  // namespace qm
