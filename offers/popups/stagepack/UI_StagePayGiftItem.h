#pragma once
#include <vector>

#include "offers/popups/keystore/UI_KeyStorePayItem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// One further reward of a stage pack (rows 1 on): its icon in the plain, evolution or random
// slot and its amount; a tap opens the item's information popup.
class UI_StagePayGiftItem : public Behaviour {
public:
    using Drawn = UI_KeyStorePayItem::Drawn;
    using Icon = UI_KeyStorePayItem::Icon;

    int giftID = 0;
    int rewardIndex = 0;
    std::vector<Handle<Label>> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;

    void Init(int giftInd, int rewardInd);
    void InitData();
    void ShowItemInfo();
    // How a stage pack draws a reward row: the key store card's drawing, with an evolution
    // material named by its own name and spirit rain not drawn.
    static Drawn DrawReward(int kind, int isDark, int bindID);

    static UI_StagePayGiftItem* Build(GameObject& parent);
};

}  // namespace qm
