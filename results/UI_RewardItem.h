#pragma once
#include "profile/RewardItemData.h"

namespace qm {

// One reward entry of the results, chest and offer screens. Until those screens are built
// only the entry's data, which the player profile books, is known.
class UI_RewardItem {
public:
    using Data = RewardItemData;
};

}  // namespace qm
