#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battle/effects/AnimatedFXobj.h"
#include "battle/effects/AnimationList.h"
#include "battle/effects/CollectionFXobj.h"
#include "battle/effects/DamageFXobj.h"
#include "battle/effects/FXArt.h"
#include "battle/effects/FXManager.h"
#include "battle/combatants/HealthBar.h"
#include "battle/effects/MultiplierFXobj.h"
#include "battle/effects/TextFXobj.h"
#include "platform/core/Time.h"
#include "platform/device/AssetBundle.h"
#include "platform/device/AudioDevice.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/StreamingAssets.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {

// World positions through the UI root's scale carry rounding.
inline void ExpectNear(Vec3 got, Vec3 want, const std::string& what = {}) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

// Starts the game's sound manager over a bundle holding every sound, written to a fresh folder
// under the temporary directory whose name starts with `prefix`; returns that folder for the
// caller to remove.
inline std::filesystem::path InstallSoundBundle(const std::string& prefix) {
    OrsinaSDK_StorageMgr::ResetInstance();
    Preferences::OpenInMemory();
    AudioDevice::Reset();
    AssetBundle::Reset();
    StreamingAssets::Reset();
    static std::atomic<int> counter{0};
    const std::filesystem::path assets = std::filesystem::temp_directory_path() /
                                         (prefix + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    for (std::string_view path : AudioConfig::All()) {
        const auto file = assets / SoundManager::BundlePath(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "sound data";
    }
    StreamingAssets::SetRoot(assets.string());
    DeviceServices::InstallFrameHooks();
    SoundManager::Init();
    return assets;
}

// A scene with a UI root, the scene's curves and the effects manager over the placeholder
// effect art; `extra` adds more to the scene before it wakes. Nothing runs until a frame.
class FxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        AnimationList::Reset();
        HealthBar::Reset();
        FXArt::Register();
    }
    void TearDown() override {
        ResetBattle();
        AnimationList::Reset();
        HealthBar::Reset();
        if (!assets.empty()) {
            StreamingAssets::Reset();
            AssetBundle::Reset();
            AudioDevice::Reset();
            std::error_code ec;
            std::filesystem::remove_all(assets, ec);
        }
    }

    // Loads the scene (it wakes at the end of that frame, at time `woke`) and plays the
    // scene's first frame, in which the pools are made.
    void BuildScene(std::function<void()> extra = {}) {
        SceneManager::Register(2, "Battle", [this, extra](Scene&) {
            root = UIRoot::Create("UI Root").Get();
            GameObject::Create("Curves", root).Get()->AddComponent<AnimationList>();
            shaker = GameObject::Create("CameraShaker", root).Get();
            fx = FXArt::CreateManager(root, shaker);
            if (extra) extra();
        });
        SceneManager::LoadScene(2);
        Frames(1);
        woke = Time::Now();
        Frames(1);
    }

    // The game's sound manager over a bundle for every sound; SoundsSince lists what played.
    void UseSounds() {
        assets = InstallSoundBundle("qm_fx_");
        Frames(1);
        ASSERT_NE(SoundManager::Instance().Get(), nullptr);
    }
    // The file names (without folder) of the sounds started since the last call, in order,
    // with " low" for the quiet source.
    std::vector<std::string> Sounds() {
        Frames(3);  // the clips load over a frame or two
        std::vector<std::string> out;
        for (const auto& e : AudioDevice::Events()) {
            if (e.kind != AudioEvent::Kind::Start) continue;
            std::string name = e.clip;
            for (std::string_view path : AudioConfig::All()) {
                std::string file = SoundManager::BundlePath(path);
                file = file.substr(file.find_last_of('/') + 1);
                file = file.substr(0, file.find_last_of('.'));
                if (file == e.clip) name = std::string(path.substr(path.find_last_of('/') + 1));
            }
            out.push_back(name + (e.volume < 0.5f ? " low" : ""));
        }
        AudioDevice::ClearEvents();
        return out;
    }
    static std::string File(const char* path) {
        const std::string p = path;
        return p.substr(p.find_last_of('/') + 1);
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    // Frames until the condition holds (at most `limit`); the seconds it took.
    template <class F>
    static float SecondsUntil(F done, int limit = 1200) {
        const float start = Time::Now();
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return Time::Now() - start;
    }

    // Pooled objects that are playing (active).
    template <class T>
    static int Busy(const PoolingHelper::Pool<T>& pool) {
        int n = 0;
        for (const auto& h : pool)
            if (T* t = h.Get(); t && t->gameObject().ActiveInHierarchy()) ++n;
        return n;
    }

    GameObject* root = nullptr;
    GameObject* shaker = nullptr;
    FXManager* fx = nullptr;
    float woke = 0;
    std::filesystem::path assets;
};

}  // namespace qm::test
