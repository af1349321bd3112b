#pragma once
// Views of the kept game-event reports that the callers' tests read: the energy changes, the
// popup openings, the chest tooltips and the new players' first entries.
#include <string>
#include <vector>

#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm::test {

struct EnergyReport {
    int changeNum = 0;
    DataUpEnums::CostPotID costId = DataUpEnums::CostPotID::None;
    DataUpEnums::AddPotID additionId = DataUpEnums::AddPotID::None;
    int beforeChangeNum = 0;
    int afterChangeNum = 0;
};

struct ReportViews {
    static std::vector<EnergyReport> EnergyReports() {
        std::vector<EnergyReport> out;
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports("Energy"))
            out.push_back({r.args.at(0), static_cast<DataUpEnums::CostPotID>(r.args.at(1)),
                           static_cast<DataUpEnums::AddPotID>(r.args.at(2)), r.args.at(3), r.args.at(4)});
        return out;
    }
    // The event names of the popup-opening reports ("ShopPopupOpen", ...), oldest first.
    static std::vector<std::string> PopupOpenings() {
        std::vector<std::string> out;
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports())
            if (r.event.size() > 9 && r.event.compare(r.event.size() - 9, 9, "PopupOpen") == 0) out.push_back(r.event);
        return out;
    }
    static std::vector<int> ChestInfoOpenings() {
        std::vector<int> out;
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports("ChestInfoOpen")) out.push_back(r.args.at(0));
        return out;
    }
    static int NewUserEntries() {
        return static_cast<int>(Quillmoor_DataUpLoading::GetInstance().Reports("NewUserEnterGame").size());
    }
};

}  // namespace qm::test
