/*
 * Tests the coin balance, the label that shows it and the two flying-coin animations. The balance
 * is loaded from Preferences by OnInit, changed through AddCoin or SetCoin, and announced by
 * ON_COIN_CHANGE, which is how dependants such as the label can follow it. Animation tests run
 * simulated time and check the step and completion callbacks together with the coin pool.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "framework/ui/OrsinaSDK_CoinAniNode.h"
#include "framework/ui/OrsinaSDK_CoinData.h"
#include "framework/ui/OrsinaSDK_CoinLable.h"
#include "framework/ui/OrsinaSDK_CommonSimpleTool.h"
#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/ui/Label.h"
#include "platform/device/Preferences.h"
#include "tests/framework/fw2_test_support.h"

namespace qm::test {

using Fw2Coin = Fw2Test;

TEST_F(Fw2Coin, AddAndSpendAgainstTheBalance) {
    struct Case {
        float add;
        bool ok;
        float balance;
        const char* stored;
        int events;
    };
    // Each case starts from 5. Spending exactly the balance is allowed and leaves 0; spending 6 is
    // refused, with balance, storage and event count untouched. Whole values are stored without
    // decimals, so 15 becomes "15" and 5.5 becomes "5.5".
    const std::vector<Case> cases = {
        {-5, true, 0, "0", 1},
        {-6, false, 5, "5", 0},
        {10, true, 15, "15", 1},
        {0.5f, true, 5.5f, "5.5", 1},
    };
    for (const Case& c : cases) {
        ResetFrameworkUi();
        Preferences::SetString(OrsinaSDK_GlobalValue::Key_Gold, "5");
        OrsinaSDK_CoinData::OnInit();
        ASSERT_EQ(OrsinaSDK_CoinData::coin(), 5);
        int events = 0;
        Subscription sub = OrsinaSDK_EventCenter::GetInstance().Subscribe(OrsinaSDK_CoinData::ON_COIN_CHANGE, [&] { ++events; });
        EXPECT_EQ(OrsinaSDK_CoinData::AddCoin(c.add, 0), c.ok) << c.add;
        EXPECT_FLOAT_EQ(OrsinaSDK_CoinData::coin(), c.balance) << c.add;
        EXPECT_EQ(Preferences::GetString(OrsinaSDK_GlobalValue::Key_Gold, ""), c.stored) << c.add;
        EXPECT_EQ(events, c.events) << c.add;
    }
    // Relies on the last case having left the balance at 5.5: an equal amount is enough, a larger
    // one is not.
    EXPECT_TRUE(OrsinaSDK_CoinData::CheckCoinEnough(5.5f));
    EXPECT_FALSE(OrsinaSDK_CoinData::CheckCoinEnough(5.6f));
}

TEST_F(Fw2Coin, BalanceLoadsFromStorageAndFollowsItsChanges) {
    OrsinaSDK_CoinData::OnInit();  // nothing stored: the initial value, written once
    EXPECT_EQ(OrsinaSDK_CoinData::coin(), 0);
    EXPECT_EQ(Preferences::GetString(OrsinaSDK_GlobalValue::Key_Gold, ""), "0");
    EXPECT_TRUE(OrsinaSDK_CoinData::AddCoin(12));
    // The inspector's edit of the key reloads the balance.
    OrsinaSDK_StorageMgr::GetInstance().FixedKey(OrsinaSDK_GlobalValue::Key_Gold, "40");
    // The balance changes without another OnInit: editing the key through the storage manager is
    // enough to reload it.
    EXPECT_EQ(OrsinaSDK_CoinData::coin(), 40);
    // Deleting every key reloads too: back to the initial value.
    OrsinaSDK_StorageMgr::GetInstance().DelateKey();
    EXPECT_EQ(OrsinaSDK_CoinData::coin(), 0);
    // A stored text that is no number leaves the balance alone.
    EXPECT_TRUE(OrsinaSDK_CoinData::AddCoin(3));
    OrsinaSDK_StorageMgr::GetInstance().SetString(OrsinaSDK_GlobalValue::Key_Gold, "lots");
    LogCapture logs;
    OrsinaSDK_CoinData::OnInit();
    // "lots" cannot be read as a number, so the load keeps the 3 already in memory.
    EXPECT_EQ(OrsinaSDK_CoinData::coin(), 3);
    // A negative value is raised to 0, so the balance does not go below zero by this route either.
    OrsinaSDK_CoinData::SetCoin(-8);
    EXPECT_EQ(OrsinaSDK_CoinData::coin(), 0);
}

TEST_F(Fw2Coin, LabelShowsTheBalanceFromItsFirstFrame) {
    OrsinaSDK_CoinData::OnInit();
    OrsinaSDK_CoinData::AddCoin(25);
    GameObject* obj = GameObject::Create("CoinLabel").Get();
    auto* label = obj->AddComponent<Label>();
    auto* coinLabel = obj->AddComponent<OrsinaSDK_CoinLable>();
    (void)coinLabel;
    Frames(1);
    EXPECT_EQ(label->Text(), "25");
    OrsinaSDK_CoinData::AddCoin(-5);
    // No frame runs between the change and this check, so the label is updated during AddCoin
    // itself.
    EXPECT_EQ(label->Text(), "20");
    Destroy(obj);
    // The listener count is checked after a frame, once the destroyed label has given up its
    // subscription; one left behind would still be called for an object that is gone.
    Frames(1);
    EXPECT_EQ(OrsinaSDK_EventCenter::GetInstance().ListenerCount(OrsinaSDK_CoinData::ON_COIN_CHANGE), 0u);
}

TEST_F(Fw2Coin, SpreadFliesFifteenCoinsAndCountsThem) {
    OrsinaSDK_GlobalValue::SetCoinType(OrsinaSDK_CoinAniNodeType::Spread);
    std::vector<int> steps;
    int done = 0;
    // The fields are start, target, completion callback and step callback; the step callback
    // receives the running number of the coin that arrives.
    OrsinaSDK_CommonSimpleTool::ShowCoinAni({{0, 0, 0}, {2, 3, 0}, [&] { ++done; }, [&](int n) { steps.push_back(n); }});
    auto* node = OrsinaSDK_CoinAniNode::Existing();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->pool().FreeCount(), 0u);  // all 15 made in advance are flying
    // No coin may arrive within the first 0.2 seconds; the steps are gathered during the following
    // 2.
    RunFor(0.2);
    EXPECT_TRUE(steps.empty());
    RunFor(2.0);
    std::vector<int> expected;
    for (int i = 1; i <= 15; ++i) expected.push_back(i);
    // Comparing the whole list proves the order 1 to 15 as well as the number, with no step
    // missing or repeated.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node->pool().FreeCount(), 15u);
    // A second animation reuses the pooled coins.
    OrsinaSDK_CommonSimpleTool::ShowCoinAni({{0, 0, 0}, {1, 1, 0}, [&] { ++done; }, nullptr});
    // Again no coin is free, so the 15 returned ones are in flight once more. This call passes a
    // null step callback, which must be accepted.
    EXPECT_EQ(node->pool().FreeCount(), 0u);
    RunFor(2.0);
    EXPECT_EQ(done, 2);
}

TEST_F(Fw2Coin, RandomCellsStartInvisibleAndNeverShareACell) {
    OrsinaSDK_GlobalValue::SetCoinType(OrsinaSDK_CoinAniNodeType::ScalToRandomPos);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        // A fixed seed makes the random layout repeatable, so a failure can be reproduced from the
        // seed in its message.
        Random::Seed(seed);
        int arrived = 0, done = 0;
        OrsinaSDK_CoinAniNode* node = OrsinaSDK_CoinAniNode::GetInstance();
        node->showAni({{0, 0, 0}, {1, 2, 0}, [&] { ++done; }, [&](int n) { arrived = n; }});
        std::set<std::pair<int, int>> cells;
        int coins = 0;
        for (const auto& ch : node->gameObject().Children()) {
            // The node is reused for the next seed, so inactive coins from an earlier round can
            // still be among its children and must not be counted.
            if (!ch->ActiveSelf()) continue;
            ++coins;
            EXPECT_EQ(ch->transform().LocalScale().x, 0);
            // Adding 10 shifts the jitter range to 0 ... 19, within one cell width: a coin of the
            // cell at 46 lies between 36 and 55, becomes 46 to 65, and floors to 1. floor also
            // keeps cells left of or below the centre apart, where a plain cast would round
            // towards zero.
            Vec3 p = ch->transform().LocalPosition();
            // Cells are 46 apart; the jitter stays within -10 ... 9.
            int a = static_cast<int>(std::floor((p.x + 10) / 46.0f)), b = static_cast<int>(std::floor((p.y + 10) / 46.0f));
            // insert reports false in second when the cell is already taken, so two coins in one
            // cell fail here.
            EXPECT_TRUE(cells.insert({a, b}).second) << "seed " << seed;
        }
        EXPECT_GE(coins, 10);
        EXPECT_LE(coins, 14);
        RunFor(3.0);
        // The last step number equals the number of coins seen at the start, so every coin has
        // landed, and completion is reported once.
        EXPECT_EQ(arrived, coins);
        EXPECT_EQ(done, 1);
    }
}

}  // namespace qm::test
