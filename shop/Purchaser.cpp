/*
 * Turns a purchase request into a product id, runs the payment and announces the result on the
 * event hub. Most Buy methods pick the id by index from product lists built on first use, and they
 * meet in BuyProductID, which grants at once while payment is switched off and otherwise asks the
 * publisher for payment. PurchaserSuccess and PurchaserFail take the answer and find the id's
 * family by searching the same lists, so the order within a list carries meaning. A paid order's
 * acknowledgement travels apart from this, in GeneralManager's PaySuccessCallBack and PayOrderId.
 */
#include "shop/Purchaser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "lobby/UI_MainScreen.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

constexpr int kTestPayShift = 5000;

Purchaser::List Make(std::initializer_list<const char*> suffixes) {
    Purchaser::List list;
    for (const char* s : suffixes) list.push_back(Purchaser::ProductIdPrefix() + s);
    return list;
}

// "<stem>00" .. "<stem>NN" (two digits), from `first` to `last` inclusive.
Purchaser::List Numbered(const char* stem, int first, int last) {
    // Numbered("evoGrade", 1, 25) gives evoGrade01 to evoGrade25 behind the prefix; equal bounds
    // give a single id.
    Purchaser::List list;
    for (int i = first; i <= last; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", i);
        list.push_back(Purchaser::ProductIdPrefix() + stem + digits);
    }
    return list;
}

// Exact, case-sensitive match; -1 tells the callers that the id is not of this family.
int IndexIn(const Purchaser::List& list, const std::string& id) {
    const auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Pass(const std::string& id) { Log::Info("ProcessPurchase: PASS. Product: '" + id + "'"); }

// Position of a family lookup, with the pass line on a hit.
int Lookup(const Purchaser::List& list, const std::string& id) {
    const int i = IndexIn(list, id);
    if (i >= 0) Pass(id);
    return i;
}

Events* Hub() {
    // Looked up at each call and not kept. A null result is passed on, so callers must test it
    // before raising an event.
    Events* hub = Events::Instance().Get();
    if (!hub) Log::Warning("Purchaser: no event hub in this scene; the purchase result reaches nobody");
    return hub;
}

}  // namespace

const std::string& Purchaser::ProductIdPrefix() {
    // Built on the first call and kept for the run, like the lists below, so the references handed
    // out stay valid.
    static const std::string prefix = "com.quillmoor.tales.";
    return prefix;
}

const Purchaser::List& Purchaser::kProductIDConsumablesStandard() {
    static const List l = Make({"gems00", "gems01", "gems02", "gems03", "gems04", "gems05"});
    return l;
}
const Purchaser::List& Purchaser::kProductIDConsumablesSale() {
    static const List l =
        Make({"gems00_sale", "gems01_sale", "gems02_sale", "gems_03_sale", "gems04_sale", "gems05_sale"});
    return l;
}
const Purchaser::List& Purchaser::kProductIDNewUserGiftStandard() {
    static const List l = Numbered("newuser", 0, 2);
    return l;
}
const Purchaser::List& Purchaser::kProductIDDailyTimePayGiftStandard() {
    static const List l = Numbered("dailytimepay", 0, 0);
    return l;
}
const Purchaser::List& Purchaser::kProductIDKeyStorePayGiftStandard() {
    static const List l = [] {
        List out;
        // The position, not the number in the id, is the index: index 2 is keystorepay18 and index
        // 3 is keystorepay02. Reordering would change what the lookups return.
        for (int n : {0, 1, 18, 2, 3, 19, 4, 5, 6, 7, 8, 20, 9, 21, 10, 11, 12, 13, 14, 15, 22, 16, 17, 23}) {
            List one = Numbered("keystorepay", n, n);
            out.push_back(one.front());
        }
        return out;
    }();
    return l;
}
const Purchaser::List& Purchaser::kDarkProductIDKeyStorePayGiftStandard() {
    static const List l = Numbered("Darkkeystorepay", 0, 17);
    return l;
}
const Purchaser::List& Purchaser::kProductIDStagePayGiftStandard() {
    static const List l = Numbered("stagepay", 0, 7);
    return l;
}
const Purchaser::List& Purchaser::kProductIDGiftTimePayGiftStandard() {
    static const List l = Numbered("gifttimepay", 0, 0);
    return l;
}
const Purchaser::List& Purchaser::kProductIDGrowthFundStandard() {
    static const List l = Numbered("GrowthFund", 0, 5);
    return l;
}
const Purchaser::List& Purchaser::kProductIDPassPayGiftStandard() {
    static const List l = Numbered("passpay", 0, 5);
    return l;
}
const Purchaser::List& Purchaser::kProductIDSecPassPayGiftStandard() {
    static const List l = Numbered("secpasspay", 0, 5);
    return l;
}
const Purchaser::List& Purchaser::kProductIDBundlesStandard() {
    static const List l = Make({"bundle00", "bundle01", "bundle02", "bundle03"});
    return l;
}
const Purchaser::List& Purchaser::kProductIDBundlesSale() {
    static const List l = Make({"bundle00_sale", "bundle01_sale", "bundle02_sale", "bundle03_sale"});
    return l;
}
const Purchaser::List& Purchaser::kProductIDBundlesDarkStandard() {
    static const List l = Make({"bundle00_dark", "bundle01_dark", "bundle02_dark", "bundle03_dark"});
    return l;
}
const Purchaser::List& Purchaser::kProductIDBundlesDarkSale() {
    static const List l =
        Make({"bundle00_dark_sale", "bundle01_dark_sale", "bundle02_dark_sale", "bundle03_dark_sale"});
    return l;
}
const Purchaser::List& Purchaser::kProductIDShootUp() {
    // Numbering starts at 01, so index 0 is shootup01 and index 4 is shootup05.
    static const List l = Numbered("shootup", 1, 5);
    return l;
}
const Purchaser::List& Purchaser::kProductIDGoldGrade() {
    static const List l = Numbered("goldGrade", 1, 4);
    return l;
}
const Purchaser::List& Purchaser::kProductIDEvoGrade() {
    static const List l = Numbered("evoGrade", 1, 25);
    return l;
}
const Purchaser::List& Purchaser::kProductIDSpriterRain() {
    static const List l = Numbered("spriterRain", 1, 3);
    return l;
}
const std::string& Purchaser::kProductIDStarterPackageStandard() {
    static const std::string s = ProductIdPrefix() + "starterbundle";
    return s;
}
const std::string& Purchaser::kProductIDStarterPackageDarkStandard() {
    static const std::string s = ProductIdPrefix() + "starterbundle_dark";
    return s;
}
const std::string& Purchaser::kProductIDStarterPackageSale() {
    static const std::string s = ProductIdPrefix() + "starterbundle_sale";
    return s;
}
const std::string& Purchaser::kProductIDStarterPackageDarkSale() {
    static const std::string s = ProductIdPrefix() + "starterbundle_dark_sale";
    return s;
}
const std::string& Purchaser::kProductIDMonthCadSale() {
    static const std::string s = ProductIdPrefix() + "monthcardpay";
    return s;
}
const std::string& Purchaser::kProductIDWeekCadSale() {
    static const std::string s = ProductIdPrefix() + "weekcardpay";
    return s;
}

const Purchaser::List& Purchaser::kProductIDConsumables() {
    // Both lists keep the packs in the same order, so index 2 means gems02 or gems02_sale. The
    // promotion is read at each call.
    return UI_MainScreen::IsPromoting() ? kProductIDConsumablesSale() : kProductIDConsumablesStandard();
}
const Purchaser::List& Purchaser::kProductIDBundles() {
    return UI_MainScreen::IsPromoting() ? kProductIDBundlesSale() : kProductIDBundlesStandard();
}
const Purchaser::List& Purchaser::kProductIDBundlesDark() {
    return UI_MainScreen::IsPromoting() ? kProductIDBundlesDarkSale() : kProductIDBundlesDarkStandard();
}
const std::string& Purchaser::kProductIDStarterPackage() {
    return UI_MainScreen::IsPromoting() ? kProductIDStarterPackageSale() : kProductIDStarterPackageStandard();
}
const std::string& Purchaser::kProductIDStarterPackageDark() {
    return UI_MainScreen::IsPromoting() ? kProductIDStarterPackageDarkSale() : kProductIDStarterPackageDarkStandard();
}

// Range check for the Buy methods that pick by index; family serves the log text only. With 6 gem
// packs, -1 and 6 are refused and 5 buys the last one.
void Purchaser::BuyAt(const List& list, int index, const char* family) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error(std::string("Purchaser: ") + family + " index " + std::to_string(index) +
                   " is not in its list; nothing is bought");
        return;
    }
    BuyProductID(list[static_cast<std::size_t>(index)]);
}

void Purchaser::BuyConsumable(int index) { BuyAt(kProductIDConsumables(), index, "gem pack"); }

// A negative index means the starter package, as the -1 in the purchase events does. The dark
// setting is read once, so the product comes from the side set at that moment.
void Purchaser::BuyBundle(int index) {
    const bool dark = StateManager::DarkMode();
    if (index < 0) {
        BuyProductID(dark ? kProductIDStarterPackageDark() : kProductIDStarterPackage());
        return;
    }
    BuyAt(dark ? kProductIDBundlesDark() : kProductIDBundles(), index, "bundle");
}

void Purchaser::BuyNewUserGift(int index) { BuyAt(kProductIDNewUserGiftStandard(), index, "new-user gift"); }
void Purchaser::BuyPassPayGift(int index) { BuyAt(kProductIDPassPayGiftStandard(), index, "pass"); }
void Purchaser::BuySecPassPayGift(int index) { BuyAt(kProductIDSecPassPayGiftStandard(), index, "second pass"); }
void Purchaser::BuyGrowthFund(const std::string& productId) { BuyProductID(productId); }
void Purchaser::BuyDailyTimePayGift(int index) {
    BuyAt(kProductIDDailyTimePayGiftStandard(), index, "daily timed gift");
}
void Purchaser::BuyMonthCardPayGift() { BuyProductID(kProductIDMonthCadSale()); }
void Purchaser::BuyWeekCardPayGift() { BuyProductID(kProductIDWeekCadSale()); }

void Purchaser::BuyKeyStorePayGift(int index) {
    // KeyStorePayName may be unset; the name is then empty and the purchase ends below. A name
    // that is found serves as the product id as it stands, with no prefix added here.
    std::string name = KeyStorePayName ? KeyStorePayName(index, StateManager::DarkMode()) : std::string();
    // Quotation marks would keep the name from matching the product lists. The erase is needed
    // because remove only shifts the kept characters forward.
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    if (name.empty()) {
        Log::Error("Purchaser: key-store row " + std::to_string(index) + " has no pay name; nothing is bought");
        return;
    }
    BuyProductID(name);
}

void Purchaser::BuyStagePayGift(int index) { BuyAt(kProductIDStagePayGiftStandard(), index, "stage pack"); }
void Purchaser::BuyGiftTimePayGift(int index) { BuyAt(kProductIDGiftTimePayGiftStandard(), index, "timed gift"); }
void Purchaser::BuyShootUpPayGift(int index) { BuyAt(kProductIDShootUp(), index, "star-up pack"); }
void Purchaser::BuyGoldGradePayGift(int index) { BuyAt(kProductIDGoldGrade(), index, "gold grade"); }
void Purchaser::BuyEvoGradePayGift(int index) { BuyAt(kProductIDEvoGrade(), index, "evo grade"); }
void Purchaser::BuySpriterRainPayGift(int index) { BuyAt(kProductIDSpriterRain(), index, "spirit rain"); }

bool Purchaser::GrantingUnpaid() { return GeneralManager::GrantingUnpaid(); }

// The Buy methods meet here. There are three ways on: a grant without payment while the switch is
// off, a refusal reported as a failure, or a request to the publisher that is answered through one
// of the two callbacks.
void Purchaser::BuyProductID(const std::string& productId) {
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    if (!sdk->isOpenPay()) {
        // Granted without payment: the grant must not count as money the player spent, and it
        // belongs to no order, so a paid order waiting in the hand-over is left to its own grant.
        GeneralManager::UnpaidGrantScope noOrder;
        // noOrder lives until the return, so its scope spans this whole call.
        PurchaserSuccess(productId);
        return;
    }
    // 0 means not listed. The full id is tried first and the part after the prefix second, so
    // gems02 is found under either form.
    int listedId = Quillmoor_PayConfig::GetPayIDByPayName(productId);
    // The shipped price list names its products without the identifier's prefix.
    if (listedId == 0 && productId.compare(0, ProductIdPrefix().size(), ProductIdPrefix()) == 0)
        listedId = Quillmoor_PayConfig::GetPayIDByPayName(productId.substr(ProductIdPrefix().size()));
    if (listedId == 0) {
        // Nothing may be charged for a product the price list does not know: the player
        // would pay for goods no row describes.
        Log::Error("Purchaser: " + productId + " has no price-list row; the purchase is refused");
        PurchaserFail(productId);
        return;
    }
    // The shift applies in test mode only: listed id 12 is then paid as 5012. The success report
    // looks up its price with this same shifted id.
    const int payId = listedId + (GeneralManager::isTestPay ? kTestPayShift : 0);
    // The answer may come after this component is destroyed. The callbacks hold a handle, so in
    // that case only the announcement is skipped, while the report and the order's bookkeeping
    // still run.
    Handle<Purchaser> me = GetHandle<Purchaser>();
    const bool sent = sdk->CallPay(
        payId,
        [me, productId, payId](std::function<void()> delivered) {
            const std::string orderId = OrsinaSDK_AndroidUtil::PayingOrderId();
            // The price is reported in whole units, cut and not rounded: 4.99 becomes 4.
            const float price = Quillmoor_PayConfig::GetPayGamePriceByPayID(payId);
            // The payer's own order id, so that the report can be matched with the order; the
            // placeholder only when the payer named none.
            OrsinaSDK_AndroidUtil::KovaCallPayDot(orderId.empty() ? std::string(kNoOrderId) : orderId,
                                                  std::to_string(payId), static_cast<int>(std::trunc(price)));
            // An earlier order whose grant is still to come keeps its acknowledgement: this
            // order's is in place while its success is announced (a grant made at once runs
            // it), and is held behind the earlier one when its grant comes later.
            GeneralManager::PayCompletion earlier = std::move(GeneralManager::PaySuccessCallBack);
            std::string earlierId = std::move(GeneralManager::PayOrderId);
            // A moved-from callable is not promised to be empty. Without this line the slot could
            // still hold the earlier acknowledgement when delivered is empty.
            GeneralManager::PaySuccessCallBack = nullptr;
            // Shared, because the acknowledgement may run long after this callback has returned,
            // when a local flag would be gone.
            auto ran = std::make_shared<bool>(false);
            if (delivered) {
                GeneralManager::PaySuccessCallBack = [ran, delivered = std::move(delivered)] {
                    *ran = true;
                    delivered();
                };
            }
            // The callback and the id must both be in place before the success is announced, since
            // a grant made during the announcement uses them.
            GeneralManager::PayOrderId = orderId;
            if (Purchaser* p = me.Get()) p->PurchaserSuccess(productId);
            if (!earlier) return;
            GeneralManager::PayCompletion waiting;
            // Say order A waits when B is paid. If B was granted at once, ran is true and A alone
            // goes back. If not, B's acknowledgement is lifted out, A is restored, and B is handed
            // to SetPaySuccessCallBack. The id test avoids taking a callback that another order
            // has put there meanwhile.
            if (!*ran && GeneralManager::PayOrderId == orderId) waiting = std::move(GeneralManager::PaySuccessCallBack);
            GeneralManager::PaySuccessCallBack = std::move(earlier);
            GeneralManager::PayOrderId = std::move(earlierId);
            if (waiting) GeneralManager::SetPaySuccessCallBack(orderId, std::move(waiting));
        },
        [me, productId](std::function<void()> followUp) {
            if (Purchaser* p = me.Get()) p->PurchaserFail(productId);
            // Runs after the failure is announced; tested first because calling an empty
            // std::function throws.
            if (followUp) followUp();
        });
    if (!sent) {
        // A refused request gets no answer from the publisher layer; the waiting screen
        // hears of it as a failure so that it does not wait for ever.
        Log::Warning("Purchaser: the payment of " + productId + " was refused");
        PurchaserFail(productId);
    }
}

// Tests the id against one family after another and raises the event of the family that holds it.
// Without a hub the log lines and the payoutReward fields are still written, and no event goes
// out.
void Purchaser::PurchaserSuccess(const std::string& productId) {
    // Set before the events, so that receivers can read which product was paid; several events
    // carry no id.
    GeneralManager::payoutRewardPrpoName = productId;
    Log::Info("支付成功············执行成功回调");
    Events* hub = Hub();
    // Read once, so that a receiver that changes the flag during an event does not change the
    // later branches.
    const bool payout = GeneralManager::isPayOutReward;
    auto raise = [&](const List& list, auto&& act, bool extraLog = false) {
        const int i = IndexIn(list, productId);
        if (i < 0) return;
        Pass(productId);
        if (extraLog) Log::Info("productId -------------      :" + productId);
        act(i);
    };
    // The event's arguments are position, success, bundle or not, and dark side; gem packs have
    // the last two false.
    raise(kProductIDConsumables(), [&](int i) { if (hub) hub->UI_FINISH_PURCHASE(i, true, false, false); });
    raise(kProductIDNewUserGiftStandard(), [&](int) { if (hub) hub->UI_FINISH_PURCHASENEWUSERGIFT(true); });
    raise(kProductIDPassPayGiftStandard(), [&](int) { if (hub) hub->UI_FINISH_PURCHASEPASSPAYGIFTGIFT(true); });
    raise(kProductIDSecPassPayGiftStandard(), [&](int) { if (hub) hub->UI_FINISH_PURCHASEPASSPAYGIFTGIFT(true); });
    raise(kProductIDGrowthFundStandard(),
          [&](int) { if (hub) hub->UI_FINISH_PURCHASEGROWTHFUNDGIFT(true, productId); });
    raise(kProductIDDailyTimePayGiftStandard(), [&](int) { if (hub) hub->UI_FINISH_PURCHASEDAILYTIMEGIFT(true); });
    raise(kProductIDKeyStorePayGiftStandard(), [&](int) {
        // Written before the event, so that the receiver finds the side already set; the dark list
        // below writes the opposite.
        if (payout) GeneralManager::payoutRewardIsDark = false;
        if (hub) hub->UI_FINISH_PURCHASEKEYSTOREGIFT(true);
    });
    raise(kDarkProductIDKeyStorePayGiftStandard(), [&](int) {
        if (payout) GeneralManager::payoutRewardIsDark = true;
        if (hub) hub->UI_FINISH_PURCHASEKEYSTOREGIFT(true);
    });
    // The position goes with the event: stagepay03 arrives as 3.
    raise(kProductIDStagePayGiftStandard(), [&](int i) { if (hub) hub->UI_FINISH_PURCHASESTAGEPAYGIFT(true, i); });
    raise(kProductIDGiftTimePayGiftStandard(), [&](int) { if (hub) hub->UI_FINISH_PURCHASEGIFTTIMEPAYGIFT(true); });
    raise(kProductIDShootUp(), [&](int) { if (hub) hub->UI_FINISH_PAYSHOOTUP(true); }, true);
    raise(kProductIDGoldGrade(), [&](int) { if (hub) hub->UI_FINISH_PURCHASEGOLDGRADEPAYGIFT(true); }, true);
    raise(kProductIDEvoGrade(), [&](int) { if (hub) hub->UI_FINISH_PURCHASEEVOGRADEPAYGIFT(true); }, true);
    raise(kProductIDSpriterRain(), [&](int) { if (hub) hub->UI_FINISH_PURCHASESPRITERRAINPAYGIFT(true); }, true);
    if (productId == kProductIDMonthCadSale()) {
        Pass(productId);
        if (hub) hub->UI_FINISH_PURCHASEMONTHCARDGIFT(true);
    }
    if (productId == kProductIDWeekCadSale()) {
        Pass(productId);
        if (hub) hub->UI_FINISH_PURCHASEWEEKCARDGIFT(true);
    }

    // The side of a bundle is the product's own: a paid bundle whose side the player
    // switched before the answer came is still granted, on the side it was bought for.
    bool dark = StateManager::DarkMode();
    // Outside a promotion, bundle02_dark paid while the light mode is on makes dark true and b 2,
    // and the event is raised with both. An id on neither side leaves dark at the current mode,
    // and the searches below find nothing.
    if (IndexIn(kProductIDBundlesDark(), productId) >= 0 || productId == kProductIDStarterPackageDark())
        dark = true;
    else if (IndexIn(kProductIDBundles(), productId) >= 0 || productId == kProductIDStarterPackage())
        dark = false;
    const List& bundles = dark ? kProductIDBundlesDark() : kProductIDBundles();
    const int b = IndexIn(bundles, productId);
    if (b >= 0) {
        Pass(productId);
        if (payout) {
            GeneralManager::payoutRewardChestBundleIndex = b;
            GeneralManager::payoutRewardIsDark = dark;
        }
        if (hub) hub->UI_FINISH_PURCHASE(b, true, true, dark);
    }
    // Ends here for an id that is not the starter package of the chosen side, bundles included.
    if (productId != (dark ? kProductIDStarterPackageDark() : kProductIDStarterPackage())) return;
    Pass(productId);
    if (payout) {
        // -1 stands for the starter package, as it does in the event below and in BuyBundle.
        GeneralManager::payoutRewardChestBundleIndex = -1;
        GeneralManager::payoutRewardIsDark = dark;
    }
    if (hub) hub->UI_FINISH_PURCHASE(-1, true, true, dark);
}

// A failure goes out on the general purchase event whatever the product, with 0 as a mere filler
// index. Key-store products raise their own event in addition.
void Purchaser::PurchaserFail(const std::string& productId) {
    Log::Info("支付失败········关闭遮罩");
    Events* hub = Hub();
    if (hub) hub->UI_FINISH_PURCHASE(0, false, false, false);
    if (IndexIn(kProductIDKeyStorePayGiftStandard(), productId) >= 0 ||
        IndexIn(kDarkProductIDKeyStorePayGiftStandard(), productId) >= 0) {
        // The pass line only says that the id was recognised; it is not a sign of payment.
        Pass(productId);
        if (hub) hub->UI_FINISH_PURCHASEKEYSTOREGIFT(false);
    }
}

// Decides by the id first, so a standard bundle keeps its own side after the player switches
// modes. An id that matches no standard bundle or starter package takes the current mode.
bool Purchaser::GetIsDarkByPayGameName(const std::string& payGameName) {
    if (IndexIn(kProductIDBundlesDarkStandard(), payGameName) >= 0 ||
        payGameName == kProductIDStarterPackageDarkStandard())
        return true;
    if (IndexIn(kProductIDBundlesStandard(), payGameName) >= 0 || payGameName == kProductIDStarterPackageStandard())
        return false;
    return StateManager::DarkMode();
}

// The caller has to give the side that fits the id: bundle01_dark gives 1 with isDark true and -1
// with false. The starter package is not in these lists and gives -1 too.
int Purchaser::GetBundleIndByPayGameName(const std::string& payGameName, bool isDark) const {
    const List& list = isDark ? kProductIDBundlesDarkStandard() : kProductIDBundlesStandard();
    return IndexIn(list, payGameName);
}

bool Purchaser::IsBelowToHasBoxByProName(const std::string& proName) {
    return IndexIn(kProductIDBundlesDarkStandard(), proName) >= 0 ||
           IndexIn(kProductIDBundlesStandard(), proName) >= 0;
}

// This and the lookups that follow answer with the list position, or -1 when the id is of another
// family, and log a pass line on a hit.
int Purchaser::GetNewUserProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDNewUserGiftStandard(), s);
}
int Purchaser::GetPassPayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDPassPayGiftStandard(), s);
}
int Purchaser::GetSecPassPayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDSecPassPayGiftStandard(), s);
}
int Purchaser::GetDailyTimePayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDDailyTimePayGiftStandard(), s);
}
// shootup03 gives 2, because the family starts at 01.
int Purchaser::GetShootUpProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDShootUp(), s);
}
int Purchaser::GetGoldGradePayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDGoldGrade(), s);
}
int Purchaser::GetEvoGradePayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDEvoGrade(), s);
}
int Purchaser::GetSpriterRainPayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDSpriterRain(), s);
}
int Purchaser::GetKeyStorePayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDKeyStorePayGiftStandard(), s);
}
int Purchaser::GetDarkKeyStorePayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kDarkProductIDKeyStorePayGiftStandard(), s);
}
int Purchaser::GetStagePayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDStagePayGiftStandard(), s);
}
// A single product is listed, so a hit is 0.
int Purchaser::GetGiftTimePayProductIDByPayRewardString(const std::string& s) const {
    return Lookup(kProductIDGiftTimePayGiftStandard(), s);
}

}  // namespace qm
