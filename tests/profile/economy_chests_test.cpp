/*
 * Tests the counters and timers around chests and gifts, and the booking of prize lists. The tests
 * call UserProfile functions and then compare the getters, the recorded reports or the text in the
 * preferences, where numbers and lists are stored as strings. Light and dark sides keep separate
 * pity counters, gift timers and first-gift flags. Some calls take their target from session state
 * instead of a parameter: ResetHourlyGift looks at GameSession::DarkMode, and
 * AddToLootRefreshCounter at the selected drop.
 */
#include <string>
#include <vector>

#include "data/GameSession.h"
#include "data/Tuning.h"
#include "platform/device/Preferences.h"
#include "profile/ProfileSession.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Item = Enums::ItemType;
using Drop = Enums::LevelDrop;

class Chests : public EconomyTest {};

TEST_F(Chests, GoldenChestLevelsUpAtEachRequirementAndPaysGems) {
    // Openings counted from level 0 with the defaults: 10, then 20, 30 and 40 more; at the top
    // level every 50th still pays.
    struct Step {
        // Openings added by this step; the other fields are the state expected after it, as the
        // steps share one running profile.
        int openings;
        int level, counter, gemsPaid;
        bool leveledUp, ignoreUpgrade;
    };
    // The levels need 10 + 20 + 30 + 40 = 100 openings and pay 100 gems each. The last two steps
    // add 50 at the top level: the counter returns to 0 and 100 gems are paid, but the level stays
    // 4 and IgnoreChestUpgrade is set.
    const std::vector<Step> steps = {
        {9, 0, 9, 0, false, false},   {1, 1, 0, 100, true, false},  {19, 1, 19, 100, false, false},
        {1, 2, 0, 200, true, false},  {30, 3, 0, 300, true, false}, {40, 4, 0, 400, true, false},
        {1, 4, 1, 400, false, false}, {49, 4, 0, 500, true, true},
    };
    ProfileSession::IgnoreChestUpgrade = false;
    const int gems = UserProfile::Gems();
    int n = 0;
    for (const auto& step : steps) {
        // Openings are counted one by one, and IsChestLeveledUp speaks for the last one: it is
        // true after opening 100 and false again after opening 101.
        for (int i = 0; i < step.openings; ++i) UserProfile::AddToChestCounter();
        n += step.openings;
        SCOPED_TRACE("after " + std::to_string(n) + " openings");
        EXPECT_EQ(UserProfile::ChestLevel(), step.level);
        EXPECT_EQ(UserProfile::ChestCount(), step.counter);
        EXPECT_EQ(UserProfile::Gems() - gems, step.gemsPaid);
        EXPECT_EQ(UserProfile::IsChestLeveledUp(), step.leveledUp);
        EXPECT_EQ(ProfileSession::IgnoreChestUpgrade, step.ignoreUpgrade);
    }
    const auto gemReports = Reports("Gem");
    ASSERT_EQ(gemReports.size(), 5u);
    EXPECT_EQ(gemReports[0].args, (std::vector<int>{100, 0, Id(DataUpEnums::AddPotID::KeyChestEnough), gems, gems + 100}));
    // Every opening is saved with the counters.
    EXPECT_NE(PreferenceCopy().find("\"chestCounter\":\"0\""), std::string::npos);
    EXPECT_NE(PreferenceCopy().find("\"chestLevel\":\"4\""), std::string::npos);
}

TEST_F(Chests, PityCountersGuaranteeOncePerSideAndPage) {
    const auto thresholds = Tuning::GetChestLastestFigNum();
    ASSERT_EQ(thresholds.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        for (bool dark : {false, true}) {
            SCOPED_TRACE("page " + std::to_string(page) + (dark ? " dark" : " light"));
            const int t = thresholds[static_cast<std::size_t>(page)];
            UserProfile::SetChestLastNum(page, t - 1, true, dark);
            EXPECT_FALSE(UserProfile::JudgeGetChestLast(page, dark));
            EXPECT_EQ(UserProfile::GetChestLastNum(page, dark), t - 1) << "no change below the threshold";
            UserProfile::SetChestLastNum(page, t, true, dark);
            EXPECT_EQ(UserProfile::GetChestLastNum(page, !dark), 0) << "the other side keeps its own counter";
            // JudgeGetChestLast is not a plain query: at the threshold it returns true and sets
            // the counter to 0, which is why the second call returns false.
            EXPECT_TRUE(UserProfile::JudgeGetChestLast(page, dark));
            EXPECT_EQ(UserProfile::GetChestLastNum(page, dark), 0);
            EXPECT_FALSE(UserProfile::JudgeGetChestLast(page, dark)) << "once";
        }
    }
    // Pages outside the list neither read nor store.
    const std::string before = UserProfile::SaveText();
    // Page 3 is one past the last and -1 lies before the first. Equal save texts show that the set
    // call was dropped.
    UserProfile::SetChestLastNum(3, 9, true, false);
    EXPECT_EQ(UserProfile::GetChestLastNum(-1, false), 0);
    EXPECT_FALSE(UserProfile::JudgeGetChestLast(3, false));
    EXPECT_EQ(UserProfile::SaveText(), before);
}

TEST_F(Chests, GemPackagesDoubleOnce) {
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(UserProfile::GetDoubleGemsState(i));
    UserProfile::SetDoubleGemsState(4, 1, true);
    EXPECT_TRUE(UserProfile::GetDoubleGemsState(4));
    EXPECT_FALSE(UserProfile::GetDoubleGemsState(3));
    // The list is saved as text inside a JSON string, so its inner quotes are escaped there.
    // Package 4 is the fifth entry.
    EXPECT_NE(PreferenceCopy().find("\"doubleGems\":\"[ \\\"0\\\", \\\"0\\\", \\\"0\\\", \\\"0\\\", \\\"1\\\", \\\"0\\\" ]\""),
              std::string::npos)
        << PreferenceCopy();
}

// The gifts on the game clock: due times, the first-gift flags, a clock that jumps back.
TEST_F(Chests, GiftsTimeOutAndResetOnTheGameClock) {
    UserProfile::SetXPLevel(3);
    // A new player's gifts are stamped with the load: the daily gift is due after 20 h, the
    // hourly one is ready at XP level 3 while the first gift was never taken.
    EXPECT_EQ(UserProfile::DailyGiftSecs(), 20 * 3600);
    EXPECT_FALSE(UserProfile::IsDailyRewardReady());
    EXPECT_EQ(UserProfile::HourlyGiftSecs(), 3 * 3600);
    EXPECT_TRUE(UserProfile::IsHourlyRewardReady());
    UserProfile::SetXPLevel(4);
    EXPECT_FALSE(UserProfile::IsHourlyRewardReady()) << "above level 3 the timer alone decides";
    UserProfile::SetXPLevel(3);

    // Taking the gift restarts the 3 h timer and stores 0 for the first gift, which ends the level
    // 3 shortcut. The fallback 1 in the read below shows that the 0 was really stored.
    UserProfile::ResetHourlyGift();
    EXPECT_EQ(Preferences::GetInt(UserProfile::FirstGiftKey, 1), 0);
    EXPECT_FALSE(UserProfile::IsHourlyRewardReady());
    Advance(3 * kHour - 1);
    EXPECT_EQ(UserProfile::HourlyGiftSecs(), 1);
    EXPECT_FALSE(UserProfile::IsHourlyRewardReady());
    Advance(1);
    EXPECT_TRUE(UserProfile::IsHourlyRewardReady());
    // 3 h + 17 h since the load make the 20 h of the daily gift. The hourly reset in between has
    // not touched its timer.
    Advance(17 * kHour);
    EXPECT_EQ(UserProfile::DailyGiftSecs(), 0);
    EXPECT_TRUE(UserProfile::IsDailyRewardReady());
    UserProfile::SetXPLevel(2);
    EXPECT_FALSE(UserProfile::IsDailyRewardReady()) << "below the gift level";
    UserProfile::SetXPLevel(3);

    UserProfile::ResetDailyGift();
    EXPECT_EQ(UserProfile::DailyGiftSecs(), 20 * 3600);
    // A clock that jumps back lengthens the wait.
    Advance(-2 * kHour);
    // The wait is measured from the stored stamp, so 2 h back turns 20 h into 22 h.
    EXPECT_EQ(UserProfile::DailyGiftSecs(), 22 * 3600);
    EXPECT_FALSE(UserProfile::IsDailyRewardReady());
    // A gift not taken stays ready however far the clock goes.
    Advance(400 * kDay);
    EXPECT_TRUE(UserProfile::IsHourlyRewardReady());
    // The remaining time is not clamped at 0, so code that shows it must expect negative values
    // for an overdue gift.
    EXPECT_LT(UserProfile::DailyGiftSecs(), 0);
}

TEST_F(Chests, DarkHourlyGiftIsReadyOnTheFirstDarkVisitThenEveryTenHours) {
    UserProfile::SetXPLevel(1);
    // Kept before the clock moves; the last check finds the same light stamp in the save, so the
    // dark reset left the light timer alone.
    const std::string lightStamp = ProfileText::DateTimeText(Clock());
    EXPECT_TRUE(UserProfile::IsHourlyRewardReady_Dark()) << "whatever the timer and the level";
    // This flag steers ResetHourlyGift to the dark timer and flag; the readiness and seconds
    // functions name their side themselves.
    GameSession::DarkMode = true;
    UserProfile::ResetHourlyGift();
    EXPECT_EQ(Preferences::GetInt(UserProfile::FirstGiftDarkKey, 1), 0);
    EXPECT_EQ(Preferences::GetInt(UserProfile::FirstGiftKey, 1), 1) << "the light side is untouched";
    EXPECT_FALSE(UserProfile::IsHourlyRewardReady_Dark());
    Advance(10 * kHour - 1);
    EXPECT_EQ(UserProfile::HourlyGiftSecs_Dark(), 1);
    EXPECT_FALSE(UserProfile::IsHourlyRewardReady_Dark());
    Advance(1);
    EXPECT_TRUE(UserProfile::IsHourlyRewardReady_Dark());
    EXPECT_NE(PreferenceCopy().find("\"hourlytimer\":\"" + lightStamp + "\""), std::string::npos);
}

TEST_F(Chests, LootRefreshesCountPerSelectedDrop) {
    GameSession::SelectedLevelDrop = Drop::ingredient_00_Chili;
    UserProfile::AddToLootRefreshCounter();
    // Each entry is the drop's number and its count. A repeated drop raises its count in place,
    // from "21,1" to "21,2", and a new drop is appended.
    EXPECT_NE(PreferenceCopy().find(R"("refreshTokens":"[ \"21,1\" ]")"), std::string::npos) << PreferenceCopy();
    UserProfile::AddToLootRefreshCounter();
    GameSession::SelectedLevelDrop = Drop::token_Ninja;
    UserProfile::AddToLootRefreshCounter();
    EXPECT_NE(PreferenceCopy().find(R"("refreshTokens":"[ \"21,2\", \"1,1\" ]")"), std::string::npos) << PreferenceCopy();
    GameSession::Reset();
}

// ---- Prizes ----

TEST_F(Chests, ClaimedPrizesAreBookedInOrderWithTheirReportEntries) {
    const int gold = UserProfile::Gold(), gems = UserProfile::Gems(), energy = UserProfile::Energy();
    const int saves = UserProfile::SavesWritten();
    // Of the 11 entries 9 are reported: the Evo entry and the negative gold get no line in the
    // expected list.
    UserProfile::ClaimPrizes({
        {Item::Gold, Drop{}, 500},
        {Item::Evo, Drop{}, 3},
        {Item::Gems, Drop{}, 20},
        {Item::Token, Drop::token_Warrior, 4},
        {Item::Spice, Drop::ingredient_00_Sage, 2},
        {Item::Key, Drop{}, 1},
        {Item::DarkSuperGemKey, Drop{}, 2},
        {Item::ArenaCoins, Drop{}, 70},
        {Item::DarkGold, Drop{}, 9},
        {Item::Energy, Drop{}, 5},
        {Item::Gold, Drop{}, -100},
    });
    EXPECT_EQ(UserProfile::Gold(), gold + 500) << "the negative entry takes nothing";
    EXPECT_EQ(UserProfile::Gems(), gems + 20);
    EXPECT_EQ(UserProfile::GetTokens(0), 4);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::ingredient_00_Sage), 2);
    EXPECT_EQ(UserProfile::Keys(), 1);
    EXPECT_EQ(UserProfile::DarkSuperGemKeys(), 2);
    EXPECT_EQ(UserProfile::ArenaCoins(), 70);
    EXPECT_EQ(UserProfile::Energy(), energy + 5);
    EXPECT_EQ(UserProfile::SavesWritten(), saves + 1) << "one save for the whole list";

    using Entry = std::map<std::string, int>;
    const std::vector<Entry> expected = {
        {{"ProID", ItemId(Item::Gold, "Gold")}, {"Num", 500}},
        {{"ProID", ItemId(Item::Gems, "Gems")}, {"Num", 20}},
        {{"ProID", ItemId(Item::Token, "token_Warrior")}, {"Num", 4}},
        {{"ProID", ItemId(Item::Spice, "ingredient_00_Sage")}, {"Num", 2}},
        {{"ProID", ItemId(Item::Key, "Key")}, {"Num", 1}},
        {{"ProID", ItemId(Item::DarkSuperGemKey, "DarkSuperGemKey")}, {"Num", 2}},
        {{"ProID", ItemId(Item::ArenaCoins, "ArenaCoins")}, {"Num", 70}},
        {{"ProID", ItemId(Item::DarkGold, "DarkGold")}, {"Num", 9}},
        {{"ProID", ItemId(Item::Energy, "Energy")}, {"Num", 5}},
    };
    EXPECT_EQ(PendingReports::rewardItemDic, expected);
    // If the lookup gave 0 on both sides, the comparison above would still pass, so one ID is
    // checked on its own.
    EXPECT_NE(expected[0].at("ProID"), 0) << "the catalogue names gold";
    const auto goldReports = Reports("Gold");
    ASSERT_EQ(goldReports.size(), 1u);
    EXPECT_EQ(goldReports[0].args, (std::vector<int>{500, 0, Id(DataUpEnums::AddPotID::ArenaWinChest), gold, gold + 500}));
}

}  // namespace
}  // namespace qm::test
