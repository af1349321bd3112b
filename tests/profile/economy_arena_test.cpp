/*
 * Tests the arena rules of UserProfile: the key stock and its refill clock, the floors and time
 * limit of a run, the cool-down after it, the random bonus draw and the prize at the end. Tests
 * put a state straight into Profile() or move the test clock, call a static UserProfile function
 * and read the result back through its getters. The profile, the current floor and the arena
 * tables are global, so the fixture resets the floor and starts a new run before each test and
 * clears floor and tables afterwards.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ArenaDB.h"
#include "data/CurrentArenaFloor.h"
#include "data/LevelData.h"
#include "platform/core/Random.h"
#include "profile/ProfileState.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

class Arena : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        CurrentArenaFloor::Reset();
        UserProfile::CreateNewArena(true);
    }
    void TearDown() override {
        CurrentArenaFloor::Reset();
        ArenaDB::Clear();
        EconomyTest::TearDown();
    }
    // The key stock and the refill period's start, `ago` seconds before now.
    static void Keys(int keys, std::int64_t ago) {
        // Writes the fields directly, past the clamping and period restart of SetArenaKeys, so a
        // test can pair any stock with any age. A negative `ago` puts the period's start in the
        // future: -3 h becomes +10,800,000 ms.
        Profile().arenaKeys = keys;
        Profile().arenaKeyTime = Clock().AddMilliseconds(-ago * 1000);
    }
    static std::int64_t KeyTimeAgo() { return Clock().MillisecondsSince(UserProfile::ArenaKeyTime()) / 1000; }
};

TEST_F(Arena, KeysRefillByPeriodAndCarryThePartRun) {
    struct Case {
        const char* what;
        int keys;
        std::int64_t ago;
        int keysAfter;
        std::int64_t agoAfter;
    };
    // A period is 2 h. With 1 key after 3 h, one period is complete: the stock becomes 2 and the
    // key time moves forward 2 h, leaving 1 h of the next period. When the stock reaches the cap
    // of 5, the key time is left alone, as in the first and fourth cases.
    const std::vector<Case> cases = {
        {"3 keys, 5 h: 2 keys reach the cap and the key time stays", 3, 5 * kHour, 5, 5 * kHour},
        {"1 key, 3 h: 1 key and the next one in 1 h", 1, 3 * kHour, 2, 1 * kHour},
        {"0 keys, 1 h 59 min 59 s: not yet", 0, 2 * kHour - 1, 0, 2 * kHour - 1},
        {"0 keys, 2 days: the cap, not 24 keys", 0, 2 * kDay, 5, 2 * kDay},
        {"0 keys, exactly 4 h: 2 keys and a new period from now", 0, 4 * kHour, 2, 0},
        {"full stock: nothing", 5, 9 * kHour, 5, 9 * kHour},
        {"a clock that stepped back: nothing", 2, -3 * kHour, 2, -3 * kHour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Keys(c.keys, c.ago);
        UserProfile::CheckForArenaKeys();
        EXPECT_EQ(UserProfile::ArenaKeys(), c.keysAfter);
        EXPECT_EQ(KeyTimeAgo(), c.agoAfter);
        // The timer is checked for a partial stock that has just gained keys; for 1 key after 3 h
        // it reads 7200 - 3600 = 3600 s.
        if (c.keysAfter < 5 && c.keysAfter > c.keys) {
            EXPECT_EQ(UserProfile::NextArenaKeyTimerSecs(), 2 * kHour - c.agoAfter);
        }
    }
}

TEST_F(Arena, SpendingFromAFullStockStartsTheRefillPeriod) {
    // The key time is 30 h old here. If spending kept it, the next check would find 15 complete
    // periods and refill the key at once.
    Keys(5, 30 * kHour);
    UserProfile::SetArenaKeys(4);
    EXPECT_EQ(KeyTimeAgo(), 0);
    Advance(20 * 60);
    UserProfile::SetArenaKeys(3);
    EXPECT_EQ(KeyTimeAgo(), 20 * 60) << "a partial stock keeps its period";
    UserProfile::SetArenaKeys(9);
    EXPECT_EQ(UserProfile::ArenaKeys(), 5) << "never above the cap";
    UserProfile::SetArenaKeys(-2);
    EXPECT_EQ(UserProfile::ArenaKeys(), 0);
}

TEST_F(Arena, TimeUntilAFloorIsAffordable) {
    auto floor = std::make_shared<LevelData>();
    floor->EnergyCost = 3;
    CurrentArenaFloor::Set(floor);
    // The current period has run 5400 of 7200 s, so the next key is 1800 s away. The floor costs 3
    // and two keys are missing, so the total is 1800 + 7200 = 9000 s.
    Keys(1, 90 * 60);  // 30 min left on the current key
    EXPECT_EQ(UserProfile::NextArenaKeyTimerSecs(), 1800);
    EXPECT_EQ(UserProfile::ArenaTotalKeysTimerSecs(), 9000);
    EXPECT_FALSE(UserProfile::IsArenaAffordable());
    Keys(3, 0);
    EXPECT_TRUE(UserProfile::IsArenaAffordable());
    // Without a floor the wait is 0 although nothing is affordable, so a zero wait alone does not
    // mean that a floor can be played.
    CurrentArenaFloor::Set(nullptr);
    EXPECT_FALSE(UserProfile::IsArenaAffordable()) << "no floor left in the run";
    EXPECT_EQ(UserProfile::ArenaTotalKeysTimerSecs(), 0);
}

TEST_F(Arena, ARunEndsWithItsLastFloorAndCoolsDownTwelveHours) {
    const int floors = static_cast<int>(ArenaDB::GetCurrentArena().size());
    ASSERT_GT(floors, 1);
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 48 * kHour);
    EXPECT_FALSE(UserProfile::IsArenaCoolingDown());
    Advance(10 * kHour);
    for (int i = 0; i < floors - 1; ++i) UserProfile::AdvanceArenaLevel(true);
    EXPECT_EQ(UserProfile::ArenaLevelProgress(), floors - 1);
    EXPECT_EQ(UserProfile::GetArenaLevelIndexID(), floors - 1 + 2000);
    ASSERT_NE(CurrentArenaFloor::Get(), nullptr);
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 38 * kHour);

    // The last win ends the run at once: the 38 h still left drop to 0 and the 12 h cool-down
    // counts from this moment.
    UserProfile::AdvanceArenaLevel(true);
    EXPECT_EQ(CurrentArenaFloor::Get(), nullptr) << "every floor beaten";
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 0);
    EXPECT_TRUE(UserProfile::IsArenaCoolingDown());
    EXPECT_EQ(UserProfile::ArenaCoolDownRemainingSecs(), 12 * kHour);
    Advance(12 * kHour - 1);
    EXPECT_TRUE(UserProfile::IsArenaCoolingDown());
    Advance(1);
    EXPECT_FALSE(UserProfile::IsArenaCoolingDown());
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
}

TEST_F(Arena, TheLastTwoHoursOfARunAreItsEnding) {
    // `at` is the age of the run in seconds. The cases sit one second either side of 46 h, and at
    // 48 h the run is over and no longer counts as ending.
    const std::vector<std::pair<std::int64_t, bool>> cases = {
        {0, false}, {46 * kHour - 1, false}, {46 * kHour + 1, true}, {48 * kHour - 1, true}, {48 * kHour, false}};
    for (const auto& [at, ending] : cases) {
        SCOPED_TRACE(at);
        Profile().arenaStartTime = Clock().AddMilliseconds(-at * 1000);
        EXPECT_EQ(UserProfile::IsArenaEnding(), ending);
    }
}

// The bonus class counts the player's Nomad heroes: none, one, or more.
TEST_F(Arena, NomadIsABonusClassOnlyForPlayersWhoOwnNomads) {
    auto draw = [](int runs) {
        std::map<int, int> classes;
        for (int i = 0; i < runs; ++i) {
            UserProfile::CreateNewArena(false);
            ++classes[Enums::ToInt(UserProfile::ArenaBonusClass())];
            EXPECT_GE(Enums::ToInt(UserProfile::ArenaBonusColor()), 0);
            EXPECT_LE(Enums::ToInt(UserProfile::ArenaBonusColor()), 4);
        }
        return classes;
    };
    Random::Seed(3);
    const auto none = draw(600);
    EXPECT_EQ(none.count(Enums::ToInt(Enums::HeroClass::Nomad)), 0u);
    EXPECT_EQ(none.size(), 5u);
    Own({4});
    const auto one = draw(3000);
    const int oneNomad = one.count(5) ? one.at(5) : 0;
    // 3000 x 0.4 / 6 is 200, so the band is 160 to 240 draws.
    EXPECT_GT(oneNomad, 3000 * 0.4 / 6 * 0.8);  // 0.4 x 1/6 of the runs
    EXPECT_LT(oneNomad, 3000 * 0.4 / 6 * 1.2);
    Own({6});
    const auto two = draw(3000);
    // Two Nomads give the class the full one-in-six share: 500 expected draws, with 425 to 575
    // accepted.
    EXPECT_GT(two.at(5), 3000 / 6 * 0.85);
    EXPECT_LT(two.at(5), 3000 / 6 * 1.15);
    // The same seed draws the same run.
    Random::Seed(99);
    UserProfile::CreateNewArena(false);
    const auto color = UserProfile::ArenaBonusColor();
    const auto heroClass = UserProfile::ArenaBonusClass();
    const auto shop = UserProfile::GetArenaShopItems();
    Random::Seed(99);
    UserProfile::CreateNewArena(false);
    EXPECT_EQ(UserProfile::ArenaBonusColor(), color);
    EXPECT_EQ(UserProfile::ArenaBonusClass(), heroClass);
    EXPECT_EQ(UserProfile::GetArenaShopItems(), shop);
}

TEST_F(Arena, TheFinaleBooksThePrizeAndStartsTheNextRunOnceTheCoolDownIsOver) {
    Profile().arenadeck = {4, 6, 12};
    UserProfile::AdvanceArenaLevel(true);
    UserProfile::SetArenaKeys(1);
    UserProfile::StartArenaCoolDown(true);
    // Still cooling down: the run stays, its floors reset.
    UserProfile::SaveArenaResults(false, 120);
    EXPECT_EQ(UserProfile::ArenaCoins(), 120);
    EXPECT_EQ(UserProfile::ArenaProgress(), 0);
    EXPECT_EQ(UserProfile::ArenaLevelProgress(), 0);
    EXPECT_EQ(UserProfile::ArenaKeys(), 1);
    EXPECT_TRUE(UserProfile::IsArenaCoolingDown());

    // Over: the whole arena beaten, a new run in the same call.
    Advance(12 * kHour + 1);
    // Emptied by hand so that a filled stock afterwards can come from nothing but the new run.
    Profile().arenaShopItems.clear();
    UserProfile::SaveArenaResults(true, 80);
    EXPECT_EQ(UserProfile::ArenaCoins(), 200);
    EXPECT_EQ(UserProfile::ArenaProgress(), 1) << "the next run uses the next arena";
    EXPECT_EQ(UserProfile::ArenaKeys(), 5);
    EXPECT_TRUE(UserProfile::ArenaDeck().empty());
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 48 * kHour);
    EXPECT_FALSE(UserProfile::GetArenaShopItems().empty()) << "a new stock";
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());

    UserProfile::SaveArenaResults(false, -50);
    EXPECT_EQ(UserProfile::ArenaCoins(), 200) << "a negative prize takes nothing";
}

TEST_F(Arena, TheArenaOpensAtLevelNineWithFiveHeroes) {
    UserProfile::SetXPLevel(9);
    EXPECT_FALSE(UserProfile::IsArenaPossible()) << "three heroes";
    Own({3, 4});
    EXPECT_TRUE(UserProfile::IsArenaPossible());
    UserProfile::SetXPLevel(8);
    EXPECT_FALSE(UserProfile::IsArenaPossible());
}

}  // namespace
}  // namespace qm::test
