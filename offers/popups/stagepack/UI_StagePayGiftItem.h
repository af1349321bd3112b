#pragma once
#include <string>

#include "offers/popups/frame/OfferRewardCell.h"
#include "offers/popups/keystore/UI_KeyStorePayItem.h"

namespace qm {

// One further reward of a stage pack (rows 1 on): its icon in the plain, evolution or random
// slot and its amount; a tap opens the item's information popup.
class UI_StagePayGiftItem : public OfferRewardCell {
public:
    using Drawn = UI_KeyStorePayItem::Drawn;
    using Icon = UI_KeyStorePayItem::Icon;

    // As every cell, and a tap opens the row's item information.
    void Init(int giftInd, int rewardInd);
    void InitData() override;
    void ShowItemInfo();
    // How a stage pack draws a reward row: the key store card's drawing, with an evolution
    // material named by its own name and spirit rain not drawn.
    static Drawn DrawReward(int kind, int isDark, int bindID);

    static UI_StagePayGiftItem* Build(GameObject& parent);
};

}  // namespace qm
