#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// What a pack's further reward cell (rows 1 on) is, whichever pack table it reads: the row it
// shows (gift giftID, row rewardIndex), its icon in the plain, evolution or random slot and its
// amount. Each pack's cell draws its row from its own table.
class OfferRewardCell : public Behaviour {
public:
    int giftID = 0;
    int rewardIndex = 0;
    std::vector<Handle<Label>> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;

    // Shows row rewardInd of gift giftInd: the evolution and random slots hidden until the
    // row's drawing picks one, then the row drawn.
    void Init(int giftInd, int rewardInd);
    // Draws the row from the pack's table.
    virtual void InitData() = 0;
};

}  // namespace qm
