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
class UI_NewUserGiftItem;
class Widget;

// The new-user packs, sold one at a time: the first pack not bought yet, its row 0 as the
// large reward (a hero with its name, class line and stars, or any other reward with its
// name) and its other rows as small tiles, the price beside the list price, Buy and Back.
// Nothing in the game enters its screen state; it works as soon as something does.
//
// Rules it keeps:
// - With no pack left it is not sold: Buy is hidden and the popup goes back to the lobby.
// - A pack of one reward row shows the large reward alone (the template tile hidden).
// - The purchase answer's product names the pack granted, whichever pack is shown; the
//   pack's bought state, the price and the grant go together into the profile (one grant
//   per order), and Buy answers once per purchase and not at all after a success.
class UI_NewUserGiftPopup : public PopupHelper {
public:
    using Labels = std::vector<Handle<Label>>;

    static Handle<UI_NewUserGiftPopup> Instance();

    Handle<Widget> blackout, contentFader;
    Handle<GameObject> buyButton, closeButton, tileRow;
    Labels soldOutMoneyLabels, moneyLabels, headLabels;
    OfferRewardArt::Headline big;
    Handle<UI_NewUserGiftItem> newUserGiftItem;
    std::vector<Handle<UI_NewUserGiftItem>> tiles;
    bool clicked = false;
    float soldOutMoney = 0;
    int nowGiftID = 0;
    float offsetItemX = 60;

    void Setup();
    void InitData();
    void InitFirstReward();
    void buyGift();
    void OnPurchaseFinished(bool success);
    void BackClicked();
    void CallItQuits();
    // The pack a purchase answer is for: the pack whose product the answer names, else the
    // pack shown.
    int PackOfAnswer() const;

    static void Build(GameObject& root, UI_NewUserGiftPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine CDForClicked();
    Routine QuitCoroutine();
    void LaunchPurchasedNewUserGiftSuccessful(int pack);
    Subscription launchSub_, purchaseSub_;
    bool succeeded_ = false;
    bool closing_ = false;
};

}  // namespace qm
