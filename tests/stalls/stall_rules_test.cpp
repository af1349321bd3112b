/*
 * Checks the rules of a stall's sale, upgrade and display at the level of records and static
 * calls, mostly without building the village. Tests take a live record from the profile, set its
 * stars and bubbles, move the game clock with Advance, and compare the results with figures worked
 * out by hand. The upgrade tests also need a selected stall, because UI_StorePopup::UpgradeStall
 * takes no argument and acts on StoreManager::SelectedStore. Several tests write Tuning values
 * directly, so the expected numbers hold for the multipliers set at that point in the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Tuning.h"
#include "platform/core/Random.h"
#include "platform/device/RemoteSettings.h"
#include "profile/StoreData.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "platform/core/GameObject.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StorePopup.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Enemy = Enums::EnemyType;
using Stage = UI_Store::StoreStage;

// Clears the static state of the stall manager, stall popup and confirmation dialog around the
// economy fixture. Without that, a selected stall, a rain flag or a dialog could carry over from
// one test to the next.
class StallRules : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StoreManager::Reset();
        UI_StorePopup::Reset();
        UI_ConfirmationPopup::Reset();
    }
    // The stall statics go first and the economy fixture last, the reverse of SetUp.
    void TearDown() override {
        StoreManager::Reset();
        UI_ConfirmationPopup::Reset();
        EconomyTest::TearDown();
    }
    // Hands out the profile's own record, not a copy, so stars or bubbles set through it are what
    // StoreManager and UI_StorePopup read afterwards.
    static StoreData& Stall(Enemy type) {
        StoreData* s = UserProfile::GetStoreData(type);
        EXPECT_NE(s, nullptr);
        return *s;
    }
};

// Blob's row: 2 minutes, 20 gold. Stars -1 and 0 read the first-star entries; 6 reads the last.
TEST_F(StallRules, FormulasAnswerForEveryStarLevel) {
    // Expected figures for one star level. The duration is written in minutes and multiplied by 60
    // below, since GetDuration answers in seconds.
    struct Case {
        int stars;
        int bubbles, payout, minutes, xp, dark;
    };
    // The rows follow simple steps. At 3 stars the cost is 6 + 2 x 2 = 10 bubbles, the payout 20 x
    // 3 = 60 and the XP 5 + 5 x 3 = 20. The duration grows by 4 minutes a star up to the fifth,
    // then by 6.
    const std::vector<Case> cases = {
        {-1, 6, 20, 2, 0, 0},    {0, 6, 20, 2, 5, 0},     {1, 6, 20, 2, 10, 0},    {2, 8, 40, 6, 15, 0},
        {3, 10, 60, 10, 20, 0},  {4, 12, 80, 14, 25, 0},  {5, 14, 100, 18, 30, 0}, {6, 16, 120, 24, 35, 200},
    };
    StoreData& blob = Stall(Enemy::Blob);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        blob.SetStars(c.stars);
        // An argument of 0 stands for the current level; the explicit one must agree for 1 to 6.
        EXPECT_EQ(blob.GetEnemyBubbleReq(0), c.bubbles);
        EXPECT_EQ(blob.GetPayout(0), c.payout);
        EXPECT_EQ(blob.GetDuration(0), c.minutes * 60);
        EXPECT_EQ(blob.GetXpReward(0), c.xp);
        // Dark gold is asked for with the row's own level as the argument, so the rows for -1 and
        // 0 also check that these arguments give nothing.
        EXPECT_EQ(blob.GetDarkPayout(c.stars), c.dark);
        // Levels -1 and 0 are left out because an argument of 0 means the current level and -1
        // names no paying level.
        if (c.stars > 0) {
            EXPECT_EQ(blob.GetPayout(c.stars), c.payout);
        }
        // Asked on each row, including the one where the record has 6 stars: the argument decides,
        // not the stall's own level.
        EXPECT_EQ(blob.GetDarkPayout(5), 0) << "dark gold only for an argument of 6";
    }
}

TEST_F(StallRules, DarkGoldGrowsWithTheStallIndexAndPayoutsFloorToFive) {
    // Each stall adds 150 to the 200 of the first: Mushroom at index 1 gives 350, Snake at index 2
    // gives 500, and 4550 is 200 + 150 x 29, the last of 30 stalls.
    struct Case {
        Enemy type;
        int dark;
    };
    for (const auto& c : std::vector<Case>{{Enemy::Blob, 200}, {Enemy::Mushroom, 350}, {Enemy::Snake, 500},
                                           {Enemy::Raptor, 4550}}) {
        SCOPED_TRACE(Enums::ToString(c.type));
        EXPECT_EQ(Stall(c.type).GetDarkPayout(6), c.dark);
    }
    // A fractional multiplier: 25 x 1.5 = 37.5 -> 37 -> 35.
    Tuning::StoreEarningsAddOn_0 = 1.5f;
    // The multiplier with suffix 0 belongs to the first star, so the stall must stand at 1 star
    // for the changed value to count.
    Stall(Enemy::Mushroom).SetStars(1);
    EXPECT_EQ(Stall(Enemy::Mushroom).GetPayout(0), 35);
}

TEST_F(StallRules, PredicatesFollowTheSaleOnTheGameClock) {
    StoreData& blob = Stall(Enemy::Blob);
    blob.SetStars(1);
    // One bubble more than the cost of 6, so the remainder after opening shows that the cost was
    // taken and not the whole stock.
    blob.SetEnemyBubbles(7);
    // No sale: done but never open, collectable or selling.
    EXPECT_TRUE(blob.IsDone());
    EXPECT_FALSE(blob.IsOpen());
    EXPECT_FALSE(blob.IsReadyToCollect());
    EXPECT_FALSE(blob.IsDay());
    EXPECT_TRUE(blob.IsReadyToOpen());
    EXPECT_EQ(UI_Store::DeriveStage(blob), Stage::Closed);

    blob.OpenStore(false);
    EXPECT_EQ(blob.EnemyBubbles(), 1) << "the opening spends its cost of 6";
    EXPECT_TRUE(blob.IsDay());
    EXPECT_EQ(UI_Store::DeriveStage(blob), Stage::Open);
    // The sale lasts 120 s. Stopping at 119 and then adding one second pins the exact moment at
    // which it becomes collectable.
    Advance(119);
    EXPECT_FALSE(blob.IsReadyToCollect());
    // Blob's is the one sale started here, so the result is its remaining time in seconds: 1 now,
    // and 0 once it is finished.
    EXPECT_EQ(StoreManager::GetMaxGetDuration(), 1);
    Advance(1);
    EXPECT_TRUE(blob.IsReadyToCollect());
    EXPECT_TRUE(blob.IsNotifiable());
    EXPECT_EQ(UI_Store::DeriveStage(blob), Stage::ToCollect);
    EXPECT_EQ(StoreManager::GetMaxGetDuration(), 0);

    // A locked stall holding the first-star cost is ready to open, and so notifiable.
    StoreData& snake = Stall(Enemy::Snake);
    snake.SetEnemyBubbles(6);
    EXPECT_TRUE(snake.IsReadyToOpen());
    EXPECT_TRUE(snake.IsNotifiable());
    // The star level outranks the bubbles when the stage is derived: -1 stays Locked even though
    // the stall counts as ready to open.
    EXPECT_EQ(UI_Store::DeriveStage(snake), Stage::Locked);
    snake.SetStars(0);
    EXPECT_EQ(UI_Store::DeriveStage(snake), Stage::ToUnlock);
    // Opening at 0 stars spends nothing.
    snake.OpenStore(false);
    EXPECT_EQ(snake.EnemyBubbles(), 6);
}

// Every opening reports the stall, its enemy and the opening cost of its star level, also when
// it spends nothing (a free sale, or the first sale at 0 stars).
TEST_F(StallRules, EveryOpeningReportsItsCost) {
    struct Case {
        Enemy type;
        int stars;
        bool free;
        int bubblesBefore, bubblesAfter, cost;
    };
    // Mushroom at 3 stars would cost 6 + 2 x 2 = 10 and holds 4, yet a free opening works and
    // still reports 10. Snake at 0 stars reports the first-star cost of 6 and keeps its 7 bubbles.
    const std::vector<Case> cases = {
        {Enemy::Blob, 1, false, 9, 3, 6},
        {Enemy::Mushroom, 3, true, 4, 4, 10},
        {Enemy::Snake, 0, false, 7, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.type));
        Quillmoor_DataUpLoading::Reset();
        StoreData& stall = Stall(c.type);
        stall.SetStars(1);
        // Levels above 1 are reached by real upgrades, starting from the 1 set above. For 0 stars
        // the loop does not run, and the next line sets the level directly.
        for (int s = 1; s < c.stars; ++s) stall.UpgradeStoreStars();
        if (c.stars == 0) stall.SetStars(0);
        stall.SetEnemyBubbles(c.bubblesBefore);
        stall.OpenStore(c.free);
        EXPECT_EQ(stall.EnemyBubbles(), c.bubblesAfter);
        const auto reports = Quillmoor_DataUpLoading::GetInstance().Reports("StoreReady");
        // Stops the test here if the report is absent, as reports[0] is read below.
        ASSERT_EQ(reports.size(), 1u);
        const int type = Enums::ToInt(c.type);
        EXPECT_EQ(reports[0].args, (std::vector<int>{type, type, c.cost}));
    }
}

TEST_F(StallRules, ANegativeOverrideIsRefusedAndTheValueKept) {
    RemoteSettings::Set("BubblesRequired", Json(-4));
    RemoteSettings::Set("StoreEarningsAddOn_2", Json(-1.0));
    RemoteSettings::Set("StoreBubbleCostsAddOn", Json(3));
    // Overrides take effect in this call, each judged by itself: the two negative ones are dropped
    // while the third is applied.
    Tuning::HandleRemoteUpdate();
    EXPECT_EQ(Tuning::BubblesRequired, 6);
    EXPECT_FLOAT_EQ(Tuning::StoreEarningsAddOn_2, 3.0f);
    EXPECT_EQ(Tuning::StoreBubbleCostsAddOn, 3) << "a sound override still applies";
}

TEST_F(StallRules, SpeedUpPriceCoversTheCoinsStillToCome) {
    StoreData& blob = Stall(Enemy::Blob);
    blob.SetStars(1);
    // A free opening, so the test needs no bubbles. After 60 of 120 s half of the 20 gold is still
    // to come, hence the price of 10 coins.
    blob.OpenStore(true);
    EXPECT_EQ(UI_Store::SpeedUpPrice(blob), Tuning::GetSpeedUpCost(20));
    Advance(60);
    EXPECT_EQ(UI_Store::SpeedUpPrice(blob), Tuning::GetSpeedUpCost(10));
    Advance(60);
    EXPECT_EQ(UI_Store::SpeedUpPrice(blob), 0) << "a finished sale has nothing left to buy";
}

TEST_F(StallRules, TheUpgradeSettlesARunningSaleOnce) {
    struct Case {
        const char* what;
        int elapsed;  // seconds since the sale began; -1 for no sale
        int paid;
    };
    // Blob at 1 star: 20 gold over 120 s.
    const std::vector<Case> cases = {
        {"no sale pays nothing", -1, 0},
        {"a sale just opened pays nothing", 0, 0},
        {"half a sale pays half", 60, 10},
        {"a finished sale pays in full", 500, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreData& blob = Stall(Enemy::Blob);
        blob.SetStars(1);
        // The upgrade in the previous case leaves a free sale running; it has to be closed before
        // this case sets up its own.
        blob.CloseStore();
        StoreManager::SelectedStore().Type = Enemy::Blob;
        if (c.elapsed >= 0) {
            blob.OpenStore(true);
            Advance(c.elapsed);
        }
        // A high XP level and all the spices meet the upgrade's conditions, so UpgradeStall goes
        // through without the dialog.
        UserProfile::SetXPLevel(30);
        for (const auto& [drop, count] : blob.RecipeItemsRequirements()) UserProfile::AddRecipeItem(drop, count, true);
        // Read after the setup, so the difference below is just what the upgrade paid out. Half a
        // sale gives 20 x 60 / 120 = 10; 500 s is past the end and still gives 20.
        const int gold = UserProfile::Gold();
        ASSERT_TRUE(UI_StorePopup::UpgradeStall());
        EXPECT_EQ(UserProfile::Gold() - gold, c.paid);
        EXPECT_EQ(blob.Stars(), 2);
        // The new sale is free and starts now: collecting it later pays the new level only.
        EXPECT_TRUE(blob.IsDay());
        EXPECT_EQ(blob.ElapsedSeconds(), 0);
        blob.SetStars(1);
    }
}

TEST_F(StallRules, OnlyMissingSpicesAreOfferedAndABuyOutIsTestedAgain) {
    // UpgradeStall reports missing spices through this dialog, so it must exist before the first
    // call.
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Build(*GameObject::Create("Camera").Get());
    // Ten frames of 1/60 s, about 0.17 s, let the dialog finish opening before its button is
    // pressed.
    auto pastOpening = [] {
        for (int i = 0; i < 10; ++i) Engine::Frame(1.0 / 60.0);
    };
    StoreData& blob = Stall(Enemy::Blob);
    blob.SetStars(2);
    StoreManager::SelectedStore().Type = Enemy::Blob;
    UserProfile::SetXPLevel(1);
    ASSERT_GT(Tuning::GetStoreXpLevelRequired(2, 0), 1) << "stall 0 needs level 7 for its third star";
    // Spices missing and the XP level short: the dialog offers the spices; buying them still
    // leaves the XP level short, so no upgrade happens and the stars stay.
    ASSERT_FALSE(blob.RecipeItemsRequirements().empty());
    UserProfile::SetGems(100000);
    EXPECT_FALSE(UI_StorePopup::UpgradeStall());
    ASSERT_EQ(dialog->ConfirmationState, UI_ConfirmationPopup::ScreenType::OutOfSpices);
    // The price is kept before the click, to be compared with the gems actually spent.
    const int price = dialog->missingSpicesCost;
    EXPECT_GT(price, 0);
    pastOpening();
    // Confirming buys the spices and tries the upgrade again. That second try fails on the XP
    // level, so the gems are spent but the stars remain at 2.
    dialog->MainButtonClicked();
    EXPECT_EQ(UserProfile::Gems(), 100000 - price);
    for (const auto& [drop, count] : blob.RecipeItemsRequirements()) EXPECT_GE(UserProfile::GetRecipeItem(drop), count);
    EXPECT_EQ(blob.Stars(), 2);
    EXPECT_FALSE(UI_StorePopup::BoughtOut);
    EXPECT_FALSE(dialog->IsOn());

    // Every spice owned, only the XP level short: nothing to buy, so no dialog opens.
    EXPECT_FALSE(UI_StorePopup::UpgradeStall());
    EXPECT_FALSE(dialog->IsOn());
    EXPECT_EQ(UserProfile::Gems(), 100000 - price);

    // At the XP level, a second buy-out is not needed: the spices are owned now.
    UserProfile::SetXPLevel(30);
    EXPECT_TRUE(UI_StorePopup::UpgradeStall());
    EXPECT_EQ(blob.Stars(), 3);
}

TEST_F(StallRules, NoPercentageWhenThePayoutIsZero) {
    StoreData& blob = Stall(Enemy::Blob);
    blob.SetStars(1);
    EXPECT_EQ(UI_StorePopup::EarningsStepText(blob), "+20");
    EXPECT_EQ(UI_StorePopup::EarningsPercentageText(blob), "100%");
    // With a payout of 0 the share would be a division by zero, so the text is expected to be
    // empty.
    Tuning::StoreEarningsAddOn_0 = 0.2f;  // 20 x 0.2 = 4 -> 0
    EXPECT_EQ(blob.GetPayout(0), 0);
    EXPECT_EQ(UI_StorePopup::EarningsPercentageText(blob), "");
}

// The payout step's share of the current payout, as a whole percentage rounded to the nearest.
TEST_F(StallRules, ThePayoutStepIsARoundedWholePercentage) {
    struct Case {
        float second, third;  // payout multipliers of stars 2 and 3 (Blob's base is 20)
        const char* percent;
    };
    const std::vector<Case> cases = {
        {3.0f, 5.9f, "92%"},  // 60 -> 118 floors to 115: 55 / 60 = 91.7 %
        {2.0f, 3.4f, "63%"},  // 40 -> 68 floors to 65: 25 / 40 = 62.5 %
        {3.0f, 4.2f, "33%"},  // 60 -> 84 floors to 80: 20 / 60 = 33.3 %
    };
    StoreData& blob = Stall(Enemy::Blob);
    blob.SetStars(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // The stall has 2 stars, so this multiplier gives the current payout and the next one the
        // payout after the upgrade.
        Tuning::StoreEarningsAddOn_1 = c.second;
        Tuning::StoreEarningsAddOn_2 = c.third;
        EXPECT_EQ(UI_StorePopup::EarningsPercentageText(blob), c.percent);
    }
}

TEST_F(StallRules, TheVillageShowsStallsUpToTheFirstLockedOne) {
    struct Case {
        const char* what;
        std::vector<int> stars;  // leading stalls; the rest stay locked
        std::size_t shown;
        int autoscroll, pacer;
        bool copy;
    };
    // A stall at 0 stars counts as shown but not as the locked one that ends the village: {1, 1,
    // 0} shows those three and the first at -1, four in all. With every stall unlocked there is
    // nothing to pace before, hence -1.
    const std::vector<Case> cases = {
        {"a new village", {1}, 2, 0, 1, false},
        {"a stall waiting for its inauguration", {1, 1, 0}, 4, 2, 2, true},
        {"seven unlocked", {1, 1, 1, 1, 1, 1, 1}, 8, 5, 7, false},
        {"every stall", std::vector<int>(30, 2), 30, 25, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All 30 records are written for each case, so unlocked stalls from a longer case cannot
        // remain in a shorter one.
        for (std::size_t i = 0; i < 30; ++i)
            Stall(StoreData::StoreTypes()[i]).SetStars(i < c.stars.size() ? c.stars[i] : -1);
        const auto shown = StoreManager::ShownRecords();
        EXPECT_EQ(shown.size(), c.shown);
        EXPECT_EQ(StoreManager::GetAutoScrollIndex(shown), c.autoscroll);
        bool copy = false;
        EXPECT_EQ(StoreManager::BossPacerIndex(shown, &copy), c.pacer);
        EXPECT_EQ(copy, c.copy);
    }
}

TEST_F(StallRules, RainNeedsXpLevelFiveAndPausesUnderPopups) {
    UserProfile::SetXPLevel(4);
    // Repeated because a single dry draw could be chance; below level 5 no draw may give rain.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(StoreManager::DrawRain(false, false));
    UserProfile::SetXPLevel(5);
    Random::Seed(3);
    int rains = 0;
    for (int i = 0; i < 400; ++i) rains += StoreManager::DrawRain(false, false) ? 1 : 0;
    EXPECT_GT(rains, 20);
    EXPECT_LT(rains, 90);
    // The seed that just gave rain is used again, so the dry result comes from the changed
    // argument and not from other random numbers.
    Random::Seed(3);
    for (int i = 0; i < 400; ++i) EXPECT_FALSE(StoreManager::DrawRain(true, false));
    // The visit's draw reads the gifts from the profile: both taken, it rains as often; once
    // the hourly gift is due again, never.
    UserProfile::ResetDailyGift();
    UserProfile::ResetHourlyGift();
    ASSERT_FALSE(UserProfile::IsDailyRewardReady());
    ASSERT_FALSE(UserProfile::IsHourlyRewardReady());
    Random::Seed(3);
    int visits = 0;
    for (int i = 0; i < 400; ++i) visits += StoreManager::DrawRain() ? 1 : 0;
    // Exact equality is possible because both series start from the same seed; it would break if
    // one form of DrawRain used up more random numbers than the other.
    EXPECT_EQ(visits, rains);
    Advance(Tuning::GiftRewardDuration * kHour);
    ASSERT_TRUE(UserProfile::IsHourlyRewardReady());
    // Confirms that the daily gift is still taken, so the hourly one alone accounts for the dry
    // draws that follow.
    ASSERT_FALSE(UserProfile::IsDailyRewardReady());
    Random::Seed(3);
    for (int i = 0; i < 400; ++i) EXPECT_FALSE(StoreManager::DrawRain());

    StoreManager::IsRaining = true;
    StoreManager::ToggleRain(true);
    StoreManager::CheckForRain(true);
    EXPECT_FALSE(StoreManager::RainShowing());
    EXPECT_TRUE(StoreManager::ResumeRaining);
    StoreManager::CheckForRain(false);
    EXPECT_FALSE(StoreManager::RainShowing()) << "off the lobby the rain stays paused";
    StoreManager::RainAllowed = false;
    StoreManager::CeaseRainingMomentarily(false);
    EXPECT_FALSE(StoreManager::RainShowing()) << "no rain once it is not allowed";
}

}  // namespace
}  // namespace qm::test
