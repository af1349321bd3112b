#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Latency counters of a save benchmark, from the time each save took (seconds): the worst
// save, the 99th percentile and how many saves went over the half-millisecond budget.
inline void ReportSaveLatency(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["worst_us"] = seconds.back() * 1e6;
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
    state.counters["over_500us"] =
        static_cast<double>(seconds.end() - std::upper_bound(seconds.begin(), seconds.end(), 500e-6));
}
