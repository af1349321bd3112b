#pragma once
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/BattleStatsProfile.h"
#include "data/AmuletDB.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/SpiritDB.h"
#include "data/StoreDB.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "lobby/LobbyScene.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/core/SceneManager.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/device/JavaBridge.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "shell/boot/BootScene.h"
#include "shell/boot/DataManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/popups/PopupHelper.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/boot/StartupSteps.h"
#include "shell/boot/Quillmoor_ADS.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/boot/TestMemory.h"
#include "tests/shell/shell_test_support.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {

// The shell's start-up state of a fresh process besides what ShellTest resets: the start-up
// flags, the global manager's statics, the publisher start-up, the stand-ins' record, the
// tutorial and battle hand-over, the tables that the data initialisation loads (a boot run
// by one test leaves them filled for the next), and, as at the game's start-up, every screen
// folder registered and the three game scenes.
inline void ResetBootState() {
    Quillmoor_ActionLimitDB::ResetForTests();
    Quillmoor_ItemForGame::ResetForTests();
    Quillmoor_ControllerDB::ResetForTests();
    LevelDB::Reset();
    StoreDB::ResetForTests();
    HeroDB::Reset();
    SpiritDB::ResetForTests();
    AmuletDB::ResetForTests();
    DataManager::Reset();
    Quillmoor_ADS::Reset();
    GeneralManager::Reset();
    QuillmoorIntro::Reset();
    TestMemory::Reset();
    StandInCalls::Clear();
    OrsinaSDK_CommonInit::Reset();
    OrsinaSDKTimer::ResetForTests();
    TutorialManager::Reset();
    BattleStatsProfile::Reset();
    UI_ConfirmationPopup::Reset();
    Quillmoor_PayConfig::Reset();
    Quillmoor_MonthCardPayDB::ResetForTests();
    StateManager::Reset();
    PopupHelper::Reset();
    AnalyticsRecorder::ClearRecent();
    JavaBridge::Reset();
    OrsinaSDK_ConfigData::Reset();
    Application::SetPlatform(RuntimePlatform::Desktop);
    Log::SetSink(nullptr);
}

class BootTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        loggerWasOn = Log::Enabled();
        ResetBootState();
        // English texts unless a test asks for the Chinese start (the framework default).
        OrsinaSDK_ConfigData::SetIsChineseSimplified(false);
        GameRegistration::RegisterAll();
        // The data initialisation's moment is observed at its video-counter step.
        StartupSteps::Step videoTimes = StartupSteps::Get(StartupSteps::Place::VideoTimes);
        StartupSteps::Set(StartupSteps::Place::VideoTimes, [videoTimes](GameObject& manager) {
            StandInCalls::Record("Quillmoor_VideoTime.InitData");
            if (videoTimes) videoTimes(manager);
        });
        BootScene::Register();
        LobbyScene::Register();
        BattleScene::Register();
    }
    void TearDown() override {
        ResetBootState();
        ShellTest::TearDown();
        // The start-up switches the engine logger off; later tests find it as it was.
        Log::SetEnabled(loggerWasOn);
    }

    // Keeps the log lines that contain `part` (the start-up leaves the logger on).
    void CaptureLog(const std::string& part) {
        Boot::LoggerWanted = true;
        Log::SetEnabled(true);
        Log::SetSink([this, part](LogLevel, const std::string& line) {
            if (line.find(part) != std::string::npos) logLines.push_back(line);
        });
    }
    // Runs frames until the active scene is `index` (at most `limit` frames); the frames run.
    int FramesUntilScene(int index, int limit = 600) {
        int n = 0;
        while (SceneManager::ActiveSceneIndex() != index && n < limit) {
            Frames();
            ++n;
        }
        return n;
    }
    // How often a stand-in call was recorded.
    static int Calls(const std::string& call) { return StandInCalls::Count(call); }

    std::vector<std::string> logLines;
    bool loggerWasOn = true;
};

}  // namespace qm::test
