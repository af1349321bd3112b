#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "framework/time/LocalDateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "reporting/events/DataUpEnums.h"
#include "reporting/PendingReports.h"

namespace qm {

class AnalyticsManager;
class LanguageManager;
class Purchaser;

// The one global manager of the game: a component of the boot scene's object that survives
// every scene load. It runs the data initialisation of the whole game once, in a fixed order
// (InitAwake, 1 s after the start-up gate opens; before it no table, profile or purchase
// exists), receives every paid product that the publisher layer confirms and hands it to its
// grant path, plays rewarded videos for the screens, creates a few popups, schedules a cloud
// archive upload when the application pauses or quits, answers low-memory notices, and holds
// the static fields through which screens hand state to each other.
//
// Rules it keeps:
// - The first instance is Instance() and lives on; a later one destroys its own object.
// - A pay-out is granted only through a grant path that exists: a shop product needs the
//   lobby's main screen, an offer the lobby's offer grid. One that arrives while its path is
//   absent (during a battle) is held, in order, and granted once the path is there; its
//   completion action runs only then. A pay id without a product or with a bundle type
//   outside 0 to 18 grants nothing: it is logged, and its completion action is dropped so
//   that no later purchase screen confirms an order that was never granted.
// - A paid order is granted once: the screen that grants it does so through CompletePayOut,
//   which saves the grant and the order's ledger record in one commit before the completion
//   tells the payer; an order the ledger holds as granted is confirmed without a grant.
class GeneralManager : public Behaviour {
public:
    using PayCompletion = std::function<void()>;
    // A paid order's acknowledgement held until its grant (HeldPaySuccesses, below).
    struct HeldPaySuccess {
        std::string orderId;
        PayCompletion done;
    };

    // ---- Instance ----
    static Handle<GeneralManager> Instance();

    // A mask shown while the publisher layer reports loading, hidden when a pay-out
    // arrives; may be absent.
    Handle<GameObject> MaskTotal;
    bool isPassLevel = false;
    bool isDebugPassLevel = false;
    bool isAblePopupGoldGrade = false;
    bool isAblePopupSpriteRain = false;
    int evoGrade_heroIndex = -1;
    bool isUnLockStore = false;
    Enums::ScreenState timeGiftScreen = Enums::ScreenState::None;

    // The data initialisation, in its fixed order (25 steps; the screens' steps are found
    // in StartupSteps).
    void InitAwake();
    // Shows or hides MaskTotal when it exists.
    void ShowMask();
    void HideMask();
    // The pay-out hook that the publisher layer calls for every paid, re-issued or redeemed
    // product: action id, order id, completion action. One pay-out is delivered at a time: one
    // that arrives while the grant of an earlier one still waits (its reward popup open) is
    // held behind it, so that no order's completion replaces another's.
    void OnPayOutAwarding(int actionId, const std::string& orderId, PayCompletion done);
    // Grants the product whose pay id is Tuning::payOutAwardID.
    void PayOutReward();
    // The grant of the order in PaySuccessCallBack / PayOrderId, run by the screen that
    // grants it: PayOutStep, then grant(), change the profile (saving only through the profile, whose saves
    // are held until the step ends) and tells whether anything was granted. Its changes and
    // the order's ledger record are committed together, then the completion runs. An order
    // granted before grants nothing and is confirmed; one whose grant gave nothing is not
    // confirmed (logged), so the payer offers it again. Both hand-over fields are cleared.
    // True when grant() ran and granted.
    static bool CompletePayOut(const std::function<bool()>& grant);
    // The order in the hand-over was granted before (or the ledger cannot tell).
    static bool PayOutDeliveredBefore();
    // ---- Grants without payment (payments switched off) ----
    // While payments are switched off the purchase flow grants a product at once, with no
    // order: it announces the success inside an UnpaidGrantScope. Such a grant belongs to no
    // order, so a paid order that waits in the hand-over at that moment (PaySuccessCallBack,
    // PayOrderId, PayOutStep and the held successes) is set aside for the scope and put back
    // after it, untouched: a grant made inside the scope (CompletePayOut) finds no order to
    // record or confirm, and a screen whose grant comes later opens its reward popup through
    // OpenPurchaseReward, which makes the unpaid grant a claim, outside the hand-over.
    class UnpaidGrantScope {
    public:
        UnpaidGrantScope();
        ~UnpaidGrantScope();
        UnpaidGrantScope(const UnpaidGrantScope&) = delete;
        UnpaidGrantScope& operator=(const UnpaidGrantScope&) = delete;

    private:
        bool outer_ = false;
        PayCompletion done_;
        std::string orderId_;
        std::function<void()> step_;
        std::vector<HeldPaySuccess> held_;
    };
    // A success without payment is being announced (inside an UnpaidGrantScope).
    static bool GrantingUnpaid();
    // Opens the reward popup for the purchase whose success was announced, its hand-over
    // lists written; step (the purchase's own record, may be empty) goes into the grant's
    // commit. A paid purchase's popup grants the order in the hand-over with step as its
    // PayOutStep; an unpaid one (unpaid: GrantingUnpaid() when the success was announced)
    // opens as a claim and leaves the hand-over alone. False when the popup did not open:
    // nothing is granted, and a paid order is left unconfirmed for the payer to send again.
    static bool OpenPurchaseReward(std::function<void()> step, bool unpaid);

    // ---- Claims of what is not paid (a day's card gems, a pass or fund reward, a gift) ----
    // A claim's record and its grant are one commit, made by the reward popup opened for it
    // on its first frame: a kill before it leaves the reward claimable and nothing granted, a
    // kill after it keeps both. The popup opened for a claim leaves the paid order's
    // hand-over (PaySuccessCallBack, PayOrderId, PayOutStep) alone: that order is granted by
    // its own path. One claim waits at a time; a second tap before the grant is refused.
    //
    // The claim's own part, run first inside the grant's commit: it checks that the reward is
    // still claimable, records it as claimed (and may fill the hand-over lists) and tells
    // whether the claim holds; nothing is granted when it does not.
    using ClaimStep = std::function<bool()>;
    // Opens the reward popup for a claim whose hand-over lists are written; shown runs after
    // the commit (the claiming screen shows its claimed state). False, with nothing claimed,
    // when a claim already waits for its grant or the popup did not open.
    static bool OpenClaimReward(ClaimStep step, std::function<void()> shown = nullptr);
    // A claim waits for its reward popup's grant.
    static bool ClaimWaiting();
    // Whether this reward popup was opened for the waiting claim.
    static bool ClaimOpenedFor(const GameObject& popup);
    // The grant of the claim popup was opened for: the claim's step, then grant() when the
    // claim holds (changing the profile only through it), saved in one commit; then shown.
    // False when the claim did not hold or grant() granted nothing.
    static bool CompleteClaim(const GameObject& popup, const std::function<bool()>& grant);
    // A reward popup that goes before its first frame takes its claim with it, unclaimed.
    static void DropClaimOf(const GameObject& popup);
    // What a gift's reward popup reads from the fields below: the gift's kind and row ids.
    struct GiftHandOver {
        Enums::MatchDBGiftType type = Enums::MatchDBGiftType::FirstPay;
        std::vector<int> store, passFree, passPay, passSecPay;
        int passStage = 0;
        std::vector<int> fundFree, fundCheap, fundExpensive;
        int fund = 0;
    };
    // The claim's hand-over, as it was written when its popup opened, goes into the fields;
    // what they held (a paid order's gift written since) is returned, to be put back after
    // the claim's grant.
    static GiftHandOver SwapInClaimHandOver();
    static void SetGiftHandOver(GiftHandOver handOver);
    // Pay-outs held until their grant path exists and the one before them is delivered, oldest
    // first.
    std::size_t PendingPayOuts() const { return pending_.size(); }

    // A rewarded video; the result arrives in AdSuccessful when WaitForAds falls.
    void PlayAd();
    void CancelAdsError();
    bool IsAdAvailable() const { return true; }

    // Popup creators (null when the popup's template is missing).
    // The month-card offer with its confirm (go) and cancel actions.
    Component* CreatBuyMonthADPop(std::function<void()> go, std::function<void()> cancel);
    Component* CreatBuyMonthPassLevelPop(GameObject* parent);
    Component* CreatMessageLevelPop(const std::string& message);
    // The information popup of one catalogue item, filled through its InitData.
    Component* CreatItemForGameInfoPop(Enums::ItemType type, int bindID, bool isDark);
    template <class T>
    T* CreatPop(Enums::Popups popup);
    // The popup of that kind under the popup nest, as CreatPop loads it.
    static GameObject* CreatPopObject(Enums::Popups popup);

    // A free redeem-code gift: a list of {"itemID", "num"} entries, handed to the reward popup.
    // A gift that arrives while a claim waits for its grant opens once that claim is granted.
    void FreeCDKeyReward(const std::vector<std::map<std::string, int>>& data);
    // Reminder subscriptions of the mini-game platform.
    static void SubscribeEnergy();
    static void SubscribeStore();
    static void DebugSubcribeEnergy() { SubscribeEnergy(); }
    static void DebugSubscribeStore() { SubscribeStore(); }
    // Asks the publisher layer to share a video. A share that succeeds gives 10 energy (with
    // its report, source TTShare) and, on the results screen, the share toast; a failed or
    // cancelled share gives nothing and is only logged.
    static void shareTouTiao();

    // The number of the team's heroes of a tile colour; 0 when the colour is absent.
    static int GetDeckHeroSameColorInt(Enums::TileType tile);
    // Subscribes the low-memory handler.
    void MemoryListen();
    // What a low-memory notice does: unreferenced assets go, a full collection, and the
    // checkpoint "low_memory_" + the engine's name in lower case.
    void OnLowMemoryNotice();

    // ---- What the screens answer (installed by their registration at start-up) ----
    // The manager names no screen class: the grant paths, the price list and the popups it
    // creates belong to the screens, which install these. Each unset hook is safe: a lookup
    // finds nothing, a path counts as absent, an action does nothing, a creator gives null.
    struct PayProduct {
        std::string name;     // empty: no product has that pay id
        int bundleType = -1;  // 0 to 3 the shop's products, 4 to 18 the paid offers
        bool isDark = false;
    };
    static inline std::function<PayProduct(int payId)> FindPayProduct;
    // Whether the shop's grant path (the lobby's main screen) and the offers' (the lobby's
    // offer grid) exist now.
    static inline std::function<bool()> ShopGrantPathPresent;
    static inline std::function<bool()> OfferGrantPathPresent;
    // The lobby opens its shop for a shop product's pay-out.
    static inline std::function<void()> OpenShopForPayOut;
    // The purchase component confirms a shop product, and knows the bundle of a product.
    static inline std::function<void(const std::string& product)> ConfirmShopPurchase;
    static inline std::function<int(const std::string& product, bool isDark)> BundleIndexOfProduct;
    // The offer grid grants an offer of a bundle type.
    static inline std::function<void(int bundleType, const std::string& product)> GrantOffer;
    // True while rewarded videos are waived (the month card).
    static inline std::function<bool()> AdsWaived;
    static inline std::function<Component*(std::function<void()> go, std::function<void()> cancel)>
        CreateBuyMonthADPopup;
    static inline std::function<Component*(Enums::ItemType type, int bindID, bool isDark)> CreateItemForGameInfoPopup;
    // The results screen shows the toast of a successful share, when it is open.
    static inline std::function<void(const std::string& text)> ShowShareToast;
    // The redeem-code gift table takes a free gift before the reward popup shows it.
    static inline std::function<void(const std::vector<std::map<std::string, int>>& data)> KeepRedeemGift;
    // Seconds until every stall can be collected (0: nothing to wait for).
    static inline std::function<int()> StallsFullInSeconds;

    // ---- Hand-over fields ----
    static inline std::function<void()> payoutRewardCallBackForShop;
    static inline bool isPayOutReward = false;
    static inline std::string payoutRewardPrpoName;
    static inline int payoutRewardChestBundleIndex = -2;
    static inline bool payoutRewardIsDark = false;
    static inline bool isTestPay = false;
    static inline PayCompletion PaySuccessCallBack;
    // The order id of PaySuccessCallBack's order (empty when the payer gave none).
    static inline std::string PayOrderId;
    // The pay-out's own part of the order's grant (a bundle's record in the profile), made
    // by CompletePayOut together with the screen's grant.
    static inline std::function<void()> PayOutStep;
    // Acknowledgements of paid orders whose success came while an earlier order's grant was
    // still to come, in the order of their successes, one per order id: a second success
    // never drops the first one's acknowledgement.
    static inline std::vector<HeldPaySuccess> HeldPaySuccesses;
    // Installs the acknowledgement of a paid order as PaySuccessCallBack; while an earlier
    // one is still waiting for its grant the new one is held behind it.
    static void SetPaySuccessCallBack(const std::string& orderId, PayCompletion done);
    // The acknowledgement for the grant that is being made (cleared), with the oldest held
    // one moved into its place; the granting screen runs it after its grant.
    static PayCompletion TakePaySuccessCallBack();
    static inline Handle<qm::Purchaser> Purchaser;
    // The engine-analytics component on the manager's object (start-up step 2).
    static inline Handle<qm::AnalyticsManager> Analytics;
    static inline Handle<qm::LanguageManager> LanguageManager;
    static inline bool overSDK = false;
    static inline bool isDebug = true;
    static inline int overLevelNum = 0;
    static inline Enums::ScreenState ToStrongScreen = Enums::ScreenState::None;
    static inline int ReviveADNum = 1;
    static inline bool heroPopEnter = false;
    static inline Enums::MatchDBGiftType NowStoreGiftType = Enums::MatchDBGiftType::FirstPay;
    static inline std::vector<int> NowStoreGiftIndex;
    static inline std::vector<int> NowStorePassPayFreeGiftIndex;
    static inline std::vector<int> NowStorePassPayPayGiftIndex;
    static inline std::vector<int> NowStorePassPaySecPayGiftIndex;
    static inline int NowwPassPayStageIndex = 0;
    static inline std::vector<int> NowStagePayIndex;
    static inline std::vector<int> GrowthFundFreeGiftIndex;
    static inline std::vector<int> GrowthFundCheapGiftIndex;
    static inline std::vector<int> GrowthFundExpensiveGiftIndex;
    static inline int GrowthFundIndex = 0;
    static inline bool IsAviliableShowLobby = false;
    static inline bool WaitForAds = false;
    static inline bool AdSuccessful = false;
    // The quick loot under way (normal or video), read by the map's follow-up report and the
    // results popup: a video loot's results spend no energy (the popup clears IsVideoLoot).
    static inline bool IsLoot = false;
    static inline bool IsVideoLoot = false;
    static inline DataUpEnums::NormalOrVideo NormalOrVideo = DataUpEnums::NormalOrVideo::None;
    // Where the player came from into the level details, for the quick-loot reports.
    static inline DataUpEnums::EnterPointID QuickLootEnterPointID = DataUpEnums::EnterPointID::None;
    static inline DataUpEnums::EnterPointID QuickLootEnterPointIDReflash = DataUpEnums::EnterPointID::None;
    static inline std::map<Enums::TileType, int> tileColorDic;
    static inline Enums::TutorialMoment tutorialMoment = Enums::TutorialMoment::None;
    static inline bool needNextLevelUp = false;
    static inline int beforeLevelUp = 0;
    // Battle and arena report values.
    static inline LocalDateTime LevelTimeStart;
    static inline LocalDateTime LevelTimeEnd;
    static inline LocalDateTime ArenaLevelTimeStart;
    static inline LocalDateTime ArenaLevelTimeEnd;
    static inline int DeckPower = 0;
    static inline int SkillNum = 0;
    static inline int ArenaDeckPower = 0;
    static inline int ArenaSkillNum = 0;
    static inline int ComboNum = 1;
    static inline int turns = 1;

    // None: no screen is waiting to be restored.
    static inline Enums::ScreenState ToMonthADCancelScreen = Enums::ScreenState::None;
    static inline int DesigerWidth = 720;
    static inline int DesigerHeight = 1280;
    // The turn's colour tally: one-entry maps from a tile colour's name to the number of its
    // tiles claimed in the turn, a map per colour in the order the colours were first claimed
    // (the board adds to it, the turn's report reads and empties it).
    static inline std::vector<std::map<std::string, int>> colorList;

    // The context of the next economy report (PendingReports holds it, below the profile that
    // reads it).
    static inline DataUpEnums::AddPotID& XpAddPotID = PendingReports::XpAddPotID;
    static inline int& xpAmount = PendingReports::xpAmount;
    static inline int& xpLevelBefore = PendingReports::xpLevelBefore;
    static inline int& xpLevelAfter = PendingReports::xpLevelAfter;
    static inline DataUpEnums::AddPotID& figAddPotID = PendingReports::figAddPotID;
    static inline DataUpEnums::AddPotID& tokenAddPotID = PendingReports::tokenAddPotID;
    static inline DataUpEnums::AddPotID& evoAddPotID = PendingReports::evoAddPotID;
    static inline DataUpEnums::AddPotID& spiceAddPotID = PendingReports::spiceAddPotID;
    static inline DataUpEnums::CostPotID& spiceCostPotID = PendingReports::spiceCostPotID;
    static inline int& storeID = PendingReports::storeID;
    static inline int& storeBeforeLv = PendingReports::storeBeforeLv;
    static inline int& storeAfterLv = PendingReports::storeAfterLv;
    static inline DataUpEnums::AddPotID& materialAddPotID = PendingReports::materialAddPotID;
    static inline DataUpEnums::CostPotID& materialCostPotID = PendingReports::materialCostPotID;
    static inline int& AmuletID = PendingReports::AmuletID;
    static inline int& AmuletBeforeLv = PendingReports::AmuletBeforeLv;
    static inline int& AmuletAfterLv = PendingReports::AmuletAfterLv;
    static inline DataUpEnums::AddPotID& spriterRainAddPotID = PendingReports::spriterRainAddPotID;
    static inline std::vector<std::map<std::string, int>>& rewardItemDic = PendingReports::rewardItemDic;
    static inline std::vector<int>& buyItemsIDList = PendingReports::buyItemsIDList;
    // Back to a fresh run (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    struct PendingPayOut {
        int actionId;
        std::string orderId;
        PayCompletion done;
    };
    // Whether the grant path of a pay id exists now (an unknown product counts as present:
    // it is refused at once).
    static bool GrantPathPresent(int payId);
    static PayProduct LookUpProduct(int payId);
    static void ScheduleArchiveUpload();
    Routine DistributePayOutReward();
    Routine FreeCDKeyRewardAfterClaim(std::vector<std::map<std::string, int>> data);

public:
    // The mini-game platform's hide and show notices (no part of this system raises them).
    void OnWeChatHide();
    void OnWeChatShow();

private:

    std::vector<PendingPayOut> pending_;
    struct WaitingClaim {
        Handle<GameObject> popup;
        ClaimStep step;
        std::function<void()> shown;
        GiftHandOver handOver;
    };
    static GiftHandOver CurrentGiftHandOver();
    static WaitingClaim& WaitingClaimed();
    Subscription lowMemory_;
};

template <class T>
T* GeneralManager::CreatPop(Enums::Popups popup) {
    GameObject* o = CreatPopObject(popup);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace qm
