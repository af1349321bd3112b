// The first battle as a new player plays it: tests/battle/first_battle_win.script (boot, the
// whole battle with its drags, the results popup and its save, back to the lobby) run in
// this process at the game's 1/60 s frames, seed 7, English, 720 x 1280, as
// `quillmoor --headless --seed 7 --lang English --script ...` plays it.
//   BM_FirstBattleLogic  nothing drawn: every frame's logic timed on its own (thread CPU
//                        time, which another process on the machine does not inflate, and
//                        wall time). No logic frame of the battle may pass 0.17 ms: the
//                        counters give the worst frames and how many pass the budget. The
//                        boot is not counted (the frames before the battle scene is up), nor
//                        are a scene's loads: the frame whose end builds a scene (the boot's
//                        data start-up and the battle's build behind the loading screen, the
//                        next level's build after the results' Next) and the scene's first
//                        frame, which starts its objects (the level, the board, the pools).
//                        Their worst is given apart (worst_load_ms), with the frames listed.
//   BM_FirstBattleHeadless  drawn as the game draws it headless (the drawing thread beside
//                        the frame loop, helpers=N more, used while they pay with tried=1;
//                        the game uses one, tried): the whole run's
//                        wall time against its game time (x_game_time, 20 or more asked) and
//                        the process's peak resident size (150 MB at most asked; the later
//                        rows run in the same process, so read the first). Run it again
//                        while another process loads every core: the game's set-up must not
//                        be slower than helpers=0. parted: the frames large enough to be
//                        drawn in parts, helped_share: the share of them drawn with helpers.
//   BM_FirstBattleHeadlessPaired  the game's set-up and one drawing thread in turn, play by
//                        play: the pair-by-pair ratio of their speeds, which must not be
//                        below 1 loaded or idle.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "battle/flow/BattleScene.h"
#include "bench/fresh_process.h"
#include "lobby/LobbyScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/HeapReserve.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Signal.h"
#include "platform/device/Preferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ScriptRunner.h"
#include "shell/boot/BootScene.h"

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLogicBudget = 170e-6;
const std::string kScript = std::string(QM_TEST_DIR) + "/battle/first_battle_win.script";

void NewInstall() {
    ResetToFreshProcess();
    Preferences::SetString("Language", "English");
    Application::SetScreenSize(720, 1280);
    Random::Seed(7);
    // The screens' popups (the results popup among them), back rows and hooks, as the
    // game's start-up registers them.
    GameRegistration::RegisterAll();
    BootScene::Register();
    LobbyScene::Register();
    BattleScene::Register();
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_FirstBattleLogic(benchmark::State& state) {
    Log::SetEnabled(false);
    std::vector<double> cpu, wall;
    std::vector<std::pair<int, double>> over;   // (frame, thread CPU seconds) past the budget
    std::vector<std::pair<int, double>> loads;  // (frame, thread CPU seconds) of the scene loads
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewInstall();
        ScriptRunner script;
        if (!script.LoadFile(kScript)) {
            state.SkipWithError("the script could not be read");
            return;
        }
        script.SetQuitAtEnd(false);
        state.ResumeTiming();
        SceneManager::LoadSceneNow(0);
        script.Start();
        bool inBattle = false;
        bool loaded = false;
        int startsFrame = -1;  // the frame that starts the objects of the scene just built
        Subscription onLoad = SceneManager::SceneLoaded().Subscribe([&loaded](int) { loaded = true; });
        for (frames = 0; !script.Done() && !script.Failed() && frames < 20000; ++frames) {
            loaded = false;
            const auto w0 = std::chrono::steady_clock::now();
            const double c0 = ThreadSeconds();
            Engine::Frame(kFrame);
            const double c1 = ThreadSeconds();
            const double w = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
            inBattle = inBattle || SceneManager::ActiveSceneIndex() == BattleScene::kBuildIndex;
            if (!inBattle) continue;
            if (loaded || frames == startsFrame) {
                if (loaded) startsFrame = frames + 1;
                loads.emplace_back(frames, c1 - c0);
                continue;
            }
            cpu.push_back(c1 - c0), wall.push_back(w);
            if (c1 - c0 > kLogicBudget) over.emplace_back(frames, c1 - c0);
        }
        if (script.Failed() || !script.Done()) {
            // Reported without touching the timers again, which a failed run no longer has.
            state.SkipWithError(("the script did not play through: " + script.Failure()).c_str());
            Engine::ResetAll();
            return;
        }
        state.PauseTiming();
        Engine::ResetAll();
        state.ResumeTiming();
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    if (cpu.empty()) return;
    // The frames past the budget (frame number from the boot: CPU microseconds), to profile,
    // then the load frames.
    std::string label;
    for (const auto& [f, c] : over)
        if (label.size() < 400) label += (label.empty() ? "" : " ") + std::to_string(f) + ":" + std::to_string(static_cast<int>(c * 1e6));
    label += " loads";
    double worstLoad = 0;
    for (const auto& [f, c] : loads) {
        label += " " + std::to_string(f) + ":" + std::to_string(static_cast<int>(c * 1e6));
        worstLoad = std::max(worstLoad, c);
    }
    state.SetLabel(label);
    state.counters["worst_load_ms"] = worstLoad * 1e3;
    state.counters["frames"] = frames;
    state.counters["worst_cpu_us"] = cpu.back() * 1e6;
    state.counters["2nd_cpu_us"] = cpu.size() > 1 ? cpu[cpu.size() - 2] * 1e6 : 0;
    state.counters["median_cpu_us"] = cpu[cpu.size() / 2] * 1e6;
    state.counters["over_170us_cpu"] = static_cast<double>(cpu.end() - std::upper_bound(cpu.begin(), cpu.end(), kLogicBudget));
    state.counters["worst_wall_us"] = wall.back() * 1e6;
    state.counters["over_170us_wall"] =
        static_cast<double>(wall.end() - std::upper_bound(wall.begin(), wall.end(), kLogicBudget));
}
BENCHMARK(BM_FirstBattleLogic)->Unit(benchmark::kMillisecond)->Iterations(1);

// One play of the script drawn headless with `helpers` helpers (tried: used only while they
// pay), adding its game and wall seconds and its parted and helped frames; false (with the
// failure in `error`) when the script did not play through.
struct HeadlessPlay {
    double gameSeconds = 0, wallSeconds = 0;
    long long parted = 0, helped = 0;
    std::string error;
    bool Play(int helpers, bool tried) {
        NewInstall();
        ScriptRunner script;
        if (!script.LoadFile(kScript)) {
            error = "the script could not be read";
            return false;
        }
        script.SetQuitAtEnd(false);
        const auto start = std::chrono::steady_clock::now();
        {
            HeadlessRenderer renderer(720, 1280);
            renderer.Attach();
            renderer.SetDrawThread(true);
            renderer.SetHelpers(helpers);
            renderer.SetHelperTrials(tried);
            SceneManager::LoadSceneNow(0);
            script.Start();
            int frames = 0;
            for (; !script.Done() && !script.Failed() && frames < 20000; ++frames) Engine::Frame(kFrame);
            renderer.Finish();
            parted += renderer.FramesParted();
            helped += renderer.FramesHelped();
            gameSeconds += frames * kFrame;
            const bool failed = script.Failed() || !script.Done();
            renderer.Detach();
            if (failed) {
                error = "the script did not play through: " + script.Failure();
                Engine::ResetAll();
                return false;
            }
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Engine::ResetAll();
        return true;
    }
};

void BM_FirstBattleHeadless(benchmark::State& state) {
    Log::SetEnabled(false);
    HeadlessPlay play;
    for (auto _ : state) {
        if (!play.Play(static_cast<int>(state.range(0)), state.range(1) != 0)) {
            state.SkipWithError(play.error.c_str());
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["x_game_time"] = play.wallSeconds > 0 ? play.gameSeconds / play.wallSeconds : 0;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // The frames large enough to be drawn in parts, and the share of them the helpers drew.
    state.counters["parted"] = static_cast<double>(play.parted) / static_cast<double>(state.iterations());
    state.counters["helped_share"] = play.parted > 0 ? static_cast<double>(play.helped) / static_cast<double>(play.parted) : 0;
}
// helpers: threads beside the drawing thread; tried: whether they draw only while they
// draw faster than it alone (the game's set-up: helpers 1, tried 1) or always.
BENCHMARK(BM_FirstBattleHeadless)
    ->ArgNames({"helpers", "tried"})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The game's set-up (one helper, tried) against one drawing thread, play by play in turn (the
// order swapped every pair), so that both meet the same stretch of a machine whose load
// drifts: the speed of each (x_game_time_game, x_game_time_one) and, pair by pair, the game's
// speed over one thread's (ratio_*; pairs_slower: pairs where the game's was below 1).
void BM_FirstBattleHeadlessPaired(benchmark::State& state) {
    Log::SetEnabled(false);
    HeadlessPlay game, one;
    std::vector<double> ratios;
    int pair = 0;
    for (auto _ : state) {
        const double game0 = game.wallSeconds, one0 = one.wallSeconds;
        const double gameTime0 = game.gameSeconds, oneTime0 = one.gameSeconds;
        const bool gameFirst = pair++ % 2 == 0;
        bool played = true;
        for (int k = 0; k < 2 && played; ++k) played = (k == 0) == gameFirst ? game.Play(1, true) : one.Play(0, false);
        if (!played) {
            state.SkipWithError((game.error + one.error).c_str());
            return;
        }
        const double gameSpeed = (game.gameSeconds - gameTime0) / (game.wallSeconds - game0);
        const double oneSpeed = (one.gameSeconds - oneTime0) / (one.wallSeconds - one0);
        ratios.push_back(gameSpeed / oneSpeed);
    }
    // The pairs in the order played, to pool with other runs.
    std::string label = "ratios";
    for (const double r : ratios) label += " " + std::to_string(r).substr(0, 5);
    state.SetLabel(label);
    std::sort(ratios.begin(), ratios.end());
    double sum = 0;
    for (const double r : ratios) sum += r;
    state.counters["x_game_time_game"] = game.gameSeconds / game.wallSeconds;
    state.counters["x_game_time_one"] = one.gameSeconds / one.wallSeconds;
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_mean"] = sum / static_cast<double>(ratios.size());
    state.counters["ratio_max"] = ratios.back();
    state.counters["pairs_slower"] = static_cast<double>(std::lower_bound(ratios.begin(), ratios.end(), 1.0) - ratios.begin());
    state.counters["helped_share"] = game.parted > 0 ? static_cast<double>(game.helped) / static_cast<double>(game.parted) : 0;
}
BENCHMARK(BM_FirstBattleHeadlessPaired)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // As the game's runs have it (the first two headless only).
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    HeapReserve::Configure();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
