#pragma once
#include <vector>

#include "offers/popups/frame/OfferRewardArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class UI_DailyTimePayItem;
class Widget;

// The daily pack: pack 1 of the daily table, its row 0 as the large reward above up to three
// small ones, the price beside the struck list price, and a bought marker in place of Buy
// once the pack has been bought today. Nothing in the game enters its screen state; it works
// as soon as something does.
//
// Rules it keeps:
// - A pack of one reward row shows the large reward alone (the template tile hidden).
// - Bought today, Buy, its hint and the price are hidden and a tap sells nothing; the pack's
//   bought state, the price and the grant go together into the profile (one grant per
//   order), and Buy answers once per purchase.
class UI_DailyTimePayGiftPopup : public PopupHelper {
public:
    using Labels = std::vector<Handle<Label>>;

    static Handle<UI_DailyTimePayGiftPopup> Instance();

    Handle<Widget> blackout, contentFader;
    Handle<UI_DailyTimePayItem> dailyTimePayGiftItem;
    Labels moneyLabels, soldOutMoneyLabels;
    Handle<GameObject> priceHolder;
    OfferRewardArt::Headline big;
    Handle<GameObject> buyButton, alreadyBuyButton, closeButton, buttonTip, tileRow;
    std::vector<Handle<UI_DailyTimePayItem>> tiles;
    bool clicked = false;
    int nowGiftID = 0;
    float soldOutMoney = 0;
    float offsetItemX = 35;

    void Setup();
    void InitData();
    void InitFirstReward();
    void buyGift();
    void OnPurchaseFinished(bool success);
    void BackClicked();
    void CallItQuits();
    // The daily pack's drawing: the packs' drawing, with every plain key named "Key".
    static OfferRewardArt::Drawn DrawReward(int kind, int isDark, int bindID);

    static void Build(GameObject& root, UI_DailyTimePayGiftPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine CDForClicked();
    Routine QuitCoroutine();
    void LaunchPurchasedDailyTimeGiftSuccessful();
    Subscription launchSub_, purchaseSub_;
    bool succeeded_ = false;
    bool closing_ = false;
};

}  // namespace qm
