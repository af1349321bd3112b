/*
 * Moves one stored number forward from 0 through 1 to 2. CheckData makes the first step once
 * something has been paid, Claim makes the second, and both write through setFirstPayLocal, which
 * refuses to go back.
 */
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"

#include "offers/catalogue/state/OfferState.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"

namespace qm {

OfferTable& Quillmoor_FirstPayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_FirstPayDB::Init() {
    Table().Load(kPath);
    const std::string text = UserProfile::getOtherLocalStorage(kState);
    if (text.empty() || text == "0") UserProfile::setOtherLocalStorage(kState, "0");
}

// The test for 0 lets this run after any payment: a state of 1 or 2 is left alone and no refusal
// is logged.
void Quillmoor_FirstPayDB::CheckData() {
    if (UserProfile::TotalPay() > 0 && getFirstPayLocal() == 0) setFirstPayLocal(1);
}

int Quillmoor_FirstPayDB::getFirstPayLocal() { return OfferState::GetInt(kState); }

// Writing 1 over a stored 2 is refused, so a claimed reward cannot become claimable again; writing
// the same value passes.
void Quillmoor_FirstPayDB::setFirstPayLocal(int value) {
    const int now = getFirstPayLocal();
    if (value < now) {
        Log::Warning("FIRST-PAY STATE STAYS " + std::to_string(now) + ": IT DOES NOT MOVE BACK TO " + std::to_string(value));
        return;
    }
    OfferState::SetInt(kState, value);
}

// A second call finds state 2 and returns false, so a true result marks the one call that made the
// claim.
bool Quillmoor_FirstPayDB::Claim() {
    if (getFirstPayLocal() != 1) return false;
    UserProfile::SaveScope oneCommit;
    setFirstPayLocal(2);
    UserProfile::SetisGetFirstPay(true);
    return true;
}

int Quillmoor_FirstPayDB::GetFirstPayItemCountByIndex(int id) { return Table().RewardCount(id); }
int Quillmoor_FirstPayDB::GetFirstPayItemIDByIndex(int id, int rewardIndex) { return Table().RewardItemId(id, rewardIndex); }
std::vector<int> Quillmoor_FirstPayDB::GetSimpleFirsyPayItemInfromatinoByName(int id, int rewardIndex,
                                                                              const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}
int Quillmoor_FirstPayDB::GetFirsyPayMoneyByID(int id) { return Table().Int(id, "money"); }
// Writes the key directly, because setFirstPayLocal would refuse the step back to 0.
void Quillmoor_FirstPayDB::clearFirstPayDB() { UserProfile::setOtherLocalStorage(kState, "0"); }

}  // namespace qm
