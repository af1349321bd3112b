#include "app/GameHost.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace qm {

void GameHost::RegisterScenes() {
    SceneManager::Register(0, "Boot", [](Scene&) { GameObject::Create("Boot"); });
    SceneManager::Register(1, "Lobby", [](Scene&) { GameObject::Create("Lobby"); });
    SceneManager::Register(2, "Battle", [](Scene&) { GameObject::Create("Battle"); });
    SceneManager::Register(4, "ArenaBattle", [](Scene&) { GameObject::Create("ArenaBattle"); });
}

int GameHost::Run(const LaunchOptions& options) {
    Log::SetEnabled(options.log);
    std::string dataDir = options.dataDir.empty() ? LaunchOptions::DefaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "quillmoor: cannot create the data folder %s: %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    Application::SetDataDir(dataDir);
    Application::SetScreenSize(options.screenWidth, options.screenHeight);
    if (!options.language.empty()) Application::SetSystemLanguage(options.language);
    if (options.seed) Random::Seed(*options.seed);

    RegisterScenes();
    SceneManager::LoadSceneNow(0);

    const auto fixedDt = options.EffectiveFixedDt();
    auto last = std::chrono::steady_clock::now();
    for (long long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        double dt;
        if (fixedDt) {
            dt = *fixedDt;
        } else {
            int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
            auto target = last + std::chrono::duration<double>(1.0 / fps);
            std::this_thread::sleep_until(target);
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        Engine::Frame(dt);
        if (Application::QuitRequested()) break;
    }
    Engine::NotifyQuit();
    Engine::Shutdown();
    return 0;
}

}  // namespace qm
