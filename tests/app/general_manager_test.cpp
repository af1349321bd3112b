// The global manager: archive uploads at pause and quit, the pay-out hook and its grant
// paths, rewarded videos, video shares, the popup creators, the low-memory answer and the
// hand-over helpers.
#include <gtest/gtest.h>

#include "tests/reporting/report_views.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "lobby/UI_MainScreen.h"
#include "offers/catalogue/tables/Quillmoor_FreeCDKeyGiftDB.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/popups/cards/UI_BuyMonthADPopup.h"
#include "offers/popups/UI_ItemForGameInfoPopup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "platform/ui/Label.h"
#include "results/UI_ResultsPopup.h"
#include "shell/popups/PopupRegistry.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "data/BundleData.h"
#include "sdk/SubscribeManager.h"
#include "framework/storage/GameConfig.h"
#include "shell/popups/PopupTemplates.h"
#include "shop/Purchaser.h"
#include "boot_test_support.h"

namespace qm::test {
namespace {

// A platform object that keeps the checkpoints it is asked to report.
class RecordingPlatform : public OrsinaSDKBase {
public:
    std::vector<std::string> dots;
    int videos = 0;
    Action watched, skipped;
    // Only records the key and does not forward to the base, so a test can compare the whole list
    // of checkpoints in the order they came.
    void CustomEventDot(const std::string& key) override { dots.push_back(key); }
    // A video that waits for the test's answer.
    void showRewardVideo(Action success, Action fail) override {
        ++videos;
        watched = std::move(success);
        skipped = std::move(fail);
    }
    // Plays the viewer's part: true runs the success callback, false the failure one, and the
    // other is dropped. With no video waiting, nothing runs.
    void Answer(bool ok) {
        // Both callbacks leave the members before either runs. A callback that starts another
        // video can then store its new pair without the clearing below wiping it, and a second
        // Answer can't run an old one again.
        Action w = std::move(watched), f = std::move(skipped);
        watched = skipped = nullptr;
        if (ok && w) w();
        if (!ok && f) f();
    }
};

// Gives each test one manager with a purchaser on the same object. Much of the state under test is
// static on GeneralManager, so tests put flags and callbacks back by hand where a later step
// depends on them.
class GeneralManagerTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        object = GameObject::Create("GeneralManager").Get();
        manager = object->AddComponent<GeneralManager>();
        // The manager reaches the purchaser through this static handle, so it is filled here
        // before any pay-out is made.
        GeneralManager::Purchaser = object->AddComponent<Purchaser>()->GetHandle<Purchaser>();
        Frames(1);
    }
    // Adds both lists, so a timer counts the same whether it is still queued or already running.
    static std::size_t Timers() { return OrsinaSDKTimer::PendingCount() + OrsinaSDKTimer::ActiveCount(); }
    // The pay-out as the publisher layer hands it over; `done` counts the confirmations.
    void PayOut(int actionId) {
        // The order id is the same on each call, so repeated calls look like one order delivered
        // again. Tests that need separate orders call OnPayOutAwarding themselves.
        manager->OnPayOutAwarding(actionId, "order", [this] { ++confirmed; });
    }

    GameObject* object = nullptr;
    GeneralManager* manager = nullptr;
    int confirmed = 0;
};

TEST_F(GeneralManagerTest, PauseAndQuitAskForAnArchiveUploadOnTheNextTimerTickResumingDoesNot) {
    // Counts are compared with this starting value, since timers may already exist after set-up.
    // No frame runs in the test, so new timers are still there to be counted: one after the pause,
    // two after the quit.
    const std::size_t before = Timers();
    Engine::NotifyPause(true);
    EXPECT_EQ(Timers(), before + 1);
    Engine::NotifyPause(false);
    EXPECT_EQ(Timers(), before + 1);
    // Losing focus without a pause must not add an upload of its own.
    Engine::NotifyFocus(false);
    EXPECT_EQ(Timers(), before + 1);
    Engine::NotifyQuit();
    EXPECT_EQ(Timers(), before + 2);
}

TEST_F(GeneralManagerTest, ASecondManagerDestroysItsOwnObject) {
    GameObject* second = GameObject::Create("Second").Get();
    second->AddComponent<GeneralManager>();
    // The check comes a frame later. By then the newcomer's whole object is gone, not just its
    // component, and Instance still names the first manager.
    Frames(1);
    EXPECT_EQ(GeneralManager::Instance().Get(), manager);
    EXPECT_FALSE(GameObject::Find("Second"));
}

TEST_F(GeneralManagerTest, ShopProductsGoToTheShopAndOffersToTheOfferGrid) {
    GameObject::Create("Lobby")->AddComponent<UI_MainScreen>();
    GameObject::Create("Grid")->AddComponent<Quillmoor_LeftStoreGridWidget>();
    Quillmoor_PayConfig::AddProduct(12, "gems_small", 2, false);
    Quillmoor_PayConfig::AddProduct(30, "key_store", 9, false);
    Quillmoor_PayConfig::AddProduct(31, "growth_fund", 10, false);
    GeneralManager::isTestPay = true;
    // With isTestPay on, 5012 is read as 5012 - 5000 = 12, the product added above as gems_small.
    PayOut(5012);  // test pay ids carry 5000
    EXPECT_TRUE(GeneralManager::isPayOutReward);
    EXPECT_EQ(Calls("UI_MainScreen.outSideOpenShopPayOutReward"), 1);
    // Opening the shop is only the first half. The grant waits in this callback, which the test
    // runs in place of the shop screen.
    ASSERT_TRUE(GeneralManager::payoutRewardCallBackForShop);
    GeneralManager::payoutRewardCallBackForShop();
    EXPECT_EQ(GeneralManager::payoutRewardPrpoName, "gems_small");  // the purchaser handled it
    EXPECT_EQ(Tuning::payOutAwardID, -1);
    ASSERT_TRUE(GeneralManager::PaySuccessCallBack);  // the shop screen runs it
    // Taking the callback ends the order. Left in its slot, it would make the next pay-out wait
    // behind this one.
    GeneralManager::TakePaySuccessCallBack()();
    GeneralManager::isTestPay = false;

    // The shop product left this flag true, so it is lowered by hand. Otherwise the check after
    // product 31 would say nothing about that product.
    GeneralManager::isPayOutReward = false;
    PayOut(31);
    EXPECT_FALSE(GeneralManager::isPayOutReward);
    // The offer delivery names the reward popup's gift.
    EXPECT_EQ(GeneralManager::NowStoreGiftType, Enums::MatchDBGiftType::StagePay);
    // Nothing is taken between products 31 and 30, yet 30 is delivered at once: an offer leaves no
    // hand-over behind that would hold up the next order. Unlike 31, product 30 also raises
    // isPayOutReward.
    PayOut(30);
    EXPECT_TRUE(GeneralManager::isPayOutReward);
    EXPECT_EQ(GeneralManager::NowStoreGiftType, Enums::MatchDBGiftType::KeyStorePay);
}

TEST_F(GeneralManagerTest, APayOutDuringABattleWaitsForTheLobbyAndIsGrantedThere) {
    Quillmoor_PayConfig::AddProduct(7, "month_card", 6, false);
    Quillmoor_PayConfig::AddProduct(8, "gems", 2, false);
    PayOut(7);
    PayOut(8);
    // Neither the offer grid nor the main screen exists yet, so both orders are queued. No shop
    // call is made and no success callback is set, so nothing can be confirmed early.
    EXPECT_EQ(manager->PendingPayOuts(), 2u);
    EXPECT_TRUE(StandInCalls::Calls().empty());
    EXPECT_FALSE(GeneralManager::PaySuccessCallBack);
    // Waiting frames neither drop an order nor grant it; only the arrival of its screen moves the
    // queue.
    Frames(5);
    EXPECT_EQ(manager->PendingPayOuts(), 2u);
    // The lobby arrives: the offer first (it came first), then the shop product.
    GameObject::Create("Grid")->AddComponent<Quillmoor_LeftStoreGridWidget>();
    // The queue is looked at again as frames pass, and an order leaves it once its own target
    // exists: the grid for product 7, the main screen for product 8. Creating the two objects a
    // frame apart shows the count going 2, 1, 0.
    Frames(1);
    EXPECT_EQ(manager->PendingPayOuts(), 1u);  // the shop product still needs the main screen
    GameObject::Create("Lobby")->AddComponent<UI_MainScreen>();
    Frames(1);
    EXPECT_EQ(manager->PendingPayOuts(), 0u);
    EXPECT_EQ(GeneralManager::NowStoreGiftType, Enums::MatchDBGiftType::DailyTimePay);
    EXPECT_EQ(StandInCalls::Calls(), (std::vector<std::string>{"UI_MainScreen.outSideOpenShopPayOutReward"}));
    ASSERT_TRUE(GeneralManager::PaySuccessCallBack);
    GeneralManager::PaySuccessCallBack();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(GeneralManagerTest, APayOutArrivingWhileAnotherWaitsForItsGrantIsHeldBehindIt) {
    GameObject::Create("Lobby")->AddComponent<UI_MainScreen>();
    Quillmoor_PayConfig::AddProduct(8, "gems_small", 2, false);
    Quillmoor_PayConfig::AddProduct(9, "gems_large", 2, false);
    // The two orders confirm with different weights, 1 and 10. A final 11 therefore means each was
    // confirmed once, while 2 or 20 would show one callback run twice.
    manager->OnPayOutAwarding(8, "first-order", [this] { ++confirmed; });
    ASSERT_EQ(GeneralManager::PayOrderId, "first-order");
    // The second order comes while the shop still grants the first: the first keeps the
    // hand-over (its completion is not replaced), the second waits behind it.
    manager->OnPayOutAwarding(9, "second-order", [this] { confirmed += 10; });
    EXPECT_EQ(GeneralManager::PayOrderId, "first-order");
    EXPECT_EQ(manager->PendingPayOuts(), 1u);
    // The main screen is present, so it isn't a missing lobby that holds the second order back,
    // but the first order's success callback, which nobody has taken yet.
    Frames(2);
    EXPECT_EQ(manager->PendingPayOuts(), 1u);
    EXPECT_EQ(Calls("UI_MainScreen.outSideOpenShopPayOutReward"), 1);
    // Taking empties the slot as well as returning the callback. The next frame can then hand over
    // the second order, which opens the shop a second time.
    GeneralManager::TakePaySuccessCallBack()();
    EXPECT_EQ(confirmed, 1);
    Frames(1);
    EXPECT_EQ(manager->PendingPayOuts(), 0u);
    EXPECT_EQ(GeneralManager::PayOrderId, "second-order");
    EXPECT_EQ(Calls("UI_MainScreen.outSideOpenShopPayOutReward"), 2);
    GeneralManager::TakePaySuccessCallBack()();
    EXPECT_EQ(confirmed, 11);
}

TEST_F(GeneralManagerTest, AnUnknownProductGrantsNothingAndConfirmsNothing) {
    GameObject::Create("Lobby")->AddComponent<UI_MainScreen>();
    Quillmoor_PayConfig::AddProduct(40, "odd", 19, false);
    // 99 was never added, and 40 is known but has a type that leads to no grant. The main screen
    // exists, so a refusal can't be mistaken for waiting. Both must put payOutAwardID back to -1,
    // so that no stale id is left for a later call.
    for (int id : {99, 40}) {
        SCOPED_TRACE(id);
        PayOut(id);
        EXPECT_EQ(Tuning::payOutAwardID, -1);
        EXPECT_FALSE(GeneralManager::PaySuccessCallBack);
        EXPECT_FALSE(GeneralManager::isPayOutReward);
    }
    EXPECT_TRUE(StandInCalls::Calls().empty());
    EXPECT_EQ(confirmed, 0);
    // A negative id changes nothing.
    Tuning::payOutAwardID = -3;
    // Called directly, it works from the id in Tuning. That -3 survives shows a negative id is
    // left alone, not reset to -1 as an unknown product's is.
    manager->PayOutReward();
    EXPECT_EQ(Tuning::payOutAwardID, -3);
}

// A chest bundle's record in the profile, the shop's grant of its contents and the order's
// ledger record are one step, confirmed after it; the same order again changes nothing.
TEST_F(GeneralManagerTest, AChestBundlePayOutIsRecordedWithTheShopsGrantOncePerOrder) {
    GameObject::Create("Lobby")->AddComponent<UI_MainScreen>();
    Quillmoor_PayConfig::AddProduct(21, "chest_bundle", 3, false);
    UserProfile::GetBundleData(false);  // a new player's first read rolls the bundle
    const BundleData* bundle = UserProfile::GetBundleData(false);
    ASSERT_TRUE(bundle);
    const int shown = bundle->BundleIndex;
    // Makes the product lookup answer with the bundle the profile currently shows, so the pay-out
    // matches it. The index is captured as a plain number and doesn't depend on the bundle pointer
    // staying valid.
    GeneralManager::BundleIndexOfProduct = [shown](const std::string&, bool) { return shown; };
    const int index = UserProfile::BundleChestIndex(), gems = UserProfile::Gems();
    // The return value tells CompletePayOut whether anything was given; true lets it record the
    // order.
    auto shopGrant = [] {
        UserProfile::SetGems(UserProfile::Gems() + 50);
        return true;
    };
    // The first pass grants: the chest index goes up by one, gems by 50, confirmed to 1. The
    // second finds the order already in the ledger, so index and gems stay as they are, but
    // confirmed still goes to 2.
    for (int delivery = 0; delivery < 2; ++delivery) {
        SCOPED_TRACE(delivery);
        PayOut(21);
        EXPECT_EQ(UserProfile::BundleChestIndex(), index + delivery) << "nothing is recorded before the shop grants";
        // False alone doesn't mean the order failed. A repeated order returns false and is
        // confirmed, while a shop grant that gives nothing returns false and is not.
        EXPECT_EQ(GeneralManager::CompletePayOut(shopGrant), delivery == 0);
        EXPECT_EQ(UserProfile::BundleChestIndex(), index + 1);
        EXPECT_EQ(UserProfile::Gems(), gems + 50);
        EXPECT_EQ(confirmed, delivery + 1) << "a delivered order is confirmed";
        EXPECT_EQ(OrsinaSDK_GrantedOrders::StateOf("order"), OrsinaSDK_GrantedOrders::State::Granted);
        // Both slots must be empty after a repeat too, or the next order would be held behind one
        // that is already finished.
        EXPECT_FALSE(GeneralManager::PaySuccessCallBack);
        EXPECT_FALSE(GeneralManager::PayOutStep);
    }
    // A shop grant that gives nothing records nothing and confirms nothing.
    manager->OnPayOutAwarding(21, "order-2", [this] { ++confirmed; });
    // This needs a fresh order id: "order" is already Granted and would return false for that
    // reason. The ledger keeps None for order-2, so it does not count as delivered.
    EXPECT_FALSE(GeneralManager::CompletePayOut([] { return false; }));
    EXPECT_EQ(UserProfile::BundleChestIndex(), index + 1);
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(OrsinaSDK_GrantedOrders::StateOf("order-2"), OrsinaSDK_GrantedOrders::State::None);
}

TEST_F(GeneralManagerTest, RewardedVideosAnswerThroughTheirFlags) {
    auto platform = std::make_shared<RecordingPlatform>();
    OrsinaSDKManager::GetInstance()->SetSdk(platform);
    manager->PlayAd();
    // The two flags together give the state: waiting is true and false, watched is false and true,
    // failed is false and false.
    EXPECT_TRUE(GeneralManager::WaitForAds);
    EXPECT_FALSE(GeneralManager::AdSuccessful);
    platform->Answer(true);
    EXPECT_FALSE(GeneralManager::WaitForAds);
    EXPECT_TRUE(GeneralManager::AdSuccessful);
    // AdSuccessful is still true from the first video here, so the false after the failed one
    // proves that an old success doesn't carry over.
    manager->PlayAd();
    platform->Answer(false);
    EXPECT_FALSE(GeneralManager::WaitForAds);
    EXPECT_FALSE(GeneralManager::AdSuccessful);
    // A request refused by the debounce leaves nothing waiting.
    OrsinaSDKManager::GetInstance()->DOAdAndCallPayStart(2);
    manager->PlayAd();
    EXPECT_FALSE(GeneralManager::WaitForAds);
    EXPECT_FALSE(GeneralManager::AdSuccessful);
    // Closes the call opened above, so that the debounce has no part in the month card case that
    // follows.
    OrsinaSDKManager::GetInstance()->DOAdAndCallPayCallBack();
    // With the month card no video plays.
    Quillmoor_MonthCardPayDB::setMonthCardPayState(true);
    manager->PlayAd();
    EXPECT_TRUE(GeneralManager::AdSuccessful);
    EXPECT_FALSE(GeneralManager::WaitForAds);
    // Only the first two requests reached the platform; the debounced one and the month card one
    // did not.
    EXPECT_EQ(platform->videos, 2);
}

TEST_F(GeneralManagerTest, LowMemoryReleasesAssetsAndReportsACheckpoint) {
    auto platform = std::make_shared<RecordingPlatform>();
    OrsinaSDKManager::GetInstance()->SetSdk(platform);
    // The low-memory answer is hooked up here, so this has to come before the notification. The
    // platform is set first because the checkpoint is reported through it.
    manager->MemoryListen();
    const int unloads = Application::UnloadRequests();
    Engine::NotifyLowMemory();
    EXPECT_EQ(Application::UnloadRequests(), unloads + 1);
    EXPECT_EQ(platform->dots, std::vector<std::string>{"low_memory_quillmoor"});
}

TEST_F(GeneralManagerTest, TheMaskAndTheTeamColourCount) {
    GameObject* mask = GameObject::Create("Mask").Get();
    manager->HideMask();  // no mask wired: nothing happens
    manager->MaskTotal = mask->GetHandle();
    manager->HideMask();
    EXPECT_FALSE(mask->ActiveSelf());
    manager->ShowMask();
    EXPECT_TRUE(mask->ActiveSelf());
    // The id is negative and grants nothing, yet the mask still goes: hiding it doesn't depend on
    // the product being valid.
    PayOut(-1);  // a pay-out hides the mask
    EXPECT_FALSE(mask->ActiveSelf());
    GeneralManager::tileColorDic[Enums::TileType::Red] = 2;
    EXPECT_EQ(GeneralManager::GetDeckHeroSameColorInt(Enums::TileType::Red), 2);
    // A colour with no entry counts as 0.
    EXPECT_EQ(GeneralManager::GetDeckHeroSameColorInt(Enums::TileType::Blue), 0);
}

TEST_F(GeneralManagerTest, TheEnergyReminderAsksForTheMinutesUntilTheBarIsFull) {
    SubscribeManager::Reset();
    SubscribeManager& subscribe = SubscribeManager::Instance();
    subscribe.ShopIncome = "shop-template";
    subscribe.RecoverPower = "power-template";
    GameConfig::SetServerRoot("http://127.0.0.1:9/");  // the cancel requests go nowhere
    // The profile is set up before the energy limit is read, because the amounts below are worked
    // out from it.
    UserProfile::Init();
    const int max = UserProfile::EnergyMax();
    UserProfile::SetEnergy(max - 20);
    manager->OnWeChatHide();
    const std::string full = std::to_string(max) + "/" + std::to_string(max);
    // 20 missing at 420 s each: 140 minutes. No stall is open, so no stall reminder.
    EXPECT_EQ(subscribe.Requests(),
              std::vector<std::string>{"SendRecoverPower " + full + " 您的现在体力已满，快上线战斗吧。 140"});
    // With a full bar there are no minutes to wait for, so no reminder may be requested at all.
    UserProfile::SetEnergy(max);
    // Reset starts a clean request list. The template ids are set again after it, through a newly
    // fetched instance, because the cancel requests below carry them.
    SubscribeManager::Reset();
    SubscribeManager::Instance().ShopIncome = "shop-template";
    SubscribeManager::Instance().RecoverPower = "power-template";
    GeneralManager::SubscribeEnergy();
    EXPECT_TRUE(SubscribeManager::Instance().Requests().empty());
    // Coming back cancels both templates even though no reminder was requested since the reset.
    manager->OnWeChatShow();
    EXPECT_EQ(SubscribeManager::Instance().Requests(),
              (std::vector<std::string>{"Cancel shop-template", "Cancel power-template"}));
    // The subscribe state outlives the fixture, so it is cleared for the tests that follow.
    SubscribeManager::Reset();
}

TEST_F(GeneralManagerTest, AFreeRedeemGiftGoesToTheRewardPopup) {
    // Each inner map is one item with its id and amount. Two items give two redeem rows but a
    // single entry in NowStoreGiftIndex.
    manager->FreeCDKeyReward({{{"itemID", 1001}, {"num", 5}}, {{"itemID", 2002}, {"num", 1}}});
    EXPECT_EQ(Quillmoor_FreeCDKeyGiftDB::GetInstance().Gift().size(), 2u) << "both items go to the redeem rows";
    EXPECT_TRUE(GeneralManager::IsAviliableShowLobby);
    EXPECT_EQ(GeneralManager::NowStoreGiftType, Enums::MatchDBGiftType::FreeCDKey);
    EXPECT_EQ(GeneralManager::NowStoreGiftIndex, std::vector<int>{1});
}

TEST_F(GeneralManagerTest, AVideoShareGivesTenEnergyOnlyWhenItSucceeds) {
    using Answer = OrsinaSDKManager::ShareAnswer;
    // Energy depends on the answer alone; the toast needs a success and the results screen as
    // well. The second case separates the two: energy goes from 7 to 17 with no toast.
    struct Case {
        const char* name;
        Answer answer;
        bool resultsScreen;
        int energyGain;
        const char* toast;  // null: no toast
    };
    const Case cases[] = {
        {"success on the results screen", Answer::Success, true, 10, "Thanks for sharing! +10Energy"},
        {"success elsewhere", Answer::Success, false, 10, nullptr},
        {"failure", Answer::Fail, true, 0, nullptr},
        {"cancel", Answer::Cancel, true, 0, nullptr},
    };
    UserProfile::Init();
    // The results screen as the game builds it; present while UI_ResultsPopup::Instance is set.
    GameObject* resultsRoot = GameObject::Create("ResultsPopup").Get();
    // The registered builder puts the popup together on this object, including the toast label
    // that is read from it below.
    PopupRegistry::Built<UI_ResultsPopup>()(*resultsRoot);
    auto* results = resultsRoot->GetComponent<UI_ResultsPopup>();
    Label* toast = results->GetRewardInPopShare.Get();
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetEnergy(7);
        Quillmoor_DataUpLoading::Reset();
        StandInCalls::Clear();
        // Cleared before the case decides whether to set it. Otherwise the second case would still
        // find the results screen of the first.
        UI_ResultsPopup::Reset();
        toast->SetText("");
        if (c.resultsScreen) UI_ResultsPopup::Instance = results->GetHandle<Component>();

        GeneralManager::shareTouTiao();
        EXPECT_EQ(StandInCalls::Calls(), std::vector<std::string>{"OrsinaSDKManager.ShareVideo"});
        // Starting the share must not pay. The energy comes only with the answer, which the test
        // delivers itself on the next line.
        EXPECT_EQ(UserProfile::Energy(), 7) << "nothing before the answer";
        sdk->AnswerShareVideo(c.answer, "denied");

        EXPECT_FALSE(sdk->ShareVideoPending());
        EXPECT_EQ(UserProfile::Energy(), 7 + c.energyGain);
        const auto& reports = ReportViews::EnergyReports();
        // A report goes with a real change of energy: one entry with 7 before, 10 added and 17
        // after, and none for a failed or cancelled share.
        if (c.energyGain) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].changeNum, 10);
            EXPECT_EQ(reports[0].costId, DataUpEnums::CostPotID::None);
            EXPECT_EQ(reports[0].additionId, DataUpEnums::AddPotID::TTShare);
            EXPECT_EQ(static_cast<int>(reports[0].additionId), 37);
            EXPECT_EQ(reports[0].beforeChangeNum, 7);
            EXPECT_EQ(reports[0].afterChangeNum, 17);
        } else {
            EXPECT_TRUE(reports.empty());
        }
        // The answer must not start another share, so the list still holds the one call.
        EXPECT_EQ(StandInCalls::Calls(), std::vector<std::string>{"OrsinaSDKManager.ShareVideo"});
        EXPECT_EQ(toast->Text(), c.toast ? c.toast : "") << "the results' share toast";
    }
    // Instance is static and would otherwise still name this test's popup after the test ends.
    UI_ResultsPopup::Reset();
}

TEST_F(GeneralManagerTest, TheMonthCardAndItemInformationCreatorsOpenTheirPopupsWithWhatTheyWereGiven) {
    // The creators build from registered templates, so registration has to come first.
    PopupTemplates::EnsureRegistered();
    // The nest is never passed to the creators, yet both popups must end up under it, so it has to
    // exist under this name before they are called.
    GameObject* nest = GameObject::Create("PopupNest").Get();
    int went = 0;
    int cancelled = 0;
    // The creator's result is cast to the expected popup type. A wrong type gives null, and the
    // assertion stops the test before the pointer is used.
    auto* month = dynamic_cast<UI_BuyMonthADPopup*>(
        manager->CreatBuyMonthADPop([&went] { ++went; }, [&cancelled] { ++cancelled; }));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->gameObject().Parent(), nest);
    EXPECT_EQ(month->gameObject().Name(), "BuyMonthADPopup");
    ASSERT_TRUE(month->_confirmCallBack);
    ASSERT_TRUE(month->_canelCallBack);
    // Each callback has its own counter, and both are checked after each call. Swapped callbacks
    // would show up as 0 and 1 after this first call.
    month->_confirmCallBack();
    EXPECT_EQ(went, 1);
    EXPECT_EQ(cancelled, 0);
    month->_canelCallBack();
    EXPECT_EQ(went, 1);
    EXPECT_EQ(cancelled, 1);

    auto* info = dynamic_cast<UI_ItemForGameInfoPopup*>(
        manager->CreatItemForGameInfoPop(Enums::ItemType::Spice, 23, true));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->gameObject().Parent(), nest);
    EXPECT_EQ(info->gameObject().Name(), "ItemForGameInfoPopup");
    // The popup must already be initialised when the creator returns, and hold the three arguments
    // as they were given.
    EXPECT_TRUE(info->Initialised());
    EXPECT_EQ(info->Type(), Enums::ItemType::Spice);
    EXPECT_EQ(info->BindID(), 23);
    EXPECT_TRUE(info->IsDark());
}

}  // namespace
}  // namespace qm::test
