#pragma once
#include <vector>

namespace qm {

// The game-event reporter. Until event reporting is built it keeps the reports it is given
// in memory and writes them to the log; nothing is uploaded.
class Quillmoor_DataUpLoading {
public:
    static Quillmoor_DataUpLoading& GetInstance();

    // The chest-odds tooltip was opened on a chest page.
    void UpLoadingDataForChestInfoOpen(int chestID);

    // Event 61 "NewUserEnterGame": a new player's first entry.
    void UpLoadingDataForNewUserEnterGame();

    // New players' first entries reported.
    int NewUserEntries() const { return newUserEntries_; }
    // The latest chest pages reported (at most 100), oldest first.
    const std::vector<int>& ChestInfoOpenings() const { return chestInfoOpenings_; }

    // Forgets the reports (tests).
    static void Reset();

private:
    std::vector<int> chestInfoOpenings_;
    int newUserEntries_ = 0;
};

}  // namespace qm
