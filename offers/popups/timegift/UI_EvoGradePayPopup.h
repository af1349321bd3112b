#pragma once
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"

namespace qm {

// The evolution gift's page: the pack chosen for the hero when the gift started, while it runs (one day).
class UI_EvoGradePayPopup : public Quillmoor_TimeGiftItem {
public:
    static Handle<UI_EvoGradePayPopup> Instance();

    bool ShowRule() const override;
    int PackId() const override;
    const std::vector<std::string>& Products() const override;
    void BuyAt(Purchaser& purchaser, int index) const override;
    const OfferTable& Table() const override;
    double TimeLeft() const override;

    Subscription SubscribePurchase(Events& hub) override;
    TimeGiftRewardItem* NewItem(GameObject& parent) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
