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
class UI_GiftTimePayItem;
class Widget;

// The timed gift: gift 1 of the timed gift table, drawn as a stage pack is (a headline reward
// and a cell per further reward), its price beside the list price, and the time left until
// the offer ends, relabelled once a second. Nothing in the game enters its screen state; it
// works as soon as something does.
//
// Rules it keeps:
// - The time left is counted from the gift's first showing (stored then) plus its hours on
//   offer, on the game clock: never below 0, never above the whole run (a showing stored in
//   the future). When it reaches 0 the gift is marked over and the popup goes back to the
//   lobby; an over or bought gift is not sold and the popup goes back at once.
// - The gift's bought and over states, the price and the grant go together into the profile
//   (one grant per order), and Buy answers once per purchase.
class UI_GiftTimePayPopup : public PopupHelper {
public:
    using Labels = std::vector<Handle<Label>>;

    static Handle<UI_GiftTimePayPopup> Instance();

    Handle<Widget> blackout, contentFader;
    Handle<GameObject> buyButton, closeButton, tileRow;
    Labels soldOutMoneyLabels, moneyLabels, headLabels, timeLabels;
    OfferRewardArt::Headline big;
    Handle<UI_GiftTimePayItem> giftTimePayGiftItem;
    std::vector<Handle<UI_GiftTimePayItem>> cells;
    bool clicked = false;
    float soldOutMoney = 0;
    int nowGiftID = 1;
    float _nowTime = 1;
    float offsetItemX = 60;

    void Setup();
    void InitData();
    void InitFirstReward();
    void ReflashTime();
    void buyGift();
    void OnPurchaseFinished(bool success);
    void BackClicked();
    void CallItQuits();
    // Seconds left of gift `id` on the game clock (its first showing stored now when none is).
    static double TimeLeft(int id);

    static void Build(GameObject& root, UI_GiftTimePayPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine CDForClicked();
    Routine QuitCoroutine();
    void LaunchPurchasedGiftTimePayGiftSuccessful();
    void ToLobby();
    Subscription launchSub_, purchaseSub_;
    bool succeeded_ = false;
    bool ended_ = false;
    bool closing_ = false;
};

}  // namespace qm
