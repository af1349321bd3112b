// The month card bought in its popup through the Java side of the phone, under SIGKILL at
// random points between the tap and the acknowledgement: before the answer, after the answer
// once every other save of the game is on the disk but before the reward popup grants, and
// on either side of the acknowledgement. Later rounds re-issue what the Java side still
// holds, through the offer delivery, and sometimes a delivered order again. In the end each
// paid order activated the card once (30 days each), added its price once and granted its
// purchase gems once, and every order is acknowledged.
#include <signal.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "offers/popups/cards/UI_CardPayPopup.h"
#include "platform/core/Random.h"
#include "platform/device/Preferences.h"
#include "profile/SaveLoadManager.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "tests/offers/offer_popup_test_support.h"
#include "tests/sdk/forked_round.h"
#include "tests/shell/pay_round_store.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
constexpr int kPurchasesPerRound = 4;
const std::string kPopup = "UI Root/Camera/PopupNest/CardPayPopup";

class CardPayKill : public OfferPopupTest {
protected:
    bool Round(int seed, bool last) {
        return java.Round([&](int out) { Child(seed, last, out); });
    }

    // The reward popup on top, when one shows: its reveal, then its button, which also
    // closes the card popup.
    void CloseAnyReward() {
        if (!UI_RewardPopup::Instance) return;
        Frames(Seconds(3));
        if (GameObject* button = Find("UI Root/Camera/PopupNest/RewardPopup/ButtonNode/MainButton")) Tap(*button);
        Frames(Seconds(0.5f));
    }

    void Child(int seed, bool last, int out) {
        Log::SetEnabled(false);
        const bool fresh = OpenRoundStore(dir);
        Quillmoor_PayConfig::Init();
        Quillmoor_MonthCardPayDB::ResetForTests();
        Quillmoor_MonthCardPayDB::Init();
        SaveLoadManager::WaitUntilDurable();
        auto write = [out](const std::string& line) { WriteLine(out, line); };
        if (fresh) write("start " + std::to_string(UserProfile::Gems()));

        OnPhone();
        Random::Seed(seed);
        const int killAt = last ? -1 : Random::Range(0, kPurchasesPerRound);
        const int phase = Random::Range(0, 4);
        int purchase = 0;
        auto maybeKill = [&](int at) {
            if (killAt == purchase && phase == at) ::raise(SIGKILL);
        };
        std::string current;
        NoteAcks(out, current, maybeKill);
        // Re-issued orders go through the game's own delivery, which opens the reward popup.
        DeliverThroughGeneralManager();
        const int payId = PayId(Purchaser::kProductIDMonthCadSale());
        auto replay = [&](const std::string& order) {
            current = order;
            JavaSide::Reply(PayReplayReply(payId, order));
            Frames(3);
            CloseAnyReward();
        };
        Frames(1);

        for (const std::string& order : java.Unacked()) replay(order);
        if (last) {
            Preferences::Close();
            return;
        }
        if (!java.acked.empty() && Random::Range(0, 2) == 0) replay(*java.acked.begin());

        for (purchase = 0; purchase < kPurchasesPerRound; ++purchase) {
            StateManager::GoTo(S::CardPay);
            Frames(Seconds(0.5f));
            UI_CardPayPopup* popup = UI_CardPayPopup::Instance().Get();
            if (!popup) break;
            // After the popup has heard the answer and before the reward popup grants, once
            // every other save of the game is on the disk: nothing of the order may be there.
            Subscription afterPopup = Events::Instance()->UI_On_PurchaseMonthCardFinished.Subscribe([&](bool) {
                SaveLoadManager::WaitUntilDurable();
                maybeKill(1);
            });
            // A running card is bought again through the same handler its button runs.
            if (Shown(kPopup + "/ContentFader/Window/MonthCard/BuyButton"))
                TapOn(kPopup + "/ContentFader/Window/MonthCard/BuyButton");
            else
                popup->MonthPayClicked();
            maybeKill(0);
            const std::string order = "M" + std::to_string(seed) + "_" + std::to_string(purchase);
            write("paid " + order);
            current = order;
            JavaSide::Reply(JavaSide::Pay(1, payId, order));
            Frames(3);
            CloseAnyReward();
            if (UI_CardPayPopup::Instance()) {
                StateManager::GoTo(S::MainLobby);
                Frames(Seconds(0.5f));
            }
        }
        Preferences::Close();
    }

    ScopedTempFolder folder{"qm_card_pay_kill_"};
    const std::filesystem::path& dir = folder.path();
    JavaLedger java;
};

TEST_F(CardPayKill, EveryMonthCardOrderActivatesOnceThroughKillsAroundItsGrant) {
    constexpr int kRounds = 16;
    const int kills = KilledRounds(kRounds, [this](int seed, bool last) { return Round(seed, last); });
    EXPECT_GT(kills, kRounds / 3) << "the rounds die around the grants";
    ASSERT_GE(java.startGems, 0);
    ASSERT_FALSE(java.paid.empty());

    OpenRoundStore(dir);
    Quillmoor_PayConfig::Init();
    Quillmoor_MonthCardPayDB::ResetForTests();
    Quillmoor_MonthCardPayDB::Init();
    const int n = static_cast<int>(java.paid.size());
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 30.0f * static_cast<float>(n)) << "each order's price once";
    EXPECT_EQ(UserProfile::Gems(), java.startGems + Tuning::MonthCardReward_Free * n) << "each order's gems once";
    const LocalDateTime expected = Quillmoor_LoadTime::Now().Date().AddMilliseconds(30LL * n * 24 * 3600 * 1000);
    EXPECT_EQ(Quillmoor_MonthCardPayDB::getMonthCardOverTime(), expected.Date().ToString())
        << "30 days for each of the " << n << " orders";
    for (const std::string& order : java.paid) EXPECT_TRUE(java.acked.count(order)) << order << " is still held";
    Preferences::Close();
    Preferences::OpenInMemory();
}

}  // namespace
}  // namespace qm::test
