#pragma once
#include <functional>

#include "data/MarketItemData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class UI_ShopPopup;

// One card of the daily market: the offer of one slot of the player's light or dark market,
// how many of the goods the player owns toward the next goal, the price of the next unit and
// the units left. A tap opens the dialog's market screen; after the player confirmed an amount
// the dialog calls BuyItems, which pays, books the units through the profile and plays the
// buy animation. The card reads its offer from the profile each time, so the price shown is
// always the escalated price of the next unit.
class UI_MarketItem : public Cloneable<UI_MarketItem, PopupHelper> {
public:
    // The card template under `card`, in the card's own units (the market row scales it).
    static void Build(GameObject& card);

    // The dialog's market screen for a card; installed by the dialog. While it is not, a tap
    // on a card with units left is logged and does nothing.
    static inline std::function<void(UI_MarketItem&)> LaunchBuyMarketItem;

    void InitItem(int slot, UI_ShopPopup* shop, bool isDark);
    void ButtonClicked();
    // Pays `cost` for `amount` units of `data` and grants them. A purchase the profile
    // refuses (another offer in the slot, a wrong total, too few units left, too little
    // currency) is logged and costs nothing.
    void BuyItems(int amount, int cost, const MarketItemData* data);
    void UpdatePriceColor();

    // The offer shown; null when the slot holds none.
    const MarketItemData* Data() const;
    int Count() const { return count; }
    int CountTotal() const { return countTotal; }
    bool Animating() const { return animating; }
    bool IsDark() const { return isDark_; }

    static constexpr float kFullBar = 94;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdatePrice(bool purchase);
    void UpdateQuantity(bool animate);
    void Subscribe(bool add);
    Routine PlayBuyAnimation();
    Label* LabelAt(const char* path) const;
    GameObject* Child(const char* path) const;

    int slot_ = 0;
    bool isDark_ = false;
    int count = 0, countTotal = 0;
    float fullbar = kFullBar;
    bool animating = false, subscribed_ = false, shownOnce_ = false, arrowShown_ = false;
    Handle<GameObject> flyer_;
};

}  // namespace qm
