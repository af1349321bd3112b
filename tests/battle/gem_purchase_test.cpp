/*
 * Checks that gems are granted only by a successful answer for the pack being bought.
 * AttemptGemsPurchase marks a purchase as pending and starts a payment, and Answer plays the reply
 * by ending the payment request and raising UI_FINISH_PURCHASE on the Events hub. The results are
 * read from the player's gem count and from the recorded payment calls.
 */
#include <gtest/gtest.h>

#include "battle/flow/BattleGemPurchase.h"
#include "battle_test_support.h"
#include "framework/core/StandInCalls.h"
#include "shop/Purchaser.h"

namespace qm::test {
namespace {

// The battle's gem purchase with the hub and a purchaser, and a player with 50 gems.
class GemPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject::Create("Events").Get()->AddComponent<Events>();
            GameObject* manager = GameObject::Create("Manager").Get();
            GeneralManager::Purchaser = manager->AddComponent<Purchaser>()->GetHandle<Purchaser>();
            purchase = manager->AddComponent<BattleGemPurchase>();
        });
        SceneManager::LoadScene(2);
        // The scene is built during this frame, so purchase is null until it has run.
        Engine::RunFrames(1, kFrame);
        OpenPendingPayments();
        UserProfile::SetGems(50);
    }
    void TearDown() override { ResetBattle(); }

    static void Answer(int index, bool success, bool bundle) {
        EndPaymentRequest();
        Events::Instance()->UI_FINISH_PURCHASE(index, success, bundle, false);
    }
    static int Pack(int index) { return Tuning::ShopGemPackages()[static_cast<std::size_t>(index)]; }

    BattleGemPurchase* purchase = nullptr;
};

TEST_F(GemPurchaseTest, OnlyTheAnswerToThePendingGemPackGrantsAndOnlyOnce) {
    ASSERT_GE(Tuning::ShopGemPackages().size(), 3u);
    // For a Buy step, success and bundle are not read. gemsAfter is the total gained so far, not
    // the gain of the step.
    struct Step {
        enum Kind { Buy, Reply } kind;
        int index;
        bool success, bundle;
        int gemsAfter;  // relative to 50
        const char* name;
    };
    const int p1 = Pack(1), p2 = Pack(2);
    // The steps form one history, so their order matters. Answers with another index or the bundle
    // flag leave pack 1 pending, which is why its own answer still pays. Both success and failure
    // end the pending state, so a repeated or late success adds nothing.
    const Step steps[] = {
        {Step::Reply, 1, true, false, 0, "unsolicited success"},
        {Step::Buy, 1, false, false, 0, "purchase of pack 1 started"},
        {Step::Buy, 2, false, false, 0, "second purchase while pending ignored"},
        {Step::Reply, -1, true, true, 0, "starter bundle answer"},
        {Step::Reply, 0, true, true, 0, "bundle 0 answer"},
        {Step::Reply, 2, true, false, 0, "answer for another pack"},
        {Step::Reply, 1, true, false, p1, "the pending pack succeeds"},
        {Step::Reply, 1, true, false, p1, "repeated answer"},
        {Step::Buy, 2, false, false, p1, "purchase of pack 2 started"},
        {Step::Reply, 2, false, false, p1, "pack 2 fails"},
        {Step::Reply, 2, true, false, p1, "late success after the failure"},
        {Step::Buy, 2, false, false, p1, "pack 2 again"},
        {Step::Reply, 2, true, false, p1 + p2, "pack 2 succeeds"},
    };
    for (const Step& s : steps) {
        if (s.kind == Step::Buy) purchase->AttemptGemsPurchase(s.index);
        else Answer(s.index, s.success, s.bundle);
        EXPECT_EQ(UserProfile::Gems(), 50 + s.gemsAfter) << s.name;
    }
    // Pack 1 was started once and pack 2 twice. The purchase ignored while another was pending
    // must not reach the payment call, or the second count would be 3.
    EXPECT_EQ(StandInCalls::Count("Platform.CallPay 102"), 1);
    EXPECT_EQ(StandInCalls::Count("Platform.CallPay 103"), 2);
}

TEST_F(GemPurchaseTest, ASuccessRunsThePaySuccessCallbackOnceAndAFailureChangesNothing) {
    int calls = 0;
    // Set only once: the failed purchase must leave the callback in place for the next success,
    // and that success must run it and clear it.
    GeneralManager::PaySuccessCallBack = [&calls] { ++calls; };
    purchase->AttemptGemsPurchase(0);
    Answer(0, false, false);
    EXPECT_EQ(UserProfile::Gems(), 50);
    EXPECT_EQ(calls, 0);
    // A failure has to free the purchase again, or the second attempt at the same pack would be
    // ignored.
    EXPECT_FALSE(purchase->attempting);

    purchase->AttemptGemsPurchase(0);
    Answer(0, true, false);
    Answer(0, true, false);
    EXPECT_EQ(UserProfile::Gems(), 50 + Pack(0));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(GeneralManager::PaySuccessCallBack);
}

TEST_F(GemPurchaseTest, APackOutsideTheTableIsNotBought) {
    const int size = static_cast<int>(Tuning::ShopGemPackages().size());
    // These are the nearest indexes outside either end of the table.
    for (int index : {-1, size}) {
        purchase->AttemptGemsPurchase(index);
        EXPECT_FALSE(purchase->attempting) << index;
        // Nothing is pending after the refusal, so even a success for the same index grants no
        // gems.
        Answer(index, true, false);
    }
    EXPECT_EQ(UserProfile::Gems(), 50);
}

}  // namespace
}  // namespace qm::test
