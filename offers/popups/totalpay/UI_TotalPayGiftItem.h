#pragma once
#include <array>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/util/TableViewCell.h"

namespace qm {

class Label;
class Widget;
class UI_TotalPayGiftItemToItem;

// One spend milestone of the list: its threshold, the progress of the total paid towards
// it, its rewards laid out 60 apart, and its claim button, shop button or claimed marker by
// its state. The buttons answer once the row's fade-in is over, and once per milestone the
// list hands the row.
class UI_TotalPayGiftItem : public Cloneable<UI_TotalPayGiftItem, TableViewCell> {
public:
    using Labels = std::array<Handle<Label>, 2>;

    int giftID = 0;
    float totalPayNum = 0;
    float totalPayProNum = 0;
    Labels totalPayNumLabels, totalPayProLabels;
    Handle<GameObject> getButton, unFinishButton, readyButton;
    Handle<UI_TotalPayGiftItemToItem> simpleItem;
    std::vector<Handle<UI_TotalPayGiftItemToItem>> _simpleItems;
    Handle<Widget> selfWidget;
    bool clicked = false;
    bool ableStart = false;

    using TableViewCell::SetData;
    void SetData(const std::any& data, int index) override;
    void GetRewardClicked();
    void UnfinishClicked();
    void ReflashButtons();

    // The progress text: "(" + colour + min(total, threshold) + "/" + threshold + "[FFFFFF])".
    static std::string ProgressText(float total, float threshold);

protected:
    void Start() override;
    void RemapReferences(const CopyMap& map) override;

private:
    void Setup(bool fadeIn);
    Routine FadeIn();
};

}  // namespace qm
