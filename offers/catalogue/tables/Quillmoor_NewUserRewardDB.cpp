/*
 * Keeps the purchase state of the new-user packs and limits buying through a flag that reopens on
 * another day. Init loads the table before it completes the stored states, because the states are
 * filled from the table's ids. Buy marks a pack, closes the flag and stamps the time;
 * SaveNewUserCDData later compares that stamp with the given date and opens the flag again. The
 * remaining getters read the stored codes or the table's columns.
 */
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"

#include "offers/catalogue/state/OfferState.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

OfferTable& Quillmoor_NewUserRewardDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_NewUserRewardDB::Init() {
    Table().Load(kPath);
    saveNewUserReWard();
}

void Quillmoor_NewUserRewardDB::saveNewUserReWard() {
    // Only an absent flag is set, so a "0" left by a purchase survives a restart.
    if (UserProfile::getOtherLocalStorage(kCD).empty()) UserProfile::setOtherLocalStorage(kCD, "1");
    OfferState::Fill(kState, Table().Ids());
}

int Quillmoor_NewUserRewardDB::GetNowGiftID() {
    const std::vector<int> codes = OfferState::Codes(kState);
    // The search tries the ids 1 up to the number of stored codes, so it relies on packs being
    // numbered from 1 without gaps. With the codes 2, 2, 0 it returns 3.
    for (std::size_t i = 1; i <= codes.size(); ++i)
        if (OfferState::Get(kState, static_cast<int>(i)) == 0) return static_cast<int>(i);
    return -1;
}

void Quillmoor_NewUserRewardDB::SetNewUserReWard(int index, int value) { OfferState::Set(kState, Table().Ids(), index, value); }
void Quillmoor_NewUserRewardDB::SetNewUserRewardCDData(int value) { OfferState::SetInt(kCD, value); }
void Quillmoor_NewUserRewardDB::SetNewUserRewardCDTimeData() {
    UserProfile::setOtherLocalStorage(kCDTime, Quillmoor_LoadTime::Now().ToString());
}

// Does nothing unless the flag is closed and a readable purchase time is stored; a time that fails
// to parse leaves the flag closed.
void Quillmoor_NewUserRewardDB::SaveNewUserCDData(const LocalDateTime& nowDateTime) {
    const std::string flag = UserProfile::getOtherLocalStorage(kCD);
    if (flag.empty() || flag == "1") return;
    const std::string time = UserProfile::getOtherLocalStorage(kCDTime);
    if (time.empty() || time == "0") return;
    std::optional<LocalDateTime> at = LocalDateTime::Parse(time);
    // Calendar dates are compared, not elapsed hours: a pack bought at 23:50 lets the flag reopen
    // at 00:10, twenty minutes later.
    if (!at || at->Date() == nowDateTime.Date()) return;
    SetNewUserRewardCDData(1);
}

// Reading has a side effect: an absent flag is stored as "1". Any stored text other than "0"
// counts as open.
bool Quillmoor_NewUserRewardDB::GetNewUserRewardCDData() {
    const std::string flag = UserProfile::getOtherLocalStorage(kCD);
    if (flag.empty()) {
        UserProfile::setOtherLocalStorage(kCD, "1");
        return true;
    }
    return flag != "0";
}

// A claimable pack outranks the rest: the codes 2, 0, 1 give 1, 2, 0 give 0, and 2, 2 give 2. With
// no codes the answer is 0.
int Quillmoor_NewUserRewardDB::GetStateAllNewUserReward() {
    const std::vector<int> codes = OfferState::Codes(kState);
    if (codes.empty()) return 0;
    bool open = false;
    for (int c : codes) {
        if (c == 1) return 1;
        if (c == 0) open = true;
    }
    return open ? 0 : 2;
}

int Quillmoor_NewUserRewardDB::GetSimpleStateNewUserReward(int index) { return OfferState::Get(kState, index); }
int Quillmoor_NewUserRewardDB::GetNewUserReWardCountByID() { return static_cast<int>(Table().Ids().size()); }

void Quillmoor_NewUserRewardDB::Buy(int id) {
    // The scope lasts to the end of the function, so the code, the flag and the time are saved
    // together. A pack marked as bought without its closed flag would let another be bought the
    // same day.
    UserProfile::SaveScope oneCommit;
    SetNewUserReWard(id, 2);
    SetNewUserRewardCDData(0);
    SetNewUserRewardCDTimeData();
}

int Quillmoor_NewUserRewardDB::GetNewUserItemCountByIndex(int id) { return Table().RewardCount(id); }
int Quillmoor_NewUserRewardDB::GetNewUserItemIDByIndex(int id, int rewardIndex) { return Table().RewardItemId(id, rewardIndex); }
std::vector<int> Quillmoor_NewUserRewardDB::GetSimpleNewUserItemInfromatinoByName(int id, int rewardIndex,
                                                                                  const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}
int Quillmoor_NewUserRewardDB::GetNewUserRewardMoneyByID(int id) { return Table().Int(id, "money"); }
int Quillmoor_NewUserRewardDB::GetNewUserRewardOrdMoneyByID(int id) { return Table().Int(id, "ordmoney"); }

void Quillmoor_NewUserRewardDB::clearNewUserRewardDB() {
    UserProfile::setOtherLocalStorage(kState, "0");
    UserProfile::setOtherLocalStorage(kCD, "1");
    // SaveNewUserCDData treats "0" like an absent time, meaning no purchase to compare with.
    UserProfile::setOtherLocalStorage(kCDTime, "0");
}

}  // namespace qm
