#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class OfferTable;
class Sprite;

// What the reward items of the gold, evolution and spirit gift pages share: one reward row of
// the page's pack (pack id, row index), drawn on its first frame by the row's reward kind, a
// tap opening the item's information popup. Each item class says how it draws each kind.
class TimeGiftRewardItem : public Behaviour {
public:
    using Labels = std::vector<Handle<Label>>;
    enum class Slot { None, Icon, Other, Random };
    // How a row is drawn: the sprite slot, its sprite and atlas, the slot's scale after it is
    // sized to its sprite, and the colours of the amount labels (first, second) when they change.
    struct Look {
        Slot slot = Slot::None;
        std::string atlas, sprite;
        float scale = 1;
        bool coloured = false;
        Color first{1, 1, 1, 1}, second{1, 1, 1, 1};
        bool colourSecond = true;
    };

    Labels numLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;
    int _rewardID = 0;
    int _giftID = 0;

    void Init(int giftID, int index);
    // The row's reward kind, amount, dark flag and bind id; zeros for a missing row.
    std::vector<int> Row() const;
    virtual Look Draw(int kind, int isDark, int bindID) const = 0;
    virtual const OfferTable& Table() const = 0;
    void ShowItemInfo();

    // The item template, in the pages' half-scale units: a touch area with the three sprite
    // slots and the amount labels.
    static void BuildTemplate(GameObject& root, TimeGiftRewardItem& item);

protected:
    void Start() override;
    void Setup();
    // After the row's own drawing (the spirit item sizes and scales every slot).
    virtual void AfterDraw() {}
};

}  // namespace qm
