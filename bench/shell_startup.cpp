// Start-up to the lobby and the design tables. The first benchmark boots a returning player
// (past the first battle) from the boot scene to the lobby ready for input: the lobby active
// and its loading screen gone, every frame drawn by the software renderer (on its drawing
// thread beside the frame loop, as the game's headless runs draw, the last frame drawn
// before the clock stops; "draw_on_main" draws on the main thread between frames). The fixed waits of
// the start-up (the 1 s before the data initialisation, the loading screens' timings) are
// skipped by running frames of the engine's longest step (1/3 s of game time); what is timed
// is the work: the scenes, every design table, the profile, the stand-ins and the frames. The
// second benchmark loads every design table of the data initialisation once.
//
// Time is the wall time and CPU the main thread's; "process_cpu_ms" adds the drawing and
// picture threads' time, which the main thread no longer spends but the machine does.
//
// With QM_PICTURE_CACHE=<folder> the boots keep their vector pictures in that folder as the
// game keeps them in its data folder: a second run of this benchmark with the same folder
// times the cold start of a player whose earlier run left its pictures there.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdlib>
#include <string>

#include "app/GameRegistration.h"
#include "battle/board/GameManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/LevelManager.h"
#include "platform/core/Random.h"
#include "bench/fresh_process.h"
#include "data/AmuletDB.h"
#include "data/ArenaDB.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/SpiritDB.h"
#include "data/StoreDB.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "lobby/LobbyScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/device/HttpLibrary.h"
#include "platform/device/Preferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/VectorLibrary.h"
#include "platform/ui/VectorPictures.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "shell/boot/Boot.h"
#include "shell/boot/BootScene.h"
#include "shell/boot/DataManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/boot/Quillmoor_ADS.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/boot/TestMemory.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace qm;

constexpr double kLongestFrame = 1.0 / 3.0;

// The CPU time of the whole process (every thread) while it runs, in milliseconds.
struct ProcessClock {
    double total = 0, from = 0;
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    void Start() { from = Now(); }
    void Stop() { total += Now() - from; }
};

// The folder of kept pictures the game would have in its data folder, when asked for.
void KeepPictures() {
    if (const char* folder = std::getenv("QM_PICTURE_CACHE"); folder && *folder) VectorPictures::SetCacheFolder(folder);
}

// The libraries the game opens on threads beside its start-up (GameHost::Run), before its
// boot scene is loaded; the set-up before a timed boot stands in for that start-up.
void OpenLibraries() {
    OpenInBackground<VectorLibrary, HttpLibrary>();
}

// A fresh process's state, with the preferences of a returning player. The resource folders
// are read again too, as a fresh process reads them (the returning profile's own set-up read
// some before the first boot).
void FreshProcess(const std::string& profile) {
    ResetToFreshProcess();
    Resources::Rescan();
    Preferences::SetString(UserProfile::UserKey, profile);
    Preferences::SetString("Language", "English");
    Application::SetScreenSize(640, 1136);
    GameRegistration::RegisterAll();
    BootScene::Register();
    LobbyScene::Register();
    BattleScene::Register();
}

// The saved text of a player past the first battle.
std::string ReturningProfile() {
    FreshProcess("");
    HeroDB::Init();
    StoreDB::Init();
    LevelDB::Init();
    UserProfile::Init();
    UserProfile::SetXP(40);
    UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
    return Preferences::GetString(UserProfile::UserKey);
}

bool LobbyReady() {
    return SceneManager::ActiveSceneIndex() == 1 && !GameObject::Find("LoadingPanel(Clone)") &&
           GameObject::Find("MainScreen");
}

void BM_StartupToLobby(benchmark::State& state) {
    Log::SetEnabled(false);
    KeepPictures();
    OpenLibraries();
    const std::string profile = ReturningProfile();
    long long frames = 0;
    ProcessClock cpu;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcess(profile);
        state.ResumeTiming();
        cpu.Start();
        HeadlessRenderer renderer(640, 1136);
        renderer.Attach();
        // Drawn beside the frame loop as the game's headless runs draw (argument 1), or on
        // the main thread between its frames (0).
        renderer.SetDrawThread(state.range(0) != 0);
        SceneManager::LoadSceneNow(0);
        int n = 0;
        while (!LobbyReady() && n < 100) {
            Engine::Frame(kLongestFrame);
            ++n;
        }
        frames += n;
        renderer.Finish();  // the lobby drawn
        cpu.Stop();
        if (!LobbyReady()) {
            state.SkipWithError("the lobby was not reached");
            Engine::ResetAll();
            break;
        }
        state.PauseTiming();
        Engine::ResetAll();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_ms"] = benchmark::Counter(cpu.total, benchmark::Counter::kAvgIterations);
}
// The first start-up of the process, with cold caches (fonts, label pictures, tables read
// for the first time), then the steady figure.
// (Run alone, e.g. --benchmark_filter=ToLobby/cold/draw_on_main, a "cold" figure is the
// process's first start-up; after another it is not.)
BENCHMARK(BM_StartupToLobby)->Name("BM_StartupToLobby/cold")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartupToLobby)->Name("BM_StartupToLobby/cold/draw_on_main")->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartupToLobby)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// A new install from the boot scene to the first battle's open board (the first wave's enemy
// on the field and the board taking swaps, or the first battle's tutorial holding the board
// for its opening, which the player meets first), at the game's default 720 x 1280 screen (rescaled
// on this first boot), the fixed waits skipped as above.
bool BoardOpen() {
    return SceneManager::ActiveSceneIndex() == BattleScene::kBuildIndex && GameManager::GameHasStarted &&
           (!SelectionManager::SelectionIsBlocked() || TutorialManager::IsTutorialOn()) &&
           !LevelManager::GetActiveEnemies().empty();
}

void BM_StartupNewInstallToBoard(benchmark::State& state) {
    Log::SetEnabled(false);
    KeepPictures();
    OpenLibraries();
    long long frames = 0;
    ProcessClock cpu;
    for (auto _ : state) {
        state.PauseTiming();
        ResetToFreshProcess();
        Resources::Rescan();
        Preferences::SetString("Language", "English");
        Application::SetScreenSize(720, 1280);
        Random::Seed(7);
        // The popups, start-up steps and hooks the game registers at start-up: among them
        // what sends a new install from the boot to its first battle.
        GameRegistration::RegisterAll();
        BootScene::Register();
        LobbyScene::Register();
        BattleScene::Register();
        state.ResumeTiming();
        cpu.Start();
        HeadlessRenderer renderer(720, 1280);
        renderer.Attach();
        // Drawn beside the frame loop as the game's headless runs draw (argument 1), or on
        // the main thread between its frames (0).
        renderer.SetDrawThread(state.range(0) != 0);
        SceneManager::LoadSceneNow(0);
        int n = 0;
        while (!BoardOpen() && n < 400) {
            Engine::Frame(kLongestFrame);
            ++n;
        }
        frames += n;
        renderer.Finish();  // the board drawn
        cpu.Stop();
        if (!BoardOpen()) {
            // Reported without touching the timers again, which a failed run no longer has.
            state.SkipWithError("the board was not reached");
            Engine::ResetAll();
            break;
        }
        state.PauseTiming();
        Engine::ResetAll();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_ms"] = benchmark::Counter(cpu.total, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupNewInstallToBoard)->Name("BM_StartupNewInstallToBoard/cold")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartupNewInstallToBoard)
    ->Name("BM_StartupNewInstallToBoard/cold/draw_on_main")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_StartupNewInstallToBoard)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AllDesignTables(benchmark::State& state) {
    Log::SetEnabled(false);
    FreshProcess("");
    for (auto _ : state) {
        Quillmoor_ActionLimitDB::GetInstance().Init();
        Quillmoor_ItemForGame::GetInstance().Init();
        Quillmoor_UserDataMgr::GetInstance().InitData();
        Quillmoor_ControllerDB::Instance().Init();
        EnemyDB::Clear();
        EnemyDB::Init();
        benchmark::DoNotOptimize(EnemyDB::GetAllEnemies().size());
        LevelDB::Init();
        ArenaDB::Clear();
        ArenaDB::Init();
        StoreDB::Init();
        HeroDB::Init();
        SpiritDB::Init();
        Quillmoor_FetterDB::GetInstance().Init();
        AmuletDB::Init();
    }
}
BENCHMARK(BM_AllDesignTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
