#include "framework/storage/OrsinaSDK_CheckData.h"

#include <charconv>
#include <string>

#include "framework/core/OrsinaSDK_EventCenter.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Log.h"

namespace qm {
namespace {

struct CheckState {
    std::vector<OrsinaSDK_CHECK_IN_STATE> checkStatue;
    int checkCount = 0;
    std::int64_t checkDataTimeStemp = -1;
    std::int64_t todayTimeStemp = -1;
    bool isCheckToday = false;
};

CheckState& S() {
    static CheckState state;
    return state;
}

bool ParseWhole(const std::string& text, std::int64_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

void StoreCount() {
    OrsinaSDK_StorageMgr::GetInstance().SetString(OrsinaSDK_CheckData::checkCountSaveKey,
                                                  std::to_string(S().checkCount), true);
}

}  // namespace

void OrsinaSDK_CheckData::OnInit() {
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    std::string timeText = storage.GetString(checkDataTimeStempSaveKEY, "-1", true);
    std::string countText = storage.GetString(checkCountSaveKey, "0", true);
    std::int64_t time = -1;
    if (!ParseWhole(timeText, time)) {
        Log::Warning("CHECK-IN TIME IS NOT A WHOLE NUMBER: " + timeText);
        time = -1;
    }
    std::int64_t count = 0;
    if (!ParseWhole(countText, count)) {
        Log::Warning("CHECK-IN COUNT IS NOT A WHOLE NUMBER: " + countText);
        count = 0;
    }
    if (count < 0 || count > kDays) {
        Log::Warning("CHECK-IN COUNT OUT OF RANGE: " + countText);
        count = count < 0 ? 0 : kDays;
    }
    S().checkDataTimeStemp = time;
    S().checkCount = static_cast<int>(count);
    InitCheckInState(OrsinaSDK_TimeTool::GetTimeStamp(true));
}

void OrsinaSDK_CheckData::InitCheckInState(std::int64_t cur) {
    auto& s = S();
    bool same = s.checkDataTimeStemp >= 0 && OrsinaSDK_TimeTool::IsSameDay(s.checkDataTimeStemp, cur);
    s.checkStatue.clear();
    s.todayTimeStemp = cur;
    if (!same && s.checkCount > kDays - 1) {
        ResetData();
        return;
    }
    s.isCheckToday = same;
    const int today = GetTodayNum();
    for (int i = 0; i < kDays; ++i) {
        if (i < s.checkCount)
            s.checkStatue.push_back(OrsinaSDK_CHECK_IN_STATE::CHECKED);
        else if (i + 1 == today && !s.isCheckToday)
            s.checkStatue.push_back(OrsinaSDK_CHECK_IN_STATE::CHECKING);
        else
            s.checkStatue.push_back(OrsinaSDK_CHECK_IN_STATE::UN_CHECK);
    }
}

void OrsinaSDK_CheckData::ResetData() {
    auto& s = S();
    s.isCheckToday = false;
    s.checkStatue.push_back(OrsinaSDK_CHECK_IN_STATE::CHECKING);
    for (int i = 1; i < kDays; ++i) s.checkStatue.push_back(OrsinaSDK_CHECK_IN_STATE::UN_CHECK);
    s.checkCount = 0;
    StoreCount();
}

int OrsinaSDK_CheckData::GetTodayNum() { return S().isCheckToday ? S().checkCount : S().checkCount + 1; }

bool OrsinaSDK_CheckData::Checkin() {
    auto& s = S();
    if (s.isCheckToday) return false;
    if (s.checkCount >= 0 && s.checkCount < kDays && static_cast<std::size_t>(s.checkCount) < s.checkStatue.size())
        s.checkStatue[static_cast<std::size_t>(s.checkCount)] = OrsinaSDK_CHECK_IN_STATE::CHECKED;
    s.isCheckToday = true;
    s.checkDataTimeStemp = s.todayTimeStemp;
    s.checkCount += 1;
    StoreCount();
    OrsinaSDK_StorageMgr::GetInstance().SetString(checkDataTimeStempSaveKEY, std::to_string(s.todayTimeStemp), true);
    OrsinaSDK_EventCenter::GetInstance().EventTrigger(ON_CHECK_IN);
    return true;
}

bool OrsinaSDK_CheckData::getTodayCheckIn() { return S().isCheckToday; }
const std::vector<OrsinaSDK_CHECK_IN_STATE>& OrsinaSDK_CheckData::checkStatue() { return S().checkStatue; }
int OrsinaSDK_CheckData::checkCount() { return S().checkCount; }
std::int64_t OrsinaSDK_CheckData::checkDataTimeStemp() { return S().checkDataTimeStemp; }
std::int64_t OrsinaSDK_CheckData::todayTimeStemp() { return S().todayTimeStemp; }

void OrsinaSDK_CheckData::Reset() { S() = CheckState{}; }

}  // namespace qm
