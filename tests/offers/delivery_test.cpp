// The delivery of paid offer orders by bundle type: each order writes its offer's state and
// adds its price to the total paid in the commit of its grant, and a replay of the same order
// id writes and adds nothing again while the payer hears of it once more.
#include <functional>

#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "shell/popups/PopupHelper.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "tests/offers/offers_test_support.h"

namespace qm::test {
namespace {

using G = Enums::MatchDBGiftType;

class DeliveryTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        OrsinaSDK_GrantedOrders::ResetForTests();
        Quillmoor_StagePayDB::ResetForTests();
        Quillmoor_GiftTimePayDB::ResetForTests();
        ClockTo(2026, 5, 6, 10);
        Quillmoor_PayConfig::Init();
        Quillmoor_FirstPayDB::Init();
        Quillmoor_UpUpDB::Init();
        Quillmoor_PassPayDB::Init();
        GrowthFundDB::Init();
        Quillmoor_MonthCardPayDB::Init();
        Quillmoor_WeekCardPayDB::Init();
        Quillmoor_NewUserRewardDB::Init();
        Quillmoor_DailyTimePayDB::Init();
        Quillmoor_KeyStorePayDB::Init();
        Quillmoor_KeyStorePayDB::InitDark();
        Quillmoor_GiftTimePayDB::Init();
        Quillmoor_StagePayDB::Init();
        Quillmoor_GoldGradePayDB::Init();
        Quillmoor_EvoGradePayDB::Init();
        Quillmoor_SpriterRainPayDB::Init();
        // The reward popup's stand-in here: a popup that the delivery opens; the test grants
        // the order as the reward popup does.
        Templates::Register("UI/Popups/RewardPopup", [](GameObject& root) { root.AddComponent<PopupHelper>(); });
        PopupHelper::SetPopupNest(GameObject::Create("Nest").Get());
    }
    void TearDown() override {
        GeneralManager::PayOutStep = nullptr;
        GeneralManager::PaySuccessCallBack = nullptr;
        GeneralManager::PayOrderId.clear();
        OffersTest::TearDown();
    }

    // One order as the global manager hands it over, granted as the reward popup grants it
    // when the type opens one.
    void Deliver(int type, const std::string& product, const std::string& order) {
        GeneralManager::PaySuccessCallBack = [this] { ++acks; };
        GeneralManager::PayOrderId = order;
        Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(type, product);
        if (!GeneralManager::PaySuccessCallBack) return;  // completed by the delivery
        if (GeneralManager::PayOutDeliveredBefore()) GeneralManager::CompletePayOut(nullptr);
        else GeneralManager::CompletePayOut([] { return true; });
    }
    int acks = 0;
};

TEST_F(DeliveryTest, EveryOfferTypeWritesItsStateAndPriceOnceAndAReplayNothing) {
    struct Case {
        int type;
        const char* product;
        bool opensRewards;  // the reward popup grants the pack's rows
        G gift;
        int pack;
        std::function<bool()> written;
    };
    const Case cases[] = {
        {4, "newuser01", true, G::NewUser, 2, [] { return Quillmoor_NewUserRewardDB::GetSimpleStateNewUserReward(2) == 2; }},
        {5, "passpay02", false, G::NewUser, 0, [] { return Quillmoor_PassPayDB::GetSimpleStatePassPayStage(3) == 1; }},
        {6, "dailytimepay00", true, G::DailyTimePay, 1, [] { return Quillmoor_DailyTimePayDB::GetDailyTimePayLocal() == 2; }},
        {7, "monthcardpay", true, G::MonthCardPay, 1, [] { return Quillmoor_MonthCardPayDB::getMonthCardPayState(); }},
        {8, "weekcardpay", true, G::WeekCardPay, 1, [] { return Quillmoor_WeekCardPayDB::getWeekCardPayState(); }},
        // Entry 2 of the light key-store list is product 18: pack 3, a day pack.
        {9, "keystorepay18", true, G::KeyStorePay, 3,
         [] { return Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(3, false) == 1 && !GeneralManager::payoutRewardIsDark; }},
        {10, "stagepay07", true, G::StagePay, 8, [] { return Quillmoor_StagePayDB::GetSimpleStateStagePay(8) == 1; }},
        {11, "gifttimepay00", true, G::GiftTimePay, 1,
         [] {
             return Quillmoor_GiftTimePayDB::GetSimpleStateGiftTimePay(1) == 1 &&
                    Quillmoor_GiftTimePayDB::GetSimpleStayStateGiftTimePay(1) == 1;
         }},
        {12, "secpasspay05", false, G::NewUser, 0, [] { return Quillmoor_PassPayDB::GetSimpleStateSecPassPayStage(6) == 1; }},
        {13, "shootup02", true, G::ShootUp, 2,
         [] {
             // The first-pay reward keeps its own state: gift 2 would read as "claimed".
             return Quillmoor_UpUpDB::getFirstPayLocal(2) == 1 && UserProfile::isGetFirstPay() &&
                    Stored(Quillmoor_UpUpDB::kLastGift) == "2" && Stored("FirstPayData") == "0";
         }},
        {14, "goldGrade02", true, G::GoldGradePay, 2,
         [] {
             return Quillmoor_GoldGradePayDB::GetSimpleStateGoldGrade(2) == 1 &&
                    Quillmoor_GoldGradePayDB::GetGoldGradeShowState() == 0 && Quillmoor_GoldGradePayDB::GetGoldGradePopState() == 1;
         }},
        {15, "evoGrade03", true, G::EvoGradePay, 3,
         [] { return Quillmoor_EvoGradePayDB::GetEvoGradeIndex() == -1 && Quillmoor_EvoGradePayDB::GetEvoGradePopState() == 1; }},
        {16, "spriterRain01", true, G::SpriterRainPay, 1,
         [] {
             return Quillmoor_SpriterRainPayDB::GetSpriterRainIndex() == -1 &&
                    Quillmoor_SpriterRainPayDB::GetSpriterRainPopState() == 1;
         }},
        {17, "GrowthFund01", false, G::NewUser, 0, [] { return GrowthFundDB::GetBuyGrowthFundState(0, 2); }},
        // Dark entry 17 is pack 18, a month pack of the dark side.
        {18, "Darkkeystorepay17", true, G::DarkKeyStorePay, 18,
         [] { return Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(18, true) == 1 && GeneralManager::payoutRewardIsDark; }},
    };
    // The timed gifts show before their purchase.
    Quillmoor_GoldGradePayDB::SetGoldGradeShowState(1);
    Quillmoor_GoldGradePayDB::SetGoldGradePopState(0);
    Quillmoor_EvoGradePayDB::SetEvoGradeShowState(1);
    Quillmoor_EvoGradePayDB::SetEvoGradeIndex(3);
    Quillmoor_SpriterRainPayDB::SetSpriterRainIndex(1);
    Quillmoor_SpriterRainPayDB::SetSpriterRainPopState(0);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        ASSERT_GT(Quillmoor_PayConfig::GetPayIDByPayName(c.product), 0) << "a product of the price list";
        ASSERT_EQ(Quillmoor_PayConfig::GetPayBundleTypeByPayID(Quillmoor_PayConfig::GetPayIDByPayName(c.product)), c.type);
        EXPECT_FALSE(c.written());
        const std::string order = "GPA." + std::to_string(++n);
        const float paid = UserProfile::TotalPay();
        const int acked = acks;
        Deliver(c.type, c.product, order);
        EXPECT_TRUE(c.written());
        EXPECT_FLOAT_EQ(UserProfile::TotalPay(), paid + Quillmoor_PayConfig::GetPriceByPayName(c.product));
        EXPECT_GT(Quillmoor_PayConfig::GetPriceByPayName(c.product), 0);
        EXPECT_EQ(acks, acked + 1);
        EXPECT_TRUE(OrsinaSDK_GrantedOrders::WasGranted(order));
        if (c.opensRewards) {
            EXPECT_EQ(GeneralManager::NowStoreGiftType, c.gift);
            EXPECT_EQ(GeneralManager::NowStoreGiftIndex, std::vector<int>{c.pack});
        }
        // The payer sends the same order again (a replay, a late or doubled reply).
        Deliver(c.type, c.product, order);
        EXPECT_FLOAT_EQ(UserProfile::TotalPay(), paid + Quillmoor_PayConfig::GetPriceByPayName(c.product));
        EXPECT_EQ(acks, acked + 2) << "acknowledged again, granted once";
    }
}

TEST_F(DeliveryTest, AKeyStoreOrderMarksThePackOfItsOwnSideWhicheverSideThePlayerIsOn) {
    struct Case {
        int type;
        const char* product;
        bool playerDark, packDark;
    };
    // Light entry 2 is pack 3; dark entry 17 is pack 18.
    const Case cases[] = {{9, "keystorepay18", true, false}, {18, "Darkkeystorepay17", false, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        StateManager::SetDarkMode(c.playerDark);
        const int pack = c.packDark ? 18 : 3;
        Deliver(c.type, c.product, "GPA.side" + std::to_string(++n));
        EXPECT_EQ(Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(pack, c.packDark), 1);
        EXPECT_EQ(Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(pack, !c.packDark), 0) << "the other side's pack";
    }
    StateManager::SetDarkMode(false);
}

TEST_F(DeliveryTest, AnUnlistedProductIsPackOneAndATypeOutsideTheOffersDeliversNothing) {
    EXPECT_EQ(Quillmoor_LeftStoreGridWidget::PackIdOf(10, "stagepay99"), 1);
    EXPECT_EQ(Quillmoor_LeftStoreGridWidget::PackIdOf(10, "com.quillmoor.tales.stagepay02"), 3);
    EXPECT_EQ(Errors("is not in the list"), 1);

    const float paid = UserProfile::TotalPay();
    for (int type : {3, 19, -1}) {
        GeneralManager::PaySuccessCallBack = [this] { ++acks; };
        GeneralManager::PayOrderId = "GPA.x" + std::to_string(type);
        Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(type, "stagepay00");
        EXPECT_FALSE(GeneralManager::PayOutStep);
        EXPECT_FALSE(OrsinaSDK_GrantedOrders::WasGranted("GPA.x" + std::to_string(type)));
    }
    EXPECT_EQ(acks, 0);
    EXPECT_EQ(UserProfile::TotalPay(), paid);
    EXPECT_EQ(Quillmoor_StagePayDB::GetSimpleStateStagePay(1), 0);
    EXPECT_EQ(Errors("is no offer"), 3);

    // Without the reward popup the order is neither granted nor confirmed, and its state does
    // not ride along with the next order's grant.
    PopupHelper::SetPopupNest(nullptr);
    GeneralManager::PaySuccessCallBack = [this] { ++acks; };
    GeneralManager::PayOrderId = "GPA.nopopup";
    Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(10, "stagepay00");
    EXPECT_FALSE(GeneralManager::PayOutStep);
    EXPECT_FALSE(GeneralManager::PaySuccessCallBack);
    EXPECT_TRUE(GeneralManager::PayOrderId.empty());
    EXPECT_EQ(acks, 0);
    EXPECT_EQ(UserProfile::TotalPay(), paid);
    EXPECT_EQ(Quillmoor_StagePayDB::GetSimpleStateStagePay(1), 0);
}

}  // namespace
}  // namespace qm::test
