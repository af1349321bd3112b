#include "heroes/spirit/SpiritRules.h"

#include <algorithm>

#include "data/Enums.h"
#include "data/SpiritDB.h"
#include "data/SpiritData.h"
#include "profile/UserProfile.h"

namespace qm {

int SpiritRules::LevelsLeft() {
    const int rows = static_cast<int>(SpiritDB::spiritDatas().size());
    return std::max(0, rows - std::max(1, UserProfile::SpriterLevel()));
}

int SpiritRules::MultiMax() {
    SpiritDB::Init();
    const int limit = std::min(SpiritDB::GetLevelForToNextBreak(), LevelsLeft());
    int rain = UserProfile::GetSpriterRains(Enums::ToInt(Enums::LevelDrop::spriter_00_rain));
    const int first = std::max(1, UserProfile::SpriterLevel()) - 1;
    int count = 0;
    const auto& rows = SpiritDB::spiritDatas();
    while (count < limit) {
        const std::size_t i = static_cast<std::size_t>(first + count);
        if (i >= rows.size() || rain < rows[i].RainCost) break;
        rain -= rows[i].RainCost;
        ++count;
    }
    return count;
}

}  // namespace qm
