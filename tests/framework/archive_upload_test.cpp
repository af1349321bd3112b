/*
 * Drives the archive's upload side against the loopback server: refusals, a successful upload,
 * failed ones, the throttle, the repeating auto-archive and the immediate request. A test sets the
 * canned reply and the manager's settings, calls the archive and runs frames until the replies are
 * handled. Results are read from the requests the server saw, the preferences, the recorded
 * analytics events and the captured log. Game time moves only in Run, so limits such as 59 against
 * 60 seconds can be hit exactly. The timer tests switch the archive off, so a fire shows as a log
 * line instead of a request.
 */
#include <string>
#include <vector>

#include "tests/framework/archive_test_support.h"

namespace qm::test {
namespace {

class ArchiveUpload : public ArchiveTest {
protected:
    // One line is logged per attempt the archive switch refuses, so after log_.Clear() this counts
    // the attempts made since.
    int Refusals() const {
        int n = 0;
        for (const auto& l : log_.Lines()) n += l.text.find("BackupData.isGameData = false") != std::string::npos ? 1 : 0;
        return n;
    }
    std::string LastArchivesTime() { return Preferences::GetString("Quillmoorlast_archives_time", "<none>"); }
};

TEST_F(ArchiveUpload, EachGuardWritesItsLineAndSendsNothing) {
    struct Case {
        const char* name;
        bool openOnFile, gameData;
        const char* openId;
        std::string logLine;
    };
    // Each case closes one guard and leaves the other two open, so the expected line can come from
    // that guard alone.
    for (const Case& c : std::vector<Case>{
             {"framework switch off", false, true, "id", "BackupData.isOpenOnFile == false"},
             {"no platform user id", true, true, "", "archive fail openId is null"},
             {"archive switch off", true, false, "id", "BackupData.isGameData = false"}}) {
        SCOPED_TRACE(c.name);
        OrsinaSDK_ConfigData::SetIsOpenOnFile(c.openOnFile);
        manager().SetIsGameData(c.gameData);
        manager().SetOpenID(c.openId);
        SetLocalVersion(7);
        log_.Clear();
        archive().BackupData();
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(log_.Contains(c.logLine));
        EXPECT_EQ(Uploads(), 0);
        // A successful upload leaves the sent version under this key, so its absence shows that
        // the guards act before anything is stamped.
        EXPECT_FALSE(Preferences::HasKey("QuillmoorOr_Online_DataVersion"));
        EXPECT_EQ(LocalVersion(), 7);
    }
}

TEST_F(ArchiveUpload, ASuccessfulUploadSendsTheEncodedDictionaryAndMovesTheVersionOn) {
    SetLocalVersion(7);
    const std::string profile = ProfileText(9, 120, R"(,"name":"PLAYER-NAME-IN-PROFILE")");
    SaveLocalProfile(profile);
    store().SetInt("music", 1, true);
    Run(2);
    archive().BackupData();
    ASSERT_TRUE(Settle());

    ASSERT_EQ(Uploads(), 1);
    const SeenRequest req = ArchiveRequests().back();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.Header("Content-Type"), "application/json");
    auto body = JsonUtil::Parse(req.body);
    ASSERT_TRUE(body && body->is_object());
    // Members are compared in the order they were sent, so a reordered body fails as well as an
    // incomplete one. The version numbers must travel as strings, "7" and not 7.
    std::vector<std::string> members;
    for (auto it = body->begin(); it != body->end(); ++it) {
        members.push_back(it.key());
        EXPECT_TRUE(it->is_string()) << it.key();
    }
    EXPECT_EQ(members, (std::vector<std::string>{"archivesVersion", "gameVersion", "archivesContent"}));
    EXPECT_EQ(JsonUtil::GetString(*body, "archivesVersion"), "7");
    EXPECT_EQ(JsonUtil::GetString(*body, "gameVersion"), "1");
    // The content is undone in reverse: Base64 with the framework's pair first, then the JSON text
    // of the dictionary.
    auto sent = StringDictionary::FromJsonText(*OrsinaSDK_Base64::Decrypt(JsonUtil::GetString(*body, "archivesContent")));
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent->Find("QuillmoorOr_Online_DataVersion"), "7");
    EXPECT_EQ(*sent->Find(kProfileKey), profile);
    EXPECT_EQ(*sent->Find("Quillmoormusic"), "1");
    EXPECT_NE(sent->Find(OrsinaSDK_StorageMgr::kAllKeysKey), nullptr);

    // The request carries the version from before the upload. Starting at 7, the archive and the
    // stamped copy hold 7, and the local version becomes 8 after the success.
    EXPECT_EQ(LocalVersion(), 8);
    EXPECT_EQ(store().GetInt("Or_Online_DataVersion", -1, true), 7);
    // Settle runs frames of no time, so the clock still shows the instant at which the reply was
    // handled.
    EXPECT_EQ(LastArchivesTime(), GameClock::Now().ToString());
    EXPECT_TRUE(log_.Contains("BackupData.LocalVersion = 7 url = /archives/updateArchives"));
    // The encoded content is on the list too, because decoding it gives back the whole profile.
    ExpectNotLogged({"PLAYER-NAME-IN-PROFILE", "openid-PLAYER-IDENTITY", "uuid-PLAYER-IDENTITY",
                     JsonUtil::GetString(*body, "archivesContent")});
}

// Failures keep the version and the time of the last upload, and are reported with the
// reply text and the version; the log carries no reply body.
TEST_F(ArchiveUpload, AFailedUploadKeepsTheVersionAndIsReported) {
    struct Case {
        const char* name;
        int status;
        std::string body, reason;
    };
    // A bad HTTP status is reported as "HTTP 500" without the body, while a reply of status 200 is
    // reported by its full text. The code must be the number 200: the text "200" counts as a
    // failure.
    for (const Case& c : std::vector<Case>{
             {"server error", 500, R"({"code":500,"data":{"archivesContent":"SECRET-ECHO"}})", "HTTP 500"},
             {"refused code", 200, R"({"msg":"no","code":401,"data":{"archivesContent":"SECRET-ECHO"}})",
              R"({"msg":"no","code":401,"data":{"archivesContent":"SECRET-ECHO"}})"},
             {"code as text", 200, R"({"code":"200","msg":"SECRET-ECHO"})", R"({"code":"200","msg":"SECRET-ECHO"})"},
             {"not JSON", 200, "SECRET-ECHO <html>", "SECRET-ECHO <html>"}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a new server and a new analytics recorder, which is why the counts below
        // are 1 every time. The canned answer has to be set after SetUp, which ends by installing
        // a successful one.
        ResetFramework();
        SetUp();
        SetLocalVersion(7);
        AnswerUpload(c.status, c.body);
        archive().BackupData();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Uploads(), 1);
        EXPECT_EQ(LocalVersion(), 7);
        EXPECT_EQ(LastArchivesTime(), "<none>");
        ASSERT_EQ(analytics_->events.size(), 1u);
        EXPECT_EQ(analytics_->events[0].first, "update_archives_fail");
        EXPECT_EQ(JsonUtil::GetString(analytics_->events[0].second, "reason"), c.reason);
        EXPECT_EQ(JsonUtil::GetInt(analytics_->events[0].second, "local_version", -1), 7);
        EXPECT_TRUE(log_.Contains("BackupData.error"));
        ExpectNotLogged({"SECRET-ECHO"});
    }
}

// The throttle counts game-clock time since the last successful upload; the first call on
// a device only records the time.
TEST_F(ArchiveUpload, TheThrottledUploadWaitsTheIntervalOfGameTime) {
    archive().SaveToOnLine();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(LastArchivesTime(), GameClock::Now().ToString()) << "the first call seeds the time";

    Run(59);
    log_.Clear();
    archive().SaveToOnLine();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), 0);
    EXPECT_TRUE(log_.Contains("OrsinaSDK_OnFileMgr.TotalSeconds = 59 onFileIntervalTime = 60"));

    // The 60th second is enough: 59 is refused and 60 passes, so the limit itself counts as
    // elapsed.
    Run(1);
    archive().SaveToOnLine();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), 1);
    EXPECT_EQ(LastArchivesTime(), GameClock::Now().ToString()) << "moved on by the success";

    // The interval is read at each call; a shorter one lets the next upload go sooner.
    manager().SetOnFileIntervalTime(10);
    // The count restarts at the last success: 9 s is still too soon, and 10 s passes where the
    // earlier interval of 60 would have refused.
    Run(9);
    archive().SaveToOnLine();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), 1);
    Run(1);
    archive().SaveToOnLine();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), 2);
}

TEST_F(ArchiveUpload, AStoredTimeThatIsNoDateTimeStartsTheCountAgain) {
    // Writes under the same prefixed key that LastArchivesTime reads. Text that cannot be parsed
    // is treated like a first call: the present time replaces it and nothing is sent.
    store().SetString("last_archives_time", "yesterday", true);
    archive().SaveToOnLine();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(LastArchivesTime(), GameClock::Now().ToString());
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "last_archives_time"));
}

// The auto-archive fires every max(interval, 5) s of frame time; each fire asks for an
// upload on the next timer sweep (here refused by the archive switch, which logs it).
TEST_F(ArchiveUpload, TheAutoArchiveFiresEveryIntervalWithAFiveSecondFloor) {
    manager().SetIsGameData(false);
    struct Case {
        int interval;
        double period;
    };
    for (const Case& c : std::vector<Case>{{3, 5}, {5, 5}, {6, 6}, {60, 60}}) {
        SCOPED_TRACE(c.interval);
        manager().SetOnFileIntervalTime(c.interval);
        archive().StartAutoArchive();
        log_.Clear();
        EXPECT_TRUE(log_.Lines().empty());
        // Stops one frame short of the period. For interval 3 the floor gives 5 s: nothing at 4.75
        // s, one fire at 5 s, and three in all after 10 s more. Steps of 0.25 are exact in binary,
        // so the sum does not drift.
        Run(c.period - 0.25);
        // A fire only queues its upload, so without this extra frame the count could miss the
        // latest one.
        Sweep();
        EXPECT_EQ(Refusals(), 0);
        Run(0.25);
        Sweep();
        EXPECT_EQ(Refusals(), 1);
        Run(c.period * 2);
        Sweep();
        EXPECT_EQ(Refusals(), 3);
        archive().StopAutoArchive();
    }
    log_.Clear();
    // Two full periods of the longest interval used, so a timer that outlived its stop would show.
    Run(120);
    EXPECT_EQ(Refusals(), 0) << "stopped";
}

TEST_F(ArchiveUpload, StartingTheAutoArchiveAgainLeavesOneTimer) {
    manager().SetIsGameData(false);
    manager().SetOnFileIntervalTime(10);
    archive().StartAutoArchive();
    archive().StartAutoArchive();  // same frame: the first is still pending
    Run(3);
    // If the earlier timer survived, it would fire 7 s into the next 10 and the count below would
    // be 2.
    archive().StartAutoArchive();  // later: restarts the period
    EXPECT_TRUE(log_.Contains("OrsinaSDK_OnFileMgr.AutoArchive:10"));
    log_.Clear();
    Run(10);
    Sweep();
    EXPECT_EQ(Refusals(), 1);
    Run(10);
    Sweep();
    EXPECT_EQ(Refusals(), 2);
}

// An immediate upload runs on the next sweep, without the throttle, and is dropped with the
// publisher manager's object.
TEST_F(ArchiveUpload, AnImmediateUploadRunsOnTheNextSweepUnlessItsOwnerIsGone) {
    // With the time just seeded, the throttle would refuse any upload at this instant, so the two
    // that follow prove it is bypassed. They also show that two requests in one frame are not
    // merged.
    archive().SaveToOnLine();  // seeds the throttle's time
    archive().SaveToOnLineActualTime(0);
    archive().SaveToOnLineActualTime(0);
    EXPECT_EQ(Uploads(), 0);
    ASSERT_TRUE(Sweep());
    EXPECT_EQ(Uploads(), 2);

    archive().SaveToOnLineActualTime(0);
    Destroy(&manager().gameObject());
    // Two frames pass after the destruction, enough for a request that outlived its owner to be
    // sent.
    Engine::Frame(0);
    ASSERT_TRUE(Sweep());
    EXPECT_EQ(Uploads(), 2);
}

}  // namespace
}  // namespace qm::test
