#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class TableView;
class Widget;

// The purchase sheet laid over the battle pass or the growth fund popup: every reward the
// tier about to be bought gives, one row per level, the tier's price and its pay button. It
// starts the purchase; the popup beneath hears the result, closes the sheet and records the
// purchase. The pay button answers from 0.1 s after the intro starts.
class UI_PassPayPayPopInsider : public PopupHelper {
public:
    using Labels = std::array<Handle<Label>, 2>;
    struct PassPayData {
        int NowStageID = 0;
        int Id = 0;
        Enums::MatchDBPassPayGiftType Type = Enums::MatchDBPassPayGiftType::pay;
    };
    struct GrowthFunditemData {
        int CurrentIndex = 0;
        int Id = 0;
        Enums::MatchDBGrowthFundType Type = Enums::MatchDBGrowthFundType::cheap;
    };

    static Handle<UI_PassPayPayPopInsider> Instance();

    Labels headLabels, offersNumLabels, oldPayNumLabels, payNumLabels;
    Handle<GameObject> soldOut, closeButton, payButton;
    Handle<Widget> blackout, contentFader, border;
    Handle<TableView> _tableView;
    Handle<Sprite> MainBG, BG;

    bool ableClicked = false;
    Enums::MatchDBPassPayGiftType BuyPassPayType = Enums::MatchDBPassPayGiftType::pay;
    Enums::MatchDBGrowthFundType matchDBGrowthFundType = Enums::MatchDBGrowthFundType::cheap;
    Enums::MatchDBGrowthFundType GetGrowthFundType() const { return matchDBGrowthFundType; }

    void Setup();
    void InitPassPay();
    void InitGrowthFund(int currentIndex, Enums::MatchDBGrowthFundType type);
    void SetFaderScale();
    void PayPassPay();
    void GrowthFundPay(const std::string& productId);
    void BackClicked();
    // The panel's alpha (1 once the intro is over).
    float PanelAlpha() const;

    static void Build(GameObject& root, UI_PassPayPayPopInsider& popup);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine OnLanuch();
    std::shared_ptr<std::vector<std::any>> rows_ = std::make_shared<std::vector<std::any>>();
    int chapter_ = 0;
    bool closing_ = false;
};

}  // namespace qm
