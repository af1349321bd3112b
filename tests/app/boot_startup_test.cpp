// The start-up: the resolution fix, the start language, the four-flag gate with its one
// pass, and the data initialisation 1 s after it in its fixed order.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/AmuletDB.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/AnalyticsRecorder.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/analytics/AttributionManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "platform/device/LocalNotifications.h"
#include "shell/boot/DoNotDestroyMe.h"
#include "shell/boot/GameServicesManager.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/state/PushNotifications.h"
#include "shell/text/LanguageManager.h"
#include "offers/catalogue/tables/Quillmoor_PassLevelPowerDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "shell/boot/StartupSteps.h"
#include "shop/Purchaser.h"
#include "shop/Quillmoor_VideoTime.h"
#include "boot_test_support.h"

namespace qm::test {
namespace {

struct Size {
    int w, h;
};
struct ResolutionCase {
    Size screen;
    bool changes;
    Size fixed;
};

TEST(BootResolution, EveryScreenOfTheTableGetsItsSize) {
    const ResolutionCase cases[] = {
        {{640, 1136}, false, {}},          {{768, 1024}, false, {}},          {{640, 1137}, true, {638, 1136}},
        {{720, 1280}, true, {638, 1136}},  {{1080, 1920}, true, {638, 1136}}, {{1440, 2560}, true, {638, 1136}},
        {{1080, 2160}, true, {640, 1280}}, {{1080, 2340}, true, {640, 1386}}, {{1080, 2400}, true, {640, 1422}},
        {{1170, 2532}, true, {640, 1384}}, {{1536, 2048}, true, {852, 1136}}, {{1200, 1920}, true, {710, 1136}},
        {{1600, 2560}, true, {710, 1136}},
        // First-step widths of 630.5 (a half to the even 630), 631 (odd, lowered to 630) and
        // 629 (lowered to 628, below 630: the narrow layout).
        {{1261, 2272}, true, {630, 1136}}, {{1262, 2272}, true, {630, 1136}}, {{1258, 2272}, true, {640, 1156}},
    };
    for (const ResolutionCase& c : cases) {
        int w = 0, h = 0;
        SCOPED_TRACE(std::to_string(c.screen.w) + " x " + std::to_string(c.screen.h));
        ASSERT_EQ(Boot::FixedResolution(c.screen.w, c.screen.h, w, h), c.changes);
        if (!c.changes) continue;
        EXPECT_EQ(w, c.fixed.w);
        EXPECT_EQ(h, c.fixed.h);
    }
}

class StartupTest : public BootTest {};

TEST_F(StartupTest, ANormalStartOpensTheGateOnceAndInitialisesOneSecondLater) {
    Application::SetScreenSize(640, 1136);
    CaptureLog("Boot.DoJumpScene3");
    SceneManager::LoadSceneNow(0);
    Frames(1);
    // The three callbacks answer inside the publisher start-up; only the last call opens.
    ASSERT_EQ(logLines.size(), 3u);
    EXPECT_NE(logLines[0].find("GetOnLineGameDataCallBack: archives true, sdk false, ads false, privacy true"),
              std::string::npos)
        << logLines[0];
    EXPECT_NE(logLines[1].find("LoginCallback: archives true, sdk true, ads false"), std::string::npos) << logLines[1];
    EXPECT_NE(logLines[2].find("ChangeResolution: archives true, sdk true, ads true, privacy true"),
              std::string::npos)
        << logLines[2];
    EXPECT_TRUE(Boot::GateOpened());
    EXPECT_TRUE(GeneralManager::overSDK);
    // The gate logs the analytics service in and leaves the attribution component behind.
    EXPECT_EQ(AnalyticsRecorder::Find("primary", "login").size(), 1u);
    EXPECT_NE(AttributionManager::Instance(), nullptr);
    EXPECT_EQ(Application::ResolutionRequests(), 0);
    EXPECT_FALSE(Boot::IsLowRes);

    // A later gate call (a retried initialisation) passes no second time.
    GameObject* bootObject = GameObject::Find("Boot");
    ASSERT_TRUE(bootObject);
    bootObject->GetComponent<Boot>()->RetryLoginCallback(true);
    EXPECT_EQ(AnalyticsRecorder::Find("primary", "login").size(), 1u);

    // 1 s of game time: nothing at 0.98 s, the data initialisation at 1 s, and only once.
    Frames(58);
    EXPECT_EQ(Calls("Quillmoor_VideoTime.InitData"), 0);
    Frames(2);
    EXPECT_EQ(Calls("Quillmoor_VideoTime.InitData"), 1);
    ASSERT_TRUE(GeneralManager::Instance());
    EXPECT_TRUE(GeneralManager::Instance()->gameObject().GetComponent<AndroidBackButton>());
    Frames(120);
    EXPECT_EQ(Calls("Quillmoor_VideoTime.InitData"), 1);
}

TEST_F(StartupTest, ATallScreenIsFixedOnceAndTheStartSurvivesTheReload) {
    Application::SetScreenSize(1080, 1920);
    SceneManager::LoadSceneNow(0);
    EXPECT_TRUE(DataManager::Instance().ChangeResolution);
    EXPECT_TRUE(Quillmoor_ADS::isPrepareOver);
    EXPECT_EQ(Application::ScreenWidth(), 638);
    EXPECT_EQ(Application::ScreenHeight(), 1136);
    EXPECT_EQ(Application::ResolutionRequests(), 1);
    Frames(1);  // the first frame opens the gate; the boot scene is loaded again after it
    EXPECT_TRUE(Boot::GateOpened());
    Frames(2);
    EXPECT_TRUE(Boot::AlreadyChecked);
    EXPECT_EQ(Application::ResolutionRequests(), 1);
    // The wait begun before the reload reaches the data initialisation and the home scene
    // (a new player: the first battle), exactly once.
    EXPECT_LE(FramesUntilScene(2, 120), 70);
    EXPECT_EQ(Calls("Quillmoor_VideoTime.InitData"), 1);
    // The publisher start-up ran in both boot scenes but counted one launch.
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetInt("comeInGameTimes", 0, true), 1);
    Frames(120);
    EXPECT_EQ(Calls("Quillmoor_VideoTime.InitData"), 1);
    EXPECT_TRUE(DataManager::Instance().ChangeResolution);
}

TEST_F(StartupTest, LowResolutionAndTheEditorsNotchScreen) {
    Application::SetScreenSize(768, 1024);
    SceneManager::LoadSceneNow(0);
    EXPECT_FALSE(Boot::IsLowRes);  // 1024 is not below 1024
    ResetShell();
    ResetBootState();
    BootScene::Register();
    Application::SetScreenSize(640, 960);
    SceneManager::LoadSceneNow(0);
    EXPECT_TRUE(Boot::IsLowRes);
    EXPECT_FALSE(Boot::IsiPhoneX());
    ResetShell();
    ResetBootState();
    BootScene::Register();
    Application::SetPlatform(RuntimePlatform::Editor);
    Application::SetScreenSize(640, 1386);
    SceneManager::LoadSceneNow(0);
    EXPECT_TRUE(Boot::IsiPhoneX());
    EXPECT_EQ(Application::ResolutionRequests(), 0);
    EXPECT_FALSE(DataManager::Instance().ChangeResolution);
}

TEST_F(StartupTest, TheStartLanguageIsSeededAndKept) {
    struct Case {
        const char* system;
        bool configChinese;
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {"English", false, nullptr, "English"},
        {"ChineseTraditional", false, nullptr, "ChineseSimplified"},
        {"Chinese", false, nullptr, "ChineseSimplified"},
        {"German", true, nullptr, "ChineseSimplified"},
        {"ChineseSimplified", false, "English", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        ResetShell();
        ResetBootState();
        BootScene::Register();
        Application::SetScreenSize(640, 1136);
        Application::SetSystemLanguage(c.system);
        OrsinaSDK_ConfigData::SetIsChineseSimplified(c.configChinese);
        if (c.stored) Preferences::SetString("Language", c.stored);
        SceneManager::LoadSceneNow(0);
        EXPECT_EQ(Preferences::GetString("Language"), c.expected);
    }
}

TEST_F(StartupTest, TheNewUserPropertyIsSetOncePerInstallation) {
    Application::SetScreenSize(640, 1136);
    auto newUserSets = [] {
        int n = 0;
        for (const Json& j : AnalyticsRecorder::Find("primary", "userSet"))
            if (j.dump().find("NewUser") != std::string::npos) ++n;
        return n;
    };
    SceneManager::LoadSceneNow(0);
    Frames(1);
    EXPECT_EQ(newUserSets(), 1);
    EXPECT_EQ(OrsinaSDK_StorageMgr::GetInstance().GetInt("NewUser", 0, true), 1);
    // A second process on the same preferences.
    Engine::ResetAll();
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_OnFileMgr::ResetForTests();
    ResetBootState();
    BootScene::Register();
    SceneManager::LoadSceneNow(0);
    Frames(1);
    EXPECT_EQ(newUserSets(), 0);
}

// The data initialisation, observed through the stand-ins it calls: each is recorded at the
// moment it is called, so what the real steps have done by then shows their place.
TEST_F(StartupTest, RemoteBalanceValuesReachANewPlayersProfileThroughTheBootScenesTuning) {
    // As the game starts: the device services read the data folder's remote settings before
    // the boot scene exists; the boot scene's Tuning object applies them on the first frame,
    // before the data initialisation makes the new player's profile.
    TempDir dir;
    dir.Write("remote-settings.json", R"({"InitialGems": 150})");
    Application::SetDataDir(dir.Path().string());
    DeviceServices::Start(LaunchOptions{});
    SceneManager::LoadSceneNow(0);
    EXPECT_TRUE(GameObject::Find("Tuning") && GameObject::Find("Tuning")->GetComponent<Tuning>());
    EXPECT_EQ(Tuning::InitialGems, 50) << "the default until the settings are announced";
    Frames(1);
    EXPECT_EQ(Tuning::InitialGems, 150);
    FramesUntilScene(2, 200);
    EXPECT_EQ(UserProfile::Gems(), 150);
    DeviceServices::Stop();
    Preferences::OpenInMemory();
}

TEST_F(StartupTest, TheBootPlacesTheRemindersAndTheGameServicesForTheWholeRun) {
    struct Case {
        RuntimePlatform platform;
        bool services;
    };
    for (const Case c : {Case{RuntimePlatform::Android, true}, Case{RuntimePlatform::Desktop, false}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        TearDown();
        SetUp();
        GameServicesManager::Reset();
        LocalNotifications::Reset();
        Application::SetPlatform(c.platform);
        SceneManager::LoadSceneNow(0);
        ASSERT_LT(FramesUntilScene(2, 200), 200);
        Frames(2);
        // Both outlive the boot scene: the game services where the game is built for them.
        EXPECT_EQ(static_cast<bool>(GameServicesManager::Instance()), c.services);
        ASSERT_TRUE(GeneralManager::Instance());
        EXPECT_TRUE(GeneralManager::Instance()->gameObject().GetComponent<PushNotifications>());
        // So does the adverts' gate object, and the battle scene holds the fairy.
        GameObject* ads = GameObject::Find("Quillmoor_ADS");
        ASSERT_TRUE(ads);
        EXPECT_TRUE(ads->GetComponent<DoNotDestroyMe>());
        EXPECT_TRUE(GameObject::Find("UI Root/Camera/Battle/FairyNest/Fairy"));
        // Leaving the game in the battle schedules the reminders of a player at XP level 3;
        // coming back cancels them.
        UserProfile::SetXPLevel(3);
        Engine::NotifyPause(true);
        EXPECT_FALSE(LocalNotifications::Scheduled().empty());
        const int cancels = LocalNotifications::CancelCount();
        Engine::NotifyPause(false);
        EXPECT_GT(LocalNotifications::CancelCount(), cancels);
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    }
    GameServicesManager::Reset();
}

TEST_F(StartupTest, InitAwakeRunsItsStepsInTheirOrder) {
    HeroDB::Reset();
    AmuletDB::ResetForTests();
    GameObject* object = GameObject::Create("GeneralManager").Get();
    auto* manager = object->AddComponent<GeneralManager>();
    struct Seen {
        bool profileSaved, heroes, amulets, languageManager, purchaser, backKey;
    };
    std::vector<std::pair<std::string, Seen>> seen;
    StandInCalls::SetListener([&](const std::string& call) {
        seen.push_back({call,
                        {Preferences::HasKey(UserProfile::UserKey), HeroDB::GetData(0) != nullptr,
                         !AmuletDB::GetAllData().empty(), static_cast<bool>(LanguageManager::Instance()),
                         static_cast<bool>(GeneralManager::Purchaser),
                         object->GetComponent<AndroidBackButton>() != nullptr}});
    });
    // The steps of the offers' real tables are observed where they start.
    for (auto [place, name] : {std::pair{StartupSteps::Place::PassLevelPower, "step PassLevelPower"},
                               std::pair{StartupSteps::Place::OfferTables, "step OfferTables"},
                               std::pair{StartupSteps::Place::SpiritRainOffer, "step SpiritRainOffer"},
                               std::pair{StartupSteps::Place::OnlineGiftClock, "step OnlineGiftClock"}}) {
        StartupSteps::Step step = StartupSteps::Get(place);
        ASSERT_TRUE(step);
        StartupSteps::Set(place, [step, name = std::string(name)](GameObject& o) {
            StandInCalls::Record(name);
            step(o);
        });
    }
    manager->InitAwake();
    StandInCalls::SetListener(nullptr);
    EXPECT_TRUE(Quillmoor_PassLevelPowerDB::GetInstance().HasLevel(1)) << "the level-skip table is loaded";
    EXPECT_FALSE(UserProfile::getOtherLocalStorage(Quillmoor_PassPayDB::kReward).empty()) << "the pass state is prepared";

    const std::vector<std::string> expected = {
        "step PassLevelPower", "step OfferTables", "Quillmoor_VideoTime.InitData", "step SpiritRainOffer",
        "step OnlineGiftClock"};
    std::vector<std::string> calls;
    for (const auto& s : seen) calls.push_back(s.first);
    ASSERT_EQ(calls, expected);
    auto at = [&](const std::string& call) { return seen[static_cast<std::size_t>(
                                                 std::find(calls.begin(), calls.end(), call) - calls.begin())]
                                                 .second; };
    // Step 1 before everything; the tables and the profile (steps 8 to 10) after the
    // level-skip table (5) and before the price list (12); amulets (13) after the offer tables;
    // the purchaser and the language manager (19, 20) after the online-time ticker (18).
    EXPECT_TRUE(at("step PassLevelPower").backKey);
    EXPECT_FALSE(at("step PassLevelPower").profileSaved);
    EXPECT_FALSE(at("step PassLevelPower").heroes);
    EXPECT_TRUE(at("step OfferTables").profileSaved);
    EXPECT_TRUE(at("step OfferTables").heroes);
    EXPECT_FALSE(at("step OfferTables").amulets);
    // The video counters are loaded (their keys stored with their defaults) in the run.
    EXPECT_EQ(UserProfile::getOtherLocalStorage(Quillmoor_VideoTime::kEnergyADTimeName), "0");
    EXPECT_FALSE(at("step OnlineGiftClock").purchaser);
    EXPECT_FALSE(at("step OnlineGiftClock").languageManager);
    // Then the purchaser, the language manager and the publisher hooks.
    // Step 2: the analytics component of the manager's own object, kept by the manager.
    ASSERT_TRUE(GeneralManager::Analytics);
    EXPECT_EQ(GeneralManager::Analytics.Get(), object->GetComponent<AnalyticsManager>());
    EXPECT_TRUE(GeneralManager::Purchaser);
    EXPECT_EQ(GeneralManager::Purchaser.Get(), object->GetComponent<Purchaser>());
    EXPECT_TRUE(LanguageManager::Instance());
    EXPECT_EQ(GeneralManager::LanguageManager.Get(), LanguageManager::Instance().Get());
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    EXPECT_TRUE(sdk->payOutAwarding);
    EXPECT_TRUE(sdk->ShowLoadingEvent());
    EXPECT_TRUE(sdk->ShowLoadingUsesSDKOverlay());
    EXPECT_TRUE(sdk->HideLoadingUsesSDKOverlay());
    // The archive upload of step 17 is due on the next timer tick, and the auto-archive runs.
    EXPECT_GE(OrsinaSDKTimer::PendingCount() + OrsinaSDKTimer::ActiveCount(), 2u);
    EXPECT_GT(OrsinaSDK_OnFileMgr::Instance().autoArchiveTimerId(), 0);
    // Step 23: the re-issued orders' panel action is set 1 s later, to one that does nothing.
    EXPECT_FALSE(sdk->startShowReplacementOrderPanelAct);
    Frames(59);
    EXPECT_FALSE(sdk->startShowReplacementOrderPanelAct);
    Frames(2);
    EXPECT_TRUE(sdk->startShowReplacementOrderPanelAct);
}

}  // namespace
}  // namespace qm::test
