// One frame of the first battle, its logic and its headless drawing measured apart. A new
// install boots as the game does (boot scene, data initialisation, straight into the first
// battle at the rescaled 638 x 1136 screen) and plays into the first wave: the board open,
// the wave's enemy on the field, the heroes, the top bar, the background. Then:
//   BM_BattleFrameLogic  one Engine::Frame of 1/60 s with nothing drawn (no render target:
//                        input, updates, timed sequences, tweens, the battle's idle life);
//   BM_BattleFrameList   the frame's draw list built from the widget trees;
//   BM_BattleFrameDraw   that list drawn by the software renderer into its surface, again
//                        (the renderer redraws only what changed: here nothing);
//   BM_BattleFrameDrawPlaying  the wave's successive frames drawn in turn;
//   BM_BattleFrameDrawTurned   the frame with its pictures turned a little, drawn whole.
// A frame drawn headless costs about Logic + List + Draw; the first battle by script must run
// 20 times faster than game time, i.e. within 0.83 ms a frame on average (test.sh prints the
// whole battle's ratio).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "battle/flow/BattleScene.h"
#include "battle/board/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "bench/fresh_process.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "lobby/LobbyScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Preferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/UIRuntime.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "shell/boot/Boot.h"
#include "shell/boot/BootScene.h"
#include "shell/boot/DataManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/boot/Quillmoor_ADS.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/boot/TestMemory.h"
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
    GameRegistration::RegisterAll();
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
// (dirty=0), by the caller alone or in parts with helper threads (helpers=N), as a run does.
// An unchanged frame, as above, redraws nothing.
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
    renderer.SetHelpers(static_cast<int>(state.range(1)));
    renderer.SetHelperTrials(false);  // every large change in parts, never alone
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
BENCHMARK(BM_BattleFrameDrawPlaying)
    ->ArgNames({"dirty", "helpers"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 3})
    ->Args({1, 3})
    ->Unit(benchmark::kMicrosecond);

// The wave's frame with every picture quad of up to 256 x 256 pixels (tiles, portraits,
// icons) turned by a few degrees about its middle, as the board's tiles wobble, all of it
// drawn each time: the triangle path.
void BM_BattleFrameDrawTurned(benchmark::State& state) {
    if (!IntoTheFirstWave()) {
        state.SkipWithError("the first wave was not reached");
        return;
    }
    RenderList list;
    UIRuntime::BuildRenderList(list);
    int turned = 0;
    for (RenderBatch& b : list.batches) {
        if (b.texture.kind != RenderTexture::Kind::Bitmap || b.vertices.size() % 4 != 0) continue;
        for (std::size_t q = 0; q < b.vertices.size(); q += 4, ++turned) {
            const float angle = (turned % 2 ? 3.0f : -2.0f) * 3.14159265f / 180.0f, c = std::cos(angle), s = std::sin(angle);
            float mx = 0, my = 0, x0 = b.vertices[q].x, x1 = x0, y0 = b.vertices[q].y, y1 = y0;
            for (std::size_t k = q; k < q + 4; ++k) {
                mx += b.vertices[k].x / 4, my += b.vertices[k].y / 4;
                x0 = std::min(x0, b.vertices[k].x), x1 = std::max(x1, b.vertices[k].x);
                y0 = std::min(y0, b.vertices[k].y), y1 = std::max(y1, b.vertices[k].y);
            }
            if (x1 - x0 > 256 || y1 - y0 > 256) {
                --turned;
                continue;
            }
            for (std::size_t k = q; k < q + 4; ++k) {
                RenderVertex& v = b.vertices[k];
                const float dx = v.x - mx, dy = v.y - my;
                v.x = mx + dx * c - dy * s, v.y = my + dx * s + dy * c;
            }
        }
    }
    HeadlessRenderer renderer(Application::ScreenWidth(), Application::ScreenHeight());
    renderer.SetDirtyRegions(false);
    for (auto _ : state) renderer.Draw(list);
    state.counters["quads"] = turned;
    Engine::ResetAll();
}
BENCHMARK(BM_BattleFrameDrawTurned)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
