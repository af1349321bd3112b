#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/time/LocalDateTime.h"
#include "framework/time/OrsinaSDK_TimeUnit.h"

namespace qm {

// Time stamps of the device clock, the publisher server's time, conversion of stamps to
// local date-times, a same-day test and "how long ago" texts and numbers. Stamps are
// whole seconds unless a flag says milliseconds; date-times are local wall-clock times.
class OrsinaSDK_TimeTool {
public:
    // The server-time reply.
    struct TimeStampData {
        std::string msg;
        int code = 0;
        std::int64_t data = 0;  // milliseconds since 1970-01-01 00:00:00 UTC
    };

    // 1970-01-01 00:00:00 UTC as a local date-time.
    static LocalDateTime dtStart();

    // The device's UTC time since 1970, in seconds (bflag) or milliseconds, rounded to the
    // nearest whole number with halves to even.
    static std::int64_t GetTimeStamp(bool bflag);

    // Asks the server for its time: succ(true, server milliseconds), or on any failure
    // succ(false, GetTimeStamp(false)) and a log line.
    static void GetTimeStampByReq(std::function<void(bool, std::int64_t)> succ);
    // Asks the server for its time: succ(server time as a local date-time, true), or on any
    // failure succ(device local time, false), so that a caller can tell the two apart.
    static void GetTimeByServer(std::function<void(const LocalDateTime&, bool)> succ);
    // The same for callers that take the date-time alone.
    static void GetTimeByServer(std::function<void(const LocalDateTime&)> succ);

    // The local date-time of a stamp, converted with the zone's rules for that instant. A stamp
    // whose milliseconds do not fit 64 bits is refused with a warning: dtStart() stands in.
    static LocalDateTime NormalizeTimpstamp(std::int64_t timpStamp, bool isSecond);
    // "yyyy-MM-dd hh:mm:ss" with the hour on the 12-hour clock (01 to 12).
    static std::string NormalizeStrTimpstamp(std::int64_t timpStamp, bool isSecond);
    // Abbreviated month name of a stamp (seconds) in the culture named by langue
    // ("zh-CN", "en-US", ...; Chinese and Japanese give "N月", others English names).
    static std::string GetCurMonth(std::string_view langue, std::int64_t timpStamp);
    // Same local calendar day (stamps in seconds).
    static bool IsSameDay(std::int64_t timpStamp1, std::int64_t timpStamp2);
    static bool IsSameDay(std::int64_t timpStamp1);
    // How long ago a stamp (seconds, decimal digits) lies, in Chinese: "3个月前" ... "1秒前".
    // Text that is not decimal digits gives an empty text and a warning.
    static std::string DateStringFromNow(std::string_view dt);
    // How long ago a stamp (seconds) lies in the given unit.
    static double DateFloatFromNow(std::int64_t dt, OrsinaSDK_TimeUnit returnType, bool isDirect);

    // The device clock (tests replace it).
    static std::chrono::system_clock::time_point DeviceNow();
    static void SetDeviceClock(std::function<std::chrono::system_clock::time_point()> clock);
    static void ResetDeviceClock();
    static LocalDateTime LocalNow();
    // Off: no server-time request goes out; each is answered at once as a failed fetch, so the
    // device clock stands in. A scripted run plays on a clock of its own: a reply (or a
    // failure) that reaches it at a frame set by the network would shift its timers.
    static void SetServerTimeRequests(bool on);

private:
    static void RequestServerTime(std::function<void(bool, std::int64_t)> done);
};

}  // namespace qm
