#pragma once
#include <string>

#include "offers/popups/frame/OfferRewardCell.h"

namespace qm {

// One further reward of the timed gift (rows 1 on): its icon in the plain, evolution or
// random slot and its amount. Unlike a stage pack's cell, a tap does nothing.
class UI_GiftTimePayItem : public OfferRewardCell {
public:
    void InitData() override;

    static UI_GiftTimePayItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
