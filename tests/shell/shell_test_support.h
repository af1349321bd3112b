#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "data/Enums.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/device/AssetBundle.h"
#include "platform/device/AudioDevice.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/Preferences.h"
#include "platform/device/RemoteSettings.h"
#include "platform/device/StreamingAssets.h"
#include "platform/ui/Input.h"
#include "platform/ui/LocalizedLabel.h"
#include "profile/UserProfile.h"
#include "shell/boot/Boot.h"
#include "shell/text/LanguageManager.h"
#include "shell/state/PushNotifications.h"
#include "shell/util/ScreenX.h"

namespace qm::test {

constexpr double kFrame = 1.0 / 60.0;

inline void ResetShell() {
    Engine::ResetAll();
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_OnFileMgr::ResetForTests();
    Preferences::OpenInMemory();
    RemoteSettings::Clear();
    Resources::ClearOverrides();
    LanguageManager::Reset();
    ScreenX::Reset();
    Boot::Reset();
    AudioDevice::Reset();
    AssetBundle::Reset();
    StreamingAssets::Reset();
    LocalNotifications::Reset();
    PushNotifications::Reset();
    UserProfile::Reset();
    Tuning::ResetToDefaults();
    Input::Reset();
    Application::SetScreenSize(720, 1280);
}

// Every shell test starts from an empty engine, empty stores, English texts from the shipped
// tables and a 720 x 1280 screen.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
};

// A folder of its own under the system's temporary folder, removed at the end. It is made
// new and empty (mkdtemp): a run that was killed or crashed leaves its folder behind, and a
// later process given the same id must not take that folder, with the store it holds, over.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qm_shell_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "no temporary folder at " + pattern);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& bytes) const {
        const auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace qm::test
