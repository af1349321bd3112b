// Frame cost of the tween service: 2,000 running tweens updated by the frame loop, and
// control by target over 10,000 tweened objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace qm;

void ResetWorld() {
    Engine::ResetAll();
    Tweens::Reset();
}

// Plain float tweens with endless yoyo loops (the common glow and pulse kind).
void BM_FloatTweens(benchmark::State& state) {
    ResetWorld();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetEase(Ease::InOutSine);
    }
    for (auto _ : state) {
        Engine::Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    ResetWorld();
}
BENCHMARK(BM_FloatTweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Transform tweens on scene objects: moves, scales and punches, restarted as they end.
void BM_TransformTweens(benchmark::State& state) {
    ResetWorld();
    const int count = static_cast<int>(state.range(0));
    std::vector<Handle<GameObject>> objects;
    objects.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto o = GameObject::Create("Item");
        switch (i % 3) {
            case 0: Tweens::MoveLocal(*o, {10, 20, 0}, 1)->SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tweens::Scale(*o, 1.2f, 0.7f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::OutBack); break;
            default: Tweens::PunchScale(*o, 0.3f, 0.4f, 10, 1)->SetLoops(-1); break;
        }
        objects.push_back(o);
    }
    for (auto _ : state) Engine::Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
    ResetWorld();
}
BENCHMARK(BM_TransformTweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Sequences of three steps each, looping.
void BM_Sequences(benchmark::State& state) {
    ResetWorld();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count * 2, 0.0f);
    for (int i = 0; i < count; ++i) {
        float* a = &values[2 * i];
        float* b = &values[2 * i + 1];
        Tweens::NewSequence()
            ->Append(Tweens::To([a] { return *a; }, [a](float x) { *a = x; }, 1.0f, 0.3f))
            ->Join(Tweens::To([b] { return *b; }, [b](float x) { *b = x; }, 2.0f, 0.2f))
            ->AppendInterval(0.1f)
            ->AppendCallback([] {})
            ->SetLoops(-1);
    }
    for (auto _ : state) Engine::Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
    ResetWorld();
}
BENCHMARK(BM_Sequences)->Arg(500)->Unit(benchmark::kMicrosecond);

// 10,000 tweened objects, each of which has its tween killed and a new one started in one
// frame (the "stop what it does, move it elsewhere" pattern of board refills).
void BM_KillAndTweenAgainByTarget(benchmark::State& state) {
    ResetWorld();
    const int count = static_cast<int>(state.range(0));
    std::vector<Handle<GameObject>> objects;
    objects.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto o = GameObject::Create("Tile");
        Tweens::MoveLocal(*o, {1, 1, 0}, 1)->SetLoops(-1, LoopType::Yoyo);
        objects.push_back(o);
    }
    Engine::Frame(1.0 / 60.0);
    float y = 0;
    for (auto _ : state) {
        y = y > 10 ? 0 : y + 1;
        for (auto& o : objects) {
            Tweens::Kill(o.Get());
            Tweens::MoveLocal(*o, {0, y, 0}, 1)->SetLoops(-1, LoopType::Yoyo);
        }
        Engine::Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
    ResetWorld();
}
BENCHMARK(BM_KillAndTweenAgainByTarget)->Arg(10000)->Unit(benchmark::kMillisecond);

// IsTweening asked for each of 10,000 tweened objects.
void BM_IsTweeningByTarget(benchmark::State& state) {
    ResetWorld();
    const int count = static_cast<int>(state.range(0));
    std::vector<Handle<GameObject>> objects;
    objects.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto o = GameObject::Create("Tile");
        Tweens::Scale(*o, 1.1f, 1)->SetLoops(-1, LoopType::Yoyo);
        objects.push_back(o);
    }
    Engine::Frame(1.0 / 60.0);
    for (auto _ : state) {
        int tweening = 0;
        for (auto& o : objects) tweening += Tweens::IsTweening(o.Get()) ? 1 : 0;
        benchmark::DoNotOptimize(tweening);
    }
    state.SetItemsProcessed(state.iterations() * count);
    ResetWorld();
}
BENCHMARK(BM_IsTweeningByTarget)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
