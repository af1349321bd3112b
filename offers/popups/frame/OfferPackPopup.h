#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Events;
class Label;
class Purchaser;
class Widget;

// The offer popup frame's steps for a popup that sells one pack (the new-user packs, the
// daily pack, the timed gift): subscribing to its launch and purchase events, the fit to the
// screen, the launch tween, Buy and Back with their guards, the hand-over of a paid pack to
// the reward popup and the close 0.1 s after it. Each popup names its screen state, events,
// product and offer-state writes.
//
// Rules it keeps:
// - Buy answers once per purchase, not at all after a success, and only while the popup says
//   the pack may be sold; with payments off the grant runs inside the tap.
// - A paid pack's offer state and price go with the reward popup's grant, in its commit (one
//   grant per order); without the reward popup nothing is written and the failure is logged.
class OfferPackPopup : public PopupHelper {
public:
    using Labels = std::vector<Handle<Label>>;

    Handle<Widget> blackout, contentFader;
    Handle<GameObject> buyButton, closeButton, tileRow;
    Labels soldOutMoneyLabels, moneyLabels, headLabels;
    OfferRewardArt::Headline big;
    bool clicked = false;
    float soldOutMoney = 0;
    int nowGiftID = 0;
    float offsetItemX = 60;

    virtual void Setup() = 0;
    void buyGift();
    void OnPurchaseFinished(bool success);
    void BackClicked();
    void CallItQuits();

    // The pieces of the shared pack window, handed to the popup's members.
    void TakeWindow(const OfferRewardArt::Window& w);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- What each popup gives ----
    virtual Enums::ScreenState ScreenState() const = 0;
    // The launch event (false closes the popup) and the purchase-finished event.
    virtual Subscription SubscribeLaunch(Events& hub, std::function<void(bool)> on) = 0;
    virtual Subscription SubscribePurchase(Events& hub, std::function<void(bool)> on) = 0;
    // Work of the showing before the subscriptions (reports, first-showing flags).
    virtual void BeforeShowing() {}
    // Whether a tap on Buy may start a purchase now (logs why not).
    virtual bool Sellable() const = 0;
    virtual void StartPurchase(Purchaser& purchaser) = 0;
    // A success answer: the popup checks it and calls Deliver, or logs why it grants nothing.
    virtual void Granted() = 0;
    // Every frame while the popup is open and not closing.
    virtual void Tick() {}

    // The price labels and soldOutMoney from the product (the currency sign and price, or
    // the free-claim caption; the struck list price).
    void ShowPrices(const std::string& product);
    // Registers Buy and Back on their buttons.
    void RegisterButtons();
    // Hands pack `index` of `kind` to the reward popup with `payOut` to run in its commit,
    // then closes 0.1 s later.
    void Deliver(Enums::MatchDBGiftType kind, int index, std::function<void()> payOut);
    // Back to the lobby when the popup's screen is current (the frame's Back without the guard).
    void ToLobby();
    bool Succeeded() const { return succeeded_; }
    bool Closing() const { return closing_; }
    // The popup's name in its log lines.
    virtual std::string Who() const = 0;

    // Makes the small tiles of a pack of n reward rows: the template tile first and n - 2 made
    // by `make`, placed by OfferRewardArt::TileX (a count it does not place keeps the template's
    // spot) and set up by `init(tile, row)`; with fewer than two rows the template tile hides.
    template <class Item, class Make, class Init>
    std::vector<Handle<Item>> MakeTiles(Item* first, int n, Make make, Init init) {
        std::vector<Handle<Item>> tiles;
        if (!first) return tiles;
        if (n < 2) {
            first->gameObject().SetActive(false);
            return tiles;
        }
        const Vec3 scale = first->gameObject().transform().LocalScale();
        const Vec3 at = first->gameObject().transform().LocalPosition();
        for (int i = 0; i < n - 1; ++i) {
            Item* tile = i == 0 ? first : make(i);
            if (!tile) continue;
            tile->gameObject().transform().SetLocalScale(scale);
            float x = 0;
            tile->gameObject().transform().SetLocalPosition(OfferRewardArt::TileX(i, n, offsetItemX, x) ? Vec3{x, -6, 0} : at);
            init(*tile, i + 1);
            tiles.push_back(tile->template GetHandle<Item>());
        }
        return tiles;
    }

private:
    Routine CDForClicked();
    Routine QuitCoroutine();
    Subscription launchSub_, purchaseSub_;
    bool succeeded_ = false;
    bool closing_ = false;
};

}  // namespace qm
