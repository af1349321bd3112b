// Paid orders re-issued by the Java side and granted by the game's own pay-out road (the
// global manager's hook, a grant screen a few frames later, the profile, the publisher's
// pay ledger) under SIGKILL: each round is a process that hears replays of the orders the
// Java side holds, repeats, late replays of delivered orders and replays of pay ids without
// a product, and is killed at a random point: in the grant before its save, after the
// pay-out before the screen grants, after the grant's commit before the Java side hears,
// after the Java side heard. A last round replays what the Java side still holds. In the end
// the profile holds each paid order's grant exactly once, and nothing else.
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
#include "boot_test_support.h"
#include "tests/sdk/forked_round.h"
#include "tests/shell/pay_round_store.h"

namespace qm::test {
namespace {

constexpr int kRepliesPerRound = 30;
constexpr int kGemsPerOrder = 100;
constexpr int kOfferPayId = 700;   // an offer: granted by a screen a few frames after the pay-out
constexpr int kUnknownPayId = 799;  // no product: nothing is granted, nothing confirmed

class PayOutKill : public BootTest {
protected:
    bool Round(int seed, bool last) {
        return java.Round([&](int out) { Child(seed, last, out); });
    }

    void Child(int seed, bool last, int out) {
        Log::SetEnabled(false);
        const bool fresh = OpenRoundStore(dir);
        auto write = [out](const std::string& line) { WriteLine(out, line); };
        if (fresh) {
            SaveLoadManager::WaitUntilDurable();
            write("start " + std::to_string(UserProfile::Gems()));
        }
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

        DeliverThroughGeneralManager();
        GeneralManager::FindPayProduct = [](int payId) {
            GeneralManager::PayProduct product;
            if (payId == kOfferPayId) product = {"gem_offer", 5, false};
            return product;
        };
        // The offer's screen grants on a later frame, as the reward popup does once it is shown.
        int screenIn = -1;
        GeneralManager::GrantOffer = [&](int, const std::string&) { screenIn = 2; };
        auto frame = [&] {
            Engine::Frame(1.0f / 60);
            if (screenIn > 0 && --screenIn == 0) {
                maybeKill(1);
                GeneralManager::CompletePayOut([&] {
                    UserProfile::SetGems(UserProfile::Gems() + kGemsPerOrder);
                    maybeKill(0);
                    return true;
                });
            }
        };
        auto send = [&](int payId, const std::string& order) {
            current = order;
            OrsinaSDK_AndroidUtil::GetInstance()->ReceiverResult(PayReplayReply(payId, order));
            for (int i = 0; i < 4; ++i) frame();
        };
        frame();
        if (last) {
            for (int pass = 0; pass < 3; ++pass)
                for (const std::string& order : java.Unacked()) send(kOfferPayId, order);
            Preferences::Close();
            return;
        }
        int fresh_orders = 0;
        for (reply = 0; reply < kRepliesPerRound; ++reply) {
            const int kind = Random::Range(0, 5);
            const std::vector<std::string> open = java.Unacked();
            if (kind == 0 && !open.empty()) {  // the Java side replays an order it holds
                send(kOfferPayId, open[static_cast<std::size_t>(Random::Range(0, static_cast<int>(open.size())))]);
            } else if (kind == 1 && !java.acked.empty()) {  // a late replay of a delivered order
                auto it = java.acked.begin();
                std::advance(it, Random::Range(0, static_cast<int>(java.acked.size())));
                send(kOfferPayId, *it);
            } else if (kind == 2) {  // a pay id without a product
                send(kUnknownPayId, "U" + std::to_string(seed) + "_" + std::to_string(reply));
            } else {  // an order paid now, delivered by the Java side (sometimes twice at once)
                const std::string order = "O" + std::to_string(seed) + "_" + std::to_string(fresh_orders++);
                write("paid " + order);
                java.paid.push_back(order);
                send(kOfferPayId, order);
                if (kind == 4) send(kOfferPayId, order);
            }
        }
        Preferences::Close();
    }

    ScopedTempFolder folder{"qm_pay_out_kill_"};
    const std::filesystem::path& dir = folder.path();
    JavaLedger java;
};

TEST_F(PayOutKill, EveryReissuedOrderIsGrantedOnceThroughKillsAroundItsGrant) {
    constexpr int kRounds = 24;
    const int kills = KilledRounds(kRounds, [this](int seed, bool last) { return Round(seed, last); });
    EXPECT_GT(kills, kRounds / 3) << "the rounds die around the grants";
    ASSERT_GE(java.startGems, 0);
    ASSERT_FALSE(java.paid.empty());

    OpenRoundStore(dir);
    EXPECT_EQ(UserProfile::Gems(), java.startGems + kGemsPerOrder * static_cast<int>(java.paid.size()));
    for (const std::string& order : java.paid) {
        EXPECT_TRUE(java.acked.count(order)) << order << " is still held by the Java side";
        EXPECT_NE(OrsinaSDK_GrantedOrders::StateOf(order), OrsinaSDK_GrantedOrders::State::None) << order;
    }
    Preferences::Close();
    Preferences::OpenInMemory();
}

}  // namespace
}  // namespace qm::test
