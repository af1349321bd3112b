/*
 * Drives the analytics, attribution and engine event calls and checks the records they leave, then
 * checks the local notification schedule. A call becomes a JSON record, made on the recorder's
 * thread, which is kept in memory and also written as a line once a file is open. Lines are held
 * back until a frame ends, a moment such as a pause or quit comes, or the recorder is closed, so a
 * test has to reach one of these before it reads the file. All this state is shared by the whole
 * process, which is why tests reset it first.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "platform/device/Analytics.h"
#include "platform/device/AnalyticsEngine.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/device/Attribution.h"
#include "platform/device/LocalNotifications.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsRecorder::Reset();
        Analytics::Reset();
        Attribution::Reset();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("qm_analytics_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "analytics.jsonl").string();
    }
    void TearDown() override {
        AnalyticsRecorder::Reset();
        Analytics::Reset();
        fs::remove_all(dir_);
    }
    // Reads the file afresh on each call, so it shows only what has been written so far. A line
    // that does not parse fails the test but is left out, and the rest are still returned;
    // ASSERT_TRUE cannot be used here because it needs a function returning void. A file that does
    // not exist gives an empty list.
    std::vector<Json> FileLines() {
        std::vector<Json> out;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            auto j = JsonUtil::Parse(line);
            EXPECT_TRUE(j) << line;
            if (j) out.push_back(*j);
        }
        return out;
    }
    fs::path dir_;
    std::string path_;
};

TEST_F(AnalyticsTest, EveryCallIsOneLineInTheFileAndInMemory) {
    ASSERT_TRUE(AnalyticsRecorder::Open(path_));
    auto& a = Analytics::Primary();
    a.Start("app-1", "https://collector.example");
    a.Login("player-9");
    a.EnableAutoTrack(35);
    a.SetSuperProperties({{"channel", "test"}, {"level", 1}});
    // Merges with the set above: level goes from 1 to 2 and channel stays.
    a.SetSuperProperties({{"level", 2}});
    a.Track("launch_game");
    a.Track("buy", {{"gold", 100}, {"level", 5}});
    a.UnsetSuperProperty("channel");
    a.Track("after_unset");
    a.UserSet({{"maxArenaLevel", 4}});
    // The value holds bytes outside ASCII, to show below that they come back unchanged.
    Analytics::Secondary().Track("other", {{"x", "\xE5\x90\x8D"}});
    Attribution::Get().Init("key");
    Attribution::Get().TrackEvent("purchase", {{"price", 6}});
    EXPECT_EQ(AnalyticsEngine::CustomEvent("level_start", {{"level", 3}}), AnalyticsEngine::Result::Ok);
    // Closing writes the lines still held back, so it has to come before the file is read. The
    // records in memory stay.
    AnalyticsRecorder::Close();

    const auto lines = FileLines();
    // Ten calls on the primary service, one on the secondary, two on attribution and one engine
    // event.
    ASSERT_EQ(lines.size(), 14u);
    ASSERT_EQ(AnalyticsRecorder::Recent().size(), 14u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["service"], AnalyticsRecorder::Recent()[i]["service"]);
        EXPECT_EQ(lines[i]["call"], AnalyticsRecorder::Recent()[i]["call"]);
        EXPECT_TRUE(lines[i]["time"].is_string());
    }
    const auto tracks = AnalyticsRecorder::Find("primary", "track");
    ASSERT_EQ(tracks.size(), 3u);
    // Super properties go with every event; the event's own values win.
    EXPECT_EQ(JsonUtil::Dump(tracks[0]["properties"]), R"({"channel":"test","level":2})");
    // The super properties {channel: test, level: 2} are laid down first, then the event's {gold:
    // 100, level: 5} go over them. Level keeps its place but takes the value 5, and gold is added
    // at the end. The comparison is of text, so the order of members counts too.
    EXPECT_EQ(JsonUtil::Dump(tracks[1]["properties"]), R"({"channel":"test","level":5,"gold":100})");
    EXPECT_EQ(JsonUtil::Dump(tracks[2]["properties"]), R"({"level":2})");
    EXPECT_EQ(tracks[1]["accountId"], "player-9");
    EXPECT_EQ(AnalyticsRecorder::Find("primary", "autoTrack")[0]["mask"], 35);
    EXPECT_EQ(AnalyticsRecorder::Find("secondary")[0]["properties"]["x"], "\xE5\x90\x8D");
    EXPECT_EQ(AnalyticsRecorder::Find("attribution", "track")[0]["values"]["price"], 6);
    EXPECT_EQ(AnalyticsRecorder::Find("engine")[0]["event"], "level_start");
}

TEST_F(AnalyticsTest, NothingIdentifiesTheDeviceUnlessTheCallerSaysSo) {
    ASSERT_TRUE(AnalyticsRecorder::Open(path_));
    Analytics::Primary().Track("plain");
    Analytics::Primary().Track("given", {{"device_id", "caller-supplied"}});
    AnalyticsRecorder::Close();
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& [k, v] : lines[0].items()) keys.push_back(k);
    // The whole list of keys is compared, so an added field of any name fails the test, not just a
    // known identifier. There was no login, so no accountId is expected either.
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "service", "call", "event", "properties"}));
    EXPECT_TRUE(lines[0]["properties"].empty());
    EXPECT_EQ(lines[1]["properties"]["device_id"], "caller-supplied");
}

TEST_F(AnalyticsTest, BadInputIsSkippedOrCleanedWithAWarning) {
    LogCapture log;
    Analytics::Primary().Track("");
    Analytics::Primary().Track("list", Json::array({1, 2}));
    Analytics::Primary().UserSet("text");
    EXPECT_EQ(AnalyticsEngine::CustomEvent(""), AnalyticsEngine::Result::InvalidData);
    EXPECT_EQ(AnalyticsEngine::CustomEvent("e", Json::array()), AnalyticsEngine::Result::InvalidData);
    Attribution::Get().TrackEvent("");
    // Six bad calls, six warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
    // Only the two cleaned calls were recorded, with empty properties.
    ASSERT_EQ(AnalyticsRecorder::Recent().size(), 2u);
    // These are the "list" event and the UserSet call, whose arguments were not objects.
    // CustomEvent treats the same mistake differently: it returns InvalidData and records nothing.
    EXPECT_TRUE(AnalyticsRecorder::Recent()[0]["properties"].empty());
    EXPECT_TRUE(AnalyticsRecorder::Recent()[1]["properties"].empty());

    // Members named like the record's own fields do not replace them.
    AnalyticsRecorder::Record("primary", "custom", {{"service", "forged"}, {"v", 1}});
    EXPECT_EQ(AnalyticsRecorder::Recent().back()["service"], "primary");
    // A record that cannot be opened is an error; calls still reach memory.
    LogCapture openLog;
    // The directory "missing" was never made, and opening the record does not create it.
    EXPECT_FALSE(AnalyticsRecorder::Open((dir_ / "missing" / "analytics.jsonl").string()));
    EXPECT_TRUE(openLog.Contains(LogLevel::Error, "ANALYTICS RECORD CANNOT BE OPENED"));
    Analytics::Primary().Track("still");
    EXPECT_EQ(AnalyticsRecorder::Recent().back()["event"], "still");
}

TEST_F(AnalyticsTest, AFramesRecordsReachTheFileInOrderAtItsEndOrAtAMomentThatMustKeepThem) {
    Engine::ResetAll();
    Preferences::OpenInMemory();
    ASSERT_TRUE(AnalyticsRecorder::Open(path_));
    // A record without an event gives an empty string, so a stray record of another kind would
    // show up as an extra entry.
    auto events = [this] {
        std::vector<std::string> out;
        for (const Json& line : FileLines()) out.push_back(line.value("event", ""));
        return out;
    };
    using Events = std::vector<std::string>;
    struct Moment {
        const char* name;
        std::function<void()> reach;
    };
    const Moment moments[] = {
        {"the frame's end", [] { Engine::Frame(1.0 / 60); }},
        {"a wait for durable preferences", [] { Preferences::WaitForWrites(); }},
        {"a pause", [] { Application::PauseChanged().Raise(true); }},
        {"the quit", [] { Application::Quitting().Raise(); }},
    };
    Events expected;
    int n = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        // The number goes up once per moment, after both names are built: a0 and b0, then a1 and
        // b1. Two records per moment let the order be checked as well.
        const std::string a = "a" + std::to_string(n), b = "b" + std::to_string(n++);
        Analytics::Primary().Track(a);
        Analytics::Primary().Track(b);
        EXPECT_EQ(events(), expected);  // kept until then
        m.reach();
        expected.insert(expected.end(), {a, b});
        EXPECT_EQ(events(), expected);
    }
    // A frame whose end no hook saw is written before the next frame's first record.
    Engine::ResetAll();
    Analytics::Primary().Track("unseen");
    Engine::Frame(1.0 / 60);
    // This call finds that a new frame has begun, so it first writes "unseen". Its own record is
    // held back in turn until Close.
    Analytics::Primary().Track("next");
    expected.push_back("unseen");
    EXPECT_EQ(events(), expected);
    AnalyticsRecorder::Close();
    expected.push_back("next");
    EXPECT_EQ(events(), expected);
    Preferences::Close();
}

// Records are made on the recorder's thread: a forked child (whose copy of that thread does
// not exist) finds the parent's records made and makes its own, in order, without waiting
// forever for a thread that is not there.
TEST_F(AnalyticsTest, AForkedChildKeepsTheRecordsMadeBeforeAndMakesItsOwn) {
    Analytics::Primary().Track("before");
    ASSERT_EQ(AnalyticsRecorder::Recent().size(), 1u);  // the thread is running
    // Nothing reads the records after this call, so this one may still be waiting for the thread
    // when the process forks. The child has to find it all the same.
    Analytics::Primary().Track("handed");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // A failed expectation here would be noted only in the child's own memory, so the child sends
    // what it sees through the pipe. It leaves by _exit so that it neither goes on to the
    // remaining tests nor runs the exit handlers inherited from the parent.
    if (child == 0) {
        ::close(fds[0]);
        Log::SetEnabled(false);
        Analytics::Primary().Track("child");
        std::string events;
        for (const Json& r : AnalyticsRecorder::Recent()) events += r.value("event", "") + " ";
        const ssize_t n = ::write(fds[1], events.data(), events.size());
        ::_exit(n == static_cast<ssize_t>(events.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string seen;
    char buffer[256];
    // Read returns 0 only when every write end is closed, so the parent has to close its own copy
    // first or this loop would never end. The text may arrive in pieces and is therefore appended.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status means something only after a normal exit, so a child killed by a signal
    // fails on the first half.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(seen, "before handed child ");
    // The parent's thread goes on.
    Analytics::Primary().Track("parent");
    // Before, handed and parent: the child's record exists only in the child's memory.
    ASSERT_EQ(AnalyticsRecorder::Recent().size(), 3u);
    EXPECT_EQ(AnalyticsRecorder::Recent().back()["event"], "parent");
}

// A record whose data cannot be made is dropped on the recorder's thread and told as an error
// when the records are next read; the records around it are made, in order.
TEST_F(AnalyticsTest, ARecordThatCannotBeMadeIsDroppedAndTold) {
    LogCapture log;
    AnalyticsRecorder::Record("engine", "before");
    // The function runs later on the recorder's thread, so its exception does not come out of this
    // call.
    AnalyticsRecorder::RecordMade("engine", "broken", []() -> Json { throw std::runtime_error("no data"); });
    AnalyticsRecorder::Record("engine", "after");
    ASSERT_EQ(AnalyticsRecorder::Recent().size(), 2u);
    EXPECT_EQ(AnalyticsRecorder::Recent()[0]["call"], "before");
    EXPECT_EQ(AnalyticsRecorder::Recent()[1]["call"], "after");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ANALYTICS RECORDS DROPPED: 1"));
}

TEST_F(AnalyticsTest, MemoryKeepsOnlyTheMostRecentRecords) {
    for (int i = 0; i < 600; ++i) Analytics::Primary().Track("e" + std::to_string(i));
    ASSERT_EQ(AnalyticsRecorder::Recent().size(), 500u);
    // 600 events with room for 500 push out the oldest 100, e0 to e99.
    EXPECT_EQ(AnalyticsRecorder::Recent().front()["event"], "e100");
    EXPECT_EQ(AnalyticsRecorder::Recent().back()["event"], "e599");
}

TEST(LocalNotificationsTest, ScheduleReplacesByIdAndCancelAllClears) {
    LocalNotifications::Reset();
    LocalNotification n;
    n.id = 1;
    n.delaySeconds = 3600;
    n.title = "Energy full";
    n.message = "Come back";
    n.vibrationPattern = {0, 200, 100, 200};
    n.lightColor = Color(0, 1, 0);
    n.lightOnMs = 500;
    n.lightOffMs = 1500;
    n.inexact = true;
    LogCapture log;
    EXPECT_TRUE(LocalNotifications::Schedule(n));
    n.title = "Stall ready";
    EXPECT_TRUE(LocalNotifications::Schedule(n));
    n.id = 2;
    EXPECT_TRUE(LocalNotifications::Schedule(n));
    // Three calls used two ids, so the second call with id 1 replaced the first and kept its place
    // in the list.
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].title, "Stall ready");
    EXPECT_EQ(LocalNotifications::Scheduled()[0].vibrationPattern, (std::vector<long>{0, 200, 100, 200}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "NOTIFICATION SCHEDULED: 1 in 3600 s: Stall ready"));

    // A fresh id, so that a notification wrongly accepted would show as a third entry instead of
    // replacing one.
    n.id = 3;
    n.delaySeconds = -1;
    EXPECT_FALSE(LocalNotifications::Schedule(n));
    // NaN is not less than zero, so a test for negative delays alone would let it through.
    n.delaySeconds = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(LocalNotifications::Schedule(n));
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);

    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    // Counts the calls to CancelAll, not the notifications removed, of which there were two.
    EXPECT_EQ(LocalNotifications::CancelCount(), 1);
    EXPECT_FALSE(LocalNotifications::OpenedFromNotification());
    LocalNotifications::SetOpenedFromNotification(true);
    EXPECT_TRUE(LocalNotifications::OpenedFromNotification());
    LocalNotifications::Reset();
}

}  // namespace
