#pragma once
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/util/TableViewCell.h"

namespace qm {

class Label;
class Widget;
class GrowFundRewardItem;

// One row of a growth fund's list: the XP level that reaches it, its free, cheap and
// expensive rewards, and the mask over it while the player's XP level is below it. A new
// cell fades in 0.1 s after the one above it.
class GrowFundItem : public Cloneable<GrowFundItem, TableViewCell> {
public:
    Handle<Label> levelNumLabels;
    Handle<GrowFundRewardItem> _leftItem, _middleItem, _rightItem;
    Handle<GameObject> _hideMask;
    UI_GrowthFundPopup::GrowthFundItemData _data;
    int _index = 0;
    Handle<Widget> _selfWidget;

    using TableViewCell::SetData;
    void SetData(const std::any& data, int index) override;
    void Setup();

protected:
    void Awake() override;
    void Start() override;
    void RemapReferences(const CopyMap& map) override;

private:
    Routine OnLaunchPage();
};

}  // namespace qm
