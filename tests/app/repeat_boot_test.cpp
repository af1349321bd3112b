// Boots of one process after ResetToFreshProcess play the game a fresh process plays: the
// start-up benchmarks boot many times in one process and time each boot as a new start, so a
// static left over from the boot before (a tuning value, a registry, a counter, the layout's
// virtual size) would time another game, or fail its script as the first battle's did.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "battle/flow/BattleScene.h"
#include "bench/fresh_process.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "lobby/LobbyScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "platform/render/ScriptRunner.h"
#include "profile/UserProfile.h"
#include "shell/boot/BootScene.h"
#include "shell/util/ScreenX.h"

namespace qm::test {
namespace {

// What one boot's game leaves to compare: how it went (each log line), where it ended and
// what it saved.
struct PlayedGame {
    bool passed = false;
    std::string failure;
    int frames = 0;
    std::vector<std::string> log;
    std::string savedProfile;
    int screenWidth = 0, screenHeight = 0;
    int activeScene = -1;
    std::uint32_t nextDraw = 0;
};

// A new install as the game starts it (seed 7, English, 720 x 1280, every registration) playing
// the first battle's winning script through the results popup into the second level.
PlayedGame BootAndPlayFirstBattle() {
    ResetToFreshProcess();
    PlayedGame game;
    Log::SetEnabled(true);
    Log::SetSink([&game](LogLevel, const std::string& line) { game.log.push_back(line); });
    Preferences::SetString("Language", "English");
    Application::SetScreenSize(720, 1280);
    Random::Seed(7);
    // The device clock of a scripted run (a fixed start, then the frames' time): on the wall
    // clock two boots a second apart would save different timers.
    const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1798412400));
    OrsinaSDK_TimeTool::SetDeviceClock([start] {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(Time::RealtimePrecise()));
    });
    GameRegistration::RegisterAll();
    BootScene::Register();
    LobbyScene::Register();
    BattleScene::Register();
    ScriptRunner script;
    if (!script.LoadFile(std::string(QM_TEST_DIR) + "/battle/first_battle_win.script")) {
        game.failure = script.Failure();
        return game;
    }
    script.SetQuitAtEnd(false);
    SceneManager::LoadSceneNow(0);
    script.Start();
    constexpr double kFrame = 1.0 / 60.0;
    for (; !script.Done() && !script.Failed() && game.frames < 20000; ++game.frames) Engine::Frame(kFrame);
    game.passed = script.Done() && !script.Failed();
    game.failure = script.Failure();
    game.savedProfile = Preferences::GetString(UserProfile::UserKey);
    game.screenWidth = ScreenX::Width();
    game.screenHeight = ScreenX::Height();
    game.activeScene = SceneManager::ActiveSceneIndex();
    game.nextDraw = Random::Engine()();
    Log::SetSink(nullptr);
    Log::SetEnabled(false);
    return game;
}

TEST(RepeatBootTest, EachBootOfOneProcessPlaysTheFirstBattleAsTheFirstBootDid) {
    const PlayedGame first = BootAndPlayFirstBattle();
    ASSERT_TRUE(first.passed) << first.failure;
    ASSERT_FALSE(first.savedProfile.empty());
    for (int boot = 2; boot <= 3; ++boot) {
        SCOPED_TRACE("boot " + std::to_string(boot));
        const PlayedGame again = BootAndPlayFirstBattle();
        ASSERT_TRUE(again.passed) << again.failure;
        EXPECT_EQ(again.frames, first.frames);
        EXPECT_EQ(again.activeScene, first.activeScene);
        EXPECT_EQ(again.screenWidth, first.screenWidth);
        EXPECT_EQ(again.screenHeight, first.screenHeight);
        EXPECT_EQ(again.nextDraw, first.nextDraw);
        EXPECT_EQ(again.log, first.log);
        EXPECT_EQ(again.savedProfile, first.savedProfile);
    }
    OrsinaSDK_TimeTool::ResetDeviceClock();
    ResetToFreshProcess();
}

}  // namespace
}  // namespace qm::test
