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

void Quillmoor_DataUpLoading::Reset() {
    GetInstance().chestInfoOpenings_.clear();
    GetInstance().newUserEntries_ = 0;
}

}  // namespace qm
