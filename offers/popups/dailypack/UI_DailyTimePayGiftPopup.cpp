/*
 * Fills the frame's hooks for a daily pack that can be bought once a day: which signals open it
 * and end its purchase, whether it may be sold, and what is recorded when it is paid for. Setup
 * draws the rewards from the daily table and picks the bought or unbought look from
 * DB::GetDailyTimePayLocal(). Sellable and Granted read that same value again, so a tap or
 * purchase answer arriving after the pack was bought changes nothing. The value is set by
 * DB::Buy(), which runs inside the callback handed to Deliver.
 */
#include "offers/popups/dailypack/UI_DailyTimePayGiftPopup.h"

#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/popups/dailypack/UI_DailyTimePayItem.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using Pro = Enums::MatchDBItemPro;
using DB = Quillmoor_DailyTimePayDB;

Handle<UI_DailyTimePayGiftPopup>& Current() {
    static Handle<UI_DailyTimePayGiftPopup> h;
    return h;
}

// An empty handle is skipped, so a template without one of these objects still sets up.
void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// The one product of the daily pack; empty when the product list has none.
std::string Product() {
    const Purchaser::List& list = Purchaser::kProductIDDailyTimePayGiftStandard();
    return list.empty() ? std::string() : list.front();
}

bool Bought() { return DB::GetDailyTimePayLocal() != 0; }

// Expands to the four leading arguments shared by both reports, read afresh at each use, so the
// open and the buy report each carry the progress of their own moment.
#define QM_DAILY_CONTEXT                                                                                  \
    UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
        UserProfile::LevelStarLast()

}  // namespace

Handle<UI_DailyTimePayGiftPopup> UI_DailyTimePayGiftPopup::Instance() { return Current(); }

OfferRewardArt::Drawn UI_DailyTimePayGiftPopup::DrawReward(int kind, int isDark, int bindID) {
    OfferRewardArt::Drawn d = OfferRewardArt::DrawReward(kind, isDark, bindID);
    const IT type = static_cast<IT>(kind);
    if (type == IT::Key || type == IT::DarkKey) d.caption = LanguageManager::Get("Key");
    return d;
}

void UI_DailyTimePayGiftPopup::Awake() { Current() = GetHandle<UI_DailyTimePayGiftPopup>(); }

void UI_DailyTimePayGiftPopup::OnDestroy() {
    // Cleared only if this popup is still the registered one; a newer popup whose Awake has
    // already replaced the handle keeps its registration.
    if (Current().Get() == this) Current() = {};
    OfferPackPopup::OnDestroy();
}

Subscription UI_DailyTimePayGiftPopup::SubscribeLaunch(Events& hub, std::function<void(bool)> on) {
    return hub.UI_On_DailyTimePay.Subscribe(std::move(on));
}

Subscription UI_DailyTimePayGiftPopup::SubscribePurchase(Events& hub, std::function<void(bool)> on) {
    return hub.UI_On_PurchaseDailyTimeGiftFinished.Subscribe(std::move(on));
}

void UI_DailyTimePayGiftPopup::BeforeShowing() {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForDailyTimeGiftOpen(QM_DAILY_CONTEXT);
    UserProfile::SetIsFirstPopDailyTimePayOver(true);
}

void UI_DailyTimePayGiftPopup::Setup() {
    clicked = false;
    InitData();
    RegisterButtons();
    const std::string product = Product();
    if (product.empty()) Log::Error(Who() + ": the daily pack has no product; it is not sold");
    else ShowPrices(product);
    const bool bought = Bought();
    // Buy needs both a product and an unbought pack, while the bought marker depends on the bought
    // state alone.
    Show(buyButton, !bought && !product.empty());
    Show(buttonTip, !bought);
    Show(priceHolder, !bought);
    Show(alreadyBuyButton, bought);
}

void UI_DailyTimePayGiftPopup::InitData() {
    // Set before anything is drawn, because the large reward, the tile count and each tile's Init
    // all use this pack number.
    nowGiftID = 1;
    InitFirstReward();
    GameObject* row = tileRow.Get();
    const int id = nowGiftID;
    tiles = MakeTiles(
        dailyTimePayGiftItem.Get(), DB::GetDailyTimeItemCountByIndex(id),
        [row](int k) { return row ? UI_DailyTimePayItem::Build(*row, "Tile" + std::to_string(k)) : nullptr; },
        [id](UI_DailyTimePayItem& tile, int rowIndex) { tile.Init(id, rowIndex); });
}

void UI_DailyTimePayGiftPopup::InitFirstReward() {
    const std::vector<int> f = DB::GetSimpleDailyTimeItemInfromatinoByName(nowGiftID, 0, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    // A missing row returns too few fields; the large reward then stays as it was instead of
    // indexing past the end.
    if (f.size() < 4) return;
    OfferRewardArt::DrawHeadline(big, f[0], f[1], f[3], DrawReward(f[0], f[2], f[3]),
                                 OfferRewardArt::HeroStyle::PictureOnly, Who());
}

bool UI_DailyTimePayGiftPopup::Sellable() const {
    if (Product().empty()) return false;
    if (Bought()) {
        Log::Warning(Who() + ": the daily pack is bought already today; not sold again");
        return false;
    }
    return true;
}

// Packs count from 1 in the daily table but from 0 in the purchaser, so pack 1 is bought as index
// 0.
void UI_DailyTimePayGiftPopup::StartPurchase(Purchaser& purchaser) { purchaser.BuyDailyTimePayGift(nowGiftID - 1); }

void UI_DailyTimePayGiftPopup::Granted() {
    if (Bought()) {
        Log::Warning(Who() + ": the daily pack is bought already today; not granted again");
        return;
    }
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForDailyTimeGiftBuy(QM_DAILY_CONTEXT);
    // Copied into the callback, so the grant does not read the popup's field later. With a total
    // of 5 and a price of 2, the grant stores 7; the first-pay popup tests that total for being
    // above 0.
    const float price = soldOutMoney;
    // The bought state, the buy flag and time, and the price go with the reward popup's grant.
    Deliver(Enums::MatchDBGiftType::DailyTimePay, nowGiftID, [price] {
        DB::Buy();
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    });
}

}  // namespace qm
