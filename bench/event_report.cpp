// One game-event report end to end on the main thread: the reporter builds the event, the pool
// stamps it, mirrors it to the analytics service (one line appended and flushed to the data
// folder's analytics file) and pools it, the window closed as it is between uploads. The goal
// is under 0.5 ms a report.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/storage/GameConfig.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/device/HttpClient.h"
#include "reporting/events/Quillmoor_AllDataUpLoading.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace {

using namespace qm;

void BM_OneGoldReport(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("qm_event_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    AnalyticsRecorder::Open((dir / "analytics.jsonl").string());
    GameConfig::SetServerRoot("http://127.0.0.1:9/");  // the first report's batch goes nowhere
    Quillmoor_AllDataUpLoading::Reset();
    auto& reporter = Quillmoor_DataUpLoading::GetInstance();
    reporter.UpLoadingDataForGold(1, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::GoldShop, 0, 1);
    int n = 0;
    for (auto _ : state) {
        ++n;
        reporter.UpLoadingDataForGold(n, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::GoldShop, 100, 100 + n);
    }
    state.counters["pooled"] = static_cast<double>(Quillmoor_AllDataUpLoading::Instance().DataDicList().size());
    HttpClient::Reset();
    Quillmoor_AllDataUpLoading::Reset();
    AnalyticsRecorder::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OneGoldReport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
