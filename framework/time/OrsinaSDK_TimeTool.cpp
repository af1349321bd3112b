/*
 * Reads the device clock, fetches the server's time, and turns time stamps into local date-times,
 * day comparisons and display text. Device readings go through DeviceNow, so a clock set with
 * SetDeviceClock affects all of them. The server calls share RequestServerTime, and its two
 * wrappers fall back to device time with a false flag when the fetch fails. Stamps become
 * date-times in NormalizeTimpstamp, which the formatting and comparison methods build on.
 */
#include "framework/time/OrsinaSDK_TimeTool.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "platform/device/Json.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

constexpr const char* kErrorLog = "OrsinaSDK_TimeTool.GetTimeStampByReq.error = ";

// While this is off, RequestServerTime reports failure at once without touching the network, so
// its wrappers answer with device time.
bool& ServerTimeRequests() {
    static bool on = true;
    return on;
}

std::function<std::chrono::system_clock::time_point()>& Clock() {
    static std::function<std::chrono::system_clock::time_point()> clock;
    return clock;
}

// Whole units of `ns` nanoseconds per unit, halves to even.
std::int64_t RoundHalfEven(std::int64_t ns, std::int64_t unit) {
    std::int64_t q = ns / unit;
    std::int64_t r = ns % unit;
    // Brings the remainder into 0 to unit - 1 so that one comparison serves both signs. In units
    // of 1000000, 2500000 gives 2 and 3500000 gives 4, while -1500000 becomes q -2 with half a
    // unit left and stays -2.
    if (r < 0) {
        r += unit;
        --q;
    }
    if (r * 2 > unit || (r * 2 == unit && (q & 1))) ++q;
    return q;
}

// The milliseconds of a stamp; nothing when a stamp in seconds has no 64-bit milliseconds.
std::optional<std::int64_t> InstantMsOfStamp(std::int64_t stamp, bool isSecond) {
    if (!isSecond) return stamp;
    std::int64_t ms = 0;
    if (__builtin_mul_overflow(stamp, std::int64_t{1000}, &ms)) return std::nullopt;
    return ms;
}

}  // namespace

std::chrono::system_clock::time_point OrsinaSDK_TimeTool::DeviceNow() {
    return Clock() ? Clock()() : std::chrono::system_clock::now();
}

void OrsinaSDK_TimeTool::SetDeviceClock(std::function<std::chrono::system_clock::time_point()> clock) {
    Clock() = std::move(clock);
}

void OrsinaSDK_TimeTool::ResetDeviceClock() { Clock() = nullptr; }

void OrsinaSDK_TimeTool::SetServerTimeRequests(bool on) { ServerTimeRequests() = on; }

LocalDateTime OrsinaSDK_TimeTool::LocalNow() { return LocalDateTime::FromInstant(GetTimeStamp(false)); }

// This is the local reading of the UTC epoch, 08:00 in a UTC+8 zone, and so differs from a default
// LocalDateTime, which reads 00:00 everywhere.
LocalDateTime OrsinaSDK_TimeTool::dtStart() { return LocalDateTime::FromInstant(0); }

std::int64_t OrsinaSDK_TimeTool::GetTimeStamp(bool bflag) {
    // The clock's full resolution, so that a reading just past a half rounds up.
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(DeviceNow().time_since_epoch()).count();
    // True gives seconds, false milliseconds. Rounding can put the seconds ahead of the clock by
    // up to half a second: 1.6 s gives 2.
    return RoundHalfEven(ns, bflag ? 1000000000 : 1000000);
}

void OrsinaSDK_TimeTool::RequestServerTime(std::function<void(bool, std::int64_t)> done) {
    if (!ServerTimeRequests()) {
        // Here the callback runs before this call returns; otherwise it runs when the web request
        // reports back, so callers must cope with both.
        if (done) done(false, 0);
        return;
    }
    OrsinaSDK_WebRequest::GetInstance()->Get(
        OrsinaSDK_WebRequest::ServerTimeUrl(),
        [done = std::move(done)](bool isError, const std::string& text) {
            if (isError) {
                done(false, 0);
                OrsinaSDKManager::ShowSDKLog(kErrorLog + text);
                return;
            }
            Json reply;
            try {
                reply = Json::parse(text);
            } catch (const Json::exception& e) {
                // A reply that is not JSON is caught here and reported as a failed fetch, so the
                // parser's exception does not leave the callback.
                OrsinaSDKManager::ShowSDKLog(kErrorLog + std::string(e.what()));
                done(false, 0);
                return;
            }
            TimeStampData data;
            // A missing code reads as 0, which fails the test for 200 below.
            data.code = JsonUtil::GetInt(reply, "code", 0);
            data.msg = JsonUtil::GetString(reply, "msg");
            // Only a JSON integer that fits 64 bits is a time; anything else is a failed fetch.
            const Json* time = JsonUtil::Member(reply, "data");
            std::optional<std::int64_t> ms = time ? JsonUtil::IntegerOf<std::int64_t>(*time, "data") : std::nullopt;
            data.data = ms.value_or(0);
            // Testing the optional rather than the number lets a time of 0 count as a success,
            // while a missing or unusable one does not.
            if (data.code == 200 && ms) {
                done(true, data.data);
                return;
            }
            done(false, 0);
            OrsinaSDKManager::ShowSDKLog(kErrorLog + text);
        },
        true);
}

void OrsinaSDK_TimeTool::GetTimeStampByReq(std::function<void(bool, std::int64_t)> succ) {
    RequestServerTime([succ = std::move(succ)](bool ok, std::int64_t ms) {
        if (!succ) return;
        // The callback gets a usable time either way, in milliseconds; the flag tells whether it
        // came from the server or the device.
        if (ok) succ(true, ms);
        else succ(false, GetTimeStamp(false));
    });
}

void OrsinaSDK_TimeTool::GetTimeByServer(std::function<void(const LocalDateTime&, bool)> succ) {
    RequestServerTime([succ = std::move(succ)](bool ok, std::int64_t ms) {
        if (!succ) return;
        // The server's number is taken as milliseconds, hence false for isSecond.
        if (ok) succ(NormalizeTimpstamp(ms, false), true);
        else succ(LocalNow(), false);
    });
}

void OrsinaSDK_TimeTool::GetTimeByServer(std::function<void(const LocalDateTime&)> succ) {
    // With no callback nothing is requested at all, unlike the overload that also passes the flag.
    if (!succ) return;
    // The two-parameter lambda selects the other overload, so this does not call itself.
    GetTimeByServer([succ = std::move(succ)](const LocalDateTime& t, bool) { succ(t); });
}

LocalDateTime OrsinaSDK_TimeTool::NormalizeTimpstamp(std::int64_t timpStamp, bool isSecond) {
    auto ms = InstantMsOfStamp(timpStamp, isSecond);
    if (!ms) {
        Log::Warning("TIME STAMP OUT OF RANGE: " + std::to_string(timpStamp) +
                     " s overflows 64-bit milliseconds; 1970-01-01 00:00:00 UTC stands in");
        return dtStart();
    }
    return LocalDateTime::FromInstant(*ms);
}

std::string OrsinaSDK_TimeTool::NormalizeStrTimpstamp(std::int64_t timpStamp, bool isSecond) {
    LocalDateTime t = NormalizeTimpstamp(timpStamp, isSecond);
    // Hours are shown on a 12-hour dial: 13 becomes 01, and both midnight and noon become 12.
    int hour12 = t.Hour() % 12;
    if (hour12 == 0) hour12 = 12;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), hour12, t.Minute(),
                  t.Second());
    return buf;
}

std::string OrsinaSDK_TimeTool::GetCurMonth(std::string_view langue, std::int64_t timpStamp) {
    static constexpr const char* kEnglish[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = NormalizeTimpstamp(timpStamp, true).Month();
    // The first two letters decide, in either case, so "zh-CN" and "ZH" are treated alike.
    // Languages other than zh and ja get the English abbreviation.
    std::string lang(langue.substr(0, 2));
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lang == "zh" || lang == "ja") return std::to_string(month) + "月";
    // Month() gives 1 to 12, so subtracting one stays inside the table.
    return kEnglish[month - 1];
}

bool OrsinaSDK_TimeTool::IsSameDay(std::int64_t timpStamp1, std::int64_t timpStamp2) {
    LocalDateTime a = NormalizeTimpstamp(timpStamp1, true);
    LocalDateTime b = NormalizeTimpstamp(timpStamp2, true);
    // Compares calendar days in the device's zone, not a 24-hour distance: 23:59 and 00:01 two
    // minutes later are different days.
    return a.Date() == b.Date();
}

bool OrsinaSDK_TimeTool::IsSameDay(std::int64_t timpStamp1) { return IsSameDay(timpStamp1, GetTimeStamp(true)); }

std::string OrsinaSDK_TimeTool::DateStringFromNow(std::string_view dt) {
    // Fifteen digits at most keep the value below 10^15 seconds, so neither strtoll nor the later
    // conversion to milliseconds can overflow. Signs and blanks are refused too, and the result is
    // then an empty string.
    bool digits = !dt.empty() && dt.size() <= 15;
    for (char c : dt) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (!digits) {
        Log::Warning("TIME STAMP IS NOT DECIMAL DIGITS: " + std::string(dt));
        return {};
    }
    std::int64_t seconds = std::strtoll(std::string(dt).c_str(), nullptr, 10);
    LocalDateTime t = NormalizeTimpstamp(seconds, true);
    const std::int64_t span = LocalNow().MillisecondsSince(t);
    double spanMs = static_cast<double>(span);
    OrsinaSDKManager::ShowSDKLog("DateStringFromNow span ms = " + std::to_string(span));
    double days = spanMs / 86400000.0;
    double hours = spanMs / 3600000.0;
    double minutes = spanMs / 60000.0;
    double secs = spanMs / 1000.0;
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::floor(v))); };
    // The largest unit is tried first, so the order of these tests matters. The limits down to
    // minutes are exclusive: exactly 7 days gives "7天前" and 10 days "1周前", while exactly one hour
    // gives "60分钟前". A stamp in the future has a negative span, passes every test and ends at
    // "1秒前".
    if (days > 90) return "3个月前";
    if (days > 60) return "2个月前";
    if (days > 30) return "1个月前";
    if (days > 14) return "2周前";
    if (days > 7) return "1周前";
    if (days > 1) return whole(days) + "天前";
    if (hours > 1) return whole(hours) + "小时前";
    if (minutes > 1) return whole(minutes) + "分钟前";
    if (secs >= 1) return whole(secs) + "秒前";
    return "1秒前";
}

double OrsinaSDK_TimeTool::DateFloatFromNow(std::int64_t dt, OrsinaSDK_TimeUnit returnType, bool isDirect) {
    LocalDateTime t = NormalizeTimpstamp(dt, true);
    // One reading of the clock serves the whole calculation, so the fields and the span agree.
    LocalDateTime now = LocalNow();
    double spanMs = static_cast<double>(now.MillisecondsSince(t));
    switch (returnType) {
        case OrsinaSDK_TimeUnit::year:
            // Compares calendar year numbers without a sign, so 31 December to 1 January counts as
            // 1.
            return std::abs(now.Year() - t.Year());
        case OrsinaSDK_TimeUnit::month: {
            int years = std::abs(now.Year() - t.Year());
            return (years != 0 ? 12 * years : 0) + std::abs(now.Month() - t.Month());
        }
        case OrsinaSDK_TimeUnit::day:
            // Direct mode counts the midnights between the two dates: 23:00 yesterday to 01:00
            // today gives 1, where the fractional form gives about 0.083. Days, hours, minutes and
            // seconds are negative for a later stamp.
            if (isDirect) return static_cast<double>(now.Date().MillisecondsSince(t.Date()) / 86400000);
            return spanMs / 86400000.0;
        case OrsinaSDK_TimeUnit::hour:
            return spanMs / 3600000.0;
        case OrsinaSDK_TimeUnit::minute:
            return spanMs / 60000.0;
        case OrsinaSDK_TimeUnit::second:
            return spanMs / 1000.0;
    }
    return 0;
}

}  // namespace qm
