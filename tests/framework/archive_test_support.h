#pragma once
// The cloud archive against a publisher server on 127.0.0.1: the server answers the
// archive's two requests with what the test sets, and the game clock is the server's time,
// which moves on only as frames are run, so every time the archive reads comes from the
// frame loop at a fixed frame time. The layers above the archive are small stand-ins: a
// player kept as the profile keeps it (under the profile's keys) and reports that track the
// archive's events on the recording analytics service; no retry alert is installed. Tests
// of the archive with the real upper layers (tests/reporting, tests/profile, tests/shell)
// install those over them.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/time/GameClock.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/net/OrsinaSDK_Base64.h"
#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"
#include "tests/framework/framework_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {

// The keys under which the player's save keeps its profile (UserProfile's keys).
constexpr const char* kProfileKey = "Quillmoor_userSelfprofile";  // publisher storage and archive
constexpr const char* kProfileCopyKey = "userprofile";            // the preference copy
constexpr const char* kProfileBackupKey = "userprofile_backup";   // a repaired text kept aside
constexpr const char* kProfileProgressKey = "QUILL_MOOR_SAVE";    // the progress value

// Every analytics event as it was tracked: (name, properties).
class RecordingAnalytics : public AnalyticsService {
public:
    void Start(std::string_view, std::string_view) override {}
    void Login(std::string_view) override {}
    void Logout() override {}
    void EnableAutoTrack(int) override {}
    void SetSuperProperties(const Json&) override {}
    void UnsetSuperProperty(std::string_view) override {}
    void ClearSuperProperties() override {}
    void Track(std::string_view eventName, Json properties) override {
        events.emplace_back(std::string(eventName), std::move(properties));
    }
    void UserSet(Json) override {}

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.first);
        return out;
    }
    std::vector<std::pair<std::string, Json>> events;
};

// One canned answer of the stand-in server.
struct Canned {
    int status = 200;
    std::string body;
    bool hang = false;  // never answered: the client's 5 s time-out ends the request
};

// The result a download delivered.
struct Result {
    bool delivered = false;
    int calls = 0;
    OrsinaSDKGetArchivesStatue status = OrsinaSDKGetArchivesStatue::UPLOCAL;
    std::string message;
};

class ArchiveTest : public FrameworkTest {
protected:
    static constexpr std::int64_t kServerStart = 1719900000000;  // 2024-07-02 06:00:00 UTC

    void SetUp() override {
        FrameworkTest::SetUp();
        analytics_ = std::make_shared<RecordingAnalytics>();
        Analytics::SetPrimary(analytics_);
        InstallStandInLayers();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        DeviceServices::InstallFrameHooks();
        server_ = std::make_unique<TestServer>([this](const LoopbackRequest& req, LoopbackResponse& res) {
            Canned answer;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                answer = req.path.rfind("/mini/archives/updateArchives", 0) == 0 ? upload_ : download_;
            }
            if (answer.hang) {
                std::unique_lock<std::mutex> lock(mutex_);
                released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            }
            res.status = answer.status;
            res.body = answer.body;
        });
        GameConfig::SetServerRoot(server_->Root());
        // The publisher start-up's part: the framework timer on its persistent object, the
        // base platform, the player's identity and the archive switch of the online settings.
        GameObject::Create("OrsinaSDK_CanvasDontDestory")->AddComponent<OrsinaSDKTimer>();
        OrsinaSDKManager* m = OrsinaSDKManager::GetInstance();
        m->SetSdk(std::make_shared<OrsinaSDKBase>());
        m->SetOpenid_uuid("uuid-PLAYER-IDENTITY");
        m->SetOpenID("openid-PLAYER-IDENTITY");
        m->SetIsGameData(true);
        ASSERT_TRUE(Settle());
        AnswerUpload(200, R"({"msg":"ok","code":200,"data":null})");
    }
    void TearDown() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        HttpClient::Reset();
        server_.reset();
        DeviceServices::RemoveFrameHooks();
        Analytics::Reset();
        ArchiveHooks::Reset();
        GameClock::SetSource(nullptr);
        FrameworkTest::TearDown();
    }

    // The stand-ins of the layers above the archive (see the top of this file).
    void InstallStandInLayers() {
        ArchiveHooks::Player player;
        player.profileKey = kProfileKey;
        player.localProfileText = [] {
            return OrsinaSDK_StorageMgr::GetInstance().GetString(kProfileKey, Preferences::GetString(kProfileCopyKey, ""),
                                                                 false);
        };
        player.deviceOnlyKeys = {kProfileCopyKey, kProfileBackupKey, kProfileProgressKey};
        ArchiveHooks::SetPlayer(std::move(player));
        ArchiveHooks::Reports reports;
        RecordingAnalytics* analytics = analytics_.get();
        reports.event = [analytics](const Json& properties) {
            analytics->Track(JsonUtil::GetString(properties, "eventName"), properties);
        };
        reports.eventWithoutProperties = [analytics](std::string_view name) { analytics->Track(name, Json::object()); };
        ArchiveHooks::SetReports(std::move(reports));
        ArchiveHooks::SetRetryAlert(nullptr);
        GameClock::SetSource([this] { return LocalDateTime::FromInstant(serverMs_.load()); });
    }

    // ---- the server ----
    void AnswerUpload(int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        upload_ = {status, std::move(body), false};
    }
    void AnswerDownload(int status, std::string body, bool hang = false) {
        std::lock_guard<std::mutex> lock(mutex_);
        download_ = {status, std::move(body), hang};
    }
    // A download reply of code 200 with a version and content.
    void AnswerArchive(int version, const std::string& content) {
        Json data = Json::object();
        data["id"] = "1";
        data["accountId"] = "a";
        data["archivesVersion"] = version;
        data["archivesContent"] = content;
        Json reply = Json::object();
        reply["msg"] = "ok";
        reply["code"] = 200;
        reply["data"] = data;
        AnswerDownload(200, reply.dump());
    }
    std::vector<SeenRequest> ArchiveRequests() {
        std::vector<SeenRequest> out;
        for (auto& r : server_->Seen())
            if (r.target.find("/archives/") != std::string::npos) out.push_back(r);
        return out;
    }
    int Uploads() {
        int n = 0;
        for (const auto& r : ArchiveRequests()) n += r.target == "/mini/archives/updateArchives" ? 1 : 0;
        return n;
    }

    // ---- archives and profiles as the game writes them ----
    static std::string ProfileText(int xplevel, int xp, const std::string& more = "") {
        return R"({"gold":"500","xp":")" + std::to_string(xp) + R"(","xplevel":")" + std::to_string(xplevel) + "\"" +
               more + "}";
    }
    static std::string Content(const StringDictionary& d) { return OrsinaSDK_Base64::Encrypt(d.ToJsonText()); }
    // An archive holding a registry of the given entries (stored key -> type) besides them.
    static StringDictionary ArchiveOf(std::vector<std::pair<std::string, std::string>> typed,
                                      const StringDictionary& values) {
        StringDictionary registry;
        registry.Set(OrsinaSDK_StorageMgr::kAllKeysKey, "string");
        for (const auto& [k, t] : typed) registry.Set(k, t);
        StringDictionary d = values;
        d.Set(OrsinaSDK_StorageMgr::kAllKeysKey, registry.ToJsonText());
        return d;
    }
    // The local player as the profile's save leaves it.
    static void SaveLocalProfile(const std::string& text) {
        OrsinaSDK_StorageMgr::GetInstance().SetString(kProfileKey, text, false);
        Preferences::SetString(kProfileCopyKey, text);
    }
    static void SetLocalVersion(int v) { Preferences::SetInt(OrsinaSDK_OnFileMgr::kDataVersionKey, v); }
    static int LocalVersion() { return Preferences::GetInt(OrsinaSDK_OnFileMgr::kDataVersionKey, -1); }

    // ---- running ----
    // Frames of no time until no request is outstanding.
    static bool Settle(int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (HttpClient::ActiveCount() == 0) return true;
            HttpClient::WaitForActivity(5);
            Engine::Frame(0);
        }
        return HttpClient::ActiveCount() == 0;
    }
    // Time passes for the game and the server alike, in frames of dt.
    void Run(double seconds, double dt = 0.25) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            serverMs_ += static_cast<std::int64_t>(dt * 1000 + 0.5);
            Engine::Frame(dt);
            Settle();
        }
    }
    // One frame of no time for the timer sweep, then the replies.
    static bool Sweep() {
        Engine::Frame(0);
        return Settle();
    }
    OrsinaSDK_OnFileMgr::ArchiveCallback Into(std::shared_ptr<Result> r) {
        return [r](OrsinaSDKGetArchivesStatue status, const std::string& message) {
            r->delivered = true;
            ++r->calls;
            r->status = status;
            r->message = message;
        };
    }
    // A download with its reply handled.
    std::shared_ptr<Result> Download() {
        auto r = std::make_shared<Result>();
        archive().getOnlineGameData(Into(r));
        EXPECT_TRUE(Settle());
        return r;
    }

    static OrsinaSDK_OnFileMgr& archive() { return OrsinaSDK_OnFileMgr::Instance(); }
    static OrsinaSDKManager& manager() { return *OrsinaSDKManager::GetInstance(); }
    static OrsinaSDK_StorageMgr& store() { return OrsinaSDK_StorageMgr::GetInstance(); }

    // No log line holds any of the texts.
    void ExpectNotLogged(const std::vector<std::string>& texts) {
        for (const auto& line : log_.Lines())
            for (const auto& t : texts) EXPECT_EQ(line.text.find(t), std::string::npos) << line.text;
    }

    LogCapture log_;
    std::shared_ptr<RecordingAnalytics> analytics_;
    std::unique_ptr<TestServer> server_;
    std::atomic<std::int64_t> serverMs_{kServerStart};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    Canned upload_;
    Canned download_;
};

}  // namespace qm::test
