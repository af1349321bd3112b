#pragma once
#include "data/Enums.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/util/TableViewCell.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One row of the purchase sheet: the reward one level of the tier gives (a pass level's
// tier reward, or a fund row's tier reward), with its name; faded in on its first frame.
class UI_PassPayPayInsiderItem : public Cloneable<UI_PassPayPayInsiderItem, TableViewCell> {
public:
    Handle<Label> rewardLabels, rewardInfoLabels;
    Handle<Sprite> iconSprite, otherIconSprite, randomIconSprite;
    Handle<Widget> selfWidget;
    int nowStageIndex = 0;
    int levelID = 0;
    int rewardIndex = 0;
    Enums::MatchDBPassPayGiftType itemType = Enums::MatchDBPassPayGiftType::pay;
    UI_PassPayPayPopInsider::PassPayData _data;
    UI_PassPayPayPopInsider::GrowthFunditemData data;

    using TableViewCell::SetData;
    void SetData(const std::any& item) override;
    void Setup();
    void InitData();
    void InitGrowthFundData();
    // Stores the four values only.
    void Init(int stageID, int level, int rewardInd, Enums::MatchDBPassPayGiftType type);

protected:
    void Start() override;
    void RemapReferences(const CopyMap& map) override;

private:
    Routine OnLanuch();
};

}  // namespace qm
