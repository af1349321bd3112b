#pragma once
#include <string>

#include "offers/popups/frame/OfferRewardCell.h"
#include "offers/popups/keystore/UI_KeyStorePayItem.h"

namespace qm {

// One reward card of the hero star-up gift: the row's icon (plain, evolution or random) and
// its amount; a tap opens the item's information popup.
class UI_ShootUpItem : public OfferRewardCell {
public:
    using Drawn = UI_KeyStorePayItem::Drawn;
    using Icon = UI_KeyStorePayItem::Icon;

    // As every cell, and a tap opens the row's item information.
    void Init(int giftInd, int rewardInd);
    void InitData() override;
    void ShowItemInfo();
    // How a star-up card draws a reward row: as the key store's card, but spices, materials
    // (their amount only) and spirit rain get no icon.
    static Drawn DrawReward(int kind, int isDark, int bindID);

    static UI_ShootUpItem* Build(GameObject& parent);
};

}  // namespace qm
