// The profile's stores: the preference copy with its progress value, the key-value store,
// the A/B data folder, the first-pay closing flag, the level mode, and a save that a killed
// process cannot leave half done.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>

#include "platform/core/Log.h"
#include "profile/SaveLoadManager.h"
#include "framework/storage/GameConfig.h"
#include "platform/device/DeviceServices.h"
#include "tests/framework/http_test_server.h"
#include "tests/profile/late_game_profile.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

class ProfileStorage : public ProfileTest {
protected:
    int Warnings(const std::string& text) const {
        int n = 0;
        for (const auto& line : log_.Lines())
            if (line.level == LogLevel::Warning && line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    LogCapture log_;
    static std::vector<Json> Tracked(const std::string& event) {
        std::vector<Json> out;
        for (const Json& r : AnalyticsRecorder::Find("primary", "track"))
            if (JsonUtil::GetString(r, "event") == event) out.push_back(r);
        return out;
    }
};

TEST_F(ProfileStorage, ThePreferenceCopyRefusesEmptyTextsAndKeepsTheProgressValue) {
    SaveLoadManager::Save("", "");
    SaveLoadManager::Save("k", "");
    EXPECT_EQ(Warnings("!!! VB: SAVE VALUE IS NULL OR EMPTY!!!"), 2);  // the value is tested first
    SaveLoadManager::Save("", "text");
    EXPECT_EQ(Warnings("!!! VB: KEY VALUE IS NULL OR EMPTY!!!"), 1);
    EXPECT_EQ(Preferences::KeyCount(), 0);

    UserProfile::SetXPLevel(12);
    UserProfile::SetXP(340);
    EXPECT_EQ(SaveLoadManager::GetProgressValue(), 1200340);
    EXPECT_EQ(Preferences::GetInt(SaveLoadManager::AndroidCloudProgressPrefix), 1200340);
    UserProfile::SetXPLevel(1);
    UserProfile::SetXP(0);
    EXPECT_EQ(SaveLoadManager::GetProgressValue(), 100000);
    EXPECT_EQ(SaveLoadManager::Load("absent"), "");
}

TEST_F(ProfileStorage, TheKeyValueStoreRegistersEveryKeyItReads) {
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    EXPECT_EQ(UserProfile::getOtherLocalStorage("MonthCard"), "");
    EXPECT_TRUE(storage.GetAllKey().Contains("otheruserprofileMonthCard"));
    EXPECT_TRUE(Preferences::HasKey("otheruserprofileMonthCard"));
    UserProfile::setOtherLocalStorage("MonthCard", "3|2024-03-07");
    EXPECT_EQ(Preferences::PendingChanges(), 0);
    EXPECT_EQ(Preferences::GetString("otheruserprofileMonthCard"), "3|2024-03-07");
    EXPECT_EQ(OrsinaSDK_OnFileMgr::Instance().GetDataByKey("otheruserprofileMonthCard"), "3|2024-03-07");
    EXPECT_EQ(UserProfile::getOtherLocalStorage("MonthCard"), "3|2024-03-07");

    EXPECT_EQ(UserProfile::GetHeroUpStorge(), 0);
    UserProfile::SetHeroUpStorge(1);
    EXPECT_EQ(UserProfile::GetHeroUpStorge(), 1);
    EXPECT_EQ(Preferences::GetInt("saveHeroUpStorge"), 1);

    EXPECT_EQ(UserProfile::getDataPathStorge(), "");
    UserProfile::setDataPathStorge("03/07/2024 14:05:09");
    EXPECT_EQ(UserProfile::getDataPathStorge(), "03/07/2024 14:05:09");
}

TEST_F(ProfileStorage, TheLevelModeIsStoredByName) {
    auto& modes = Quillmoor_UserDataMgr::GetInstance();
    modes.InitData();
    EXPECT_EQ(UserProfile::getOtherLocalStorage("LevelModeName"), "0");
    EXPECT_EQ(modes.LevelModeIndex(), Enums::LevelMode::Easy);
    modes.SetLevelModeIndex(Enums::LevelMode::Normal);
    EXPECT_EQ(UserProfile::getOtherLocalStorage("LevelModeName"), "Normal");
    Quillmoor_UserDataMgr::Reset();
    modes.InitData();
    EXPECT_EQ(modes.LevelModeIndex(), Enums::LevelMode::Normal);
    UserProfile::setOtherLocalStorage("LevelModeName", "Hardest");
    modes.InitData();
    EXPECT_EQ(modes.LevelModeIndex(), Enums::LevelMode::Easy);
    EXPECT_EQ(Warnings("STORED LEVEL MODE IS NO LEVEL MODE"), 1);
}

// The A/B folder names where design tables load from, so only "data_A" to "data_D" and only
// a folder that holds resources are taken.
TEST_F(ProfileStorage, TheDataFolderIsOneOfTheFourAbFolders) {
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");
    EXPECT_TRUE(Tracked("read_abtest_error").empty());
    EXPECT_TRUE(UserProperty("datapath").empty());  // a fresh install stores nothing new

    // The folder's letter is posted to the publisher server, once per choice.
    DeviceServices::InstallFrameHooks();
    TestServer server([](const LoopbackRequest&, LoopbackResponse& res) { res.body = R"({"code":200,"msg":"ok"})"; });
    GameConfig::SetServerRoot(server.Root());
    auto posted = [&server](std::size_t n) {
        EXPECT_TRUE(RunFramesUntil([&] { return server.Seen().size() >= n; }));
        const auto seen = server.Seen();
        return seen.empty() ? SeenRequest{} : seen.back();
    };
    EXPECT_TRUE(server.Seen().empty());

    UserProfile::setDataPathValueStorge("data_B");
    EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_B");
    EXPECT_EQ(UserProperty("datapath").back(), "data_B");
    const SeenRequest first = posted(1);
    EXPECT_EQ(first.target, "/mini/events/userClassify");
    EXPECT_EQ(first.body, R"({"type":"B"})");
    std::size_t posts = 1;

    // Folders that are not one of the four, or hold no resources: the error event names the
    // folder asked for, and data_A is stored and reported.
    for (const char* requested : {"data_Q", "../../etc", "data", ""}) {
        SCOPED_TRACE(requested);
        AnalyticsRecorder::ClearRecent();
        UserProfile::setDataPathValueStorge(requested);
        const auto errors = Tracked("read_abtest_error");
        ASSERT_EQ(errors.size(), 1u);
        const Json* path = JsonUtil::Find(errors[0], "properties/path");
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(*path, requested);
        EXPECT_EQ(posted(++posts).body, R"({"type":"A"})");
        EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");
        EXPECT_EQ(Preferences::GetString("savecontrolABValue"), "data_A");
    }
    // A stored or downloaded value outside the four folders is read as data_A.
    for (const char* stored : {"data_B/../../x", "Data", "data_Z"}) {
        SCOPED_TRACE(stored);
        OrsinaSDK_OnFileMgr::Instance().ChangeGameDataDic("savecontrolABValue", stored);
        EXPECT_EQ(UserProfile::getDataPathValueStorge(), "data_A");
        EXPECT_EQ(Preferences::GetString("savecontrolABValue"), "data_A");
    }
    HttpClient::Reset();
    DeviceServices::RemoveFrameHooks();
}

// A child saves the profile in a loop and is killed at arbitrary moments; every third save
// waits until it is on the disk and is reported. Each reopen must load the profile of a
// save the child made, the latest it reported durable or a later one, with both copies
// alike and nothing repaired.
TEST_F(ProfileStorage, AKilledSaveLeavesTheLastCompletedProfile) {
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("qm_profile_kill_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    const std::string late = LateGameProfile::Text();
    std::mt19937 rng(99);
    int lastSeen = -1;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Preferences::Close();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            Log::SetEnabled(false);
            if (!Preferences::Open(path)) ::_exit(3);
            OrsinaSDK_StorageMgr::ResetInstance();
            OrsinaSDK_OnFileMgr::ResetForTests();
            if (Preferences::HasKey(UserProfile::UserKey)) {
                UserProfile::Load();
            } else {
                Store(late);
                UserProfile::Load();
            }
            for (int i = UserProfile::ArenaCoins() + 1;; ++i) {
                UserProfile::SetArenaCoins(i);  // one save per change, the late-game profile each time
                // Every third save waits for the disk, as a paid grant does, and is reported.
                if (i % 3) continue;
                if (!SaveLoadManager::WaitUntilDurable()) ::_exit(4);
                if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(5);
            }
        }
        ::close(fds[1]);
        const int wanted = std::uniform_int_distribution<int>(1, 30)(rng);
        int reported = -1;
        for (int got = 0; got < wanted; ++got) {
            int i = 0;
            if (::read(fds[0], &i, sizeof i) != sizeof i) break;
            reported = i;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int i = 0; ::read(fds[0], &i, sizeof i) == sizeof i;) reported = i;
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        ASSERT_GE(reported, 0);

        ASSERT_TRUE(Preferences::Open(path));
        const std::string preferenceCopy = Preferences::GetString(UserProfile::UserKey);
        EXPECT_EQ(Preferences::GetString(UserProfile::UserSelfKey), preferenceCopy);
        OrsinaSDK_StorageMgr::ResetInstance();
        OrsinaSDK_OnFileMgr::ResetForTests();
        FreshRun();
        UserProfile::Load();
        EXPECT_TRUE(UserProfile::LastLoadRepairs().empty());
        EXPECT_GE(UserProfile::ArenaCoins(), reported);
        EXPECT_GE(UserProfile::ArenaCoins(), lastSeen);
        EXPECT_EQ(UserProfile::GetHeroProgress().size(), 61u);
        EXPECT_EQ(UserProfile::SaveText(), preferenceCopy);
        lastSeen = UserProfile::ArenaCoins();
    }
    Preferences::Close();
    Preferences::OpenInMemory();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qm::test
