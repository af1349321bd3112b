/*
 * Runs the device services through two start and stop cycles against real files in a temporary
 * folder. The first run reads a settings file, saves a preference, tracks an event and delivers a
 * Java message through the frame loop. The second checks that the preference survived. The
 * services keep static state, so it is reset before and after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/device/Analytics.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/core/Application.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/MessageReceiver.h"
#include "platform/device/Preferences.h"
#include "platform/device/RemoteSettings.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

TEST(DeviceServicesTest, StartOpensTheDataFolderFilesAndStopSavesThem) {
    Engine::ResetAll();
    AnalyticsRecorder::Reset();
    Analytics::Reset();
    JavaBridge::Reset();
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("qm_services_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Application::SetDataDir(dir.string());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Start reads it.
    std::ofstream(dir / "remote-settings.json") << R"({"EnergyFillerSecs":200})";

    DeviceServices::Start(LaunchOptions{});
    EXPECT_TRUE(DeviceServices::Started());
    EXPECT_EQ(Preferences::FilePath(), (dir / "prefs.db").string());
    // 420 is the fallback; getting 200 proves the value came from the file.
    EXPECT_EQ(RemoteSettings::GetInt("EnergyFillerSecs", 420), 200);
    Preferences::SetString("Language", "English");
    Analytics::Primary().Track("launch_game");

    // The per-frame polls run in the frame loop.
    auto obj = GameObject::Create("androidReceiverObj");
    std::string got;
    obj->AddComponent<MessageReceiver>()->On("ReceiverResult", [&](const std::string& t) { got = t; });
    JavaBridge::SendMessage("androidReceiverObj", "ReceiverResult", "{}");
    Engine::Frame(1.0 / 60.0);
    EXPECT_EQ(got, "{}");

    DeviceServices::Stop();
    EXPECT_FALSE(DeviceServices::Started());
    EXPECT_FALSE(Preferences::IsOpen());
    // Stop also ends message polling, so got keeps its earlier value.
    JavaBridge::SendMessage("androidReceiverObj", "ReceiverResult", "after stop");
    Engine::Frame(1.0 / 60.0);
    EXPECT_EQ(got, "{}");

    // A second run finds what the first one saved.
    DeviceServices::Start(LaunchOptions{});
    EXPECT_EQ(Preferences::GetString("Language"), "English");
    DeviceServices::Stop();
    // Read after the second Stop: the first run's event must still be the first line.
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find("\"event\":\"launch_game\""), std::string::npos);

    JavaBridge::Reset();
    RemoteSettings::Clear();
    AnalyticsRecorder::Reset();
    Engine::ResetAll();
    fs::remove_all(dir);
}

}  // namespace
