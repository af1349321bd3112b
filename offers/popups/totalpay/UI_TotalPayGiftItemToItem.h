#pragma once
#include "data/Enums.h"
#include "offers/popups/pass/PassPayRewardDrawing.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One reward of a spend milestone: its icon, amount and name. A tap shows the item's
// information, whatever the milestone's state.
class UI_TotalPayGiftItemToItem : public Cloneable<UI_TotalPayGiftItemToItem, Behaviour> {
public:
    int giftID = 0;
    int rewardIndex = 0;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;
    Handle<Label> rewardLabels, rewardInfoLabels;
    Handle<Widget> selfWidget;

    void Init(int id, int index);
    void ShowItemInfo();

    // How a milestone reward of that type is drawn and named: the battle pass's rules, with a
    // random token named "randomToken" and a figurine named by its hero in capitals (its
    // Chinese name in Chinese), or "randomFig" when random.
    static PassPayRewardDrawing::Look LookOf(Enums::ItemType type, int bindID, bool isDark, bool chinese);

protected:
    void RemapReferences(const CopyMap& map) override;
};

}  // namespace qm
