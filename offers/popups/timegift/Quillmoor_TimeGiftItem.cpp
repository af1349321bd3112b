/*
 * Runs one page of the timed gifts, from deciding whether it takes part to ending or selling its
 * gift. InitShow must come before Start, which subscribes and fills the page only if it is shown;
 * Update then refreshes the countdown about once a second. A tap goes through buyGift to the
 * purchaser, and a successful answer hands the profile writes to the reward popup as a step. The
 * flags succeeded_ and ended_ are never reset, and either one stops both the countdown and further
 * buying. DealOverShow and DealBuy are static, so they work without a living page.
 */
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/tables/OfferTable.h"
#include "offers/catalogue/timers/Quillmoor_EvoGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_GoldGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "offers/popups/timegift/TimeGiftRewardItem.h"
#include "offers/popups/timegift/UI_TimeGiftPayPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

// Strips the shop prefix only where the product starts with it, so a full product id and its short
// name compare equal. With a prefix "a.b.", both "a.b.gold1" and "gold1" give "gold1".
std::string Unprefixed(const std::string& product) {
    const std::string& prefix = Purchaser::ProductIdPrefix();
    return product.rfind(prefix, 0) == 0 ? product.substr(prefix.size()) : product;
}

void SetTexts(const Quillmoor_TimeGiftItem::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

}  // namespace

void Quillmoor_TimeGiftItem::InitShow(Enums::MatchDBGiftType name, bool isShow) {
    _giftName = name;
    _isShow = isShow;
    if (Widget* w = gameObject().GetComponent<Widget>()) w->SetAlpha(isShow ? 1 : 0);
    if (!isShow) {
        // Hides the page at once, since the object itself survives until the end of the frame.
        gameObject().SetActive(false);
        Destroy(&gameObject());
    }
}

// Row n - 1 of the table holds the positions for n items, so item 2 of 3 gets 70. When it returns
// false, x is left untouched.
bool Quillmoor_TimeGiftItem::ItemX(int i, int n, float& x) {
    static const std::vector<std::vector<float>> kRows = {{0}, {-40, 40}, {-70, 0, 70}, {-105, -35, 35, 105}};
    if (n < 1 || n > 4 || i < 0 || i >= n) return false;
    x = kRows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)];
    return true;
}

std::string Quillmoor_TimeGiftItem::CountdownText(double seconds) {
    // Part seconds are dropped and anything not above 0 counts as 0, so 59.9 reads as 59.
    const long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char clock[32];
    // Whole days are written separately, so the hours wrap at 24: 93784 seconds give 1 day and
    // 02:03:04.
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return std::to_string(total / 86400) + LanguageManager::Get("day") + " " + clock;
}

// For a run of 3600 s, a start 600 s ago leaves 3000. A start 100 s in the future would leave 3700
// and is cut to 3600, and one 4000 s ago gives 0.
double Quillmoor_TimeGiftItem::TimeLeftOfRun(const LocalDateTime& start, const LocalDateTime& now, double runSeconds) {
    const double left = runSeconds - static_cast<double>(now.MillisecondsSince(start)) / 1000.0;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires even if runSeconds is negative.
    return std::clamp(left, 0.0, std::max(0.0, runSeconds));
}

void Quillmoor_TimeGiftItem::Start() {
    // A page on its way to being destroyed must not subscribe, or it could answer a purchase too.
    if (!_isShow) return;
    if (Events* hub = Events::Instance().Get()) purchaseSub_ = SubscribePurchase(*hub);
    Setup();
}

void Quillmoor_TimeGiftItem::OnDestroy() { purchaseSub_ = {}; }

void Quillmoor_TimeGiftItem::Update() {
    if (_isShow) ReflashTime();
}

void Quillmoor_TimeGiftItem::Setup() {
    // Read first, because the reward items and the price below both depend on it.
    nowGiftID = PackId();
    clicked = false;
    InitData();
    Handle<Quillmoor_TimeGiftItem> self = GetHandle<Quillmoor_TimeGiftItem>();
    PopupHelper::RegisterButton(buyButton.Get(), [self] {
        if (auto* p = self.Get()) p->buyGift();
    }, true);
    PopupHelper::RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    const std::vector<std::string>& list = Products();
    // Pack ids count from 1. Leaving here happens after the buttons are registered, so Back still
    // works, while buyGift refuses the pack by the same range test.
    if (nowGiftID < 1 || nowGiftID > static_cast<int>(list.size())) {
        Log::Error("Quillmoor_TimeGiftItem: " + GiftName() + " pack " + std::to_string(nowGiftID) +
                   " has no product; it is not sold");
        return;
    }
    const std::string& product = list[static_cast<std::size_t>(nowGiftID - 1)];
    SetTexts(soldOutMoneyLabels, OfferPopupFrame::PriceText(product));
    soldOutMoney = OfferPopupFrame::Price(product);
}

// Appends to items without clearing it, so it is meant to run once per page.
void Quillmoor_TimeGiftItem::InitData() {
    GameObject* parent = itemParent.Get();
    if (!parent) return;
    const int n = Table().RewardCount(nowGiftID);
    for (int i = 0; i < n; ++i) {
        TimeGiftRewardItem* item = NewItem(*parent);
        // A missing item leaves a gap; the others keep their places because positions come from i
        // and n, not from how many were made.
        if (!item) continue;
        item->gameObject().SetName("Item" + std::to_string(i));
        item->gameObject().SetActive(true);
        item->Init(nowGiftID, i);
        float x = 0;
        // With more than four rewards there is no layout, and the items stay where NewItem put
        // them.
        if (ItemX(i, n, x)) item->gameObject().transform().SetLocalPosition({x, offsetItemY, 0});
        items.push_back(item->GetHandle<TimeGiftRewardItem>());
    }
}

void Quillmoor_TimeGiftItem::ReflashTime() {
    if (ended_ || succeeded_) return;
    _nowTime += Time::DeltaTime();
    // _nowTime starts at 1, so the first Update already writes the countdown instead of leaving
    // the label blank for a second.
    if (_nowTime < 1) return;
    const double left = TimeLeft();
    SetTexts(timeLabels, CountdownText(left));
    if (Ended(left)) {
        // Set before the gift is ended and the carousel asked to close, so later updates cannot
        // end it a second time.
        ended_ = true;
        DealOverShow(_giftName);
        BackClicked();
    }
    _nowTime = 0;
}

void Quillmoor_TimeGiftItem::LaunchPopup() {
    // Finishes tweens still running on the same objects, so the launch animation starts from
    // settled values and does not compete with an earlier one.
    for (GameObject* target : {contentFader.Get() ? &contentFader.Get()->gameObject() : nullptr,
                               border.Get() ? &border.Get()->gameObject() : nullptr})
        if (target) Tweens::Complete(target);
    OfferPopupFrame::LaunchTween(nullptr, contentFader.Get(), border.Get(), 0);
}

void Quillmoor_TimeGiftItem::BackClicked() {
    if (UI_TimeGiftPayPopup* carousel = UI_TimeGiftPayPopup::Instance().Get()) carousel->BackClicked();
}

void Quillmoor_TimeGiftItem::buyGift() {
    // One purchase at a time, and none once this page's gift is bought or over: with payments
    // off the grant runs inside the tap, and a second tap would grant again.
    if (clicked || succeeded_ || ended_) return;
    if (nowGiftID < 1 || nowGiftID > static_cast<int>(Products().size())) return;
    if (Ended(TimeLeft())) {
        // The gift ran out since the last refresh: it is not sold.
        _nowTime = 1;
        // With the counter set to 1, ReflashTime passes its once-a-second gate now. Otherwise, at
        // 0.4 for example, it would return early and the gift would not be ended by this tap.
        ReflashTime();
        return;
    }
    // Set before BuyAt, since the answer may arrive inside that call.
    clicked = true;
    // The purchaser is given a position in the list, so pack 3 goes out as index 2.
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) BuyAt(*purchaser, nowGiftID - 1);
    else Log::Warning("Quillmoor_TimeGiftItem: no purchaser; " + GiftName() + " is not bought");
    // If the purchase has already succeeded inside the call, Buy stays locked; otherwise it opens
    // again after 0.2 seconds.
    if (!succeeded_) StartCoroutine(CDForClicked());
}

Routine Quillmoor_TimeGiftItem::CDForClicked() {
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

// Compares both sides without the prefix and turns the position into a pack id, so the third
// product gives 3. Zero is free to mean no match because ids start at 1.
int Quillmoor_TimeGiftItem::PackOfProduct(const std::string& product) const {
    const std::string name = Unprefixed(product);
    const std::vector<std::string>& list = Products();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Unprefixed(list[i]) == name) return static_cast<int>(i) + 1;
    return 0;
}

// A failed answer only plays the error sound and changes no state, so the player can try again. A
// success is acted on once; any further one stops at succeeded_.
void Quillmoor_TimeGiftItem::OnPurchaseFinished(bool success) {
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    if (succeeded_) return;
    // The answer's own product names the pack, not the page's current one.
    const int pack = PackOfProduct(GeneralManager::payoutRewardPrpoName);
    if (pack <= 0) {
        Log::Error("Quillmoor_TimeGiftItem: the purchase answer names " + Log::Printable(GeneralManager::payoutRewardPrpoName) +
                   ", no " + GiftName() + " pack; nothing is granted here");
        return;
    }
    // The price is looked up for the pack that was answered, so the recorded payment matches what
    // is granted.
    const float price = OfferPopupFrame::Price(Products()[static_cast<std::size_t>(pack - 1)]);
    LaunchPurchasedSuccessful(pack, price);
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
}

void Quillmoor_TimeGiftItem::LaunchPurchasedSuccessful(int pack, float price) {
    // Comes first because it also halts ReflashTime: the countdown can no longer run out and end
    // the gift while its grant is under way.
    succeeded_ = true;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = _giftName;
    GeneralManager::NowStoreGiftIndex = {pack};
    // The gift's state and the price are written with the reward popup's grant, in its commit:
    // a replayed order that the ledger holds as granted writes neither again.
    auto step = [gift = _giftName, pack, price] {
        // The step holds copies of the gift, pack and price and no pointer to the page, so it can
        // still run after the carousel has closed.
        DealBuy(gift, pack);
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    };
    if (!GeneralManager::OpenPurchaseReward(step, GeneralManager::GrantingUnpaid())) {
        Log::Error("Quillmoor_TimeGiftItem: the reward popup did not open; " + GiftName() + " pack " +
                   std::to_string(pack) + " is not granted");
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
    if (UI_TimeGiftPayPopup* carousel = UI_TimeGiftPayPopup::Instance().Get()) carousel->StartQuit();
}

namespace {

// Called after the gift's stored state has changed, so the refreshed lobby buttons see the new
// state. Both the clock and the refresh callback may be absent, and each is tested first.
void LeaveLobbyClock(Enums::MatchDBGiftType gift) {
    if (Quillmoor_TimeGiftPayIcon* clock = Quillmoor_TimeGiftPayIcon::Instance().Get())
        clock->RemoveCountDownTime(Enums::ToString(gift));
    if (UI_HUD::RefreshOfferButtons) UI_HUD::RefreshOfferButtons();
}

}  // namespace

void Quillmoor_TimeGiftItem::DealOverShow(Enums::MatchDBGiftType gift) {
    using G = Enums::MatchDBGiftType;
    // Lives to the end of the function, so the writes of the countdown object and those of the
    // switch below fall within the same scope.
    UserProfile::SaveScope oneCommit;
    // The gift's countdown object, when the lobby has it, stops counting with the end.
    if (gift == G::GoldGradePay)
        if (Quillmoor_GoldGradePayOutTime* t = Quillmoor_GoldGradePayOutTime::Instance().Get()) t->DealOverShow();
    if (gift == G::EvoGradePay)
        if (Quillmoor_EvoGradePayOutTime* t = Quillmoor_EvoGradePayOutTime::Instance().Get()) t->DealOverShow();
    if (gift == G::SpriterRainPay)
        if (Quillmoor_SpriterRainPayOutTime* t = Quillmoor_SpriterRainPayOutTime::Instance().Get()) t->DealOverShow();
    // The stored state is written whether or not a countdown object exists, so the gift also ends
    // when the lobby has none.
    switch (gift) {
        case G::GoldGradePay: Quillmoor_GoldGradePayDB::SetGoldGradeShowState(0); break;
        case G::EvoGradePay:
            Quillmoor_EvoGradePayDB::SetEvoGradeShowState(0);
            Quillmoor_EvoGradePayDB::SetEvoGradeIndex(-1);
            break;
        case G::SpriterRainPay:
            Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
            Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
            break;
        default: return;
    }
    LeaveLobbyClock(gift);
}

// Follows the same order as DealOverShow: countdown object, stored state, lobby clock. It opens no
// save scope of its own, as its caller here runs it inside the reward popup's commit.
void Quillmoor_TimeGiftItem::DealBuy(Enums::MatchDBGiftType gift, int pack) {
    using G = Enums::MatchDBGiftType;
    if (gift == G::GoldGradePay)
        if (Quillmoor_GoldGradePayOutTime* t = Quillmoor_GoldGradePayOutTime::Instance().Get()) t->DealBuy(pack);
    if (gift == G::EvoGradePay)
        if (Quillmoor_EvoGradePayOutTime* t = Quillmoor_EvoGradePayOutTime::Instance().Get()) t->DealBuy();
    if (gift == G::SpriterRainPay)
        if (Quillmoor_SpriterRainPayOutTime* t = Quillmoor_SpriterRainPayOutTime::Instance().Get()) t->DealBuy();
    switch (gift) {
        case G::GoldGradePay:
            // Only the gold gift records which pack was bought, so pack is not used for the other
            // two.
            Quillmoor_GoldGradePayDB::SetSimpleStateGoldGrade(pack, 1);
            Quillmoor_GoldGradePayDB::SetGoldGradeShowState(0);
            Quillmoor_GoldGradePayDB::DealNewPop();
            break;
        case G::EvoGradePay:
            Quillmoor_EvoGradePayDB::SetEvoGradeShowState(0);
            Quillmoor_EvoGradePayDB::SetEvoGradeIndex(-1);
            Quillmoor_EvoGradePayDB::DealNewPop();
            break;
        case G::SpriterRainPay:
            Quillmoor_SpriterRainPayDB::SetSpriterRainShowState(0);
            Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(-1);
            break;
        // Any other gift leaves here, before the lobby clock is touched.
        default: return;
    }
    LeaveLobbyClock(gift);
}

}  // namespace qm
