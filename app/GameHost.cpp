#include "app/GameHost.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/GameRegistration.h"
#include "framework/storage/FrameworkSettings.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Application.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Preferences.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeapReserve.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screenshot.h"
#include "platform/render/ScriptRunner.h"
#include "platform/core/Time.h"
#include "platform/ui/UITestScene.h"
#include "platform/ui/VectorPictures.h"
#include "shell/debug/ShellTestScene.h"
#include "battle/flow/BattleBoardTestScene.h"
#include "platform/render/WindowBackend.h"
#include "platform/device/AudioDevice.h"
#include "platform/device/HttpLibrary.h"
#include "platform/device/MixerLibrary.h"
#include "platform/ui/VectorLibrary.h"
#include "battle/flow/BattleScene.h"
#include "lobby/LobbyScene.h"
#include "shell/boot/Boot.h"
#include "shell/boot/BootScene.h"
#include "shell/text/LanguageManager.h"
#if QM_DEBUG_TOOLS
#include "data/Tuning.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "sdk/OrsinaSDK_JavaDouble.h"
#include "shop/Purchaser.h"
#endif

namespace qm {

namespace {
#if QM_DEBUG_TOOLS
constexpr bool kDebugTools = true;
#else
constexpr bool kDebugTools = false;
#endif
// Where the device clock of a scripted headless run starts: 2026-12-27 23:00:00 UTC.
constexpr long long kScriptedRunStart = 1798412400;
}  // namespace

void GameHost::RegisterScenes() {
    BootScene::Register();
    LobbyScene::Register();
    BattleScene::Register();
    // The arena battle is the battle scene on the arena hand-over (StateManager::IsArenaBattle).
    SceneManager::Register(4, "ArenaBattle", [](Scene&) { BattleScene::Build(); });
}

int GameHost::Run(const LaunchOptions& options) {
    // The heap keeps its free top touched for the frames after each load; its thread starts
    // before the libraries below are opened beside the start-up.
    HeapReserve::Configure();
    // The libraries opened on first use are opened beside the start-up instead of in the
    // middle of it, in the order it needs them: a window run opens the sound output with its
    // window, every run draws vector pictures from its first screen on, and the requests of
    // the first frame wait in the HTTP client (not in the frame) until their library is open.
#ifdef QM_HAVE_SDL_MIXER
    if (!options.headless)
        OpenInBackground<MixerLibrary, VectorLibrary, HttpLibrary>();
    else
#endif
        OpenInBackground<VectorLibrary, HttpLibrary>();
    Log::SetEnabled(options.log);
    // The start-up switches the engine logger off unless the run asked for it.
    Boot::LoggerWanted = options.log;
    // Everything that can refuse the run does so before anything is written.
    GameRegistration::RegisterAll();
    RegisterScenes();
#if QM_DEBUG_TOOLS
    // Debug builds carry the widget toolkit's own test scene.
    UITestScene::Register();
    ShellTestScene::Register();
    BattleBoardTestScene::Register();
#endif
    int startScene = 0;
    if (options.scene) {
        if (!SceneManager::IsRegistered(*options.scene)) {
            const bool testScene = !kDebugTools && *options.scene == UITestScene::kBuildIndex;
            std::fprintf(stderr, "quillmoor: --scene %d is not a scene of this build%s\n", *options.scene,
                         testScene ? " (the widget test scene comes with ./run.sh --debug-tools)" : "");
            return 2;
        }
        startScene = *options.scene;
    }
    if (!options.javaDouble.empty() && !kDebugTools) {
        std::fprintf(stderr, "quillmoor: --java-double comes with the debug aids only (./run.sh --debug-tools)\n");
        return 2;
    }
    if (!options.javaVideo.empty() && options.javaDouble.empty()) {
        std::fprintf(stderr, "quillmoor: --java-video goes with --java-double\n");
        return 2;
    }
    ScriptRunner script;
    if (!options.script.empty() && !script.LoadFile(options.script)) return 2;  // the reason is on stderr
    // The device language must be one the game has texts for.
    if (LanguageManager::Locations language; !options.language.empty() &&
                                            !LanguageManager::TryParse(options.language, language)) {
        std::string names;
        for (int i = 0; i <= static_cast<int>(LanguageManager::Locations::Italian); ++i)
            names += (i ? ", " : "") + LanguageManager::ToString(static_cast<LanguageManager::Locations>(i));
        std::fprintf(stderr, "quillmoor: --lang: '%s' is not a language of the game (%s)\n",
                     Log::Printable(options.language).c_str(), names.c_str());
        return 2;
    }

    std::string dataDir = options.dataDir.empty() ? LaunchOptions::DefaultDataDir() : options.dataDir;
    std::string error, warning;
    if (!LaunchOptions::PrepareDataDir(dataDir, error, warning)) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        return 2;
    }
    // Said once here; the services below then keep what they can in memory.
    if (!warning.empty()) std::fprintf(stderr, "quillmoor: %s\n", warning.c_str());
    if (options.log && warning.empty()) {
        const std::string logFile = (std::filesystem::path(dataDir) / LaunchOptions::kLogFileName).string();
        if (!Log::OpenFile(logFile, error))
            std::fprintf(stderr, "quillmoor: the log file %s cannot be written (%s); the log goes to stderr only\n",
                         Log::Printable(logFile).c_str(), error.c_str());
    }
    Application::SetDataDir(dataDir);
    // Vector pictures rasterised in one run are read back in the next instead of drawn again.
    if (warning.empty()) VectorPictures::SetCacheFolder((std::filesystem::path(dataDir) / "pictures").string());
    Application::SetScreenSize(options.screenWidth, options.screenHeight);
    Application::SetSystemLanguage(options.language.empty() ? LaunchOptions::DefaultLanguage() : options.language);
    if (options.seed) Random::Seed(*options.seed);
    Log::Info("QUILLMOOR STARTED: scene " + std::to_string(startScene) + ", screen " +
              std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight) + ", language " +
              Log::Printable(Application::SystemLanguage()) + ", data folder " + Log::Printable(dataDir) +
              (options.headless ? ", headless" : ""));
    DeviceServices::Start(options);
    // A scripted headless run plays on a clock of its own: the device's time starts at a
    // fixed instant and goes on with the frames' time, so that one seed and one script give
    // one game (timers, sale starts and day changes included) whenever it is played.
    // The server's time is not asked either: its answer would come at a frame the network
    // sets.
    const bool ownClock = options.headless && !options.script.empty();
    OrsinaSDK_TimeTool::SetServerTimeRequests(!ownClock);
    if (ownClock) {
        const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(kScriptedRunStart));
        OrsinaSDK_TimeTool::SetDeviceClock([start] {
            return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(Time::RealtimePrecise()));
        });
    }
    // A store that cannot serve is never replaced: the run stops before its first frame
    // rather than start a new player over it. One that can only be read is played without
    // saving (said once: the folder's warning above already says so for its store).
    const std::string& storeNotice = Preferences::OpenNotice();
    if (Preferences::OpenAccess() == Preferences::Access::Refused) {
        std::fprintf(stderr, "quillmoor: %s; nothing is started over it\n", storeNotice.c_str());
        DeviceServices::Stop();
        Log::CloseFile();
        return 2;
    }
    if (!storeNotice.empty() && (warning.empty() || Preferences::OpenAccess() != Preferences::Access::ReadOnly))
        std::fprintf(stderr, "quillmoor: %s\n", storeNotice.c_str());
    FrameworkSettings::Apply(options);
#if QM_DEBUG_TOOLS
    if (!options.javaDouble.empty())
    {
        OrsinaSDK_JavaDouble::Install(options.javaDouble == "replay"    ? OrsinaSDK_JavaDouble::Mode::Replay
                                      : options.javaDouble == "reissue" ? OrsinaSDK_JavaDouble::Mode::Reissue
                                                                        : OrsinaSDK_JavaDouble::Mode::Pay);
        OrsinaSDK_JavaDouble::SetVideoAnswer(options.javaVideo == "skipped" ? OrsinaSDK_JavaDouble::Video::Skipped
                                                                            : OrsinaSDK_JavaDouble::Video::Finished);
        // Until the paid-offer catalogue brings the price list, the double's payer sells the
        // gem packs (shop bundle kind 0) at the shop's prices, pay ids 1 to 6.
        const auto& packs = Purchaser::kProductIDConsumablesStandard();
        const Tuning::IntArray prices = Tuning::ShopGemPackagesPrice();
        for (std::size_t i = 0; i < packs.size() && i < prices.size(); ++i)
            Quillmoor_PayConfig::AddProduct(static_cast<int>(i) + 1, packs[i], 0, false,
                                            static_cast<float>(prices[i]));
    }
#endif

    // Where frames go: a window for people, or the in-memory renderer when headless.
    std::unique_ptr<WindowBackend> window;
    std::unique_ptr<HeadlessRenderer> headless;
    if (!options.headless) {
        window = std::make_unique<WindowBackend>();
        if (!window->Open(options.screenWidth, options.screenHeight, "Quillmoor")) {
            std::fprintf(stderr, "quillmoor: no window could be opened (run with --headless without a display)\n");
            DeviceServices::Stop();
            Log::CloseFile();
            return 2;
        }
        // A window run is for people: its sounds go to the speakers. Without a sound device
        // the game plays on silently (the device says so once), as headless runs do.
        AudioDevice::OpenMixer();
    } else {
        // Every frame is drawn, as a window would show it: a headless run exercises the
        // whole draw path, not only the frames a screenshot asks for.
        headless = std::make_unique<HeadlessRenderer>(options.screenWidth, options.screenHeight);
        headless->Attach();
        // Drawn beside the frame loop, as a device's display is: the game itself stays on
        // the main thread. One helper draws parts of the large changes with the drawing
        // thread (the pictures they keep are kept once) while the two draw them faster than
        // the drawing thread alone, which it keeps trying; a part is taken by whichever
        // thread comes first, so the drawing thread never waits for a helper that a machine
        // whose cores are busy has not scheduled.
#if defined(__GLIBC__)
        // The threads beside the main one share one allocation arena: an arena of a drawing
        // thread's own keeps what that thread once held (pictures it sampled) apart from the
        // rest, a few megabytes a thread. Blocks of a quarter of a megabyte or more (screens of
        // pixels, pictures of a quarter of a screen's width and more, their sampled copies) are
        // mapped on their own and given back when freed, instead of the threshold rising after
        // the first is freed and later ones staying in the heap's holes: pictures come and go
        // with the screens and animations that show them, a few hundred in a battle.
        constexpr int kOwnMappingFrom = 256 << 10;
        mallopt(M_ARENA_MAX, 2);
        mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
        headless->SetDrawThread(true);
        headless->SetHelpers(1);
    }
    if (!options.script.empty()) script.Start();

    SceneManager::LoadSceneNow(startScene);

    const auto fixedDt = options.EffectiveFixedDt();
    auto last = std::chrono::steady_clock::now();
    long long frame = 0;
    for (; options.frames < 0 || frame < options.frames; ++frame) {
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
        if (Application::QuitRequested()) {
            ++frame;
            break;
        }
    }
    if (Application::QuitRequested()) script.NoteGameQuit();
    script.FailIfUnfinished("still running when the run ended after " + std::to_string(frame) +
                            (frame == 1 ? " frame" : " frames"));
    int code = script.ExitCode();
    if (!options.screenshot.empty() && !Screenshot::Save(options.screenshot)) {
        std::fprintf(stderr, "quillmoor: the screenshot %s could not be written\n",
                     Log::Printable(options.screenshot).c_str());
        code = 1;
    }
    Log::Info("QUILLMOOR STOPPED after " + std::to_string(frame) + " frames, exit code " + std::to_string(code));
    Engine::NotifyQuit();
    script.Stop();
    DeviceServices::Stop();
    Engine::Shutdown();
    Log::CloseFile();
    return code;
}

}  // namespace qm
