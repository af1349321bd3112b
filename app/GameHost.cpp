#include "app/GameHost.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "framework/FrameworkSettings.h"
#include "platform/core/Application.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/RenderBackend.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screenshot.h"
#include "platform/render/ScriptRunner.h"
#include "platform/core/Time.h"
#include "platform/ui/UITestScene.h"
#include "platform/render/WindowBackend.h"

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
    Application::SetSystemLanguage(options.language.empty() ? LaunchOptions::DefaultLanguage() : options.language);
    if (options.seed) Random::Seed(*options.seed);
    RegisterScenes();
#if QM_DEBUG_TOOLS
    // Debug builds carry the widget toolkit's own test scene.
    UITestScene::Register();
#endif
    int startScene = 0;
    if (options.scene) {
        if (!SceneManager::IsRegistered(*options.scene)) {
            std::fprintf(stderr, "quillmoor: --scene %d is not a scene of this build\n", *options.scene);
            return 2;
        }
        startScene = *options.scene;
    }
    DeviceServices::Start(options);
    FrameworkSettings::Apply(options);

    // Where frames go: a window for people, or the in-memory renderer when headless.
    std::unique_ptr<WindowBackend> window;
    std::unique_ptr<HeadlessRenderer> headless;
    if (!options.headless) {
        window = std::make_unique<WindowBackend>();
        if (!window->Open(options.screenWidth, options.screenHeight, "Quillmoor")) {
            std::fprintf(stderr, "quillmoor: no window could be opened (run with --headless without a display)\n");
            DeviceServices::Stop();
            return 2;
        }
    } else if (!options.script.empty() || !options.screenshot.empty()) {
        headless = std::make_unique<HeadlessRenderer>(options.screenWidth, options.screenHeight);
        headless->Attach();
    }
    ScriptRunner script;
    if (!options.script.empty()) {
        if (!script.LoadFile(options.script)) {
            DeviceServices::Stop();
            return 1;
        }
        script.Start();
    }

    SceneManager::LoadSceneNow(startScene);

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
    int code = script.ExitCode();
    if (!options.screenshot.empty() && !Screenshot::Save(options.screenshot)) {
        std::fprintf(stderr, "quillmoor: the screenshot %s could not be written\n", options.screenshot.c_str());
        code = 1;
    }
    Engine::NotifyQuit();
    script.Stop();
    DeviceServices::Stop();
    Engine::Shutdown();
    return code;
}

}  // namespace qm
