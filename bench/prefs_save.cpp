// The whole profile is saved as one text value of about 20 KB after every change:
// each iteration changes that value and saves the store to a file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/Preferences.h"

namespace {

void BM_SaveProfileText(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qm_bench_prefs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qm::Log::SetEnabled(false);
    qm::Preferences::Open((dir / "prefs.db").string());
    for (int i = 0; i < 40; ++i) qm::Preferences::SetInt("key" + std::to_string(i), i);
    qm::Preferences::Save();

    std::string profile(20 * 1024, 'p');
    std::size_t n = 0;
    for (auto _ : state) {
        profile[n % profile.size()] = static_cast<char>('a' + n % 26);
        ++n;
        qm::Preferences::SetString("userprofile", profile);
        if (!qm::Preferences::Save()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * profile.size()));
    qm::Preferences::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveProfileText)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
