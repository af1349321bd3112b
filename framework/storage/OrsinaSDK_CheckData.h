#pragma once
#include <cstdint>
#include <vector>

#include "framework/storage/OrsinaSDK_CHECK_IN_STATE.h"

namespace qm {

// The framework's seven-day check-in: one check-in per calendar day, counted up to seven
// (days need not follow each other), kept in the publisher storage under prefixed keys,
// with the seven day slots derived from it at every load.
class OrsinaSDK_CheckData {
public:
    static constexpr const char* ON_CHECK_IN = "ON_CHECK_IN";
    static constexpr const char* checkDataTimeStempSaveKEY = "checkinData_checkDateSign";
    static constexpr const char* checkCountSaveKey = "checkinData_checkCount";
    static constexpr int kDays = 7;

    // Reads the stored state and derives the slots for the device's current time.
    static void OnInit();
    // Derives the slots for the time cur (Unix seconds); a finished cycle from an earlier
    // day starts again.
    static void InitCheckInState(std::int64_t curTimeStemp);
    // Starts a new cycle: count 0 (stored), slots CHECKING then six UN_CHECK.
    static void ResetData();
    // Today's day number, 1 to 7.
    static int GetTodayNum();
    // Checks in for today, dated with the time of the last load; false when already done.
    static bool Checkin();
    static bool getTodayCheckIn();

    static const std::vector<OrsinaSDK_CHECK_IN_STATE>& checkStatue();
    static int checkCount();
    static std::int64_t checkDataTimeStemp();
    static std::int64_t todayTimeStemp();

    // Back to the state of a fresh run (tests).
    static void Reset();
};

}  // namespace qm
