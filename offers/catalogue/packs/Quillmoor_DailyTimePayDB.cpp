/*
 * Runs the pack's buy-once-a-day cycle on three stored values: the state, a buy flag and the time
 * of the last purchase. Buy closes the cycle by setting all three, and SaveDailyTimeCDData reopens
 * it once the calendar date differs from the stored one. State changes go through
 * SetDailyTimePayLocal, which also updates the copy in PaidOfferStates.
 */
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"

#include "data/PaidOfferStates.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/state/OfferState.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

OfferTable& Quillmoor_DailyTimePayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_DailyTimePayDB::Init() {
    Table().Load(kPath);
    GetDailyTimeRewardCDData();
    if (UserProfile::getOtherLocalStorage(kCDTime).empty()) UserProfile::setOtherLocalStorage(kCDTime, "0");
    GetDailyTimePayLocal();
}

// Reading also writes the mirror, which is why Init calls this and drops the result: the mirror
// then starts from the stored state.
int Quillmoor_DailyTimePayDB::GetDailyTimePayLocal() {
    const int state = OfferState::GetInt(kState);
    PaidOfferStates::SetDailyTimePay(state);
    return state;
}

void Quillmoor_DailyTimePayDB::SetDailyTimePayLocal(int state) {
    OfferState::SetInt(kState, state);
    PaidOfferStates::SetDailyTimePay(state);
}

void Quillmoor_DailyTimePayDB::SetDailyTimeRewardCDData(int value) { OfferState::SetInt(kCD, value); }
void Quillmoor_DailyTimePayDB::SetDailyTimeRewardCDTimeData() {
    UserProfile::setOtherLocalStorage(kCDTime, Quillmoor_LoadTime::Now().ToString());
}

// An absent flag is stored as "1" and counts as free to buy; only "0", which Buy writes, gives
// false.
bool Quillmoor_DailyTimePayDB::GetDailyTimeRewardCDData() {
    const std::string flag = UserProfile::getOtherLocalStorage(kCD);
    if (flag.empty()) {
        UserProfile::setOtherLocalStorage(kCD, "1");
        return true;
    }
    return flag != "0";
}

// Dates are compared, not elapsed hours: a pack bought at 23:50 opens again at 00:05, while one
// bought at 00:05 is still closed at 23:50. An earlier date than the stored one reopens it too. A
// time that is "0" or does not parse changes nothing.
void Quillmoor_DailyTimePayDB::SaveDailyTimeCDData(const LocalDateTime& nowTimer) {
    const std::string flag = UserProfile::getOtherLocalStorage(kCD);
    if (flag.empty() || flag == "1") return;
    const std::string time = UserProfile::getOtherLocalStorage(kCDTime);
    if (time.empty() || time == "0") return;
    std::optional<LocalDateTime> at = LocalDateTime::Parse(time);
    if (!at || at->Date() == nowTimer.Date()) return;
    {
        // The inner block ends the save scope before the grids below refresh.
        UserProfile::SaveScope oneCommit;
        SetDailyTimeRewardCDData(1);
        SetDailyTimePayLocal(0);
    }
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
    if (Quillmoor_LeftStoreGridWidget* grid = Quillmoor_LeftStoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
}

// The roll-over needs the flag and the time as well as the state: without either it returns early
// and the pack would stay bought.
void Quillmoor_DailyTimePayDB::Buy() {
    UserProfile::SaveScope oneCommit;
    SetDailyTimePayLocal(2);
    SetDailyTimeRewardCDData(0);
    SetDailyTimeRewardCDTimeData();
}

int Quillmoor_DailyTimePayDB::GetDailyTimeItemCountByIndex(int id) { return Table().RewardCount(id); }
int Quillmoor_DailyTimePayDB::GetDailyTimeItemIDByIndex(int id, int rewardIndex) { return Table().RewardItemId(id, rewardIndex); }
std::vector<int> Quillmoor_DailyTimePayDB::GetSimpleDailyTimeItemInfromatinoByName(int id, int rewardIndex,
                                                                                    const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}

void Quillmoor_DailyTimePayDB::clearDailyTimePayDB() {
    UserProfile::SaveScope oneCommit;
    SetDailyTimePayLocal(0);
    UserProfile::setOtherLocalStorage(kCD, "1");
    UserProfile::setOtherLocalStorage(kCDTime, "0");
}

void Quillmoor_DailyTimePayDB::ResetForTests() {
    Table().Clear();
    PaidOfferStates::ResetDailyTimePay();
}

}  // namespace qm
