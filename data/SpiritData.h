#pragma once
#include <string>

namespace qm {

// One row of the spirit's level table: what the level adds and what the next level-up costs.
struct SpiritData {
    int Lv = 0;
    int Atk = 0;
    int Rec = 0;
    int Hp = 0;
    int RainCost = 0;
    int GoldCost = 0;
    int Color = 0;
    int NameId = 0;
    std::string Model;
    std::string Name;
    int IsStage = 0;  // 1 on a breakthrough row
    int GiftLevel = 0;

    // The row's level is the last one of the table: no further level-up.
    bool IsLevelMaxed() const;
};

}  // namespace qm
