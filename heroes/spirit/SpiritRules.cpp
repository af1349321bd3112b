/*
 * Caps a multi-level purchase by reading the spirit table and the player's saved level.
 */
#include "heroes/spirit/SpiritRules.h"

#include <algorithm>

#include "data/Enums.h"
#include "data/SpiritDB.h"
#include "data/SpiritData.h"
#include "profile/UserProfile.h"

namespace qm {

int SpiritRules::LevelsLeft() {
    const int rows = static_cast<int>(SpiritDB::spiritDatas().size());
    // With 50 rows, levels 0 and 1 both leave 49.
    return std::max(0, rows - std::max(1, UserProfile::SpriterLevel()));
}

int SpiritRules::MultiMax() {
    SpiritDB::Init();
    return std::min({SpiritDB::GetLevelForToNextBreak(), SpiritDB::GetRainCostCount(), LevelsLeft()});
}

}  // namespace qm
