// The event pool: the upload window at a fixed frame time, the wire form, the re-queue of a
// batch the server did not accept, the caps of an offline session and the analytics mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/reporting/reporting_test_support.h"

namespace qm::test {
namespace {

using Pool = Quillmoor_AllDataUpLoading;

// Follows one window from start to end: the first report finds it open and closes it, and later
// ones wait in the pool until a report arrives with the window open again.
TEST_F(ReportingTest, TheFirstReportGoesAloneAndTheNextBatchWaitsForTheWindowAndAReport) {
    Gold(1);
    Settle();
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_EQ(Changes(Batches()[0]), (std::vector<int>{1}));
    EXPECT_EQ(server_->Seen()[0].Header("miniPlatform"), "1");

    // Events 2 to 10 are nine reports, and all of them stay in the pool.
    for (int n = 2; n <= 10; ++n) Gold(n);  // inside the window: pooled
    Settle();
    EXPECT_EQ(Batches().size(), 1u);
    EXPECT_EQ(Pool::Instance().DataDicList().size(), 9u);

    // The window is 60 s of frame time: closed at 59.75 s, open at 60 s, and nothing goes out
    // when it opens.
    Frames(239);
    // A frame here is 0.25 s, so 239 frames make 59.75 s and one more makes 60.
    EXPECT_FALSE(Pool::Instance().canUpLoading());
    Frames(1);
    EXPECT_TRUE(Pool::Instance().canUpLoading());
    // Another 100 s with the window open: time alone sends nothing, a new report has to trigger
    // it.
    Frames(400);
    EXPECT_EQ(Batches().size(), 1u) << "a quiet game keeps its events";

    // The triggering event joins the pool before the batch is taken, so it travels last in that
    // same batch.
    Gold(11);
    Settle();
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_EQ(Changes(Batches()[1]), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(Pool::Instance().DataDicList().empty());
}

TEST_F(ReportingTest, AnEventGoesOutInItsWireFormAndTheMirrorKeepsItsStamps) {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGemsShopBuy(12, 1003, 11, 3, 5, 40, 6.0f);
    Settle();
    const std::string body = server_->Seen().at(0).body;
    // Parsing and dumping again gives the same text only if the body has no extra whitespace and
    // its keys keep their order.
    EXPECT_EQ(body, JsonUtil::Dump(Json::parse(body)));  // compact
    // Checked in the raw text, because a parsed 6 and 6.0 compare equal; the comma makes sure the
    // number ends there.
    EXPECT_NE(body.find(R"("sourceNum":6.0,)"), std::string::npos) << body;
    const Json event = Batches().at(0).at(0);
    std::vector<std::string> keys;
    for (auto it = event.begin(); it != event.end(); ++it) keys.push_back(it.key());
    // The reporter's own keys up to itemId come first, then the pool's stamps.
    EXPECT_EQ(keys, (std::vector<std::string>{"eventId", "eventName", "lightLevelId", "darkLevelId",
                                              "lastBattleLevelId", "lastBattleStar", "giftId", "sourceID",
                                              "sourceNum", "itemId", "DataTime", "type", "gameversion", "mode",
                                              "originNum", "num"}));
    EXPECT_EQ(event["eventId"], 58);
    EXPECT_EQ(event["type"], "1");
    EXPECT_EQ(event["mode"], "2");
    EXPECT_EQ(event["gameversion"], 0);  // no publisher facade in this test

    const auto mirrored = AnalyticsRecorder::Find("primary", "track");
    ASSERT_EQ(mirrored.size(), 1u);
    EXPECT_EQ(mirrored[0]["event"], "GemShopBuy");
    const Json& properties = mirrored[0]["properties"];
    EXPECT_TRUE(properties.contains("DataTime2"));
    EXPECT_TRUE(properties.contains("gameversion"));
    // These four belong to the wire form alone; the analytics mirror must not receive them for an
    // event that does not hold them itself.
    for (const char* key : {"type", "mode", "originNum", "num"}) EXPECT_FALSE(properties.contains(key)) << key;
}

TEST_F(ReportingTest, ABatchTheServerDidNotAcceptIsQueuedBehindTheNewerEventsUnchanged) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // Acceptance takes both a good status and a readable object whose code is 200. The first row
    // shows that an error status outweighs a good code in its body; the last two must be refused
    // without harming the parser.
    const std::vector<Case> cases = {
        {"error status", 500, R"({"code":200})"},
        {"code 500", 200, R"({"code":500,"msg":"busy"})"},
        {"missing code", 200, R"({"msg":"ok"})"},
        {"not JSON", 200, "<html>bad gateway</html>"},
        {"empty body", 200, ""},
        {"null", 200, "null"},
        {"an array", 200, "[200]"},
        {"huge reply", 200, R"({"code":200,"pad":")" + std::string(200 * 1024, 'x') + "\"}"},
        {"deeply nested", 200, std::string(20000, '[') + std::string(20000, ']')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for a fresh pool, window and server per case. The pairs
        // stay balanced: this TearDown closes the framework's SetUp or the previous case's, and
        // the framework closes the last one.
        TearDown();
        SetUp();
        Reply(c.status, c.body);
        Gold(1);
        Settle();
        // The refused event is already back in the pool here; its time is kept to show later that
        // it was not stamped again.
        const std::string firstTime = Pool::Instance().DataDicList().at(0).value("DataTime", "");
        Reply(200, R"({"code":200,"msg":"ok"})");
        Gold(2);  // after the reply: behind the re-queued event
        // 240 frames of 0.25 s are the full 60 s window.
        Frames(240);
        Gold(3);
        Settle();
        const auto batches = Batches();
        ASSERT_EQ(batches.size(), 2u);
        // Event 1 returned before 2 was reported, so it stands ahead of it; the next test has them
        // the other way round.
        EXPECT_EQ(Changes(batches[1]), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(batches[1][0].value("DataTime", ""), firstTime);
        EXPECT_EQ(batches[1][0], batches[0][0]) << "a re-queued event goes out unchanged";
        EXPECT_TRUE(Pool::Instance().DataDicList().empty());
    }
}

TEST_F(ReportingTest, AReplyWhileNewerEventsWaitPutsTheBatchBehindThem) {
    Reply(200, R"({"code":500})");
    Gold(1);
    // The first batch is still in flight, so this event is pooled and the refused batch is then
    // appended after it.
    Gold(2);  // arrives before the first batch's reply
    Settle();
    Reply(200, R"({"code":200})");
    Frames(240);
    Gold(3);
    Settle();
    // A returned batch goes to the end of the queue and not to its old place, which gives 2, 1 and
    // then the triggering 3.
    EXPECT_EQ(Changes(Batches().at(1)), (std::vector<int>{2, 1, 3}));
}

TEST_F(ReportingTest, TheUploadLogNamesEveryEventAndTellsTheReplyOncePerEvent) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* flag;
        std::string text;  // what the reply handler is given: the body, or the status's error text
        std::vector<std::string> perEvent;  // the lines told once per event, in order
    };
    // Lines are compared as a whole, so these texts must match the log exactly. In order they say
    // that the connection succeeded, that the server returned an error, and that the returned data
    // cannot be converted to JSON.
    const std::string ok = "data----------------连接成功";
    const std::string refused = "data----------------服务端数据返回错误";
    const std::string notJson = "data----------------服务端数据返回错误不符合json转化";
    // The connected line depends on the status alone: a 200 with a bad code or a bad body tells it
    // and then the refusal as well, while an error status tells just the refusal.
    const std::vector<Case> cases = {
        {"accepted", 200, R"({"code":200,"msg":"ok"})", "False", R"({"code":200,"msg":"ok"})", {ok}},
        {"error status", 500, R"({"code":500})", "True", "HTTP 500", {refused}},
        {"code 500", 200, R"({"code":500,"msg":"busy"})", "False", R"({"code":500,"msg":"busy"})", {ok, refused}},
        {"not JSON", 200, "<html>bad gateway</html>", "False", "<html>bad gateway</html>", {ok, notJson}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The opening batch has to be accepted, or event 1 would come back and make the later
        // batch four events long.
        Reply(200, R"({"code":200,"msg":"ok"})");
        Gold(1);
        Gold(2);
        Gold(3);  // 2 and 3 wait for the next window
        Settle();
        Frames(240);
        Reply(c.status, c.body);
        std::vector<std::string> lines;
        {
            // The capture covers the second batch alone, so lines about event 1 do not enter the
            // counts.
            LogCapture log;
            Gold(4);
            Settle();
            for (const auto& line : log.Lines()) lines.push_back(line.text);
        }
        const std::size_t events = Batches().back().size();
        // Events 2, 3 and 4; a batch of one could not tell a line per event from a line per batch.
        ASSERT_EQ(events, 3u);
        auto count = [&lines](const std::string& text) {
            return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
        };
        EXPECT_EQ(count("data----------------上报Gold"), events);
        // The reply itself is logged once for the whole batch, whatever its size.
        EXPECT_EQ(count(std::string("数据上报：   isError:") + c.flag + "    str:" + c.text), 1u);
        for (const std::string& line : {ok, refused, notJson}) {
            const bool told = std::find(c.perEvent.begin(), c.perEvent.end(), line) != c.perEvent.end();
            // A text the case does not list must be absent, so each row also checks what is not
            // said.
            EXPECT_EQ(count(line), told ? events : 0u) << line;
        }
    }
}

TEST_F(ReportingTest, AnOfflineSessionKeepsAtMostThePoolCapAndSendsBatchesOfTheBatchCap) {
    // Nothing listens on this port, so each upload fails at once as it would offline.
    GameConfig::SetServerRoot("http://127.0.0.1:" + std::to_string(TestServer::ClosedPort()) + "/");
    LogCapture log;
    const int total = static_cast<int>(Pool::kMaxPooledEvents) + 500;
    for (int n = 1; n <= total; ++n) Gold(n);
    Settle();
    EXPECT_EQ(Pool::Instance().DataDicList().size(), Pool::kMaxPooledEvents);
    // The first report went out alone and came back; 500 of the oldest were dropped and told.
    EXPECT_EQ(Pool::Instance().Dropped(), 500u);
    EXPECT_EQ(Pool::Instance().DataDicList().back().value("changeNum", 0), 1) << "the returned batch is last";
    int told = 0;
    for (const auto& line : log.Lines()) told += line.text.rfind("EVENT POOL FULL: ", 0) == 0;
    // 500 drops may fill at most seven lines: the warning is thinned out and does not appear once
    // per lost event.
    EXPECT_GE(told, 1);
    EXPECT_LE(told, 7);

    // The next window's batch carries the batch cap, oldest first, and fails again.
    Frames(240);
    // The pool is full already, so this event first pushes out the oldest one; then the batch cap
    // is taken from the front, leaving the difference of the two caps.
    Gold(total + 1);
    // Checked before any frame runs, while the upload is still under way.
    EXPECT_EQ(Pool::Instance().InFlight(), 1);
    EXPECT_EQ(Pool::Instance().DataDicList().size(), Pool::kMaxPooledEvents - Pool::kMaxBatchEvents);
    Settle();
    EXPECT_EQ(Pool::Instance().DataDicList().size(), Pool::kMaxPooledEvents) << "capped again once it came back";
}

TEST_F(ReportingTest, AnEventAlreadyHoldingPoolKeysIsStampedInPlaceAndNeverThrows) {
    Json data = Json::object();
    data["localxplevel"] = 3;
    data["DataTime"] = "stale";
    data["type"] = "9";
    data["num"] = 7;
    // Here the caller supplies the whole object, so its keys can clash with the pool's own stamps.
    EXPECT_NO_THROW(Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForArchivesDataError(data));
    Settle();
    const Json event = Batches().at(0).at(0);
    EXPECT_NE(event["DataTime"], "stale");
    EXPECT_EQ(event["type"], "1");
    // The number 7 is replaced by the pool's text "1", so the type changes along with the value.
    EXPECT_EQ(event["num"], "1");
    EXPECT_FALSE(event.contains("itemId"));
    EXPECT_NO_THROW(Pool::Instance().AddDicToDataPool(Json::array()));  // not a dictionary: skipped
}

// The mirror's properties are the event's keys then the stamps not held yet; the wire form
// leaves out "type", "mode", "originNum" and "num", puts "type" where "DataTime2" stands and
// ends with "mode", "originNum", "num": for an event holding none of those keys, and for one
// holding some of them anywhere.
TEST_F(ReportingTest, TheWireFormAndTheMirrorKeepTheEventsOrderWithTheStampsWhereTheyStand) {
    using Keys = std::vector<std::string>;
    struct Case {
        const char* name;
        Json event;
        Keys mirror, wire;
    };
    // In the second row "type" keeps its second place in the mirror, but on the wire it moves
    // behind DataTime. In the third a leading DataTime2 makes "type" the first wire key.
    const std::vector<Case> cases = {
        {"no pool key", Json{{"eventName", "E"}, {"a", 1}},
         {"eventName", "a", "DataTime", "DataTime2", "gameversion"},
         {"eventName", "a", "DataTime", "type", "gameversion", "mode", "originNum", "num"}},
        {"type in the middle", Json{{"eventName", "E"}, {"type", "x"}, {"a", 1}},
         {"eventName", "type", "a", "DataTime", "DataTime2", "gameversion"},
         {"eventName", "a", "DataTime", "type", "gameversion", "mode", "originNum", "num"}},
        {"DataTime2 first and num", Json{{"DataTime2", "old"}, {"eventName", "E"}, {"num", "9"}},
         {"DataTime2", "eventName", "num", "DataTime", "gameversion"},
         {"type", "eventName", "DataTime", "gameversion", "mode", "originNum", "num"}},
        {"gameversion and DataTime held", Json{{"gameversion", "v"}, {"eventName", "E"}, {"DataTime", "t"}},
         {"gameversion", "eventName", "DataTime", "DataTime2"},
         {"gameversion", "eventName", "DataTime", "type", "mode", "originNum", "num"}},
        {"mode and originNum held", Json{{"mode", 5}, {"eventName", "E"}, {"originNum", 2}},
         {"mode", "eventName", "originNum", "DataTime", "DataTime2", "gameversion"},
         {"eventName", "DataTime", "type", "gameversion", "mode", "originNum", "num"}},
    };
    auto keys = [](const Json& object) {
        Keys out;
        for (auto it = object.begin(); it != object.end(); ++it) out.push_back(it.key());
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Leaves the recorder with this case's event alone, which the count of one below depends
        // on.
        AnalyticsRecorder::ClearRecent();
        // Goes straight into the pool, past the reporters, so the event holds exactly the keys
        // listed in the case.
        Pool::Instance().AddDicToDataPool(c.event);
        Settle();
        const Json wire = Batches().at(0).at(0);
        EXPECT_EQ(keys(wire), c.wire);
        const auto mirrored = AnalyticsRecorder::Find("primary", "track");
        ASSERT_EQ(mirrored.size(), 1u);
        const Json& mirror = mirrored[0]["properties"];
        EXPECT_EQ(keys(mirror), c.mirror);
        // The stamps: the game clock's time (the same in both), the version 0 (no publisher facade), the
        // wire form's constant texts; the event's other values as given.
        EXPECT_EQ(wire["DataTime"], mirror["DataTime"]);
        EXPECT_TRUE(mirror["DataTime2"].is_string());
        EXPECT_EQ(wire["gameversion"], 0);
        EXPECT_EQ(mirror["gameversion"], 0);
        EXPECT_EQ(wire["type"], "1");
        EXPECT_EQ(wire["mode"], "2");
        EXPECT_EQ(wire["originNum"], "1");
        EXPECT_EQ(wire["num"], "1");
        for (const auto& [key, value] : c.event.items()) {
            // These are the stamps the mirror overwrites. Other keys keep the caller's value there
            // even when the wire form replaces it: "type" stays "x" in the mirror while the wire
            // says "1".
            if (key.rfind("DataTime", 0) == 0 || key == "gameversion") continue;
            EXPECT_EQ(mirror[key], value) << key;
        }
        EXPECT_EQ(wire["eventName"], "E");
    }
}

TEST_F(ReportingTest, ASinglePostIsSentOnceAndNeverQueued) {
    Reply(500, R"({"code":500})");
    // This path skips the pool: the object is posted by itself to the given route.
    Pool::Instance().UpLoadingForOut(Json{{"type", "A"}}, "mini/events/userClassify");
    ASSERT_TRUE(RunFramesUntil([this] { return server_->Seen().size() == 1; }));
    // 100 s of frames, well past the 60 s window, so a repeat would have shown up by now.
    Frames(400);
    ASSERT_EQ(server_->Seen().size(), 1u);
    EXPECT_EQ(server_->Seen()[0].target, "/mini/events/userClassify");
    // The bare object, neither wrapped in an array nor given the pool's stamps.
    EXPECT_EQ(server_->Seen()[0].body, R"({"type":"A"})");
    EXPECT_TRUE(Pool::Instance().DataDicList().empty());
}

}  // namespace
}  // namespace qm::test
