// The effects manager's hot paths. TakeAndGiveBack: one pooled sprite-sheet effect object
// taken from a pool of 50 with `busy` of them playing (the lookup walks the pool in order),
// activated and deactivated again. BusyFrame: one engine frame of 1/120 s while 30
// sprite-sheet effects and 30 flying reward icons play (each effect that ends is started
// again, untimed); nothing is drawn and no sound is loaded.
#include <benchmark/benchmark.h>

#include "battle/effects/AnimatedFXobj.h"
#include "battle/effects/AnimationList.h"
#include "battle/effects/CollectionFXobj.h"
#include "battle/effects/FXArt.h"
#include "battle/effects/FXManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIRoot.h"

namespace {

using namespace qm;
using FX = Enums::AnimatedFXtype;

constexpr double kFrame = 1.0 / 120.0;

FXManager* Open() {
    Engine::ResetAll();
    SpriteAtlas::Reset();
    AnimationList::Reset();
    FXManager::Reset();
    Application::SetScreenSize(720, 1280);
    Random::Seed(2026);
    Log::SetSink([](LogLevel, const std::string&) {});
    FXArt::Register();
    FXManager* fx = nullptr;
    SceneManager::Register(2, "Battle", [&fx](Scene&) {
        GameObject* root = UIRoot::Create("UI Root").Get();
        GameObject::Create("Curves", root).Get()->AddComponent<AnimationList>();
        fx = FXArt::CreateManager(root, nullptr);
    });
    SceneManager::LoadScene(2);
    Engine::RunFrames(2, kFrame);
    return fx;
}

int Busy(const PoolingHelper::Pool<AnimatedFXobj>& pool) {
    int n = 0;
    for (const auto& h : pool)
        if (AnimatedFXobj* o = h.Get(); o && o->gameObject().ActiveSelf()) ++n;
    return n;
}

void TakeAndGiveBack(benchmark::State& state) {
    FXManager* fx = Open();
    const int busy = static_cast<int>(state.range(0));
    for (int i = 0; i < busy; ++i) fx->GetAnimatedFXobj(FX::None)->gameObject().SetActive(true);
    for (auto _ : state) {
        AnimatedFXobj* o = fx->GetAnimatedFXobj(FX::None);
        o->gameObject().SetActive(true);
        o->gameObject().SetActive(false);
        benchmark::DoNotOptimize(o);
    }
    state.counters["pool_size"] = static_cast<double>(fx->AnimatedFXPool.size());
    Log::SetSink({});
    Engine::ResetAll();
}
BENCHMARK(TakeAndGiveBack)->Arg(0)->Arg(25)->Arg(49);

void BusyFrame(benchmark::State& state) {
    FXManager* fx = Open();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = Busy(fx->AnimatedFXPool); i < 30; ++i) FXManager::ShowAnimatedFX(FX::Sparkles, {0, 0, 0});
        int flying = 0;
        for (const auto& h : fx->CollectionPool)
            if (CollectionFXobj* c = h.Get(); c && c->gameObject().ActiveSelf()) ++flying;
        if (flying < 30) fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.9f, 0}, 7000, Enums::ItemType::Gold);
        state.ResumeTiming();
        Engine::Frame(kFrame);
    }
    state.counters["pool_size"] = static_cast<double>(fx->AnimatedFXPool.size());
    Log::SetSink({});
    Engine::ResetAll();
}
BENCHMARK(BusyFrame);

}  // namespace

BENCHMARK_MAIN();
