#pragma once
#include <vector>

#include "offers/popups/frame/OfferPackPopup.h"

namespace qm {

class UI_DailyTimePayItem;

// The daily pack: pack 1 of the daily table, its row 0 as the large reward above up to three
// small ones, the price beside the struck list price, and a bought marker in place of Buy
// once the pack has been bought today. Nothing in the game enters its screen state; it works
// as soon as something does.
//
// Rules it keeps:
// - A pack of one reward row shows the large reward alone (the template tile hidden).
// - Bought today, Buy, its hint and the price are hidden, a tap sells nothing and an answer
//   grants nothing more.
class UI_DailyTimePayGiftPopup : public OfferPackPopup {
public:
    static Handle<UI_DailyTimePayGiftPopup> Instance();

    Handle<UI_DailyTimePayItem> dailyTimePayGiftItem;
    Handle<GameObject> priceHolder, alreadyBuyButton, buttonTip;
    std::vector<Handle<UI_DailyTimePayItem>> tiles;

    UI_DailyTimePayGiftPopup() { offsetItemX = 35; }

    void Setup() override;
    void InitData();
    void InitFirstReward();
    // The daily pack's drawing: the packs' drawing, with every plain key named "Key".
    static OfferRewardArt::Drawn DrawReward(int kind, int isDark, int bindID);

    static void Build(GameObject& root, UI_DailyTimePayGiftPopup& popup);

protected:
    void Awake() override;
    void OnDestroy() override;
    Enums::ScreenState ScreenState() const override { return Enums::ScreenState::DailyTimePay; }
    Subscription SubscribeLaunch(Events& hub, std::function<void(bool)> on) override;
    Subscription SubscribePurchase(Events& hub, std::function<void(bool)> on) override;
    void BeforeShowing() override;
    bool Sellable() const override;
    void StartPurchase(Purchaser& purchaser) override;
    void Granted() override;
    std::string Who() const override { return "UI_DailyTimePayGiftPopup"; }
};

}  // namespace qm
