/*
 * Runs the timed gift offer from opening to grant, for gift 1. Setup fills the reward tiles and
 * then either shows the price or, when the gift cannot be sold, returns to the lobby. ReflashTime
 * redraws the countdown about once a second and closes the offer when the time is up. Sellable
 * decides whether a purchase may start, StartPurchase places it, and Granted delivers the rewards
 * together with the bought state. Once ended_ is set, both the countdown and the sale stop.
 */
#include "offers/popups/gifttime/UI_GiftTimePayPopup.h"

#include <cmath>

#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/popups/gifttime/UI_GiftTimePayItem.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using Pro = Enums::MatchDBItemPro;
using DB = Quillmoor_GiftTimePayDB;

constexpr std::int64_t kHourMs = 3600 * 1000;

Handle<UI_GiftTimePayPopup>& Current() {
    static Handle<UI_GiftTimePayPopup> h;
    return h;
}

void SetTexts(const OfferPackPopup::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

// The product of gift `id`; empty for a gift the product list does not cover.
std::string ProductOf(int id) {
    // Gift ids count from 1 and the list from 0, so gift 1 is list[0]; with three products, id 4
    // gives an empty string.
    const Purchaser::List& list = Purchaser::kProductIDGiftTimePayGiftStandard();
    if (id < 1 || id > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(id - 1)];
}

// Either state at 1 ends the sale: the gift is bought, or its time is over.
bool OnSale(int id) { return DB::GetSimpleStateGiftTimePay(id) != 1 && DB::GetSimpleStayStateGiftTimePay(id) != 1; }

}  // namespace

Handle<UI_GiftTimePayPopup> UI_GiftTimePayPopup::Instance() { return Current(); }

double UI_GiftTimePayPopup::TimeLeft(int id) {
    // Widened before multiplying, because 600 hours are 2,160,000,000 ms, more than a 32-bit int
    // holds.
    const std::int64_t runMs = static_cast<std::int64_t>(DB::GetGiftTimePayStayTimeByID(id)) * kHourMs;
    const LocalDateTime end = DB::GetShowTimeData(id);
    // The table yields the end, while the helper wants the start and the length in seconds. A
    // 24-hour run ending at 18:00 is passed as starting at 18:00 the day before and lasting 86400.
    return Quillmoor_TimeGiftItem::TimeLeftOfRun(end.AddMilliseconds(-runMs), Quillmoor_LoadTime::Now(),
                                                 static_cast<double>(runMs) / 1000.0);
}

void UI_GiftTimePayPopup::Awake() { Current() = GetHandle<UI_GiftTimePayPopup>(); }

void UI_GiftTimePayPopup::OnDestroy() {
    // Cleared only while it still points here, so that destroying an old popup does not drop the
    // handle of a newer one.
    if (Current().Get() == this) Current() = {};
    OfferPackPopup::OnDestroy();
}

Subscription UI_GiftTimePayPopup::SubscribeLaunch(Events& hub, std::function<void(bool)> on) {
    return hub.UI_On_GiftTimePay.Subscribe(std::move(on));
}

Subscription UI_GiftTimePayPopup::SubscribePurchase(Events& hub, std::function<void(bool)> on) {
    return hub.UI_On_PurchaseGiftTimePayGiftFinished.Subscribe(std::move(on));
}

void UI_GiftTimePayPopup::Setup() {
    clicked = false;
    // Must come first: it sets nowGiftID, which the product lookup and the sale check below read.
    InitData();
    RegisterButtons();
    const std::string product = ProductOf(nowGiftID);
    if (product.empty() || !DB::Table().Has(nowGiftID) || !OnSale(nowGiftID)) {
        // Nothing to sell: the gift is bought or over, or the table or products lack it.
        Log::Warning(Who() + ": timed gift " + std::to_string(nowGiftID) + " is not on sale; back to the lobby");
        ended_ = true;
        if (GameObject* buy = buyButton.Get()) buy->SetActive(false);
        ToLobby();
        return;
    }
    DB::SetSimpleShowStateGiftTimePay(nowGiftID, 1);
    ShowPrices(product);
    SetTexts(headLabels, LanguageManager::Get("GiftTimePayGift" + std::to_string(nowGiftID)));
}

void UI_GiftTimePayPopup::InitData() {
    nowGiftID = 1;
    InitFirstReward();
    GameObject* row = tileRow.Get();
    const int id = nowGiftID;
    cells = MakeTiles(
        giftTimePayGiftItem.Get(), DB::GetGiftTimePayItemCountByIndex(id),
        [row](int i) { return row ? UI_GiftTimePayItem::Build(*row, "Cell" + std::to_string(i + 1)) : nullptr; },
        [id](UI_GiftTimePayItem& cell, int rowIndex) { cell.Init(id, rowIndex); });
}

void UI_GiftTimePayPopup::InitFirstReward() {
    const std::vector<int> f = DB::GetSimpleGiftTimePayItemInfromatinoByName(nowGiftID, 0, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    if (f.size() < 4) return;
    OfferRewardArt::DrawHeadline(big, f[0], f[1], f[3], OfferRewardArt::DrawReward(f[0], f[2], f[3]),
                                 OfferRewardArt::HeroStyle::Full, Who());
}

void UI_GiftTimePayPopup::ReflashTime() {
    if (ended_ || Succeeded() || Closing()) return;
    _nowTime += Time::DeltaTime();
    // Frame times add up until a second has passed. The remainder dropped by the reset costs no
    // accuracy, as the time left is not summed from ticks.
    if (_nowTime < 1) return;
    // Read from the game clock at each tick, so a resync or a pause is caught up at once.
    const double left = TimeLeft(nowGiftID);
    SetTexts(timeLabels, Quillmoor_TimeGiftItem::CountdownText(left));
    // Rounded down, so 0.9 seconds left already counts as over, the same rule Sellable applies.
    if (std::floor(left) <= 0) {
        ended_ = true;
        DB::SetSimpleGiftTimeOverStayTime(nowGiftID);
        ToLobby();
    }
    _nowTime = 0;
}

bool UI_GiftTimePayPopup::Sellable() const {
    if (ended_ || ProductOf(nowGiftID).empty()) return false;
    // Checked against the clock again, since the countdown may be up to a second behind.
    if (!OnSale(nowGiftID) || std::floor(TimeLeft(nowGiftID)) <= 0) {
        Log::Warning(Who() + ": timed gift " + std::to_string(nowGiftID) + " is over or bought; not sold");
        return false;
    }
    return true;
}

// The purchaser takes a position in the product list, so gift 1 is bought as index 0.
void UI_GiftTimePayPopup::StartPurchase(Purchaser& purchaser) { purchaser.BuyGiftTimePayGift(nowGiftID - 1); }

void UI_GiftTimePayPopup::Granted() {
    // Stops a repeated success from delivering the rewards and adding the price to the total a
    // second time.
    if (DB::GetSimpleStateGiftTimePay(nowGiftID) == 1) {
        Log::Warning(Who() + ": timed gift " + std::to_string(nowGiftID) + " is bought already; not granted again");
        return;
    }
    // Copied so that the grant step works from its own values and does not need this popup to be
    // alive.
    const int id = nowGiftID;
    const float price = soldOutMoney;
    // The bought and over states and the price go with the reward popup's grant.
    Deliver(Enums::MatchDBGiftType::GiftTimePay, id, [id, price] {
        // Holds the three writes below together in one save, so the gift cannot be stored as
        // bought without its price in the total.
        UserProfile::SaveScope oneCommit;
        DB::SetSimpleStateGiftTimePay(id, 1);
        DB::SetSimpleStayStateGiftTimePay(id, 1);
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    });
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
}

}  // namespace qm
