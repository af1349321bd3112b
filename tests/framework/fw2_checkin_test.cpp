/*
 * Tests the seven-slot check-in cycle: what OnInit derives from the stored count and time, what
 * Checkin writes back, and when a full cycle starts over. Tests seed Preferences and set the clock
 * before OnInit, since loading decides which slot is open today. Keys in storage carry the game
 * name as a prefix, so seeding and reading must use the same name as the settings.
 */
#include <string>
#include <vector>

#include "framework/storage/OrsinaSDK_CheckData.h"
#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/device/Preferences.h"
#include "tests/framework/fw2_test_support.h"

namespace qm::test {

namespace {
using S = OrsinaSDK_CHECK_IN_STATE;
constexpr std::int64_t kDay = 86400;
// 2024-03-10 12:00:00 UTC (the tests run with TZ=UTC).
constexpr std::int64_t kNoon = 1710072000;

// Draws the slots as text, such as "XXXo..." for three done and the fourth open today; a state
// other than CHECKED or CHECKING becomes a dot.
std::string Slots() {
    std::string s;
    for (S st : OrsinaSDK_CheckData::checkStatue()) s += st == S::CHECKED ? 'X' : st == S::CHECKING ? 'o' : '.';
    return s;
}

std::string Stored(const char* key) { return Preferences::GetString(std::string("Quillmoor") + key, "<none>"); }
}  // namespace

using Fw2CheckIn = Fw2Test;

TEST_F(Fw2CheckIn, SlotsAfterLoading) {
    struct Case {
        const char* what;
        const char* count;    // nullptr: nothing stored
        std::int64_t last;    // seconds before now; -1: never
        const char* slots;
        int today;
        bool checkedToday;
        const char* storedCount;
    };
    // Now is noon, so 3600 seconds back is 11:00 on the same day and kDay back is yesterday. A
    // full count is reset to "0" only once the day has changed; a count that is not a number is
    // treated as 0 but its text is left in storage.
    const std::vector<Case> cases = {
        {"first run", nullptr, -1, "o......", 1, false, "0"},
        {"three done, last two days ago", "3", 2 * kDay, "XXXo...", 4, false, "3"},
        {"three done, last earlier today", "3", 3600, "XXX....", 3, true, "3"},
        {"all seven done earlier today", "7", 3600, "XXXXXXX", 7, true, "7"},
        {"all seven done yesterday: a new cycle", "7", kDay, "o......", 1, false, "0"},
        {"count text that is not a number", "abc", 2 * kDay, "o......", 1, false, "abc"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case stored and loaded; the game name is set again afterwards
        // because the keys depend on it.
        ResetFrameworkUi();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        SetClock(kNoon);
        if (c.count) Preferences::SetString(std::string("Quillmoor") + OrsinaSDK_CheckData::checkCountSaveKey, c.count);
        if (c.last >= 0)
            Preferences::SetString(std::string("Quillmoor") + OrsinaSDK_CheckData::checkDataTimeStempSaveKEY,
                                   std::to_string(kNoon - c.last));
        OrsinaSDK_CheckData::OnInit();
        EXPECT_EQ(Slots(), c.slots) << c.what;
        EXPECT_EQ(OrsinaSDK_CheckData::GetTodayNum(), c.today) << c.what;
        EXPECT_EQ(OrsinaSDK_CheckData::getTodayCheckIn(), c.checkedToday) << c.what;
        EXPECT_EQ(Stored(OrsinaSDK_CheckData::checkCountSaveKey), c.storedCount) << c.what;
    }
}

TEST_F(Fw2CheckIn, OneCheckInPerDayStoredWithTheLoadTime) {
    SetClock(kNoon);
    OrsinaSDK_CheckData::OnInit();
    int raised = 0;
    Subscription sub = OrsinaSDK_EventCenter::GetInstance().Subscribe(OrsinaSDK_CheckData::ON_CHECK_IN, [&] { ++raised; });
    // Ten minutes pass between loading and the tap, yet the stored time is expected to be kNoon,
    // the moment of OnInit.
    SetClock(kNoon + 600);  // the tap comes later than the load
    EXPECT_TRUE(OrsinaSDK_CheckData::Checkin());
    // The second attempt on the same day returns false and raises no event, so raised stays 1.
    EXPECT_FALSE(OrsinaSDK_CheckData::Checkin());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Slots(), "X......");
    EXPECT_EQ(OrsinaSDK_CheckData::GetTodayNum(), 1);
    EXPECT_EQ(Stored(OrsinaSDK_CheckData::checkCountSaveKey), "1");
    EXPECT_EQ(Stored(OrsinaSDK_CheckData::checkDataTimeStempSaveKEY), std::to_string(kNoon));
}

// A week of play with a skipped day: the cycle fills up, refuses an eighth check-in on
// the same day, and starts again on the next day after the seventh.
TEST_F(Fw2CheckIn, CycleThroughRestarts) {
    std::int64_t now = kNoon;
    for (int day = 1; day <= 7; ++day) {
        OrsinaSDK_CheckData::Reset();  // a new start-up reads everything from storage
        SetClock(now);
        OrsinaSDK_CheckData::OnInit();
        EXPECT_EQ(OrsinaSDK_CheckData::GetTodayNum(), day);
        EXPECT_TRUE(OrsinaSDK_CheckData::Checkin()) << "day " << day;
        // Day 4 of the calendar is skipped after the third check-in, yet the next number is still
        // 4: progress follows the number of check-ins, and a gap does not break the cycle.
        now += day == 3 ? 2 * kDay : kDay;
    }
    EXPECT_EQ(Slots(), "XXXXXXX");
    // The clock still stands on the day of the seventh check-in, since now was advanced without
    // calling SetClock.
    EXPECT_FALSE(OrsinaSDK_CheckData::Checkin());
    OrsinaSDK_CheckData::Reset();
    SetClock(now);
    OrsinaSDK_CheckData::OnInit();
    EXPECT_EQ(Slots(), "o......");
    EXPECT_EQ(Stored(OrsinaSDK_CheckData::checkCountSaveKey), "0");
    EXPECT_TRUE(OrsinaSDK_CheckData::Checkin());
}

TEST_F(Fw2CheckIn, StoredCountOutsideTheCycleIsKeptInRange) {
    SetClock(kNoon);
    // A negative count is raised to 0 on loading, so the first slot is open and a check-in
    // proceeds as on a first run.
    Preferences::SetString(std::string("Quillmoor") + OrsinaSDK_CheckData::checkCountSaveKey, "-4");
    OrsinaSDK_CheckData::OnInit();
    EXPECT_EQ(OrsinaSDK_CheckData::checkCount(), 0);
    EXPECT_EQ(Slots(), "o......");
    EXPECT_TRUE(OrsinaSDK_CheckData::Checkin());
    EXPECT_EQ(Slots(), "X......");
}

}  // namespace qm::test
