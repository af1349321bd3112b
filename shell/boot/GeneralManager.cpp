/*
 * Initialises the game's data after the boot gate and then serves the run as the meeting point for
 * paid orders, unpaid claims, rewarded videos, popups and reminders. A paid order arrives through
 * the publisher's pay-out callback, waits until a screen can grant it, and ends in CompletePayOut,
 * which tells the payer only after the grant is on the disk. An unpaid claim goes through
 * OpenClaimReward and CompleteClaim and is tied to one popup. The order and claim state is static:
 * one acknowledgement is current at a time, and later ones queue behind it.
 */
#include "shell/boot/GeneralManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "data/AmuletDB.h"
#include "data/BundleData.h"
#include "data/ArenaDB.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/SpiritDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/SaveLoadManager.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/analytics/PembManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/boot/Boot.h"
#include "shell/boot/StartupSteps.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/util/ScreenX.h"
#include "shell/audio/SoundManager.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/popups/UI_MessagePopup.h"
#include "sdk/SubscribeManager.h"
#include "shell/boot/MultipleLoginAlert.h"
#include "shell/audio/AudioConfig.h"
#include "shell/hud/UI_HUD.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {

namespace {
Handle<GeneralManager>& Current() {
    static Handle<GeneralManager> h;
    return h;
}

// The bundle types of the price list: 0 to 3 the shop's products, 4 to 18 the paid offers.
constexpr int kLastShopType = 3;
constexpr int kLastBundleType = 18;
// The two offers that raise isPayOutReward, as the shop's products do.
constexpr int kKeyStorePay = 9;
constexpr int kDarkKeyStorePay = 18;
constexpr int kStarter = 1;
constexpr int kChest = 3;
// Added to pay ids while isTestPay is on: 5009 then stands for product 9.
constexpr int kTestPayOffset = 5000;
}  // namespace

Handle<GeneralManager> GeneralManager::Instance() { return Current(); }

void GeneralManager::Awake() {
    // The first manager takes the slot and survives scene loads; one created later destroys its
    // object.
    if (!Current()) {
        Current() = GetHandle<GeneralManager>();
        SceneManager::DontDestroyOnLoad(&gameObject());
        if (Application::IsEditor()) {
            if (ScreenX::Width() == 640 && ScreenX::Height() == 1386) Boot::SetIsiPhoneX(true);
            // The boot scene makes its own Tuning object, so this one is added only when neither
            // that object nor the component is there.
            if (!GameObject::Find("Tuning") && !gameObject().GetComponent<Tuning>())
                gameObject().AddComponent<Tuning>();
        }
    } else {
        Destroy(&gameObject());
    }
    if (auto hub = Events::Instance()) {
        hub->OnWeChatHide.Add(this, &GeneralManager::OnWeChatHide);
        hub->OnWeChatShow.Add(this, &GeneralManager::OnWeChatShow);
    }
}

void GeneralManager::OnDestroy() {
    // Only the manager that holds the slot may empty it, so destroying a duplicate leaves the real
    // one reachable.
    if (Current().Get() == this) Current().Reset();
}

// The order of the steps matters: tables, user data and stored values (3 to 9) are loaded before
// the profile is initialised (10), and the disparity check and the archive upload (16, 17) come
// after it. Put a new step behind everything it reads. Boot calls this behind its one-pass gate; a
// second run would add components and register callbacks again.
void GeneralManager::InitAwake() {
    GameObject& self = gameObject();
    self.AddComponent<AndroidBackButton>();                                   // 1
    Analytics = self.GetOrAddComponent<qm::AnalyticsManager>()->GetHandle<qm::AnalyticsManager>();  // 2
    Quillmoor_ActionLimitDB::GetInstance().Init();                            // 3
    Quillmoor_ItemForGame::GetInstance().Init();                              // 4
    StartupSteps::Run(StartupSteps::Place::PassLevelPower, self);             // 5
    Quillmoor_UserDataMgr::GetInstance().InitData();                          // 6
    Quillmoor_ControllerDB::Instance().Init();                                // 7
    EnemyDB::Init();                                                          // 8
    LevelDB::Init();
    ArenaDB::Init();
    StoreDB::Init();
    HeroDB::Init();
    SpiritDB::Init();
    OrsinaSDK_StorageMgr::GetInstance().LoadAllData();                        // 9
    UserProfile::Init();                                                      // 10
    StartupSteps::Run(StartupSteps::Place::FetterTable, self);                // 11
    StartupSteps::Run(StartupSteps::Place::OfferTables, self);                // 12
    AmuletDB::Init();                                                         // 13
    StartupSteps::Run(StartupSteps::Place::VideoTimes, self);                 // 14
    StartupSteps::Run(StartupSteps::Place::SpiritRainOffer, self);            // 15
    UserProfile::DisparityCheck();                                            // 16
    ScheduleArchiveUpload();                                                  // 17
    OrsinaSDK_OnFileMgr::Instance().StartAutoArchive();
    StartupSteps::Run(StartupSteps::Place::OnlineGiftClock, self);            // 18
    StartupSteps::Run(StartupSteps::Place::Purchaser, self);                  // 19
    auto* language = self.GetOrAddComponent<qm::LanguageManager>();          // 20
    LanguageManager = language->GetHandle<qm::LanguageManager>();
    language->Setup();
    // The publisher keeps these callbacks beyond this call, so they hold a handle and look the
    // manager up each time.
    Handle<GeneralManager> me = GetHandle<GeneralManager>();                  // 21
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    sdk->RegisterShowLoadingEvent([me] { if (auto* m = me.Get()) m->ShowMask(); }, true);
    sdk->RegisterHideLoadingEvent([me] { if (auto* m = me.Get()) m->HideMask(); }, true);
    // When the manager is gone, done is not called, so the payer hears no confirmation for an
    // order that was not granted.
    sdk->payOutAwarding = [me](int actionId, const std::string& orderId, std::function<void()> done) {  // 22
        if (auto* m = me.Get()) m->OnPayOutAwarding(actionId, orderId, std::move(done));
        else
            Log::Error("GeneralManager: a pay-out for action " + std::to_string(actionId) +
                       " arrived without a manager");
    };
    MultipleLoginAlert::Install();
    StartCoroutine(DistributePayOutReward());                                 // 23
    MemoryListen();                                                           // 24
    Log::Info("GeneralManager.InitAwake.over");                               // 25
}

Routine GeneralManager::DistributePayOutReward() {
    co_await Wait::Seconds(1.0f);
    OrsinaSDKManager::GetInstance()->startShowReplacementOrderPanelAct = [] {};
}

void GeneralManager::ShowMask() {
    if (GameObject* m = MaskTotal.Get()) m->SetActive(true);
}

void GeneralManager::HideMask() {
    if (GameObject* m = MaskTotal.Get()) m->SetActive(false);
}

GeneralManager::PayProduct GeneralManager::LookUpProduct(int payId) {
    // Without the hook the product comes back with its default values; callers treat an empty name
    // as "no product".
    return FindPayProduct ? FindPayProduct(payId) : PayProduct{};
}

// Tells whether a pay-out can be granted now. An id without a product, or with a type outside 0 to
// 18, answers true on purpose: it goes on to PayOutReward, which rejects it with an error, whereas
// false would leave it at the head of the queue and block the orders behind it.
bool GeneralManager::GrantPathPresent(int payId) {
    if (isTestPay) payId -= kTestPayOffset;
    const PayProduct product = LookUpProduct(payId);
    if (product.name.empty()) return true;
    const int type = product.bundleType;
    if (type < 0 || type > kLastBundleType) return true;
    // Type 3 still asks the shop and type 4 already asks the offers. A hook that is not set counts
    // as "not ready", so the order waits.
    if (type <= kLastShopType) return ShopGrantPathPresent && ShopGrantPathPresent();
    return OfferGrantPathPresent && OfferGrantPathPresent();
}

// Stores an acknowledgement as the current one when the place is free, and otherwise behind those
// already waiting. An empty callback is ignored.
void GeneralManager::SetPaySuccessCallBack(const std::string& orderId, PayCompletion done) {
    if (!done) return;
    if (!PaySuccessCallBack) {
        PaySuccessCallBack = std::move(done);
        PayOrderId = orderId;
        return;
    }
    // An order the payer sends twice keeps one acknowledgement. Orders without an id cannot be
    // compared, so each of them is kept.
    const bool known = !orderId.empty() && (orderId == PayOrderId ||
                                            std::any_of(HeldPaySuccesses.begin(), HeldPaySuccesses.end(),
                                                        [&](const HeldPaySuccess& h) { return h.orderId == orderId; }));
    if (known) {
        Log::Warning("GeneralManager: order " + orderId + " already waits for its grant; one acknowledgement kept");
        return;
    }
    HeldPaySuccesses.push_back({orderId, std::move(done)});
}

// Hands out the current acknowledgement and moves the oldest held one into its place. With A
// current and B, C held, the caller gets A, B becomes current and C stays held.
GeneralManager::PayCompletion GeneralManager::TakePaySuccessCallBack() {
    PayCompletion current = std::move(PaySuccessCallBack);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; other
    // methods test it to see whether an order is under way.
    PaySuccessCallBack = nullptr;
    PayOrderId.clear();
    if (!HeldPaySuccesses.empty()) {
        PaySuccessCallBack = std::move(HeldPaySuccesses.front().done);
        PayOrderId = std::move(HeldPaySuccesses.front().orderId);
        HeldPaySuccesses.erase(HeldPaySuccesses.begin());
    }
    return current;
}

void GeneralManager::OnPayOutAwarding(int actionId, const std::string& orderId, PayCompletion done) {
    HideMask();
    // A non-empty queue is reason enough to wait, even if this order could be granted now;
    // otherwise it would overtake older ones.
    if (!pending_.empty() || PaySuccessCallBack || !GrantPathPresent(actionId)) {
        // Nothing is lost and nothing is confirmed before the grant: the pay-out waits for
        // the lobby and for the grant of the one before it, behind any that came before it.
        Log::Warning("GeneralManager: pay-out of action " + std::to_string(actionId) +
                     (PaySuccessCallBack ? " held until the one before it is delivered"
                                         : " held until the lobby is shown"));
        pending_.push_back({actionId, orderId, std::move(done)});
        return;
    }
    Tuning::payOutAwardID = actionId;
    // Callback and id are in place before PayOutReward runs, because the grant it starts is
    // completed from them.
    PaySuccessCallBack = std::move(done);
    PayOrderId = orderId;
    PayOutReward();
}

void GeneralManager::Update() {
    // Starts the next order only while none is under way. As a rule one order fills the
    // acknowledgement and ends the loop; the loop goes on when that order was rejected or
    // completed within PayOutReward.
    while (!pending_.empty() && !PaySuccessCallBack && GrantPathPresent(pending_.front().actionId)) {
        PendingPayOut next = std::move(pending_.front());
        // Taken off the queue before the grant starts, so the order cannot be picked up twice.
        pending_.erase(pending_.begin());
        Tuning::payOutAwardID = next.actionId;
        PaySuccessCallBack = std::move(next.done);
        PayOrderId = next.orderId;
        PayOutReward();
    }
}

// Starts the grant of the order named by payOutAwardID; it grants nothing itself. Shop products
// (types 0 to 3) open the shop and leave callbacks for it, offers (4 to 18) go to the GrantOffer
// hook. A negative id means there is nothing to pay out.
void GeneralManager::PayOutReward() {
    int id = Tuning::payOutAwardID;
    if (id < 0) return;
    if (isTestPay) id -= kTestPayOffset;
    const PayProduct product = LookUpProduct(id);
    const std::string name = product.name;
    const int type = name.empty() ? -1 : product.bundleType;
    if (name.empty() || type < 0 || type > kLastBundleType) {
        Log::Error("GeneralManager.PayOutReward: pay id " + std::to_string(id) +
                   (name.empty() ? " has no product" : " has the unknown bundle type " + std::to_string(type)) +
                   "; nothing is granted and the order is not confirmed");
        // The acknowledgement is dropped without being called, so the order stays unconfirmed; id
        // and step go with it and cannot attach themselves to a later order.
        PaySuccessCallBack = nullptr;
        PayOrderId.clear();
        PayOutStep = nullptr;
        Tuning::payOutAwardID = -1;
        return;
    }
    if (type <= kLastShopType) {
        isPayOutReward = true;
        if (OpenShopForPayOut) OpenShopForPayOut();
        // Runs later, when product no longer exists, so the name is captured by value.
        payoutRewardCallBackForShop = [name] {
            if (ConfirmShopPurchase) ConfirmShopPurchase(name);
        };
        if (type == kStarter || type == kChest) {
            const bool isDark = product.isDark;
            const int productBundle = BundleIndexOfProduct ? BundleIndexOfProduct(name, isDark) : -1;
            const BundleData* current = UserProfile::GetBundleData(isDark);
            // True only when the product belongs to the mode being played and is the very bundle
            // the profile holds for that mode.
            const bool change =
                isDark == StateManager::DarkMode() && current && current->BundleIndex == productBundle;
            // The bundle's record goes with the shop's grant of the bundle and the order's
            // completion, in one commit: on its own on the disk, a kill before the grant
            // would let the replayed order record it again.
            PayOutStep = [type, isDark, change] {
                if (type == kChest) UserProfile::PurchaseChestBundle(isDark, true, change);
                else UserProfile::PurchaseStarterBundle(isDark, true, change);
            };
        }
    } else {
        if (type == kKeyStorePay || type == kDarkKeyStorePay) isPayOutReward = true;
        if (GrantOffer) GrantOffer(type, name);
    }
    // Cleared last, so the hooks above still see the id, and a further call without a new order
    // returns at once.
    Tuning::payOutAwardID = -1;
}

bool GeneralManager::PayOutDeliveredBefore() {
    // An order without an id is not looked up and counts as not delivered.
    return !PayOrderId.empty() && OrsinaSDK_GrantedOrders::WasGranted(PayOrderId);
}

// Finishes the current paid order: grant, purchase record and ledger entry go into one save, and
// the payer is told afterwards. The result says whether something was granted by this call, so an
// order found in the ledger returns false although it is acknowledged.
bool GeneralManager::CompletePayOut(const std::function<bool()>& grant) {
    // The order's acknowledgement; an order held behind it moves into its place.
    const std::string order = PayOrderId;
    PayCompletion done = TakePaySuccessCallBack();
    // Taken out before the grant runs, so the step cannot run a second time and a step set during
    // the grant is not wiped.
    const std::function<void()> step = std::move(PayOutStep);
    PayOutStep = nullptr;
    if (!order.empty() && OrsinaSDK_GrantedOrders::WasGranted(order)) {
        // Delivered before (a run that died before the payer heard of it): nothing is
        // granted again, and the payer hears of the delivery now. When the ledger cannot be
        // read the completion finds it so and confirms nothing.
        Log::Warning("GeneralManager: order " + order + " was granted before; nothing is granted again");
        if (done) done();
        return false;
    }
    bool granted = false;
    {
        UserProfile::SaveScope oneSave;
        // A missing grant counts as "nothing granted", and then neither the step nor the ledger
        // entry is made.
        granted = grant && grant();
        if (granted && step) step();
        // The record goes into the store before the step's save, so that one commit holds the
        // grant and the record: a kill before it loses both, a kill after it keeps both.
        if (granted && !order.empty() && !OrsinaSDK_GrantedOrders::RecordGrant(order))
            Log::Error("GeneralManager: order " + order + " could not be recorded as granted");
        UserProfile::Save();
    }
    if (!SaveLoadManager::WaitUntilDurable()) {
        // Not on the disk: the payer is not told, and sends the order again.
        Log::Error("GeneralManager: the grant of order " + order + " is not on the disk; it is not confirmed");
        return granted;
    }
    if (!granted) {
        if (done)
            Log::Error("GeneralManager: the paid order " + (order.empty() ? std::string("without an id") : order) +
                       " granted nothing; it is not confirmed");
        return false;
    }
    // Comes after the wait for the disk. If the run dies just before this call, the payer sends
    // the order again, and the ledger check above acknowledges it without a second grant.
    if (done) done();
    return true;
}

namespace {
// Counts how many unpaid-grant scopes are open, one inside another.
int& UnpaidDepth() {
    static int depth = 0;
    return depth;
}
}  // namespace

// The depth is compared before it is raised, so only the first scope sees 0 and becomes the outer
// one; a scope nested in it at depth 1 sets nothing aside.
GeneralManager::UnpaidGrantScope::UnpaidGrantScope() : outer_(UnpaidDepth()++ == 0) {
    if (!outer_) return;
    // Moves the paid orders' state out of the statics, so code inside the scope finds no order to
    // complete by mistake.
    done_ = std::exchange(PaySuccessCallBack, nullptr);
    orderId_ = std::exchange(PayOrderId, std::string());
    step_ = std::exchange(PayOutStep, nullptr);
    held_ = std::exchange(HeldPaySuccesses, {});
}

GeneralManager::UnpaidGrantScope::~UnpaidGrantScope() {
    --UnpaidDepth();
    if (!outer_) return;
    if (PayOutStep) {
        // A screen wrote the unpaid grant's record without making its grant or opening its
        // popup through OpenPurchaseReward: it must not ride along with a paid order's grant.
        Log::Warning("GeneralManager: an unpaid grant's record was left without its grant; it is dropped");
    }
    // Puts the set-aside state back and takes out whatever arrived inside the scope in the same
    // move, so neither overwrites the other.
    PayCompletion strayDone = std::exchange(PaySuccessCallBack, std::move(done_));
    std::string strayId = std::exchange(PayOrderId, std::move(orderId_));
    PayOutStep = std::move(step_);
    std::vector<HeldPaySuccess> strayHeld = std::exchange(HeldPaySuccesses, std::move(held_));
    // Nothing pays inside the scope; should an acknowledgement have arrived all the same, it
    // waits behind the orders that were there before, never in their place.
    if (strayDone) SetPaySuccessCallBack(strayId, std::move(strayDone));
    for (HeldPaySuccess& h : strayHeld) SetPaySuccessCallBack(h.orderId, std::move(h.done));
}

bool GeneralManager::GrantingUnpaid() { return UnpaidDepth() > 0; }

// Opens the reward popup for a purchase. The step is the purchase's record, which is to be saved
// together with the grant. False means the popup did not open and no grant will follow.
bool GeneralManager::OpenPurchaseReward(std::function<void()> step, bool unpaid) {
    if (unpaid) {
        // A grant without an order: a claim, whose record (step) and grant are one commit.
        return OpenClaimReward([step = std::move(step)] {
            if (step) step();
            // This record has no condition that could refuse the claim, so it reports success each
            // time.
            return true;
        });
    }
    // Set before the popup is created, so it is in place however early the popup completes the
    // order.
    PayOutStep = std::move(step);
    if (CreatPopObject(Enums::Popups::RewardPopup)) return true;
    // Without the reward popup nothing grants the order: it is left unconfirmed for the payer
    // to send again, and its record cannot ride along with the next order's grant.
    PayOutStep = nullptr;
    if (TakePaySuccessCallBack())
        Log::Warning("GeneralManager: the paid order waiting for the reward popup is not confirmed");
    return false;
}

GeneralManager::WaitingClaim& GeneralManager::WaitingClaimed() {
    static WaitingClaim claim;
    return claim;
}

// Judged by the popup's handle: when the popup is gone, the claim no longer counts as waiting and
// a new one may be opened.
bool GeneralManager::ClaimWaiting() { return static_cast<bool>(WaitingClaimed().popup); }

// Opens a reward popup for a grant without a payment and remembers what belongs to it. Only one
// claim can wait at a time; a second is refused before its popup is made. The step may return
// false later to call the grant off.
bool GeneralManager::OpenClaimReward(ClaimStep step, std::function<void()> shown) {
    if (ClaimWaiting()) {
        Log::Warning("GeneralManager: a claim already waits for its grant; this one is not made");
        return false;
    }
    GameObject* popup = CreatPopObject(Enums::Popups::RewardPopup);
    if (!popup) {
        Log::Warning("GeneralManager: the reward popup did not open; nothing is claimed");
        return false;
    }
    // Stored only after the popup exists, so a failed popup leaves no claim behind. The gift
    // selection is copied now, because the statics may hold another gift by the time this popup
    // grants; callers therefore set them before opening the claim.
    WaitingClaimed() = {popup->GetHandle(), std::move(step), std::move(shown), CurrentGiftHandOver()};
    return true;
}

GeneralManager::GiftHandOver GeneralManager::CurrentGiftHandOver() {
    // Filled by position, so the order has to match the members of GiftHandOver. A new member also
    // needs its line in SetGiftHandOver.
    return {NowStoreGiftType,          NowStoreGiftIndex,       NowStorePassPayFreeGiftIndex,
            NowStorePassPayPayGiftIndex, NowStorePassPaySecPayGiftIndex, NowwPassPayStageIndex,
            GrowthFundFreeGiftIndex,   GrowthFundCheapGiftIndex, GrowthFundExpensiveGiftIndex,
            GrowthFundIndex};
}

void GeneralManager::SetGiftHandOver(GiftHandOver h) {
    NowStoreGiftType = h.type;
    NowStoreGiftIndex = std::move(h.store);
    NowStorePassPayFreeGiftIndex = std::move(h.passFree);
    NowStorePassPayPayGiftIndex = std::move(h.passPay);
    NowStorePassPaySecPayGiftIndex = std::move(h.passSecPay);
    NowwPassPayStageIndex = h.passStage;
    GrowthFundFreeGiftIndex = std::move(h.fundFree);
    GrowthFundCheapGiftIndex = std::move(h.fundCheap);
    GrowthFundExpensiveGiftIndex = std::move(h.fundExpensive);
    GrowthFundIndex = h.fund;
}

// Puts the waiting claim's gift selection into the statics and returns what was there. The caller
// has to give the returned value back to SetGiftHandOver when it is done, or the other gift's
// selection is lost.
GeneralManager::GiftHandOver GeneralManager::SwapInClaimHandOver() {
    GiftHandOver aside = CurrentGiftHandOver();
    SetGiftHandOver(WaitingClaimed().handOver);
    return aside;
}

// Compares the object itself, so another reward popup, such as that of a paid order, does not
// match the claim.
bool GeneralManager::ClaimOpenedFor(const GameObject& popup) { return WaitingClaimed().popup.Get() == &popup; }

void GeneralManager::DropClaimOf(const GameObject& popup) {
    // The step is discarded without being run, so nothing is recorded as claimed.
    if (ClaimOpenedFor(popup)) WaitingClaimed() = {};
}

// Finishes the claim that belongs to this popup and does nothing for any other popup. Unlike a
// paid order, the step comes before the grant, because it can find that the reward is no longer
// claimable.
bool GeneralManager::CompleteClaim(const GameObject& popup, const std::function<bool()>& grant) {
    if (!ClaimOpenedFor(popup)) return false;
    // The place is emptied before the step and the grant run, so the claim cannot be completed
    // twice and a new one can be opened from inside them.
    WaitingClaim claim = std::move(WaitingClaimed());
    WaitingClaimed() = {};
    bool granted = false;
    {
        UserProfile::SaveScope oneSave;
        if (claim.step && !claim.step()) {
            Log::Warning("GeneralManager: the reward is no longer claimable; nothing is granted");
        } else {
            granted = grant && grant();
            UserProfile::Save();
        }
    }
    // Only logged: no payer waits for an answer here, so the result stays that of the grant.
    if (!SaveLoadManager::WaitUntilDurable())
        Log::Error("GeneralManager: a claim and its grant are not on the disk yet");
    // Runs after a refused claim as well, so whoever opened the popup is told in both cases.
    if (claim.shown) claim.shown();
    return granted;
}

// Starts a rewarded video. The outcome is left in two statics: while WaitForAds is true there is
// no answer, and once it is false AdSuccessful tells whether the reward is due. When adverts are
// waived, success is set at once and no video is shown.
void GeneralManager::PlayAd() {
    if (AdsWaived && AdsWaived()) {
        AdSuccessful = true;
        WaitForAds = false;
        return;
    }
    // Both flags are set before the request, because an answer given during the call would
    // otherwise be overwritten.
    AdSuccessful = false;
    WaitForAds = true;
    if (auto sound = SoundManager::Instance()) sound->FadeMusic(true, 0.5f);
    Handle<GeneralManager> me = GetHandle<GeneralManager>();
    const bool asked = OrsinaSDKManager::GetInstance()->showRewardVideo(
        [] {
            // Works on statics alone, so a video watched to its end still counts if the manager
            // has gone meanwhile.
            AdSuccessful = true;
            WaitForAds = false;
            if (auto sound = SoundManager::Instance()) sound->FadeMusic(false, 1.0f);
            PembManager::SucReward();
        },
        [me] {
            if (auto* m = me.Get()) m->CancelAdsError();
            else AdSuccessful = WaitForAds = false;
            PembManager::FailReward();
        });
    // A refused request (the debounce) runs neither action: nothing is left waiting for it,
    // unless an earlier video still waits for its answer, which then serves this one too.
    if (!asked && !OrsinaSDKManager::RewardVideoPending()) CancelAdsError();
}

void GeneralManager::CancelAdsError() {
    if (auto sound = SoundManager::Instance()) sound->FadeMusic(false, 1.0f);
    AdSuccessful = false;
    WaitForAds = false;
}

GameObject* GeneralManager::CreatPopObject(Enums::Popups popup) {
    PopupHelper* p = PopupHelper::LoadPopup(popup, nullptr);
    if (!p) Log::Warning("GeneralManager: the popup " + Enums::ToString(popup) + " could not be loaded");
    // Null tells callers that the popup did not load; the claim and purchase paths then grant
    // nothing.
    return p ? &p->gameObject() : nullptr;
}

Component* GeneralManager::CreatBuyMonthADPop(std::function<void()> go, std::function<void()> cancel) {
    // Null when no screen has set the hook; both callbacks are then dropped uncalled.
    return CreateBuyMonthADPopup ? CreateBuyMonthADPopup(std::move(go), std::move(cancel)) : nullptr;
}

Component* GeneralManager::CreatBuyMonthPassLevelPop(GameObject* parent) {
    return PopupHelper::LoadPopup(Enums::Popups::BuyMonthPassLevelPopup, parent);
}

Component* GeneralManager::CreatMessageLevelPop(const std::string& message) {
    auto* popup = PopupHelper::LoadPopup<UI_MessagePopup>(Enums::Popups::MessagePopup, nullptr);
    if (popup) popup->SetMessage(message);
    return popup;
}

Component* GeneralManager::CreatItemForGameInfoPop(Enums::ItemType type, int bindID, bool isDark) {
    return CreateItemForGameInfoPopup ? CreateItemForGameInfoPopup(type, bindID, isDark) : nullptr;
}

void GeneralManager::shareTouTiao() {
    OrsinaSDKManager::GetInstance()->ShareVideo(
        [] {
            // Read when the share succeeds, not when it starts, so energy spent or gained in
            // between is kept. With 30 before, the report carries 30 and 40, and the profile is
            // set to 40.
            const int before = UserProfile::Energy();
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergy(
                10, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::TTShare, before, before + 10);
            UserProfile::SetEnergy(before + 10);
            if (ShowShareToast)
                ShowShareToast(LanguageManager::Get("sharegetReward") + "10" + LanguageManager::Get("Energy"));
        },
        [](const std::string& text) { Log::Info("GeneralManager.shareTouTiao: the share failed: " + text); },
        [] { Log::Info("GeneralManager.shareTouTiao: the share was cancelled"); });
}

int GeneralManager::GetDeckHeroSameColorInt(Enums::TileType tile) {
    auto it = tileColorDic.find(tile);
    // A colour without an entry counts as 0, and the lookup adds none.
    return it == tileColorDic.end() ? 0 : it->second;
}

void GeneralManager::MemoryListen() {
    Handle<GeneralManager> me = GetHandle<GeneralManager>();
    // The subscription is kept in a member; the handle lets a notice that finds no manager pass
    // without effect.
    lowMemory_ = Application::LowMemory().Subscribe([me] {
        if (auto* m = me.Get()) m->OnLowMemoryNotice();
    });
}

void GeneralManager::OnLowMemoryNotice() {
    Application::UnloadUnusedAssets();
    // A full collection has nothing to do here: memory is released as objects go.
    std::string engine = "quillmoor";
    OrsinaSDKManager::GetInstance()->CustomEventDot("low_memory_" + engine);
}

void GeneralManager::ScheduleArchiveUpload() {
    // An archive upload on the next tick of the publisher timer.
    OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
}

void GeneralManager::OnApplicationPause(bool pause) {
    // Acts on the way into the pause; the call with false on the way back uploads nothing.
    if (pause) ScheduleArchiveUpload();
}

void GeneralManager::OnApplicationQuit() { ScheduleArchiveUpload(); }

// Shows the reward popup for a redeemed code. The gift is written to the log as JSON, is passed to
// the KeepRedeemGift hook and is then opened as a claim without a step.
void GeneralManager::FreeCDKeyReward(const std::vector<std::map<std::string, int>>& data) {
    if (ClaimWaiting()) {
        // The code is spent at the server: the gift waits for the claim before it instead of
        // being refused.
        Log::Info("GeneralManager.FreeCDKeyReward: a claim waits for its grant; the gift opens after it");
        StartCoroutine(FreeCDKeyRewardAfterClaim(data));
        return;
    }
    std::string json = "[";
    for (const auto& entry : data) {
        // The text starts as a single bracket, so a length above 1 means an entry is already
        // there. An entry with gold 5 gives [{"gold":5}].
        if (json.size() > 1) json += ",";
        json += "{";
        bool first = true;
        for (const auto& [key, value] : entry) {
            json += (first ? "\"" : ",\"") + key + "\":" + std::to_string(value);
            first = false;
        }
        json += "}";
    }
    Log::Info("GeneralManager.FreeCDKeyReward " + json + "]");
    if (KeepRedeemGift) KeepRedeemGift(data);
    if (auto hud = UI_HUD::Instance()) {
        hud->SwitchRightAnchor(false);
        hud->TurnOff();
    }
    IsAviliableShowLobby = true;
    // Type and index have to be set before OpenClaimReward, which copies them into the claim.
    NowStoreGiftType = Enums::MatchDBGiftType::FreeCDKey;
    NowStoreGiftIndex = {1};
    // A gift, not a paid order: its popup leaves a waiting order's hand-over alone.
    OpenClaimReward(nullptr);
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

// Takes the data by value, since the coroutine goes on after the caller's reference has ended.
Routine GeneralManager::FreeCDKeyRewardAfterClaim(std::vector<std::map<std::string, int>> data) {
    while (ClaimWaiting()) co_await Wait::NextFrame();
    // Checks for a waiting claim again. If two gifts wait, the first to go on opens its claim and
    // the other starts waiting anew.
    FreeCDKeyReward(data);
}

void GeneralManager::SubscribeEnergy() {
    const int energy = UserProfile::Energy();
    const int max = UserProfile::EnergyMax();
    if (energy >= max) {
        Log::Info("GeneralManager.SubscribeEnergy: the energy is full");
        return;
    }
    // Shows the full amount on both sides, since the reminder describes the moment when the energy
    // is full.
    const std::string cur = std::to_string(max) + "/" + std::to_string(max);
    // The delay is in minutes: with 10 energy missing and a filler time of 300 s it is 300 * 10 /
    // 60 = 50.
    SubscribeManager::Instance().SendRecoverPower(cur, "您的现在体力已满，快上线战斗吧。",
                                                  Tuning::EnergyFillerSecs * (max - energy) / 60);
}

void GeneralManager::SubscribeStore() {
    const int d = StallsFullInSeconds ? StallsFullInSeconds() : 0;
    Log::Info("GeneralManager.SubscribeStore: " + std::to_string(d) + " s");
    // Whole minutes, rounded down: 150 s gives 2. Below 60 s the delay would be 0, so no reminder
    // is sent; the same holds for the 0 used when the hook is not set.
    if (d >= 60) SubscribeManager::Instance().SendShopIncome("您的店铺全部可以回收，上线回收金币吧！", d / 60);
}

// Hiding the game sends both reminders and OnWeChatShow cancels both, so a player who is back does
// not get them. A new reminder needs an entry in each method.
void GeneralManager::OnWeChatHide() {
    SubscribeEnergy();
    SubscribeStore();
}

void GeneralManager::OnWeChatShow() {
    SubscribeManager& subscribe = SubscribeManager::Instance();
    subscribe.Cancel(subscribe.ShopIncome);
    subscribe.Cancel(subscribe.RecoverPower);
}

// Puts the listed statics back to their starting values. Handles are only let go, and the objects
// behind them are not destroyed. A static added to the class needs a line here, or its value
// carries over past the reset.
void GeneralManager::Reset() {
    Current().Reset();
    ToMonthADCancelScreen = Enums::ScreenState::None;
    DesigerWidth = 720;
    DesigerHeight = 1280;
    colorList.clear();
    PendingReports::Reset();
    payoutRewardCallBackForShop = nullptr;
    isPayOutReward = false;
    payoutRewardPrpoName.clear();
    payoutRewardChestBundleIndex = -2;
    payoutRewardIsDark = false;
    isTestPay = false;
    PaySuccessCallBack = nullptr;
    PayOrderId.clear();
    PayOutStep = nullptr;
    HeldPaySuccesses.clear();
    // Drops a waiting claim without running its step or its shown callback.
    WaitingClaimed() = {};
    Purchaser.Reset();
    Analytics.Reset();
    LanguageManager.Reset();
    overSDK = false;
    isDebug = true;
    overLevelNum = 0;
    ToStrongScreen = Enums::ScreenState::None;
    ReviveADNum = 1;
    heroPopEnter = false;
    NowStoreGiftType = Enums::MatchDBGiftType::FirstPay;
    NowStoreGiftIndex.clear();
    NowStorePassPayFreeGiftIndex.clear();
    NowStorePassPayPayGiftIndex.clear();
    NowStorePassPaySecPayGiftIndex.clear();
    NowwPassPayStageIndex = 0;
    NowStagePayIndex.clear();
    GrowthFundFreeGiftIndex.clear();
    GrowthFundCheapGiftIndex.clear();
    GrowthFundExpensiveGiftIndex.clear();
    GrowthFundIndex = 0;
    IsAviliableShowLobby = false;
    WaitForAds = false;
    AdSuccessful = false;
    IsLoot = IsVideoLoot = false;
    NormalOrVideo = DataUpEnums::NormalOrVideo::None;
    QuickLootEnterPointID = QuickLootEnterPointIDReflash = DataUpEnums::EnterPointID::None;
    tileColorDic.clear();
    tutorialMoment = Enums::TutorialMoment::None;
    needNextLevelUp = false;
    beforeLevelUp = 0;
    LevelTimeStart = LevelTimeEnd = ArenaLevelTimeStart = ArenaLevelTimeEnd = LocalDateTime{};
    DeckPower = SkillNum = ArenaDeckPower = ArenaSkillNum = 0;
    ComboNum = 1;
    turns = 1;
}

}  // namespace qm
