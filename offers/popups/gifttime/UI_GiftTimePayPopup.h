#pragma once
#include <vector>

#include "offers/popups/frame/OfferPackPopup.h"

namespace qm {

class UI_GiftTimePayItem;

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
// - A paid answer is granted once, also when the gift ran out while it was on its way.
class UI_GiftTimePayPopup : public OfferPackPopup {
public:
    static Handle<UI_GiftTimePayPopup> Instance();

    Labels timeLabels;
    Handle<UI_GiftTimePayItem> giftTimePayGiftItem;
    std::vector<Handle<UI_GiftTimePayItem>> cells;
    float _nowTime = 1;

    void Setup() override;
    void InitData();
    void InitFirstReward();
    void ReflashTime();
    // Seconds left of gift `id` on the game clock (its first showing stored now when none is).
    static double TimeLeft(int id);

    static void Build(GameObject& root, UI_GiftTimePayPopup& popup);

protected:
    void Awake() override;
    void OnDestroy() override;
    Enums::ScreenState ScreenState() const override { return Enums::ScreenState::GiftTimePay; }
    Subscription SubscribeLaunch(Events& hub, std::function<void(bool)> on) override;
    Subscription SubscribePurchase(Events& hub, std::function<void(bool)> on) override;
    bool Sellable() const override;
    void StartPurchase(Purchaser& purchaser) override;
    void Granted() override;
    void Tick() override { ReflashTime(); }
    std::string Who() const override { return "UI_GiftTimePayPopup"; }

private:
    bool ended_ = false;
};

}  // namespace qm
