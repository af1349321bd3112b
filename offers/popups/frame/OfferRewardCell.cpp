/*
 * Hides the evolution and random icons, stores the gift and row numbers, then lets the derived
 * cell draw.
 */
#include "offers/popups/frame/OfferRewardCell.h"

#include "platform/ui/Sprite.h"

namespace qm {

void OfferRewardCell::Init(int giftInd, int rewardInd) {
    for (const Handle<Sprite>* h : {&otherIconSprite, &randomIconSprite})
        if (Sprite* s = h->Get()) s->SetAlpha(0);
    giftID = giftInd;
    rewardIndex = rewardInd;
    InitData();
}

}  // namespace qm
