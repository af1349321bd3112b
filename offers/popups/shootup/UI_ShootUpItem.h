#pragma once
#include <vector>

#include "offers/popups/keystore/UI_KeyStorePayItem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// One reward card of the hero star-up gift: the row's icon (plain, evolution or random) and
// its amount; a tap opens the item's information popup.
class UI_ShootUpItem : public Behaviour {
public:
    using Drawn = UI_KeyStorePayItem::Drawn;
    using Icon = UI_KeyStorePayItem::Icon;

    std::vector<Handle<Label>> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;
    int giftID = 0;
    int rewardIndex = 0;

    void Init(int giftInd, int rewardInd);
    void InitData();
    void ShowItemInfo();
    // How a star-up card draws a reward row: as the key store's card, but spices, materials
    // (their amount only) and spirit rain get no icon.
    static Drawn DrawReward(int kind, int isDark, int bindID);

    static UI_ShootUpItem* Build(GameObject& parent);
};

}  // namespace qm
