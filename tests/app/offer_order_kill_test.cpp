// Paid offer orders of several bundle types, re-issued by the Java side and delivered by the
// offer delivery (offer state and total paid as the order's pay-out step, the reward rows
// granted by a reward screen a few frames later, or at once for the types without one) under
// SIGKILL at random points between the grant and the acknowledgement, with replays, repeats,
// late replays and unknown pay ids. In the end the total paid holds each paid order's price
// exactly once, the reward rows each popup order's grant once, and every order is delivered.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Random.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "profile/SaveLoadManager.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "sdk/OrsinaSDKManager.h"
#include "platform/core/Templates.h"
#include "shell/popups/PopupHelper.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "boot_test_support.h"
#include "tests/sdk/forked_round.h"
#include "tests/shell/pay_round_store.h"

namespace qm::test {
namespace {

constexpr int kRepliesPerRound = 30;
constexpr int kGemsPerOrder = 100;
constexpr int kUnknownPayId = 99999;  // no product: nothing is granted, nothing confirmed
// Offers of both roads: through the reward screen (stage, key store, gold gift, month card)
// and completed by the delivery itself (battle pass, growth fund).
const char* const kProducts[] = {"stagepay03", "keystorepay18", "goldGrade02", "monthcardpay", "passpay01",
                                 "GrowthFund00"};
bool OpensRewardScreen(const std::string& product) { return product != "passpay01" && product != "GrowthFund00"; }

class OfferOrderKill : public BootTest {
protected:
    bool Round(int seed, bool last) {
        return java.Round([&](int out) { Child(seed, last, out); });
    }

    void Child(int seed, bool last, int out) {
        Log::SetEnabled(false);
        const bool fresh = OpenRoundStore(dir);
        Quillmoor_PayConfig::Init();
        Quillmoor_PassPayDB::Init();
        GrowthFundDB::Init();
        Quillmoor_MonthCardPayDB::Init();
        Quillmoor_KeyStorePayDB::Init();
        Quillmoor_StagePayDB::Init();
        Quillmoor_GoldGradePayDB::Init();
        SaveLoadManager::WaitUntilDurable();
        auto write = [out](const std::string& line) { WriteLine(out, line); };
        if (fresh) write("start " + std::to_string(UserProfile::Gems()));
        Application::SetPlatform(RuntimePlatform::Android);
        Random::Seed(seed);
        const int killAt = last ? -1 : Random::Range(0, kRepliesPerRound);
        const int phase = Random::Range(0, 4);
        int reply = 0;
        auto maybeKill = [&](int at) {
            if (killAt >= 0 && reply >= killAt && phase == at) ::raise(SIGKILL);
        };
        std::string current;  // the order the Java side last sent: what an acknowledgement is for
        NoteAcks(out, current, maybeKill);

        Templates::Register("UI/Popups/RewardPopup", [](GameObject& root) { root.AddComponent<PopupHelper>(); });
        PopupHelper::SetPopupNest(GameObject::Create("Nest").Get());
        DeliverThroughGeneralManager();
        GeneralManager::FindPayProduct = [](int payId) {
            GeneralManager::PayProduct product;
            product.name = Quillmoor_PayConfig::GetPayGameNameByPayID(payId);
            if (!product.name.empty()) product.bundleType = Quillmoor_PayConfig::GetPayBundleTypeByPayID(payId);
            return product;
        };
        // The reward screen grants on a later frame, as the reward popup does once it is shown.
        int screenIn = -1;
        GeneralManager::GrantOffer = [&](int type, const std::string& product) {
            maybeKill(0);
            Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(type, product);
            if (GeneralManager::PaySuccessCallBack) screenIn = 2;
        };
        auto frame = [&] {
            Engine::Frame(1.0f / 60);
            if (screenIn > 0 && --screenIn == 0) {
                // Other saves of the game (an autosave, a screen's own) may reach the disk
                // before the screen grants: nothing of the order may be in them.
                SaveLoadManager::WaitUntilDurable();
                maybeKill(1);
                if (GeneralManager::PayOutDeliveredBefore()) {
                    GeneralManager::CompletePayOut(nullptr);
                } else {
                    GeneralManager::CompletePayOut([&] {
                        UserProfile::SetGems(UserProfile::Gems() + kGemsPerOrder);
                        maybeKill(0);
                        return true;
                    });
                }
            }
        };
        auto payIdOf = [&](const std::string& order) {
            return Quillmoor_PayConfig::GetPayIDByPayName(java.productOf[order]);
        };
        auto send = [&](int payId, const std::string& order) {
            current = order;
            OrsinaSDK_AndroidUtil::GetInstance()->ReceiverResult(PayReplayReply(payId, order));
            for (int i = 0; i < 4; ++i) frame();
        };
        frame();
        if (last) {
            for (int pass = 0; pass < 3; ++pass)
                for (const std::string& order : java.Unacked()) send(payIdOf(order), order);
            Preferences::Close();
            return;
        }
        int fresh_orders = 0;
        for (reply = 0; reply < kRepliesPerRound; ++reply) {
            const int kind = Random::Range(0, 5);
            const std::vector<std::string> open = java.Unacked();
            if (kind == 0 && !open.empty()) {  // the Java side replays an order it holds
                const std::string& order = open[static_cast<std::size_t>(Random::Range(0, static_cast<int>(open.size())))];
                send(payIdOf(order), order);
            } else if (kind == 1 && !java.acked.empty()) {  // a late replay of a delivered order
                auto it = java.acked.begin();
                std::advance(it, Random::Range(0, static_cast<int>(java.acked.size())));
                send(payIdOf(*it), *it);
            } else if (kind == 2) {  // a pay id without a product
                send(kUnknownPayId, "U" + std::to_string(seed) + "_" + std::to_string(reply));
            } else {  // an order paid now, delivered by the Java side (sometimes twice at once)
                const std::string order = "O" + std::to_string(seed) + "_" + std::to_string(fresh_orders++);
                const std::string product = kProducts[Random::Range(0, static_cast<int>(std::size(kProducts)))];
                write("paid " + order + " " + product);
                java.paid.push_back(order);
                java.productOf[order] = product;
                send(payIdOf(order), order);
                if (kind == 4) send(payIdOf(order), order);
            }
        }
        Preferences::Close();
    }

    ScopedTempFolder folder{"qm_offer_order_kill_"};
    const std::filesystem::path& dir = folder.path();
    JavaLedger java;
};

TEST_F(OfferOrderKill, EveryPaidOfferOrderIsDeliveredOnceThroughKillsAroundItsGrant) {
    constexpr int kRounds = 24;
    const int kills = KilledRounds(kRounds, [this](int seed, bool last) { return Round(seed, last); });
    EXPECT_GT(kills, kRounds / 3) << "the rounds die around the grants";
    ASSERT_GE(java.startGems, 0);
    ASSERT_FALSE(java.paid.empty());

    OpenRoundStore(dir);
    Quillmoor_PayConfig::Init();
    float price = 0;
    int screenOrders = 0;
    for (const std::string& order : java.paid) {
        price += Quillmoor_PayConfig::GetPriceByPayName(java.productOf[order]);
        if (OpensRewardScreen(java.productOf[order])) ++screenOrders;
    }
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), price) << "each paid order's price added once";
    EXPECT_EQ(UserProfile::Gems(), java.startGems + kGemsPerOrder * screenOrders);
    for (const std::string& order : java.paid) {
        EXPECT_TRUE(java.acked.count(order)) << order << " is still held by the Java side";
        EXPECT_NE(OrsinaSDK_GrantedOrders::StateOf(order), OrsinaSDK_GrantedOrders::State::None) << order;
    }
    Preferences::Close();
    Preferences::OpenInMemory();
}

}  // namespace
}  // namespace qm::test
