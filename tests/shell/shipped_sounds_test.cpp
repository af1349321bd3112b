// The sounds that ship: every clip path of AudioConfig has a bundle where the sound manager
// looks, SDL_mixer plays each one, and the committed files are what tools/gen_sounds.py writes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "platform/device/AudioClip.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The clip name a bundle's sound gets: the bundle's file name without the extension.
std::string ClipName(std::string_view path) {
    std::string file = SoundManager::BundlePath(path);
    file = file.substr(file.find_last_of('/') + 1);
    return file.substr(0, file.find_last_of('.'));
}

using ShippedSounds = ShellTest;

TEST_F(ShippedSounds, EveryClipPathHasABundleWithAKnownLength) {
    for (std::string_view path : AudioConfig::All()) {
        SCOPED_TRACE(std::string(path));
        const auto file = StreamingAssets::PathOf(SoundManager::BundlePath(path));
        ASSERT_TRUE(file && StreamingAssets::Exists(SoundManager::BundlePath(path))) << "no bundle where the manager looks";
        // The length comes from the WAV header; an effect of unknown length is cut at the next frame.
        EXPECT_GT(AudioClip::FromFile(ClipName(path), *file)->Length(), kFrame);
    }
}

// Through the real look-up: each clip loads from its bundle and starts on the device, with no
// "ASSET BUNDLE NOT LOADED" line; where SDL_mixer is built in, it decodes every file too (on
// the dummy driver, so no device is needed and nothing is heard).
TEST_F(ShippedSounds, TheManagerLoadsAndTheMixerDecodesEveryClip) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool mixer = AudioDevice::OpenMixer();
    DeviceServices::InstallFrameHooks();
    SoundManager::Init();
    Frames(1);
    SoundManager* m = SoundManager::Instance().Get();
    ASSERT_NE(m, nullptr);
    LogCapture log;
    for (std::string_view path : AudioConfig::All()) {
        // One at a time: the device keeps a bounded list of events.
        AudioDevice::ClearEvents();
        m->PlaySfx(std::string(path));
        Frames(2);
        EXPECT_EQ(AudioDevice::CountStarts(ClipName(path)), 1) << path;
    }
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "ASSET BUNDLE NOT LOADED"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "SoundManager.LoadFile.error"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "AUDIO FILE NOT PLAYABLE"));
    if (!mixer) std::cout << "no SDL mixer here: the files were found and started, not decoded\n";
}

TEST_F(ShippedSounds, TheGeneratorReproducesTheCommittedFilesByteForByte) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const fs::path out = fs::temp_directory_path() / ("qm_sound_gen_" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path list = out / "written.txt";
    const std::string cmd = "python3 \"" + std::string(QM_SOURCE_DIR) + "/tools/gen_sounds.py\" --out \"" +
                            (out / "res").string() + "\" > \"" + list.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    std::istringstream names(ReadAll(list));
    std::set<fs::path> generated;
    for (std::string rel; std::getline(names, rel);) {
        if (rel.empty()) continue;
        const fs::path committed = fs::path(QM_RESOURCE_DIR) / rel;
        generated.insert(committed.lexically_normal());
        ASSERT_TRUE(fs::exists(committed)) << rel << " is generated but not committed";
        EXPECT_EQ(ReadAll(out / "res" / rel), ReadAll(committed)) << rel << " differs from a fresh generator run";
    }
    EXPECT_EQ(generated.size(), AudioConfig::All().size()) << "one sound for each clip path";
    // A sound left behind by a clip that is gone would ship unheard.
    const fs::path folder = fs::path(QM_RESOURCE_DIR) / "StreamingAssets" / "AssetBundle";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_TRUE(generated.count(entry.path().lexically_normal())) << entry.path() << " is not generated";
    }
    fs::remove_all(out);
}

}  // namespace
}  // namespace qm::test
