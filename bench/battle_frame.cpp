// One frame of the first battle, its logic and its headless drawing measured apart. A new
// install boots as the game does (boot scene, data initialisation, straight into the first
// battle at the rescaled 638 x 1136 screen) and plays into the first wave: the board open,
// the wave's enemy on the field, the heroes, the top bar, the background. Then:
//   BM_BattleFrameLogic  one Engine::Frame of 1/60 s with nothing drawn (no render target:
//                        input, updates, timed sequences, tweens, the battle's idle life);
//   BM_BattleFrameList   the frame's draw list built from the widget trees;
//   BM_BattleFrameDraw   that list drawn by the software renderer into its surface, again
//                        (the renderer redraws only what changed: here nothing);
//   BM_BattleFrameDrawPlaying  the wave's successive frames drawn in turn.
// A frame drawn headless costs about Logic + List + Draw; the first battle by script must run
// 20 times faster than game time, i.e. within 0.83 ms a frame on average (test.sh prints the
// whole battle's ratio).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/SelectionManager.h"
#include "bench/fresh_process.h"
#include "framework/OrsinaSDKTimer.h"
#include "framework/OrsinaSDK_ConfigData.h"
#include "framework/OrsinaSDK_OnFileMgr.h"
#include "framework/OrsinaSDK_StorageMgr.h"
#include "lobby/LobbyScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Preferences.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderList.h"
#include "platform/render/UIRuntime.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "shell/Boot.h"
#include "shell/BootScene.h"
#include "shell/DataManager.h"
#include "shell/GeneralManager.h"
#include "shell/LanguageManager.h"
#include "shell/QuillmoorIntro.h"
#include "shell/Quillmoor_ADS.h"
#include "shell/StandInCalls.h"
#include "shell/StateManager.h"
#include "shell/TestMemory.h"
#include "tutorial/TutorialManager.h"

namespace {

using namespace qm;

constexpr double kFrame = 1.0 / 60.0;

// A fresh process of a new install (empty preferences), English, at the default screen.
void NewInstall() {
    ResetToFreshProcess();
    Preferences::SetString("Language", "English");
    Application::SetScreenSize(720, 1280);
    Random::Seed(7);
    BootScene::Register();
    LobbyScene::Register();
    BattleScene::Register();
}

bool InWave() {
    return SceneManager::ActiveSceneIndex() == BattleScene::kBuildIndex && GameManager::GameHasStarted &&
           !SelectionManager::SelectionIsBlocked() && !LevelManager::GetActiveEnemies().empty();
}

// Boots into the first battle and plays until its first wave is on and the board open (at
// most two minutes of game time); false when it does not get there.
bool IntoTheFirstWave() {
    Log::SetEnabled(false);
    NewInstall();
    SceneManager::LoadSceneNow(0);
    for (int i = 0; i < 60 * 120 && !InWave(); ++i) Engine::Frame(kFrame);
    return InWave();
}

void BM_BattleFrameLogic(benchmark::State& state) {
    if (!IntoTheFirstWave()) {
        state.SkipWithError("the first wave was not reached");
        return;
    }
    for (auto _ : state) Engine::Frame(kFrame);
    Engine::ResetAll();
}
BENCHMARK(BM_BattleFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameList(benchmark::State& state) {
    if (!IntoTheFirstWave()) {
        state.SkipWithError("the first wave was not reached");
        return;
    }
    RenderList list;
    for (auto _ : state) {
        UIRuntime::BuildRenderList(list);
        benchmark::DoNotOptimize(list.batches.size());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    Engine::ResetAll();
}
BENCHMARK(BM_BattleFrameList)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameDraw(benchmark::State& state) {
    if (!IntoTheFirstWave()) {
        state.SkipWithError("the first wave was not reached");
        return;
    }
    HeadlessRenderer renderer(Application::ScreenWidth(), Application::ScreenHeight());
    RenderList list;
    UIRuntime::BuildRenderList(list);
    for (auto _ : state) renderer.Draw(list);
    state.counters["batches"] = static_cast<double>(list.batches.size());
    Engine::ResetAll();
}
BENCHMARK(BM_BattleFrameDraw)->Unit(benchmark::kMicrosecond);

// Two seconds of the wave's frames (their lists kept), drawn one after another over and
// over: with the renderer's redraw of only what changed (dirty=1) and redrawing everything
// (dirty=0). An unchanged frame, as above, redraws nothing.
void BM_BattleFrameDrawPlaying(benchmark::State& state) {
    if (!IntoTheFirstWave()) {
        state.SkipWithError("the first wave was not reached");
        return;
    }
    std::vector<RenderList> frames(120);
    for (RenderList& l : frames) {
        Engine::Frame(kFrame);
        UIRuntime::BuildRenderList(l);
    }
    HeadlessRenderer renderer(Application::ScreenWidth(), Application::ScreenHeight());
    renderer.SetDirtyRegions(state.range(0) != 0);
    std::size_t at = 0;
    double redrawn = 0;
    for (auto _ : state) {
        renderer.Draw(frames[at]);
        redrawn += static_cast<double>(renderer.PixelsRedrawn());
        at = (at + 1) % frames.size();
    }
    state.counters["redrawn%"] = 100.0 * redrawn / static_cast<double>(state.iterations()) /
                                 (static_cast<double>(renderer.Width()) * renderer.Height());
    Engine::ResetAll();
}
BENCHMARK(BM_BattleFrameDrawPlaying)->ArgName("dirty")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
