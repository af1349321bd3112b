#pragma once
#include <vector>

#include "offers/popups/frame/OfferPackPopup.h"

namespace qm {

class UI_NewUserGiftItem;

// The new-user packs, sold one at a time: the first pack not bought yet, its row 0 as the
// large reward (a hero with its name, class line and stars, or any other reward with its
// name) and its other rows as small tiles, the price beside the list price, Buy and Back.
// Nothing in the game enters its screen state; it works as soon as something does.
//
// Rules it keeps:
// - With no pack left it is not sold: Buy is hidden and the popup goes back to the lobby.
// - A pack of one reward row shows the large reward alone (the template tile hidden).
// - The purchase answer's product names the pack granted, whichever pack is shown, and a
//   pack bought already is not granted again.
class UI_NewUserGiftPopup : public OfferPackPopup {
public:
    static Handle<UI_NewUserGiftPopup> Instance();

    Handle<UI_NewUserGiftItem> newUserGiftItem;
    std::vector<Handle<UI_NewUserGiftItem>> tiles;

    void Setup() override;
    void InitData();
    void InitFirstReward();
    // The pack a purchase answer is for: the pack whose product the answer names, else the
    // pack shown.
    int PackOfAnswer() const;

    static void Build(GameObject& root, UI_NewUserGiftPopup& popup);

protected:
    void Awake() override;
    void OnDestroy() override;
    Enums::ScreenState ScreenState() const override { return Enums::ScreenState::NewUser; }
    Subscription SubscribeLaunch(Events& hub, std::function<void(bool)> on) override;
    Subscription SubscribePurchase(Events& hub, std::function<void(bool)> on) override;
    bool Sellable() const override;
    void StartPurchase(Purchaser& purchaser) override;
    void Granted() override;
    std::string Who() const override { return "UI_NewUserGiftPopup"; }
};

}  // namespace qm
