#pragma once
#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class Label;
class Sprite;

// One tier's reward of one pass level: its icon and amount, the lock while its paid tier is
// not bought, the claim highlight while it is claimable and the claimed overlay once taken.
// A tap claims a claimable reward through the battle pass, any other shows the item's
// information; taps within 0.1 s of one another count once.
class UI_PassPayRewardItem : public Cloneable<UI_PassPayRewardItem, Behaviour> {
public:
    Handle<GameObject> getShowWidget, lockWidget, readGetWidget;
    Handle<Label> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;

    Enums::MatchDBPassPayGiftType itemType = Enums::MatchDBPassPayGiftType::free;
    int nowStageIndex = 0;
    int levelID = 0;
    int rewardIndex = 0;
    bool clicked = false;
    int itemState = -1;

    void Init(int stageIndex, int levelid, int rewardInd, Enums::MatchDBPassPayGiftType item);
    void Setup();
    void InitData();
    void InitWidget();
    void ReflashWidge();
    void ShowItemInfo();
    void GetClicked();

protected:
    void RemapReferences(const CopyMap& map) override;

private:
    Routine waitForCD();
    int Tier() const { return Enums::ToInt(itemType); }
};

}  // namespace qm
