#pragma once
#include "data/Enums.h"
#include "offers/popups/pass/PassPayRewardDrawing.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class Label;
class Sprite;

// One column's reward of one growth-fund row: its icon and amount, the lock while its paid
// tier is not bought, the claim highlight while it is claimable and the claimed overlay once
// taken. A tap claims a claimable reward through the fund popup, any other shows the item's
// information; taps within 0.1 s of one another count once.
class GrowFundRewardItem : public Cloneable<GrowFundRewardItem, Behaviour> {
public:
    Handle<GameObject> getShowWidget, readGetWidget, lockWidget;
    Handle<Label> rewardLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;

    Enums::MatchDBGrowthFundType itemType = Enums::MatchDBGrowthFundType::free;
    int currentIndx = 0;  // the fund
    int id = 0;           // the row id
    int level = 0;        // the row's XP level
    bool clicked = false;
    int itemState = -1;

    void Init(int fund, int rowId, int rowLevel, Enums::MatchDBGrowthFundType column);
    void Setup();
    void InitWidget();
    void ReflashWidge();
    void ShowItemInfo();
    void GetClicked();

    // How a fund reward of that type is drawn: as the battle pass draws it, except that gold
    // follows the game's mode rather than the item, and that a type without a rule among the
    // listed ones draws nothing silently while any other type is logged.
    static PassPayRewardDrawing::Look LookOf(Enums::ItemType type, int bindID, bool isDark, bool darkMode);

protected:
    void RemapReferences(const CopyMap& map) override;

private:
    void Draw();
    int Column() const { return Enums::ToInt(itemType); }
    Routine waitForCD();
};

}  // namespace qm
