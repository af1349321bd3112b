#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// One small reward of a new-user pack (rows 1 on): its icon in the plain, evolution or random
// slot and its amount.
class UI_NewUserGiftItem : public Behaviour {
public:
    std::vector<Handle<Label>> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;
    int giftID = 0;
    int rewardIndex = 0;

    void Init(int giftInd, int rewardInd);
    void InitData();

    static UI_NewUserGiftItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
