#pragma once
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Widget;

// The daily cards side by side: the month card and the week card, each bought for 30 days
// and claimed once a day while active, and the free card claimed once a day by everyone.
// Purchases and claims leave it open (the reward popup lies on top, the buttons below are
// refreshed); closing that reward popup closes this one. Back returns to the screen it was
// opened from: level details, the level list or the lobby.
//
// A purchase is granted from its result, never from what the popup shows then: the card of
// the result's event is activated, its row 1 handed to the reward popup, which grants it and
// confirms the order (once, by its id). The card's state and the price paid are written in
// that same grant, in one commit with the order's ledger record.
class UI_CardPayPopup : public PopupHelper {
public:
    using Labels = std::array<Handle<Label>, 2>;

    static Handle<UI_CardPayPopup> Instance();

    Handle<Widget> blackout, contentFader, border;
    Handle<GameObject> closeButton;
    Handle<GameObject> monthInfo1, weekInfo1, freeInfo1, freeInfo2;
    Handle<GameObject> monthBuyButton, weekBuyButton;
    Handle<GameObject> monthGetButton, weekGetButton, freeGetButton;
    Handle<GameObject> monthAlreadGetButton, weekAlreadGetButton, freeAlreadGetButton;
    Handle<GameObject> monthLockGameObject, weekLockGameObject;
    Handle<GameObject> monthUnLockGameObject, weekUnLockGameObject;
    Labels monthBuyPriceLabels, weekBuyPriceLabels;
    Labels monthBuyGetGemLabels, weekBuyGetGemLabels;
    Labels monthDailyGemLabels, weekDailyGemLabels, freeDailyGemLabels;
    Labels monthDayLabels, weekDayLabels;
    Handle<GameObject> monthRewardBg, weekRewardBg, freeRewardBg;

    bool clicked = false;

    void Setup();
    void LaunchPopup();
    void ReflashButton();
    void ShowItemInfo();
    void MonthPayClicked();
    void WeekPayClicked();
    void MonthGetRewardClicked();
    void WeekGetRewardClicked();
    void FreeGetRewardClicked();
    void OnPurchaseMonthFinished(bool success);
    void OnPurchaseWeekFinished(bool success);
    void LaunchPurchasedMonthGiftSuccessful();
    void LaunchPurchasedWeekGiftSuccessful();
    void LaunchFreeGiftSuccessful();
    void OnLaunchPopup(bool on);
    void BackClicked();
    void ClosePop();
    void CallItQuits();

    // The popup's template for the 720 x 1280 design screen.
    static void Build(GameObject& root, UI_CardPayPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Buy(bool month);
    void OnPurchaseFinished(bool month, bool success);
    void OpenReward();
    // Opens the reward popup for a day's gems of a card; step closes the day in its grant's commit.
    void ClaimDay(Enums::MatchDBGiftType kind, GeneralManager::ClaimStep step);
    void Close();
    Routine CDForClicked();

    Subscription launchSub_, monthSub_, weekSub_;
    // A reward popup this popup opened is (or was) showing: when it goes away, the popup leaves.
    bool rewardOpen_ = false;
    bool closing_ = false;
};

}  // namespace qm
