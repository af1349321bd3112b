// The whole profile is saved as one text value after every change: each iteration
// changes that value and saves the store to a file. The time measured is the main
// thread's time inside Save() alone; the CPU column also counts the change and
// SetString's copy of the text. A single slow save is a dropped frame, so the counters
// give the slowest save, the 99th percentile and the number of saves over 0.5 ms, with
// the checkpoints the worker completed and the journal file's size at the end.
//
// Arguments: the text's size in KB and the pause between saves in microseconds. With
// a pause of 4 ms the saves come four times as fast as the game's worst case of one a
// frame; back to back (no pause) they come faster than the disk takes the flushes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/save_latency.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"

namespace {

void BM_SaveProfileText(benchmark::State& state) {
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    const fs::path dir = fs::temp_directory_path() / ("qm_bench_prefs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qm::Log::SetEnabled(false);
    qm::Preferences::Open((dir / "prefs.db").string());
    for (int i = 0; i < 40; ++i) qm::Preferences::SetInt("key" + std::to_string(i), i);
    qm::Preferences::Save();

    std::string profile(static_cast<std::size_t>(state.range(0)) * 1024, 'p');
    std::vector<double> seconds;
    seconds.reserve(static_cast<std::size_t>(state.max_iterations));
    const auto pause = std::chrono::microseconds(state.range(1));
    std::size_t n = 0;
    for (auto _ : state) {
        // The game's main thread is busy between saves (it draws frames), so the pause is
        // spent spinning: sleeping would measure the processor waking up as well.
        if (pause.count() > 0) {
            state.PauseTiming();
            for (const auto until = Clock::now() + pause; Clock::now() < until;) {
            }
            state.ResumeTiming();
        }
        // A re-serialised profile seldom keeps its length, and a text of another length
        // is written out whole (an equal length would only rewrite the pages that differ).
        if (n % 2)
            profile.pop_back();
        else
            profile.push_back('q');
        profile[n % profile.size()] = static_cast<char>('a' + n % 26);
        ++n;
        qm::Preferences::SetString("userprofile", profile);
        const auto start = Clock::now();
        const bool ok = qm::Preferences::Save();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        seconds.push_back(took);
        if (!ok) state.SkipWithError("save failed");
    }
    qm::Preferences::WaitForCheckpoints();
    state.counters["checkpoints"] = qm::Preferences::CheckpointsCompleted();
    std::error_code ec;
    state.counters["wal_MB"] = static_cast<double>(fs::file_size(dir / "prefs.db-wal", ec)) / (1 << 20);
    qm::Preferences::Close();
    fs::remove_all(dir);
    ReportSaveLatency(state, seconds);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * profile.size()));
}
BENCHMARK(BM_SaveProfileText)
    ->Args({20, 4000})
    ->Args({200, 4000})
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveProfileText)
    ->Args({20, 0})
    ->Args({200, 0})
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
