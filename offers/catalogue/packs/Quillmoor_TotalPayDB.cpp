/*
 * Turns the total paid into claimable milestones and stores their codes. Init comes first: it
 * loads the table, completes the stored state and sets the flag without which single reads give
 * -1. CheckData then opens the reached milestones through SetTotalPayReWard, which keeps codes
 * from moving back.
 */
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "offers/catalogue/state/OfferState.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

OfferTable& Quillmoor_TotalPayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_TotalPayDB::Init() {
    // A repeated Init keeps the table it has; after ResetForTests the table is loaded again.
    if (Table().Empty()) Table().Load(kPath);
    Json state = OfferState::ReadObject(kState).value_or(Json::object());
    if (state.empty())
        for (int id : Table().Ids()) state[std::to_string(id)] = "0";
    const std::size_t rows = Table().Ids().size();
    for (std::size_t n = state.size(); n < rows; n = state.size()) state[std::to_string(n + 1)] = "0";
    OfferState::WriteObject(kState, state);
    Loaded() = true;
}

// Rounding matters because a float can lie just under its price: 19.99 scales to slightly less
// than 1999, which truncation would turn into 1998.
long long Quillmoor_TotalPayDB::MinorUnits(float amount) { return std::llround(static_cast<double>(amount) * 100.0); }

void Quillmoor_TotalPayDB::CheckData() {
    const long long paid = MinorUnits(UserProfile::TotalPay());
    UserProfile::SaveScope oneCommit;
    // Only locked milestones are touched, so a claimed one is not opened again. With 10.00 paid
    // (1000 units), thresholds of 5.00 and 10.00 open and 10.01 stays locked. Before Init each
    // read gives -1 and nothing opens.
    for (int id = 1; id <= GetTotalPayReWardCountByID(); ++id)
        if (GetSimpleStateTotalPayReward(id) == 0 && paid >= MinorUnits(GetTotalPayReWardByID(id))) SetTotalPayReWard(id, 1);
}

int Quillmoor_TotalPayDB::GetTotalPayReWardCountByID() { return static_cast<int>(Table().Ids().size()); }

float Quillmoor_TotalPayDB::GetTotalPayReWardByID(int id) {
    return Table().Float(id, OrsinaSDK_ConfigData::IsUSPayPrice() ? "money_us" : "money");
}

int Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(int id) {
    if (!Loaded()) return -1;
    // A negative code from OfferState reads as 0, locked, which keeps -1 for the state that is not
    // loaded.
    return std::max(0, OfferState::Get(kState, id));
}

void Quillmoor_TotalPayDB::SetTotalPayReWard(int id, int value) {
    if (!Table().Has(id)) return;
    Json state = OfferState::ReadObject(kState).value_or(Json::object());
    for (int row : Table().Ids()) {
        const std::string key = std::to_string(row);
        if (!state.contains(key)) state[key] = "0";
        if (row != id) continue;
        // An equal code passes, a lower one does not: 2 to 1 is refused. The return skips
        // WriteObject, so rows filled in by this loop are not stored either.
        if (OfferState::CodeOf(state[key]) > value) {
            Log::Warning("SPEND MILESTONE " + key + " DOES NOT MOVE BACK TO " + std::to_string(value));
            return;
        }
        state[key] = std::to_string(value);
    }
    OfferState::WriteObject(kState, state);
}

// Sums up the stored codes: 1 as soon as one is claimable, else 0 if one is locked, else 2. Codes
// 2, 0, 1 give 1; 2, 0 give 0; 2, 2 give 2.
int Quillmoor_TotalPayDB::GetStateAllTotalPayReward() {
    std::optional<Json> state = OfferState::ReadObject(kState);
    if (!state) return 0;
    bool open = false;
    for (std::size_t i = 1; i <= state->size(); ++i) {
        const std::string key = std::to_string(i);
        const int code = state->contains(key) ? OfferState::CodeOf((*state)[key]) : 0;
        if (code == 1) return 1;
        if (code == 0) open = true;
    }
    return open ? 0 : 2;
}

int Quillmoor_TotalPayDB::GetTotalPayItemCountByIndex(int id) { return Table().RewardCount(id); }

std::vector<int> Quillmoor_TotalPayDB::GetSimpleTotalPayItemInfromatinoByName(int id, int rewardIndex,
                                                                               const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}

void Quillmoor_TotalPayDB::ResetForTests() {
    Table().Clear();
    Loaded() = false;
}

}  // namespace qm
