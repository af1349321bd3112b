// HTTP requests to a server on 127.0.0.1, completed by the frame loop's per-frame poll.
#include <benchmark/benchmark.h>

#include "platform/device/DeviceServices.h"
#include "platform/core/Engine.h"
#include "platform/device/HttpClient.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/platform/services_loopback_server.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// The server starts at the first call and is then shared by both benchmarks until the process
// ends, so its address stays the same between runs.
qm::test::LoopbackServer& Server() {
    static qm::test::LoopbackServer server([](const qm::test::LoopbackRequest& req, qm::test::LoopbackResponse& res) {
        // A GET is answered with 512 bytes and a POST with its own body: for n = 1 that is 23
        // bytes, for n = 999 it is 25.
        res.body = req.method == "POST" ? req.body : std::string(512, 'r');
    });
    return server;
}

// Frames run until every answer is in; between frames the network gets a moment.
void RunUntilAnswered(const int& answered, int wanted, benchmark::State& state) {
    // The callbacks raise the caller's counter through this reference while frames run. The cap of
    // 200000 frames turns a lost answer into a reported error instead of an endless loop.
    for (int frame = 0; answered < wanted; ++frame) {
        if (frame > 200000) {
            state.SkipWithError("requests did not finish");
            return;
        }
        qm::Engine::Frame(kDt);
        qm::HttpClient::WaitForActivity(1);
    }
}

// One request at a time, GET and POST alternating.
void BM_SequentialRequests(benchmark::State& state) {
    qm::Log::SetEnabled(false);
    qm::Engine::ResetAll();
    qm::DeviceServices::InstallFrameHooks();
    int answered = 0, errors = 0, sent = 0;
    for (auto _ : state) {
        qm::HttpRequest r;
        r.url = Server().Url("/bench");
        if (sent % 2) {
            r.method = "POST";
            r.body = "{\"event\":\"bench\",\"n\":" + std::to_string(sent) + "}";
            r.headers = {{"Content-Type", "application/json"}};
        }
        ++sent;
        qm::HttpClient::Send(std::move(r), [&](const qm::HttpResult& res) {
            ++answered;
            errors += res.isError;
        });
        // Neither counter restarts between iterations, so the target is the running total: the
        // third request waits for answered to reach 3. This also keeps a second request from
        // starting early.
        RunUntilAnswered(answered, sent, state);
    }
    if (errors) state.SkipWithError("some requests failed");
    qm::DeviceServices::RemoveFrameHooks();
}
BENCHMARK(BM_SequentialRequests)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// 1,000 requests per iteration with up to range(0) of them in flight.
void BM_ThousandRequestsInFlight(benchmark::State& state) {
    qm::Log::SetEnabled(false);
    qm::Engine::ResetAll();
    qm::DeviceServices::InstallFrameHooks();
    const int inFlight = static_cast<int>(state.range(0));
    int errors = 0;
    long long frames = 0;
    for (auto _ : state) {
        int answered = 0, sent = 0;
        const long long startFrame = qm::Time::FrameCount();
        // Declared before sendOne because the two lambdas need each other: sendOne passes done to
        // Send, and done calls sendOne. It is empty until assigned below, so the first sendOne
        // must come after that.
        std::function<void(const qm::HttpResult&)> done;
        auto sendOne = [&] {
            qm::HttpRequest r;
            r.url = Server().Url("/bench");
            ++sent;
            qm::HttpClient::Send(std::move(r), done);
        };
        done = [&](const qm::HttpResult& res) {
            ++answered;
            errors += res.isError;
            // Each answer starts the next request, which keeps the number in flight level. With 16
            // in flight, the first 984 answers each send one more and the last 16 send none, so
            // exactly 1,000 are answered.
            if (sent < 1000) sendOne();
        };
        for (int i = 0; i < inFlight; ++i) sendOne();
        RunUntilAnswered(answered, 1000, state);
        frames += qm::Time::FrameCount() - startFrame;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    if (errors) state.SkipWithError("some requests failed");
    qm::DeviceServices::RemoveFrameHooks();
}
BENCHMARK(BM_ThousandRequestsInFlight)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
