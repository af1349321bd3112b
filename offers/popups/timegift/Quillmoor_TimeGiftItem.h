#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "framework/time/LocalDateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace qm {

class Events;
class GameObject;
class Label;
class OfferTable;
class Purchaser;
class TimeGiftRewardItem;
class Widget;

// One page of the time-limited gift carousel: the one pack its running gift sells, with its
// reward items, price and time left, and its Buy. The gold, evolution and spirit pages differ
// only in the gift they read and write; this base does the rest.
//
// Rules it keeps:
// - A page whose gift is not running (or whose pack cannot be priced) takes no part: it is
//   destroyed in the frame the carousel is made.
// - The time left never reads below 0, and never above the gift's whole run (a start stored
//   in the future); when it runs out the gift ends and the carousel closes, so an ended gift
//   is never sold.
// - A purchase answer grants the pack its product names; its state, the price and the grant
//   go together into the profile (one grant per order), and Buy answers once per purchase.
class Quillmoor_TimeGiftItem : public Behaviour {
public:
    using Labels = std::vector<Handle<Label>>;

    Labels timeLabels;
    Handle<Widget> contentFader;
    Labels soldOutMoneyLabels;
    Handle<GameObject> buyButton, closeButton;
    Handle<GameObject> itemParent;
    Handle<Widget> border;
    bool clicked = false;
    int nowGiftID = 0;
    float soldOutMoney = 0;
    float offsetItemX = 60;
    float offsetItemY = -35;
    int starWidth = 36;
    float _nowTime = 1;
    std::vector<Handle<TimeGiftRewardItem>> items;

    bool IsShow() const { return _isShow; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    Enums::MatchDBGiftType Gift() const { return _giftName; }
    std::string GiftName() const { return Enums::ToString(_giftName); }

    // Stores the gift and whether the page takes part; a page that does not is hidden and
    // destroyed at the end of the frame.
    void InitShow(Enums::MatchDBGiftType name, bool isShow);
    virtual void Setup();
    virtual void ReflashTime();
    virtual void InitData();
    void LaunchPopup();
    void BackClicked();
    void buyGift();
    void OnPurchaseFinished(bool success);

    // x of reward item i of n (row 0 first); false for a count the layout does not cover.
    static bool ItemX(int i, int n, float& x);
    // The page's countdown text: days, the "day" text, a blank, then hh:mm:ss.
    static std::string CountdownText(double seconds);
    // Seconds from now to the end of a gift started at the stored start and running
    // `runSeconds`: 0 or more, and never more than the whole run.
    static double TimeLeftOfRun(const LocalDateTime& start, const LocalDateTime& now, double runSeconds);

    // ---- What each gift gives ----
    virtual bool ShowRule() const = 0;
    virtual int PackId() const = 0;
    virtual const std::vector<std::string>& Products() const = 0;
    virtual void BuyAt(Purchaser& purchaser, int index) const = 0;
    virtual const OfferTable& Table() const = 0;
    // Seconds left of the running gift.
    virtual double TimeLeft() const = 0;
    // The gold gift ends when no whole second is left; the others at 0 s or less.
    virtual bool Ended(double left) const { return left <= 0; }
    virtual Subscription SubscribePurchase(Events& hub) = 0;
    virtual TimeGiftRewardItem* NewItem(GameObject& parent) const = 0;

    // A gift's end: show state 0 (the evolution and spirit gifts' pack cleared), off the
    // lobby clock, the lobby's offer buttons refreshed.
    static void DealOverShow(Enums::MatchDBGiftType gift);
    // A gift's state once pack `pack` is bought: the gold pack marked bought, show state 0,
    // the pack cleared, off the lobby clock; the gold and evolution gifts may pop again.
    static void DealBuy(Enums::MatchDBGiftType gift, int pack);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine CDForClicked();
    void LaunchPurchasedSuccessful(int pack, float price);
    // The pack a product of this gift names; 0 for another product.
    int PackOfProduct(const std::string& product) const;

    bool _isShow = false;
    int _index = 0;
    Enums::MatchDBGiftType _giftName = Enums::MatchDBGiftType::GoldGradePay;
    bool succeeded_ = false;
    bool ended_ = false;
    Subscription purchaseSub_;
};

}  // namespace qm
