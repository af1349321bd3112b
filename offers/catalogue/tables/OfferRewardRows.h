#pragma once
#include <vector>

#include "results/UI_RewardPopup.h"

namespace qm {

// The reward rows the reward popup grants for a pack of the offers of this catalogue: the
// first-pay pack, the spend milestones, the new-user and daily packs, the battle pass (one
// reward per tier and level), the cards' purchase rewards, the ShootUp gifts and the growth
// funds. Empty for other gift kinds and unknown packs.
class OfferRewardRows {
public:
    using Row = UI_RewardPopup::RewardRow;
    static std::vector<Row> Rows(Enums::MatchDBGiftType type, int id, int tier, int chapter);
};

}  // namespace qm
