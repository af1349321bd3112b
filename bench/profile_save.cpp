// The profile saves after every change, synchronously, to both stores. Each iteration
// changes one value of a late-game profile (every list full) through its setter, which
// writes the whole text and commits the preference store to a file; the time measured is
// the whole setter. The counters give the slowest save, the 99th percentile, the saves
// over the 0.5 ms budget and the text's size. BM_WriteProfileText measures the text alone.
//
// Argument: the pause between saves in microseconds. With 4 ms the saves come four times
// as fast as the game's worst case of one a frame; back to back (no pause) they come
// faster than the disk takes the preference store's flushes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/save_latency.h"
#include "data/HeroDB.h"
#include "data/StoreDB.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"
#include "tests/profile/late_game_profile.h"

namespace {

namespace fs = std::filesystem;

void LoadLateGame() {
    qm::Preferences::SetString(qm::UserProfile::UserKey, qm::test::LateGameProfile::Text());
    qm::Preferences::Save();
    qm::OrsinaSDK_StorageMgr::ResetInstance();
    qm::OrsinaSDK_OnFileMgr::ResetForTests();
    qm::HeroDB::Init();
    qm::StoreDB::Init();
    qm::UserProfile::Load();
}

void BM_SaveLateGameProfile(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const fs::path dir = fs::temp_directory_path() / ("qm_bench_profile_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qm::Log::SetEnabled(false);
    qm::Preferences::Open((dir / "prefs.db").string());
    LoadLateGame();

    std::vector<double> seconds;
    seconds.reserve(static_cast<std::size_t>(state.max_iterations));
    int gold = qm::UserProfile::Gold();
    const auto pause = std::chrono::microseconds(state.range(0));
    for (auto _ : state) {
        // The main thread is busy between saves (it draws frames): the pause is spent spinning.
        if (pause.count() > 0) {
            state.PauseTiming();
            for (const auto until = Clock::now() + pause; Clock::now() < until;) {
            }
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        qm::UserProfile::SetGold(++gold);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        seconds.push_back(took);
    }
    state.counters["text_KB"] = static_cast<double>(qm::UserProfile::SaveText().size()) / 1024.0;
    qm::Preferences::Close();
    fs::remove_all(dir);
    ReportSaveLatency(state, seconds);
}
BENCHMARK(BM_SaveLateGameProfile)->Arg(4000)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLateGameProfile)->Arg(0)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WriteProfileText(benchmark::State& state) {
    qm::Log::SetEnabled(false);
    qm::Preferences::OpenInMemory();
    LoadLateGame();
    for (auto _ : state) benchmark::DoNotOptimize(qm::UserProfile::SaveText().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * qm::UserProfile::SaveText().size()));
}
BENCHMARK(BM_WriteProfileText)->Unit(benchmark::kMicrosecond);

// A sale of tokens changes tokens, XP and gold through their setters, each of which saves on
// its own; the operation holds those saves and writes the profile once. Each iteration gives
// a late-game hero tokens (not timed) and sells them; saves_per_op counts the saves written.
void BM_SellTokensLateGame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("qm_bench_sell_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qm::Log::SetEnabled(false);
    qm::Preferences::Open((dir / "prefs.db").string());
    LoadLateGame();
    const int savesBefore = qm::UserProfile::SavesWritten();
    for (auto _ : state) {
        state.PauseTiming();
        qm::UserProfile::AddTokens(0, 40, false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(qm::UserProfile::SellTokens(0, 100, 2));
    }
    state.counters["saves_per_op"] =
        static_cast<double>(qm::UserProfile::SavesWritten() - savesBefore) / static_cast<double>(state.iterations());
    qm::Preferences::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_SellTokensLateGame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
