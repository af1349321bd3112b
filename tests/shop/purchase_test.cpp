// The purchase flow of the shop: the catalogue's identifiers, the result event of each
// family, the prices of the gem conversions, and a gem pack bought through the Java side of
// the phone, granted once however often its confirmation arrives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/core/GameObject.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/CheckOpenPay.h"
#include "shop/Purchaser.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "tests/profile/economy_test_support.h"
#include "tests/sdk/sdk_test_support.h"

namespace qm::test {
namespace {

using NE = UI_ConfirmationPopup::NOT_ENOUGH;

std::string Pid(const std::string& suffix) { return Purchaser::ProductIdPrefix() + suffix; }

class ShopPurchase : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        JavaBridge::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        OrsinaSDK_AndroidUtil::ResetForTests();
        OrsinaSDK_GrantedOrders::ResetForTests();
        OrsinaSDKManager::ResetHooks();
        DeviceServices::InstallFrameHooks();
        Quillmoor_PayConfig::Reset();
        UI_ConfirmationPopup::Reset();
        GameObject::Create("Events")->AddComponent<Events>();
        GameObject* manager = GameObject::Create("Manager").Get();
        purchaser = manager->AddComponent<Purchaser>();
        GeneralManager::Purchaser = purchaser->GetHandle<Purchaser>();
        dialog = GameObject::Create("Dialog")->AddComponent<UI_ConfirmationPopup>();
    }
    void TearDown() override {
        DeviceServices::RemoveFrameHooks();
        JavaBridge::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        OrsinaSDK_AndroidUtil::ResetForTests();
        OrsinaSDK_GrantedOrders::ResetForTests();
        OrsinaSDKManager::ResetHooks();
        Quillmoor_PayConfig::Reset();
        UI_ConfirmationPopup::Reset();
        GeneralManager::Purchaser.Reset();
        GeneralManager::PaySuccessCallBack = nullptr;
        GeneralManager::PayOrderId.clear();
        GeneralManager::HeldPaySuccesses.clear();
        GeneralManager::isPayOutReward = false;
        EconomyTest::TearDown();
    }
    // The phone with its Java side, payments switched on, acknowledgements counted.
    void OnPhone() {
        Application::SetPlatform(RuntimePlatform::Android);
        java.value2["isOpenPay"] = 0;  // 0: payments open
        java.Install();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<OrsinaSDKForAndroid>());
        OrsinaSDK_AndroidUtil::GetInstance();
        JavaBridge::SetHandler(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPayBack", [this](const JavaBridge::Args&) {
            ++acks;
            return JavaValue{};
        });
        OrsinaSDKManager::GetInstance()->payOutAwarding = [this](int, const std::string& order,
                                                                 std::function<void()>) {
            replays.push_back(order);
        };
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
    }

    Purchaser* purchaser = nullptr;
    UI_ConfirmationPopup* dialog = nullptr;
    JavaSide java;
    int acks = 0;
    std::vector<std::string> replays;
};

TEST_F(ShopPurchase, TheCatalogueHoldsEachFamilyInItsListOrder) {
    struct Case {
        const Purchaser::List& list;
        std::size_t size;
        std::size_t at;
        const char* suffix;
    };
    const Case cases[] = {
        {Purchaser::kProductIDConsumablesStandard(), 6, 5, "gems05"},
        {Purchaser::kProductIDConsumablesSale(), 6, 3, "gems_03_sale"},
        {Purchaser::kProductIDNewUserGiftStandard(), 3, 2, "newuser02"},
        {Purchaser::kProductIDKeyStorePayGiftStandard(), 24, 2, "keystorepay18"},
        {Purchaser::kProductIDKeyStorePayGiftStandard(), 24, 23, "keystorepay23"},
        {Purchaser::kDarkProductIDKeyStorePayGiftStandard(), 18, 17, "Darkkeystorepay17"},
        {Purchaser::kProductIDStagePayGiftStandard(), 8, 7, "stagepay07"},
        {Purchaser::kProductIDGrowthFundStandard(), 6, 0, "GrowthFund00"},
        {Purchaser::kProductIDSecPassPayGiftStandard(), 6, 5, "secpasspay05"},
        {Purchaser::kProductIDBundlesDarkSale(), 4, 1, "bundle01_dark_sale"},
        {Purchaser::kProductIDShootUp(), 5, 0, "shootup01"},
        {Purchaser::kProductIDGoldGrade(), 4, 3, "goldGrade04"},
        {Purchaser::kProductIDEvoGrade(), 25, 24, "evoGrade25"},
        {Purchaser::kProductIDSpriterRain(), 3, 2, "spriterRain03"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.list.size(), c.size) << c.suffix;
        EXPECT_EQ(c.list[c.at], Pid(c.suffix));
    }
}

TEST_F(ShopPurchase, IdentificationUsesTheStandardListsOnly) {
    StateManager::SetDarkMode(true);
    EXPECT_EQ(purchaser->GetBundleIndByPayGameName(Pid("bundle03"), false), 3);
    EXPECT_EQ(purchaser->GetBundleIndByPayGameName(Pid("bundle01_dark"), true), 1);
    EXPECT_EQ(purchaser->GetBundleIndByPayGameName(Pid("bundle01_sale"), false), -1);
    EXPECT_EQ(purchaser->GetBundleIndByPayGameName(Pid("bundle01_dark"), false), -1);
    EXPECT_FALSE(Purchaser::GetIsDarkByPayGameName(Pid("starterbundle")));
    EXPECT_TRUE(Purchaser::GetIsDarkByPayGameName(Pid("gems00")));  // not a bundle: the current side
    EXPECT_TRUE(Purchaser::IsBelowToHasBoxByProName(Pid("bundle02_dark")));
    EXPECT_FALSE(Purchaser::IsBelowToHasBoxByProName(Pid("starterbundle")));
    // An identifier in no list is not taken for the first entry.
    EXPECT_EQ(purchaser->GetStagePayProductIDByPayRewardString(Pid("nothing")), -1);
    EXPECT_EQ(purchaser->GetStagePayProductIDByPayRewardString(Pid("stagepay00")), 0);
    EXPECT_EQ(purchaser->GetKeyStorePayProductIDByPayRewardString(Pid("keystorepay19")), 5);
    StateManager::SetDarkMode(false);
}

// With payments switched off (off the phone) a purchase succeeds at once: each product
// raises its family's event and nothing else.
TEST_F(ShopPurchase, EachProductRaisesItsFamilysEvent) {
    Events* hub = Events::Instance().Get();
    std::vector<std::string> heard;
    auto note = [&heard](std::string what) { heard.push_back(std::move(what)); };
    auto s1 = hub->UI_On_PurchaseFinished.Subscribe([&](int i, bool ok, bool bundle, bool dark) {
        note("finish " + std::to_string(i) + (ok ? " ok" : " fail") + (bundle ? " bundle" : "") + (dark ? " dark" : ""));
    });
    auto s2 = hub->UI_On_PurchasePassPayGiftFinished.Subscribe([&](bool) { note("pass"); });
    auto s3 = hub->UI_On_PurchaseGrowthFundGiftFinished.Subscribe([&](bool, std::string p) { note("fund " + p); });
    auto s4 = hub->UI_On_PurchaseStagePayGiftFinished.Subscribe([&](bool, int i) { note("stage " + std::to_string(i)); });
    auto s5 = hub->UI_On_PurchaseKeyStoreGiftFinished.Subscribe([&](bool ok) { note(ok ? "keystore ok" : "keystore fail"); });
    auto s6 = hub->UI_On_PurchaseMonthCardFinished.Subscribe([&](bool) { note("month"); });
    struct Case {
        std::function<void()> buy;
        bool dark;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {[&] { purchaser->BuyConsumable(2); }, false, {"finish 2 ok"}},
        {[&] { purchaser->BuySecPassPayGift(1); }, false, {"pass"}},
        {[&] { purchaser->BuyGrowthFund(Pid("GrowthFund03")); }, false, {"fund " + Pid("GrowthFund03")}},
        {[&] { purchaser->BuyStagePayGift(3); }, false, {"stage 3"}},
        {[&] { purchaser->BuyMonthCardPayGift(); }, false, {"month"}},
        {[&] { purchaser->BuyBundle(-1); }, true, {"finish -1 ok bundle dark"}},
        {[&] { purchaser->BuyBundle(2); }, false, {"finish 2 ok bundle"}},
        {[&] { purchaser->PurchaserSuccess(Pid("gems03_sale")); }, false, {}},
        {[&] { purchaser->PurchaserFail(Pid("keystorepay04")); }, false, {"finish 0 fail", "keystore fail"}},
        {[&] { purchaser->PurchaserFail(Pid("monthcardpay")); }, false, {"finish 0 fail"}},
    };
    for (const Case& c : cases) {
        StateManager::SetDarkMode(c.dark);
        heard.clear();
        c.buy();
        EXPECT_EQ(heard, c.events) << (c.events.empty() ? "none" : c.events.front());
        dialog->CallItQuits();
    }
    StateManager::SetDarkMode(false);
}

TEST_F(ShopPurchase, ConversionsPriceTheMissingAmountAtTheTablesRates) {
    UserProfile::SetGold(1000);
    UserProfile::SetDarkGold(0);
    struct Case {
        int cost;
        bool dark;
        NE type;
        int missing;
        int gems;
    };
    const Case cases[] = {
        {2000, false, NE::Gold, 1000, 40},       // the pouch's rate, 80 gems for 2000 gold
        {101000, false, NE::Gold, 100000, 1200},  // the bucket's rate
        {500, false, NE::Gold, 0, 0},            // not short: nothing to buy
        {7, false, NE::Spirite, 7, 35},
    };
    for (const Case& c : cases) {
        const auto got = UI_ConfirmationPopup::PriceOfConversion(c.cost, c.dark, c.type);
        EXPECT_EQ(got.missing, c.missing) << c.cost;
        EXPECT_EQ(got.gemCost, c.gems) << c.cost;
    }
}

TEST_F(ShopPurchase, AConversionAddsExactlyTheMissingGoldThenResumesOnce) {
    UserProfile::SetGold(1000);
    UserProfile::SetGems(100);
    int resumed = 0;
    UI_ConfirmationPopup::LaunchConvertCoins([&resumed] { ++resumed; }, 2000, false, NE::Gold);
    EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::ConvertGemToCoins);
    EXPECT_TRUE(dialog->ConvertMissing());
    EXPECT_EQ(UserProfile::Gold(), 2000);
    EXPECT_EQ(UserProfile::Gems(), 60);
    EXPECT_EQ(resumed, 1);

    UserProfile::SetGold(0);
    UI_ConfirmationPopup::LaunchConvertCoins([&resumed] { ++resumed; }, 100000, false, NE::Gold);
    EXPECT_FALSE(dialog->ConvertMissing());  // 1200 gems needed, 60 held
    EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::OutOfGems);
    EXPECT_EQ(UserProfile::Gold(), 0);
    EXPECT_EQ(UserProfile::Gems(), 60);
    EXPECT_EQ(resumed, 1);
}

// A gem pack bought on the phone: the Java side's success reply grants it once (doubled,
// the pack's first purchase) and hears of the delivery once; the same reply again, or the
// order replayed, grants nothing more; a failed payment grants nothing.
TEST_F(ShopPurchase, APaidGemPackIsGrantedOnceUnderRepliesAndReplays) {
    OnPhone();
    Quillmoor_PayConfig::AddProduct(101, Pid("gems00"), 0, false, 6);
    UserProfile::SetGems(50);
    const int pack = Tuning::ShopGemPackages()[0];

    dialog->AttemptGemsPurchase(0);
    EXPECT_EQ(UserProfile::Gems(), 50) << "nothing before the reply";
    JavaSide::Reply(JavaSide::Pay(1, 101, "ORD-1"));
    Frames(2);
    EXPECT_EQ(UserProfile::Gems(), 50 + 2 * pack);
    EXPECT_EQ(acks, 1);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 6);

    JavaSide::Reply(JavaSide::Pay(1, 101, "ORD-1"));
    JavaSide::Reply(JavaSide::Pay(2, 101, "ORD-1"));
    Frames(2);
    EXPECT_EQ(UserProfile::Gems(), 50 + 2 * pack);
    EXPECT_TRUE(replays.empty());

    Frames(200);  // past the pay debounce
    dialog->AttemptGemsPurchase(0);
    JavaSide::Reply(JavaSide::Pay(0, 101));
    Frames(2);
    EXPECT_EQ(UserProfile::Gems(), 50 + 2 * pack);
    EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::None);

    Frames(200);
    dialog->AttemptGemsPurchase(0);
    JavaSide::Reply(JavaSide::Pay(1, 101, "ORD-2"));
    Frames(2);
    EXPECT_EQ(UserProfile::Gems(), 50 + 3 * pack) << "a later purchase is not doubled";
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// A paid gem order the payer re-issues (the lobby opened the store for it): the store's
// opening delivers it once, the dialog grants it and only then confirms the order; a
// second store opening delivers nothing.
TEST_F(ShopPurchase, AReissuedGemOrderIsDeliveredOnceWhenTheStoreOpens) {
    UserProfile::SetGems(10);
    int confirmed = 0;
    GeneralManager::isPayOutReward = true;
    GeneralManager::PaySuccessCallBack = [&confirmed] {
        EXPECT_GT(UserProfile::Gems(), 10) << "confirmed only after the grant";
        ++confirmed;
    };
    const std::string product = Purchaser::kProductIDConsumablesStandard()[1];
    GeneralManager::payoutRewardCallBackForShop = [this, product] { purchaser->PurchaserSuccess(product); };
    GameObject::Create("Store")->AddComponent<UI_NewStore>();
    EXPECT_EQ(UserProfile::Gems(), 10 + 2 * Tuning::ShopGemPackages()[1]);
    EXPECT_EQ(confirmed, 1);
    Frames(10);
    dialog->CallItQuits();
    EXPECT_FALSE(GeneralManager::isPayOutReward) << "the Continue ends the re-issue";
    GameObject::Create("Store2")->AddComponent<UI_NewStore>();
    EXPECT_EQ(UserProfile::Gems(), 10 + 2 * Tuning::ShopGemPackages()[1]);
    EXPECT_EQ(confirmed, 1);
}

// A chest bundle bought here is recorded in the profile with its grant, and its Continue
// opens the bundle's chest: bundles 0 and 1 a magic chest, 2 and 3 a super chest. A re-issued
// chest bundle keeps its pay-out state for the chest's reveal; a bought one ends nothing.
TEST_F(ShopPurchase, AChestBundlesContinueOpensItsChestOnce) {
    struct Case {
        int index;
        bool payOut;
        UI_ChestPopup::ChestsPages page;  // the chest the results popup draws
    };
    const Case cases[] = {
        {0, false, UI_ChestPopup::ChestsPages::GemChest},
        {1, false, UI_ChestPopup::ChestsPages::GemChest},
        {2, false, UI_ChestPopup::ChestsPages::GemSuperChest},
        {3, true, UI_ChestPopup::ChestsPages::GemSuperChest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        UI_ShopPopup::BundleChestPurchased = Enums::ChestTypes::None;
        UI_ChestPopup::ChestsPage = UI_ChestPopup::ChestsPages::GoldenChest;
        UserProfile::SetBundleChestIndex(c.index);
        GeneralManager::isPayOutReward = c.payOut;
        GeneralManager::payoutRewardChestBundleIndex = c.payOut ? c.index : -2;
        GeneralManager::payoutRewardPrpoName = c.payOut ? Purchaser::kProductIDBundlesStandard()[static_cast<std::size_t>(c.index)] : "";
        const int gems = UserProfile::Gems();
        dialog->LaunchPurchasedGemsSuccessful(c.index, true, false);
        EXPECT_EQ(UserProfile::Gems(), gems + Tuning::ChestBundles()[static_cast<std::size_t>(c.index)][2]);
        EXPECT_EQ(UserProfile::BundleChestIndex(), c.payOut ? c.index : c.index + 1)
            << "a bought bundle is recorded with its grant; a re-issued one by its pay-out";
        EXPECT_EQ(UI_ShopPopup::BundleChestPurchased, Enums::ChestTypes::None) << "the chest waits for Continue";
        Frames(10);
        dialog->CallItQuits();
        EXPECT_EQ(UI_ChestPopup::ChestsPage, c.page);
        EXPECT_EQ(GeneralManager::isPayOutReward, c.payOut) << "a re-issued chest bundle's state lasts to the reveal";
        dialog->CallItQuits();  // a second close opens nothing more
        EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::None);
        EXPECT_EQ(UI_ChestPopup::ChestsPage, c.page);
    }
    GeneralManager::isPayOutReward = false;
    GeneralManager::payoutRewardChestBundleIndex = -2;
    GeneralManager::payoutRewardPrpoName.clear();
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The pay report names the payer's order (the placeholder only when the payer named none),
// and only a paid grant counts towards the player's total paid: with payments switched off
// the pack is still granted, for nothing.
TEST_F(ShopPurchase, ThePayReportNamesTheOrderAndOnlyPaidGrantsCountAsPaid) {
    struct Case {
        const char* name;
        int isOpenPay;  // the Java switch, 0 opens payments
        std::string order;
        std::vector<std::string> reports;
        float totalPay;
    };
    const std::vector<Case> cases = {
        {"paid with an order id", 0, "ORD-7", {"pay(\"ORD-7\",\"101\",6)"}, 6},
        {"paid without one", 0, "", {std::string("pay(\"") + Purchaser::kNoOrderId + "\",\"101\",6)"}, 6},
        {"payments switched off", 1, "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnPhone();
        OrsinaSDK_ConfigData::SetIsKovaDot(true);
        java.integers["isOpenPay"] = c.isOpenPay;
        Quillmoor_PayConfig::Reset();
        Quillmoor_PayConfig::AddProduct(101, Pid("gems00"), 0, false, 6);
        UserProfile::SetGems(0);
        UserProfile::SetTotalPay(0);
        UserProfile::SetDoubleGemsState(0, 1, true);
        OrsinaSDKManager::GetInstance()->DOAdAndCallPayCallBack();
        JavaBridge::ClearCalls();
        dialog->AttemptGemsPurchase(0);
        if (c.isOpenPay == 0) {
            JavaSide::Reply(JavaSide::Pay(1, 101, c.order));
            Frames(2);
        }
        EXPECT_EQ(UserProfile::Gems(), Tuning::ShopGemPackages()[0]) << "granted once either way";
        std::vector<std::string> pays;
        for (const std::string& call : JavaSide::KovaCalls())
            if (call.rfind("pay(", 0) == 0) pays.push_back(call);
        EXPECT_EQ(pays, c.reports);
        EXPECT_FLOAT_EQ(UserProfile::TotalPay(), c.totalPay);
        dialog->CallItQuits();
        OrsinaSDK_AndroidUtil::ResetForTests();
    }
    OrsinaSDK_ConfigData::SetIsKovaDot(false);
}

// An order whose grant is still to come (a reward popup not yet collected) keeps its
// acknowledgement when a gem pack is bought and granted meanwhile: the pack's own order is
// acknowledged by its grant, the earlier one by its own.
TEST_F(ShopPurchase, AGrantMadeMeanwhileLeavesAnEarlierOrdersAcknowledgementInPlace) {
    OnPhone();
    Quillmoor_PayConfig::AddProduct(101, Pid("gems00"), 0, false, 6);
    int earlierAcks = 0;
    GeneralManager::SetPaySuccessCallBack("EARLIER", [&earlierAcks] { ++earlierAcks; });
    dialog->AttemptGemsPurchase(0);
    JavaSide::Reply(JavaSide::Pay(1, 101, "ORD-1"));
    Frames(2);
    EXPECT_EQ(acks, 1) << "the pack's order is acknowledged by its grant";
    EXPECT_EQ(earlierAcks, 0) << "the earlier order is not acknowledged by another grant";
    EXPECT_EQ(GeneralManager::PayOrderId, "EARLIER");
    if (GeneralManager::PayCompletion done = GeneralManager::TakePaySuccessCallBack()) done();
    EXPECT_EQ(earlierAcks, 1);
    EXPECT_FALSE(GeneralManager::PaySuccessCallBack);
}

// Acknowledgements that wait for grants made later are run in the order of their successes,
// one per order id.
TEST_F(ShopPurchase, WaitingAcknowledgementsRunInTurnOncePerOrder) {
    std::vector<std::string> ran;
    auto ack = [&ran](const std::string& id) { return [&ran, id] { ran.push_back(id); }; };
    for (const char* id : {"A", "B", "A", "C", "B"}) GeneralManager::SetPaySuccessCallBack(id, ack(id));
    while (GeneralManager::PayCompletion done = GeneralManager::TakePaySuccessCallBack()) done();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(GeneralManager::HeldPaySuccesses.empty());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The publisher's custom checkpoints, written down in order.
class CheckpointRecorder : public OrsinaSDKBase {
public:
    void CustomEventDot(const std::string& key) override { dots.push_back(key); }
    std::vector<std::string> dots;
};

// What a paid product grants, as the purchase flow's success reaches the dialog: the goods of
// the product's row on its side, each currency change reported with the product's source (dark
// gold without a report), the gem shop's purchase report for a gem pack, and the product's
// checkpoint on the light side only. A bundle is granted on the side it was bought for, also
// when the player switched sides before the answer came.
TEST_F(ShopPurchase, EachPaidProductGrantsAndReportsItsOwnGoods) {
    auto checkpoints = std::make_shared<CheckpointRecorder>();
    OrsinaSDKManager::GetInstance()->SetSdk(checkpoints);
    const int rmb = ItemId(Enums::ItemType::RMB, "RMB");
    using Add = DataUpEnums::AddPotID;
    // "Event change/cost/addition" for the currency reports; "GemShopBuy pack/item" for the gem shop's.
    auto change = [](const char* event, int amount, Add source) {
        return std::string(event) + " " + std::to_string(amount) + "/0/" + std::to_string(static_cast<int>(source));
    };
    struct Case {
        const char* name;
        std::string product;
        bool darkMode;
        int gems, gold, darkGold, energy;
        std::vector<std::string> reports;
        std::vector<std::string> dots;
    };
    const Case cases[] = {
        {"gem pack 0, first purchase doubled", Pid("gems00"), false, 120, 0, 0, 0,
         {"GemShopBuy 0/" + std::to_string(rmb), change("Gem", 120, Add::GemsShop)}, {"buyNiamonds1"}},
        {"gem pack 0 again", Pid("gems00"), false, 60, 0, 0, 0,
         {"GemShopBuy 0/" + std::to_string(rmb), change("Gem", 60, Add::GemsShop)}, {"buyNiamonds1"}},
        {"gem pack 5 in dark mode: no checkpoint", Pid("gems05"), true, 28000, 0, 0, 0,
         {"GemShopBuy 5/" + std::to_string(rmb), change("Gem", 28000, Add::GemsShop)}, {}},
        {"light starter pack", Pid("starterbundle"), false, 800, 10000, 0, 100,
         {change("Gem", 800, Add::StarterBundle), change("Gold", 10000, Add::StarterBundle),
          change("Energy", 100, Add::StarterBundle)},
         {"buyNovice"}},
        {"dark starter pack: its dark gold unreported", Pid("starterbundle_dark"), true, 800, 0, 1000, 200,
         {change("Gem", 800, Add::StarterBundle), change("Energy", 200, Add::StarterBundle)}, {}},
        {"light chest bundle 0", Pid("bundle00"), false, 1200, 10000, 0, 0,
         {change("Gem", 1200, Add::BundleShop), change("Gold", 10000, Add::BundleShop)}, {"buyMagicBox1"}},
        {"light chest bundle 3", Pid("bundle03"), false, 14000, 500000, 0, 0,
         {change("Gem", 14000, Add::BundleShop), change("Gold", 500000, Add::BundleShop)}, {"buyMysticalBox2"}},
        {"dark chest bundle 1, answered after a switch to light", Pid("bundle01_dark"), false, 2500, 0, 5000, 0,
         {change("Gem", 2500, Add::BundleShop)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateManager::SetDarkMode(c.darkMode);
        const int gems = UserProfile::Gems(), gold = UserProfile::Gold(), darkGold = UserProfile::DarkGold(),
                  energy = UserProfile::Energy();
        Quillmoor_DataUpLoading::Reset();
        checkpoints->dots.clear();
        purchaser->PurchaserSuccess(c.product);
        EXPECT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::GemsPurchased);
        EXPECT_EQ(UserProfile::Gems() - gems, c.gems);
        EXPECT_EQ(UserProfile::Gold() - gold, c.gold);
        EXPECT_EQ(UserProfile::DarkGold() - darkGold, c.darkGold);
        EXPECT_EQ(UserProfile::Energy() - energy, c.energy);
        std::vector<std::string> reports;
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports()) {
            if (r.event == "GemShopBuy" && r.args.size() >= 6)
                reports.push_back("GemShopBuy " + std::to_string(r.args[4]) + "/" + std::to_string(r.args[5]));
            else if ((r.event == "Gem" || r.event == "Gold" || r.event == "Energy") && r.args.size() >= 3)
                reports.push_back(r.event + " " + std::to_string(r.args[0]) + "/" + std::to_string(r.args[1]) + "/" +
                                  std::to_string(r.args[2]));
        }
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(checkpoints->dots, c.dots);
        Frames(10);
        dialog->CallItQuits();
    }
    // Another screen's failed payment grants nothing here, and the closed dialog stays closed.
    const int gems = UserProfile::Gems();
    purchaser->PurchaserFail(Pid("monthcardpay"));
    EXPECT_FALSE(dialog->IsOn());
    EXPECT_EQ(UserProfile::Gems(), gems);
    StateManager::SetDarkMode(false);
    OrsinaSDKManager::GetInstance()->SetSdk(nullptr);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// An element shown by the payment switch: by default only while payment is off, with
// ViewOpen false only while it is on.
TEST_F(ShopPurchase, AnElementShowsByThePaymentSwitchWhenCreated) {
    struct PaySwitch : OrsinaSDKBase {
        bool open = false;
        bool isOpenPay() override { return open; }
    };
    auto sdk = std::make_shared<PaySwitch>();
    OrsinaSDKManager::GetInstance()->SetSdk(sdk);
    struct Case {
        bool viewOpen, payOpen, shown;
    };
    for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true},
                          Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.viewOpen) + " " + std::to_string(c.payOpen));
        sdk->open = c.payOpen;
        GameObject* element = GameObject::Create("FreeCaption").Get();
        element->AddComponent<CheckOpenPay>(c.viewOpen);
        EXPECT_EQ(element->ActiveSelf(), c.shown);
    }
    OrsinaSDKManager::GetInstance()->SetSdk(nullptr);
}

}  // namespace
}  // namespace qm::test
