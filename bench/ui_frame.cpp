// One frame of a busy screen, headless: 500 widgets (sprites and labels in a few panels, one
// of them clipped) with 200 running tweens, updated and drawn by the software renderer; and
// the same screen with those 200 widgets pulsing in scale instead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/WidgetTweens.h"

namespace {

std::vector<qm::Label*> g_labels;

// What the tweened widgets do: fade or move, or pulse in scale (each at its own pace, so that
// no two share a scale for long).
enum class Motion { FadeOrMove, Pulse };

void BuildScreen(Motion motion = Motion::FadeOrMove) {
    using namespace qm;
    g_labels.clear();
    GameObject* root = UIRoot::Create("UI Root").Get();
    const char* sprites[] = {"Tile_red", "Tile_blue", "Tile_green", "Tile_yellow", "Tile_purple", "Button_pink"};
    int made = 0, tweened = 0;
    for (int p = 0; p < 5; ++p) {
        GameObject* panel = GameObject::Create("Panel " + std::to_string(p), root).Get();
        auto* pn = panel->AddComponent<Panel>();
        pn->SetDepth(p);
        if (p == 4) {
            pn->SetClipping(Panel::Clipping::SoftClip);
            pn->SetBaseClipRegion({0, 0, 600, 400});
        }
        for (int i = 0; i < 100; ++i, ++made) {
            GameObject* o = GameObject::Create("W" + std::to_string(made), panel).Get();
            o->transform().SetLocalPosition({-300.0f + (i % 10) * 66, -500.0f + (i / 10) * 110 + p * 12, 0});
            Widget* w;
            if (i % 4 == 0) {
                auto* l = o->AddComponent<Label>();
                l->SetOverflow(Label::Overflow::ResizeFreely);
                l->SetFontSize(22);
                l->SetText("[FFD700]" + std::to_string(made * 37) + "[-] gold");
                l->SetEffect(Label::Effect::Outline);
                g_labels.push_back(l);
                w = l;
            } else {
                auto* s = o->AddComponent<Sprite>();
                s->SetAtlas("Bench");
                s->SetSpriteName(sprites[made % 6]);
                s->SetDimensions(60, 60);
                w = s;
            }
            w->SetDepth(i % 7);
            if (tweened < 200 && i % 5 < 2) {
                ++tweened;
                if (motion == Motion::Pulse)
                    Tweens::Scale(*o, 1.3f, 0.7f + 0.05f * static_cast<float>(tweened % 11))->SetLoops(-1, LoopType::Yoyo);
                else if (tweened % 2) WidgetTweens::Alpha(*w, 0.2f, 1.5f)->SetLoops(-1, LoopType::Yoyo);
                else Tweens::MoveLocalY(*o, o->transform().LocalPosition().y + 30, 1.0f)->SetLoops(-1, LoopType::Yoyo);
            }
        }
    }
}

void BM_UiFrame(benchmark::State& state) {
    qm::Engine::ResetAll();
    qm::Application::SetScreenSize(720, 1280);
    BuildScreen();
    qm::HeadlessRenderer renderer(720, 1280);
    renderer.Attach();
    qm::Engine::RunFrames(3, 1.0 / 60);  // fonts and glyphs warm
    for (auto _ : state) qm::Engine::Frame(1.0 / 60);
    state.counters["tweens"] = qm::Tweens::PlayingCount();
    state.counters["frames_drawn"] = static_cast<double>(renderer.FramesDrawn());
    renderer.Detach();
    qm::Engine::ResetAll();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);

// The same screen with a fifth of its labels counting: their text changes every frame.
void BM_UiFrameCounting(benchmark::State& state) {
    qm::Engine::ResetAll();
    qm::Application::SetScreenSize(720, 1280);
    BuildScreen();
    qm::HeadlessRenderer renderer(720, 1280);
    renderer.Attach();
    qm::Engine::RunFrames(3, 1.0 / 60);
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (std::size_t i = 0; i < g_labels.size(); i += 5)
            g_labels[i]->SetText("[FFD700]" + std::to_string(n * 7 + static_cast<int>(i)) + "[-] gold");
        qm::Engine::Frame(1.0 / 60);
    }
    state.counters["counting_labels"] = static_cast<double>((g_labels.size() + 4) / 5);
    renderer.Detach();
    g_labels.clear();
    qm::Engine::ResetAll();
}
BENCHMARK(BM_UiFrameCounting)->Unit(benchmark::kMillisecond);

// The same screen with its 200 tweened widgets (50 labels, 150 sprites) pulsing in scale:
// their kept pictures are drawn scaled rather than made again each frame.
void BM_UiFramePulsing(benchmark::State& state) {
    qm::Engine::ResetAll();
    qm::Application::SetScreenSize(720, 1280);
    BuildScreen(Motion::Pulse);
    qm::HeadlessRenderer renderer(720, 1280);
    renderer.Attach();
    qm::Engine::RunFrames(3, 1.0 / 60);
    for (auto _ : state) qm::Engine::Frame(1.0 / 60);
    state.counters["tweens"] = qm::Tweens::PlayingCount();
    renderer.Detach();
    qm::Engine::ResetAll();
}
BENCHMARK(BM_UiFramePulsing)->Unit(benchmark::kMillisecond);

// Every sprite of a screen moving each frame: opaque 48 x 48 tiles strewn over the whole
// screen (overlapping more the more there are: about 25 deep at 10,000), each wandering a few
// pixels on a path of its own. A frame's cost should grow with the sprites, not with their
// square nor with how deep they pile: what a tile hides of those below is left out, so the
// pixels blended stay near a screen's worth, and each batch asks a map of what hides the
// blocks under it rather than the pictures piled above it.
void BM_MovingSprites(benchmark::State& state) {
    using namespace qm;
    Engine::ResetAll();
    Application::SetScreenSize(720, 1280);
    GameObject* root = UIRoot::Create("UI Root").Get();
    const int count = static_cast<int>(state.range(0));
    const char* sprites[] = {"Tile_red", "Tile_blue", "Tile_green", "Tile_yellow", "Tile_purple"};
    unsigned hash = 12345;
    auto next = [&hash](int range) {
        hash = hash * 1103515245u + 12345u;
        return static_cast<float>((hash >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("S" + std::to_string(i), root).Get();
        o->transform().SetLocalPosition({-336.0f + next(672), -616.0f + next(1232), 0});
        auto* s = o->AddComponent<Sprite>();
        s->SetAtlas("Bench");
        s->SetSpriteName(sprites[i % 5]);
        s->SetDimensions(48, 48);
        s->SetDepth(i);
        Tweens::MoveLocalY(*o, o->transform().LocalPosition().y + 6.0f, 0.3f + 0.01f * static_cast<float>(i % 37))
            ->SetLoops(-1, LoopType::Yoyo);
    }
    HeadlessRenderer renderer(720, 1280);
    renderer.Attach();
    Engine::RunFrames(3, 1.0 / 60);
    for (auto _ : state) Engine::Frame(1.0 / 60);
    state.counters["sprites"] = count;
    state.counters["px_redrawn"] = static_cast<double>(renderer.PixelsRedrawn());
    renderer.Detach();
    Engine::ResetAll();
}
BENCHMARK(BM_MovingSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
