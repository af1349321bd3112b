#pragma once
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/util/TableViewCell.h"

namespace qm {

class Label;
class Widget;
class UI_PassPayRewardItem;

// One pass level of the battle pass's list: the light-book level records it needs, its
// free, first-tier and second-tier rewards, and the overlay over the first level not yet
// reached and every level after it. A new cell fades in 0.1 s after the one above it.
class PassPayCell : public Cloneable<PassPayCell, TableViewCell> {
public:
    Handle<Label> levelNumLabels;
    Handle<UI_PassPayRewardItem> _leftItem, _middleItem, _rightItem;
    Handle<GameObject> _hideMask;
    UI_PassPayGiftPopup::ItemData _data;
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
