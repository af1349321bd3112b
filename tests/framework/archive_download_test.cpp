/*
 * Runs archive downloads against prepared server replies and checks what the callback receives,
 * what reaches the preferences and the in-memory archive, and what is logged. A test first sets
 * the local version and data, then queues a reply with AnswerArchive or AnswerDownload, and then
 * calls Download, whose result records the number of calls, the status and the message. A used
 * archive replaces local values and sets the local version to the server's plus one; a refused one
 * leaves the local values alone. The framework's state outlives a single download, so the longer
 * tables rebuild it for each row before preparing anything.
 */
#include <functional>
#include <string>
#include <vector>

#include "framework/storage/OrsinaSDK_OnFileBase.h"
#include "platform/core/Application.h"
#include "platform/device/KeptCopies.h"

#include "tests/framework/archive_test_support.h"

namespace qm::test {
namespace {

using S = OrsinaSDKGetArchivesStatue;

// Shared by refusals before the request, unusable replies and network errors whose alert is not
// shown. An archive that was read but lost the comparison gets a different text, so a caller can
// tell the two apart.
constexpr const char* kReadFailed = "在线存档读取失败";

class ArchiveDownload : public ArchiveTest {};

// The refusals before any request: each result, and nothing is sent.
TEST_F(ArchiveDownload, RefusedWithoutTheSwitchesOrAPlatformUserId) {
    struct Case {
        const char* name;
        bool openOnFile, gameData;
        const char* openId;
        S status;
        std::string message, logLine;
    };
    for (const Case& c : std::vector<Case>{
             {"framework switch off", false, true, "id", S::FAIL, kReadFailed, "getOnlineGameData.isOpenOnFile == false"},
             {"no platform user id", true, true, "", S::FAIL, kReadFailed, "getOnlineGameData.openId == null"},
             {"archive switch off", true, false, "id", S::ISLOCK, "在线存档开关未开",
              "getOnlineGameData.error = OrsinaSDKGetArchivesStatue.ISLOCK"}}) {
        SCOPED_TRACE(c.name);
        OrsinaSDK_ConfigData::SetIsOpenOnFile(c.openOnFile);
        manager().SetIsGameData(c.gameData);
        manager().SetOpenID(c.openId);
        // The rows share one log, so it is emptied here; otherwise a line written by an earlier
        // row could satisfy this row's check.
        log_.Clear();
        auto r = Download();
        EXPECT_EQ(r->calls, 1);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->message, c.message);
        EXPECT_TRUE(log_.Contains(c.logLine));
        EXPECT_TRUE(ArchiveRequests().empty());
        EXPECT_TRUE(analytics_->events.empty());
    }
}

// The decision table: server version against the local one, then the downloaded player
// against the local player.
TEST_F(ArchiveDownload, ReplacesLocalDataOnlyWhenTheServerIsNewerAndThePlayerFurtherAhead) {
    struct Case {
        const char* name;
        int localVersion;
        std::string localProfile;  // "" for none
        int serverVersion;
        std::string onlineProfile;
        S status;
        std::string message;
        int versionAfter;
        bool applied;
    };
    // The version is compared first: the level 50 player in the first two rows loses because the
    // server's version is not above the local one. Level then decides, and XP only breaks a tie,
    // so 13 with 0 XP beats 12 with 900. A "data error" row still moves the version, here from 2
    // to 6 + 1 = 7, so the same server archive would count as older on the next download and not
    // be compared again.
    const std::vector<Case> cases{
        {"same version", 3, ProfileText(2, 0), 3, ProfileText(50, 0), S::FAIL, "本地版本大于服务器版本", 3, false},
        {"server older", 5, ProfileText(2, 0), 4, ProfileText(50, 0), S::FAIL, "本地版本大于服务器版本", 5, false},
        {"no local profile", 0, "", 4, ProfileText(1, 10), S::SUCCESS, "读取成功", 5, true},
        {"higher level, less XP", 2, ProfileText(12, 900), 6, ProfileText(13, 0), S::SUCCESS, "读取成功", 7, true},
        {"same level, more XP", 2, ProfileText(12, 40), 6, ProfileText(12, 41), S::SUCCESS, "读取成功", 7, true},
        {"same level and XP", 2, ProfileText(12, 40), 6, ProfileText(12, 40), S::FAIL, "data error", 7, false},
        {"lower level, more XP", 2, ProfileText(12, 0), 6, ProfileText(11, 999), S::FAIL, "data error", 7, false},
        {"no downloaded profile", 2, ProfileText(1, 0), 6, "", S::FAIL, "data error", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp once per test, not per row, so each row resets the framework and sets
        // up the fixture by hand. Without this the version and profile of one row would decide the
        // next.
        ResetFramework();
        SetUp();
        SetLocalVersion(c.localVersion);
        if (!c.localProfile.empty()) SaveLocalProfile(c.localProfile);
        store().SetString("Language", "English");
        // Taken after the local data is written and before the download, so it is the exact
        // content a refused archive must leave behind.
        const StringDictionary before = archive().gameDataDic();

        // An archive carries its values as texts, and the separate type list says how each is to
        // be stored: "2" listed as int must be readable with GetInt afterwards.
        StringDictionary values{{"Language", "ChineseSimplified"}, {"QuillmoorLevelMode", "2"}};
        if (!c.onlineProfile.empty()) values.Set(kProfileKey, c.onlineProfile);
        std::vector<std::pair<std::string, std::string>> typed{{"Language", "string"}, {"QuillmoorLevelMode", "int"}};
        if (!c.onlineProfile.empty()) typed.emplace_back(kProfileKey, "string");
        AnswerArchive(c.serverVersion, Content(ArchiveOf(typed, values)));

        auto r = Download();
        ASSERT_EQ(r->calls, 1);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(LocalVersion(), c.versionAfter);
        ASSERT_EQ(ArchiveRequests().size(), 1u);
        EXPECT_EQ(ArchiveRequests()[0].target, "/mini/archives/getArchivesPro?gameVersion=1&archiveVersion=" +
                                                   std::to_string(c.localVersion));
        EXPECT_EQ(analytics_->Names(), (std::vector<std::string>{"get_archives_start", "get_archives_end"}));
        // The flag is raised only for an archive that was applied. The next BackupData call uses
        // it up, so raising it after a refusal would cost the player an upload.
        EXPECT_EQ(archive().isDownload(), c.applied);
        if (c.applied) {
            EXPECT_EQ(Preferences::GetString("Language"), "ChineseSimplified");
            EXPECT_EQ(Preferences::GetInt("QuillmoorLevelMode"), 2);
            EXPECT_EQ(archive().GetDataByKey("Language"), "ChineseSimplified");
            EXPECT_EQ(Preferences::GetString(kProfileKey), c.onlineProfile);
            // What the archive replaced is kept aside, committed with it.
            if (!c.localProfile.empty()) {
                EXPECT_EQ(KeptCopies::Texts(kProfileKey), std::vector<std::string>{c.localProfile});
            }
            EXPECT_EQ(KeptCopies::Texts("Language"), std::vector<std::string>{"English"});
            EXPECT_EQ(Preferences::PendingChanges(), 0) << "the archive and its version are committed together";
        } else {
            // A refusal must be complete: the existing key keeps its text, and the key found only
            // in the archive is not created.
            EXPECT_EQ(Preferences::GetString("Language"), "English");
            EXPECT_FALSE(Preferences::HasKey("QuillmoorLevelMode"));
            if (!c.localProfile.empty()) {
                EXPECT_EQ(Preferences::GetString(kProfileKey), c.localProfile);
            }
            EXPECT_EQ(archive().gameDataDic().ToJsonText(), before.ToJsonText());
        }
    }
}

// After a used download the next upload is skipped once, so the data just applied is not
// sent straight back; the one after goes out with the new version.
TEST_F(ArchiveDownload, TheUploadAfterAUsedDownloadIsSkippedOnce) {
    // No local profile is saved in this test, so an archive without a profile is accepted. With a
    // local one it would end as the "no downloaded profile" row of the table above.
    AnswerArchive(4, Content(ArchiveOf({}, {{"x", "1"}})));
    EXPECT_EQ(Download()->status, S::SUCCESS);
    archive().BackupData();
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(log_.Contains("BackupData._isDownload == true"));
    EXPECT_EQ(Uploads(), 0);
    archive().BackupData();
    EXPECT_TRUE(Settle());
    ASSERT_EQ(Uploads(), 1);
    auto body = JsonUtil::Parse(ArchiveRequests().back().body);
    ASSERT_TRUE(body);
    // Server version 4 became local version 5 when the archive was applied, and the upload carries
    // that number.
    EXPECT_EQ(JsonUtil::GetString(*body, "archivesVersion"), "5");
}

// Replies and archives that are not what the archive writes: nothing changes locally and
// the caller gets FAIL with the read-failure text.
TEST_F(ArchiveDownload, HostileRepliesChangeNothingAndFailWithTheReadFailureText) {
    // Encodes any text in the form the archive expects, for contents that ArchiveOf is not used to
    // build, such as broken JSON or a number as a member. The "standard Base64" row goes through
    // the other encoder and must be refused.
    const auto content = [](const std::string& json) { return OrsinaSDK_Base64::Encrypt(json); };
    const auto archiveWithProfile = [&](const std::string& profile) {
        return Content(ArchiveOf({{kProfileKey, "string"}}, {{kProfileKey, profile}}));
    };
    // The data is inserted as it stands, so a row that wants a JSON text must bring its own
    // quotes, while null or an object goes in bare.
    const auto reply = [](const std::string& data) { return R"({"msg":"ok","code":200,"data":)" + data + "}"; };
    // A content that is accepted under a usable version, which leaves the version as the only
    // reason for refusal in the rows that use it.
    const std::string good = Content(ArchiveOf({}, {{"x", "1"}}));
    struct Case {
        const char* name;
        std::string body;
    };
    // Several numbers sit just past a limit. The code 4294967496 is 2^32 + 200 and would read as
    // 200 if cut to 32 bits. The version 2147483647 has no successor in an int, yet a used archive
    // needs version + 1. Levels 0 and 100 lie on either side of the accepted range 1 to 99. The
    // last body holds 5 MB of content, above the 4 MB limit. Most profile rows claim a level far
    // above the local one, so they would win if the bad field were let through.
    const std::vector<Case> cases{
        {"not JSON", "<html>502 Bad Gateway</html>"},
        {"empty body", ""},
        {"an array", "[1,2,3]"},
        {"no code", R"({"msg":"ok"})"},
        {"code as text", R"({"msg":"ok","code":"200","data":{"archivesVersion":9}})"},
        {"code beyond 32 bits", R"({"msg":"ok","code":4294967496,"data":{"archivesVersion":9}})"},
        {"server refusal", R"({"msg":"token expired","code":401,"data":null})"},
        {"no data", R"({"msg":"ok","code":200})"},
        {"null data", reply("null")},
        {"data as text", reply(R"("archive")")},
        {"version as text", reply(R"({"archivesVersion":"9","archivesContent":")" + good + "\"}")},
        {"version as float", reply(R"({"archivesVersion":9.5,"archivesContent":")" + good + "\"}")},
        {"huge version", reply(R"({"archivesVersion":99999999999,"archivesContent":")" + good + "\"}")},
        {"largest version", reply(R"({"archivesVersion":2147483647,"archivesContent":")" + good + "\"}")},
        {"content as number", reply(R"({"archivesVersion":9,"archivesContent":12})")},
        {"content missing", reply(R"({"archivesVersion":9})")},
        {"invalid Base64", reply(R"({"archivesVersion":9,"archivesContent":"%%%not*base64%%%"})")},
        {"standard Base64", reply(R"({"archivesVersion":9,"archivesContent":")" +
                                  OrsinaSDK_Base64::Base64Encrypt(R"({"x":"1"})") + "\"}")},
        {"content not JSON", reply(R"({"archivesVersion":9,"archivesContent":")" + content("{\"x\":") + "\"}")},
        {"content an array", reply(R"({"archivesVersion":9,"archivesContent":")" + content("[\"x\"]") + "\"}")},
        {"member not a text", reply(R"({"archivesVersion":9,"archivesContent":")" + content(R"({"x":1})") + "\"}")},
        {"registry not an object",
         reply(R"({"archivesVersion":9,"archivesContent":")" + content(R"({"all_keys_online_data":"[1]"})") + "\"}")},
        {"registry type not a text", reply(R"({"archivesVersion":9,"archivesContent":")" +
                                           content(R"({"all_keys_online_data":"{\"x\":7}","x":"1"})") + "\"}")},
        {"profile cut short",
         reply(R"({"archivesVersion":9,"archivesContent":")" + archiveWithProfile(R"({"xplevel":"50","xp")") + "\"}")},
        {"profile level above 99",
         reply(R"({"archivesVersion":9,"archivesContent":")" + archiveWithProfile(ProfileText(100, 0)) + "\"}")},
        {"profile level 0",
         reply(R"({"archivesVersion":9,"archivesContent":")" + archiveWithProfile(ProfileText(0, 5)) + "\"}")},
        {"profile level huge", reply(R"({"archivesVersion":9,"archivesContent":")" +
                                     archiveWithProfile(R"({"xplevel":"99999999999","xp":"0"})") + "\"}")},
        {"profile level not a number", reply(R"({"archivesVersion":9,"archivesContent":")" +
                                             archiveWithProfile(R"({"xplevel":"max","xp":"0"})") + "\"}")},
        {"profile negative XP",
         reply(R"({"archivesVersion":9,"archivesContent":")" + archiveWithProfile(ProfileText(60, -5)) + "\"}")},
        {"profile level as object", reply(R"({"archivesVersion":9,"archivesContent":")" +
                                          archiveWithProfile(R"({"xplevel":{"v":80},"xp":"0"})") + "\"}")},
        {"reply above 4 MB", reply(R"({"archivesVersion":9,"archivesContent":")" + std::string(5u << 20, 'x') + "\"}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFramework();
        SetUp();
        // Local version 3 is below the 9 most rows send, and the local player is only level 2.
        // Neither comparison would turn these archives away, so a refusal has to come from
        // checking the reply itself.
        SetLocalVersion(3);
        SaveLocalProfile(ProfileText(2, 5));
        store().SetString("Language", "English");
        const StringDictionary before = archive().gameDataDic();
        // The count catches a stray key under any name, which the checks on single keys below
        // would miss.
        const int keys = Preferences::KeyCount();
        // The reply has status 200, so it counts as received and the body alone causes the
        // failure. A 503 takes the retry alert path instead.
        AnswerDownload(200, c.body);

        auto r = Download();
        EXPECT_EQ(r->calls, 1);
        EXPECT_EQ(r->status, S::FAIL);
        EXPECT_EQ(r->message, kReadFailed);
        // The version stays at 3, unlike after a lost comparison, where it moves on. A reply that
        // could not be read therefore does not stop a later good archive of the same version from
        // being used.
        EXPECT_EQ(LocalVersion(), 3);
        EXPECT_EQ(Preferences::KeyCount(), keys);
        EXPECT_EQ(Preferences::GetString("Language"), "English");
        EXPECT_EQ(Preferences::GetString(kProfileKey), ProfileText(2, 5));
        EXPECT_EQ(archive().gameDataDic().ToJsonText(), before.ToJsonText());
        EXPECT_FALSE(archive().isDownload());
    }
}

// While an archive is applied each listed entry must read as its type, agree with this
// device's type for the key, and not name a preference that only this device writes; the
// others are left out and keep their local value.
TEST_F(ArchiveDownload, EntriesThatDoNotReadAsTheirTypeAreLeftOutAndKeepTheLocalValue) {
    // These writes come first because they fix this device's type for the two keys: a text and an
    // int. The archive below lists both as int, so the first fails on its type and the second on
    // its unreadable value "x".
    store().SetString("QuillmoorNewUser", "local");
    store().SetInt("Quillmoormusic", 1, false);
    Preferences::SetString(kProfileBackupKey, "kept aside");
    // Each bad number fails in its own way: "12abc" has trailing letters, "99999999999" exceeds 32
    // bits, "nan" is not a finite number and "1e999" overflows. The value "7" would read well as
    // an int and is left out only because this device holds a text under that key.
    const StringDictionary values{
        {"good_int", "42"},        {"good_float", "0.5"},      {"good_bool", "True"},   {"good_text", "hello"},
        {"bad_int", "12abc"},      {"big_int", "99999999999"}, {"bad_float", "nan"},    {"inf_float", "1e999"},
        {"bad_bool", "maybe"},     {"QuillmoorNewUser", "7"},  {"Quillmoormusic", "x"}, {"Or_DataVersion", "900"},
        {"userprofile_backup", "overwritten"}, {"odd_type", "1"},
    };
    AnswerArchive(4, Content(ArchiveOf({{"good_int", "int"},
                                        {"good_float", "float"},
                                        {"good_bool", "bool"},
                                        {"good_text", "string"},
                                        {"bad_int", "int"},
                                        {"big_int", "int"},
                                        {"bad_float", "float"},
                                        {"inf_float", "float"},
                                        {"bad_bool", "bool"},
                                        {"QuillmoorNewUser", "int"},
                                        {"Quillmoormusic", "int"},
                                        {"Or_DataVersion", "int"},
                                        {"userprofile_backup", "string"},
                                        {"odd_type", "date"}},
                                       values)));
    auto r = Download();
    EXPECT_EQ(r->status, S::SUCCESS);
    EXPECT_EQ(Preferences::GetInt("good_int"), 42);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("good_float"), 0.5f);
    // A bool is stored as the text "True" and not as a number, so it must be read back through the
    // store's GetBool.
    EXPECT_EQ(Preferences::GetString("good_bool"), "True");
    EXPECT_TRUE(store().GetBool("good_bool", false));
    EXPECT_EQ(Preferences::GetString("good_text"), "hello");
    // The entry odd_type has a type name the archive does not know. It creates no preference, but
    // it is missing from the next list because that one covers only the entries counted as left
    // out.
    for (const char* key : {"bad_int", "big_int", "bad_float", "inf_float", "bad_bool", "odd_type"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    for (const char* key : {"bad_int", "big_int", "bad_float", "inf_float", "bad_bool", "QuillmoorNewUser",
                            "Quillmoormusic", "Or_DataVersion", "userprofile_backup"}) {
        EXPECT_FALSE(archive().ContainsDataKey(key)) << key;
    }
    EXPECT_EQ(Preferences::GetString("QuillmoorNewUser"), "local") << "a text here, not an int";
    EXPECT_EQ(store().GetInt("Quillmoormusic", 0), 1) << "an unreadable int";
    EXPECT_EQ(Preferences::GetString(kProfileBackupKey), "kept aside");
    EXPECT_EQ(LocalVersion(), 5) << "the downloaded version + 1, whatever the archive lists";
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "ARCHIVE ENTRY LEFT OUT (not a 32-bit integer): bad_int"));
    // Of the 14 listed entries four are applied and odd_type is not counted, which leaves the nine
    // keys checked above. One bad entry does not spoil the rest: the download still succeeds.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "ARCHIVE APPLIED WITH 9 ENTRIES LEFT OUT"));
}

TEST_F(ArchiveDownload, TheAdapterGetsTheDecodedArchiveAndTheBaseReadsTheAdRemoval) {
    struct Adapter : OrsinaSDK_OnFileBase {
        std::vector<std::string> seen;
        // An adapter that overrides this has to pass the text on to the base, which reads the ad
        // removal from it; recording alone would leave isRemovedAD false.
        void UpOnlineToLocal(const std::string& data) override {
            seen.push_back(data);
            OrsinaSDK_OnFileBase::UpOnlineToLocal(data);
        }
    };
    auto adapter = std::make_shared<Adapter>();
    manager().SetOnFileBase(adapter);
    // The bool is written as "1" here and as "True" in the test before; both must read as true.
    const StringDictionary d = ArchiveOf({{"QuillmoorisRemovedAD", "bool"}}, {{"QuillmoorisRemovedAD", "1"}});
    AnswerArchive(2, Content(d));
    EXPECT_FALSE(manager().isRemovedAD());
    EXPECT_EQ(Download()->status, S::SUCCESS);
    ASSERT_EQ(adapter->seen.size(), 1u);
    EXPECT_EQ(adapter->seen[0], d.ToJsonText());
    EXPECT_TRUE(manager().isRemovedAD());
}

// A network error asks the layer above for the quit-or-retry alert; unless it is shown the
// caller is not left waiting: FAIL with the read-failure text and the reason in the log.
TEST_F(ArchiveDownload, ATransportFailureAsksForTheRetryAlertAndDeliversWhenItIsNotShown) {
    using A = ArchiveHooks::AlertAnswer;
    struct Case {
        const char* name;
        bool installed;
        A answer;
        std::string logLine;  // "" when the alert is shown
    };
    for (const Case& c : std::vector<Case>{{"no alert installed", false, A::NotShown, "ARCHIVE RETRY ALERT COULD NOT BE SHOWN"},
                                           {"not shown", true, A::NotShown, "ARCHIVE RETRY ALERT COULD NOT BE SHOWN"},
                                           {"another alert up", true, A::AnotherShown,
                                            "ARCHIVE RETRY ALERT NOT SHOWN: ANOTHER ALERT IS SHOWN"},
                                           {"shown", true, A::Shown, ""}}) {
        SCOPED_TRACE(c.name);
        ResetFramework();
        SetUp();
        log_.Clear();
        std::vector<std::string> asked;
        std::function<void()> quit, retry;
        if (c.installed) {
            ArchiveHooks::SetRetryAlert([&](const std::string& text, std::function<void()> q, std::function<void()> r) {
                asked.push_back(text);
                quit = std::move(q);
                retry = std::move(r);
                return c.answer;
            });
        }
        AnswerDownload(503, "busy");
        auto r = Download();
        // The alert is asked for exactly once whenever one is installed, even if it then answers
        // that it was not shown.
        EXPECT_EQ(asked, c.installed ? std::vector<std::string>{"网络错误,请重试\r\n客服QQ:800612345"}
                                     : std::vector<std::string>{});
        if (c.logLine.empty()) {
            // While the alert is up the result stays open, since the player may still retry.
            // Delivering FAIL here would give the caller a second result after a successful retry.
            EXPECT_FALSE(r->delivered);
            EXPECT_FALSE(log_.Contains(LogLevel::Error, "ARCHIVE RETRY ALERT"));
        } else {
            EXPECT_EQ(r->calls, 1);
            EXPECT_EQ(r->status, S::FAIL);
            EXPECT_EQ(r->message, kReadFailed);
            EXPECT_TRUE(log_.Contains(LogLevel::Error, c.logLine));
        }
    }
}

// The shown alert's buttons: retry repeats the whole download with the same callback, quit
// ends the application.
TEST_F(ArchiveDownload, TheRetryAlertsButtonsRetryTheDownloadOrQuit) {
    std::function<void()> quit, retry;
    ArchiveHooks::SetRetryAlert([&](const std::string&, std::function<void()> q, std::function<void()> r) {
        quit = std::move(q);
        retry = std::move(r);
        return ArchiveHooks::AlertAnswer::Shown;
    });
    AnswerDownload(503, "busy");
    auto r = Download();
    // Calling an empty std::function throws, so the test stops here if the alert never handed over
    // its two actions.
    ASSERT_TRUE(retry && quit);
    EXPECT_FALSE(r->delivered);
    // The new reply must be in place before retry runs, because retry sends a fresh request.
    AnswerArchive(6, Content(ArchiveOf({}, {{"x", "1"}})));
    retry();
    EXPECT_TRUE(Settle());
    // The result object is the one from the first Download call. One call in total means that the
    // failed attempt delivered nothing and the retry kept the original callback, although two
    // requests were sent.
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->status, S::SUCCESS);
    EXPECT_EQ(ArchiveRequests().size(), 2u);
    EXPECT_FALSE(Application::QuitRequested());
    quit();
    EXPECT_TRUE(Application::QuitRequested());
}

// Without the player's save installed there is no player to compare a download with, so no
// downloaded archive replaces anything.
TEST_F(ArchiveDownload, WithoutAPlayerInstalledNoDownloadIsUsed) {
    // An empty set of player hooks stands for a game that has not installed its save.
    ArchiveHooks::SetPlayer({});
    SetLocalVersion(3);
    store().SetString("Language", "English");
    const StringDictionary before = archive().gameDataDic();
    // Version 4 is above the local 3, so the version check alone would let this archive through;
    // the missing player is what stops it.
    AnswerArchive(4, Content(ArchiveOf({{"Language", "string"}}, {{"Language", "ChineseSimplified"}})));
    auto r = Download();
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->status, S::FAIL);
    EXPECT_EQ(r->message, kReadFailed);
    // The version does not move to 5, as it would after a lost comparison, so the same archive can
    // still be considered once a player is installed.
    EXPECT_EQ(LocalVersion(), 3);
    EXPECT_EQ(Preferences::GetString("Language"), "English");
    EXPECT_EQ(archive().gameDataDic().ToJsonText(), before.ToJsonText());
    EXPECT_FALSE(archive().isDownload());
}

TEST_F(ArchiveDownload, TheRegisteredCallbackGetsTheResultOnceAndNothingIsLoggedOfThePlayer) {
    std::vector<std::string> got;
    // JudgeGetGameDataOnLine takes no callback and reports through this member. The status is
    // recorded as its number, and SUCCESS is 0.
    manager().getOnLineGameDataCallBack = [&got](S status, const std::string& message) {
        got.push_back(std::to_string(static_cast<int>(status)) + " " + message);
    };
    const std::string marker = "PLAYER-NAME-IN-ARCHIVE";
    // The third argument is spliced into the profile's JSON, hence the leading comma. The marker
    // sits in the local and the downloaded profile, and level 4 beats level 3, so both texts pass
    // through the whole successful path before the log is searched.
    SaveLocalProfile(ProfileText(3, 1, R"(,"name":"local-)" + marker + "\""));
    AnswerArchive(8, Content(ArchiveOf({{kProfileKey, "string"}},
                                       {{kProfileKey, ProfileText(4, 0, R"(,"name":")" + marker + "\"")}})));
    archive().JudgeGetGameDataOnLine();
    EXPECT_TRUE(Settle());
    EXPECT_EQ(got, (std::vector<std::string>{"0 读取成功"}));
    EXPECT_FALSE(manager().getOnLineGameDataCallBack) << "cleared once used";
    archive().JudgeGetGameDataOnLine();  // none registered: dropped
    EXPECT_TRUE(Settle());
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(log_.Contains("getOnlineGameData.use online data version 8"));
    // The encoded archive is searched for as well as the plain marker, since logging it in that
    // form would give away the same data.
    ExpectNotLogged({marker, "openid-PLAYER-IDENTITY", "uuid-PLAYER-IDENTITY", Content(archive().gameDataDic())});
}

}  // namespace
}  // namespace qm::test
