#pragma once
#include <string>
#include <vector>

#include "reporting/DataUpEnums.h"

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

    // An energy change with its source.
    struct EnergyReport {
        int changeNum = 0;
        DataUpEnums::CostPotID costId = DataUpEnums::CostPotID::None;
        DataUpEnums::AddPotID additionId = DataUpEnums::AddPotID::NatureTime;
        int beforeChangeNum = 0;
        int afterChangeNum = 0;
    };
    void UpLoadingDataForEnergy(int changeNum, DataUpEnums::CostPotID costId, DataUpEnums::AddPotID additionId,
                                int beforeChangeNum, int afterChangeNum);
    // Openings of the energy dialog, the shop and the XP popup from the top bar.
    void UpLoadingDataForEnergyPopOpen(int lightLevelId, int darkLevelId, int lastBattleLevelId, int lastBattleStar,
                                       DataUpEnums::WindowIDBeforeOpen windowIdBeforeOpen);
    void UpLoadingDataForShopOpen(int lightLevelId, int darkLevelId, int lastBattleLevelId, int lastBattleStar,
                                  DataUpEnums::WindowIDBeforeOpen windowIdBeforeOpen);
    void UpLoadingDataForXpPopupOpen(int lightLevelId, int darkLevelId);

    // New players' first entries reported.
    int NewUserEntries() const { return newUserEntries_; }
    // The latest chest pages reported (at most 100), oldest first.
    const std::vector<int>& ChestInfoOpenings() const { return chestInfoOpenings_; }
    // The latest energy changes (at most 100), oldest first.
    const std::vector<EnergyReport>& EnergyReports() const { return energyReports_; }
    // The latest popup openings by event name ("EnergyPopOpen", "ShopOpen", "XpPopupOpen").
    const std::vector<std::string>& PopupOpenings() const { return popupOpenings_; }

    // Forgets the reports (tests).
    static void Reset();

private:
    std::vector<int> chestInfoOpenings_;
    std::vector<EnergyReport> energyReports_;
    std::vector<std::string> popupOpenings_;
    int newUserEntries_ = 0;
};

}  // namespace qm
