#pragma once
#include <string>

#include "offers/popups/frame/OfferRewardCell.h"

namespace qm {

// One small reward of a new-user pack (rows 1 on): its icon in the plain, evolution or random
// slot and its amount.
class UI_NewUserGiftItem : public OfferRewardCell {
public:
    void InitData() override;

    static UI_NewUserGiftItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
