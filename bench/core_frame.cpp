// One frame of the engine core: 1,000 objects with a behaviour and 1,000 suspended sequences;
// and the frame that destroys 30,000 children of one parent (a long list closing).
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace {

struct Spinner : qm::Behaviour {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

qm::Routine Waiter() {
    for (;;) co_await qm::Wait::Seconds(1000.0f);
}

void BM_FrameWithObjectsAndSequences(benchmark::State& state) {
    qm::Engine::ResetAll();
    const int n = static_cast<int>(state.range(0));
    auto root = qm::GameObject::Create("Root");
    for (int i = 0; i < n; ++i) {
        auto obj = qm::GameObject::Create("Obj" + std::to_string(i), root.Get());
        auto* s = obj->AddComponent<Spinner>();
        s->StartCoroutine(Waiter());
    }
    qm::Engine::Frame(1.0 / 60.0);
    for (auto _ : state) {
        qm::Engine::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * n);
    qm::Engine::ResetAll();
}
BENCHMARK(BM_FrameWithObjectsAndSequences)->Arg(1000);

qm::Routine EveryFrame() {
    for (;;) co_await qm::Wait::NextFrame();
}

void BM_SequencesResumingEveryFrame(benchmark::State& state) {
    qm::Engine::ResetAll();
    auto obj = qm::GameObject::Create("Host");
    auto* s = obj->AddComponent<Spinner>();
    for (int i = 0; i < state.range(0); ++i) s->StartCoroutine(EveryFrame());
    for (auto _ : state) qm::Engine::Frame(1.0 / 60.0);
    qm::Engine::ResetAll();
}
BENCHMARK(BM_SequencesResumingEveryFrame)->Arg(1000);

// 30,000 children, each with a behaviour, destroyed under one parent in one frame: the cost of
// the end-of-frame teardown must grow with the number of children, not with its square.
void BM_DestroyManySiblingsInOneFrame(benchmark::State& state) {
    qm::Engine::ResetAll();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = qm::GameObject::Create("List");
        for (int i = 0; i < n; ++i) qm::GameObject::Create("Cell", list.Get())->AddComponent<Spinner>();
        qm::Engine::Frame(1.0 / 60.0);
        for (const auto& cell : list->Children()) qm::Destroy(cell.get());
        state.ResumeTiming();
        qm::Engine::Frame(1.0 / 60.0);
        state.PauseTiming();
        if (list->ChildCount() != 0) state.SkipWithError("children left after the destroy frame");
        qm::DestroyImmediate(list.Get());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    qm::Engine::ResetAll();
}
BENCHMARK(BM_DestroyManySiblingsInOneFrame)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
