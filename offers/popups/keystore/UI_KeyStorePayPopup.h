#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class ScrollView;
class UI_KeyStorePayItem;
class Widget;

// The key store: day, week and month packs in three tabs, each a grid of pack cards, with the
// time left in the tab's period. A pack is taken once per period: paid packs through the
// purchaser, free packs (no price) through a rewarded video or the month card. It always opens
// on the day tab.
//
// Rules it keeps:
// - A purchase answer grants the pack it was bought for (the answer's product), never the
//   pack the popup shows or was last tapped; an answer after the safety timeout still grants.
// - The pack's state and its price go into the profile together with the reward popup's grant
//   and the order's ledger record, so a replayed order grants and counts nothing again.
// - A countdown never shows negative time; at 1 s or less it resets the periods once a tick.
class UI_KeyStorePayPopup : public PopupHelper {
public:
    using Labels = std::vector<Handle<Label>>;

    static Handle<UI_KeyStorePayPopup> Instance();

    bool _clicked = false;
    int _nowGiftID = 0;
    float _offsetX = 120, _offsetY = 230;
    float _startX = -120, _startY = 120;
    Vec3 _buttonPos{0, 0, 0}, _buttonPosOut{0, 0, 0};
    Handle<GameObject> backButtonNode;
    float _nowTime = 1;
    int curClickType = 1;
    std::vector<Handle<UI_KeyStorePayItem>> _items;
    Vec3 scrowViewPos{0, 49, 0};
    RoutineHandle cor;
    std::int64_t spanCountDown = 3600000;
    Handle<GameObject> buttonAnchor;
    Handle<Widget> fader;
    Handle<GameObject> contentFader;
    Handle<GameObject> backButton;
    Handle<GameObject> keyStoreItem, keyStoreItemParent;
    Labels timeLabels;
    Handle<ScrollView> scrollview;
    Handle<GameObject> dayBtn;
    Handle<GameObject> dayCheck, dayUnCheck, weekCheck, weekUnCheck, monthCheck, monthUnCheck;
    Handle<GameObject> Mask;

    // Tab switch (1 day, 2 week, 3 month); ignored while guarded or for the current tab.
    void UpdateGiftClick(int click);
    void CreateKeyStoreItem(int index);
    void HideItems();
    void ReflashItem();
    void SetUpBtns();
    void RestScrowView();
    void ReflashTime();
    void DealReflashData();
    void buyGift(int nowID);
    void OpenADClicked(int nowID);
    void OnPurchaseFinished(bool success);
    void BackClicked();
    // The pack a key-store product names on its side (light or dark list); 0 for another product.
    static int PackOfProduct(const std::string& product, bool& isDark);
    // The countdown text of a span in milliseconds: days, the "day" text, a blank, then
    // hh:mm:ss; a span below 0 reads as 0.
    static std::string CountdownText(std::int64_t milliseconds);
    // The time left in a tab's period, in milliseconds (never below 0).
    static std::int64_t PeriodLeft(int tab);

    // The popup's template for the 720 x 1280 design screen.
    static void Build(GameObject& root, UI_KeyStorePayPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LaunchPurchasedKeyStoreGiftSuccessful(int id, bool isDark, float price);
    void UpdateDayPin();
    void DrawCountdown();
    void AnimateIntro(float delay);
    Routine Intro(float delay);
    Routine CDForClicked(float seconds);
    Routine WaitADCD(bool isNotAd);
    Routine OpenChest();
    void AdvertFlow();
    void Close();

    Subscription launchSub_, purchaseSub_;
    bool rewardOpen_ = false;
    // The tab of the last countdown tick (0 before the first).
    int countdownTab_ = 0;
    bool closing_ = false;
};

}  // namespace qm
