#pragma once
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"

namespace qm {

// The gold gift's page: the lowest gold pack not yet bought, while the gift runs (one day from its start).
class UI_GoldGradePayPopup : public Quillmoor_TimeGiftItem {
public:
    static Handle<UI_GoldGradePayPopup> Instance();

    bool ShowRule() const override;
    int PackId() const override;
    const std::vector<std::string>& Products() const override;
    void BuyAt(Purchaser& purchaser, int index) const override;
    const OfferTable& Table() const override;
    double TimeLeft() const override;
    // Ends once no whole second is left.
    bool Ended(double left) const override { return left < 1; }
    Subscription SubscribePurchase(Events& hub) override;
    TimeGiftRewardItem* NewItem(GameObject& parent) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
