/*
 * Holds the reporter's one shared instance and the reports that have a list or counter of their
 * own: chest pages, energy changes, popup openings and new players' entries. Each also leaves a
 * REPORT line in the log; an energy change gets its line through KeepReport, which files it in
 * Reports() too.
 */
#include "reporting/Quillmoor_DataUpLoading.h"

#include <string>

#include "platform/core/Log.h"

namespace qm {

Quillmoor_DataUpLoading& Quillmoor_DataUpLoading::GetInstance() {
    static Quillmoor_DataUpLoading instance;
    return instance;
}

void Quillmoor_DataUpLoading::UpLoadingDataForChestInfoOpen(int chestID) {
    // Only the latest reports are kept; this is a record for checks, not a queue.
    if (chestInfoOpenings_.size() >= 100) chestInfoOpenings_.erase(chestInfoOpenings_.begin());
    chestInfoOpenings_.push_back(chestID);
    Log::Info("REPORT ChestInfoOpen " + std::to_string(chestID));
}

void Quillmoor_DataUpLoading::UpLoadingDataForNewUserEnterGame() {
    ++newUserEntries_;
    Log::Info("REPORT NewUserEnterGame");
}

namespace {
// Makes room before it appends, so a list never grows past 100: with 100 entries held, the next
// one first pushes out index 0, the oldest.
template <class T>
void Keep(std::vector<T>& list, T entry) {
    if (list.size() >= 100) list.erase(list.begin());
    list.push_back(std::move(entry));
}
}  // namespace

void Quillmoor_DataUpLoading::UpLoadingDataForEnergy(int changeNum, DataUpEnums::CostPotID costId,
                                                     DataUpEnums::AddPotID additionId, int beforeChangeNum,
                                                     int afterChangeNum) {
    // Filed twice: typed for EnergyReports(), then as plain integers in Reports(). The second list
    // holds 500, so a change can still be found there after it has left this one.
    Keep(energyReports_, EnergyReport{changeNum, costId, additionId, beforeChangeNum, afterChangeNum});
    KeepReport("Energy", {changeNum, static_cast<int>(costId), static_cast<int>(additionId), beforeChangeNum,
                    afterChangeNum});
}

// The levels, stars and window are accepted but not kept; the entry is the event name alone, and
// it does not go to Reports().
void Quillmoor_DataUpLoading::UpLoadingDataForEnergyPopOpen(int, int, int, int, DataUpEnums::WindowIDBeforeOpen) {
    Keep(popupOpenings_, std::string("EnergyPopOpen"));
    Log::Info("REPORT EnergyPopOpen");
}

void Quillmoor_DataUpLoading::UpLoadingDataForShopOpen(int, int, int, int, DataUpEnums::WindowIDBeforeOpen) {
    Keep(popupOpenings_, std::string("ShopOpen"));
    Log::Info("REPORT ShopOpen");
}

void Quillmoor_DataUpLoading::UpLoadingDataForChestPopOpen(int, int, int, int, DataUpEnums::WindowIDBeforeOpen) {
    Keep(popupOpenings_, std::string("ChestPopOpen"));
    Log::Info("REPORT ChestPopOpen");
}

void Quillmoor_DataUpLoading::UpLoadingDataForXpPopupOpen(int, int) {
    Keep(popupOpenings_, std::string("XpPopupOpen"));
    Log::Info("REPORT XpPopupOpen");
}

// Clears only what the reporter itself holds; entries already passed to AnalyticsRecorder and the
// log are not touched.
void Quillmoor_DataUpLoading::Reset() {
    GetInstance().reports_.clear();
    GetInstance().energyReports_.clear();
    GetInstance().popupOpenings_.clear();
    GetInstance().chestInfoOpenings_.clear();
    GetInstance().newUserEntries_ = 0;
}

}  // namespace qm
