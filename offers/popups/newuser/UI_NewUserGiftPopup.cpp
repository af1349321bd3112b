/*
 * Runs the sale of one new-user pack, from drawing to grant, as hooks called by the shared pack
 * popup. Setup asks the reward table for the current pack, draws its rows and shows its prices;
 * StartPurchase hands that pack to the purchaser. Granted works from the purchase answer instead,
 * since the pack shown need not be the pack paid for. Pack numbers start at 1 and the product list
 * at 0, so each crossing between them shifts by one.
 */
#include "offers/popups/newuser/UI_NewUserGiftPopup.h"

#include <algorithm>

#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/newuser/UI_NewUserGiftItem.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using Pro = Enums::MatchDBItemPro;
using DB = Quillmoor_NewUserRewardDB;

Handle<UI_NewUserGiftPopup>& Current() {
    static Handle<UI_NewUserGiftPopup> h;
    return h;
}

// The product of pack `pack`; empty for a pack the product list does not cover.
std::string ProductOf(int pack) {
    const Purchaser::List& list = Purchaser::kProductIDNewUserGiftStandard();
    // With three products, packs 1 to 3 map to entries 0 to 2, and 0, -1 or 4 give an empty
    // string. The callers take that as "cannot be sold".
    if (pack < 1 || pack > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(pack - 1)];
}

}  // namespace

Handle<UI_NewUserGiftPopup> UI_NewUserGiftPopup::Instance() { return Current(); }

void UI_NewUserGiftPopup::Awake() { Current() = GetHandle<UI_NewUserGiftPopup>(); }

void UI_NewUserGiftPopup::OnDestroy() {
    // Clears the shared handle only while it still names this popup, so a late destroy cannot wipe
    // out a newer instance.
    if (Current().Get() == this) Current() = {};
    OfferPackPopup::OnDestroy();
}

Subscription UI_NewUserGiftPopup::SubscribeLaunch(Events& hub, std::function<void(bool)> on) {
    return hub.UI_On_NewUser.Subscribe(std::move(on));
}

Subscription UI_NewUserGiftPopup::SubscribePurchase(Events& hub, std::function<void(bool)> on) {
    return hub.UI_On_PurchaseNewUserGiftFinished.Subscribe(std::move(on));
}

void UI_NewUserGiftPopup::Setup() {
    clicked = false;
    RegisterButtons();
    // Must run before the product lookup, because it sets nowGiftID.
    InitData();
    const std::string product = ProductOf(nowGiftID);
    if (nowGiftID < 0 || product.empty()) {
        // No pack left (or none the products cover): nothing to price or sell.
        if (nowGiftID >= 0) Log::Error(Who() + ": pack " + std::to_string(nowGiftID) + " has no product; it is not sold");
        if (GameObject* buy = buyButton.Get()) buy->SetActive(false);
        BackClicked();
        return;
    }
    ShowPrices(product);
    for (const Handle<Label>& h : headLabels)
        if (Label* l = h.Get()) l->SetText(LanguageManager::Get("NewUserGift" + std::to_string(nowGiftID)));
}

void UI_NewUserGiftPopup::InitData() {
    nowGiftID = DB::GetNowGiftID();
    if (nowGiftID < 0) {
        Log::Info("haven't newUserGift now");
        if (UI_NewUserGiftItem* first = newUserGiftItem.Get()) first->gameObject().SetActive(false);
        return;
    }
    InitFirstReward();
    GameObject* row = tileRow.Get();
    const int id = nowGiftID;
    // The builder and the init step capture row and id by value, so neither depends on nowGiftID
    // changing later.
    tiles = MakeTiles(
        newUserGiftItem.Get(), DB::GetNewUserItemCountByIndex(id),
        [row](int i) { return row ? UI_NewUserGiftItem::Build(*row, "Tile" + std::to_string(i)) : nullptr; },
        [id](UI_NewUserGiftItem& tile, int rowIndex) { tile.Init(id, rowIndex); });
}

void UI_NewUserGiftPopup::InitFirstReward() {
    const std::vector<int> f = DB::GetSimpleNewUserItemInfromatinoByName(nowGiftID, 0, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    if (f.size() < 4) return;
    OfferRewardArt::DrawHeadline(big, f[0], f[1], f[3], OfferRewardArt::DrawReward(f[0], f[2], f[3]),
                                 OfferRewardArt::HeroStyle::Full, Who());
}

bool UI_NewUserGiftPopup::Sellable() const { return !ProductOf(nowGiftID).empty(); }

// The purchaser is given the zero-based list position: pack 1 is sent as 0.
void UI_NewUserGiftPopup::StartPurchase(Purchaser& purchaser) { purchaser.BuyNewUserGift(nowGiftID - 1); }

int UI_NewUserGiftPopup::PackOfAnswer() const {
    const Purchaser::List& list = Purchaser::kProductIDNewUserGiftStandard();
    const auto it = std::find(list.begin(), list.end(), GeneralManager::payoutRewardPrpoName);
    // A product found at position 2 is pack 3. A product outside the list falls back to the pack
    // shown.
    return it == list.end() ? nowGiftID : static_cast<int>(it - list.begin()) + 1;
}

void UI_NewUserGiftPopup::Granted() {
    const int pack = PackOfAnswer();
    if (ProductOf(pack).empty()) return;
    // State 2 is a bought pack; stopping here keeps a repeated answer from adding the reward and
    // the price a second time.
    if (DB::GetSimpleStateNewUserReward(pack) == 2) {
        Log::Warning(Who() + ": pack " + std::to_string(pack) + " is bought already; not granted again");
        return;
    }
    const float price = OfferPopupFrame::Price(ProductOf(pack));
    // The bought state, the buy flag and time, and the price go with the reward popup's grant.
    Deliver(Enums::MatchDBGiftType::NewUser, pack, [pack, price] {
        DB::Buy(pack);
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    });
}

}  // namespace qm
