#pragma once
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"

namespace qm {

// The spirit gift's page: the pack chosen by the spirit level when the gift started, while it runs (the pack's hours); only while spirits are switched on.
class UI_SpriterRainPayPopup : public Quillmoor_TimeGiftItem {
public:
    static Handle<UI_SpriterRainPayPopup> Instance();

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
