#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One small reward of the daily pack (rows 1 on): its icon in the plain, evolution or random
// slot and its amount; a tap opens the item's information popup.
class UI_DailyTimePayItem : public Behaviour {
public:
    std::vector<Handle<Label>> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;
    Handle<Widget> selfWidget;
    int giftID = 0;
    int rewardIndex = 0;

    void Init(int giftInd, int rewardInd);
    void InitData();
    void ShowItemInfo();

    static UI_DailyTimePayItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
