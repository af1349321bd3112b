/*
 * Checks the time tool and its local date-time type against fixed clocks, fixed zones and a
 * loopback HTTP server, so results never depend on the machine's own time. The clock-driven tests
 * replace the device clock with one that returns a constant instant, and the zone-sensitive ones
 * hold a scope object that changes TZ and puts it back. The first suite covers conversion, text,
 * calendar-day, rounding and overflow rules without a network. The second sets a canned reply,
 * issues requests, runs frames until the callbacks have filled their optionals, and then compares
 * the answers. Clock, zone and the request switch are process-wide state, so each change affects
 * whatever runs after it until it is undone or replaced.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Log.h"
#include "tests/framework/framework_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using Clock = std::chrono::system_clock;

// Sets the process time zone for one scope (TZ=UTC is the default of the test runs).
class ZoneScope {
public:
    // Copies the old value before calling setenv, because the pointer from getenv may become
    // invalid once the environment changes. tzset makes the C library read TZ again; without it
    // local conversions could keep using the previous rules.
    explicit ZoneScope(const char* tz) {
        const char* old = std::getenv("TZ");
        if (old) old_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // Puts back exactly what the constructor found. Scopes may nest, and because locals are
    // destroyed in reverse order the inner one restores the outer one's zone first.
    ~ZoneScope() {
        if (old_) ::setenv("TZ", old_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty means TZ was not set at all. That is kept apart from a set but blank TZ, since the
    // destructor must unset the variable in the first case and set it in the second.
    std::optional<std::string> old_;
};

// Freezes the device clock: every read returns the same instant however many frames run. Callers
// holding seconds multiply by 1000000 first. The cast is needed because the tick length of
// system_clock differs between standard libraries.
void SetDeviceClock(std::int64_t microsecondsSinceEpoch) {
    OrsinaSDK_TimeTool::SetDeviceClock([microsecondsSinceEpoch] {
        return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(microsecondsSinceEpoch)));
    });
}

// The text ends at whole seconds, so comparisons made through it do not see milliseconds: the
// stamp 1700000000123 reads the same as 1700000000000.
std::string Fields(const LocalDateTime& t) { return t.ToString(); }

class TimeToolTest : public FrameworkTest {};

// The boolean argument tells whether the stamp is in seconds (true) or milliseconds (false).
TEST_F(TimeToolTest, StampsConvertToLocalDateTimesByTheZoneRulesOfEachInstant) {
    ZoneScope utc("UTC");
    EXPECT_EQ(Fields(OrsinaSDK_TimeTool::NormalizeTimpstamp(0, true)), "1970-01-01 00:00:00");
    EXPECT_EQ(OrsinaSDK_TimeTool::NormalizeTimpstamp(1500, false).MillisecondsSince(OrsinaSDK_TimeTool::dtStart()), 1500);
    {
        // POSIX zone strings count hours west of Greenwich, so "CST-8" is eight hours ahead of
        // UTC. The epoch therefore reads 08:00, and 22:13:20 UTC becomes 06:13:20 on the next day.
        ZoneScope china("CST-8");
        EXPECT_EQ(Fields(OrsinaSDK_TimeTool::NormalizeTimpstamp(0, true)), "1970-01-01 08:00:00");
        EXPECT_EQ(Fields(OrsinaSDK_TimeTool::NormalizeTimpstamp(1700000000123, false)), "2023-11-15 06:13:20");
    }
    {
        // Summer and winter instants each get the offset in force at that instant.
        ZoneScope eastern("EST5EDT,M3.2.0,M11.1.0");
        // Both stamps are 12:00 UTC. July falls between the second Sunday of March and the first
        // Sunday of November, so four hours are subtracted; January gets the standard five.
        EXPECT_EQ(Fields(OrsinaSDK_TimeTool::NormalizeTimpstamp(1688212800, true)), "2023-07-01 08:00:00");
        EXPECT_EQ(Fields(OrsinaSDK_TimeTool::NormalizeTimpstamp(1672574400, true)), "2023-01-01 07:00:00");
    }
}

TEST_F(TimeToolTest, LocalDateTimesRoundTripThroughTextAndInstants) {
    ZoneScope eastern("EST5EDT,M3.2.0,M11.1.0");
    for (std::int64_t instant : {std::int64_t{0}, std::int64_t{1688212800123}, std::int64_t{1672574400000}}) {
        SCOPED_TRACE(instant);
        LocalDateTime t = LocalDateTime::FromInstant(instant);
        EXPECT_EQ(t.ToInstant(), instant);
        auto parsed = LocalDateTime::Parse(t.ToString());
        ASSERT_TRUE(parsed.has_value());
        // ToString drops the milliseconds, so the parsed value is earlier by exactly that part:
        // 123 ms for the second instant and 0 for the other two.
        EXPECT_EQ(parsed->MillisecondsSince(t), -t.Millisecond());
    }
    EXPECT_EQ(LocalDateTime::FromFields(2024, 2, 29, 23, 59, 59).AddSeconds(1).ToString(), "2024-03-01 00:00:00");
    // Every field zero-padded to its width; a year past four digits keeps all of them.
    EXPECT_EQ(LocalDateTime::FromFields(7, 1, 2, 3, 4, 5).ToString(), "0007-01-02 03:04:05");
    EXPECT_EQ(LocalDateTime::FromFields(9999, 12, 31, 23, 59, 59).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(LocalDateTime::FromFields(9999, 12, 31, 23, 59, 59).AddSeconds(1).ToString(), "10000-01-01 00:00:00");
    // Parsing must reject more than bad shapes: days the month lacks, hour 24, trailing characters
    // after a complete date-time, and digit runs too long for an integer.
    for (const char* bad : {"", "2023-02-30 00:00:00", "2023-13-01 00:00:00", "2023-01-01 24:00:00", "2023-01-01 10:00:00x",
                            "yesterday", "99999999999999999999-01-01 00:00:00", "2023-01-01 00:00:99999999999999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LocalDateTime::Parse(bad).has_value());
    }
}

TEST_F(TimeToolTest, SameDayComparesLocalCalendarDays) {
    struct Case {
        const char* zone;
        std::int64_t a, b;
        bool expected;
    };
    // 1682870400 is 2023-05-01 00:00:00 in UTC+8 (2023-04-30 16:00:00 UTC).
    const std::vector<Case> cases = {
        {"CST-8", 1682870399, 1682870400, false},      // one second apart around local midnight
        {"CST-8", 1682870400, 1682870400 + 23 * 3600, true},  // 23 hours within one local day
        {"UTC", 1682870399, 1682870400, true},          // the same pair in UTC: one day
        {"UTC", 1682899199, 1682899200, false},         // UTC midnight
    };
    // The zone scope lives inside the loop body, so each case starts from the run's default zone
    // rather than the one of the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
        ZoneScope zone(c.zone);
        EXPECT_EQ(OrsinaSDK_TimeTool::IsSameDay(c.a, c.b), c.expected);
    }
    // The overload with one stamp compares it with the device clock, which is why the clock is
    // frozen first, here one minute earlier.
    SetDeviceClock(1682870400LL * 1000000);
    EXPECT_TRUE(OrsinaSDK_TimeTool::IsSameDay(1682870400 + 60));
}

TEST_F(TimeToolTest, DeviceStampsRoundHalvesToEven) {
    struct Case {
        std::int64_t ns;
        bool seconds;
        std::int64_t expected;
    };
    // Exact halves go to the even neighbour: 2.5 s gives 2 and 3.5 s gives 4. Anything beyond the
    // half rounds up, even by one nanosecond. 3.499999 s must give 3, so rounding has to happen
    // once from the full value; going through milliseconds would make it 3500 and then 4. The
    // cases ending in 1 ns need a system_clock that ticks in nanoseconds, as a coarser tick would
    // cut them to an exact half.
    for (const Case& c : {Case{2500000000, true, 2}, Case{3500000000, true, 4}, Case{3499999000, true, 3},
                          Case{2500000001, true, 3}, Case{2500500000, false, 2500}, Case{2501500000, false, 2502},
                          Case{2500600000, false, 2501}, Case{2500500001, false, 2501}}) {
        SCOPED_TRACE(c.ns);
        OrsinaSDK_TimeTool::SetDeviceClock([ns = c.ns] {
            return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(ns)));
        });
        EXPECT_EQ(OrsinaSDK_TimeTool::GetTimeStamp(c.seconds), c.expected);
    }
}

TEST_F(TimeToolTest, HowLongAgoTextsPickTheFirstMatchingUnit) {
    ZoneScope utc("UTC");
    const std::int64_t now = 1700000000;
    SetDeviceClock(now * 1000000);
    struct Case {
        std::int64_t ago;
        const char* expected;
    };
    const std::int64_t day = 86400;
    // A unit is used only when the age is strictly greater than one of it: exactly 7 days stays in
    // days and 7 days plus a second becomes a week; likewise 60 seconds stays in seconds. Counts
    // are cut to whole units, so 15 days are 2 weeks. Ages of zero and stamps in the future are
    // shown as one second.
    for (const Case& c : {Case{91 * day, "3个月前"}, Case{61 * day, "2个月前"}, Case{31 * day, "1个月前"},
                          Case{15 * day, "2周前"}, Case{7 * day + 1, "1周前"}, Case{7 * day, "7天前"},
                          Case{day + 1, "1天前"}, Case{day, "24小时前"}, Case{2 * 3600 + 300, "2小时前"},
                          Case{90, "1分钟前"}, Case{60, "60秒前"}, Case{1, "1秒前"}, Case{0, "1秒前"},
                          Case{-500, "1秒前"}}) {
        SCOPED_TRACE(c.ago);
        EXPECT_EQ(OrsinaSDK_TimeTool::DateStringFromNow(std::to_string(now - c.ago)), c.expected);
    }
    LogCapture log;
    // Text that is not a plain whole number yields an empty string, and the warning quotes the
    // input.
    EXPECT_EQ(OrsinaSDK_TimeTool::DateStringFromNow("17e8"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "17e8"));
}

TEST_F(TimeToolTest, HowLongAgoNumbersByUnit) {
    ZoneScope utc("UTC");
    // Now: 2023-11-14 22:13:20.
    SetDeviceClock(1700000000LL * 1000000);
    const std::int64_t yesterdayLate = 1699999999 - 22 * 3600;  // 2023-11-14 00:13:19 -> same day
    // With the last argument false, hours, minutes and days are elapsed time with a fraction: 5400
    // s is 1.5 hours.
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(1700000000 - 5400, OrsinaSDK_TimeUnit::hour, false), 1.5);
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(1700000000 - 90, OrsinaSDK_TimeUnit::minute, false), 1.5);
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(1700000000 - 43200, OrsinaSDK_TimeUnit::day, false), 0.5);
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(yesterdayLate, OrsinaSDK_TimeUnit::day, true), 0);
    // With true, days are counted between calendar dates. 23 hours before 22:13:20 is 23:13:20 on
    // the previous date, hence 1, while the 22 hours above stay on the same date and give 0.
    // Future stamps come out negative.
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(1700000000 - 23 * 3600, OrsinaSDK_TimeUnit::day, true), 1);
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(1700000000 + 2 * 86400, OrsinaSDK_TimeUnit::day, true), -2);
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(1600000000, OrsinaSDK_TimeUnit::year, false), 3);  // 2020
    // Months are the difference of calendar months, November minus July, although fewer than four
    // full months have passed since late July.
    EXPECT_DOUBLE_EQ(OrsinaSDK_TimeTool::DateFloatFromNow(1690000000, OrsinaSDK_TimeUnit::month, false), 4);  // 2023-07
    // The hour is on a twelve-hour clock without a marker, so 22:13:20 appears as 10:13:20.
    EXPECT_EQ(OrsinaSDK_TimeTool::NormalizeStrTimpstamp(1700000000, true), "2023-11-14 10:13:20");
    EXPECT_EQ(OrsinaSDK_TimeTool::GetCurMonth("en-US", 1700000000), "Nov");
    EXPECT_EQ(OrsinaSDK_TimeTool::GetCurMonth("zh-CN", 1700000000), "11月");
}

// A result that does not fit 64-bit milliseconds is replaced by a fallback and a warning, never
// wrapped. The fallback depends on the operation: the epoch for a stamp or instant, a default
// value for fields, and the unchanged receiver for arithmetic and for taking the date.
TEST_F(TimeToolTest, StampsAndDateTimesWhoseMillisecondsOverflowAreRefused) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    ZoneScope china("CST-8");  // a zone ahead of UTC, so that converting kMax to local time overflows
    const LocalDateTime epoch = OrsinaSDK_TimeTool::dtStart();
    // The largest stamp in seconds whose local reading, 8 hours ahead, still fits.
    constexpr std::int64_t kLargest = (kMax - 8 * 3600000) / 1000;
    struct Case {
        const char* name;
        std::function<LocalDateTime()> convert;
        LocalDateTime expected;
    };
    const LocalDateTime sample = LocalDateTime::FromInstant(1700000000000);
    // kMax / 1000 + 1 is the first count of seconds whose product with 1000 exceeds kMax. Adding
    // 1e17 seconds means 1e20 ms, over ten times the limit. kMin falls within a day, so that day's
    // midnight lies below the range.
    const std::vector<Case> cases = {
        {"stamp in seconds past the milliseconds", [] { return OrsinaSDK_TimeTool::NormalizeTimpstamp(kMax / 1000 + 1, true); },
         epoch},
        {"negative stamp past the milliseconds", [] { return OrsinaSDK_TimeTool::NormalizeTimpstamp(kMin / 1000 - 1, true); },
         epoch},
        {"largest stamp in seconds", [] { return OrsinaSDK_TimeTool::NormalizeTimpstamp(kLargest, true); },
         LocalDateTime::FromWallClock(kLargest * 1000 + 8 * 3600000)},
        {"instant whose local reading overflows", [] { return LocalDateTime::FromInstant(kMax); }, epoch},
        {"largest year of the fields", [] { return LocalDateTime::FromFields(std::numeric_limits<int>::max(), 1, 1); },
         LocalDateTime()},
        {"adding past the end", [&] { return sample.AddMilliseconds(kMax); }, sample},
        {"adding seconds past the end", [&] { return sample.AddSeconds(1e17); }, sample},
        {"adding a NaN of seconds", [&] { return sample.AddSeconds(std::nan("")); }, sample},
        {"midnight before the first day", [] { return LocalDateTime::FromWallClock(kMin).Date(); },
         LocalDateTime::FromWallClock(kMin)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(c.convert(), c.expected);
        // The one case that must succeed is recognised by its name, so renaming it in the table
        // requires the same change here.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "OUT OF RANGE"), std::string(c.name) != "largest stamp in seconds");
    }

    // Numbers taken from date-times stop at the nearest limit.
    LogCapture log;
    // The true differences are kMax + 1 and kMin - 1, each one past its limit.
    EXPECT_EQ(LocalDateTime::FromWallClock(kMax).MillisecondsSince(LocalDateTime::FromWallClock(-1)), kMax);
    EXPECT_EQ(LocalDateTime::FromWallClock(kMin).MillisecondsSince(LocalDateTime::FromWallClock(1)), kMin);
    EXPECT_EQ(LocalDateTime::FromWallClock(kMin).ToInstant(), kMin);  // the zone is ahead: the instant is earlier
    // One warning for each of the three clamped results above; this capture starts after the loop,
    // so the table's warnings are not counted.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // Fields of the lowest reading are computed without overflow.
    EXPECT_EQ(LocalDateTime::FromWallClock(kMin).Millisecond(), 192);
    // kMin lies 7:12:55.808 before a midnight. Fields are counted forward from the start of the
    // day, which gives 16:47:04.192, so neither the hour nor the milliseconds may be negative.
    EXPECT_EQ(LocalDateTime::FromWallClock(kMin).Hour(), 16);
    // Values inside the range are untouched.
    EXPECT_EQ(sample.AddSeconds(1.5).MillisecondsSince(sample), 1500);
    EXPECT_EQ(sample.AddSeconds(-0.0005).MillisecondsSince(sample), -1);  // halves away from zero
    EXPECT_EQ(Fields(OrsinaSDK_TimeTool::NormalizeTimpstamp(1700000000, true)), "2023-11-15 06:13:20");
    // Taking the date at the top of the range only subtracts the time of day, 25975807 ms here, so
    // it cannot overflow.
    EXPECT_EQ(LocalDateTime::FromWallClock(kMax).Date().MillisecondsSince(LocalDateTime::FromWallClock(kMax)),
              -(kMax % 86400000));
}

// The server's handler answers with whatever status_ and body_ hold, so a test sets them before it
// sends its requests.
class ServerTimeTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        DeviceServices::InstallFrameHooks();
        server_ = std::make_unique<TestServer>([this](const LoopbackRequest&, LoopbackResponse& res) {
            res.status = status_;
            res.body = body_;
        });
        GameConfig::SetServerRoot(server_->Root());
        // Far from the 1700000000 s that the replies carry, so a result shows at once whether it
        // came from the server or the device.
        SetDeviceClock(1600000000LL * 1000000);
    }
    void TearDown() override {
        // The switch is static and outlives the fixture. Turning it on here keeps a test that
        // stopped early from leaving requests off for the next one.
        OrsinaSDK_TimeTool::SetServerTimeRequests(true);
        HttpClient::Reset();
        // The handler captures this and reads status_ and body_, which are declared after server_
        // and so would be destroyed before it. Resetting here ends the server while they still
        // exist.
        server_.reset();
        DeviceServices::RemoveFrameHooks();
        FrameworkTest::TearDown();
    }
    std::unique_ptr<TestServer> server_;
    int status_ = 200;
    std::string body_;
};

TEST_F(ServerTimeTest, TheServersTimeIsFetchedFromTheRootsToolTimePath) {
    ZoneScope utc("UTC");
    body_ = R"({"msg":"ok","code":200,"data":1700000000123})";
    // An empty optional means no answer yet, which the wait below tells apart from an answer of
    // false or zero.
    std::optional<std::pair<bool, std::int64_t>> stamp;
    std::optional<std::pair<LocalDateTime, bool>> dateTime;
    std::optional<LocalDateTime> plain;
    OrsinaSDK_TimeTool::GetTimeStampByReq([&](bool ok, std::int64_t ms) { stamp.emplace(ok, ms); });
    OrsinaSDK_TimeTool::GetTimeByServer([&](const LocalDateTime& t, bool fromServer) { dateTime.emplace(t, fromServer); });
    // The overload is chosen by the callback's parameters; this form is not told whether the time
    // came from the server.
    OrsinaSDK_TimeTool::GetTimeByServer([&](const LocalDateTime& t) { plain = t; });
    ASSERT_TRUE(RunFramesUntil([&] { return stamp && dateTime && plain; }));

    EXPECT_EQ(*stamp, std::make_pair(true, std::int64_t{1700000000123}));
    EXPECT_TRUE(dateTime->second);
    EXPECT_EQ(dateTime->first.ToString(), "2023-11-14 22:13:20");
    EXPECT_EQ(dateTime->first.Millisecond(), 123);
    EXPECT_EQ(*plain, dateTime->first);
    for (const auto& s : server_->Seen()) EXPECT_EQ(s.target, "//tool/time");
}

TEST_F(ServerTimeTest, AFailedFetchGivesTheDeviceClockAndSaysSo) {
    ZoneScope utc("UTC");
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* logged;
    };
    // Each reply fails at a different stage: the HTTP status, the parsing, the code field, or the
    // type and range of data. The first and fourth arrive with HTTP status 200, so the status
    // alone does not decide success.
    const std::vector<Case> cases = {
        {"code other than 200", 200, R"({"msg":"busy","code":500,"data":0})", "\"code\":500"},
        {"HTTP error", 503, "down", "OrsinaSDK_TimeTool.GetTimeStampByReq.error = "},
        {"unreadable reply", 200, "<html>", "parse"},
        {"no time in the reply", 200, R"({"msg":"ok","code":200})", "\"code\":200"},
        // Numbers that once wrapped: a code of 2^32 + 200 read as 200, a time of 2^64 - 1 as -1.
        {"code outside 32 bits", 200, R"({"msg":"ok","code":4294967496,"data":1700000000123})", "4294967496"},
        {"time outside 64 bits", 200, R"({"msg":"ok","code":200,"data":18446744073709551615})",
         "JSON NUMBER OUT OF RANGE in data"},
        {"time as a float", 200, R"({"msg":"ok","code":200,"data":1.7e12})", "1.7e12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        status_ = c.status;
        body_ = c.body;
        // A fresh capture per case, so a message from an earlier case cannot satisfy the checks
        // below.
        LogCapture log;
        std::optional<std::pair<bool, std::int64_t>> stamp;
        std::optional<std::pair<LocalDateTime, bool>> dateTime;
        OrsinaSDK_TimeTool::GetTimeStampByReq([&](bool ok, std::int64_t ms) { stamp.emplace(ok, ms); });
        OrsinaSDK_TimeTool::GetTimeByServer([&](const LocalDateTime& t, bool fromServer) { dateTime.emplace(t, fromServer); });
        ASSERT_TRUE(RunFramesUntil([&] { return stamp && dateTime; }));
        // The fallback is the frozen clock in milliseconds, the same unit as the server's data, so
        // callers need not convert depending on the source.
        EXPECT_EQ(*stamp, std::make_pair(false, std::int64_t{1600000000000}));
        EXPECT_FALSE(dateTime->second);
        EXPECT_EQ(dateTime->first, LocalDateTime::FromInstant(1600000000000));
        EXPECT_TRUE(log.Contains("OrsinaSDK_TimeTool.GetTimeStampByReq.error = "));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

// With the requests off (a scripted run on its own clock) nothing goes to the server: each
// request is answered inside the call as a failed fetch with the device clock's time, so the
// answer never waits on the network; switched on again, the server answers as before.
TEST_F(ServerTimeTest, WithTheRequestsOffTheDeviceClockAnswersAtOnce) {
    ZoneScope utc("UTC");
    body_ = R"({"msg":"ok","code":200,"data":1700000000123})";
    OrsinaSDK_TimeTool::SetServerTimeRequests(false);
    std::optional<std::pair<bool, std::int64_t>> stamp;
    std::optional<std::pair<LocalDateTime, bool>> dateTime;
    OrsinaSDK_TimeTool::GetTimeStampByReq([&](bool ok, std::int64_t ms) { stamp.emplace(ok, ms); });
    OrsinaSDK_TimeTool::GetTimeByServer([&](const LocalDateTime& t, bool fromServer) { dateTime.emplace(t, fromServer); });
    // Checked before any frame runs, and it stops the test before the empty optionals would be
    // dereferenced.
    ASSERT_TRUE(stamp && dateTime) << "answered inside the call";
    EXPECT_EQ(*stamp, std::make_pair(false, std::int64_t{1600000000000}));
    EXPECT_EQ(*dateTime, std::make_pair(LocalDateTime::FromInstant(1600000000000), false));
    // The condition never holds, so this runs to its limit of 30, giving a stray request time to
    // reach the server before the list is examined.
    RunFramesUntil([] { return false; }, 30);
    EXPECT_TRUE(server_->Seen().empty()) << "no request went out";

    OrsinaSDK_TimeTool::SetServerTimeRequests(true);
    // Clears the answer given while requests were off; otherwise the wait below would end at once
    // on the old value.
    dateTime.reset();
    OrsinaSDK_TimeTool::GetTimeByServer([&](const LocalDateTime& t, bool fromServer) { dateTime.emplace(t, fromServer); });
    ASSERT_TRUE(RunFramesUntil([&] { return dateTime.has_value(); }));
    EXPECT_TRUE(dateTime->second);
    EXPECT_EQ(dateTime->first, LocalDateTime::FromInstant(1700000000123));
}

}  // namespace
}  // namespace qm::test
