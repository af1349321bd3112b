#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// One further reward of the timed gift (rows 1 on): its icon in the plain, evolution or
// random slot and its amount. Unlike a stage pack's cell, a tap does nothing.
class UI_GiftTimePayItem : public Behaviour {
public:
    int giftID = 0;
    int rewardIndex = 0;
    std::vector<Handle<Label>> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;

    void Init(int giftInd, int rewardInd);
    void InitData();

    static UI_GiftTimePayItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
